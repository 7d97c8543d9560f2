// Requests over the system's HTTP service against real peers on loopback:
// a web server, an authenticating proxy (also tunnelling https), a
// scripted old proxy and TLS servers limited to one protocol version.

#include <gtest/gtest.h>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/tests/SessionClientsHttpEssai.h"
#include "platform/certificats/CertificatX509.h"
#include "testing/PairsBruts.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/VerificationExceptions.h"
#include "testing/pairs_http/PairHttpScripte.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/PairServeurTls.h"
#include "testing/pairs_http/PairSquid.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

using tests::TSessionClientsHttpEssai;
namespace wh = plateforme::winhttp;

// Bytes that show a lost or repeated piece.
std::string Motif(std::size_t ATaille) {
    std::string s(ATaille, '\0');
    for (std::size_t i = 0; i < ATaille; ++i)
        s[i] = static_cast<char>('a' + (i * 7 + i / 8192) % 26);
    return s;
}

std::string Corps(const TRequeteHttp& ARequete) {
    return std::string(ARequete.Reponse().begin(), ARequete.Reponse().end());
}

// One request on a fresh client of the session; run by the test through
// Executer.
struct Echange {
    Echange(TSessionClientsHttp& ASession, const String& AServeur, std::uint16_t APort,
            const String& AChemin, bool AHttps = false, const String& AMethode = u"GET")
        : Client(ASession, AServeur, APort),
          Requete(Client, Creer<TAttenteBloquante>(), AMethode, AChemin, AHttps, false,
                  u"HTTP/1.1") {}
    void Executer() { Requete.Executer({}, u"", true, 0, nullptr); }

    TClientHttp Client;
    TRequeteHttp Requete;
};

class ServeurWeb : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FServeur = new tests::TPairNginx;
        FServeur->Servir("/octets", Motif(20000));
        FServeur->Servir("/vide", "");
        FServeur->Servir("/type-499", "t", "application/" + std::string(487, 'x'));
        FServeur->Servir("/type-500", "t", "application/" + std::string(488, 'x'));
        FServeur->Demarrer();
    }
    static void TearDownTestSuite() {
        delete FServeur;
        FServeur = nullptr;
    }
    static tests::TPairNginx* FServeur;
    TSessionClientsHttpEssai FSession;
};
tests::TPairNginx* ServeurWeb::FServeur = nullptr;

TEST_F(ServeurWeb, CorpsLuEntierAvecStatutEtVersion) {
    Echange e(FSession, u"127.0.0.1", FServeur->Port(), u"/octets");
    e.Executer();
    EXPECT_EQ(e.Requete.StatutReponse(), u"200");
    EXPECT_EQ(e.Requete.StrStatutReponse(), u"OK");
    EXPECT_EQ(e.Requete.VersionReponse(), u"HTTP/1.1");
    EXPECT_EQ(Corps(e.Requete), Motif(20000));
    EXPECT_NE(e.Requete.TousLesEntetesReponse().find(u"Content-Length: 20000\r\n"), String::npos);
}

TEST_F(ServeurWeb, CorpsVideEtPageAbsente) {
    Echange vide(FSession, u"127.0.0.1", FServeur->Port(), u"/vide");
    vide.Executer();
    EXPECT_EQ(vide.Requete.StatutReponse(), u"200");
    EXPECT_TRUE(vide.Requete.Reponse().empty());
    Echange absente(FSession, u"127.0.0.1", FServeur->Port(), u"/absente");
    absente.Executer();
    EXPECT_EQ(absente.Requete.StatutReponse(), u"404");
}

TEST_F(ServeurWeb, TypeDeContenuDe499CaracteresLuDe500Vide) {
    Echange e499(FSession, u"127.0.0.1", FServeur->Port(), u"/type-499");
    e499.Executer();
    EXPECT_EQ(e499.Requete.TypeMimeReponse(), u"application/" + String(487, u'x'));
    Echange e500(FSession, u"127.0.0.1", FServeur->Port(), u"/type-500");
    e500.Executer();
    EXPECT_EQ(e500.Requete.StatutReponse(), u"200");
    EXPECT_EQ(e500.Requete.TypeMimeReponse(), u"");
    // The whole header block is read whatever its length.
    EXPECT_NE(e500.Requete.TousLesEntetesReponse().find(String(488, u'x')), String::npos);
}

