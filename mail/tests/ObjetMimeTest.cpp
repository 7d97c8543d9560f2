#include <gtest/gtest.h>

#include <string>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "mail/mime/ObjetMime.h"

namespace vx {
namespace {

std::string Texte(const TObjetMime& AObjet, const std::vector<String>& AExtras = {},
                  bool AConteneur = false) {
    return Utf16VersUtf8(AObjet.EnChaine(AExtras, AConteneur));
}

TEST(ObjetMime, UneFeuilleEcritSesEntetesPuisSonCorpsSansSesBlancs) {
    TObjetMime feuille(u"text/html; charset=\"us-ascii\"", u"7bit");
    feuille.SetContenu(u"\r\n  <html>caf&eacute;</html>\r\n\r\n\t ");
    EXPECT_EQ(Texte(feuille, {u"Subject: essai"}, true),
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/html;\r\n"
              "\tcharset=\"us-ascii\"\r\n"
              "Content-Transfer-Encoding: 7bit\r\n"
              "Subject: essai\r\n"
              "\r\n"
              "<html>caf&eacute;</html>\r\n");
}

TEST(ObjetMime, UnMultipartEcritSesEnfantsEntreSesSeparateurs) {
    TObjetMime racine(u"multipart/related; type=\"text/html\"; boundary=\"Sep\"", u"");
    racine.SetSeparateur(u"Sep");
    racine.AjouterSection(u"text/html", u"7bit").SetContenu(u"<p>a</p>");
    TObjetMime& image = racine.AjouterSection(u"image/png", u"base64");
    image.AjouterEntete(u"Content-ID: <img1>");
    image.SetContenu(u"iVBO");
    EXPECT_EQ(Texte(racine, {}, true),
              "MIME-Version: 1.0\r\n"
              "Content-Type: multipart/related;\r\n"
              "\ttype=\"text/html\";\r\n"
              "\tboundary=\"Sep\"\r\n"
              "\r\n"
              "This is a multi-part message in MIME format.\r\n"
              "\r\n--Sep\r\n"
              "Content-Type: text/html\r\n"
              "Content-Transfer-Encoding: 7bit\r\n"
              "\r\n<p>a</p>\r\n"
              "\r\n--Sep\r\n"
              "Content-Type: image/png\r\n"
              "Content-Transfer-Encoding: base64\r\n"
              "Content-ID: <img1>\r\n"
              "\r\niVBO\r\n"
              "\r\n--Sep--\r\n");
    // Not the outermost entity: no version line, no preamble.
    const std::string interne = Texte(racine);
    EXPECT_EQ(interne.find("MIME-Version"), std::string::npos);
    EXPECT_EQ(interne.find("This is a multi-part"), std::string::npos);
    EXPECT_EQ(interne.rfind("Content-Type: multipart/related;\r\n", 0), 0u);
}

TEST(ObjetMime, LePliageNeCoupePasApresUnBlanc) {
    TObjetMime objet(u"x/y; a=1 ; b=2;c=3; d", u"");
    EXPECT_EQ(Texte(objet).substr(0, Texte(objet).find("\r\n\r\n")),
              "Content-Type: x/y;\r\n\ta=1 ; b=2;c=3;\r\n\td");
    TObjetMime debut(u"", u"");
    debut.AjouterEntete(u"; z");
    EXPECT_NE(Texte(debut).find("\r\n;\r\n\tz\r\n"), std::string::npos);
}

TEST(ObjetMime, UnEnfantUniqueReduitPrendLaPlaceDeSonParent) {
    TObjetMime racine(u"multipart/mixed; boundary=\"A\"", u"");
    racine.SetSeparateur(u"A");
    racine.SetReduireSiUneSeuleSection(true);
    TObjetMime& corps = racine.AjouterSection(u"multipart/alternative; boundary=\"A_Corps\"", u"");
    corps.SetSeparateur(u"A_Corps");
    corps.SetReduireSiUneSeuleSection(true);
    corps.AjouterSection(u"text/html", u"7bit").SetContenu(u"x");
    EXPECT_EQ(Texte(racine, {u"Subject: s"}, true),
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/html\r\n"
              "Content-Transfer-Encoding: 7bit\r\n"
              "Subject: s\r\n"
              "\r\nx\r\n");
    // Without the flag the single child keeps its boundary.
    racine.SetReduireSiUneSeuleSection(false);
    EXPECT_NE(Texte(racine).find("\r\n--A\r\n"), std::string::npos);
    // Two children are never reduced.
    racine.SetReduireSiUneSeuleSection(true);
    racine.AjouterSection(u"text/plain", u"").SetContenu(u"y");
    EXPECT_NE(Texte(racine).find("\r\n--A--\r\n"), std::string::npos);
}

TEST(ObjetMime, LesEntetesSortentSur7BitsEtSansRetourInjecte) {
    TObjetMime objet(u"text/plain", u"");
    objet.SetContenu(u"x");
    const std::string texte = Texte(objet, {U8("Subject: \xC3\xA9t\xC3\xA9\r\nBcc: x@y")}, true);
    EXPECT_NE(texte.find("Subject: =?utf-8?Q?=C3=A9t=C3=A9?=  Bcc: x@y\r\n"), std::string::npos);
    EXPECT_EQ(texte.find("\r\nBcc"), std::string::npos);
}

TEST(ObjetMime, ViderRetireLesEnfantsEtGardeLeReste) {
    TObjetMime racine(u"multipart/mixed", u"");
    racine.AjouterEntete(u"X-A: 1");
    racine.SetContenu(u"corps");
    racine.AjouterSection(u"text/plain", u"");
    racine.AjouterSection(u"text/plain", u"");
    ASSERT_EQ(racine.NombreSections(), 2u);
    EXPECT_THROW(racine.Section(2), ERangeError);
    racine.Vider();
    EXPECT_EQ(racine.NombreSections(), 0u);
    EXPECT_EQ(racine.Entetes(), (std::vector<String>{u"Content-Type: multipart/mixed", u"X-A: 1"}));
    EXPECT_EQ(Texte(racine), "Content-Type: multipart/mixed\r\nX-A: 1\r\n\r\ncorps\r\n");
}

TEST(ObjetMime, LeBase64EstEnLignesDe76) {
    Octets octets(100);
    for (std::size_t i = 0; i < octets.size(); ++i) octets[i] = Octet(i * 7);
    const std::string b64 = Utf16VersUtf8(TObjetMime::EncoderEnBase64(octets));
    ASSERT_EQ(b64.size(), 136u + 2u);
    EXPECT_EQ(b64.find("\r\n"), 76u);
    EXPECT_EQ(b64.substr(0, 8), "AAcOFRwj");
    EXPECT_EQ(b64.substr(b64.size() - 4), "tQ==");
    EXPECT_EQ(Utf16VersUtf8(TObjetMime::EncoderEnBase64({})), "");
}

}  // namespace
}  // namespace vx
