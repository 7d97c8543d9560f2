// The web server's actions: publish or stop, connect to the controller or
// disconnect, and delete the server.

#include "console/connexion/GestionASConnexionServeur.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "console/serveurhttp/entite/EtatPublicationServeurHttp.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

void TGestionServeurAdministreServeurHttpOV::ActualiserActionPublication() {
    const std::uint8_t etat = GetEtatPublication();
    FActionPublication->SetCaption(ChargerChaineRessource(etat == kEtatPublicationEnCours
                                                              ? ServeurHttp_RS_ArreterLaPublication
                                                              : ServeurHttp_RS_PublierLaBase));
    FActionPublication->SetEnabled(etat == kEtatPublicationPrete ||
                                   etat == kEtatPublicationEnCours);
}

void TGestionServeurAdministreServeurHttpOV::ExecuterActionPublication() {
    auto* publication = GetExtension<TGestionASPublicationServeurHttp>();
    if (!VerifierAuthentification() || !publication) return;
    // Read again: the login's dialog ran the loop, and the state may have
    // moved meanwhile.
    switch (GetEtatPublication()) {
        case kEtatPublicationPrete:
            publication->Publier();
            break;
        case kEtatPublicationEnCours:
            publication->ArreterPublication();
            break;
        default:
            break;
    }
}

void TGestionServeurAdministreServeurHttpOV::ActualiserActionConnexion() {
    TAction* action = ActionConnexion();
    if (!action) return;
    const std::uint8_t etat = GetEtatPublication();
    const ChaineRessource& libelle =
        etat <= kEtatPublicationNonConnecte   ? ServeurHttp_RS_SeConnecter
        : etat == kEtatPublicationEnRecherche ? ServeurHttp_RS_Interrompre
                                              : ServeurHttp_RS_SeDeconnecter;
    action->SetCaption(ChargerChaineRessource(libelle));
    // A running publication cannot lose its controller.
    action->SetEnabled(GetEtatActivite() != kEtatServeurEnService);
}

void TGestionServeurAdministreServeurHttpOV::ExecuterActionConnexion() {
    auto* connexion = GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>();
    // Disconnects a server connected or searching, else asks the
    // controller's login and connects.
    if (connexion) connexion->BasculerConnexion();
}

IGestionServeursAdministres* TGestionServeurAdministreServeurHttpOV::RegistreServeurs() const {
    if (FRegistre) return FRegistre;
    RefPtr<IGestionServeursAdministres> registre;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(registre))
        return nullptr;
    return registre.get();
}

void TGestionServeurAdministreServeurHttpOV::ExecuterActionSupprimer() {
    // A running service is stopped first, after the login; the server goes
    // only once nothing runs it any more.
    if (ServiceWindowsDemarre()) ExecuterActionServiceWindows();
    if (ServiceWindowsDemarre()) return;
    IGestionServeursAdministres* registre = RegistreServeurs();
    if (!registre || !TraitementDiffere()) return;
    TraitementDiffere()->AjouterTraitement(
        Creer<TTraitementDiffereSupprimerServeur>(RefPtr<IGestionServeursAdministres>(registre),
                                                  RefPtr<TGestionServeurAdministreSignale>(this),
                                                  true),
        true);
}

}  // namespace vx
