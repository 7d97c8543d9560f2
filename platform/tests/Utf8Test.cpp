#include <gtest/gtest.h>

#include "platform/octets/Utf8.h"

namespace vx::plateforme {
namespace {

TEST(Utf8, LesFormesMalFormeesSontRefusees) {
    const struct {
        const char* Cas;
        std::string Octets;
    } cas[] = {
        {"overlong slash", "\xC0\xAF"},
        {"overlong three bytes", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"cut short", "a\xC3"},
        {"lone continuation", "\x80"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80"},
    };
    for (const auto& c : cas) EXPECT_FALSE(Utf8VersUtf16(c.Octets).has_value()) << c.Cas;
}

TEST(Utf8, AllerEtRetourJusquAuxPairesDeSubstitution) {
    const std::u16string texte = u"é€\U0001F600a";
    const std::string utf8 = Utf16VersUtf8(texte);
    EXPECT_EQ(utf8,
              "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
              "a");
    EXPECT_EQ(Utf8VersUtf16(utf8), texte);
    // A lone surrogate has no UTF-8 form of its own.
    EXPECT_EQ(Utf16VersUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");
}

TEST(Utf8, DesOctetsQuiNeSontPasDeLUtf8SontDuLatin1) {
    EXPECT_EQ(Utf8OuLatin1VersUtf16("caf\xC3\xA9"), u"café");
    EXPECT_EQ(Utf8OuLatin1VersUtf16("caf\xE9"), u"café");
    EXPECT_EQ(Utf8OuLatin1VersUtf16(""), u"");
}

TEST(Utf8, UnCaractereLuAvanceDeSaLongueurEtUnRefusNeBougePas) {
    const std::string texte = "\xE2\x82\xAC\xC0";
    std::size_t pos = 0;
    char32_t c = 0;
    ASSERT_TRUE(LireCaractereUtf8(texte, pos, c));
    EXPECT_EQ(c, U'€');
    EXPECT_EQ(pos, 3u);
    EXPECT_FALSE(LireCaractereUtf8(texte, pos, c));
    EXPECT_EQ(pos, 3u);
}

}  // namespace
}  // namespace vx::plateforme
