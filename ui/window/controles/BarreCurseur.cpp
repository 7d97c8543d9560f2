/*
 * Keeps the range and position of a slider control in its own fields and copies them to a native
 * QSlider while one exists. The range and position setters and the slider's valueChanged signal
 * all end in Borner, which clamps, stores, refreshes the native slider and then announces a real
 * change through Changed.
 */
#include "ui/window/controles/BarreCurseur.h"

#include <QSlider>
#include <algorithm>

#include "ui/window/Application.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

namespace {

Qt::Orientation OrientationDe(TTrackBarOrientation AOrientation) {
    return AOrientation == trHorizontal ? Qt::Horizontal : Qt::Vertical;
}

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    SetBounds(0, 0, 150, 45);
}

QSlider* TTrackBar::Curseur() const {
    return static_cast<QSlider*>(Widget());
}

QWidget* TTrackBar::CreerWidget(QWidget* AParent) {
    auto* curseur = new THoteControle<QSlider>(this, OrientationDe(FOrientation), AParent);
    curseur->setFocusPolicy(Qt::StrongFocus);
    curseur->setTickPosition(QSlider::TicksBelow);
    curseur->setRange(FMin, FMax);
    curseur->setValue(FPosition);
    QObject::connect(curseur, &QSlider::valueChanged, curseur, [this, curseur](int AValeur) {
        if (curseur->Controle() != this) return;
        Application().Proteger([&] { Borner(AValeur); });
    });
    return curseur;
}

void TTrackBar::MettreAJourCurseur() {
    QSlider* curseur = Curseur();
    if (!curseur) return;
    // setRange may move the slider's value by itself; unblocked, the resulting valueChanged would
    // re-enter Borner before FPosition has been shown.
    const QSignalBlocker bloqueur(curseur);
    curseur->setRange(FMin, FMax);
    curseur->setValue(FPosition);
}

// FMax is raised first because std::clamp needs ordered bounds. With range 0 to 10 and position 8,
// SetMax(5) stores 5 and calls Changed once.
void TTrackBar::Borner(int APosition) {
    FMax = std::max(FMax, FMin);
    const int position = std::clamp(APosition, FMin, FMax);
    const bool change = position != FPosition;
    FPosition = position;
    MettreAJourCurseur();
    if (change) Changed();
}

void TTrackBar::SetMin(int AMin) {
    FMin = AMin;
    Borner(FPosition);
}

void TTrackBar::SetMax(int AMax) {
    FMax = AMax;
    Borner(FPosition);
}

void TTrackBar::SetPosition(int APosition) {
    Borner(APosition);
}

void TTrackBar::SetOrientation(TTrackBarOrientation AOrientation) {
    if (FOrientation == AOrientation) return;
    FOrientation = AOrientation;
    SetBounds(Left(), Top(), Height(), Width());
    if (QSlider* curseur = Curseur()) curseur->setOrientation(OrientationDe(AOrientation));
}

void TTrackBar::Changed() {
    Declencher(OnChange, this);
}

}  // namespace vx
