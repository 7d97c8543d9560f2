#pragma once
// The structure spy's launcher. With the library option
// EspionStructureVelmont set, releasing F11 anywhere in the program opens
// the spy on the control under the pointer (InstallerEspionF11 puts the
// key filter in place once, at start-up). One spy at a time: F11 while it
// is open does nothing. The settings live here for the whole process and
// come back from each opening, also when it ended by an exception.

#include <memory>

#include "foundation/core/Rect.h"
#include "support/espion/ParametresF11.h"
#include "ui/window/Touches.h"

namespace vx {

class TControl;
class TFicheEspionStructureF11;

// The deepest control at a screen point, in our windows: the window under
// it, then its children there (hidden ones excepted; disabled ones and
// windowed ones included) at every level. nullptr when none of our
// windows is there.
TControl* ControleSousPoint(TPoint APoint);

class TInstanciateurF11 {
public:
    // Copies the settings, then finds the control under the pointer (or
    // the active form when the pointer is over none of our windows) and
    // the focused control.
    explicit TInstanciateurF11(const TypeParametresF11& AParams);
    // The same with the controls given (no pointer reading).
    TInstanciateurF11(const TypeParametresF11& AParams, TControl* ACurseur, TControl* AFocus);
    ~TInstanciateurF11();
    TInstanciateurF11(const TInstanciateurF11&) = delete;
    TInstanciateurF11& operator=(const TInstanciateurF11&) = delete;

    // Opens the window modally and returns when it closes; nothing when
    // there is no control under the pointer.
    void ShowInfos();

    TypeParametresF11 FParams;
    TControl* FCtrlCurseur = nullptr;
    TControl* FCtrlFocused = nullptr;
    // While ShowInfos runs.
    TFicheEspionStructureF11* Fiche() const { return FFiche.get(); }

private:
    std::unique_ptr<TFicheEspionStructureF11> FFiche;
};

// The process's settings (reset once, when first asked for).
TypeParametresF11& ParametresEspionF11();
// The launcher running now, nullptr when no spy is open.
TInstanciateurF11* EspionF11EnCours();
// What the key filter does for a released key: True when it opened (and
// closed again) a spy.
bool TraiterToucheEspionF11(WORD AKey);
// Puts the F11 filter in place; a second call does nothing.
void InstallerEspionF11();

}  // namespace vx