TEST_F(ServeurWeb, EnvoiParMorceauxDe4000Octets) {
    const std::string contenu = Motif(10000);
    Echange e(FSession, u"127.0.0.1", FServeur->Port(), u"/depot/envoi.bin", false, u"PUT");
    std::vector<std::uint32_t> positions;
    e.Requete.Executer({}, u"Content-Type: application/octet-stream", true, 10000,
                       [&](std::uint32_t AEcrits) {
                           positions.push_back(AEcrits);
                           const std::size_t n = std::min<std::size_t>(4000, 10000 - AEcrits);
                           return Octets(contenu.begin() + AEcrits, contenu.begin() + AEcrits + n);
                       });
    EXPECT_EQ(e.Requete.StatutReponse(), u"201");
    EXPECT_EQ(positions, (std::vector<std::uint32_t>{0, 4000, 8000}));
    EXPECT_EQ(FServeur->Depose("envoi.bin"), contenu);
}

TEST_F(ServeurWeb, CorpsEnvoyeAvecLaRequete) {
    const std::string contenu = Motif(3000);
    Echange e(FSession, u"127.0.0.1", FServeur->Port(), u"/depot/direct.bin", false, u"PUT");
    e.Requete.Executer(Octets(contenu.begin(), contenu.end()), u"", true, 0, nullptr);
    EXPECT_EQ(e.Requete.StatutReponse(), u"201");
    EXPECT_EQ(FServeur->Depose("direct.bin"), contenu);
}

TEST(RequeteHttpReseau, ServeurAbsentEchoueEtLaRequeteSeFerme) {
    std::uint16_t port = tests::PortTcpLibre();
    TSessionClientsHttpEssai session;
    auto e = std::make_unique<Echange>(session, u"127.0.0.1", port, u"/");
    const String message = tests::MessageTexteDe<EExceptionWinhttp>([&] { e->Executer(); });
    EXPECT_EQ(message.substr(0, message.find(u'\r')),
              u"Échec de la requête http (API_SEND_REQUEST - 0x00002EFD)");
    e.reset();
    EXPECT_EQ(session.Fins, 1);
}

TEST(RequeteHttpReseau, InterrompreAvantExecuterAvecUnServeurMuet) {
    // Connections are taken by the system's backlog and never answered.
    std::uint16_t port = 0;
    const auto ecoute = tests::EcouteTcpBoucle(port);
    ASSERT_TRUE(ecoute);
    TSessionClientsHttpEssai session;
    Echange e(session, u"127.0.0.1", port, u"/");
    e.Requete.Interrompre();
    tests::AttendreErreur<EAbort>([&] { e.Executer(); }, u"La requête HTTP a été interrompue.");
}

TEST(RequeteHttpReseau, ArretDeLApplicationPendantLAttenteDeLaBouclePrincipale) {
    std::uint16_t port = 0;
    const auto ecoute = tests::EcouteTcpBoucle(port);
    ASSERT_TRUE(ecoute);
    RefPtr<IBouclePrincipale> boucle = Creer<TBouclePrincipaleAutonome>();
    TSessionClientsHttpEssai session;
    TClientHttp client(session, u"127.0.0.1", port);
    auto requete = std::make_unique<TRequeteHttp>(client, Creer<TAttenteBouclePrincipale>(boucle),
                                                  u"GET", u"/", false, false, u"HTTP/1.1");
    // The stop comes while the request waits, as a task of the loop.
    boucle->Poster([&] { boucle->Terminer(); });
    tests::AttendreErreur<EAbort>([&] { requete->Executer({}, u"", true, 0, nullptr); },
                                  u"Arrêt de l'application en cours...");
    // Closing still waits for the service to let the request go.
    requete.reset();
    EXPECT_EQ(session.Fins, 1);
}

// --- Proxy -------------------------------------------------------------

struct CasSchema {
    tests::SchemaPairSquid Schema;
    std::uint32_t Drapeau;
};

