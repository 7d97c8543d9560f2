#pragma once
// The channel end that the request being served came through: the login
// doubles key it (its secret) and, on a stream channel, grant it kinds of
// client.

#include "foundation/services/BouclePrincipale.h"
#include "invocation/communication/IntermediaireServiceCommunication.h"
#include "invocation/interlocuteur/Interlocuteur.h"

namespace vx::essai {

// Nil when the request came from this process or through a relay.
inline RefPtr<IIntermediaireCommunication> CanalDuDemandeur(TInterlocuteur* APeer) {
    if (!APeer) return nullptr;
    const TGUID demandeur = APeer->GetIdDemandeurCourant();
    if (demandeur == TGUID{}) return nullptr;
    const std::optional<RefPtr<IIntermediaire>> intermediaire = APeer->IntermediaireVers(demandeur);
    if (!intermediaire || !*intermediaire) return nullptr;
    return RefPtr<IIntermediaireCommunication>(
        dynamic_cast<IIntermediaireCommunication*>(intermediaire->get()));
}

// Grants AChannel the kinds of client when it is a stream channel (the
// order layer's channels grant by key alone).
inline void AccorderTypesClientCanal(IIntermediaireCommunication* ACanal, std::uint32_t ATypes) {
    if (auto* canal = dynamic_cast<TIntermediaireServiceCommunication*>(ACanal))
        canal->AccorderTypesClient(ATypes);
}

// At a logout: takes back the grant and the key of the caller's channel
// once the call is over. Its answer, if the caller waits for one, goes
// under the key the caller still holds; the next turn of the loop, the
// server is back on the default key like the client that logged out.
inline void RendreCanalApresAppel(TInterlocuteur* APeer) {
    RefPtr<IIntermediaireCommunication> canal = CanalDuDemandeur(APeer);
    if (!canal) return;
    auto rendre = [canal] {
        AccorderTypesClientCanal(canal.get(), 0);
        canal->TraiterDonneesCanal({});
    };
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale())
        boucle->Poster(std::move(rendre));
    else
        rendre();
}

}  // namespace vx::essai
