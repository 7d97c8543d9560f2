/*
 * Orders two strings through the shared text comparer; only mode 1 reverses the result, any other
 * mode keeps it.
 */
#include "serialisation/methodes/MethodesBase.h"

#include "serialisation/attributs/RoutinesComparaison.h"

namespace vx {

int TMethodesString::Comparer(const String& AValeur1, const String& AValeur2, int AMode,
                              IInterface*) {
    const int r = TBaseComparer::ComparerTexte(&AValeur1, &AValeur2);
    return AMode == 1 ? -r : r;
}

}  // namespace vx
