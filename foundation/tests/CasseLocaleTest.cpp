#include <gtest/gtest.h>

#include <optional>

#include "foundation/text/CasseLocale.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

TEST(CasseLocale, MajusculesFrancaises) {
    struct Cas {
        String Texte, Attendu;
    };
    const Cas cas[] = {
        {U8("Élève"), U8("ÉLÈVE")},
        {U8("straße"), u"STRASSE"},  // the full mapping lengthens the
                                     // text
        {U8("ﬁn"), u"FIN"},
        {u"Sud-Ouest 12", u"SUD-OUEST 12"},
        {u"", u""},
        {u"a\xD800z", u"A\xD800Z"},  // a lone surrogate is carried over
    };
    for (const auto& c : cas)
        EXPECT_EQ(MajusculesSelonLocale(c.Texte), c.Attendu) << Utf16VersUtf8(c.Texte);
}

TEST(CasseLocale, LaLocaleVientDesParametresDeFormat) {
    EXPECT_EQ(MajusculesSelonLocale(u"istanbul"), u"ISTANBUL");
    TFormatSettings turc = ParametresFormat();
    turc.Locale = "tr_TR";
    std::optional<tests::TReglageTemporaire<TFormatSettings>> turquie;
    turquie.emplace(&DefinirParametresFormat, ParametresFormat(), turc);
    const String enTurc = MajusculesSelonLocale(u"istanbul");
    turquie.reset();
    EXPECT_EQ(enTurc, U8("İSTANBUL"));
    EXPECT_EQ(MajusculesSelonLocale(u"istanbul"), u"ISTANBUL");
}

TEST(CasseLocale, MinusculesSelonLaLocale) {
    EXPECT_EQ(MinusculesSelonLocale(U8("ÉCOLE Élève")), U8("école élève"));
    EXPECT_EQ(MinusculesSelonLocale(u""), u"");
    // Turkish keeps its dotted and dotless i apart; French does not.
    EXPECT_EQ(MinusculesSelonLocale(u"ISTANBUL"), u"istanbul");
    TFormatSettings turc = ParametresFormat();
    turc.Locale = "tr_TR";
    std::optional<tests::TReglageTemporaire<TFormatSettings>> turquie;
    turquie.emplace(&DefinirParametresFormat, ParametresFormat(), turc);
    const String enTurc = MinusculesSelonLocale(u"ISTANBUL");
    turquie.reset();
    EXPECT_EQ(enTurc, U8("ıstanbul"));
}

}  // namespace
}  // namespace vx
