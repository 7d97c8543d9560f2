#pragma once
// The look of the native widgets (edits, menus, scroll bars), set once at
// start-up so that the console looks the same on every desktop: one Qt
// style, fixed (Fusion, never the desktop's), one palette made from the
// system colours table (Couleurs.h), and the system's message font as the
// application font. Controls then dress their own widgets over it (their
// font and colours: controles/ApparenceNative.h).
//
// DemarrerCoucheFenetres calls AppliquerStyleApplication; so does every
// Qt test program before its tests, so that tests see what users see. On
// the main thread, once the QApplication exists.

#include <QPalette>

namespace vx {

// The name of the Qt style every program uses.
inline constexpr const char* kStyleApplication = "Fusion";

// The palette of the system colours: active and inactive alike, the
// disabled state with grey text on the button face (as the system shows a
// disabled edit).
QPalette PaletteSysteme();

// Sets the application's style, palette and font.
void AppliquerStyleApplication();

}  // namespace vx
