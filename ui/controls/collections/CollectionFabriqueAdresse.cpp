/*
 * Splits a display address at its full stops; an empty address gives no list at all.
 */
#include "ui/controls/collections/CollectionFabriqueAdresse.h"

#include "foundation/text/Chaine.h"

namespace vx {

std::optional<std::vector<String>> TFabriqueurAdresseCollection::SplitAdresse(StringView AAdresse) {
    if (AAdresse.empty()) return std::nullopt;
    return Chaine::Decouper(AAdresse, u".");
}

}  // namespace vx
