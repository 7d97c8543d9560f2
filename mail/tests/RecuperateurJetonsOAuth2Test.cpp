// The interactive grants against the OAuth peer of testing/: what is sent
// to the relay, the device and token endpoints, and what is refused. The
// dialog is played by a launcher that polls at once, noting the intervals
// it was asked to wait.

#include <gtest/gtest.h>

#include <regex>

#include "foundation/core/Exception.h"
#include "foundation/services/AttenteBloquante.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/oauth/RecuperateurJetonsOAuth2.h"
#include "mail/oauth/SondageAutorisation.h"
#include "mail/smtp/ClientSmtp.h"
#include "mail/tests/ControleRelaisEssai.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurOAuthEssai.h"
#include "testing/ServeurSmtpReel.h"
#include "testing/TickCountManuel.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

using tests::TServeurOAuthEssai;

// Turns the outcome into text, so that one comparison checks both that the action threw and what
// it said. The fixed text for "nothing thrown" shows up plainly in a failed comparison; exceptions
// of other types pass through.
std::string Message(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return Utf16VersUtf8(e.Message());
    }
    return "(no exception)";
}

// Gives each test its own certificates, OAuth peer and HTTP sessions. Recuperateur builds an
// object aimed at that peer, whose launcher comes back to Dialogue. A test can then look at both
// sides: Demandes and Intervalles tell what the dialog received, and FServeur tells which requests
// arrived.
class RecuperateurJetons : public ::testing::Test {
protected:
    RecuperateurJetons() {
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
    }

    TRecuperateurJetonsOAuth2ClientGraphique Recuperateur(TypeScenarioOAuth AScenario,
                                                          const String& ASecret = u"",
                                                          bool APkce = true) {
        // The launcher captures this, so the returned object must not outlive the fixture. Two
        // values exercise the encoding: the authorization address already has a query, so further
        // parameters must follow with "&", and the space in "client 1" must be sent as "+".
        return TRecuperateurJetonsOAuth2ClientGraphique(
            RefPtr<IAttente>(Creer<TAttenteBloquante>()), FSessions.get(), AScenario,
            FServeur.UrlU("/relais"), FServeur.UrlU("/autoriser?tenant=ecole"),
            FServeur.UrlU("/appareil"), FServeur.UrlU("/jeton"),
            TypeLoginChiffre::Create(u"client 1"), TypeMotDePasseChiffre::Create(ASecret),
            u"smtp offline_access", u"jean@exemple.fr", APkce, u"<p>Explications</p>",
            [this](const TypeDemandeAutorisation& ADemande, TypeReponseHttpOAuth& AReponse) {
                return Dialogue(ADemande, AReponse);
            });
    }

    // The dialog: polls until an answer, noting what it was given.
    bool Dialogue(const TypeDemandeAutorisation& ADemande, TypeReponseHttpOAuth& AReponse) {
        // Noted before the first poll, so that a cancelled dialog leaves its request behind too.
        Demandes.push_back(ADemande);
        TSondageAutorisation sondage(ADemande);
        // A negative AnnulerApres sets no limit. With 2, the loop polls for i = 0 and i = 1, then
        // returns false, which stands for the user closing the dialog.
        for (int i = 0; i < AnnulerApres || AnnulerApres < 0; ++i) {
            // Read before polling, because the answer may lengthen the interval. Each entry is
            // thus the wait that comes before the poll, and there are as many entries as polls.
            Intervalles.push_back(sondage.IntervalleMs());
            if (sondage.Sonder() == TSondageAutorisation::Reponse) {
                AReponse = sondage.DerniereReponse();
                return true;
            }
        }
        return false;
    }

    tests::TEnvironnementSessionsHttp FEnvHttp;
    // Must stay declared before FServeur, whose initializer uses the certificate; members are
    // built in the order of declaration.
    tests::TPkiHttpsEssai FPki;
    TServeurOAuthEssai FServeur{FPki.Serveur, tests::ControleRelais()};
    RefPtr<ISessionsClientsHttp> FSessions;
    std::vector<TypeDemandeAutorisation> Demandes;
    std::vector<std::uint32_t> Intervalles;
    // Negative means the dialog is not cancelled; a test sets a number of polls instead.
    int AnnulerApres = -1;
};

