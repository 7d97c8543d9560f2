/*
 * Stands between the settings tabs and the controller client: each setter writes the store, then
 * Appliquer reads the store back and pushes the active target to the client and module. The
 * connection state shown is derived from the state machine, and the toggle drives that machine
 * together with the reconnection request. After Detacher the links are null, so getters return
 * neutral values and the other calls do nothing.
 */
#include "console/controleur/entite/GestionConnexionControleurOuServeurServeurSecondaire.h"

#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

TGestionConnexionControleurOuServeurServeurSecondaire::
    TGestionConnexionControleurOuServeurServeurSecondaire(
        TStockageParametresConnexionControleurOuServeur* AStockage,
        TModuleClientControleurOV* AModule, RefPtr<IMachineAEtatsClientControleurOV> AMachine,
        RefPtr<IInformationsMachineAEtats> AInformations, THorlogeTicks AHorloge)
    : FStockage(AStockage),
      FModule(AModule),
      FMachine(std::move(AMachine)),
      FInformations(std::move(AInformations)),
      FHorloge(std::move(AHorloge)) {
    // The client has the stored target from the start, before a setter or a toggle is called.
    Appliquer();
}

void TGestionConnexionControleurOuServeurServeurSecondaire::Detacher() {
    FStockage = nullptr;
    FModule = nullptr;
    FMachine = nullptr;
    FInformations = nullptr;
}

// Pushes one target of the two; the other stays in the store. In direct mode, for instance, a new
// controller address is saved, yet the client is given the server's address and port again. The
// expected application kind goes with the target, so switching modes replaces all three values.
void TGestionConnexionControleurOuServeurServeurSecondaire::Appliquer() {
    if (!FStockage || !FModule) return;
    const TypeParametresConnexionControleurOuServeur& p = Parametres();
    TVxClient* client = FModule->GetClient();
    if (p.ConnexionDirecteAuServeur) {
        client->SetAdresseDistant(p.AdresseIPServeur);
        client->SetPortDistant(p.PortTCPServeur);
        FModule->SetGenreApplicationAttendu(GAI_ServeurDonnees);
    } else {
        client->SetAdresseDistant(p.AdresseIPControleur);
        client->SetPortDistant(p.PortTCPControleur);
        FModule->SetGenreApplicationAttendu(GAI_Controleur);
    }
}

std::uint8_t TGestionConnexionControleurOuServeurServeurSecondaire::GetEtatConnexion() {
    if (!FMachine) return kEtatConnexionInactive;
    const TypeEtatClientControleurOV etat = FMachine->GetEtat();
    // The two suspended states are tested first. The range test then relies on the order of the
    // enumerators from ECC_ConnexionPrete to ECC_EnEdition, so a state inserted between them
    // counts as established; whatever is left counts as in progress.
    if (etat == ECC_SuspendreRecherche || etat == ECC_RechercheSuspendue)
        return kEtatConnexionInactive;
    if (etat >= ECC_ConnexionPrete && etat <= ECC_EnEdition) return kEtatConnexionEtablie;
    return kEtatConnexionEnCours;
}

std::uint16_t TGestionConnexionControleurOuServeurServeurSecondaire::GetPortTCP() {
    return FStockage ? Parametres().PortTCPServeur : 0;
}
void TGestionConnexionControleurOuServeurServeurSecondaire::SetPortTCP(std::uint16_t AValeur) {
    if (!FStockage) return;
    FStockage->SetPortTCPServeur(AValeur);
    Appliquer();
}
String TGestionConnexionControleurOuServeurServeurSecondaire::GetAdresseIP() {
    return FStockage ? Parametres().AdresseIPServeur : String();
}
void TGestionConnexionControleurOuServeurServeurSecondaire::SetAdresseIP(const String& AValeur) {
    if (!FStockage) return;
    FStockage->SetAdresseIPServeur(AValeur);
    Appliquer();
}
String TGestionConnexionControleurOuServeurServeurSecondaire::GetAdresseIPControleur() {
    return FStockage ? Parametres().AdresseIPControleur : String();
}
void TGestionConnexionControleurOuServeurServeurSecondaire::SetAdresseIPControleur(
    const String& AValeur) {
    if (!FStockage) return;
    FStockage->SetAdresseIPControleur(AValeur);
    Appliquer();
}
std::uint16_t TGestionConnexionControleurOuServeurServeurSecondaire::GetPortTCPControleur() {
    return FStockage ? Parametres().PortTCPControleur : 0;
}
void TGestionConnexionControleurOuServeurServeurSecondaire::SetPortTCPControleur(
    std::uint16_t AValeur) {
    if (!FStockage) return;
    FStockage->SetPortTCPControleur(AValeur);
    Appliquer();
}
bool TGestionConnexionControleurOuServeurServeurSecondaire::GetConnexionDirecteAuServeur() {
    return FStockage && Parametres().ConnexionDirecteAuServeur;
}
void TGestionConnexionControleurOuServeurServeurSecondaire::SetConnexionDirecteAuServeur(
    bool AValeur) {
    if (!FStockage) return;
    FStockage->SetConnexionDirecteAuServeur(AValeur);
    Appliquer();
}
void TGestionConnexionControleurOuServeurServeurSecondaire::InitialiserParametres() {
    if (!FStockage) return;
    FStockage->Initialiser();
    Appliquer();
}

void TGestionConnexionControleurOuServeurServeurSecondaire::BasculerConnexion() {
    if (!FMachine || !FModule) return;
    TVxClient* client = FModule->GetClient();
    // A search under way (the action reads "Interrompre") counts as active,
    // even before the machine's next tick has made its attempt: the toggle
    // must stop it, not start it again.
    const bool inactif = !client->EstActif() &&
                         FMachine->GetEtat() != ECC_ControleurTrouveOuDeconnecteDuServeur &&
                         !FInformations->EstReconnexionActive();
    if (!inactif) {
        // An active client, a search, or an attempt about to be made: stop
        // searching.
        FMachine->SetRechercheBloquee(false);
        FInformations->SetReconnexionDemandee(false);
        // The state comes last, so the reconnection request is already withdrawn when the machine
        // enters it.
        FMachine->SetEtat(ECC_SuspendreRecherche);
        return;
    }
    // While the module's access suspension lasts, no attempt is made: with an end at tick 5000, a
    // click at 4999 is refused and one at 5000 goes through. The suspended state makes
    // GetEtatConnexion report inactive.
    if (FHorloge() < FModule->GetFinSuspensionAcces()) {
        FMachine->SetEtat(ECC_SuspendreRecherche);
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(GestionConnexionControleurOuServeur_RS_AdresseBlacklistee),
            String());
        return;
    }
    FMachine->SetRechercheBloquee(false);
    FInformations->SetReconnexionDemandee(true);
    // A direct connection has no controller to look for, so it starts at the state where the
    // attempt is made; otherwise the machine starts from the search.
    FMachine->SetEtat(GetConnexionDirecteAuServeur() ? ECC_ControleurTrouveOuDeconnecteDuServeur
                                                     : ECC_DeconnecteDuControleur);
}

}  // namespace vx
