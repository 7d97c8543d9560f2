#pragma once
// The root of the system's classes: a virtual destructor and the class name.

#include "foundation/core/Types.h"

namespace vx {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's own name, without namespaces ("TObjetInterfacable").
    virtual String ClassName() const;
};

// The unqualified name of a C++ type as ClassName gives it.
String NomClasseDeType(const char* ANomMangled);

}  // namespace vx