class ProxyAuthentifiant : public ::testing::TestWithParam<CasSchema> {
protected:
    void SetUp() override {
        FOrigine.Servir("/page", "corps de l'origine");
        FOrigine.Demarrer();
        FProxy = std::make_unique<tests::TPairSquid>(GetParam().Schema, "alice", "secret");
        FSession = std::make_unique<TSessionClientsHttpEssai>(TypeInfoCreationSessionClientsHttp{},
                                                              Utf8VersUtf16(FProxy->Adresse()));
    }
    std::unique_ptr<Echange> Page() {
        return std::make_unique<Echange>(*FSession, u"127.0.0.1", FOrigine.Port(), u"/page");
    }
    tests::TPairNginx FOrigine;
    std::unique_ptr<tests::TPairSquid> FProxy;
    std::unique_ptr<TSessionClientsHttpEssai> FSession;
};

TEST_P(ProxyAuthentifiant, IdentifiantsStockesEnvoyesDesLePremierEnvoi) {
    FSession->Stocker("alice", "secret", GetParam().Drapeau);
    auto e = Page();
    e->Executer();
    EXPECT_EQ(e->Requete.StatutReponse(), u"200");
    EXPECT_EQ(Corps(e->Requete), "corps de l'origine");
    // Asked only before the first send: no 407 reached the request.
    ASSERT_EQ(FSession->Questions.size(), 1u);
    EXPECT_EQ(FSession->Questions[0].Schemas, 0u);
    const auto journal = FProxy->Journal(200);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().Statut, 200);
    EXPECT_EQ(journal.back().Utilisateur, "alice");
    // Basic needs no challenge: the very first request carried them.
    if (GetParam().Schema == tests::SchemaPairSquid::Basique) {
        EXPECT_EQ(journal.size(), 1u);
    }
}

TEST_P(ProxyAuthentifiant, IdentifiantsDonnesAu407UnSeulRenvoi) {
    FSession->AjouterPourRefus("alice", "secret", GetParam().Drapeau);
    auto e = Page();
    e->Executer();
    EXPECT_EQ(e->Requete.StatutReponse(), u"200");
    // Only the second answer's body: nothing of the proxy's page.
    EXPECT_EQ(Corps(e->Requete), "corps de l'origine");
    ASSERT_EQ(FSession->Questions.size(), 2u);
    EXPECT_TRUE(FSession->Questions[1].Schemas & GetParam().Drapeau);
    EXPECT_EQ(FSession->Questions[1].PremierSchema, GetParam().Drapeau);
    EXPECT_EQ(FSession->Questions[1].Proxy, Utf8VersUtf16(FProxy->Adresse()));
    const auto journal = FProxy->Journal(200);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal.front().Statut, 407);
    EXPECT_EQ(journal.back().Statut, 200);
    EXPECT_EQ(journal.back().Utilisateur, "alice");
}

TEST_P(ProxyAuthentifiant, Sans407Repondu) {
    auto e = Page();
    e->Executer();
    EXPECT_EQ(e->Requete.StatutReponse(), u"407");
    EXPECT_NE(Corps(e->Requete).find("</html>"), std::string::npos);
    EXPECT_EQ(FSession->Questions.size(), 2u);
}

TEST_P(ProxyAuthentifiant, MauvaisIdentifiantsPuisBons) {
    FSession->Stocker("alice", "faux", GetParam().Drapeau);
    FSession->AjouterPourRefus("alice", "secret", GetParam().Drapeau);
    auto e = Page();
    e->Executer();
    EXPECT_EQ(e->Requete.StatutReponse(), u"200");
    EXPECT_EQ(Corps(e->Requete), "corps de l'origine");
}

TEST_P(ProxyAuthentifiant, HttpsParUnTunnel) {
    tests::TPkiHttpsEssai pki;
    tests::TServeurHttpsEssai origine(pki.Serveur);
    origine.Servir("/secret", {200, "corps https"});
    // A session made now trusts the test authority.
    TSessionClientsHttpEssai session({}, Utf8VersUtf16(FProxy->Adresse()));
    {
        Echange refus(session, u"127.0.0.1", origine.Port(), u"/secret", true);
        refus.Executer();
        EXPECT_EQ(refus.Requete.StatutReponse(), u"407");
    }
    session.Stocker("alice", "secret", GetParam().Drapeau);
    Echange e(session, u"127.0.0.1", origine.Port(), u"/secret", true);
    e.Executer();
    EXPECT_EQ(e.Requete.StatutReponse(), u"200");
    EXPECT_EQ(Corps(e.Requete), "corps https");
    const auto journal = FProxy->Journal(200);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().Methode, "CONNECT");
    EXPECT_EQ(journal.back().Utilisateur, "alice");
}

