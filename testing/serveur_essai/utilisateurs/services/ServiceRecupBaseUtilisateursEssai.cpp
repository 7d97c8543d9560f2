#include "testing/serveur_essai/utilisateurs/services/ServiceRecupBaseUtilisateursEssai.h"

#include <algorithm>

#include "foundation/streams/MemoryStream.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/sessions/ExceptionsAuthentification.h"

namespace vx::essai {

Octets TServiceRecupBaseUtilisateursEssai::RecupererBaseUtilisateurs(
    const TGUID& AIdCibleCommandesModification,
    const RefPtr<ICallbackFinFabricationFlux>& ACallbackFinFabricationFlux) {
    if (!FEtat->EstConnecte(FPeer ? FPeer->GetIdDemandeurCourant() : TGUID{}))
        throw ESANonAutorise();
    std::vector<TGUID>& cibles = FBase.Moteur().CiblesCommandes();
    const auto place =
        std::lower_bound(cibles.begin(), cibles.end(), AIdCibleCommandesModification);
    if (place == cibles.end() || *place != AIdCibleCommandesModification)
        cibles.insert(place, AIdCibleCommandesModification);
    TMemoryStream flux;
    EcrireBaseUtilisateursDansFlux(FBase.Moteur(), flux, true);
    Octets octets(static_cast<std::size_t>(flux.GetSize()));
    flux.SetPosition(0);
    flux.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    if (ACallbackFinFabricationFlux) ACallbackFinFabricationFlux->SurFinTraitementServeur();
    return octets;
}

}  // namespace vx::essai
