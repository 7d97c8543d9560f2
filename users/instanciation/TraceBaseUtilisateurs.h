#pragma once
// The trace where the users database's holder, instanciators and
// initial-articles managers write the failures they do not raise: a
// refused creation of an initial article, a failed save, a closing notice
// that did not reach the server. Nothing is written while no trace of that
// name is active.

#include <exception>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

inline constexpr Char kNomTraceBaseUtilisateurs[] = u"BaseUtilisateurs";

// "<AQuoi> : <the exception's message>", at level 1.
void TracerEchecBaseUtilisateurs(StringView AQuoi, const std::exception_ptr& AErreur);

}  // namespace vx
