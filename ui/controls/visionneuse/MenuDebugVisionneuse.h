#pragma once
// What the viewer's developer menu shares with the debug windows it opens:
// where the last one closed, how one is placed, and the pieces of its
// drawings and file names that are worth reading on their own.

#include "foundation/core/DateTime.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"

namespace vx {

class TCustomForm;

// The bounds of the last debug window closed (debugger or source dialog),
// shared by every viewer for the whole run; empty until one closes.
extern TRect GDebugWindowRect;

// Puts the debug window at R with R's size; with an empty R, 800 × 600 at
// the screen's DPI, centred on the main form.
void PlaceForm(const TRect& R, TCustomForm& F);

// Where the ancestor label number ANumero (1 for the node itself) of tw ×
// th goes on its node's rect: the labels turn round left, top, right so
// that nested nodes sharing an edge do not write over each other.
TPoint PositionEtiquetteParent(int ANumero, const TRect& R, int ALargeur, int AHauteur);

// "Html <application> - <day month hour>.html", the day and month
// abbreviated in the user's language; from ANumero 2 on, " (<ANumero>)"
// before the extension.
String NomFichierSourceHtml(StringView AApplication, TDateTime AMoment, int ANumero = 1);

}  // namespace vx
