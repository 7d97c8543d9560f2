#pragma once
// Objects rendered in the trace form (TFSPourTrace) as outline text or as
// XML, for inspection. A failure of the system's own while writing gives
// its message as the result instead of raising.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

String TexteTraceInterface(IInterface* AInterface);
String TexteTraceObjet(TObject* AObjet);
String XmlTraceInterface(IInterface* AInterface);
String XmlTraceObjet(TObject* AObjet);

}  // namespace vx
