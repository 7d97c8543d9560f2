#include "console/serveurs/AbonnesServeurSignale.h"

#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "foundation/services/BouclePrincipale.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

TServiceReconnexionServeurAdministre::TServiceReconnexionServeurAdministre(
    TGestionServeurAdministreSignale* AServeur, THorlogeTicks AHorloge)
    : FServeur(AServeur),
      FHorloge(std::move(AHorloge)),
      FEcheance(FHorloge() + kDelaiReconnexionServeur) {}

bool TServiceReconnexionServeurAdministre::Executer() {
    const std::int64_t maintenant = FHorloge();
    if (maintenant >= FEcheance) {
        FEcheance = maintenant + kDelaiReconnexionServeur;
        FServeur->Connecter();
    }
    return true;
}

bool TPatienceInterlocuteurAS::PeutAfficher() {
    return !FServeur || !FServeur->ProgressionEnCours();
}

void TAbonneInterlocuteurClient::SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    FServeur->SurConnexion(AConnexion);
}

void TAbonneInterlocuteurClient::SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    FServeur->SurDeconnexion(AConnexion);
}

void TAbonneInterlocuteurClient::SurErreur(const RefPtr<IInterlocuteur>&, const String& AMessage) {
    FServeur->SetDerniereErreur(AMessage);
}

RefPtr<IProgression> TAbonneNotificationsProgression::Progression(const TGUID& AIdentifiant) const {
    RefPtr<IProgression> progression;
    FServeur->TryGetProgression(AIdentifiant, progression);
    return progression;
}

void TAbonneNotificationsProgression::Instancier(const TGUID& AIdentifiant,
                                                 const TVXPatienceOptions& AOptions,
                                                 const String& ACaption) {
    FServeur->AjouterProgression(AIdentifiant, CreerAttente(AOptions, ACaption));
}

void TAbonneNotificationsProgression::Liberer(const TGUID& AIdentifiant) {
    FServeur->EnleverProgression(AIdentifiant);
}

void TAbonneNotificationsProgression::Afficher(const TGUID& AIdentifiant) {
    RefPtr<IProgression> progression = Progression(AIdentifiant);
    if (!progression || !FServeur->Actualisation()->EstActif()) return;
    // Not over a console the user has minimised.
    if (TCustomForm* principale = FormePrincipale();
        principale && principale->WindowState() == wsMinimized)
        return;
    progression->Afficher();
}

void TAbonneNotificationsProgression::Masquer(const TGUID& AIdentifiant) {
    RefPtr<IProgression> progression = Progression(AIdentifiant);
    if (!progression) return;
    progression->Masquer();
    // What the server did is now to be seen.
    FServeur->ForcerActualisation(true, 0, 0);
}

void TAbonneNotificationsProgression::SetChangeTitre(const TGUID& AIdentifiant,
                                                     const String& ATexte) {
    if (RefPtr<IProgression> progression = Progression(AIdentifiant)) progression->SetTitre(ATexte);
}

void TAbonneNotificationsProgression::SetTexteInfo(const TGUID& AIdentifiant,
                                                   const String& ATexte) {
    if (RefPtr<IProgression> progression = Progression(AIdentifiant))
        progression->SetTexteInfo(ATexte);
}

void TAbonneNotificationsProgression::SetValeur(const TGUID& AIdentifiant, std::int32_t AValeur) {
    if (RefPtr<IProgression> progression = Progression(AIdentifiant))
        progression->SetValeur(AValeur);
}

void TAbonneNotificationsProgression::SetValeurMin(const TGUID& AIdentifiant,
                                                   std::int32_t AValeurMin) {
    if (RefPtr<IProgression> progression = Progression(AIdentifiant))
        progression->SetValeurMin(AValeurMin);
}

void TAbonneNotificationsProgression::SetValeurMax(const TGUID& AIdentifiant,
                                                   std::int32_t AValeurMax) {
    if (RefPtr<IProgression> progression = Progression(AIdentifiant))
        progression->SetValeurMax(AValeurMax);
}

void TAbonneNotificationsProgression::SetOptions(const TGUID& AIdentifiant,
                                                 const TVXPatienceOptions& AOptions) {
    if (RefPtr<IProgression> progression = Progression(AIdentifiant))
        progression->SetOptions(AOptions);
}

void TAbonneAdministrationApplicatifServeur::SurChangementsLibelles(const String& ANom,
                                                                    const String& ADescriptif) {
    FServeur->AffecterLibelles(ANom, ADescriptif);
}

void TAbonneClientSvcMajServeurAdministre::SurArretPourMaj() {
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Terminer();
}

void TTraitementDiffereMiseAJour::Executer() {
    if (!FClient) return;
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale(); boucle && boucle->EstTermine())
        return;
    // A newer version learnt meanwhile has its own proposal.
    if (TypeVersion::Comparer(FClient->GetMeilleureVersion(), FVersion) > 0) return;
    FClient->ProposerMiseAJourVersVersion(FVersion, FAccepte, true);
}

}  // namespace vx
