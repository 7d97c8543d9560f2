#include "ui/controls/barres/VXScrollBar.h"

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

// The plain hook: no visual style restyles the bar.
const TInscriptionCrochetStyle kCrochet{u"TVXScrollBar", u"TStyleHook"};

bool EstPas(TScrollCode ACode) {
    return ACode == scLineUp || ACode == scLineDown || ACode == scPageUp || ACode == scPageDown;
}

}  // namespace

TVXScrollBar::TVXScrollBar(TComponent* AOwner) : TScrollBar(AOwner) {
    VXDPI::PreparerControleSkinTaille(this, StyleElementsTous);
}

TVXScrollBar::~TVXScrollBar() {
    ArreterMinuterie();
}

void TVXScrollBar::CreateWnd() {
    TScrollBar::CreateWnd();
    VXDPI::PreparerControleSkin(this, StyleElementsTous);
}

void TVXScrollBar::DefinirParametres(int AMin, int AMax, int APosition, int APageSize) {
    const int minAvant = Min(), maxAvant = Max();
    const int positionAvant = Position(), pageAvant = PageSize();
    if (AMax < PageSize()) SetPageSize(0);
    SetParams(APosition, AMin, AMax);
    if (Max() >= APageSize) SetPageSize(APageSize);
    // A range alone changing moves no position: the bar is shown again at
    // once all the same, its thumb having another size.
    const bool bornesSeules = Position() == positionAvant && PageSize() == pageAvant &&
                              (Min() != minAvant || Max() != maxAvant);
    if (bornesSeules && HandleAllocated()) Repaint();
}

void TVXScrollBar::Change() {
    bool accepte = true;
    Declencher(OnBeforeChange, this, accepte);
    if (!accepte) {
        AnnulerChangement();
        return;
    }
    TScrollBar::Change();
}

void TVXScrollBar::DoScroll(TScrollCode AScrollCode, int& AScrollPos) {
    if (EstPas(AScrollCode)) {
        if (!FDefilementEnCours) DoDebutDefilement();
        // Started with the first step too: a single step has no end code
        // of its own either.
        RelancerMinuterie();
    } else if (AScrollCode == scTrack) {
        if (FDernierCode != scTrack) DoDebutDefilement();
    } else if (FDefilementEnCours) {
        DoFinDefilement();
    }
    FDernierCode = AScrollCode;
    TScrollBar::DoScroll(AScrollCode, AScrollPos);
}

void TVXScrollBar::DoDebutDefilement() {
    FDefilementEnCours = true;
    Declencher(OnBeginScroll, this);
}

void TVXScrollBar::DoFinDefilement() {
    FDefilementEnCours = false;
    ArreterMinuterie();
    Declencher(OnEndScroll, this);
}

void TVXScrollBar::RelancerMinuterie() {
    if (!HandleAllocated()) return;
    FTimerDefilement = SetTimer(Handle(), kTimerDefilement, kDelaiFinDefilement);
}

void TVXScrollBar::ArreterMinuterie() {
    if (FTimerDefilement == 0) return;
    if (HandleAllocated()) KillTimer(Handle(), FTimerDefilement);
    FTimerDefilement = 0;
}

void TVXScrollBar::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == WM_TIMER && AMessage.WParam == kTimerDefilement) {
        AMessage.Result = 0;
        if (FDefilementEnCours) DoFinDefilement();
        return;
    }
    TScrollBar::Dispatch(AMessage);
}

}  // namespace vx
