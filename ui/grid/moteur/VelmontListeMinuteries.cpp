// The engine's window timers 1 to 5.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::DemarrerTimer(std::uintptr_t /*AId*/, std::uint32_t /*APeriode*/) {}

void TVelmontListe::ArreterTimer(std::uintptr_t /*AId*/) {}

void TVelmontListe::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
}

void TVelmontListe::TraiterTimer(std::uintptr_t /*AId*/) {}

void TVelmontListe::ReinitialiserRecherche() {}

}  // namespace vx
