#pragma once
// Comparison of texts in the user's locale (the locale of the process-wide
// format settings), on ICU collators.

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx {

enum class TOptionComparaison : std::uint8_t {
    ocIgnorerCasse,        // "a" = "A"
    ocIgnorerNonEspacants  // "e" = "é": accents and other combining marks
};
using TOptionsComparaison = EnsembleEnum<TOptionComparaison>;

// -1, 0 or 1. When an interceptor is installed (IntercepteurCompareString.h)
// it answers, in the user's locale. Otherwise: canonically equivalent texts are equal (é = e +
// U+0301). Collator strengths: tertiary without options, secondary ignoring case, primary ignoring
// accents (with the case level kept when case is not ignored). Should ICU have no collator at all,
// texts compare by code units.
int ComparerSelonLocale(StringView A, StringView B, TOptionsComparaison AOptions = {});

// Appends to ACle a sort key of the text for ComparerSelonLocale with these
// options: bytes other than zero, then one zero, so that the keys of several
// texts laid end to end still order text by text. Two texts whose keys
// differ compare as their keys do, byte by byte; two texts with equal keys
// may still differ (the comparison's own tie-breaks), and only
// ComparerSelonLocale tells. The key is taken from the collator the
// comparison would use at this moment (the interceptor's when one is
// installed); an interceptor that gives no key leaves the zero alone, which
// orders nothing and sends every comparison back to ComparerSelonLocale.
// Kept as secret bytes: the key of a clear login or password says much of it.
void AjouterCleTriSelonLocale(StringView ATexte, TOptionsComparaison AOptions,
                              plateforme::OctetsSecrets& ACle);

// Appends the key of the text's code units in their order (three bytes
// each, none of them zero), then the zero.
void AjouterCleTriCodes(StringView ATexte, plateforme::OctetsSecrets& ACle);

// Appends the key ACleIcu(destination, room) writes, for ICU's sort-key
// calls: they answer the room they need, ending zero included (0 when they
// fail), and are called again with that room when it was short. A failure
// appends the zero alone.
template <class F>
void AjouterCleTriIcu(plateforme::OctetsSecrets& ACle, F&& ACleIcu) {
    const std::size_t debut = ACle.size();
    std::int32_t place = 64;
    ACle.Reserver(debut + static_cast<std::size_t>(place));
    ACle.Redimensionner(debut + static_cast<std::size_t>(place));
    std::int32_t taille = ACleIcu(ACle.data() + debut, place);
    if (taille > place) {
        place = taille;
        ACle.Redimensionner(debut + static_cast<std::size_t>(place));
        taille = ACleIcu(ACle.data() + debut, place);
    }
    if (taille <= 0 || taille > place) {
        ACle.Redimensionner(debut + 1);
        ACle[debut] = 0;
        return;
    }
    ACle.Redimensionner(debut + static_cast<std::size_t>(taille));
}

}  // namespace vx
