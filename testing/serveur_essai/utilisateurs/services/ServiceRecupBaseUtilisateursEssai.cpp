#include "testing/serveur_essai/utilisateurs/services/ServiceRecupBaseUtilisateursEssai.h"

#include <algorithm>

#include "foundation/streams/MemoryStream.h"
#include "testing/serveur_essai/utilisateurs/CanalDemandeurEssai.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/sessions/ExceptionsAuthentification.h"

namespace vx::essai {

Octets TServiceRecupBaseUtilisateursEssai::RecupererBaseUtilisateurs(
    const TGUID& AIdCibleCommandesModification,
    const RefPtr<ICallbackFinFabricationFlux>& ACallbackFinFabricationFlux) {
    // A controller's session, or a web server's administrator logged in
    // through the authentication (his channel then holds its grant).
    const bool session = FEtat->EstConnecte(FPeer ? FPeer->GetIdDemandeurCourant() : TGUID{});
    const RefPtr<IIntermediaireCommunication> demandeur = CanalDuDemandeur(FPeer);
    auto* canal = dynamic_cast<ITypesClientCanal*>(demandeur.get());
    const bool loginAS = canal && (canal->GetTypesClientAutorises() &
                                   kTypesClientAuthentifieEssai) == kTypesClientAuthentifieEssai;
    if (!session && !loginAS) throw ESANonAutorise();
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
    if (FEtat->TroncatureProchainFlux) {
        octets.resize(std::min(octets.size(), *FEtat->TroncatureProchainFlux));
        FEtat->TroncatureProchainFlux.reset();
    }
    if (ACallbackFinFabricationFlux) ACallbackFinFabricationFlux->SurFinTraitementServeur();
    return octets;
}

}  // namespace vx::essai
