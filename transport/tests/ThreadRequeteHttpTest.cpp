#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/text/Utf.h"
#include "platform/http/RequeteHttp.h"
#include "testing/PairsBruts.h"
#include "testing/ServeurHttpsEssai.h"
#include "transport/http/ThreadRequeteHttp.h"
#include "transport/url/AutorisationBasique.h"

namespace vx {
namespace {

using tests::TPkiHttpsEssai;
using tests::TServeurHttpsEssai;

// Runs the request to its end; the code of its failure, 0 when it succeeded.
std::uint32_t Executer(TThreadRequeteHttp& AThread) {
    AThread.Start();
    try {
        AThread.AttendreArret();
    } catch (const EExceptionWinhttp& e) {
        return e.Code();
    }
    return 0;
}

TypeRequeteHttp Requete(const std::string& AUrl) {
    TypeRequeteHttp r;
    r.AgentUtilisateur = u"Essai";
    r.Url = Utf8VersUtf16(AUrl);
    r.HttpsSeulement = true;
    return r;
}

TEST(AutorisationBasique, IdentifiantsHorsDeLUrlEtDansLEntete) {
    struct Cas {
        const char16_t* Url;
        const char16_t* SansIdentification;
        const char16_t* Entete;
    } cas[] = {
        {u"https://u:p@h:8443/a/b?c=1", u"https://h:8443/a/b?c=1", u"Authorization: Basic dTpw"},
        {u"https://u@h/m.vxl", u"https://h/m.vxl", u"Authorization: Basic dTo="},
        {u"http://h:80/x", u"http://h/x", u""},
    };
    for (const Cas& c : cas) {
        const auto url = TypeUrlDecomposee::Create(c.Url);
        EXPECT_EQ(UrlSansIdentification(url), c.SansIdentification);
        EXPECT_EQ(EnteteAutorisationBasique(url), c.Entete);
    }
}

TEST(ThreadRequeteHttp, ReponseDUnPairHttpsDeConfianceAvecLEnteteBasique) {
    TPkiHttpsEssai pki;
    TServeurHttpsEssai serveur(pki.Serveur);
    serveur.Servir("/module.vxl", {200, "contenu"});
    const std::string url = "https://moi:secret@127.0.0.1:" + std::to_string(serveur.Port());
    TypeRequeteHttp r = Requete(url + "/module.vxl");
    r.Entetes = EnteteAutorisationBasique(TypeUrlDecomposee::Create(r.Url));
    TThreadRequeteHttp thread(r);
    ASSERT_EQ(Executer(thread), 0u);
    EXPECT_EQ(thread.Statut(), u"200");
    EXPECT_EQ(thread.Reponse(), Octets({'c', 'o', 'n', 't', 'e', 'n', 'u'}));
    EXPECT_EQ(thread.TypeContenu(), u"application/octet-stream");
    const auto requetes = serveur.Requetes();
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].substr(0, requetes[0].find("\r\n")), "GET /module.vxl HTTP/1.1");
    EXPECT_NE(requetes[0].find("Authorization: Basic bW9pOnNlY3JldA=="), std::string::npos);
    EXPECT_NE(requetes[0].find("User-Agent: Essai"), std::string::npos);
}

TEST(ThreadRequeteHttp, StatutDUnCheminAbsent) {
    TPkiHttpsEssai pki;
    TServeurHttpsEssai serveur(pki.Serveur);
    TThreadRequeteHttp thread(Requete(serveur.Url("/absent")));
    ASSERT_EQ(Executer(thread), 0u);
    EXPECT_EQ(thread.Statut(), u"404");
}

TEST(ThreadRequeteHttp, RefusSansRequete) {
    TPkiHttpsEssai pki;
    TServeurHttpsEssai serveur(pki.Serveur);
    // http refused before anything is sent; a server no authority of the
    // stores vouches for refused at the handshake.
    TThreadRequeteHttp http(Requete("http://127.0.0.1:" + std::to_string(serveur.Port()) + "/"));
    EXPECT_EQ(Executer(http), plateforme::ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    TPkiHttpsEssai autrePki;
    TThreadRequeteHttp inconnu(Requete(serveur.Url("/")));
    EXPECT_EQ(Executer(inconnu), plateforme::ERROR_WINHTTP_SECURE_FAILURE);
    EXPECT_TRUE(serveur.Requetes().empty());
}

TEST(ThreadRequeteHttp, DelaiDeConnexionDepasse) {
    // A peer that takes the connection and never answers the handshake.
    std::uint16_t port = 0;
    const plateforme::DescripteurPossede ecoute = tests::EcouteTcpBoucle(port);
    ASSERT_TRUE(ecoute);
    TypeRequeteHttp r = Requete("https://127.0.0.1:" + std::to_string(port) + "/");
    r.Delais.Connexion = 300;
    r.Delais.Reception = 0;
    TThreadRequeteHttp thread(r);
    // The peer never answers: only the connection's time-out ends the
    // request, and it says so.
    EXPECT_EQ(Executer(thread), plateforme::ERROR_WINHTTP_TIMEOUT);
}

TEST(ThreadRequeteHttp, DelaiDeReceptionDepasse) {
    TPkiHttpsEssai pki;
    TServeurHttpsEssai serveur(pki.Serveur);
    serveur.Muet(true);
    TypeRequeteHttp r = Requete(serveur.Url("/lent"));
    r.Delais.Reception = 500;
    TThreadRequeteHttp thread(r);
    // Only the receiving time-out ends a request to a silent server.
    EXPECT_EQ(Executer(thread), plateforme::ERROR_WINHTTP_TIMEOUT);
    serveur.Muet(false);
}

}  // namespace
}  // namespace vx
