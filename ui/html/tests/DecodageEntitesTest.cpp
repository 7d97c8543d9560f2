#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/DecodageEntites.h"

namespace vx {
namespace {

String Repete(StringView AMotif, std::size_t AFois) {
    String r;
    r.reserve(AMotif.size() * AFois);
    for (std::size_t i = 0; i < AFois; ++i) r += AMotif;
    return r;
}

TEST(DecodageEntites, KnownEntitiesAreDecodedAndTheRestStaysAsWritten) {
    struct Cas {
        String Texte;
        String Attendu;
    };
    const Cas cas[] = {
        {u"", u""},
        {u"sans entité", u"sans entité"},
        {u"&", u"&"},
        {u"a &", u"a &"},
        {u"&&", u"&&"},
        {u"&a", u"&a"},
        {u"&eacute", u"&eacute"},
        {u"&amp;", u"&"},
        {u"&#233;", u"é"},
        {u"&#128512;", u"\U0001F600"},
        {u"&#x41;", u"&#x41;"},
        {u"&unknown;", u"&unknown;"},
        {u"&;", u"&;"},
        {u"&amp;lt;", u"&lt;"},
        {u"Questions & r&eacute;ponses", u"Questions & réponses"},
        {u"a & b;", u"a & b;"},
        {u"&&amp;", u"&&"},
        {u"&a&amp;", u"&a&"},
        {u"&eacute&eacute;", u"&eacuteé"},
        // The ";" may lie 32 units after the "&", not one more.
        {u"&#" + String(28, u'0') + u"65;", u"A"},
        {u"&#" + String(29, u'0') + u"65;", u"&#" + String(29, u'0') + u"65;"},
        {Repete(u"&", 1000), Repete(u"&", 1000)},
        {Repete(u"&", 1000) + u"amp;", Repete(u"&", 1000)},
        {Repete(u"&a", 1000) + u";", Repete(u"&a", 1000) + u";"},
        {Repete(u"&amp;", 1000), Repete(u"&", 1000)},
        {Repete(u"&lt;&x;", 1000), Repete(u"<&x;", 1000)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DecoderEntitesTolerant(c.Texte), c.Attendu)
            << Utf16VersUtf8(c.Texte.substr(0, 60));
}

TEST(DecodageEntites, EachUnitIsReadAFewTimesAtMost) {
    // A unit is read by the run it belongs to, by the one "&" whose entity
    // it could end, and by the name looked up there: three times at most,
    // whatever the "&" and ";" around it.
    constexpr std::size_t kMio = std::size_t{1} << 20;
    const String textes[] = {
        Repete(u"&", kMio),
        Repete(u"&a", kMio / 2),
        Repete(u"&", kMio - 1) + u";",
        Repete(Repete(u"&", 40) + u";", kMio / 41),
        Repete(u"&unknown;", kMio / 9),
        Repete(u"&amp;", kMio / 5),
        Repete(u"x", kMio),
    };
    for (const String& texte : textes) {
        std::size_t lus = 0;
        DecoderEntitesTolerant(texte, &lus);
        EXPECT_LE(lus, 3 * texte.size()) << Utf16VersUtf8(texte.substr(0, 60));
        EXPECT_GE(lus, texte.size()) << "every unit is read";
    }
}

}  // namespace
}  // namespace vx
