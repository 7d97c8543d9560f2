#include "ui/window/controles/ControleDefilant.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/window/Application.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

namespace {

// A position computed in 64 bits, brought back into an int (SetPosition
// then clamps it to the bar's own bounds).
int PositionBornee(std::int64_t APosition) {
    return static_cast<int>(std::clamp<std::int64_t>(APosition, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// Bars.

void TControlScrollBar::SetRange(int ARange) {
    FRange = std::max(ARange, 0);
    FControle.MettreAJourBarres();
}

int TControlScrollBar::PositionMax() const {
    const TRect client = FControle.ClientRect();
    return std::max(FRange - (FKind == sbVertical ? client.Hauteur() : client.Largeur()), 0);
}

void TControlScrollBar::SetPosition(int APosition) {
    const int nouvelle = std::clamp(APosition, 0, PositionMax());
    if (nouvelle == FPosition) return;
    const int delta = FPosition - nouvelle;
    FPosition = nouvelle;
    if (FKind == sbVertical)
        FControle.Defiler(0, delta);
    else
        FControle.Defiler(delta, 0);
    FControle.PlacerBarresNatives();
}

void TControlScrollBar::SetVisible(bool AVisible) {
    FVisible = AVisible;
    FControle.MettreAJourBarres();
}

// The control.

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner) : TWinControl(AOwner) {}

QWidget* TScrollingWinControl::CreerWidget(QWidget* AParent) {
    QWidget* w = TWinControl::CreerWidget(AParent);
    AjouterBarresNatives(w);
    return w;
}

void TScrollingWinControl::AjouterBarresNatives(QWidget* w) {
    auto creer = [&](Qt::Orientation AOrientation, TControlScrollBar& ABarre, std::uint32_t AMsg) {
        auto* barre = new QScrollBar(AOrientation, w);
        barre->hide();
        // While the thumb is dragged the position tracks it; letting it go
        // ends the move, as on the platform.
        QObject::connect(
            barre, &QScrollBar::valueChanged, barre, [this, barre, &ABarre, AMsg](int AValeur) {
                if (FMiseAJour || AValeur == ABarre.Position()) return;
                BarreDeplacee(AMsg, barre->isSliderDown() ? SB_THUMBTRACK : SB_THUMBPOSITION,
                              AValeur);
            });
        QObject::connect(barre, &QScrollBar::sliderReleased, barre, [this, barre, AMsg] {
            if (!FMiseAJour) BarreDeplacee(AMsg, SB_THUMBPOSITION, barre->sliderPosition());
        });
        return barre;
    };
    FBarreHorz = creer(Qt::Horizontal, FHorz, WM_HSCROLL);
    FBarreVert = creer(Qt::Vertical, FVert, WM_VSCROLL);
}

void TScrollingWinControl::BarreDeplacee(std::uint32_t AMsg, WPARAM ACode, int AValeur) {
    Application().Proteger([&] { Perform(AMsg, MakeWParam(static_cast<int>(ACode), AValeur), 0); });
}

const QScrollBar* TScrollingWinControl::BarreNative(TScrollBarKind AKind) const {
    return AKind == sbVertical ? FBarreVert : FBarreHorz;
}

bool TScrollingWinControl::GetScrollInfo(TScrollBarKind AKind, TScrollInfo& AInfo) const {
    if (!HandleAllocated()) return false;
    const TControlScrollBar& barre = AKind == sbVertical ? FVert : FHorz;
    const TRect client = ClientRect();
    AInfo.nMin = 0;
    AInfo.nMax = std::max(barre.FRange - 1, 0);
    AInfo.nPage = AKind == sbVertical ? client.Hauteur() : client.Largeur();
    AInfo.nPos = barre.FPosition;
    const QScrollBar* native = BarreNative(AKind);
    AInfo.nTrackPos = native && barre.FMontree ? native->sliderPosition() : barre.FPosition;
    return true;
}

int TScrollingWinControl::PositionMessage(const TMessage& AMessage) const {
    const auto seize = static_cast<std::uint16_t>((AMessage.WParam >> 16) & 0xFFFF);
    TScrollInfo info;
    if (GetScrollInfo(AMessage.Msg == WM_VSCROLL ? sbVertical : sbHorizontal, info) &&
        static_cast<std::uint16_t>(info.nTrackPos & 0xFFFF) == seize)
        return info.nTrackPos;
    return seize;
}

void TScrollingWinControl::CreateWnd() {
    TWinControl::CreateWnd();
    PlacerBarresNatives();
}

void TScrollingWinControl::DestroyWnd() {
    FBarreHorz = nullptr;
    FBarreVert = nullptr;
    TWinControl::DestroyWnd();
}

void TScrollingWinControl::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_NCCALCSIZE: {
            TWinControl::Dispatch(AMessage);
            auto* r = reinterpret_cast<TRect*>(AMessage.LParam);
            if (FVert.FMontree) r->Right -= GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
            if (FHorz.FMontree) r->Bottom -= GetSystemMetricsForDpi(SM_CYHSCROLL, CurrentPPI());
            return;
        }
        case WM_VSCROLL:
        case WM_HSCROLL: {
            TControlScrollBar& barre = AMessage.Msg == WM_VSCROLL ? FVert : FHorz;
            const WPARAM code = AMessage.WParam & 0xFFFF;
            if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK)
                barre.SetPosition(PositionMessage(AMessage));
            return;
        }
        default:
            TWinControl::Dispatch(AMessage);
    }
}

