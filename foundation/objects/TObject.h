#pragma once
// The root of the system's classes: a virtual destructor, the class name and
// the class reference.

#include "foundation/core/Types.h"
#include "foundation/objects/Classe.h"

namespace vx {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's own name, without namespaces ("TObjetInterfacable").
    virtual String ClassName() const;

    // The reference of TObject itself.
    static const TClasse& ClasseStatique();
    // The reference of the nearest class that declares itself (VX_CLASSE).
    virtual const TClasse& ClassType() const { return ClasseStatique(); }
    // The class-level methods: none for TObject (see Classe.h).
    static const TMethodesClasse* MethodesDeClasse() { return nullptr; }
    // The object's own class reference; raises when the object's class did
    // not declare itself, so that no object travels under an ancestor's name.
    const TClasse& ClasseVerifiee() const;
};

// The unqualified name of a C++ type as ClassName gives it.
String NomClasseDeType(const char* ANomMangled);

}  // namespace vx
