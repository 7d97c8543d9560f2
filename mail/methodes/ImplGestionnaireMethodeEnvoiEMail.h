#pragma once
// The sending-method manager, the standard converter and its factory.
//
// At start-up the console builds one manager with the standard converter
// factory and the case-by-case guard factory, and registers the
// asynchronous SMTP builder:
//
//   auto gestionnaire = Creer<TGestionnaireMethodeEnvoiEMail>(
//       Creer<TInstanciateurConvertisseurStandard>(), instanciateurProtection);
//   gestionnaire->AjouterConstructeur(Creer<TConstructeurMethodeSmtpAsync>(attente));
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "mail/methodes/I_GestionnaireMethodeEnvoiEMail.h"
#include "mail/protection/I_InstanciateurProtectionEnvoi.h"

namespace vx {

// The base of method builders; descendants answer both questions.
class TConstructeurMethodeEnvoiEMail
    : public Implements<TObjetInterfacable, IConstructeurMethodeEnvoiEMail> {
public:
    using Implements::Implements;
};

class TGestionnaireMethodeEnvoiEMail
    : public Implements<TObjetInterfacable, IGestionnaireMethodeEnvoiEMail> {
public:
    // AInstanciateurProtection may be empty (no guard for any send).
    TGestionnaireMethodeEnvoiEMail(
        RefPtr<IInstanciateurConvertisseurEMail> AInstanciateurConvertisseur,
        RefPtr<IInstanciateurProtectionEnvoi> AInstanciateurProtection);

    void GetMethodeEnvoiEMail(RefPtr<IMethodeEnvoiEMail>& AMethode,
                              const TypeParametresSmtp& AParametres) override;
    void GetConvertisseurEMail(RefPtr<IConvertisseurEMail>& AConvertisseur,
                               const TypeParametresSmtp& AParametres) override;
    void GetProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                            const TypeParametresSmtp& AParametres) override;
    void AjouterConstructeur(const RefPtr<IConstructeurMethodeEnvoiEMail>& AConstructeur) override;

private:
    std::vector<RefPtr<IConstructeurMethodeEnvoiEMail>> FConstructeurs;
    RefPtr<IInstanciateurConvertisseurEMail> FInstanciateurConvertisseur;
    RefPtr<IInstanciateurProtectionEnvoi> FInstanciateurProtection;
};

class TInstanciateurConvertisseurStandard
    : public Implements<TObjetInterfacable, IInstanciateurConvertisseurEMail> {
public:
    void CreerConvertisseurEMail(RefPtr<IConvertisseurEMail>& AConvertisseur,
                                 const TypeParametresSmtp& AParametres) override;
};

// The addresses that keep a copy of every mail: those of AdresseDesCopies
// (";"-separated) when the identity asks for copies and every one of them
// is well formed; none otherwise.
std::vector<String> AdressesDesCopies(const TypeInfoExpediteurSmtp& AInfoExpediteur);

// Turns HTML mails into SMTP mails with the sender identity of its
// settings. When that identity keeps copies at usable addresses (and the
// batch does not forbid it), every mail is followed by its copy: the same
// text, sent to those addresses only (they never appear in the headers),
// marked CopieConservation.
class TConvertisseurEMail : public Implements<TObjetInterfacable, IConvertisseurEMail> {
public:
    explicit TConvertisseurEMail(const TypeParametresSmtp& AParametres);
    TypeCourriersSmtp ConvertirCourriers(const TCourriersHtml& ACourriers,
                                         const TypeNomEtAdresseEMail& AExpediteurMethode,
                                         bool AInhiberCopieCourrier) override;

private:
    TypeParametresSmtp FParametres;
};

}  // namespace vx
