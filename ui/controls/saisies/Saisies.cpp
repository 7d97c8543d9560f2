// First form: no entry opens yet; the text and integer fields come with
// the entries' own code.

#include "ui/controls/saisies/Saisies.h"

namespace vx {
namespace Saisies {

bool SaisirTexteSurZone(TControl*, const TRect&, int, bool, bool,
                        const TypeFonctionToucheValidation&, TypeToucheDeValidation& ATouche,
                        String&, const TypeProcKeyOverride&, bool) {
    ATouche = tvAucune;
    return false;
}

bool SaisirTexteSurControle(TControl*, int, bool, bool, const TypeFonctionToucheValidation&,
                            TypeToucheDeValidation& ATouche, String&, const TypeProcKeyOverride&) {
    ATouche = tvAucune;
    return false;
}

bool SaisirEntierOuVideSurZone(TControl*, const TRect&, bool, int, int, bool, bool,
                               const TypeFonctionToucheValidation&, TypeToucheDeValidation& ATouche,
                               int&, bool&, bool, bool, const String&, bool) {
    ATouche = tvAucune;
    return false;
}

bool SaisirEntierSurZone(TControl*, const TRect&, bool, int, int, bool, bool,
                         const TypeFonctionToucheValidation&, TypeToucheDeValidation& ATouche, int&,
                         bool, const String&, bool) {
    ATouche = tvAucune;
    return false;
}

bool SaisirEntierSurControle(TControl*, bool, int, int, bool, bool,
                             const TypeFonctionToucheValidation&, TypeToucheDeValidation& ATouche,
                             int&, bool, const String&) {
    ATouche = tvAucune;
    return false;
}

}  // namespace Saisies
}  // namespace vx
