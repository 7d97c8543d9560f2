#pragma once
// TButton: a push button that paints itself. A click gives its form the
// button's ModalResult (when not mrNone), which ends a modal form; Return
// clicks the form's Default button and Escape its Cancel button.
//
// Held down (the left button pressed on it, or Space while it has the
// focus) it shows its pressed look; the click comes when it is let go over
// the button (the mouse) or when Space comes up. The focus shows as a
// dotted frame inside the border. A button that is not showing or is
// disabled never clicks from the keyboard.
//
// Bound to an action (SetAction), a click executes the action unless the
// button has an OnClick of its own. WordWrap lets a long caption break
// into lines inside the button.

#include "ui/window/controles/Action.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* AOwner);

    bool Default = false;
    bool Cancel = false;
    int ModalResult = 0;

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool A);
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* AAction);

    void Click() override;
    // Shown pressed now (held down by the mouse over it, or by Space).
    bool Enfonce() const { return FEnfonceSouris || FEnfonceClavier; }
    void Dispatch(TMessage& AMessage) override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Paint() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    void KeyUp(WORD& AKey, TShiftState AShift) override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void Notification(TComponent* AComponent, TOperation AOperation) override;
    // DT_ flags of the caption: centred, on one line or broken into lines.
    std::uint32_t FlagsCaption() const;

private:
    void SetEnfonce(bool& AEtat, bool AValeur);
    bool Dedans(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width() && Y < Height(); }

    bool FEnfonceSouris = false;   // shown pressed by the mouse held over it
    bool FAppuiSouris = false;     // the left button went down on it
    bool FEnfonceClavier = false;  // Space went down while it had the focus
    bool FWordWrap = false;
    TBasicAction* FAction = nullptr;  // not owned; forgotten when it goes
};

}  // namespace vx
