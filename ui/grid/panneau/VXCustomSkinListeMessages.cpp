// The panel's window messages, its grid's and its own: the mouse entering
// and leaving, the hints of grouping-row buttons and of the panel's own
// areas (the fixed bottom rows and their drawn controls), and the context
// menu.

#include "ui/controls/dessines/DrawControls.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Messages.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

namespace {

// A hint found over the panel's own areas is asked again this often, as
// the grid's are.
constexpr int kDelaiReaffichageZones = 400;

}  // namespace

void TVXCustomSkinListe::DoMouseEnterGrille() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TVXCustomSkinListe::DoMouseLeaveGrille() {
    if (OnMouseLeave) OnMouseLeave(this);
}

String TVXCustomSkinListe::DoBoutonCumulHint(std::uint32_t ACle, TypeBoutonCumul ABouton) {
    return OnBoutonCumulHint ? OnBoutonCumulHint(ACle, ABouton) : String();
}

void TVXCustomSkinListe::DoContextPopup(TPoint APointEcran, bool& AHandled) {
    if (OnContextPopup) OnContextPopup(this, APointEcran, AHandled);
}

void TVXCustomSkinListe::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_HINTSHOW:
            TVXCustomSkinPanel::Dispatch(AMessage);
            if (auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam))
                ConstruireBulleZones(*info);
            return;
        case CM_MOUSEENTER:
            TVXCustomSkinPanel::Dispatch(AMessage);
            FCelluleSurvolee = {-1, -1};
            return;
        case CM_MOUSELEAVE:
            TVXCustomSkinPanel::Dispatch(AMessage);
            if (FModeTableurStatistiques) OublierSurvolTableur();
            FGrille->EffacerRetourVisuel();
            Invalidate();
            return;
        case WM_CONTEXTMENU: {
            // The menu key and a right click on the panel's own areas open
            // the list's menu, as over the grid (the grid places it on the
            // selection).
            TPopupMenu* menu = MenuSurgissant();
            if (EtatContient(csDesigning) || !menu || AMessage.Result != 0) break;
            FGrille->AfficherMenuContextuel(
                TPoint{LoWord(AMessage.LParam), HiWord(AMessage.LParam)}, menu);
            AMessage.Result = 1;
            return;
        }
        default:
            break;
    }
    TVXCustomSkinPanel::Dispatch(AMessage);
}

void TVXCustomSkinListe::ConstruireBulleZones(THintInfo& AInfo) {
    const TPoint p = AInfo.CursorPos;
    if (TDrawControl* controle = GetDrawControlEnPosition(p.X, p.Y, true)) {
        const TPoint z = VersZoneControle(controle, p);
        AInfo.HintStr = FGrille->TexteHTMLCellule(controle->GetHintAt(z.X, z.Y), {}, TFontStyles());
        return;
    }
    if (AInfo.HintStr.empty())
        AInfo.HintStr =
            FGrille->GetTexteZoneHint(TPoint{p.X - FGrille->Left(), p.Y - FGrille->Top()});
    if (AInfo.HintStr.empty()) {
        TListCoord cellule{-1, -1};
        if (TAbstractInfoColonne* colonne = GetCelluleFixedBottom(p, cellule))
            AInfo.HintStr = FGrille->TexteHTMLCellule(colonne->HintFixedBottomRow(cellule.Y), {},
                                                      TFontStyles());
    }
    AInfo.ReshowTimeout = AInfo.HintStr.empty() ? 0 : kDelaiReaffichageZones;
}

}  // namespace vx
