#include "invocation/attente/TimeoutInterlocuteur.h"

#include <limits>

#include "foundation/time/VXTickCount.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

constexpr std::int64_t kSansEcheance = std::numeric_limits<std::int64_t>::max();

}  // namespace

TTimeoutInterlocuteur::TTimeoutInterlocuteur()
    : TTimeoutInterlocuteur(OptionsLibrairies().Interlocuteur.DelaiAttenteMax) {}

TTimeoutInterlocuteur::TTimeoutInterlocuteur(std::int32_t ADuree)
    : FDuree(ADuree), FEcheance(kSansEcheance) {}

void TTimeoutInterlocuteur::DebutAttente() {
    TGestionAttenteMaxInterlocuteur::DebutAttente();
    FEcheance = FDuree == 0 ? kSansEcheance : VXTickCount::TickCount64() + FDuree;
}

void TTimeoutInterlocuteur::VerifierDelai() {
    if (FEcheance != kSansEcheance && FEcheance < VXTickCount::TickCount64())
        Interrompre(ChargerChaineRessource(TimeoutInterlocuteur_RS_Timeout));
}

}  // namespace vx
