// The grid's context menu. It acts on the selection: a right click opens
// it only on a selected cell or row (a right press selects first when the
// grid is told to), the menu key under the first selected one.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/menus/Menus.h"

namespace vx {

bool TVelmontListe::CibleMenuClavier(TListCoord& ACible) {
    if (FOptions.Contient(goCellSelect)) {
        if (FCellulesSelectionnees.empty()) return false;
        ACible = FCellulesSelectionnees.front();
        return true;
    }
    if (FLignesSelectionnees.Count() == 0) return false;
    ACible = TListCoord{0, FFixedRows - 1 + static_cast<std::int32_t>(GetLigneSelectionnee(1))};
    return true;
}

bool TVelmontListe::EstCelluleSelectionnee(const TListCoord& ACellule) {
    if (FOptions.Contient(goCellSelect)) return FCellulesSelectionnees.Contains(ACellule);
    return ACellule.Y >= FFixedRows && EstLigneSelectionnee(ACellule.Y - FFixedRows + 1);
}

void TVelmontListe::AfficherMenuContextuel(TPoint APointEcran, TPopupMenu* AMenu) {
    if (!AMenu) return;
    TPoint point = APointEcran;
    const TPoint client = ScreenToClient(point);
    if (point == kPointMenuClavier || !ClientRect().Contient(client)) {
        TListCoord cible;
        if (!CibleMenuClavier(cible)) return;
        TRect rect = CellRectEcran(cible.X, cible.Y);
        // A cell scrolled out of view still gives where it would be.
        if (rect.EstVide()) rect = CellRectEcran(cible.X, cible.Y, false);
        point = TPoint{rect.Right, rect.Bottom};
    } else if (!EstCelluleSelectionnee(CalcCoordFromPoint(client.X, client.Y))) {
        return;
    }
    // The menu's commands may reload a tree source: its selection comes
    // back afterwards.
    if (FInterfaceur && FInterfaceur->EstModeArborescent()) MemoriserSelectionArbreDifferee();
    bool traite = false;
    FListe->DoContextPopup(point, traite);
    if (traite || !AMenu->AutoPopup) return;
    // A press held over the grid would otherwise go on selecting under the
    // menu.
    if (MouseCapture()) SetMouseCapture(false);
    AMenu->PopupComponent = this;
    // A command may free the grid with its form: the menu outlives it.
    RefPtr<TPopupMenu> menu(AMenu);
    menu->Popup(point.X, point.Y);
}

}  // namespace vx
