#pragma once
// The exception of failed enciphering, deciphering, signing and signature
// checks, and the builders of the exceptions of failed cryptography calls.
// The builders never raise: callers raise what they return.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ExceptionChiffrement_RS_EchecChiffrement, u"Échec de l'opération de chiffrement");

class EExceptionChiffrement : public Exception {
public:
    using Exception::Exception;
};

// The text of a status of the cryptography layers, or else the system's
// text for the code; without trailing blanks or full stops.
String TexteErreurChiffrement(std::uint32_t ACode);

// ARes formatted as system errors are: %0 the code, %1 its text, %2 ADetail
// (the failing function's name).
String FormaterErreurChiffrement(const ChaineRessource& ARes, std::uint32_t ACode,
                                 StringView ADetail);

EExceptionChiffrement CreerExceptionChiffrementRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                                   StringView ADetail);
// The same message in the base exception class.
Exception CreerExceptionCryptographieRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                         StringView ADetail);

// "Échec de l'opération de chiffrement".
EExceptionChiffrement CreerExceptionEchecChiffrement();

}  // namespace vx
