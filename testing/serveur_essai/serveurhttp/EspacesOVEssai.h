#pragma once
// The test server's web spaces (IServiceASPublicationEspacesOV), one state
// for the process, served on each of its end points.
//
// - A fresh server names each space by its default page name, has chosen
//   none itself, embeds no timetable, keeps no history, and has the
//   students', parents' and companies' spaces (the control socket's
//   ESPACES-OV takes them away or gives them back).
// - Every setter changes what the next GetInfos reads. A page name is
//   made of ASCII letters, digits, "-", "." and "_" (empty: the space's
//   root); anything else is refused with a serialisable exception and
//   changes nothing.
// - Each method can be made to refuse its next call
//   (EchecsServeurHttpEssai.h); GetInfos under its qualified name
//   "IServiceASPublicationEspacesOV.GetInfos", the publication's own
//   GetInfos answering to the bare name.

#include <memory>

#include "application/administration/ServiceASPublicationEspacesOV.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveurhttp/EchecsServeurHttpEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(EspacesOVEssai_RS_NomInvalide_S,
                  u"Le nom de page « %s » n'est pas valide : seuls les lettres sans accent, les "
                  u"chiffres, « - », « . » et « _ » sont permis.");

class TEspacesOVEssai : public Implements<TObjetInterfacable, IServiceASPublicationEspacesOV> {
public:
    explicit TEspacesOVEssai(std::shared_ptr<TEchecsServeurHttpEssai> AEchecs);

    void GetInfos(TypeInfosNomEspaces& ANomsEspaces,
                  TypeInfosPreciserNomEspaces& APreciserNomsEspaces,
                  TypeInfosIntegrerKlx& ATypeInfosIntegrerKlx,
                  TypeInfosEspaces& AInfosEspaces) override;
    void SetNomPageAccueil(const String& aNom) override;
    void SetNomEspaceEnseignants(const String& aNom) override;
    void SetNomEspaceSecretariat(const String& aNom) override;
    void SetNomEspaceAppariteur(const String& aNom) override;
    void SetNomEspaceEtudiants(const String& aNom) override;
    void SetNomEspaceParents(const String& aNom) override;
    void SetNomEspaceEntreprise(const String& aNom) override;
    void SetNomEspaceInvites(const String& aNom) override;
    void SetPreciserNomPageAccueil(bool aPreciser) override;
    void SetPreciserNomEspaceEnseignants(bool aPreciser) override;
    void SetPreciserNomEspaceSecretariat(bool aPreciser) override;
    void SetPreciserNomEspaceAppariteur(bool aPreciser) override;
    void SetPreciserNomEspaceEtudiants(bool aPreciser) override;
    void SetPreciserNomEspaceInvites(bool aPreciser) override;
    void SetPreciserNomEspaceParents(bool aPreciser) override;
    void SetPreciserNomEspaceEntreprise(bool aPreciser) override;
    void SetOptionActiverLesLogs(bool AValeur) override;
    void SetIntegrerLesKLXPourLesEnseignants(bool aValeur) override;
    void SetIntegrerLesKLXPourLesEtudiants(bool aValeur) override;
    void SetIntegrerLesKLXPourLesDiplomes(bool aValeur) override;
    void SetIntegrerLesKLXPourLesSalles(bool aValeur) override;

    // The control socket's: which optional spaces the server has.
    void SetEspaces(bool AEtudiants, bool AParents, bool AEntreprise);

    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    void SetNom(StringView AMethode, String& ANom, const String& AValeur);
    void SetBooleen(StringView AMethode, bool& AChamp, bool AValeur);

    std::shared_ptr<TEchecsServeurHttpEssai> FEchecs;
    TypeInfosNomEspaces FNoms;
    TypeInfosPreciserNomEspaces FPreciser{};
    TypeInfosIntegrerKlx FIntegrerKlx{};
    TypeInfosEspaces FEspaces{};
};

}  // namespace vx::essai
