/*
 * Checks the UTF-16 text produced for 64-bit integers, first with a plain space installed as the
 * separator and then with the settings already in force.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "foundation/text/ParametresFormat.h"
#include "foundation/text/SeparateurMilliers.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

// Replaces the process-wide settings for the test's duration.
class ParametresTemporaires : public tests::TReglageTemporaire<TFormatSettings> {
public:
    // The current settings are read before the base constructor runs, so what it receives as the
    // old value cannot already be the test's own.
    explicit ParametresTemporaires(const TFormatSettings& AParametres)
        : TReglageTemporaire(&DefinirParametresFormat, ParametresFormat(), AParametres) {}
};

TEST(SeparateurMilliers, GroupesDeTroisChiffres) {
    TFormatSettings parametres = TFormatSettings::Francais();
    parametres.ThousandSeparator = u' ';
    ParametresTemporaires temporaires(parametres);
    struct Cas {
        std::int64_t Valeur;
        const char16_t* Attendu;
    };
    // The last row matters because the magnitude of min() is one more than max(): negating it in
    // int64_t would overflow.
    const Cas cas[] = {
        {0, u"0"},
        {7, u"7"},
        {999, u"999"},
        {1000, u"1 000"},
        {123456, u"123 456"},
        {1234567, u"1 234 567"},
        {-999, u"-999"},
        {-1234, u"-1 234"},
        {std::numeric_limits<std::int64_t>::max(), u"9 223 372 036 854 775 807"},
        {std::numeric_limits<std::int64_t>::min(), u"-9 223 372 036 854 775 808"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormaterAvecSeparateurMilliers(c.Valeur), c.Attendu) << c.Valeur;
}

TEST(SeparateurMilliers, SeparateurDesParametresFrancais) {
    EXPECT_EQ(FormaterAvecSeparateurMilliers(1234567), u"1\u00A0234\u00A0567");
}

}  // namespace
}  // namespace vx
