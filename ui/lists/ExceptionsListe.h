#pragma once
// The failure of an operation a list cannot do (extents out of range, a
// size setter given a value it refuses).

#include "foundation/core/Exception.h"

namespace vx {

class EInvalidListOperation : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vx
