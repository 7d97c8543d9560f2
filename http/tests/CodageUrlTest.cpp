#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "http/url/CodageUrl.h"
#include "http/url/ParametresUrl.h"

namespace vx {
namespace {

using namespace CodageUrl;

TEST(CodageUrl, EncodageDesComposantsEtDesParametres) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Composant;
        const char16_t* Parametre;
    } cas[] = {
        {u"a b&c", u"a+b%26c", u"a+b%26c"},
        {u"AZaz09-._~", u"AZaz09-._~", u"AZaz09-._~"},
        {u"!$'()*,;:@", u"%21%24%27%28%29%2A%2C%3B%3A%40", u"!$'()*,;:@"},
        {u"/?#=+%", u"%2F%3F%23%3D%2B%25", u"%2F%3F%23%3D%2B%25"},
        {u"é€", u"%C3%A9%E2%82%AC", u"%C3%A9%E2%82%AC"},
        {u"https://h/p?q=1", u"https%3A%2F%2Fh%2Fp%3Fq%3D1", u"https:%2F%2Fh%2Fp%3Fq%3D1"},
        {u"", u"", u""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EncoderComposantUrl(c.Texte), c.Composant) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(EncoderParametreUrl(c.Texte), c.Parametre) << Utf16VersUtf8(c.Texte);
    }
    // Without the percent flag a "%" already there is left as it is.
    EXPECT_EQ(EchapperUrl(u"a%20b c", URL_ESCAPE_SEGMENT_ONLY), u"a%20b%20c");
}

TEST(CodageUrl, BarresObliquesEtParametres) {
    EXPECT_EQ(UrlSansParametres(u"http://h/a?b=1?c"), u"http://h/a");
    EXPECT_EQ(UrlSansParametres(u"http://h/a"), u"http://h/a");
    EXPECT_EQ(AvecSlashFinal(u"h/a"), u"h/a/");
    EXPECT_EQ(AvecSlashFinal(u"h/a/"), u"h/a/");
    EXPECT_EQ(AvecSlashFinal(u""), u"");
    EXPECT_EQ(SansSlashFinal(u"h/a/"), u"h/a");
    EXPECT_EQ(SansSlashFinal(u"h/a"), u"h/a");
    EXPECT_EQ(SansSlashInitial(u"/r"), u"r");
    EXPECT_EQ(SansSlashInitial(u"r"), u"r");
}

TEST(CodageUrl, ConcatenationDUneBaseEtDUneUrlRelative) {
    struct Cas {
        const char16_t* Base;
        const char16_t* Relative;
        bool ParametresSeulement;
        const char16_t* Resultat;
    } cas[] = {
        {u"http://h/b/?a=1", u"/r?a=2&b=3", false, u"http://h/b/r?a=2&b=3"},
        {u"http://h/b", u"r", false, u"http://h/b/r"},
        {u"http://h/b/", u"", false, u"http://h/b/"},
        {u"http://h/b/?a=1", u"?c=2", false, u"http://h/b?a=1&c=2"},
        {u"http://h/b/?a=1", u"/r?A=9", true, u"http://h/b?a=9"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ConcatenerUrl(c.Base, c.Relative, c.ParametresSeulement), c.Resultat)
            << Utf16VersUtf8(c.Base) << " + " << Utf16VersUtf8(c.Relative);
}

TEST(ParametresUrl, LectureDesParametres) {
    struct Cas {
        const char16_t* Url;
        const char16_t* EnChaine;
    } cas[] = {
        // The last value of a name wins; the first spelling stays.
        {u"http://h/?X=1&x=2", u"?X=2"},
        // An empty value is not taken.
        {u"?a=&b=2&c=", u"?b=2"},
        // A name runs to the first "=", a value to the next "&".
        {u"?a&b=1", u"?a&b=1"},
        {u"?a=1#frag&b=x=y", u"?a=1#frag&b=x=y"},
        {u"?=1&b=2", u"?b=2"},
        {u"sans parametres", u""},
        {u"", u""},
    };
    for (const Cas& c : cas) {
        TypeParametresUrl p;
        p.DecoderUrl(c.Url);
        EXPECT_EQ(p.EnChaine(), c.EnChaine) << Utf16VersUtf8(c.Url);
    }
}

TEST(ParametresUrl, AjoutEtValeurs) {
    TypeParametresUrl p;
    p.DecoderUrl(u"?q=v");
    EXPECT_EQ(p.EnChaine(), u"?q=v");
    const TypeParametresUrl copie = p.Ajouter(u"&R=1&q=w");
    ASSERT_EQ(copie.Liste.size(), 2u);
    EXPECT_EQ(p.EnChaine(), u"?q=w&R=1");
    EXPECT_EQ(p.Valeur(u"r"), u"1");
    EXPECT_EQ(p.Valeur(u"absent"), u"");
    // DecoderUrl starts again from an empty list.
    p.DecoderUrl(u"?z=0");
    EXPECT_EQ(p.EnChaine(), u"?z=0");
}

}  // namespace
}  // namespace vx
