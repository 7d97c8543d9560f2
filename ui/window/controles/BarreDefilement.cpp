/*
 * Turns the actions of a native QScrollBar into scroll codes and lets handlers decide where the
 * bar goes. Keys and wheel steps are sent through triggerAction, so they meet arrow presses and
 * thumb drags in the same actionTriggered connection; from there Defiler asks DoScroll for the
 * position, and ChangerPosition clamps, stores and shows it before calling Change. The control's
 * fields hold the true position, and the native bar is brought back to them after an action.
 */
#include "ui/window/controles/BarreDefilement.h"

#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "ui/window/Application.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

namespace {

// The native bar; a press let go on it ends the scroll, after the thumb's
// last position when it was the thumb that was dragged.
class THoteBarre : public THoteControle<QScrollBar> {
public:
    THoteBarre(TScrollBar* ABarre, Qt::Orientation AOrientation, QWidget* AParent)
        : THoteControle(ABarre, AOrientation, AParent), FBarre(ABarre) {}

protected:
    void mouseReleaseEvent(QMouseEvent* E) override {
        // Both values are read before the inherited handler, which ends the drag and clears the
        // slider-down state.
        const bool glissait = isSliderDown();
        const int position = sliderPosition();
        QPointer<QScrollBar> garde(this);
        THoteControle::mouseReleaseEvent(E);
        if (!garde || !Controle() || E->button() != Qt::LeftButton) return;
        Application().Proteger([&] {
            if (glissait) FBarre->Defiler(scPosition, position);
            // The scPosition handler may have destroyed the bar or detached it, so both are tested
            // again before scEndScroll.
            if (garde && Controle()) FBarre->Defiler(scEndScroll, FBarre->Position());
        });
    }

private:
    TScrollBar* FBarre;
};

constexpr int kDeltaCranMolette = 120;

Qt::Orientation OrientationDe(TScrollBarKind AKind) {
    return AKind == sbHorizontal ? Qt::Horizontal : Qt::Vertical;
}

}  // namespace

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    SetBounds(0, 0, 121, 17);
}

QScrollBar* TScrollBar::Barre() const {
    return static_cast<QScrollBar*>(Widget());
}

QWidget* TScrollBar::CreerWidget(QWidget* AParent) {
    auto* barre = new THoteBarre(this, OrientationDe(FKind), AParent);
    barre->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(barre, &QAbstractSlider::actionTriggered, barre, [this, barre](int AAction) {
        if (barre->Controle() != this) return;
        // The slider already stands where Qt would put it; the control says
        // where it goes, and the value Qt takes next is that one.
        Application().Proteger([&] {
            switch (AAction) {
                case QAbstractSlider::SliderSingleStepSub:
                    Defiler(scLineUp, FPosition - SmallChange);
                    break;
                case QAbstractSlider::SliderSingleStepAdd:
                    Defiler(scLineDown, FPosition + SmallChange);
                    break;
                case QAbstractSlider::SliderPageStepSub:
                    Defiler(scPageUp, FPosition - LargeChange);
                    break;
                case QAbstractSlider::SliderPageStepAdd:
                    Defiler(scPageDown, FPosition + LargeChange);
                    break;
                case QAbstractSlider::SliderToMinimum:
                    Defiler(scTop, FMin);
                    break;
                case QAbstractSlider::SliderToMaximum:
                    Defiler(scBottom, PositionMax());
                    break;
                case QAbstractSlider::SliderMove:
                    Defiler(scTrack, barre->sliderPosition());
                    break;
                default:
                    return;
            }
        });
        if (barre->Controle() == this) barre->setSliderPosition(FPosition);
    });
    const QSignalBlocker bloqueur(barre);
    barre->setRange(FMin, PositionMax());
    barre->setValue(FPosition);
    barre->setSingleStep(SmallChange);
    // Qt sizes the thumb from the page step, so PageSize takes precedence over LargeChange here.
    barre->setPageStep(FPageSize > 0 ? FPageSize : LargeChange);
    return barre;
}

void TScrollBar::KeyDown(WORD& AKey, TShiftState AShift) {
    TWinControl::KeyDown(AKey, AShift);
    QScrollBar* barre = Barre();
    if (!barre || AKey == 0) return;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (AKey) {
        case VK_LEFT:
        case VK_UP:
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case VK_PRIOR:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case VK_NEXT:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case VK_HOME:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case VK_END:
            action = QAbstractSlider::SliderToMaximum;
            break;
        default:
            return;
    }
    // Qt's own keys differ by orientation: ours go through the bar's
    // action, as a press on it would.
    AKey = 0;
    barre->triggerAction(action);
}

