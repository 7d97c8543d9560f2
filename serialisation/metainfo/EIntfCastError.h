#pragma once
// The error of an object that lacks the interface or class a slot needs:
// a form of serialisation it cannot take, a slot of a stream that only
// some classes may fill.

#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(SerialisationXml_RS_InterfaceNonSupportee, u"Interface non supportée");

class EIntfCastError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vx
