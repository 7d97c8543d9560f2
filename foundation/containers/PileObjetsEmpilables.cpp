/*
 * Chains objects through their own FSuivant, so queueing allocates nothing; head and tail are
 * either both nil or both set.
 */
#include "foundation/containers/PileObjetsEmpilables.h"

namespace vx {

TPileObjetsEmpilables::~TPileObjetsEmpilables() {
    if (!EstVide()) Vider(true);
}

void TPileObjetsEmpilables::Empiler(TObjetEmpilable* AObjetEmpilable) {
    if (!AObjetEmpilable) return;
    AObjetEmpilable->FSuivant = nullptr;
    if (FDernierObjetEmpilable)
        FDernierObjetEmpilable->FSuivant = AObjetEmpilable;
    else
        FPremierObjetEmpilable = AObjetEmpilable;
    FDernierObjetEmpilable = AObjetEmpilable;
}

bool TPileObjetsEmpilables::TryDepiler(TObjetEmpilable*& AObjetEmpilable,
                                       const TObjetEmpilable* APasLui) {
    TObjetEmpilable* tete = FPremierObjetEmpilable;
    // Only the head is compared: with A then B waiting, excluding B still yields A.
    if (!tete || tete == APasLui) return false;
    FPremierObjetEmpilable = tete->FSuivant;
    // Otherwise the next Empiler would link its object behind one already handed out.
    if (!FPremierObjetEmpilable) FDernierObjetEmpilable = nullptr;
    tete->FSuivant = nullptr;
    AObjetEmpilable = tete;
    return true;
}

void TPileObjetsEmpilables::Vider(bool ADetruireObjets) {
    if (ADetruireObjets) {
        TObjetEmpilable* objet;
        while (TryDepiler(objet)) delete objet;
    }
    // Objects left alive keep their old FSuivant until Empiler resets it.
    FPremierObjetEmpilable = nullptr;
    FDernierObjetEmpilable = nullptr;
}

void TPileObjetsEmpilables::TransfererDepuis(TPileObjetsEmpilables& APile) {
    // Transferring a chain to itself would close it into a ring, then lose it.
    if (APile.EstVide() || &APile == this) return;
    if (FDernierObjetEmpilable)
        FDernierObjetEmpilable->FSuivant = APile.FPremierObjetEmpilable;
    else
        FPremierObjetEmpilable = APile.FPremierObjetEmpilable;
    FDernierObjetEmpilable = APile.FDernierObjetEmpilable;
    APile.FPremierObjetEmpilable = nullptr;
    APile.FDernierObjetEmpilable = nullptr;
}

}  // namespace vx
