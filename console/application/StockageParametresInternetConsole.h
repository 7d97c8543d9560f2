#pragma once
// The console's e-mail settings store: the settings file strategies
// ("Config.xcfg"), the console's option (the server never sends for it),
// and the workstation's settings form as its editor. Recorded in the
// console's census before the application starts.

namespace vx {

void InscrireStockageParametresInternetConsole();

}  // namespace vx
