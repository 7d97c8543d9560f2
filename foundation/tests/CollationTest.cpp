#include <gtest/gtest.h>

#include <optional>

#include "foundation/text/Collation.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

using enum TOptionComparaison;

TEST(Collation, ComparerSelonLocaleFrancaise) {
    struct Cas {
        String A, B;
        TOptionsComparaison Options;
        int Attendu;
    };
    const Cas cas[] = {
        {u"a", u"B", {}, -1},  // by the alphabet, not by code units
        {u"B", u"a", {ocIgnorerCasse}, 1},
        {u"a", u"A", {}, -1},  // case counts: lower case first
        {u"a", u"A", {ocIgnorerCasse}, 0},
        {U8("é"), u"e", {}, 1},
        {U8("é"), u"e", {ocIgnorerCasse}, 1},  // accents still count
        {U8("é"), u"E", {ocIgnorerCasse, ocIgnorerNonEspacants}, 0},
        {U8("é"), u"e", {ocIgnorerNonEspacants}, 0},
        {u"e", u"E", {ocIgnorerNonEspacants}, -1},  // case still counts
        {U8("é"), u"e\u0301", {}, 0},               // canonically equivalent
        {U8("Élève"), u"eleve", {ocIgnorerCasse, ocIgnorerNonEspacants}, 0},
        {u"eleve", U8("Élèves"), {ocIgnorerCasse, ocIgnorerNonEspacants}, -1},
        {u"", u"a", {}, -1},
        {u"", u"", {}, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ComparerSelonLocale(c.A, c.B, c.Options), c.Attendu)
            << Utf16VersUtf8(c.A) << " / " << Utf16VersUtf8(c.B) << " options " << c.Options.Bits();
}

TEST(Collation, LaLocaleVientDesParametresDeFormat) {
    TFormatSettings francais = ParametresFormat();
    EXPECT_EQ(ComparerSelonLocale(U8("ä"), u"z"), -1);
    TFormatSettings suedois = francais;
    suedois.Locale = "sv_SE";  // "ä" comes after "z" in Swedish
    std::optional<tests::TReglageTemporaire<TFormatSettings>> suede;
    suede.emplace(&DefinirParametresFormat, francais, suedois);
    const int enSuedois = ComparerSelonLocale(U8("ä"), u"z");
    suede.reset();
    EXPECT_EQ(enSuedois, 1);
    EXPECT_EQ(ComparerSelonLocale(U8("ä"), u"z"), -1);
}

}  // namespace
}  // namespace vx
