// A fixed bottom row's height and the drawing state of its cells.

#include "ui/grid/moteur/TypeFixedBottomRow.h"

#include <cmath>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/Dpi.h"

namespace vx {

TypeFixedBottomRow::TypeFixedBottomRow(TVelmontListe& AGrille, IPanneauGrille& APanneau)
    : FVelmontListe(&AGrille), FSkinListe(&APanneau), FRowHeight(AGrille.DefaultRowHeight()) {}

std::int32_t TypeFixedBottomRow::RowHeight() const {
    const TVelmontListe& g = *FVelmontListe;
    if (FDefaultRowHeight)
        return static_cast<std::int32_t>(
            std::lround(g.HauteurDefautAvantZoom() * g.RapportZoomTexte()));
    const int ppi = g.ResolutionGrille();
    // Small rows hold one line and grow with the text, taller ones with its
    // area, as the grid's rows do under the zoom.
    const double rapport = MulDiv(FRowHeight, ppi, 96) < g.SeuilHauteurZoom()
                               ? g.RapportZoomTexte()
                               : g.RapportZoomCellule();
    const auto zoomee = static_cast<std::int32_t>(std::lround(FRowHeight * rapport));
    return MulDiv(zoomee, ppi, 96);
}

void TypeFixedBottomRow::SetRowHeight(std::int32_t AValue) {
    FDefaultRowHeight = false;
    FRowHeight = AValue;
    FSkinListe->Actualiser();
}

void TypeFixedBottomRow::SuivreHauteurParDefaut() {
    if (FDefaultRowHeight) FRowHeight = FVelmontListe->DefaultRowHeight();
}

TListKlxDrawState EtatCelluleFixedBottom(bool ATitre, bool AColonneFixe, bool AEditable) {
    TListKlxDrawState etat;
    if (ATitre || AColonneFixe) {
        etat.Inclure(gdFixed);
        etat.Inclure(gdNotEditable);
    } else if (!AEditable) {
        etat.Inclure(gdNotEditable);
    }
    return etat;
}

}  // namespace vx
