/*
 * Links the controller client to the state machine and to the administrator: what the client
 * reports becomes a state or a flag on the machine, a message on the entity, or both. One hook
 * evaluates the server's host record and another readies the machine; subscriptions carry the
 * errors, and the disconnection handling carries a refused address. With no machine set, the
 * messages are still shown. Construction installs all this on the client and destruction removes
 * it.
 */
#include "console/controleur/ModuleClientControleurOV.h"

#include "console/controleur/AbonnementEvenementClient.h"
#include "console/controleur/MessageClientControleur.h"
#include "console/controleur/TextesModuleClientControleur.h"

namespace vx {

TModuleClientControleurOV::TModuleClientControleurOV(
    RefPtr<IInformationApplication> AInformationApplication, TEntiteAdministrable* AEntite,
    TVxClient* AClient, THorlogeTicks AHorloge)
    : Implements(false),
      FInformationApplication(std::move(AInformationApplication)),
      FEntite(AEntite),
      FClient(AClient),
      FHorloge(std::move(AHorloge)) {
    // Both hooks capture this module uncounted, so the client must still be alive when the
    // destructor clears them.
    FClient->EvaluationHostServeur = [this](const TEnvoiHostServeur& AHost,
                                            TypeCauseIncompatibiliteApplication& ACause) {
        return VerifierHostServeur(AHost, ACause);
    };
    FClient->ControleHostServeur = [this](const TEnvoiHostServeur& AHost) {
        return SurHostServeurAccepte(AHost);
    };
    AbonnerClient(true);
    FDeconnexion = Creer<TGestionDeconnexionApplicatif>(
        FClient->GetGestionnaireEvenements(),
        [this](TObject*, TypeIdentConnexion, TypeModeDeconnexionApplicatif AMode,
               std::int64_t ADelaiMs) { SurDeconnexionApplicatif(AMode, ADelaiMs); },
        RefPtr<TVxClientServeur>(FClient));
}

TModuleClientControleurOV::~TModuleClientControleurOV() {
    // Its handler calls this module: a holder of the handling that outlives
    // us must reach nothing.
    FDeconnexion->Detacher();
    FDeconnexion = nullptr;
    FClient->EvaluationHostServeur = nullptr;
    FClient->ControleHostServeur = nullptr;
    AbonnerClient(false);
}

TGestionnaireInvocateursMultiples* TModuleClientControleurOV::GetGestionnaireEvenements() {
    return FClient->GetGestionnaireEvenements();
}

void TModuleClientControleurOV::Deconnecter(TypeModeDeconnexionApplicatif AMode,
                                            std::int64_t ADelaiMs, bool AForce) {
    FDeconnexion->Deconnecter(AMode, ADelaiMs, AForce);
}

// Subscribing and unsubscribing share this one list, so an event added here is also removed when
// the module goes.
void TModuleClientControleurOV::AbonnerClient(bool AAbonner) {
    TGestionnaireInvocateursMultiples& evenements = *FClient->GetGestionnaireEvenements();
    using Module = TModuleClientControleurOV;
    AbonnerEvenementClient(evenements,
                           TypePtrMethode<TEvenementMauvaisFormatEchangeDonnees>::De<
                               &Module::SurMauvaisFormatEchangeDonnees>(this),
                           AAbonner);
    AbonnerEvenementClient(evenements,
                           TypePtrMethode<TEvenementVersionServeurIncompatible>::De<
                               &Module::SurVersionServeurIncompatible>(this),
                           AAbonner);
    AbonnerEvenementClient(
        evenements,
        TypePtrMethode<TEvenementErreurSocketTCP>::De<&Module::SurErreurSocketTCP>(this), AAbonner);
}

TypeCompatibiliteApplications TModuleClientControleurOV::VerifierHostServeur(
    const TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication& ACause) {
    const TypeIdentiteApplicationLocale console{FInformationApplication->GetVersion(),
                                                FInformationApplication->GetPaysDistribution(),
                                                FControlerPays};
    // The accepted kinds go as a bit mask holding just the expected one: a FGenreAttendu of 2
    // gives 1u << 2, that is 4.
    return AHost.EvaluerCompatibilite(console, 3, 0, 0, kProduitsAdmisClientControleur,
                                      1u << FGenreAttendu, ACause);
}

bool TModuleClientControleurOV::SurHostServeurAccepte(const TEnvoiHostServeur& AHost) {
    // Setting this state also restarts the machine's 15 s wait for the server's peer, even when it
    // was already the current one.
    if (FMachine) FMachine->SetEtat(ECC_ConnexionPrete);
    FIdentServeurDonnees = AHost.FIdentServeurDonnees;
    return true;
}

void TModuleClientControleurOV::SurMauvaisFormatEchangeDonnees(String, String) {
    // Only the state changes here: the machine's next tick deactivates the client, outside the
    // client's own event.
    if (FMachine) FMachine->SetEtat(ECC_SuspendreRecherche);
}

void TModuleClientControleurOV::SurVersionServeurIncompatible(
    const TEnvoiHostServeur* AHost, TypeCauseIncompatibiliteApplication ACause) {
    // The flag leaves the state alone. It takes effect once a disconnection brings the machine to
    // ECC_DeconnecteDuControleur, whose tick then stops the search although the target is known.
    if (FMachine) FMachine->SetRechercheBloquee(true);
    String texte, titre;
    TexteServeurIncompatible(*FInformationApplication, FGenreAttendu,
                             AHost ? *AHost : TEnvoiHostServeur(), ACause, texte, titre);
    Afficher(texte, titre);
}

void TModuleClientControleurOV::SurErreurSocketTCP(TErrorEvent AErreur, int) {
    Afficher(TexteErreurSocket(AErreur), String());
}

void TModuleClientControleurOV::SurDeconnexionApplicatif(TypeModeDeconnexionApplicatif AMode,
                                                         std::int64_t ADelaiMs) {
    if (AMode != MDA_AdresseIpBlacklistee) return;
    // A disconnection event leaves this state as it is; from another one it would lead to
    // ECC_DeconnecteDuControleur and so to a new attempt.
    if (FMachine) FMachine->SetEtat(ECC_SuspendreRecherche);
    Afficher(ChargerChaineRessource(ModuleClientControleurOV_RS_AccesSuspendu),
             ChargerChaineRessource(ModuleClientControleurOV_RS_TitreAccesSuspendu));
    // The delay is relative, the stored end absolute on FHorloge: at 100000 with a delay of 60000
    // it is 160000.
    FFinSuspensionAcces = FHorloge() + ADelaiMs;
}

void TModuleClientControleurOV::Afficher(const String& AMessage, const String& ATitre) {
    AfficherMessageClientControleur(FEntite, AMessage, ATitre);
}

}  // namespace vx
