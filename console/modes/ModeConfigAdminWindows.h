#pragma once
// The Windows-administration road as the console program holds it: the
// start-up table's CONFIG_ADMIN_WINDOWS mode (the elevated copy), the
// window the launcher opens inside the console, the permissions dialog,
// and the launcher the configuration menu reaches through the dictionary.
// Called by the program's main block before the application object is
// made; this folder stands above both the console's application and its
// web-server screens.

namespace vx {

void RecenserModeConfigAdminWindows();

}  // namespace vx
