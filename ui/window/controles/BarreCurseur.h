#pragma once
// TTrackBar: a slider over a native QSlider, whose thumb the user drags or
// moves with the keys between Min and Max. OnChange comes at every change
// of Position, by the user or by the program.

#include "ui/window/controles/ControleFenetre.h"

class QSlider;

namespace vx {

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };

class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    // Max below Min is taken as Min; the position stays inside the range.
    void SetMin(int AMin);
    void SetMax(int AMax);
    void SetPosition(int APosition);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    // Turns the bar (the bounds swap).
    void SetOrientation(TTrackBarOrientation AOrientation);

    TNotifyEvent OnChange;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    virtual void Changed();

private:
    QSlider* Curseur() const;
    void Borner(int APosition);
    void MettreAJourCurseur();

    int FMin = 0, FMax = 10, FPosition = 0;
    TTrackBarOrientation FOrientation = trHorizontal;
};

}  // namespace vx
