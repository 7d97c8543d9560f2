// The panel's side of the grid's mouse handling: its own mouse events for
// what happens on the grid, the clicks on drawn controls, grouping-row
// buttons and HTML cells, the column moves it allows and the title clicks
// that sort.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

// A point of the grid in its panel's coordinates.
TPoint VersPanneau(const TVelmontListe* AGrille, int X, int Y) {
    return AGrille ? TPoint{X + AGrille->Left(), Y + AGrille->Top()} : TPoint{X, Y};
}

}  // namespace

void TVXCustomSkinListe::DoAppuiCellule(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (SurAppuiCellule) SurAppuiCellule(this, AButton, AShift, X, Y);
}

void TVXCustomSkinListe::DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    const TPoint p = VersPanneau(Grille(), X, Y);
    MouseDown(AButton, AShift, p.X, p.Y);
}

void TVXCustomSkinListe::DoMouseMoveGrille(TShiftState AShift, int X, int Y) {
    const TPoint p = VersPanneau(Grille(), X, Y);
    MouseMove(AShift, p.X, p.Y);
}

void TVXCustomSkinListe::DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    const TPoint p = VersPanneau(Grille(), X, Y);
    MouseUp(AButton, AShift, p.X, p.Y);
}

void TVXCustomSkinListe::DoDblClick() {
    DblClick();
}

void TVXCustomSkinListe::DoBoutonCumulClick(std::uint32_t ACle, TypeBoutonCumul ABouton,
                                            const TRect& ACarre) {
    if (OnBoutonCumulClick) OnBoutonCumulClick(this, ACle, ABouton, ACarre);
}

void TVXCustomSkinListe::DoDrawControlClick(TDrawControl* AControl, std::uint32_t ACle,
                                            TAbstractInfoColonne* AColonne) {
    if (OnDrawControlClick) OnDrawControlClick(this, AControl, ACle, AColonne);
}

bool TVXCustomSkinListe::AvecHtmlNodeMouse(bool AMouvement) const {
    return AMouvement ? static_cast<bool>(OnHtmlNodeMouseMove)
                      : static_cast<bool>(OnHtmlNodeMouseUp);
}

void TVXCustomSkinListe::DoHtmlNodeMouse(bool AMouvement, const TNoeudsHtmlSouris& ANoeuds) {
    const THtmlNodeMouseEvent& gestion = AMouvement ? OnHtmlNodeMouseMove : OnHtmlNodeMouseUp;
    if (gestion) gestion(this, ANoeuds);
}

bool TVXCustomSkinListe::DoHtmlBeforeBrowse(std::int32_t ACol, std::int32_t ARow,
                                            THtmlContent* ALien) {
    bool ouvrir = true;
    if (OnHtmlBeforeBrowse) OnHtmlBeforeBrowse(this, ACol, ARow, ALien, ouvrir);
    return ouvrir;
}

bool TVXCustomSkinListe::DoAutoriserDeplacementColonne(std::int32_t ACol, std::int32_t APosDest) {
    if (SurAutoriserDeplacementColonne) return SurAutoriserDeplacementColonne(this, ACol, APosDest);
    return Grille() && Grille()->Options().Contient(goColMoving);
}

}  // namespace vx
