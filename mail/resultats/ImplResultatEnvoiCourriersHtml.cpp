/*
 * Gathers the outcome of a send mail by mail and words it as a message. GetMessage composes its
 * text from the current counts, the copies flag and the set of failed recipients, so a call made
 * during the send describes only the mails reported so far.
 */
#include "mail/resultats/ImplResultatEnvoiCourriersHtml.h"

#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"

namespace vx {

String PartieDestinatairesEnEchec(const TypeEnsemble<String>& ADestinataires, StringView AUn_S,
                                  StringView APlusieurs) {
    if (ADestinataires.Count() == 0) return {};
    if (ADestinataires.Count() == 1) return u"\r\n" + Format(AUn_S, {ADestinataires[0]});
    String r = u"\r\n" + String(APlusieurs);
    for (std::int32_t i = 0; i < ADestinataires.Count(); ++i) r += u"\r\n\t" + ADestinataires[i];
    return r;
}

String TResultatEnvoiCourriersHtml::GetMessage() {
    const std::int32_t total = FNombreSucces + FNombreEchecs;
    String r = Format(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiEmail_D), {total});
    if (FAvecCopies) {
        // Half of the mails are copies: a total of 6 announces 3. A total of 1 gives 0, and
        // neither branch adds anything.
        const std::int32_t copies = total / 2;
        if (copies == 1)
            r +=
                u" " + Format(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiCopie), {copies});
        else if (copies > 1)
            r += u" " +
                 Format(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiCopies), {copies});
    }
    r += u"\r\n\r\n";
    if (FNombreEchecs != 0)
        r += Format(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_NombreEmailEnEchec),
                    {FNombreEchecs, total});
    else
        r += ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiOK);
    if (FNombreEchecs != 0 && total > 0)
        r += PartieDestinatairesEnEchec(
            FDestinatairesEnEchec,
            ChargerChaineRessource(ImplResultatEnvoiCourriersHtml_RS_EchecUnDestinataire_S),
            ChargerChaineRessource(ImplResultatEnvoiCourriersHtml_RS_EchecPlusieursDestinataires));
    return r;
}

bool TResultatEnvoiCourriersHtml::EstErreur() {
    return FNombreEchecs != 0;
}

void TResultatEnvoiCourriersHtml::AjouterEchec(const String& ATexte,
                                               const std::vector<String>& ADestinataires) {
    // Counted even when the text is empty: the count, not the presence of sub-results, makes
    // EstErreur true.
    ++FNombreEchecs;
    if (!ATexte.empty()) AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(ATexte)).get());
    // The set keeps a recipient once, so two failed mails to the same person count as 2 failures
    // but name one recipient.
    for (const String& d : ADestinataires) FDestinatairesEnEchec.Add(d);
}

}  // namespace vx
