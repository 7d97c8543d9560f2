#pragma once
// The update mode as the console program holds it: the start-up table's
// "maj" entry, the window-less run that brings the console to its
// servers' version (TApplicationAdminServeurPourMaJ), asking for the
// versions of the product's web servers. Called by the program's main
// block before the application object is made.

namespace vx {

void RecenserModeMiseAJour();

}  // namespace vx
