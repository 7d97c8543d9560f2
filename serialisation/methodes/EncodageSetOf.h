#pragma once
// The text form of sets of numbers: each run of consecutive members is
// written as its one element or as first..last, runs joined by "," in
// ascending order, the whole between brackets: {1, 2, 3, 5} is "[1..3,5]",
// the empty set "[]".

#include "foundation/core/Types.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/methodes/EncodageSetOf.vxd.h"

namespace vx {

// The runs of the members among ADebut..AFin, AContient(n) telling whether n
// is a member.
template <class Contient>
String TexteDesPlages(int ADebut, int AFin, Contient AContient) {
    String r = u"[";
    for (int n = ADebut; n <= AFin; ++n) {
        if (!AContient(n)) continue;
        int fin = n;
        while (fin < AFin && AContient(fin + 1)) ++fin;
        if (r.size() > 1) r += u',';
        r += IntToStr(n);
        if (fin > n) r += u".." + IntToStr(fin);
        n = fin;
    }
    return r + u"]";
}

class TEncodageSetOf {
public:
    // The text of the set (elements 0 to 255); always True.
    static bool EncoderSetOfEnCHaine(String& AChaine, const TypeSetOfByte& ASetOf);
    // Reads "[items]" (blanks around the whole allowed), items separated by
    // "," being a number or first..last (a range with last < first adds
    // nothing); each number keeps its low 8 bits. False when the brackets are
    // missing or an item cannot be read, keeping the elements read before it.
    static bool DecoderChaineEnSetOf(StringView AChaine, TypeSetOfByte& ASetOf);
};

}  // namespace vx
