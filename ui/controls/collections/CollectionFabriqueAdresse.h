#pragma once
// Addresses of displays: the identifiers of the nested display collections
// and of the display, from the outermost to the innermost, joined by full
// stops ("ENTITE.PARAMETRES.CONNEXION"). The tab control resolves an
// address level by level.

#include <optional>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TFabriqueurAdresseCollection {
public:
    // The identifiers of AAdresse in order, empty ones kept ("a..b" gives
    // "a", "", "b"; "a." gives "a", ""); nothing for an empty address.
    static std::optional<std::vector<String>> SplitAdresse(StringView AAdresse);
};

}  // namespace vx
