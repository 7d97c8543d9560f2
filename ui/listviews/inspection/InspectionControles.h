#pragma once
// What the structure spy reads of a control: its class chain, and the state
// of its window compared with the control's own properties. Nothing here
// changes a control.
//
// A control's window is the window layer's: it exists while the control
// holds a live window number (HandleAllocated, the number known to
// IsWindow). The window's visibility and enabled state are those its widget
// has in effect (shown on screen with every ancestor; enabled with every
// ancestor), whereas the control's Visible and Enabled are its own
// settings: a control whose parent is hidden or disabled therefore differs
// from its window.

#include <typeinfo>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"

namespace vx {

class TComponent;
class TControl;
class TObject;

// The class name of the object, then " > " and each ancestor class's name
// going up, stopping before the first class (the object's own included)
// named AClasseArret, or at the root of the chain. When the object's own
// class bears the stop name, that name alone. Template helper classes
// that a class mixes in (interface implementations) are skipped: the chain
// names the classes a developer wrote. An empty string for nil.
String CheminClasses(const TComponent* AObjet, const String& AClasseArret);
String CheminClasses(const TObject* AObjet, const String& AClasseArret);
// The same from a C++ type (the dynamic type of the object).
String CheminClassesDeType(const std::type_info& AType, const String& AClasseArret);

// A windowed control: whether its window is visible (False without a
// window). Any other control: the visibility of its parent's window when
// the parent has one, else False.
bool FenetreVisible(TControl* AControle);

// True when the control has a window whose state contradicts the control:
// its enabled state differs from Enabled (forms are exempt: a modal wait
// disables their windows and leaves the property), or its visibility
// differs from Visible. False without a window.
bool EtatFenetreIncoherent(TControl* AControle);

// The client area in screen coordinates when the control has a visible
// window; a scrolling control counts its whole scrolled content where its
// bars show (height up to the vertical range, width up to the horizontal
// one). Otherwise the empty rectangle and False.
bool GetZoneVisibleEcran(TControl* AControle, TRect& AZone);

// True when the control is Visible, has a parent whose visible screen area
// is known, and its own client rectangle on screen is not wholly inside
// that area (touching edges are inside).
bool EstHorsZoneParent(TControl* AControle);

}  // namespace vx
