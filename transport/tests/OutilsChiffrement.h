#pragma once
// Helpers of the cryptography tests: bytes from hexadecimal text, checks of
// raised messages, and settings put back at the end of a test.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "transport/chiffrement/RestrictionsCng.h"

namespace vx::essai {

// "2B EC F3" or "2becf3" -> bytes.
inline Octets DepuisHexa(std::string_view ATexte) {
    Octets r;
    int chiffres = 0;
    unsigned valeur = 0;
    for (char c : ATexte) {
        if (c == ' ') continue;
        valeur = valeur * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        if (++chiffres == 2) {
            r.push_back(static_cast<Octet>(valeur));
            chiffres = 0;
            valeur = 0;
        }
    }
    return r;
}

inline Octets Ascii(std::string_view ATexte) {
    return Octets(ATexte.begin(), ATexte.end());
}

// Runs AAction and expects an exception of class E with that message.
template <class E = Exception, class F>
void AttendreErreur(F&& AAction, const String& AMessage) {
    try {
        AAction();
        ADD_FAILURE() << "no exception; expected: " << Utf16VersUtf8(AMessage);
    } catch (const E& e) {
        EXPECT_EQ(Utf16VersUtf8(e.Message()), Utf16VersUtf8(AMessage));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "other exception: " << e.what();
    }
}

// The restrictions in force for the test's duration.
class TRestrictionsTemporaires {
public:
    explicit TRestrictionsTemporaires(TypeRestrictionsCng ARestrictions)
        : FAvant(RestrictionsCng()) {
        DefinirRestrictionsCng(ARestrictions);
    }
    ~TRestrictionsTemporaires() { DefinirRestrictionsCng(FAvant); }

private:
    TypeRestrictionsCng FAvant;
};

}  // namespace vx::essai