// A body in pieces cannot be replayed by the service: a re-send asks for
// it again from its start.
TEST_P(ProxyAuthentifiant, EnvoiParMorceauxAuTraversDuProxy) {
    const std::string contenu = Motif(10000);
    auto envoyer = [&](const std::string& ANom, std::vector<std::uint32_t>& APositions) {
        Echange e(*FSession, u"127.0.0.1", FOrigine.Port(), Utf8VersUtf16("/depot/" + ANom), false,
                  u"PUT");
        e.Requete.Executer({}, u"", true, 10000, [&](std::uint32_t AEcrits) {
            APositions.push_back(AEcrits);
            const std::size_t n = std::min<std::size_t>(4000, 10000 - AEcrits);
            return Octets(contenu.begin() + AEcrits, contenu.begin() + AEcrits + n);
        });
        return e.Requete.StatutReponse();
    };
    std::vector<std::uint32_t> auRefus;
    FSession->AjouterPourRefus("alice", "secret", GetParam().Drapeau);
    EXPECT_EQ(envoyer("refus.bin", auRefus), u"201");
    EXPECT_EQ(FOrigine.Depose("refus.bin"), contenu);
    ASSERT_GE(auRefus.size(), 3u);
    EXPECT_EQ(std::vector<std::uint32_t>(auRefus.end() - 3, auRefus.end()),
              (std::vector<std::uint32_t>{0, 4000, 8000}));
    std::vector<std::uint32_t> stockes;
    FSession->Stocker("alice", "secret", GetParam().Drapeau);
    EXPECT_EQ(envoyer("stockes.bin", stockes), u"201");
    EXPECT_EQ(FOrigine.Depose("stockes.bin"), contenu);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, ProxyAuthentifiant,
    ::testing::Values(CasSchema{tests::SchemaPairSquid::Basique, wh::WINHTTP_AUTH_SCHEME_BASIC},
                      CasSchema{tests::SchemaPairSquid::Digest, wh::WINHTTP_AUTH_SCHEME_DIGEST}),
    [](const auto& AInfo) {
        return AInfo.param.Schema == tests::SchemaPairSquid::Basique ? std::string("Basique")
                                                                     : std::string("Digest");
    });

// An old proxy that answers in HTTP/1.0 and offers only Windows
// authentication; ARemplissage makes its headers long.
std::string Refus407(const std::string& AVersionHttp, const std::string& AVia,
                     std::size_t ARemplissage = 0) {
    return AVersionHttp + " 407 Proxy Authentication Required\r\n" +
           (ARemplissage ? "X-Remplissage: " + std::string(ARemplissage, 'r') + "\r\n" : "") +
           "Server: ancien-proxy\r\nProxy-Authenticate: NTLM\r\nVia: " + AVia +
           "\r\nContent-Type: text/html\r\nContent-Length: 5\r\nConnection: close\r\n\r\nrefus";
}