TEST_F(RecuperateurJetons, CodeGrantAvecPkceParLeRelais) {
    // Two pending answers and then the result: three polls, hence the three intervals and three
    // pull requests expected below.
    FServeur.PullsEnAttente = 2;
    TypeConfigOAuthSmtp jetons;
    ASSERT_TRUE(Recuperateur(soaCodeGrant).DemanderJetonsCodeGrant(nullptr, jetons));

    const auto init = FServeur.RequetesVers("/relais/init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].Type, "application/json; charset=utf-8");
    std::smatch m;
    // The authorization address travels inside the JSON sent to the relay, so it is taken from
    // that request body.
    ASSERT_TRUE(std::regex_search(init[0].Corps, m, std::regex("\"urlredirect\":\"([^\"]*)\"")));
    const std::string url = m[1];
    // The 43 characters of the challenge are a SHA-256 digest in unpadded base64url: 32 bytes are
    // 256 bits, and 256 / 6 rounds up to 43. The fixed order of parameters is part of what is
    // checked.
    EXPECT_TRUE(std::regex_match(
        url, std::regex(FServeur.Url("/autoriser") +
                        "\\?tenant=ecole&response_type=code&client_id=client\\+1"
                        "&redirect_uri=https%3A%2F%2F127\\.0\\.0\\.1%3A\\d+%2Frelais%2Fcallback"
                        "&scope=smtp\\+offline_access&state=[A-Za-z0-9_-]{14}"
                        "&code_challenge_method=S256&code_challenge=[A-Za-z0-9_-]{43}"
                        "&login_hint=jean%40exemple\\.fr")))
        << url;
    // This address is meant for a browser, so the secret must not appear in it, not even as an
    // empty parameter.
    EXPECT_EQ(url.find("client_secret"), std::string::npos);

    ASSERT_EQ(Demandes.size(), 1u);
    // The dialog opens the relay's own page, with the code that the relay gave in reply to init,
    // rather than the long authorization address.
    EXPECT_EQ(Demandes[0].UrlAOuvrir, FServeur.UrlU("/relais") + u"?code=CODE-RELAIS");
    EXPECT_EQ(Demandes[0].Code, u"CODE-RELAIS");
    EXPECT_EQ(Intervalles, (std::vector<std::uint32_t>{5000, 5000, 5000}));
    EXPECT_EQ(FServeur.RequetesVers("/relais/pull").size(), 3u);

    const auto jeton = FServeur.RequetesVers("/jeton");
    ASSERT_EQ(jeton.size(), 1u);
    // "abc" is the authorization code obtained through the relay, not the relay's own CODE-RELAIS.
    // The verifier must accompany it because a challenge was sent earlier. No client_secret is
    // present, since the fixture's default secret is empty.
    EXPECT_TRUE(std::regex_match(jeton[0].Corps,
                                 std::regex("grant_type=authorization_code&client_id=client\\+1"
                                            "&redirect_uri=[^&]+&code=abc"
                                            "&code_verifier=[A-Za-z0-9_-]{43}")))
        << jeton[0].Corps;
    EXPECT_EQ(jeton[0].Type, "application/x-www-form-urlencoded");
    EXPECT_TRUE(jetons.AvecJetons);
    EXPECT_EQ(jetons.JetonAcces.EnClair(), u"acces-1");
    EXPECT_EQ(jetons.JetonActualisation.EnClair(), u"actualisation-1");
}

TEST_F(RecuperateurJetons, UneReponseDUneAutreDemandeEstRefusee) {
    // The peer hands back a state other than the one sent, as if the answer belonged to another
    // request.
    FServeur.EtatRendu = "etat-etranger";
    TypeConfigOAuthSmtp jetons;
    EXPECT_EQ(Message([&] { Recuperateur(soaCodeGrant).DemanderJetonsCodeGrant(nullptr, jetons); }),
              "Réponse incorrecte du serveur, elle ne correspond pas à la demande d'autorisation "
              "faite par ce poste.");
    // The state is compared before the code is exchanged, so a foreign answer costs no token
    // request and leaves the configuration without tokens.
    EXPECT_TRUE(FServeur.RequetesVers("/jeton").empty());
    EXPECT_FALSE(jetons.AvecJetons);
}

TEST_F(RecuperateurJetons, AnnulerPrevientLeRelais) {
    // Far more pending answers than the two polls allowed, so the dialog is sure to be cancelled
    // before a result arrives.
    FServeur.PullsEnAttente = 100;
    AnnulerApres = 2;
    TypeConfigOAuthSmtp jetons;
    EXPECT_FALSE(Recuperateur(soaCodeGrant).DemanderJetonsCodeGrant(nullptr, jetons));
    const auto annulation = FServeur.RequetesVers("/relais/cancel");
    ASSERT_EQ(annulation.size(), 1u);
    // Cancelling sends the same body as polling, so the relay can tell which exchange is being
    // dropped.
    EXPECT_EQ(annulation[0].Corps, FServeur.RequetesVers("/relais/pull")[0].Corps);
    EXPECT_NE(annulation[0].Corps.find("\"code\":\"CODE-RELAIS\""), std::string::npos);
    EXPECT_TRUE(FServeur.RequetesVers("/jeton").empty());
}

// Keeps every line traced.
class TTraceurNote : public TCustomTraceur {
public:
    TTraceurNote() : TCustomTraceur(u"") {}
    String TracerChaine(StringView AChaine) override {
        // Entries are gathered in one string, each ended by a newline, so a test can search the
        // whole trace at once.
        Lignes += Utf16VersUtf8(AChaine) + "\n";
        return String(AChaine);
    }
    std::string Lignes;
};

TEST_F(RecuperateurJetons, DeviceGrantSansIntervalleRalentiSurDemande) {
    // Two pending answers, one request to slow down and the final result make the four polls
    // counted below.
    FServeur.AppareilEnAttente = 2;
    FServeur.RalentirUneFois = true;
    TypeConfigOAuthSmtp jetons;
    TTraceurNote traceur;
    ASSERT_TRUE(
        Recuperateur(soaDeviceGrant, u"s3cret").DemanderJetonsDeviceGrant(&traceur, jetons));
    // Each answer traced, the tokens' values left out.
    EXPECT_NE(traceur.Lignes.find("[TFicheLancementAuthNavigateur.tmPullTimer]\n400, "
                                  "application/json"),
              std::string::npos)
        << traceur.Lignes;
    EXPECT_EQ(traceur.Lignes.find("acces-1"), std::string::npos) << traceur.Lignes;
    EXPECT_EQ(traceur.Lignes.find("actualisation-1"), std::string::npos);
    // The field name stays in the trace with an empty value: a maintainer can see that a token
    // came without seeing it.
    EXPECT_NE(traceur.Lignes.find("\"access_token\":\"\""), std::string::npos);
    const auto appareil = FServeur.RequetesVers("/appareil");
    ASSERT_EQ(appareil.size(), 1u);
    // The request for a device code leaves the secret out; it appears only in the polls of the
    // token endpoint.
    EXPECT_EQ(appareil[0].Corps,
              "client_id=client+1&scope=smtp+offline_access&login_hint=jean%40exemple.fr");
    ASSERT_EQ(Demandes.size(), 1u);
    // The address to open already contains the user code, which is also passed separately for
    // display.
    EXPECT_EQ(Demandes[0].UrlAOuvrir, u"https://127.0.0.1/v?c=WDJB-MJHT");
    EXPECT_EQ(Demandes[0].Code, u"WDJB-MJHT");
    // The lifetime is in milliseconds: 900 seconds, or 15 minutes.
    EXPECT_EQ(Demandes[0].DureeMaxMs, 900000);
    // 5 s without "interval"; "slow_down" first adds 5 s; the pending
    // answers keep the interval.
    EXPECT_EQ(Intervalles, (std::vector<std::uint32_t>{5000, 10000, 10000, 10000}));
    const auto sondages = FServeur.RequetesVers("/jeton");
    ASSERT_EQ(sondages.size(), 4u);
    // The colons of the grant type must be escaped as %3A, as in any form body.
    EXPECT_EQ(sondages[0].Corps,
              "client_id=client+1&client_secret=s3cret&device_code=DEV"
              "&grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Adevice_code");
    EXPECT_EQ(jetons.JetonAcces.EnClair(), u"acces-1");
}

TEST_F(RecuperateurJetons, UnePremiereObtentionSansJetonDActualisationEstRefusee) {
    // A valid answer except that it has no refresh token. Without one, access could not be renewed
    // after the 3600 seconds, so a first grant is refused.
    FServeur.Jetons = R"({"access_token":"acces-1","expires_in":3600})";
    TypeConfigOAuthSmtp jetons;
    // The error quotes the server's answer in full after naming the absent parameter.
    EXPECT_EQ(
        Message([&] { Recuperateur(soaDeviceGrant).DemanderJetonsDeviceGrant(nullptr, jetons); }),
        "La réponse du serveur ne contient pas le paramètre \"refresh_token\" :\r\n"
        "{\"access_token\":\"acces-1\",\"expires_in\":3600}");
    EXPECT_FALSE(jetons.AvecJetons);
}

TEST_F(RecuperateurJetons, UneAdresseHttpHorsBoucleLocaleNEstPasDonneeAuDialogue) {
    // The two adjacent literals form one JSON text; only the http address in it is at odds with
    // the rules.
    FServeur.Appareil =
        R"({"device_code":"DEV","user_code":"U","verification_uri":"http://exemple.fr/v",)"
        R"("expires_in":900})";
    TypeConfigOAuthSmtp jetons;
    EXPECT_EQ(
        Message([&] { Recuperateur(soaDeviceGrant).DemanderJetonsDeviceGrant(nullptr, jetons); }),
        "L'adresse d'authentification \"http://exemple.fr/v\" n'est pas une adresse https : "
        "elle ne sera pas ouverte.");
    // The address is checked before the launcher is called, so the dialog never gets it.
    EXPECT_TRUE(Demandes.empty());
    // Plain http is accepted for the loopback address only. Other schemes and the empty string are
    // refused, since a browser or the system might act on them.
    for (const auto& [url, acceptable] :
         std::vector<std::pair<const char16_t*, bool>>{{u"https://exemple.fr/a", true},
                                                       {u"http://127.0.0.1:8080/a", true},
                                                       {u"http://exemple.fr/a", false},
                                                       {u"file:///etc/passwd", false},
                                                       {u"javascript:alert(1)", false},
                                                       {u"", false}})
        EXPECT_EQ(EstUrlNavigateurAcceptable(url), acceptable) << Utf16VersUtf8(url);
}

TEST_F(RecuperateurJetons, UnCertificatHorsDeLAutoriteEchoueAvantLEnvoi) {
    // Builds a second authority and a server certificate signed by it. The address and dates fit,
    // so the unknown issuer is the one reason left for refusal.
    plateforme::DemandeCertificat demande;
    demande.Sujet = "CN=Autre autorité";
    demande.Autorite = true;
    // Starting an hour back keeps small clock differences from making the certificate look not yet
    // valid.
    demande.Debut = std::time(nullptr) - 3600;
    demande.Fin = std::time(nullptr) + 86400;
    // No issuer is given, so this certificate signs itself and can serve as an authority.
    const auto autre = plateforme::FabriquerCertificat(demande, nullptr);
    demande.Sujet = "CN=127.0.0.1";
    // The same request is reused for the server certificate: the dates carry over, but the
    // authority flag must be taken off.
    demande.Autorite = false;
    demande.AdressesIp = {"127.0.0.1"};
    TServeurOAuthEssai intrus(plateforme::FabriquerCertificat(demande, autre.get()),
                              tests::ControleRelais());
    // Built by hand rather than through the fixture's helper, because it has to aim at the other
    // server. The device grant uses neither the relay nor the authorization address, so both stay
    // empty.
    TRecuperateurJetonsOAuth2ClientGraphique recuperateur(
        RefPtr<IAttente>(Creer<TAttenteBloquante>()), FSessions.get(), soaDeviceGrant, u"", u"",
        intrus.UrlU("/appareil"), intrus.UrlU("/jeton"), TypeLoginChiffre::Create(u"c"),
        TypeMotDePasseChiffre::Create(u""), u"smtp", u"", false, u"",
        [](const TypeDemandeAutorisation&, TypeReponseHttpOAuth&) { return false; });
    TypeConfigOAuthSmtp jetons;
    EXPECT_THROW(recuperateur.DemanderJetonsDeviceGrant(nullptr, jetons), Exception);
    // The failure comes during the TLS handshake, so no HTTP request, and hence no client
    // identifier, reaches the peer.
    EXPECT_TRUE(intrus.Requetes().empty());
}

TEST_F(RecuperateurJetons, LActualisationSynchroneEnvoieLeSecretMemeVide) {
    TypeConfigOAuthSmtp config;
    config.IdClient = TypeLoginChiffre::Create(u"c");
    config.SecretClient = TypeMotDePasseChiffre::Create(u"");
    config.JetonActualisation = TypeMotDePasseChiffre::Create(u"r");
    config.PointTermJeton = FServeur.UrlU("/jeton");
    EXPECT_TRUE(ActualiserJetonsOAuthSmtp(FSessions.get(), Creer<TAttenteBloquante>(), config));
    // Renewal writes client_secret even when it is empty, whereas the code exchange leaves an
    // empty secret out. A change to one must not carry over to the other.
    EXPECT_EQ(FServeur.RequetesVers("/jeton")[0].Corps,
              "grant_type=refresh_token&client_id=c&client_secret=&refresh_token=r");
    EXPECT_EQ(config.JetonAcces.EnClair(), u"acces-actualise");
    // Status 200 is not enough: an HTML page holds no tokens. The function then reports false
    // instead of throwing.
    FServeur.ReponseActualisation = {200, "text/html", "<html/>"};
    EXPECT_FALSE(ActualiserJetonsOAuthSmtp(FSessions.get(), Creer<TAttenteBloquante>(), config));
}

TEST_F(RecuperateurJetons, LeSondageSignaleLaPanneEtSArreteAExpiration) {
    // Put in place before the poller, so that the lifetime is counted on the manual clock.
    tests::TTickCountManuel horloge;
    // Nothing is expected to listen on port 1, so the connection fails at once.
    const TypeUrlDecomposee url = TypeUrlDecomposee::Create(u"https://127.0.0.1:1/jeton");
    TClientHttp client(*FSessions->GetSessionClientsHttp(), url.NomServeur, url.PortTcp);
    TypeDemandeAutorisation demande;
    // A plain pointer: the client must outlive the poller, which declaring it first ensures.
    demande.Client = &client;
    demande.Attente = RefPtr<IAttente>(Creer<TAttenteBloquante>());
    demande.CheminPull = u"/jeton";
    demande.DureeMaxMs = 900000;
    TSondageAutorisation sondage(demande);
    // A network failure is not final. The poller keeps its error text for display and asks to go
    // on, so a short outage does not lose the authorization.
    EXPECT_EQ(sondage.Sonder(), TSondageAutorisation::Continuer);
    EXPECT_FALSE(sondage.Erreur().empty());
    // Reaching the lifetime exactly, 900000 out of 900000, already counts as expired.
    horloge.Avancer(900000);
    EXPECT_EQ(sondage.Sonder(), TSondageAutorisation::Expiree);
    // The second call stops at the expiry check without sending anything, so the count stays at 1.
    EXPECT_EQ(sondage.NombreSondages(), 1);
}

// Notes how each mail of a send ended.
class TRappelEnvoi : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        // Hands the queue over and leaves it empty, so a further request gets no mail and nothing
        // is sent twice.
        ACourriers = std::exchange(AEnvoyer, {});
    }
    void TraiterTrace(const String&) override {}
    void TraiterErreur(const String& AErreur) override {
        Issues.push_back("erreur " + Utf16VersUtf8(AErreur));
    }
    void TraiterEchecCourrierEnvoye(const String& AErreur, const TypeCourrierSmtp&) override {
        Issues.push_back("echec " + Utf16VersUtf8(AErreur));
    }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& C) override {
        Issues.push_back("succes " + Utf16VersUtf8(C.Identifiant));
    }
    TypeCourriersSmtp AEnvoyer;
    // Outcomes in order of arrival, each beginning with its kind, so one comparison also reveals
    // unexpected errors.
    std::vector<std::string> Issues;
};

