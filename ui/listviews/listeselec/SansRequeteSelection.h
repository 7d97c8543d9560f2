#pragma once
// While the list sets the grid's selection itself, the grid must not ask
// the list whether the rows may be selected (the list's answer would come
// back into the change it is making): the guard unbinds the panel's
// selection request for its lifetime and binds it back on every exit path.

#include <utility>

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

class TSansRequeteSelection {
public:
    explicit TSansRequeteSelection(TVXCustomSkinListe& AListe)
        : FListe(AListe), FRequete(std::exchange(AListe.SurRequeteSelection, nullptr)) {}
    ~TSansRequeteSelection() { FListe.SurRequeteSelection = std::move(FRequete); }
    TSansRequeteSelection(const TSansRequeteSelection&) = delete;
    TSansRequeteSelection& operator=(const TSansRequeteSelection&) = delete;

private:
    TVXCustomSkinListe& FListe;
    TRequeteEvent FRequete;
};

}  // namespace vx
