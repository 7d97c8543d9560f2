/*
 * Checks the French message and code carried by HTTP-layer errors, then the splitting and
 * rebuilding of URLs that raise such errors. A message is built from a numeric code and the name
 * of the call that failed, and the exception exposes both the message and the code. The URL type
 * offers Try methods that return false and throwing counterparts (Create, GetUrlComplete) whose
 * exception names the call in question. The cases sit in tables, so a new rule is normally one
 * more row.
 */
#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

TEST(ExceptionWinhttp, MessageSelonLeCodeEtLAppel) {
    // The row decides which parts of the message appear. 12029 prints as eight upper-case hex
    // digits, 0x00002EFD, after the call name and " - ", with the explanation after \r\n. An empty
    // call name drops the name and the dash, and code 0 drops both the hex part and the second
    // line.
    struct Cas {
        std::uint32_t Code;
        const char16_t* Appel;
        const char16_t* Message;
    } cas[] = {
        {12029, u"WinHttpSendRequest",
         u"Échec de la requête http (WinHttpSendRequest - 0x00002EFD)\r\n"
         u"Une connexion avec le serveur n'a pas pu être établie."},
        {12153, u"WinHttpAddRequestHeaders",
         u"Échec de la requête http (WinHttpAddRequestHeaders - 0x00002F79)\r\n"
         u"Entête HTTP invalide."},
        {12178, u"",
         u"Échec de la requête http (0x00002F92)\r\n"
         u"Auncun proxy n'a pu être localisé pour l'URL spécifiée."},
        {12185, u"x",
         u"Échec de la requête http (x - 0x00002F99)\r\nLe contexte pour le "
         u"certificat SSL client ne dispose pas d'une clé privée associée."},
        {12186, u"x",
         u"Échec de la requête http (x - 0x00002F9A)\r\nL'application n'a pas les "
         u"privilèges requis pour accéder à la clé privée associée au certificat "
         u"client."},
        {0x1234ABCD, u"x", u"Échec de la requête http (x - 0x1234ABCD)\r\nErreur non précisée."},
        // A code of the system's table keeps its own text.
        {5, u"x", u"Échec de la requête http (x - 0x00000005)\r\nAccès refusé."},
        {0, u"WinHttpOpen", u"Échec de la requête http (WinHttpOpen)"},
        {0, u"", u"Échec de la requête http"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(MessageExceptionWinhttp(c.Code, c.Appel), c.Message) << c.Code;
        // The exception has to give the same text as the free function for the same pair, so the
        // two cannot drift apart.
        const EExceptionWinhttp e(c.Code, c.Appel);
        EXPECT_EQ(e.Message(), c.Message);
        EXPECT_EQ(e.Code(), c.Code);
    }
}

TEST(ExceptionWinhttp, LesCodesDuServiceHttpOntUnTexte) {
    // Every code the HTTP layer reports reads as more than the unspecified text.
    for (std::uint32_t code :
         {plateforme::ERROR_WINHTTP_TIMEOUT, plateforme::ERROR_WINHTTP_INVALID_URL,
          plateforme::ERROR_WINHTTP_UNRECOGNIZED_SCHEME,
          plateforme::ERROR_WINHTTP_NAME_NOT_RESOLVED,
          plateforme::ERROR_WINHTTP_OPERATION_CANCELLED, plateforme::ERROR_WINHTTP_CANNOT_CONNECT,
          plateforme::ERROR_WINHTTP_CONNECTION_ERROR, plateforme::ERROR_WINHTTP_RESEND_REQUEST,
          plateforme::ERROR_WINHTTP_INVALID_SERVER_RESPONSE,
          plateforme::ERROR_WINHTTP_REDIRECT_FAILED, plateforme::ERROR_WINHTTP_SECURE_FAILURE,
          plateforme::ERROR_WINHTTP_AUTODETECTION_FAILED}) {
        const String texte = plateforme::TexteErreur(code);
        EXPECT_FALSE(texte.empty()) << code;
        EXPECT_EQ(texte.back(), u'.') << code;
    }
}

TEST(UrlDecomposee, DecoupageEtReconstruction) {
    struct Cas {
        const char16_t* Url;
        const char16_t* Protocole;
        bool Https;
        const char16_t* Serveur;
        std::uint16_t Port;
        const char16_t* Identifiant;
        const char16_t* MotDePasse;
        const char16_t* Chemin;
        const char16_t* Extra;
        const char16_t* Reconstruite;
    } cas[] = {
        {u"https://u:p@h/x", u"https", true, u"h", 443, u"u", u"p", u"/x", u"", u"https://u:p@h/x"},
        {u"HTTP://h:8080/a/b?c=1#f", u"http", false, u"h", 8080, u"", u"", u"/a/b", u"?c=1#f",
         u"http://h:8080/a/b?c=1#f"},
        {u"http://h:80", u"http", false, u"h", 80, u"", u"", u"", u"", u"http://h"},
        {u"ftp://h/f", u"ftp", false, u"h", 80, u"", u"", u"/f", u"", u"ftp://h/f"},
    };
    for (const Cas& c : cas) {
        TypeUrlDecomposee u;
        // ASSERT rather than EXPECT: after a failed split the field checks below would say nothing
        // useful.
        ASSERT_TRUE(u.TrySetUrlComplete(c.Url)) << Utf16VersUtf8(c.Url);
        EXPECT_EQ(u.Protocole, c.Protocole);
        EXPECT_EQ(u.Https, c.Https);
        EXPECT_EQ(u.NomServeur, c.Serveur);
        EXPECT_EQ(u.PortTcp, c.Port);
        EXPECT_EQ(u.Identifiant, c.Identifiant);
        EXPECT_EQ(u.MotDePasse, c.MotDePasse);
        EXPECT_EQ(u.ParamUrl, c.Chemin);
        EXPECT_EQ(u.ExtraInfo, c.Extra);
        EXPECT_EQ(u.GetUrlComplete(), c.Reconstruite);
    }
}

TEST(UrlDecomposee, EchecsNommentLAppel) {
    // In order: no scheme, empty text, no host, port 0, a port above 65535, and an empty scheme.
    for (const char16_t* url :
         {u"h/x", u"", u"http://", u"http://h:0/", u"http://h:99999/", u"://h/x"}) {
        TypeUrlDecomposee u;
        EXPECT_FALSE(u.TrySetUrlComplete(url)) << Utf16VersUtf8(url);
        try {
            // Create has to throw on the same input TrySetUrlComplete refused; the line after it
            // runs only if nothing was thrown.
            TypeUrlDecomposee::Create(url);
            ADD_FAILURE() << Utf16VersUtf8(url);
        } catch (const EExceptionWinhttp& e) {
            EXPECT_NE(e.Message().find(u"(WinHttpCrackUrl - 0x"), String::npos);
            EXPECT_NE(e.Code(), 0u);
        }
    }
    TypeUrlDecomposee sansServeur;
    // Starts non-empty to show that a failed TryGetUrlComplete clears its output instead of
    // leaving the old text there.
    String url = u"reste";
    EXPECT_FALSE(sansServeur.TryGetUrlComplete(url));
    EXPECT_TRUE(url.empty());
    try {
        (void)sansServeur.GetUrlComplete();
        ADD_FAILURE();
    } catch (const EExceptionWinhttp& e) {
        EXPECT_NE(e.Message().find(u"(WinHttpCreateUrl - 0x"), String::npos);
    }
}

}  // namespace
}  // namespace vx
