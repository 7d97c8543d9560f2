#pragma once
// TEnvoiCourriersHtml: a batch of HTML mails sent together, once.
//
// The batch numbers its mails from 0: mail k gets the boundary
// "NouvelleSection" + the batch's time stamp (17 digits of the local time
// at creation, "yyyymmddhhnnsszzz") + k, the Message-ID
// stamp + k + "." + product name (blanks as "_") + "@" + the machine's full
// name (non-ASCII characters as "?"), and the batch's mailer name.
//
// EnvoyerTout: settings checked, the guard asked, the mails converted for
// SMTP (and freed), then handed to the sending method, whose result is the
// batch's. Every failure before the method is called is an error result;
// only a second send of the same batch raises.
//
//   TEnvoiCourriersHtml lot(u"Produit", u"Produit 2025.1", false);
//   TCourrierHtml& c = lot.NouveauCourrierHtml();
//   c.AjouterDestinataireDeGenre({u"Anne", u"anne@ecole.fr"}, gdeDirect);
//   c.SetObjet(u"Bonjour");
//   c.SetContenuHtml(u"<html>...</html>");
//   RefPtr<IResultat> r = lot.EnvoyerTout(parametres, false, nullptr, false, nullptr);
#include <memory>
#include <type_traits>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "mail/envoi/ParametresEmail.h"
#include "mail/html/CourrierHtml.h"

namespace vx {

VX_RESOURCESTRING(EnvoiCourriersHtml_RS_Reentrance, u"Erreur interne (réentrance)");
VX_RESOURCESTRING(EnvoiCourriersHtml_RS_AucunCourrier,
                  u"Il n'y a aucun courrier électronique à envoyer.");
VX_RESOURCESTRING(EnvoiCourriersHtml_RS_EnvoiHorsVelmont,
                  u"L'envoi de courriers électroniques à des adresses hors Velmont a été annulé.");

class TEnvoiCourriersHtml {
public:
    // The mailer name is ANomProduitEtVersion, or ANomGeneriqueProduit when
    // that is empty. The machine's name is asked once, here.
    TEnvoiCourriersHtml(StringView ANomGeneriqueProduit, StringView ANomProduitEtVersion,
                        bool AInhiberCopieCourrier);
    // The same with the machine's full name given.
    TEnvoiCourriersHtml(StringView ANomGeneriqueProduit, StringView ANomProduitEtVersion,
                        bool AInhiberCopieCourrier, StringView ANomCompletMachine);
    // With the application's product name and its name with a 4-number
    // version.
    static std::unique_ptr<TEnvoiCourriersHtml> CreateStd(
        IInformationApplication& AInformationApplication, bool AInhiberCopieCourrier);
    ~TEnvoiCourriersHtml();
    TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
    TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

    // A new mail of class T (made from its boundary), numbered, named and
    // added to the batch, which owns it.
    template <class T>
    T& NouveauCourrier() {
        static_assert(std::is_base_of_v<TCourrierHtml, T>);
        auto courrier = std::make_unique<T>(Separateur(FCourriers.size()));
        T& r = *courrier;
        Preparer(std::move(courrier));
        return r;
    }
    TCourrierHtml& NouveauCourrierHtml() { return NouveauCourrier<TCourrierHtml>(); }

    // Sends the batch; see the header's comment. ATraceur is not owned;
    // ACallback may be empty. Raises "Erreur interne (réentrance)" when the
    // batch has already been handed to a method.
    RefPtr<IResultat> EnvoyerTout(const TypeParametresEmail& AParametres, bool APourTest,
                                  TCustomTraceur* ATraceur, bool APrioritaire,
                                  const RefPtr<ICallbackEMail>& ACallback);

    std::size_t NombreCourriersHtml() const { return FCourriers.size(); }
    TCourrierHtml& Courrier(std::size_t AIndex) const { return *FCourriers.at(AIndex); }
    const String& PartieVariable() const { return FPartieVariable; }
    const String& NomMailer() const { return FNomMailer; }
    const String& SuffixeMessageId() const { return FSuffixeMessageId; }
    const RefPtr<IProgression>& Progression() const { return FProgression; }
    void SetProgression(RefPtr<IProgression> AProgression) {
        FProgression = std::move(AProgression);
    }
    const String& IdentifiantEnvoi() const { return FIdentifiantEnvoi; }
    void SetIdentifiantEnvoi(StringView AIdentifiant) { FIdentifiantEnvoi = String(AIdentifiant); }

    // "." + the product name with its blanks as "_" + "@" + the machine's
    // name, every character beyond ASCII written "?" (a Message-ID is
    // plain ASCII).
    static String ConstruireSuffixeMessageId(StringView ANomGeneriqueProduit,
                                             StringView ANomCompletMachine);

private:
    String Separateur(std::size_t ANumero) const;
    void Preparer(std::unique_ptr<TCourrierHtml> ACourrier);
    TCourriersHtml Liste() const;

    std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
    String FPartieVariable;
    String FNomMailer;
    String FSuffixeMessageId;
    RefPtr<IMethodeEnvoiEMail> FMethodeEnvoiEMail;
    bool FInhiberCopieCourrier;
    RefPtr<IProgression> FProgression;
    String FIdentifiantEnvoi;
};

}  // namespace vx
