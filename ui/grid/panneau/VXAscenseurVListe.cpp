// The vertical band of a list panel: the layout of its buttons and bar, and
// the scroll mapping over the grid's rows.
#include "ui/grid/panneau/VXAscenseurVListe.h"

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

TVXAscenseurVListe::TVXAscenseurVListe(TComponent* AOwner, TVXCustomSkinListe* AListe)
    : TVXAscenseurListe(AOwner, AListe, sbVertical) {
    SetName(u"AscenseurV");
    ScrollBar()->SetName(u"ScrollV");
}

TVXAscenseurVListe::~TVXAscenseurVListe() = default;

void TVXAscenseurVListe::Arranger() {}

std::int32_t TVXAscenseurVListe::TailleElement(std::int32_t /*AIndex*/) const {
    return 0;
}

std::int32_t TVXAscenseurVListe::TailleTotale() const {
    return 0;
}

void TVXAscenseurVListe::SetPremierVisible(std::int32_t /*AIndex*/) {}

void TVXAscenseurVListe::ActualiserPlage() {}

void TVXAscenseurVListe::ActualiserPosition() {}

void TVXAscenseurVListe::ActualiserVisibilite() {}

std::int32_t TVXAscenseurVListe::HauteurMinimale() const {
    return FHautSuivant;
}

}  // namespace vx
