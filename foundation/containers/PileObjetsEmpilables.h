#pragma once
// An intrusive chain of queued objects, with which threads hand the
// parameters of pending operations to each other.
//
// Despite its name the chain is served first in, first out: Empiler adds at
// the tail, TryDepiler takes from the head. It does not own its objects,
// except when it is emptied with destruction asked for, or destroyed while
// objects remain (they are destroyed with it). It holds no lock: the owner
// locks around it.

#include "foundation/objects/TObject.h"

namespace vx {

class TPileObjetsEmpilables;

// An object that can wait in a TPileObjetsEmpilables (in one at a time).
class TObjetEmpilable : public TObject {
public:
    TObjetEmpilable* Suivant() const { return FSuivant; }

private:
    friend class TPileObjetsEmpilables;
    TObjetEmpilable* FSuivant = nullptr;  // the next object in the chain, nil at the end
};

class TPileObjetsEmpilables : public TObject {
public:
    TPileObjetsEmpilables() = default;
    // Destroys the objects still waiting.
    ~TPileObjetsEmpilables() override;

    // Appends at the tail; nil is ignored.
    void Empiler(TObjetEmpilable* AObjetEmpilable);
    // Takes the head out; False when the chain is empty or its head is APasLui.
    bool TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui = nullptr);
    // Empties the chain, destroying the objects when asked (else they are left alone).
    void Vider(bool ADetruireObjets);
    bool EstVide() const { return FPremierObjetEmpilable == nullptr; }
    // Appends the whole chain of APile at the tail and leaves APile empty.
    void TransfererDepuis(TPileObjetsEmpilables& APile);

    TObjetEmpilable* Premier() const { return FPremierObjetEmpilable; }
    TObjetEmpilable* Dernier() const { return FDernierObjetEmpilable; }

private:
    TObjetEmpilable* FPremierObjetEmpilable = nullptr;
    TObjetEmpilable* FDernierObjetEmpilable = nullptr;
};

}  // namespace vx
