#pragma once
// Comparers of two values given by their address, for code that compares
// values of a type it only knows by its description (record fields, index
// keys).

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IComparateurNonType : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1EB112D2-0307-4DA0-83A4-08D86B787C8E}");
    // Negative, 0 or positive as the value at A sorts before, with or after
    // the value at B.
    virtual int Comparer(const void* A, const void* B) = 0;
};

// A plain comparison routine of that shape.
using TypeFoncComparaisonNonType = int (*)(const void* A, const void* B);

// A comparer over a routine.
class TComparateurNonTypeFoncComparaison
    : public Implements<TObjetInterfacable, IComparateurNonType> {
public:
    explicit TComparateurNonTypeFoncComparaison(TypeFoncComparaisonNonType AFonction)
        : FFonction(AFonction) {}

    int Comparer(const void* A, const void* B) override { return FFonction(A, B); }
    TypeFoncComparaisonNonType Fonction() const { return FFonction; }

private:
    TypeFoncComparaisonNonType FFonction;
};

// Compares FSize bytes, unsigned, from the first: the first difference decides.
class TComparateurEnsemble : public Implements<TObjetInterfacable, IComparateurNonType> {
public:
    explicit TComparateurEnsemble(int ASize) : FSize(ASize) {}

    int Comparer(const void* A, const void* B) override;
    int Taille() const { return FSize; }

private:
    int FSize;
};

// A new counted comparer over the routine.
RefPtr<IComparateurNonType> CreerComparateur(TypeFoncComparaisonNonType AFonction);

}  // namespace vx