void TScrollingWinControl::ChangeScale(int AM, int AD) {
    if (AM == AD || AM <= 0 || AD <= 0) return;
    for (TControlScrollBar* barre : {&FHorz, &FVert}) {
        barre->FRange = MulDiv(barre->FRange, AM, AD);
        // The children move by as much when they are scaled.
        barre->FPosition = MulDiv(barre->FPosition, AM, AD);
        barre->Increment = std::max(1, MulDiv(barre->Increment, AM, AD));
        barre->Margin = MulDiv(barre->Margin, AM, AD);
    }
    TWinControl::ChangeScale(AM, AD);
    MettreAJourBarres();
}

void TScrollingWinControl::BoundsChanged() {
    TWinControl::BoundsChanged();
    MettreAJourBarres();
}

void TScrollingWinControl::MettreAJourBarres() {
    if (FMiseAJour) return;
    FMiseAJour = true;
    const int cx = GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
    const int cy = GetSystemMetricsForDpi(SM_CYHSCROLL, CurrentPPI());
    // The client extent with no bar, then each bar taking its room from the other.
    const TRect sansBarres{0, 0, ClientWidth() + (FVert.FMontree ? cx : 0),
                           ClientHeight() + (FHorz.FMontree ? cy : 0)};
    bool vert = FVert.FVisible && FVert.FRange > sansBarres.Hauteur();
    bool horz = FHorz.FVisible && FHorz.FRange > sansBarres.Largeur() - (vert ? cx : 0);
    if (!vert && horz) vert = FVert.FVisible && FVert.FRange > sansBarres.Hauteur() - cy;
    const bool change = vert != FVert.FMontree || horz != FHorz.FMontree;
    FVert.FMontree = vert;
    FHorz.FMontree = horz;
    FMiseAJour = false;
    if (change) RecalculerCadre();
    // Positions beyond the new end come back (the children with them).
    FVert.SetPosition(FVert.FPosition);
    FHorz.SetPosition(FHorz.FPosition);
    PlacerBarresNatives();
}

void TScrollingWinControl::PlacerBarresNatives() {
    if (!FBarreVert || !FBarreHorz) return;
    FMiseAJour = true;
    const TRect client = ClientRect();
    const TRect& c = Cadre();
    auto placer = [&](QScrollBar* ABarre, TControlScrollBar& AB, QRect AZone, int APage) {
        ABarre->setVisible(AB.FMontree);
        if (!AB.FMontree) return;
        ABarre->setGeometry(AZone);
        // Qt's styles add the page to the range: their sum stays an int.
        const int max = AB.PositionMax();
        ABarre->setRange(0, max);
        ABarre->setPageStep(std::clamp(APage, 0, std::numeric_limits<int>::max() - max));
        ABarre->setSingleStep(AB.Increment);
        ABarre->setValue(AB.FPosition);
    };
    placer(FBarreVert, FVert,
           QRect(c.Left + client.Largeur(), c.Top, Width() - c.Left - client.Largeur(),
                 client.Hauteur()),
           client.Hauteur());
    placer(FBarreHorz, FHorz,
           QRect(c.Left, c.Top + client.Hauteur(), client.Largeur(),
                 Height() - c.Top - client.Hauteur()),
           client.Largeur());
    FMiseAJour = false;
}

void TScrollingWinControl::Defiler(int ADx, int ADy) {
    // The children and the pixels move together; only the strip uncovered
    // is painted again.
    ScrollBy(ADx, ADy);
}

void TScrollingWinControl::ScrollInView(TControl* AControl) {
    if (!AControl || !ContainsControl(AControl) || AControl == this) return;
    // The control's rectangle in this client area; in 64 bits, as the sums
    // below: far in a large range, a sum of positions leaves an int.
    std::int64_t gauche = AControl->Left(), haut = AControl->Top();
    for (TControl* p = AControl->Parent(); p && p != this; p = p->Parent()) {
        gauche += p->Left();
        haut += p->Top();
    }
    const TRect client = ClientRect();
    auto amener = [](TControlScrollBar& ABarre, std::int64_t ADebut, std::int64_t AFin,
                     int AEtendue) {
        std::int64_t decalage = 0;
        if (ADebut - ABarre.Margin < 0)
            decalage = ADebut - ABarre.Margin;
        else if (AFin + ABarre.Margin > AEtendue)
            decalage = std::min(AFin + ABarre.Margin - AEtendue, ADebut - ABarre.Margin);
        if (decalage != 0) ABarre.SetPosition(PositionBornee(ABarre.Position() + decalage));
    };
    amener(FHorz, gauche, gauche + AControl->Width(), client.Largeur());
    amener(FVert, haut, haut + AControl->Height(), client.Hauteur());
}

void TScrollingWinControl::AdjustClientRect(TRect& ARect) {
    ARect = {-FHorz.FPosition, -FVert.FPosition,
             -FHorz.FPosition + std::max(FHorz.FRange, ClientWidth()),
             -FVert.FPosition + std::max(FVert.FRange, ClientHeight())};
    TWinControl::AdjustClientRect(ARect);
}

bool TScrollingWinControl::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (TWinControl::DoMouseWheel(AShift, ADelta, APoint)) return true;
    if (!UseWheelForScrolling) return false;
    TControlScrollBar& barre = FVert.FMontree ? FVert : FHorz;
    if (!barre.FMontree) return false;
    barre.SetPosition(
        PositionBornee(barre.Position() - std::int64_t{ADelta} / 120 * barre.Increment));
    return true;
}

}  // namespace vx
