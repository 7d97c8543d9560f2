#pragma once
// Helpers of the cryptography tests: bytes from hexadecimal text, checks of
// raised messages, and settings put back at the end of a test.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "testing/OctetsHexa.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"
#include "transport/primitives/RestrictionsCng.h"

namespace vx::essai {

// "2B EC F3" or "2becf3" -> bytes.
using tests::Hexa;

inline Octets Ascii(std::string_view ATexte) {
    return Octets(ATexte.begin(), ATexte.end());
}

using tests::AttendreErreur;

// The restrictions in force for the test's duration.
class TRestrictionsTemporaires : public tests::TReglageTemporaire<TypeRestrictionsCng> {
public:
    explicit TRestrictionsTemporaires(TypeRestrictionsCng ARestrictions)
        : TReglageTemporaire(&DefinirRestrictionsCng, RestrictionsCng(), ARestrictions) {}
};

}  // namespace vx::essai