// Only whole notches count beyond the first: a delta of 240 gives two steps, 180 gives one and 40
// still gives one.
bool TScrollBar::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (TWinControl::DoMouseWheel(AShift, ADelta, APoint)) return true;
    QScrollBar* barre = Barre();
    if (!barre || ADelta == 0) return true;
    // A smooth wheel's fraction of a notch still steps once.
    const int crans = std::max(1, std::abs(ADelta) / kDeltaCranMolette);
    const auto action =
        ADelta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    // A step can run handlers that destroy the bar, so the loop tests the guard before each one.
    QPointer<QScrollBar> garde(barre);
    for (int i = 0; i < crans && garde; ++i) barre->triggerAction(action);
    return true;
}

void TScrollBar::MettreAJourBarre() {
    QScrollBar* barre = Barre();
    if (!barre) return;
    // While tracking, setSliderPosition triggers a SliderMove action; without the blocker it would
    // come back through Defiler as a scTrack.
    const QSignalBlocker bloqueur(barre);
    barre->setRange(FMin, PositionMax());
    barre->setPageStep(FPageSize > 0 ? FPageSize : LargeChange);
    barre->setSingleStep(SmallChange);
    barre->setSliderPosition(FPosition);
    barre->setValue(FPosition);
}

void TScrollBar::SetKind(TScrollBarKind AKind) {
    if (FKind == AKind) return;
    FKind = AKind;
    SetBounds(Left(), Top(), Height(), Width());
    if (QScrollBar* barre = Barre()) barre->setOrientation(OrientationDe(AKind));
}

// With Min 0 and Max 100, a PageSize of 10 gives 91 and a PageSize of 0 gives 100. The result
// never drops below FMin: Min 50, Max 55 and PageSize 20 compute 36 and return 50.
int TScrollBar::PositionMax() const {
    return std::max(FMin, FMax - std::max(FPageSize - 1, 0));
}

// A negative size or one above FMax is ignored without an exception. With range 0 to 100 and
// position 95, a size of 11 lowers the limit to 90, so the position becomes 90 and Change runs.
void TScrollBar::SetPageSize(int APageSize) {
    if (APageSize == FPageSize || APageSize < 0 || APageSize > FMax) return;
    FPageSize = APageSize;
    // A larger thumb lowers the last position: the bar's position follows.
    const int position = std::clamp(FPosition, FMin, PositionMax());
    MettreAJourBarre();
    ChangerPosition(position);
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
    if (AMax < AMin || AMax < FPageSize)
        throw EInvalidOperation(Controles_RS_BornesBarreDefilement);
    FMin = AMin;
    FMax = AMax;
    MettreAJourBarre();
    ChangerPosition(std::clamp(APosition, FMin, PositionMax()));
}

// The native bar is refreshed even when the position is unchanged, since its thumb may already
// stand where the control did not accept it. Otherwise the old position is saved for
// AnnulerChangement, and Change runs last so that it sees the new value.
void TScrollBar::ChangerPosition(int APosition) {
    APosition = std::clamp(APosition, FMin, PositionMax());
    if (APosition == FPosition) {
        MettreAJourBarre();
        return;
    }
    FPositionAvantChangement = FPosition;
    FPosition = APosition;
    MettreAJourBarre();
    Change();
}

void TScrollBar::AnnulerChangement() {
    // Clamped again because the range may have changed since the position was saved. Change is not
    // called, so a cancellation cannot recurse.
    FPosition = std::clamp(FPositionAvantChangement, FMin, PositionMax());
    MettreAJourBarre();
}

void TScrollBar::Change() {
    Declencher(OnChange, this);
}

void TScrollBar::DoScroll(TScrollCode AScrollCode, int& AScrollPos) {
    Declencher(OnScroll, this, AScrollCode, AScrollPos);
}

// OnScroll edits the local copy: from 5, a line down asks for 6, and a handler that writes 8 moves
// the bar to 8. For scEndScroll that edit is dropped.
void TScrollBar::Defiler(TScrollCode ACode, int APosition) {
    int position = APosition;
    DoScroll(ACode, position);
    if (ACode != scEndScroll) ChangerPosition(position);
}

}  // namespace vx
