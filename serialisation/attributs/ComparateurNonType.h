#pragma once
// Comparers of two values given by their address, for code that compares
// values of a type it only knows by its description (record fields, index
// keys).

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx {

class IComparateurNonType : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1EB112D2-0307-4DA0-83A4-08D86B787C8E}");
    // Negative, 0 or positive as the value at A sorts before, with or after
    // the value at B.
    virtual int Comparer(const void* A, const void* B) = 0;
    // Appends the sort key of the value at AValeur: bytes other than zero,
    // then one zero (so that the keys of several fields laid end to end
    // still order field by field). Two values whose keys differ compare as
    // their keys do, byte by byte; values with equal keys are told apart by
    // Comparer alone. False, ACle untouched, for a comparer without keys.
    // Sorted indexes keep these keys per article rather than comparing the
    // values again and again (a text's collation, an enciphered login's
    // deciphering); they are secret bytes, since a clear value's key says
    // much of it.
    virtual bool AjouterCleTri(const void* /*AValeur*/, plateforme::OctetsSecrets& /*ACle*/) {
        return false;
    }
    // Whether AjouterCleTri gives keys.
    virtual bool DonneClesTri() const { return false; }
};

// A plain comparison routine of that shape.
using TypeFoncComparaisonNonType = int (*)(const void* A, const void* B);

// A routine that appends a value's sort key (IComparateurNonType::AjouterCleTri).
using TypeFoncCleTriNonType = void (*)(const void* AValeur, plateforme::OctetsSecrets& ACle);

// A comparer over a routine, with the routine of its keys when it has one.
class TComparateurNonTypeFoncComparaison
    : public Implements<TObjetInterfacable, IComparateurNonType> {
public:
    explicit TComparateurNonTypeFoncComparaison(TypeFoncComparaisonNonType AFonction,
                                                TypeFoncCleTriNonType ACleTri = nullptr)
        : FFonction(AFonction), FCleTri(ACleTri) {}

    int Comparer(const void* A, const void* B) override { return FFonction(A, B); }
    bool AjouterCleTri(const void* AValeur, plateforme::OctetsSecrets& ACle) override {
        if (!FCleTri) return false;
        FCleTri(AValeur, ACle);
        return true;
    }
    bool DonneClesTri() const override { return FCleTri != nullptr; }
    TypeFoncComparaisonNonType Fonction() const { return FFonction; }

private:
    TypeFoncComparaisonNonType FFonction;
    TypeFoncCleTriNonType FCleTri;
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
RefPtr<IComparateurNonType> CreerComparateur(TypeFoncComparaisonNonType AFonction,
                                             TypeFoncCleTriNonType ACleTri = nullptr);

}  // namespace vx
