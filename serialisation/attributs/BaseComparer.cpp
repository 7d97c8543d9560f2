/*
 * Finds the comparer for a type description and hands it out through the process-wide cache. A
 * request goes first to that cache, which holds a fixed set of common types from the start; on a
 * miss, CalculerInfo tries the type's own attribute, then its kind and byte size. The result, even
 * a null one, is kept under the type alone, so the size passed counts only on the first request
 * for that type.
 */
#include "serialisation/attributs/BaseComparer.h"

#include "serialisation/attributs/AttributsRTTI.h"
#include "serialisation/attributs/RoutinesComparaison.h"

namespace vx {

// These entries are found before CalculerInfo runs, so they win over what kind and size would
// choose: a four-byte tkInteger type is otherwise compared signed, and tkInt64 has no case in
// RoutineParGenre. This runs while the cache's static state is being constructed, so it must not
// call GetInfo, which would re-enter that initialisation.
void TInfosGlobalesComparateurs::ValeursInitiales(Dictionnaire& d) {
    using B = TBaseComparer;
    d.Add(TypeInfoCardinal(), CreerComparateur(&B::ComparerCardinal));
    d.Add(TypeInfoTDateTime(), CreerComparateur(&B::ComparerDate));
    d.Add(TypeInfoBoolean(), CreerComparateur(&B::ComparerBoolean));
    d.Add(TypeInfoInteger(), CreerComparateur(&B::ComparerInteger));
    d.Add(TypeInfoDouble(), CreerComparateur(&B::ComparerDouble));
    d.Add(TypeInfoWord(), CreerComparateur(&B::ComparerWord));
    d.Add(TypeInfoWideChar(), CreerComparateur(&B::ComparerChar));
    d.Add(TypeInfoAnsiChar(), CreerComparateur(&B::ComparerAnsiChar));
    d.Add(TypeInfoInt64(), CreerComparateur(&B::ComparerInt64));
    d.Add(TypeInfoTGUID(), CreerComparateur(&B::ComparerTGUID));
}

namespace {

// Null for a size without a routine of its own, such as 3 or 10 bytes. CalculerInfo then builds a
// TComparateurEnsemble that carries the size and orders the bytes in the same way.
TypeFoncComparaisonNonType RoutineEnsemble(int ATaille) {
    using B = TBaseComparer;
    switch (ATaille) {
        case 1:
            return &B::ComparerByte;
        case 2:
            return &B::ComparerEnsembleDeuxOctets;
        case 4:
            return &B::ComparerEnsembleQuatreOctets;
        case 5:
            return &B::ComparerEnsembleCinqOctets;
        case 6:
            return &B::ComparerEnsembleSixOctets;
        case 7:
            return &B::ComparerEnsembleSeptOctets;
        case 8:
            return &B::ComparerEnsembleHuitOctets;
        case 9:
            return &B::ComparerEnsembleNeufOctets;
        default:
            return nullptr;
    }
}

// The routine of a type by its kind and size; nullptr when none fits.
TypeFoncComparaisonNonType RoutineParGenre(PTypeInfo t, int taille) {
    using B = TBaseComparer;
    switch (t->Kind) {
        case tkInteger:
            // Two- and one-byte integers compare unsigned, whatever their sign.
            if (taille == 4) return &B::ComparerInteger;
            if (taille == 2) return &B::ComparerWord;
            if (taille == 1) return &B::ComparerByte;
            return nullptr;
        case tkChar:
            return &B::ComparerAnsiChar;
        case tkEnumeration:
            if (taille == 1) return &B::ComparerByte;
            if (taille == 2) return &B::ComparerWord;
            return nullptr;
        case tkFloat:
            if (taille == 8) return &B::ComparerDouble;
            if (taille == 4) return &B::ComparerSingle;
            return nullptr;
        case tkClass:
            return &B::ComparerTObject;
        case tkUString:
            return &B::ComparerTexte;
        default:
            return nullptr;
    }
}

}  // namespace

RefPtr<IComparateurNonType> TInfosGlobalesComparateurs::CalculerInfo(PTypeInfo AInfos, int ASize) {
    if (!AInfos) return nullptr;
    // A declared comparer is returned as it is, even when null: there is no fallback to the kind.
    if (const auto* a = PremierAttribut<DefaultComparer>(AInfos)) return a->Comparateur();
    const int taille = ASize > 0 ? ASize : static_cast<int>(AInfos->Taille);
    if (AInfos->Kind == tkSet) {
        if (TypeFoncComparaisonNonType f = RoutineEnsemble(taille)) return CreerComparateur(f);
        return RefPtr<IComparateurNonType>(Creer<TComparateurEnsemble>(taille));
    }
    // Texts are keyed by their collation, which an index then runs once per
    // article instead of once per comparison.
    if (AInfos->Kind == tkUString)
        return CreerComparateur(&TBaseComparer::ComparerTexte, &TBaseComparer::CleTriTexte);
    if (TypeFoncComparaisonNonType f = RoutineParGenre(AInfos, taille)) return CreerComparateur(f);
    return nullptr;
}

RefPtr<IComparateurNonType> GetComparateurParDefaut(PTypeInfo AInfos, int ASize) {
    return TInfosGlobalesComparateurs::GetInfo(AInfos, ASize);
}

}  // namespace vx
