#include "ui/controls/services/I_HTMLDebug.h"

namespace vx {

RefPtr<IInstanciateurTVDebugger> GInstanciateurTVDebugger;
RefPtr<IInstanciateurMemoDebugger> GInstanciateurMemoDebugger;

}  // namespace vx