TEST(ProxyAncien, VersionHttpIncorrecte) {
    struct Cas {
        const char* Nom;
        std::string Reponse;
        String DebutMessage;  // "": a normal return
    };
    const String squid27 =
        u"L'authentification Windows a échoué car vous utilisez la version 2.7 de Squid qui ne "
        u"gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\nHTTP/1.0 407";
    const std::vector<Cas> cas{
        {"Squid 2.7", Refus407("HTTP/1.0", "1.0 p:3128 (squid/2.7.STABLE9)"), squid27},
        {"Squid 2.7, entêtes longs", Refus407("HTTP/1.0", "1.0 p:3128 (squid/2.7.STABLE9)", 800),
         squid27},
        {"sans version connue", Refus407("HTTP/1.0", "1.0 p:3128"),
         u"L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP "
         u"version 1.1\r\nEntêtes HTTP :\r\nHTTP/1.0 407"},
        {"HTTP/1.1", Refus407("HTTP/1.1", "1.1 p:3128 (squid/2.7.STABLE9)"), u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        tests::TPairHttpScripte proxy({c.Reponse});
        TSessionClientsHttpEssai session({}, Utf8VersUtf16(proxy.Adresse()));
        Echange e(session, u"127.0.0.1", 9, u"/");
        if (c.DebutMessage.empty()) {
            e.Executer();
            EXPECT_EQ(e.Requete.StatutReponse(), u"407");
            EXPECT_EQ(Corps(e.Requete), "refus");
        } else {
            const String message = tests::MessageTexteDe([&] { e.Executer(); });
            EXPECT_EQ(message.substr(0, c.DebutMessage.size()), c.DebutMessage)
                << Utf16VersUtf8(message);
            EXPECT_NE(message.find(u"\r\nProxy-Authenticate: NTLM\r\n"), String::npos);
        }
        ASSERT_EQ(proxy.Requetes().size(), 1u);
        EXPECT_EQ(proxy.Requetes()[0].rfind("GET http://127.0.0.1:9/ HTTP/1.1\r\n", 0), 0u);
    }
}

// --- TLS versions and certificates -------------------------------------

class ServeurTls : public ::testing::Test {
protected:
    // A request to the TLS server with the session's settings; its status,
    // or the code of the failure.
    static std::string Essayer(const tests::TPairServeurTls& AServeur,
                               TypeInfoCreationSessionClientsHttp AInfo,
                               const String& AHote = u"127.0.0.1") {
        TSessionClientsHttpEssai session(AInfo);
        Echange e(session, AHote, AServeur.Port(), u"/", true);
        try {
            e.Executer();
        } catch (const EExceptionWinhttp& erreur) {
            return std::to_string(erreur.Code());
        }
        return Utf16VersUtf8(e.Requete.StatutReponse());
    }
    static TypeInfoCreationSessionClientsHttp Reglages(bool ASansTls1_3, bool AAnciennes) {
        TypeInfoCreationSessionClientsHttp info;
        info.SansSupportTls1_3 = ASansTls1_3;
        info.AnciennesVersionsTLS = AAnciennes;
        return info;
    }
    tests::TPkiHttpsEssai FPki;
};

TEST_F(ServeurTls, Tls1_3SeulementAtteintSaufSansTls1_3) {
    tests::TPairServeurTls serveur(*FPki.Serveur, tests::VersionsPairTls::Tls1_3Seulement);
    EXPECT_EQ(Essayer(serveur, Reglages(false, false)), "200");
    EXPECT_EQ(Essayer(serveur, Reglages(true, false)), "12175");
}

TEST_F(ServeurTls, Tls1_1SeulementAvecLesAnciennesVersions) {
    tests::TPairServeurTls serveur(*FPki.Serveur, tests::VersionsPairTls::Tls1_1Seulement);
    EXPECT_EQ(Essayer(serveur, Reglages(false, false)), "12175");
    EXPECT_EQ(Essayer(serveur, Reglages(false, true)), "200");
}

TEST_F(ServeurTls, DemandeDeCertificatClientRepondueSansCertificat) {
    tests::TPairServeurTls serveur(*FPki.Serveur, tests::VersionsPairTls::Tls1_2Seulement, true);
    EXPECT_EQ(Essayer(serveur, Reglages(false, false)), "200");
}

TEST_F(ServeurTls, AutoriteInconnueOuNomFauxRefuses) {
    plateforme::DemandeCertificat demande;
    demande.Sujet = "CN=127.0.0.1";
    demande.AdressesIp = {"127.0.0.1"};
    demande.Debut = std::time(nullptr) - 3600;
    demande.Fin = std::time(nullptr) + 86400;
    const auto inconnu = plateforme::FabriquerCertificat(demande, nullptr);
    ASSERT_TRUE(inconnu);
    tests::TPairServeurTls autoSigne(*inconnu, tests::VersionsPairTls::Tls1_2Seulement);
    EXPECT_EQ(Essayer(autoSigne, Reglages(false, false)), "12175");
    // The trusted certificate names 127.0.0.1, not "localhost".
    tests::TPairServeurTls serveur(*FPki.Serveur, tests::VersionsPairTls::Tls1_2Seulement);
    EXPECT_EQ(Essayer(serveur, Reglages(false, false), u"localhost"), "12175");
    EXPECT_EQ(Essayer(serveur, Reglages(false, false)), "200");
}

}  // namespace
}  // namespace vx
