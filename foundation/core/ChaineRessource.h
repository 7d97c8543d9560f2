#pragma once
// User messages are resource strings: one named constant per text, holding
// the French text. Lookups go through an optional translator, so that the
// translation dictionaries can route them later.

#include <functional>

#include "foundation/core/Types.h"

namespace vx {

struct ChaineRessource {
    const char* Identifiant;  // "Unit_RS_Identifier"
    const char16_t* Texte;    // the French text
};

// Declares `inline constexpr ChaineRessource Nom{"Nom", Texte}`.
#define VX_RESOURCESTRING(Nom, Texte)            \
    inline constexpr ::vx::ChaineRessource Nom { \
#Nom, Texte                              \
    }

// Returns the text of a resource string, translated when a translator is set
// and knows it.
String ChargerChaineRessource(const ChaineRessource& ARes);

// A translator answers the text for an identifier, or leaves it and returns false.
using TraducteurRessources = std::function<bool(const char* AIdentifiant, String& ATexte)>;
void DefinirTraducteurRessources(TraducteurRessources ATraducteur);

}  // namespace vx
