#pragma once
// Helpers of the tests of results and exceptions that travel: the bytes of
// an integer, exceptions sent through a response and back, and the class
// an exception response raises.

#include <gtest/gtest.h>

#include "invocation/erreurs/ExceptionReponse.h"
#include "invocation/erreurs/IResultat.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx::essai {

// An int32 as the binary form writes it.
inline Octets Entier(std::int32_t AValeur) {
    Octets r;
    for (int i = 0; i < 4; ++i)
        r.push_back(static_cast<Octet>(static_cast<std::uint32_t>(AValeur) >> (8 * i)));
    return r;
}

// The exception, written as a response and read back.
inline Possede<EExceptionSerialisable> AllerRetour(std::exception& AException) {
    return DeserialiserExceptionReponse(SerialiserExceptionReponse(AException));
}

// The class of the exception that the response raises.
inline String ClasseLevee(const Octets& AReponse) {
    try {
        LeverExceptionReponse(AReponse);
    } catch (const EExceptionSerialisable& e) {
        return e.ClassType().Nom;
    }
    return u"(nothing raised)";
}

// The messages of the results, in order.
inline std::vector<String> Messages(const IResultats& AResultats) {
    std::vector<String> r;
    for (const RefPtr<IResultat>& x : AResultats) r.push_back(x->GetMessage());
    return r;
}

}  // namespace vx::essai
