#pragma once
// The languages the user may choose (the ".lng" file's "Langues" key), each
// with its name for display in its own language.

#include <vector>

#include "application/localisation/LanguesUI.h"
#include "foundation/core/Types.h"

namespace vx {

struct TypeDefinitionLangue {
    TypeIdLangue IdLangue = 0;
    TypeIdLangue IdLangueNeutre = 0;  // its primary language
    bool SeuleLangueDeCetteLangueNeutre = false;
    String Description;
    bool Actif = false;  // the start-up language

    static TypeDefinitionLangue Create(TypeIdLangue AIdLangue, TypeIdLangue AIdLangueDemarrage);
};

using TypeDefinitionsLangues = std::vector<TypeDefinitionLangue>;

// The definitions of ALangues in order. A language alone of its primary
// language is named by its language ("English"); languages sharing one are
// named with their country ("Français (France)"). Raises the system error
// naming "GetLocaleInfo" for an identifier no locale has.
TypeDefinitionsLangues ConstruireDefinitionsLangues(const TypeListeLangues& ALangues,
                                                    TypeIdLangue AIdLangueDemarrage);

}  // namespace vx
