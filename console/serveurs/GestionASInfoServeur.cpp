/*
 * Copies a server's GUID from its remote identity service into the server object, driven by the
 * server's own events. The constructor hooks the object to the server, both event methods end in
 * LireGuidServeur, and AvantDestruction undoes the two subscriptions.
 */
#include "console/serveurs/GestionASInfoServeur.h"

#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx {

TGestionASInfoServeur::TGestionASInfoServeur(TGestionServeurAdministre* AServeur)
    : Implements(false), FServeur(AServeur) {
    FServeur->AjouterExtension(this, true, true, true);
    FServeur->AbonnesGestionServeurAdministre().Abonner(this);
    FServeur->AbonnesAvantDestruction().Abonner(this);
    FAbonne = true;
}

TypeInfosServeur TGestionASInfoServeur::GetInformations() {
    RefPtr<IServiceASInfoServeur> service;
    if (!FServeur->TryGetService(service)) return {};
    return service->GetInformations();
}

void TGestionASInfoServeur::SurSignalement(const RefPtr<IGestionServeurAdministre>&) {
    LireGuidServeur();
}

void TGestionASInfoServeur::SurChangementEtat(const RefPtr<IGestionServeurAdministre>&) {
    const std::uint8_t etat = FServeur->GetEtat();
    // Tested first so that no remote call is made for state 0 or 1, in which the server is
    // inaccessible.
    if (etat == kEtatServeurArrete || etat == kEtatServeurEnService) LireGuidServeur();
}

void TGestionASInfoServeur::LireGuidServeur() {
    String guid = GetInformations().GUID;
    if (auto* signale = dynamic_cast<TGestionServeurAdministreSignale*>(FServeur))
        signale->SetGuidServeur(std::move(guid));
}

void TGestionASInfoServeur::AvantDestruction() {
    // A second announcement finds FAbonne already false and does nothing.
    if (!FAbonne) return;
    FAbonne = false;
    FServeur->AbonnesGestionServeurAdministre().Desabonner(this);
    FServeur->AbonnesAvantDestruction().Desabonner(this);
}

}  // namespace vx
