// The engine's five window timers: hover tracking, marching ants, scrolling
// while dragging, the end of the incremental search and the end of the
// panel's transient message.

#include <algorithm>

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Souris.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

constexpr std::uint32_t kPeriodeSurvol = 150;
constexpr std::uint32_t kPeriodeRectsAnimes = 120;
constexpr std::uint32_t kPeriodeDefilementDrag = 250;
constexpr std::uint32_t kPeriodeMessage = 2500;
// The search resets 1.3 to 2.5 s after the last key: longer texts are
// given more time to be completed.
constexpr std::uint32_t kBaseRecherche = 1000;
constexpr std::uint32_t kParCaractereRecherche = 300;
constexpr std::size_t kCaracteresRechercheMax = 5;

// A drag scrolls the grid only while it runs: not once it was dropped or
// is being cancelled.
bool GlisserEnCours(const TDragObject* AObjet) {
    return AObjet != nullptr && !AObjet->Cancelling && !AObjet->Dropped;
}

}  // namespace

void TVelmontListe::DemarrerTimer(std::uintptr_t AId, std::uint32_t APeriode) {
    ArreterTimer(AId);
    SetTimer(Handle(), AId, APeriode);
}

void TVelmontListe::ArreterTimer(std::uintptr_t AId) {
    // A grid whose window was never made runs no timer.
    if (HandleAllocated()) KillTimer(Handle(), AId);
}

void TVelmontListe::MarquerSuperpositions() {
    FRetourVisuelAffiche = true;
    DemarrerTimer(kTimerSurvol, kPeriodeSurvol);
}

void TVelmontListe::ReinitialiserSurvol() {
    FCelluleSurvolee = {-1, -1};
    FDrawControlSurvole = nullptr;
    FZoneHtmlSurvolee = nullptr;
    FRectBoutonCumulSurvole = {};
    FEtatsSurvol = 0;
    ArreterTimer(kTimerSurvol);
}

void TVelmontListe::ReinitialiserRecherche() {
    FResultatRecherche = TMatchParse{};
    FPremiereLigneRecherche = 0;
    FDerniereLigneRecherche = 0;
    if (!FTexteRecherche.empty()) {
        FTexteRecherche.clear();
        // The box of the search goes with it.
        if (FModeRecherche != 0) {
            ArreterTimer(kTimerRecherche);
            PresenterFenetre();
        }
    }
    FModeRecherche = 0;
}

void TVelmontListe::SetTexteRecherche(const String& ATexte) {
    FTexteRecherche = ATexte;
}

void TVelmontListe::DemarrerTimerRecherche() {
    const auto caracteres = std::min(FTexteRecherche.size(), kCaracteresRechercheMax);
    DemarrerTimer(kTimerRecherche,
                  static_cast<std::uint32_t>(caracteres) * kParCaractereRecherche + kBaseRecherche);
}

void TVelmontListe::DemarrerTimerMessage() {
    DemarrerTimer(kTimerMessage, kPeriodeMessage);
}

void TVelmontListe::DemarrerDefilementDrag() {
    DemarrerTimer(kTimerDefilementDrag, kPeriodeDefilementDrag);
}

void TVelmontListe::SetRectsAnimes(const std::vector<TRect>& ARects) {
    if (!FRectsAnimes.empty()) {
        ArreterTimer(kTimerRectsAnimes);
        Invalidate();
        FRectsAnimes.clear();
    }
    FRectsAnimes.insert(FRectsAnimes.end(), ARects.begin(), ARects.end());
    if (!FRectsAnimes.empty()) {
        // Dashes as long as half a line of text; never zero, the phase
        // wraps at twice that length.
        FLongueurTiret = std::max(1, FHauteurCaractere / 2);
        FPhaseAnimation %= 2 * FLongueurTiret;
        DemarrerTimer(kTimerRectsAnimes, kPeriodeRectsAnimes);
    }
}

void TVelmontListe::DefilementAutomatique(TPoint APoint) {
    TypeInfosDessin info;
    CalcDrawInfo(info);
    const TRect defilement{info.FixeX, info.FixeY, info.GrilleX, info.GrilleY};
    const int ppi = CurrentPPI();
    const int dx = GetSystemMetricsForDpi(SM_CXVSCROLL, ppi);
    const int dy = GetSystemMetricsForDpi(SM_CYHSCROLL, ppi);
    const TRect sensible{-dx, -dy, info.GrilleX + dx, info.GrilleY + dy};
    if (!sensible.Contient(APoint) || defilement.Contient(APoint)) return;

    TListCoord cible = FTopLeft;
    if (APoint.X < defilement.Left)
        --cible.X;
    else if (APoint.X >= defilement.Right &&
             (info.DerniereColComplete < FColCount - 1 || FTopLeft.X > FFixedCols))
        ++cible.X;
    if (APoint.Y < defilement.Top)
        --cible.Y;
    else if (APoint.Y >= defilement.Bottom)
        ++cible.Y;
    const TListCoord max = CalcMaxTopLeft({FColCount - 1, FRowCount - 1}, info);
    LimiterCoord(cible, FFixedCols, FFixedRows, std::max(max.X, FFixedCols),
                 std::max(max.Y, FFixedRows));
    if (cible != FTopLeft) MoveTopLeft(cible.X, cible.Y);
}

void TVelmontListe::TraiterTimer(std::uintptr_t AId) {
    switch (AId) {
        case kTimerSurvol: {
            const TPoint curseur = GetCursorPos();
            if (ClientRect().Contient(ScreenToClient(curseur))) return;
            ReinitialiserSurvol();
            PresenterFenetre();
            if (FListe) FListe->SuivreSurvol(FListe->ControlePanneau()->ScreenToClient(curseur));
            return;
        }
        case kTimerRectsAnimes:
            if (FPeintureEnCours || FPeintureSuspendue || FCanvasExport != nullptr ||
                !HandleAllocated() ||
                (FGridState >= kGridRowSizing && FGridState <= kGridSelecting))
                return;
            if (FLongueurTiret > 0) FPhaseAnimation = (FPhaseAnimation + 1) % (2 * FLongueurTiret);
            DessinerRectsAnimes();
            return;
        case kTimerDefilementDrag:
            if (GlisserEnCours(FObjetDrag)) DefilementAutomatique(ScreenToClient(GetCursorPos()));
            return;
        case kTimerRecherche:
            // Window timers repeat: the search it ended needs no second tick.
            ArreterTimer(kTimerRecherche);
            ReinitialiserRecherche();
            PresenterFenetre();
            return;
        case kTimerMessage:
            // A message already hidden by a relayout leaves only the timer
            // to stop.
            if (!MasquerMessageCopie() && !EtatContient(csDestroying)) ArreterTimer(kTimerMessage);
            return;
        default:
            return;
    }
}

}  // namespace vx
