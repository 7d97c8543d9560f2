#pragma once
// TGestionAttenteMaxInterlocuteur: the base of the guards of synchronous
// calls (IGestionAttenteMaxInterlocuteur.h).
//
// A guard is idle (no exchange: its idle service is off), watching (at
// least one exchange: the service calls VerifierDelai at each idle moment
// of the main loop) or interrupting (Interrompre was called: every watched
// exchange got the interruption, and new exchanges are refused with
// "Interruption en cours." until the last watched one has ended). The last
// FinEchange makes it idle again.
//
// Descendants decide when to interrupt: a time-out (TimeoutInterlocuteur.h)
// from VerifierDelai, a wait window when the user closes it.
//
// Main thread only; the waits of guarded calls keep the main loop turning
// (their period bounds the time between two checks).

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/ServiceVelmont.h"
#include "invocation/attente/IGestionAttenteMaxInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(GestionAttenteMaxInterlocuteur_RS_InterruptionEnCours, u"Interruption en cours.");

class TServiceAttenteMaxInterlocuteur;

class TGestionAttenteMaxInterlocuteur
    : public Implements<TObjetInterfacable, IGestionAttenteMaxInterlocuteur> {
public:
    // Registers the guard's idle service with the application's services,
    // switched off.
    TGestionAttenteMaxInterlocuteur();

    void DebutEchange(IInterlocuteur* APeer, const TGUID& AIdSource, const TGUID& AIdDestination,
                      std::uint32_t ANumero, std::int32_t AAutorisations) override;
    void FinEchange(IInterlocuteur* APeer, std::uint32_t ANumero) override;

    // Interrupts every watched exchange once; nothing while already
    // interrupting.
    void Interrompre(const String& AMessage);

    bool EstEnInterruption() const { return FInterruption; }
    std::size_t NombreEchanges() const { return FEchanges.size(); }

protected:
    ~TGestionAttenteMaxInterlocuteur() override;

    // The first exchange starts: the idle service is switched on.
    virtual void DebutAttente();
    // The last exchange has ended: the interruption is over and the idle
    // service is switched off.
    virtual void FinAttente();
    // At each idle moment while exchanges wait.
    virtual void VerifierDelai() = 0;

private:
    friend class TServiceAttenteMaxInterlocuteur;

    std::vector<RefPtr<IInfoEchangeInterlocuteur>> FEchanges;
    RefPtr<TServiceAttenteMaxInterlocuteur> FService;
    bool FInterruption = false;
};

}  // namespace vx
