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

// Keys the caller's channel with ASecret (empty: the default key) and
// takes back its grant, once the call is over: its answer, if the caller
// waits for one, goes under the key the caller still holds; by the next
// turn of the loop the server holds the new key, before any request the
// caller sends under it can arrive.
inline void ChiffrerCanalApresAppel(TInterlocuteur* APeer, Octets ASecret) {
    RefPtr<IIntermediaireCommunication> canal = CanalDuDemandeur(APeer);
    if (!canal) return;
    auto chiffrer = [canal, secret = std::move(ASecret)] {
        AccorderTypesClientCanal(canal.get(), 0);
        canal->TraiterDonneesCanal(secret);
    };
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale())
        boucle->Poster(std::move(chiffrer));
    else
        chiffrer();
}

// At a logout: the caller's channel back to the default key, without grant.
inline void RendreCanalApresAppel(TInterlocuteur* APeer) {
    ChiffrerCanalApresAppel(APeer, {});
}

}  // namespace vx::essai
