#pragma once
// An attribute of the generator's sample declarations.

#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

class AttributTest : public TAttributType {
public:
    AttributTest(const char16_t* ATexte, int ANombre) : Texte(ATexte), Nombre(ANombre) {}
    String Texte;
    int Nombre;
};

}  // namespace vx
