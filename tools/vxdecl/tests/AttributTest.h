#pragma once
// Attributes of the generator's sample declarations.

#include <type_traits>
#include <typeinfo>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

class AttributTest : public TAttributType {
public:
    AttributTest(const char16_t* ATexte, int ANombre) : Texte(ATexte), Nombre(ANombre) {}
    String Texte;
    int Nombre;
};

// A class named as an attribute argument.
class TClasseExemple {};

// An attribute that takes a class: it keeps the class's name.
class AttributClasse : public TAttributType {
public:
    template <class C>
    explicit AttributClasse(std::type_identity<C>) : NomClasse(NomClasseDeType(typeid(C).name())) {}
    String NomClasse;
};

}  // namespace vx
