#include <gtest/gtest.h>

#include <string>

#include "foundation/text/Utf.h"
#include "mail/mime/EncodageEnteteMime.h"

namespace vx {
namespace {

String Encoder(std::string_view AUtf8, bool AApparies = false) {
    return TEncodageEnteteMime::EncoderEntete(U8(AUtf8), AApparies);
}

// What a reader makes of a header: folds removed, then adjacent
// encoded-words (only blanks between them) joined and decoded.
std::string Decoder(const String& AEntete) {
    std::string texte;
    for (std::size_t i = 0; i < AEntete.size(); ++i) {
        if (AEntete[i] == u'\r' && i + 1 < AEntete.size() && AEntete[i + 1] == u'\n') {
            ++i;
            continue;
        }
        texte += char(AEntete[i]);
    }
    std::string r;
    bool precedentEncode = false;
    std::string blancs;
    for (std::size_t i = 0; i < texte.size();) {
        if (texte.compare(i, 10, "=?utf-8?Q?") == 0) {
            const std::size_t fin = texte.find("?=", i + 10);
            if (!precedentEncode) r += blancs;
            blancs.clear();
            for (std::size_t j = i + 10; j < fin; ++j) {
                if (texte[j] == '=') {
                    r += char(std::stoi(texte.substr(j + 1, 2), nullptr, 16));
                    j += 2;
                } else {
                    r += texte[j];
                }
            }
            precedentEncode = true;
            i = fin + 2;
        } else if (texte[i] == ' ' || texte[i] == '\t') {
            blancs += texte[i++];
        } else {
            r += blancs;
            blancs.clear();
            r += texte[i++];
            precedentEncode = false;
        }
    }
    return r + blancs;
}

std::vector<std::string> Lignes(const String& AEntete) {
    const std::string texte = Utf16VersUtf8(AEntete);
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        r.push_back(texte.substr(debut, fin - debut));
    r.push_back(texte.substr(debut));
    return r;
}

TEST(EncodageEnteteMime, LesCasCourtsDonnentLaFormeLaPlusCourte) {
    struct Cas {
        const char* Entete;
        bool Apparies;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"Subject: Rapport du lundi", false, "Subject: Rapport du lundi"},
        // Only the accented word, not the blanks around it.
        {"Subject: Votre r\xC3\xA9sultat final", false,
         "Subject: Votre =?utf-8?Q?r=C3=A9sultat?= final"},
        // One encoded blank (3) is cheaper than closing and reopening (12).
        {"Subject: \xC3\xA9t\xC3\xA9 \xC3\xA0 Paris", false,
         "Subject: =?utf-8?Q?=C3=A9t=C3=A9=20=C3=A0?= Paris"},
        // A gap whose encoding costs more than the 12 it saves stays plain,
        // and one that costs exactly as much too...
        {"\xC3\xA9 (a.b.c.d) \xC3\xA8", false, "=?utf-8?Q?=C3=A9?= (a.b.c.d) =?utf-8?Q?=C3=A8?="},
        {"\xC3\xA9 a.b.c.d. \xC3\xA8", false, "=?utf-8?Q?=C3=A9?= a.b.c.d. =?utf-8?Q?=C3=A8?="},
        // ...unless a gap further right still saves: gaps are tried from the
        // left and the first of equal costs wins.
        {"\xC3\xA9 a.b.c.d. \xC3\xA8 x \xC3\xA8", false,
         "=?utf-8?Q?=C3=A9=20a=2Eb=2Ec=2Ed=2E=20=C3=A8=20x=20=C3=A8?="},
        {"\xC3\xA9 x \xC3\xA8 a.b.c.d. \xC3\xA8", false,
         "=?utf-8?Q?=C3=A9=20x=20=C3=A8?= a.b.c.d. =?utf-8?Q?=C3=A8?="},
        // The closing quote goes into the encoded-word with its name, and
        // the opening one follows; the address stays plain.
        {"From: \"Jean Dupr\xC3\xA9\" <jean@ecole.fr>", true,
         "From: =?utf-8?Q?=22Jean=20Dupr=C3=A9=22?= <jean@ecole.fr>"},
        {"From: \"Jean Dupr\xC3\xA9\" <jean@ecole.fr>", false,
         "From: \"Jean =?utf-8?Q?Dupr=C3=A9=22?= <jean@ecole.fr>"},
        // Parentheses are dragged along with the quotes.
        {"To: \"\xC3\x89lise\" (prof) <e@x.fr>", true,
         "To: =?utf-8?Q?=22=C3=89lise=22=20=28prof=29?= <e@x.fr>"},
        // Paired quotes change nothing when no quote is encoded.
        {"To: \"Marc\" \xC3\xA9", true, "To: \"Marc\" =?utf-8?Q?=C3=A9?="},
        {"Subject: \xE2\x82\xAC", false, "Subject: =?utf-8?Q?=E2=82=AC?="},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Utf16VersUtf8(Encoder(c.Entete, c.Apparies)), c.Attendu) << c.Entete;
}

// Many gaps on one line: the same choice as with a few.
TEST(EncodageEnteteMime, LeDepartageAGaucheTientAvecBeaucoupDeLacunes) {
    std::string zeroDAbord = "\xC3\xA9 a.b.c.d. \xC3\xA8", zeroALaFin = "\xC3\xA9";
    for (int i = 0; i < 12; ++i) {
        zeroDAbord += " x \xC3\xA8";
        zeroALaFin += " x \xC3\xA8";
    }
    zeroALaFin += " a.b.c.d. \xC3\xA8";
    // Too long for one encoded-word: compare what a reader gets back and
    // the plain gap.
    const String zero = Encoder(zeroDAbord);
    EXPECT_EQ(Decoder(zero), zeroDAbord);
    EXPECT_EQ(Utf16VersUtf8(zero).find(" a.b.c.d. "), std::string::npos);
    const std::string fin = Utf16VersUtf8(Encoder(zeroALaFin));
    EXPECT_EQ(Decoder(U8(fin)), zeroALaFin);
    EXPECT_NE(fin.find("?= a.b.c.d. =?utf-8?Q?=C3=A8?="), std::string::npos) << fin;
    EXPECT_EQ(fin.find("?= x"), std::string::npos) << fin;
}

// A quote in one of many gaps, quotes paired: encoding that gap would drag
// the trailing parenthesis in and cost more than it saves, so it stays
// plain; the zero-cost gap before the last saving one is encoded.
TEST(EncodageEnteteMime, UnGuillemetDansUneLacuneParmiBeaucoup) {
    std::string entete = "To: \xC3\xA9";
    for (int i = 0; i < 6; ++i) entete += " x \xC3\xA8";
    entete += " \"q\" \xC3\xA8 a.b.c.d. \xC3\xA8";
    for (int i = 0; i < 6; ++i) entete += " y \xC3\xA8";
    entete += " (z) w";
    const std::string encode = Utf16VersUtf8(Encoder(entete, true));
    EXPECT_EQ(Decoder(U8(encode)), entete);
    // Outside the encoded-words: the header's name, the folds between the
    // words of a long run, the quoted gap and the tail.
    std::string dehors;
    for (std::size_t i = 0; i < encode.size();) {
        const std::size_t debut = encode.find("=?utf-8?Q?", i);
        dehors += encode.substr(i, debut == std::string::npos ? std::string::npos : debut - i);
        if (debut == std::string::npos) break;
        i = encode.find("?=", debut + 10) + 2;
    }
    EXPECT_EQ(dehors, "To: \r\n  \"q\" \r\n  (z) w") << encode;
}

TEST(EncodageEnteteMime, UnEnteteAsciiResteTelQuel) {
    const std::string long300 = "Subject: " + std::string(150, 'a') + " " + std::string(140, 'b');
    EXPECT_EQ(Utf16VersUtf8(Encoder(long300)), long300);
}

TEST(EncodageEnteteMime, LesCaracteresDeControleDeviennentDesBlancs) {
    EXPECT_EQ(Utf16VersUtf8(Encoder("Subject: a\r\nBcc: x@y")), "Subject: a  Bcc: x@y");
    EXPECT_EQ(Utf16VersUtf8(Encoder("Subject: \xC3\xA9\r\nBcc: x@y\x7F")),
              "Subject: =?utf-8?Q?=C3=A9?=  Bcc: x@y ");
    // The tab that leads a folded line stays.
    EXPECT_EQ(Utf16VersUtf8(Encoder("\tboundary=\"x\"")), "\tboundary=\"x\"");
}

TEST(EncodageEnteteMime, UnLongSujetAccentueSeCoupeEnMotsDe75AuPlus) {
    std::string sujet;
    for (int i = 0; i < 250; ++i)
        sujet += i % 7 ? "r\xC3\xA9sum\xC3\xA9 " : "\xE2\x82\xAC\xF0\x9F\x98\x80 ";
    sujet += "fin";
    const String encode = Encoder("Subject: " + sujet);
    EXPECT_EQ(Decoder(encode), "Subject: " + sujet);
    for (const std::string& ligne : Lignes(encode)) {
        EXPECT_LE(ligne.size(), 998u);
        for (std::size_t p = 0; (p = ligne.find("=?utf-8?Q?", p)) != std::string::npos; ++p)
            EXPECT_LE(ligne.find("?=", p + 10) + 2 - p, 75u) << ligne;
    }
    for (Char c : encode) EXPECT_LT(c, 128);
}

TEST(EncodageEnteteMime, UnEnteteAsciiDePlusDe998SePlieAvantUnBlanc) {
    std::string entete = "Subject:";
    for (int i = 0; i < 300; ++i) entete += " mot" + std::to_string(i);
    const String encode = Encoder(entete);
    const std::vector<std::string> lignes = Lignes(encode);
    ASSERT_GT(lignes.size(), 1u);
    std::string deplie;
    for (const std::string& l : lignes) {
        EXPECT_LE(l.size(), 998u);
        deplie += l;
    }
    EXPECT_EQ(lignes[1][0], ' ');
    EXPECT_EQ(deplie, entete);
}

TEST(EncodageEnteteMime, UnMorceauEncodeChaqueOctetHorsDuJeuSur) {
    const Octets valeur = {'a', ' ', '"', '(', 0xC3, 0xA9, '*', '_', '='};
    const TypeMorceauEnteteMime m = TypeMorceauEnteteMime::Create(valeur, true);
    EXPECT_EQ(std::string(m.ValeurEncodee.begin(), m.ValeurEncodee.end()),
              "a=20=22=28=C3=A9*=5F=3D");
    EXPECT_TRUE(m.ContientUnCaractereEtendu);
    EXPECT_TRUE(m.ContientUnGuillemet);
    EXPECT_TRUE(m.ContientUneParenthese);
    EXPECT_EQ(m.TailleValeur, 9);
    EXPECT_EQ(m.TailleValeurEncodee, 23);
    const TypeMorceauEnteteMime sansPaires = TypeMorceauEnteteMime::Create(valeur, false);
    EXPECT_FALSE(sansPaires.ContientUnGuillemet);
    EXPECT_FALSE(sansPaires.ContientUneParenthese);
}

}  // namespace
}  // namespace vx