TEST_F(RecuperateurJetons, LesJetonsDuDeviceGrantOuvrentLEnvoiXOAUTH2) {
    FServeur.AppareilEnAttente = 1;
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    config.ConfigOAuth.Scenario = soaDeviceGrant;
    config.ConfigOAuth.IdClient = TypeLoginChiffre::Create(u"client 1");
    config.ConfigOAuth.PointTermPeripherique = FServeur.UrlU("/appareil");
    config.ConfigOAuth.PointTermJeton = FServeur.UrlU("/jeton");
    config.ConfigOAuth.Etendue = u"smtp offline_access";
    // The grant writes its tokens into the very block that holds the endpoints, so the SMTP
    // configuration below can use them without copying.
    ASSERT_TRUE(
        Recuperateur(soaDeviceGrant).DemanderJetonsDeviceGrant(nullptr, config.ConfigOAuth));

    tests::TServeurSmtpReel::Options options;
    options.Mode = "starttls";
    options.Certificat = FPki.Serveur;
    options.Login = "jean@exemple.fr";
    // The server expects the access token that the OAuth peer hands out, so login succeeds only if
    // the token got through both steps unchanged.
    options.Jeton = "acces-1";
    // With OAUTHBEARER taken off the server's offer, the client has to choose XOAUTH2.
    options.MethodesExclues = {"OAUTHBEARER"};
    tests::TServeurSmtpReel smtp(VX_SERVEUR_SMTP_ESSAI, options);
    config.NomServeur = u"127.0.0.1";
    // The port is known only once the test server is running, so the server is created before this
    // setting.
    config.PortTcpServeur = smtp.Port();
    config.AvecAuthentification = true;
    config.GenreAuthentification = gasOAuth;
    config.Identifiant = TypeLoginChiffre::Create(u"jean@exemple.fr");
    config.Confirmes = true;
    config.InitialiserValeursChiffrees();
    RefPtr<TRappelEnvoi> rappel(Creer<TRappelEnvoi>());
    TypeDestinatairesEMail destinataires;
    destinataires[gdeDirect].push_back({u"", u"paul@exemple.fr"});
    rappel->AEnvoyer = {TypeCourrierSmtp::Create(u"m1", {u"Jean", u"jean@exemple.fr"},
                                                 destinataires, u"essai", false,
                                                 u"Subject: essai\r\n\r\ncorps\r\n", u"")};
    TClientSmtp client(config, rappel);
    // Returns once the queue is dealt with, so the outcomes can be read straight away.
    client.EnvoyerTout();
    EXPECT_EQ(rappel->Issues, (std::vector<std::string>{"succes m1"}));
    const auto journal = smtp.Journal();
    // The first entry is read next, which needs a journal that is not empty.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "{\"auth\": \"XOAUTH2\", \"ok\": true}");
}

TEST(SondageAutorisation, LaTraceNeGardeNiJetonNiCode) {
    // Values are blanked but names, spacing and harmless fields such as expires_in stay as they
    // were, so the trace remains readable.
    EXPECT_EQ(TSondageAutorisation::MasquerSecrets(
                  u"{\"access_token\": \"AAA\",\"refresh_token\":\"RRR\",\"expires_in\":60}"),
              u"{\"access_token\": \"\",\"refresh_token\":\"\",\"expires_in\":60}");
    // In form text the value ends at "&", so only the code is removed and the state is kept.
    EXPECT_EQ(TSondageAutorisation::MasquerSecrets(u"code=abc&state=xyz"), u"code=&state=xyz");
}

}  // namespace
}  // namespace vx
