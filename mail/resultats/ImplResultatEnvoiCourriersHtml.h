#pragma once
// TResultatEnvoiCourriersHtml: the result of a send made by this
// workstation, filled while the SMTP exchange reports. Its message:
//
//   Envoi d'e-mails : 3
//
//   Des e-mails n'ont pas pu être envoyés : 1/3
//   Le destinataire concerné est "Anne" <anne@ecole.fr>.
//
// Copies are claimed ("(dont N copies pour conservation)", N = total / 2)
// only when the send really carried one copy per mail (SetAvecCopies).
#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/Resultat.h"
#include "mail/resultats/I_ResultatEnvoiCourriersHtml.h"

namespace vx {

VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiEmail_D, u"Envoi d'e-mails : %d");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiCopie, u"(dont %d copie pour conservation)");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiCopies, u"(dont %d copies pour conservation)");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_NombreEmailEnEchec,
                  u"Des e-mails n'ont pas pu être envoyés : %d/%d");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiOK, u"L'envoi s'est bien déroulé.");
VX_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_EchecUnDestinataire_S,
                  u"Le destinataire concerné est %s.");
VX_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_EchecPlusieursDestinataires,
                  u"Les destinataires concernés sont :");

// CR LF and the recipients of the failed mails: one in a sentence, several
// on lines of their own after a tab. Empty for an empty set.
String PartieDestinatairesEnEchec(const TypeEnsemble<String>& ADestinataires, StringView AUn_S,
                                  StringView APlusieurs);

class TResultatEnvoiCourriersHtml : public Implements<TResultat, IResultatEnvoiCourriersHtml> {
    VX_CLASSE(TResultatEnvoiCourriersHtml, TResultat)

public:
    using Implements::Implements;

    String GetMessage() override;
    // Some mail failed.
    bool EstErreur() override;

    std::int32_t GetNombreSucces() override { return FNombreSucces; }
    std::int32_t GetNombreEchecs() override { return FNombreEchecs; }
    TypeEnsemble<String> GetDestinatairesEnEchec() override { return FDestinatairesEnEchec; }

    void AjouterSucces() { ++FNombreSucces; }
    // One more failed mail; a non-empty text also becomes an error
    // sub-result (an abandoned mail has none).
    void AjouterEchec(const String& ATexte, const std::vector<String>& ADestinataires);
    void SetAvecCopies(bool AAvecCopies) { FAvecCopies = AAvecCopies; }
    bool AvecCopies() const { return FAvecCopies; }

private:
    std::int32_t FNombreSucces = 0;
    std::int32_t FNombreEchecs = 0;
    TypeEnsemble<String> FDestinatairesEnEchec;
    bool FAvecCopies = false;
};

}  // namespace vx
