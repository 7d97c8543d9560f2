/*
 * Builds a label by filling the shared pattern: "Total" gives "Total :".
 */
#include "foundation/text/ChainesStd.h"

#include "foundation/text/Format.h"

namespace vx::ChainesStd {

String LibelleAvecDeuxPoints(StringView ALibelle) {
    return Format(ChargerChaineRessource(ChainesStd_RS_Libelle_S), {ALibelle});
}

}  // namespace vx::ChainesStd
