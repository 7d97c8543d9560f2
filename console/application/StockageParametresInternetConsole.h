#pragma once
// The console's e-mail settings store: the settings file strategies
// ("Config.xcfg"), the console's option (the server never sends for it),
// and the workstation's settings form as its editor, over the e-mail
// services of the administered server the main window shows (its sending
// choices, its journal button, its messaging profiles). Recorded in the
// console's census before the application starts.

namespace vx {

void InscrireStockageParametresInternetConsole();

}  // namespace vx
