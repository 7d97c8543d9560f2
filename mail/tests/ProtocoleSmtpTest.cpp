/*
 * Checks the text rules of the SMTP client: continuation lines, announced capabilities, Base64,
 * the visible form of a line and the address paths. These functions work on strings or bytes
 * without a connection, so literal cases are enough. LireCapacite adds what one line announces to
 * a record that the caller keeps across lines. Chemin either returns a path ready for a command or
 * throws.
 */
#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "mail/smtp/ProtocoleSmtp.h"

namespace vx {
namespace {

using namespace ProtocoleSmtp;
using M = TypeMethodeAuthSmtp;

// A continuation needs three digits and then a dash straight after them. In "250 mx-1" the dash
// comes later, in the text, so the line is a final one.
TEST(ProtocoleSmtp, LesLignesDeSuiteOntUnCodeAvantLeTiret) {
    EXPECT_TRUE(EstLigneContinuation(u"250-PIPELINING\r\n"));
    EXPECT_TRUE(EstLigneContinuation(u"220-bienvenue\r\n"));
    EXPECT_FALSE(EstLigneContinuation(u"250 OK\r\n"));
    EXPECT_FALSE(EstLigneContinuation(u"-250\r\n"));
    EXPECT_FALSE(EstLigneContinuation(u"25a-x\r\n"));
    EXPECT_FALSE(EstLigneContinuation(u"250 mx-1 prêt\r\n"));
}

// Keywords match whole and in capitals: "PLAINX", "auth plain" and "PIPELINING" with a trailing
// space announce nothing. "AUTH=" is read like "AUTH ".
TEST(ProtocoleSmtp, LesCapacitesSeLisentExactement) {
    struct Cas {
        std::vector<const char16_t*> Textes;
        TypeMethodesAuthSmtp Methodes;
        bool Pipelining, StartTls, Utf8;
    };
    const Cas cas[] = {
        {{u"AUTH=LOGIN PLAIN\r\n"}, {M::masLogin, M::masPlain}, false, false, false},
        {{u"AUTH PLAIN\r\n"}, {M::masPlain}, false, false, false},
        {{u"AUTH XOAUTH2\r\n"}, {M::masXOAuth2}, false, false, false},
        {{u"AUTH PLAINX\r\n"}, {}, false, false, false},
        {{u"AUTH LOGIN OAUTHBEARER XOAUTH2\r\n"},
         {M::masLogin, M::masOauthBearer, M::masXOAuth2},
         false,
         false,
         false},
        {{u"auth plain\r\n"}, {}, false, false, false},
        {{u"PIPELINING\r\n", u"STARTTLS\r\n", u"SMTPUTF8\r\n"}, {}, true, true, true},
        {{u"PIPELINING \r\n", u"STARTTLS X\r\n", u"8BITMIME\r\n"}, {}, false, false, false},
    };
    for (const Cas& k : cas) {
        TypeCapacitesSmtp c;
        // The lines of a row go into the same record, so the capabilities of several lines add up.
        for (const char16_t* t : k.Textes) LireCapacite(t, true, c);
        EXPECT_EQ(c.MethodesAuth, k.Methodes) << Utf16VersUtf8(k.Textes[0]);
        EXPECT_EQ(c.PipeLining, k.Pipelining) << Utf16VersUtf8(k.Textes[0]);
        EXPECT_EQ(c.StartTLS, k.StartTls) << Utf16VersUtf8(k.Textes[0]);
        EXPECT_EQ(c.SmtpUtf8, k.Utf8) << Utf16VersUtf8(k.Textes[0]);
    }
    TypeCapacitesSmtp sansAuth;
    // With false as the second argument, an AUTH line leaves the record untouched.
    LireCapacite(u"AUTH PLAIN\r\n", false, sansAuth);
    EXPECT_TRUE(sansAuth.MethodesAuth.EstVide());
    EXPECT_FALSE(sansAuth.Auth);
}

TEST(ProtocoleSmtp, Base64EtFormeVisible) {
    EXPECT_EQ(Base64({}), u"");
    EXPECT_EQ(Base64({'f'}), u"Zg==");
    EXPECT_EQ(Base64({'f', 'o'}), u"Zm8=");
    EXPECT_EQ(Base64({'f', 'o', 'o'}), u"Zm9v");
    // Zero bytes are ordinary data here, as AUTH PLAIN uses them to separate its fields.
    EXPECT_EQ(Base64({0, 'l', 'o', 'g', 'i', 'n', 0, 'p', 'w', 'd'}), u"AGxvZ2luAHB3ZA==");
    // Bytes above 127 must be taken as unsigned: FF FE FD splits into 63, 63, 59 and 61, which
    // gives "//79".
    EXPECT_EQ(Base64({0xFF, 0xFE, 0xFD}), u"//79");
    EXPECT_EQ(FormeVisible(u"EHLO poste\r\n"), u"EHLO poste<cr><lf>");
    // A line break inside the text is marked and also kept, while the last one is only marked, so
    // a trace does not end in an empty line.
    EXPECT_EQ(FormeVisible(u"a\r\nb\r\n"), u"a<cr><lf>\r\nb<cr><lf>");
}

TEST(ProtocoleSmtp, LesCheminsGardentLAdresseOuPassentLeDomaineEnIdna) {
    struct Cas {
        const char16_t* Adresse;
        bool Utf8;
        const char16_t* Chemin;  // nullptr: refused
    };
    // Without UTF-8 support the domain is lowercased and put into its "xn--" form; with it, the
    // address stays as written. Angle brackets and line breaks are refused either way, since they
    // would end the path or the command early.
    const Cas cas[] = {
        {u"moi@exemple.fr", false, u"<moi@exemple.fr>"},
        {u"moi@exémple.fr", false, u"<moi@xn--exmple-cva.fr>"},
        {u"moi@EXÉMPLE.fr", false, u"<moi@xn--exmple-cva.fr>"},
        {u"moi@exémple.fr", true, u"<moi@exémple.fr>"},
        {u"élodie@exemple.fr", true, u"<élodie@exemple.fr>"},
        // Converting a local part would name another mailbox.
        {u"élodie@exemple.fr", false, nullptr},
        {u"sansarobasé", false, nullptr},
        {u"a@b.fr>\r\nRCPT TO:<c@d.fr", false, nullptr},
        {u"a@b.fr\nDATA", true, nullptr},
        {u"<a@b.fr>", false, nullptr},
        {u"", false, nullptr},
    };
    for (const Cas& k : cas) {
        const std::string nom = Utf16VersUtf8(k.Adresse);
        if (k.Chemin) {
            EXPECT_EQ(Chemin(k.Adresse, k.Utf8), k.Chemin) << nom;
            continue;
        }
        try {
            Chemin(k.Adresse, k.Utf8);
            ADD_FAILURE() << nom << ": accepted";
        } catch (const Exception& e) {
            // The message repeats the address unchanged, so the user can recognise what was typed.
            EXPECT_EQ(e.Message(), u"Adresse e-mail incorrecte \"" + String(k.Adresse) + u"\"")
                << nom;
        }
    }
}

}  // namespace
}  // namespace vx
