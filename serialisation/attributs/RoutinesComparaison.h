#pragma once
// The comparison routines of the base types, by address of the two values:
// each returns -1, 0 or 1. A type that needs another order declares a
// comparer class (TComparerDecl) and names it in its DefaultComparer
// attribute.

#include "serialisation/attributs/ComparateurNonType.h"

namespace vx {

class TBaseComparer {
public:
    // One unsigned byte.
    static int ComparerAnsiChar(const void* a, const void* b);
    static int ComparerBoolean(const void* a, const void* b);
    static int ComparerByte(const void* a, const void* b);
    // Unsigned 16-bit.
    static int ComparerWord(const void* a, const void* b);
    static int ComparerChar(const void* a, const void* b);
    // Unsigned and signed 32-bit, signed 64-bit.
    static int ComparerCardinal(const void* a, const void* b);
    static int ComparerInteger(const void* a, const void* b);
    static int ComparerInt64(const void* a, const void* b);
    // Doubles by value: -1 when b > a, 1 when b < a, else 0 (unordered
    // values compare equal).
    static int ComparerDate(const void* a, const void* b);
    // Doubles in a total order: identical patterns are equal; otherwise
    // negative NaNs < -infinity < numbers (-0 = +0) < +infinity < positive
    // NaNs; positive NaNs by pattern ascending, negative ones descending.
    static int ComparerDouble(const void* a, const void* b);
    // The same total order on 4-byte floats.
    static int ComparerSingle(const void* a, const void* b);
    // Strings: equal texts are equal; otherwise the user locale's comparison
    // ignoring case.
    static int ComparerTexte(const void* a, const void* b);
    // The sort key of a string for ComparerTexte (the locale's, ignoring case).
    static void CleTriTexte(const void* a, plateforme::OctetsSecrets& ACle);
    // Object addresses as unsigned numbers.
    static int ComparerTObject(const void* a, const void* b);
    // The 16 bytes of two GUIDs in memory order.
    static int ComparerTGUID(const void* a, const void* b);
    // Byte arrays: a shorter array is smaller; equal lengths byte by byte.
    static int ComparerBlob(const void* a, const void* b);
    // Sets of 2, 4, 5, 6, 7, 8 and 9 bytes, byte by byte.
    static int ComparerEnsembleDeuxOctets(const void* a, const void* b);
    static int ComparerEnsembleQuatreOctets(const void* a, const void* b);
    static int ComparerEnsembleCinqOctets(const void* a, const void* b);
    static int ComparerEnsembleSixOctets(const void* a, const void* b);
    static int ComparerEnsembleSeptOctets(const void* a, const void* b);
    static int ComparerEnsembleHuitOctets(const void* a, const void* b);
    static int ComparerEnsembleNeufOctets(const void* a, const void* b);

    // ATaille bytes, unsigned, from the first: the first difference decides.
    static int ComparerOctets(const void* a, const void* b, int ATaille);
};

// A comparer declared for a type: its class-level GetComparateur gives the
// comparer that values of the type use.
class TComparerDecl : public TBaseComparer {
public:
    virtual ~TComparerDecl() = default;
    virtual RefPtr<IComparateurNonType> GetComparateur() const = 0;
};
using TClassComparerDecl = const TComparerDecl*;

}  // namespace vx
