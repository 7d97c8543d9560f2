/*
 * Keeps published peers in a vector, searched linearly by shared functions. Publishing checks for
 * overlaps before adding, and emptying detaches the list before disconnecting its peers.
 */
#include "invocation/gestionnaire/GestionnaireInterlocuteurs.h"

#include <utility>

#include "invocation/recherche/RechercheInterlocuteurs.h"

namespace vx {

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs() {
    Vider();
}

void TGestionnaireInterlocuteurs::Publier(const RefPtr<IInterlocuteur>& AInterlocuteur) {
    const std::int32_t fonctions = AInterlocuteur->GetFonctions();
    // The whole list is checked before the append, so a refusal leaves it unchanged.
    for (const RefPtr<IInterlocuteur>& publie : FInterlocuteurs)
        if (PartageFonctions(publie->GetFonctions(), fonctions))
            throw Exception(GestionnaireInterlocuteurs_RS_FonctionsDejaPubliees);
    FInterlocuteurs.push_back(AInterlocuteur);
}

RefPtr<IInterlocuteur> TGestionnaireInterlocuteurs::TrouverPublie(std::int32_t AFonctions) {
    for (const RefPtr<IInterlocuteur>& publie : FInterlocuteurs)
        if (PartageFonctions(publie->GetFonctions(), AFonctions)) return publie;
    return nullptr;
}

void TGestionnaireInterlocuteurs::Vider() {
    // Taken out first: a disconnection may reach the manager again.
    std::vector<RefPtr<IInterlocuteur>> publies = std::move(FInterlocuteurs);
    // A moved-from vector has unspecified contents; clearing guarantees an empty registry. The
    // local list keeps the peers alive through the loop.
    FInterlocuteurs.clear();
    for (const RefPtr<IInterlocuteur>& publie : publies) {
        publie->SetConnecte(false);
        publie->SetGestionDonneesAnnexes(nullptr);
    }
}

}  // namespace vx
