// The horizontal band of a list panel: its labels, its layout, and the
// scroll mapping over the grid's columns.
#include "ui/grid/panneau/VXAscenseurHListe.h"

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXAscenseurHListe::TVXAscenseurHListe(TComponent* AOwner, TVXCustomSkinListe* AListe)
    : TVXAscenseurListe(AOwner, AListe, sbHorizontal) {
    SetName(u"AscenseurH");
    ScrollBar()->SetName(u"ScrollH");
}

TVXAscenseurHListe::~TVXAscenseurHListe() = default;

void TVXAscenseurHListe::Arranger() {}

std::int32_t TVXAscenseurHListe::TailleElement(std::int32_t /*AIndex*/) const {
    return 0;
}

std::int32_t TVXAscenseurHListe::TailleTotale() const {
    return 0;
}

void TVXAscenseurHListe::SetPremierVisible(std::int32_t /*AIndex*/) {}

void TVXAscenseurHListe::ActualiserPlage() {}

void TVXAscenseurHListe::ActualiserPosition() {}

void TVXAscenseurHListe::ActualiserVisibilite() {}

void TVXAscenseurHListe::Paint() {
    TVXAscenseurListe::Paint();
}

}  // namespace vx
