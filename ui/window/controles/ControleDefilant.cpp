#include "ui/window/controles/ControleDefilant.h"

#include <algorithm>

#include "ui/window/ecrans/MetriquesSysteme.h"
#include "ui/window/messages/Application.h"

namespace vx {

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
    auto creer = [&](Qt::Orientation AOrientation, TControlScrollBar& ABarre, std::uint32_t AMsg) {
        auto* barre = new QScrollBar(AOrientation, w);
        barre->hide();
        QObject::connect(
            barre, &QScrollBar::valueChanged, barre, [this, &ABarre, AMsg](int AValeur) {
                if (FMiseAJour || AValeur == ABarre.Position()) return;
                Application().Proteger([&] {
                    Perform(AMsg, SB_THUMBPOSITION | (static_cast<WPARAM>(AValeur & 0xFFFF) << 16),
                            0);
                });
            });
        return barre;
    };
    FBarreHorz = creer(Qt::Horizontal, FHorz, WM_HSCROLL);
    FBarreVert = creer(Qt::Vertical, FVert, WM_VSCROLL);
    return w;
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
            if ((AMessage.WParam & 0xFFFF) == SB_THUMBPOSITION)
                barre.SetPosition(static_cast<std::uint16_t>((AMessage.WParam >> 16) & 0xFFFF));
            return;
        }
        default:
            TWinControl::Dispatch(AMessage);
    }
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
        ABarre->setRange(0, AB.PositionMax());
        ABarre->setPageStep(APage);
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
    // The control's rectangle in this client area.
    TRect r = AControl->BoundsRect();
    for (TControl* p = AControl->Parent(); p && p != this; p = p->Parent()) {
        r.Left += p->Left();
        r.Right += p->Left();
        r.Top += p->Top();
        r.Bottom += p->Top();
    }
    const TRect client = ClientRect();
    auto amener = [](TControlScrollBar& ABarre, int ADebut, int AFin, int AEtendue) {
        if (ADebut - ABarre.Margin < 0)
            ABarre.SetPosition(ABarre.Position() + ADebut - ABarre.Margin);
        else if (AFin + ABarre.Margin > AEtendue)
            ABarre.SetPosition(ABarre.Position() +
                               std::min(AFin + ABarre.Margin - AEtendue, ADebut - ABarre.Margin));
    };
    amener(FHorz, r.Left, r.Right, client.Largeur());
    amener(FVert, r.Top, r.Bottom, client.Hauteur());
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
    barre.SetPosition(barre.Position() - ADelta / 120 * barre.Increment);
    return true;
}

}  // namespace vx
