#pragma once
// The query parameters of a URL as an ordered list: names in the order
// they first appear, no two names equal ignoring case, values kept as
// written (not decoded).

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

struct TypeParametreUrl {
    String nom;
    String valeur;
};

struct TypeParametresUrl {
    std::vector<TypeParametreUrl> Liste;

    // Empties the list, then Ajouter.
    void DecoderUrl(StringView AURL);
    // Adds every "?name=value" or "&name=value" of the text, in order: a
    // name already there (ignoring case, in the user's locale) takes the new
    // value and keeps its first spelling. A name needs at least one
    // character before its "=", a value one character before the next "&"
    // (so "a=" is not taken); a name runs to the first "=" and may hold "?"
    // or "&", a value runs to the next "&" and keeps any fragment. Returns a
    // copy of the list.
    TypeParametresUrl Ajouter(StringView AURL);
    // "?" and the pairs "nom=valeur" joined by "&"; empty for an empty list.
    String EnChaine() const;
    // The value of a name (ignoring case); empty when absent.
    String Valeur(StringView ANom) const;
};

}  // namespace vx
