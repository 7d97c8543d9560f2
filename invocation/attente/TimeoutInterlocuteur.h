#pragma once
// TTimeoutInterlocuteur: a guard that interrupts the waiting exchanges a
// fixed duration after the first of them started. Exchanges started while
// others wait share that first deadline; once every exchange has ended, the
// next one starts a new deadline. Deadlines are tick counts (VXTickCount),
// so that tests move time by hand.

#include <cstdint>

#include "invocation/attente/GestionAttenteMaxInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(TimeoutInterlocuteur_RS_Timeout, u"La durée d'exécution maximale est dépassée.");

class TTimeoutInterlocuteur : public TGestionAttenteMaxInterlocuteur {
public:
    // The duration of the library option Interlocuteur.DelaiAttenteMax.
    TTimeoutInterlocuteur();
    // ADuree in milliseconds; 0: never interrupts.
    explicit TTimeoutInterlocuteur(std::int32_t ADuree);

    std::int32_t Duree() const { return FDuree; }
    // The largest Int64 when there is none.
    std::int64_t Echeance() const { return FEcheance; }

protected:
    void DebutAttente() override;
    void VerifierDelai() override;

private:
    std::int32_t FDuree;
    std::int64_t FEcheance;
};

}  // namespace vx
