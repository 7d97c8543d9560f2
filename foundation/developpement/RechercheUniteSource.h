#pragma once
// Developer tool of the structure view: finds the source file of a unit
// from the project file that sits beside (or above) the executable, and
// the units its source uses.
//
// The project file is named after the executable with the extension
// ".dpr", looked for in the executable's folder, then in each parent up to
// the root. A unit is referenced there by a line holding "<Unit>.pas"
// (compared in upper case) right after a quote, a "/" or a "\"; its source
// path runs from the first "/" of that line to the end of ".pas".

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(RechercheUniteSource_RS_DprAbsent, u"Le dpr n'est pas à l'endroit attendu");
VX_RESOURCESTRING(RechercheUniteSource_RS_UniteNonReferencee,
                  u"Cette unité n'est pas référencée dans le dpr de cet exécutable");

struct TSearchPathUses {
    String SourcePath;
    std::vector<String> UsesInterface;
    std::vector<String> UsesImplementation;
    String Erreur;
};

// True when the project file references the unit. With AAvecUses, the
// units of the source's two "uses" clauses whose paths the project file
// gives (and the comment lines among them) are listed too.
bool ChercherUniteSource(StringView AUnite, TSearchPathUses& ARecherche, bool AAvecUses);

}  // namespace vx
