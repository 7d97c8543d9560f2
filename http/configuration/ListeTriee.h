#pragma once
// The lists of names the HTTP-client configuration keeps (proxies,
// exceptions, URLs): sorted by the user's locale ignoring case, with no two
// entries that this order calls equal. Insertion at the sorted place keeps
// both without re-sorting.

#include <cstddef>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

using TypeListeNoms = std::vector<String>;

namespace ListeTriee {

// -1, 0 or 1 by the user's locale, case ignored.
int Comparer(StringView A, StringView B);
inline bool Egaux(StringView A, StringView B) {
    return Comparer(A, B) == 0;
}

// Walks the list from its start to the first entry not smaller than
// AValeur: True when that entry equals it. APosition: that entry's place,
// or the end; AValeur's place when it is absent.
bool Chercher(const TypeListeNoms& AListe, StringView AValeur, std::size_t& APosition);
bool Contient(const TypeListeNoms& AListe, StringView AValeur);
// AValeur as given, at its sorted place; False when it was there already.
bool Inserer(TypeListeNoms& AListe, StringView AValeur);
// False when it was absent.
bool Retirer(TypeListeNoms& AListe, StringView AValeur);

}  // namespace ListeTriee
}  // namespace vx
