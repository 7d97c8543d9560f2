#pragma once
// The invokers bound to a peer: a service proxy hands them its calls, and
// they send them from their peer to a target peer.
//
// - TInvocateurServiceInterlocuteur (InvocateurServiceInterlocuteur.h): an
//   ordinary call of a remote service, synchronous (waits for the response
//   in the main loop, possibly under a guard) or not;
// - TInvocateurCallbackInterlocuteur (InvocateurCallbackInterlocuteur.h):
//   a server calling back, under the number of the caller's pending call,
//   an interface the caller passed as a parameter;
// - TInvocateurNotificationInterlocuteur
//   (InvocateurNotificationInterlocuteur.h): a call sent to every image
//   identifier of the peer.
//
// Invokers hold their peer by a counted reference and run on its thread.

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ProxyServiceInvocable.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class TInvocateurInterlocuteur : public Implements<TObjetInterfacable, IInvocateurService> {
public:
    // AGenre: 0 for a service invoker (responses awaited), 1 for the others.
    TInvocateurInterlocuteur(IInterlocuteur* APeer, std::int32_t AFonctions, std::int32_t AGenre)
        : FInterlocuteur(APeer), FFonctions(AFonctions), FGenre(AGenre) {}

    std::int32_t GetFonctions() override { return FFonctions; }
    std::int32_t EstSansReponse() override { return FGenre; }
    // The peer's context, where the peer is "Interlocuteur".
    RefPtr<IInterface> GetContexteSerialisation() override {
        return FInterlocuteur->GetContexteSerialisationInterlocuteur();
    }

    const RefPtr<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }

private:
    RefPtr<IInterlocuteur> FInterlocuteur;
    std::int32_t FFonctions;
    std::int32_t FGenre;
};

}  // namespace vx
