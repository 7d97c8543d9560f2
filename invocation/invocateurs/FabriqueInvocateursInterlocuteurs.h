#pragma once
// The factory of the invokers bound to a peer. The owner of a connection
// makes it (its function mask, the main thread's waiter, a guard such as a
// TTimeoutInterlocuteur or none) and gives it to the connector of its local
// peer, whose GetFabriqueInvocateurs hands it out: the peer's remote
// representations build their proxies' invokers with it, and callback
// parameters their callback invokers.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "invocation/attente/IGestionAttenteMaxInterlocuteur.h"
#include "invocation/routage/ConnecteurInterlocuteur.h"

namespace vx {

class TFabriqueInvocateursInterlocuteurs
    : public Implements<TObjetInterfacable, IFabriqueInvocateursInterlocuteurs> {
public:
    TFabriqueInvocateursInterlocuteurs(std::int32_t AFonctions, const RefPtr<IAttente>& AAttente,
                                       const RefPtr<IGestionAttenteMaxInterlocuteur>& AGestion)
        : FFonctions(AFonctions), FAttente(AAttente), FGestionAttenteMax(AGestion) {}

    // Number 0: a service invoker to ACible (AAutorisations unused). Any
    // other number: a callback invoker to ACible under that number, with
    // AAutorisations.
    RefPtr<IInvocateurService> CreerInvocateur(IInterlocuteur* APeer, const TGUID& ACible,
                                               std::uint32_t ANumero,
                                               std::int32_t AAutorisations) override;

private:
    std::int32_t FFonctions;
    RefPtr<IAttente> FAttente;
    RefPtr<IGestionAttenteMaxInterlocuteur> FGestionAttenteMax;
};

}  // namespace vx
