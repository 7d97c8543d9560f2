#pragma once
// The control's look on its QWidget, over the application's style and
// palette (systeme/StyleApplication.h): what Qt draws itself (an edit's
// text and background, the scroll bars inside a window) takes the
// control's font and colours, never Qt's defaults.
//
// TWinControl applies it when its window is made and on every
// CM_FONTCHANGED and CM_COLORCHANGED (a parent's font or colour reaches
// the children that take it as those messages), so a control needs no
// code of its own:
//   - the font (TFont::VersQFont) goes on every window; the widgets inside
//     one that are not controls (the scroll bars) inherit it;
//   - the colours go on native widgets only: Color in the background roles
//     (Window, Base, Button), the font's colour in the text roles, for the
//     active and inactive states; the disabled state keeps the
//     application's (grey text, button face). A self-painted window paints
//     from its image and keeps the application's palette, so the scroll
//     bars inside it keep the system's colours, as the platform's standard
//     bars do. clNone and clDefault leave their roles to the application.

#include <QPalette>

#include "ui/window/Couleurs.h"

class QWidget;

namespace vx {

class TWinControl;

// The application's palette with the background roles in AFond and the
// text roles in ATexte (active and inactive states).
QPalette PaletteCouleurs(TColor AFond, TColor ATexte);

// Gives AWidget, the window of AControle, the control's font and colours.
void AppliquerApparence(QWidget& AWidget, TWinControl& AControle);

}  // namespace vx
