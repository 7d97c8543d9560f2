#pragma once
// The service invoker: an ordinary call of a method of a remote service,
// from its peer to its target.
//
// An asynchronous call is sent with number 0: nothing is registered, nothing
// waited for, nothing answered. A synchronous call registers a
// TAbonneReponseServiceInvocableSynchrone with the peer's pending responses
// (its number is the request's, and only the target, through its route, may
// answer it), sends the request and waits in the main loop; with a guard,
// the exchange is watched while it waits and the wait checks every 500 ms,
// so that the guard's idle service runs.
//
// The call ends with the response bytes, the exception of the response
// (raised again here), the guard's EInterruptionAttenteReponse, "Le canal de
// communication a été fermé." on disconnection, or EAbort when the
// application stops and the flags lack AUT_NON_INTERRUPTIBLE.

#include "foundation/services/I_Attente.h"
#include "invocation/attente/IGestionAttenteMaxInterlocuteur.h"
#include "invocation/invocateurs/AbonneReponseServiceInvocableSynchrone.h"
#include "invocation/invocateurs/InvocateurInterlocuteur.h"

namespace vx {

class TInvocateurServiceInterlocuteur : public TInvocateurInterlocuteur {
public:
    // AAttente: the main thread's waiter (nil: a waiter over the process's
    // main loop, made at the first synchronous call); AGestionAttenteMax
    // may be nil.
    TInvocateurServiceInterlocuteur(
        IInterlocuteur* APeer, std::int32_t AFonctions, const TGUID& ACible,
        const RefPtr<IAttente>& AAttente,
        const RefPtr<IGestionAttenteMaxInterlocuteur>& AGestionAttenteMax)
        : TInvocateurInterlocuteur(APeer, AFonctions, 0),
          FCible(ACible),
          FAttente(AAttente),
          FGestionAttenteMax(AGestionAttenteMax) {}

    void Invoquer(Octets& AResultat, const TGUID& AGuidService, std::int32_t AIndiceMethode,
                  Octets& AParametres, std::int32_t AAutorisations, bool AAsynchrone) override;

    const TGUID& Cible() const { return FCible; }

private:
    void InvoquerSynchrone(Octets& AResultat, const TGUID& AGuidService,
                           std::int32_t AIndiceMethode, Octets& AParametres,
                           std::int32_t AAutorisations);

    TGUID FCible;
    RefPtr<IAttente> FAttente;
    RefPtr<IGestionAttenteMaxInterlocuteur> FGestionAttenteMax;
};

}  // namespace vx
