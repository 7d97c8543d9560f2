// The grid's window messages that are neither presses nor timers: the keys
// it keeps, its background, the cursor over the borders that size rows and
// columns, the mouse entering and leaving, the hint and the context menu.

#include <QWidget>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/Messages.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/menus/Menus.h"

namespace vx {

bool TVelmontListe::TraiterMessageFenetre(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_GETDLGCODE:
            // The arrows move the current cell; they are not the form's.
            AMessage.Result = DLGC_WANTARROWS;
            return true;
        case WM_ERASEBKGND:
            // The bitmap covers the whole client: erasing first would only
            // flicker.
            if (FBitmap.Width() > 0 && FBitmap.Height() > 0) {
                PresenterFenetre();
                AMessage.Result = 1;
                return true;
            }
            return false;
        case WM_NCHITTEST:
            TCustomControl::Dispatch(AMessage);
            // The cursor that follows is chosen for this point.
            FPointHitTest = TPoint{LoWord(AMessage.LParam), HiWord(AMessage.LParam)};
            return true;
        case WM_SETCURSOR: {
            FEtatCurseur = FGridState;
            if (LoWord(AMessage.LParam) != HTCLIENT) return false;
            std::uint8_t etat = FGridState;
            if (etat == kGridNormal) {
                FPointHitTest = ScreenToClient(FPointHitTest);
                TypeInfosDessin info;
                CalcFixedInfo(info);
                std::int32_t index = -1, position = 0, decalage = 0;
                CalcSizingState(FPointHitTest.X, FPointHitTest.Y, etat, index, position, decalage,
                                info);
            }
            FEtatCurseur = etat;
            TCursor curseur = crDefault;
            if (etat == kGridRowSizing) curseur = crVSplit;
            if (etat == kGridColSizing) curseur = crHSplit;
            if (curseur == crDefault || !Widget()) return false;
            Widget()->setCursor(CurseurQt(curseur));
            AMessage.Result = 1;
            return true;
        }
        case CM_MOUSEENTER:
            TCustomControl::Dispatch(AMessage);
            FListe->DoMouseEnterGrille();
            return true;
        case CM_MOUSELEAVE:
            TCustomControl::Dispatch(AMessage);
            FListe->DoMouseLeaveGrille();
            return true;
        case CM_HINTSHOW:
            TCustomControl::Dispatch(AMessage);
            if (auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam)) ConstruireBulle(*info);
            return true;
        case WM_CONTEXTMENU: {
            TPopupMenu* menu = FListe->MenuContextuelGrille();
            if (EtatContient(csDesigning) || !menu || AMessage.Result > 0) return false;
            AfficherMenuContextuel(TPoint{LoWord(AMessage.LParam), HiWord(AMessage.LParam)}, menu);
            AMessage.Result = 1;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vx
