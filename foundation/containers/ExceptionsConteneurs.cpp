/*
 * Each function throws one fixed exception, built from a resource text except for the bare
 * std::bad_alloc, so container templates can raise an error with a plain call that never returns
 * to them.
 */
#include "foundation/containers/ExceptionsConteneurs.h"

#include <new>

namespace vx {

void LeverErreurEtendue() {
    throw ERangeError(Conteneurs_RS_ErreurEtendue);
}
void LeverArgumentNonValide() {
    throw EArgumentException(Conteneurs_RS_ArgumentNonValide);
}
void LeverArgumentHorsLimites() {
    throw EArgumentOutOfRangeException(Conteneurs_RS_ArgumentHorsLimites);
}
void LeverDoublonsNonAutorises() {
    throw EListError(Conteneurs_RS_DoublonsNonAutorises);
}
void LeverErreurInitialisation() {
    throw EListError(Liste_RS_ErreurInitialisation);
}
void LeverErreurNonReaffectable() {
    throw ENotSupportedException(Liste_RS_ErreurNonReaffectable);
}
void LeverMemoireInsuffisante() {
    throw std::bad_alloc();
}

}  // namespace vx
