#pragma once
// The exception of a response: the bytes into which the executing side
// turns an exception that escaped a service method, and the exception the
// calling side makes of them and raises.
//
//   response data = object under TFSTout, binary formatter, UTF-8:
//     string  meta-information name of the exception's class
//     ...     the class's fields (ExceptionSerialisable.h and subclasses)
//   string = int32 byte count, then UTF-8 bytes
//
// An exception of a class that cannot travel is written as an
// EExceptionRendueSerialisable with its message and class name:
//   string "EEXCEPTIONRENDUESERIALISABLE", string message, string class.
//
// Reading creates only exceptions of the family whose classes were
// declared: an unknown name raises the reader's "incomplètes ou
// manquantes" error, any class outside the family EIntfCastError, both
// before anything is made; short data raise "Erreur de lecture du flux".

#include <exception>

#include "foundation/core/Types.h"
#include "foundation/objects/Possede.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {

// AContexte: the peer's serialisation context (may be nil).
Octets SerialiserExceptionReponse(std::exception& AException,
                                  const RefPtr<IInterface>& AContexte = nullptr);

// The exception read from response data; it belongs to the caller.
Possede<EExceptionSerialisable> DeserialiserExceptionReponse(
    const Octets& AOctets, const RefPtr<IInterface>& AContexte = nullptr);

// Reads the exception and raises it with its own class.
[[noreturn]] void LeverExceptionReponse(const Octets& AOctets,
                                        const RefPtr<IInterface>& AContexte = nullptr);

}  // namespace vx
