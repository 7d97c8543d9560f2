/*
 * Builds counted comparers over plain routines, and compares sets of a size known only at run time
 * by handing their bytes to the routine the fixed-size sets use.
 */
#include "serialisation/attributs/ComparateurNonType.h"

#include "serialisation/attributs/RoutinesComparaison.h"

namespace vx {

int TComparateurEnsemble::Comparer(const void* A, const void* B) {
    return TBaseComparer::ComparerOctets(A, B, FSize);
}

RefPtr<IComparateurNonType> CreerComparateur(TypeFoncComparaisonNonType AFonction,
                                             TypeFoncCleTriNonType ACleTri) {
    return RefPtr<IComparateurNonType>(
        Creer<TComparateurNonTypeFoncComparaison>(AFonction, ACleTri));
}

}  // namespace vx
