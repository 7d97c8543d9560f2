#include "mail/methodes/ImplMethodeEnvoiEMailSmtp.h"

#include <algorithm>

#include "invocation/erreurs/Erreur.h"

namespace vx {

TMethodeSmtp::TMethodeSmtp(const TypeParametresSmtp& AParametres) : FParametres(AParametres) {}

RefPtr<IResultat> TMethodeSmtp::Envoyer(TypeCourriersSmtp ACourriers,
                                        const RefPtr<ICallbackEMail>& ACallback,
                                        bool /*APrioritaire*/) {
    RefPtr<TResultatEnvoiCourriersHtml> resultat(Creer<TResultatEnvoiCourriersHtml>());
    // Copies are claimed only when the mails carry them: the identity's
    // wish alone sends nothing.
    resultat->SetAvecCopies(
        FParametres.GetInfoExpediteur().ConserverUneCopie &&
        std::any_of(ACourriers.begin(), ACourriers.end(),
                    [](const TypeCourrierSmtp& c) { return c.CopieConservation; }));
    RefPtr<ICallBackClientSmtp> rappel(Creer<TCallBackClientSmtpEnvoiCourriersHtml>(
        std::move(ACourriers), resultat, FProgression, FTraceur));
    // Without a tracer the send's own callback drops every trace.
    EnvoyerParSmtp(rappel, FTraceur != nullptr);
    RefPtr<IResultat> r(static_cast<IResultat*>(resultat.get()));
    if (ACallback) ACallback->SurFinEnvoi(r);
    return r;
}

TCallBackClientSmtpEnvoiCourriersHtml::TCallBackClientSmtpEnvoiCourriersHtml(
    TypeCourriersSmtp ACourriers, RefPtr<TResultatEnvoiCourriersHtml> AResultat,
    RefPtr<IProgression> AProgression, TCustomTraceur* ATraceur)
    : FCourriers(std::move(ACourriers)),
      FResultat(std::move(AResultat)),
      FProgression(std::move(AProgression)),
      FTraceur(ATraceur) {}

void TCallBackClientSmtpEnvoiCourriersHtml::RecupererCourriers(TypeCourriersSmtp& ACourriers) {
    ACourriers = std::exchange(FCourriers, {});
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterTrace(const String& ATrace) {
    if (FTraceur) FTraceur->TracerChaine(ATrace);
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterErreur(const String& AErreur) {
    TraiterTrace(AErreur);
    FResultat->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(AErreur)).get());
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterEchecCourrierEnvoye(
    const String& AErreur, const TypeCourrierSmtp& ACourrier) {
    String texte = AErreur;
    if (!texte.empty()) {
        texte += ACourrier.ComplErreur;
        TraiterTrace(texte);
    }
    FResultat->AjouterEchec(
        texte, Type_NomEtAdresseEMail::DestinatairesEnChaines(ACourrier.Destinataires));
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterSuccesCourrierEnvoye(
    const TypeCourrierSmtp& /*ACourrier*/) {
    FResultat->AjouterSucces();
    if (FProgression) FProgression->Avancer(1);
}

}  // namespace vx
