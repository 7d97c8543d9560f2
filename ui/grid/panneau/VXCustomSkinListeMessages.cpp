// The panel's side of its grid's window messages: the mouse entering and
// leaving, the hints of titles, cells and grouping-row buttons, and the
// word before the context menu opens.

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

void TVXCustomSkinListe::DoMouseEnterGrille() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TVXCustomSkinListe::DoMouseLeaveGrille() {
    if (OnMouseLeave) OnMouseLeave(this);
}

String TVXCustomSkinListe::DoBoutonCumulHint(std::uint32_t ACle, TypeBoutonCumul ABouton) {
    return OnBoutonCumulHint ? OnBoutonCumulHint(ACle, ABouton) : String();
}

void TVXCustomSkinListe::DoHintCellule(THintInfo& AInfo, TPoint /*APoint*/, TListCoord ACellule) {
    TAbstractInfoColonne* colonne = FGrille->GetColonneGrille(ACellule.X);
    if (!colonne || ACellule.Y < 0) return;
    if (ACellule.Y < FGrille->FixedRows()) {
        if (!FShowHintTitre) return;
        const String hint = colonne->HintCelluleTitre();
        AInfo.HintStr = hint.empty() ? colonne->TitreLong : hint;
        return;
    }
    std::int32_t largeurSup = 0;
    const String hint = DoAccederHint(ACellule.X + 1, ACellule.Y - FGrille->FixedRows() + 1,
                                      colonne->Nom, largeurSup);
    if (!hint.empty()) AInfo.HintStr = hint;
}

void TVXCustomSkinListe::DoContextPopup(TPoint APointEcran, bool& AHandled) {
    if (OnContextPopup) OnContextPopup(this, APointEcran, AHandled);
}

}  // namespace vx
