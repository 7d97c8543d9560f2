#pragma once
// Turns a failed platform call into a readable message or an exception: the
// code in hexadecimal, the system's text for it and a detail (usually the
// failing function's name). The functions never raise: callers raise what
// they return.
//
//   if (!ok) throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
//   u"CreateEvent");

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"

namespace vx {

// Arguments: %0 the code, %1 the system's text, %2 the detail.
VX_RESOURCESTRING(ExceptionSysteme_RS_ErreurInterne_DSS, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");

// The system's text for a code, without trailing blanks, line ends or full
// stops; empty when the system has none.
String TexteErreurSysteme(std::uint32_t ACode);

String FormaterErreurSysteme(StringView AFormat, std::uint32_t ACode, StringView ADetail);
String FormaterErreurSystemeRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                StringView ADetail);
Exception CreerExceptionSysteme(StringView AFormat, std::uint32_t ACode, StringView ADetail);
Exception CreerExceptionSystemeRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                   StringView ADetail);

// The calling thread's last platform error.
std::uint32_t DerniereErreurSysteme();
// 0 when ASucces, else the last error.
std::uint32_t ErreurSystemeSiEchec(bool ASucces);

String FormaterDerniereErreur(StringView AFormat, StringView ADetail);
String FormaterDerniereErreurRes(const ChaineRessource& ARes, StringView ADetail);
Exception CreerExceptionDerniereErreurChaine(StringView AFormat, StringView ADetail);
Exception CreerExceptionDerniereErreur(const ChaineRessource& ARes, StringView ADetail);

}  // namespace vx
