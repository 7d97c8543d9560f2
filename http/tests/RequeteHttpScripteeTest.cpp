// The request's algorithm against a scripted HTTP service: the order of
// its calls, the re-sends and their limit, the errors, the interruptions,
// the header reading rule and the closing wait.

#include <gtest/gtest.h>

#include <thread>

#include "foundation/services/AttenteBloquante.h"
#include "http/client/ClientHttp.h"
#include "http/client/ConditionFinDAttenteRequeteHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/tests/CoucheWinhttpScriptee.h"
#include "http/tests/SessionClientsHttpEssai.h"
#include "testing/VerificationExceptions.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

using tests::EnvoiScripte;
using tests::ReponseScriptee;
using tests::TSessionClientsHttpEssai;
namespace wh = plateforme::winhttp;

// The scripted service serves one request at a time: each test frees a
// request before it opens the next.

// A waiter whose waits are told that the application is stopping.
class TAttenteArret : public Implements<TObjetInterfacable, IAttente> {
public:
    // Does nothing because Attendre polls the condition by itself and never sleeps until woken.
    void Reveiller(TThread*) override {}
    // Ignores the time limit and asks the condition again every millisecond, each time with its
    // first argument, the application stop, at true. A condition that accepts the stop returns on
    // the first question. One that ignores it, such as the closing wait's, keeps the loop going
    // until its own flag changes.
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t) override {
        while (!ACondition->AttenteTerminee(true, false))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
};

// Builds a header value of an exact length, for the tests on either side of the 500 character
// limit.
String Texte(std::size_t ATaille, char16_t ACaractere = u'a') {
    return String(ATaille, ACaractere);
}

// Copies the body with its length, so that a comparison also sees a missing tail or bytes that are
// zero.
std::string Corps(const TRequeteHttp& ARequete) {
    return std::string(ARequete.Reponse().begin(), ARequete.Reponse().end());
}

// Each test scripts FCouche, runs a real request over it, then compares the text log of the calls
// received. In that log the session's handle is 1 and the request's is 3, so "SetOption 3 ..." is
// set on the request and "SetOption 1 ..." on the session.
class RequeteHttpScriptee : public ::testing::Test {
protected:
    // The session, its client on "serveur":8080, and a request on it.
    TSessionClientsHttpEssai& Session(String AProxy = u"") {
        // Replaces the previous session at once. A test that comes back here in a loop resets
        // FClient first, so that no client outlives the session it was built on.
        FSession = std::make_unique<TSessionClientsHttpEssai>(TypeInfoCreationSessionClientsHttp{},
                                                              std::move(AProxy));
        FClient = std::make_unique<TClientHttp>(*FSession, u"serveur", 8080);
        return *FSession;
    }
    std::unique_ptr<TRequeteHttp> Requete(bool AHttps = false, bool APragma = false,
                                          RefPtr<IAttente> AAttente = nullptr) {
        // Opens a default session only when there is no client yet. Resetting FClient is therefore
        // enough for the next call to start from a new session, while a test that called Session
        // itself keeps the one it configured.
        if (!FClient) Session();
        if (!AAttente) AAttente = Creer<TAttenteBloquante>();
        return std::make_unique<TRequeteHttp>(*FClient, AAttente, u"GET", u"/chemin?a=1", AHttps,
                                              APragma, u"HTTP/1.1");
    }
    // Executer with no body and the version check.
    static void Executer(TRequeteHttp& ARequete) { ARequete.Executer({}, u"", true, 0, nullptr); }

    // The order of these four fields matters: they are destroyed in reverse, so the client and
    // then the session close while the scripted layer is still in place, and the layer itself goes
    // last.
    tests::TCoucheWinhttpScriptee FCouche;
    TSubstitutionCoucheWinhttp FSubstitution{FCouche};
    std::unique_ptr<TSessionClientsHttpEssai> FSession;
    std::unique_ptr<TClientHttp> FClient;
};

// Follows one https request from its opening to its end. The 20000 bytes arrive as 8192 + 8192 +
// 3616, then a fourth read brings nothing and ends the body.
TEST_F(RequeteHttpScriptee, OuvreEnvoieEtLitLeCorpsParTamponsDe8192) {
    auto& session = Session(u"p:3128");
    session.Stocker("alice", "secret", wh::WINHTTP_AUTH_SCHEME_DIGEST);
    FCouche.Reponses[0].Corps = std::string(20000, 'x');
    // A last byte unlike the others shows up a tail that was cut or put in the wrong place.
    FCouche.Reponses[0].Corps[19999] = 'z';
    auto requete = Requete(true, true);
    EXPECT_EQ(session.ProxyDemande, "serveur:8080 https");
    // Flags, then the proxy named, its stored credentials, the context and
    // the callback, in that order.
    const auto& a = FCouche.Appels;
    // Keeps the log from the first OpenRequest on, which leaves out the calls that opened the
    // session and the client.
    const std::vector<std::string> ouverture(
        std::find_if(a.begin(), a.end(),
                     [](const std::string& AAppel) { return AAppel.rfind("OpenRequest", 0) == 0; }),
        a.end());
    EXPECT_EQ(ouverture, (std::vector<std::string>{
                             "OpenRequest GET /chemin?a=1 HTTP/1.1 8388864",
                             "SetOption 3 38 24 3 p:3128 (rien)",
                             "SetCredentials 1 8 alice secret",
                             "SetOption 3 45 8",
                             "SetStatusCallback 8260608",
                         }));
    // Drops the opening calls so that the checks below see only what Executer does.
    FCouche.Appels.clear();
    requete->Executer({}, u"X-Essai: 1\r\nX-Autre: 2", true, 0, nullptr);
    EXPECT_EQ(Corps(*requete), FCouche.Reponses[0].Corps);
    EXPECT_EQ(requete->StatutReponse(), u"200");
    EXPECT_EQ(requete->VersionReponse(), u"HTTP/1.1");
    // After the headers come the number of body bytes sent with the call and the announced total,
    // both 0 for a request without a body.
    EXPECT_EQ(FCouche.AppelsDe("SendRequest"),
              std::vector<std::string>{"SendRequest X-Essai: 1\r\nX-Autre: 2 0 0"});
    // Three reads with bytes, one that finds the end.
    EXPECT_EQ(FCouche.AppelsDe("ReadData"), std::vector<std::string>(4, "ReadData 8192"));
    // The session was asked for credentials once, for the opening; a 200 gives no reason to ask
    // again.
    EXPECT_EQ(session.Questions.size(), 1u);
    // The request is freed before the counters are read, since its end is reported to the session
    // when it goes away.
    requete.reset();
    EXPECT_EQ(session.Debuts, 1);
    EXPECT_EQ(session.Fins, 1);
}

// The service reports bytes placed in a buffer of its own instead of the room it was given, so the
// body has to be taken from the reported address. The 9003 bytes need two reads, 8192 then 811,
// which checks this past the first one too.
TEST_F(RequeteHttpScriptee, OctetsRendusDansLeTamponDuServiceAjoutesAuCorps) {
    FCouche.LectureDansSonTampon = true;
    FCouche.Reponses[0].Corps = std::string(9000, 'a') + "fin";
    auto requete = Requete();
    Executer(*requete);
    EXPECT_EQ(Corps(*requete), FCouche.Reponses[0].Corps);
}

// Reads that bring fewer bytes than their room, across the 8192 bytes of
// each room, with the announced length true, absent, short or long: the
// body comes out whole, nothing of a room past what came is kept, and every
// read still asks for 8192 bytes.
TEST_F(RequeteHttpScriptee, CorpsEntierQuellesQueSoientLesLecturesEtLaLongueurAnnoncee) {
    // Taille is the length of the body and Lues the byte counts the scripted reads bring.
    struct Cas {
        std::size_t Taille;
        std::vector<std::uint32_t> Lues;
    };
    // Sizes just under, at and just over 8192 check the edge of a room. The 20000 byte cases check
    // rooms filled only in part, down to a single byte.
    const std::vector<Cas> cas{
        {0, {}},
        {1, {}},
        {8191, {}},
        {8192, {}},
        {8193, {}},
        {3 * 8192 + 5, {}},
        {20000, {1}},
        {20000, {8191}},
        {20000, {8191, 2}},
        {20000, {4096, 8192, 3}},
        {8192 * 4, {5000, 8192}},
    };
    // Each of the 11 bodies is tried with these four lengths, 44 requests in all. 0xFFFFFFFF
    // announces almost 4 GiB for bodies of at most 32768 bytes, so the announced length cannot be
    // what ends the reading.
    const std::vector<std::optional<std::uint32_t>> longueurs{std::nullopt, 0u, 1u, 0xFFFFFFFFu};
    for (const Cas& c : cas) {
        for (const auto& longueur : longueurs) {
            std::string corps(c.Taille, '\0');
            // The pattern repeats every 53 bytes, and 8192 is not a multiple of 53, so two
            // successive rooms never start on the same byte. A room repeated, skipped or swapped
            // gives a different body.
            for (std::size_t i = 0; i < corps.size(); ++i)
                corps[i] = static_cast<char>('A' + (i * 7) % 53);
            // A new layer for each pair keeps the logs and the scripted reads apart. It is
            // declared before the session, the client and the request, which are thus destroyed
            // while the substitution still holds.
            tests::TCoucheWinhttpScriptee couche;
            TSubstitutionCoucheWinhttp substitution{couche};
            couche.TaillesLues = c.Lues;
            couche.Reponses[0].Corps = corps;
            // 0 stands for the true length, 1 for a short one.
            couche.Reponses[0].LongueurAnnoncee =
                longueur && *longueur == 0 ? std::optional<std::uint32_t>(c.Taille) : longueur;
            TSessionClientsHttpEssai session(TypeInfoCreationSessionClientsHttp{}, u"");
            TClientHttp client(session, u"serveur", 8080);
            TRequeteHttp requete(client, Creer<TAttenteBloquante>(), u"GET", u"/", false, false,
                                 u"HTTP/1.1");
            Executer(requete);
            SCOPED_TRACE("taille " + std::to_string(c.Taille) + ", lectures " +
                         std::to_string(c.Lues.empty() ? 8192 : c.Lues[0]) + ", longueur " +
                         (longueur ? std::to_string(*longueur) : "absente"));
            EXPECT_EQ(Corps(requete), corps);
            const auto lectures = couche.AppelsDe("ReadData");
            // Needed because the next comparison takes its length from the list itself and would
            // pass on an empty one.
            EXPECT_FALSE(lectures.empty());
            EXPECT_EQ(lectures, std::vector<std::string>(lectures.size(), "ReadData 8192"));
        }
    }
}

// An interruption in the middle of the body raises EAbort but leaves in Reponse what the completed
// reads had brought: 8192 bytes out of 13192.
TEST_F(RequeteHttpScriptee, InterrompuePendantUneLectureGardeLesOctetsVenus) {
    // The first read is served, the second waits for a peer gone silent.
    FCouche.Reponses[0].Corps = std::string(8192, 'a') + std::string(5000, 'b');
    // One read is answered; the next stays pending, so only the interruption can end the wait.
    FCouche.LecturesServies = 1;
    // The test keeps its own reference to the waiter, because it has to wake the very one the
    // request sleeps on.
    RefPtr<IAttente> attente = Creer<TAttenteBloquante>();
    auto requete = Requete(false, false, attente);
    std::thread interruption([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The flag is set before the waiter is woken. In the other order the waiter could test its
        // condition while the flag was still false and go back to sleep.
        requete->Interrompre();
        attente->Reveiller(nullptr);
    });
    tests::AttendreErreur<EAbort>([&] { Executer(*requete); },
                                  u"La requête HTTP a été interrompue.");
    // Joined before the test goes on, since the thread uses the request and the waiter by
    // reference.
    interruption.join();
    EXPECT_EQ(Corps(*requete), std::string(8192, 'a'));
    // The service completes that read afterwards, into the room it was
    // given: the response keeps what it had.
    FCouche.CompleterLectureEnSuspens('z');
    EXPECT_EQ(Corps(*requete), std::string(8192, 'a'));
}

// The layer adds notifications that do not concern the request's current step. Counts of exactly
// one show that none of them was taken for a completion and made the request ask for the answer or
// read a second time.
TEST_F(RequeteHttpScriptee, CorpsVideEtNotificationsEtrangeresIgnorees) {
    FCouche.NotificationsEtrangeres = true;
    FCouche.Reponses[0].Corps = "";
    auto requete = Requete();
    Executer(*requete);
    EXPECT_TRUE(requete->Reponse().empty());
    EXPECT_EQ(FCouche.Nombre("ReceiveResponse"), 1u);
    EXPECT_EQ(FCouche.Nombre("ReadData"), 1u);
}

// The body is pulled from the callback, which receives the number of bytes already written and
// returns the next piece. For a total of 10000 it is called at 0, 4000 and 8000, and not again at
// 10000.
TEST_F(RequeteHttpScriptee, CorpsEnvoyeParMorceauxAuxPositionsDemandees) {
    auto requete = Requete();
    std::vector<std::uint32_t> positions;
    requete->Executer({}, u"", true, 10000, [&](std::uint32_t AEcrits) {
        positions.push_back(AEcrits);
        // The last piece is cut to what remains: at 8000, min(4000, 10000 - 8000) gives 2000.
        return Octets(std::min<std::uint32_t>(4000, 10000 - AEcrits), 0x41);
    });
    EXPECT_EQ(positions, (std::vector<std::uint32_t>{0, 4000, 8000}));
    const auto& a = FCouche.Appels;
    // The two spaces surround the empty headers. No body byte goes with the call itself; only the
    // total of 10000 is announced.
    const auto envoi = std::find(a.begin(), a.end(), "SendRequest  0 10000");
    ASSERT_NE(envoi, a.end());
    // The answer is asked for right after the write that reaches the total.
    EXPECT_EQ(std::vector<std::string>(envoi + 1, envoi + 5),
              (std::vector<std::string>{"WriteData 4000", "WriteData 4000", "WriteData 2000",
                                        "ReceiveResponse"}));
}

// An empty piece makes no progress towards the announced total, so it is an error and not an end
// of the body. The message gives the 4000 bytes already written, and the answer is never asked
// for.
TEST_F(RequeteHttpScriptee, MorceauVideAvantLeTotalEchoue) {
    auto requete = Requete();
    tests::AttendreErreur(
        [&] {
            requete->Executer({}, u"", true, 10000, [](std::uint32_t AEcrits) {
                return AEcrits == 0 ? Octets(4000, 1) : Octets();
            });
        },
        u"Les données à envoyer se sont arrêtées à 4000 octets sur les 10000 annoncés.");
    EXPECT_EQ(FCouche.Nombre("ReceiveResponse"), 0u);
}

// The name in the message comes from the operation given by the notification, not from the call in
// progress: here every error arrives after the send. The value 6 is none of the five named
// operations, so its message has only the code. 0x00002EE2 is 12002, the timeout.
TEST_F(RequeteHttpScriptee, ErreurNotifieeNommeLOperation) {
    struct Cas {
        std::uintptr_t Api;
        const char16_t* Attendu;
    };
    for (const Cas& c :
         {Cas{wh::API_RECEIVE_RESPONSE, u"(API_RECEIVE_RESPONSE - 0x00002EE2)"},
          Cas{wh::API_QUERY_DATA_AVAILABLE, u"(API_QUERY_DATA_AVAILABLE - 0x00002EE2)"},
          Cas{wh::API_READ_DATA, u"(API_READ_DATA - 0x00002EE2)"},
          Cas{wh::API_WRITE_DATA, u"(API_WRITE_DATA - 0x00002EE2)"},
          Cas{wh::API_SEND_REQUEST, u"(API_SEND_REQUEST - 0x00002EE2)"},
          Cas{6, u"Échec de la requête http (0x00002EE2)"}}) {
        SCOPED_TRACE(c.Api);
        FCouche.Envois = {{EnvoiScripte::ErreurNotifiee, c.Api, plateforme::ERROR_WINHTTP_TIMEOUT}};
        auto requete = Requete();
        const String message =
            tests::MessageTexteDe<EExceptionWinhttp>([&] { Executer(*requete); });
        EXPECT_NE(message.find(c.Attendu), String::npos) << Utf16VersUtf8(message);
        // The request goes before its client, and the missing client makes the next turn open a
        // new session.
        requete.reset();
        FClient.reset();
    }
}

// A re-send can be asked for in two ways, by a notification or by the failure of the SendRequest
// call itself. Both draw on one allowance of 10 re-sends, hence 11 sends at most with the first.
TEST_F(RequeteHttpScriptee, RenvoisDemandesBornesEnTout) {
    struct Cas {
        const char* Nom;
        std::vector<EnvoiScripte> Envois;
        std::size_t EnvoisAttendus;
        bool Reussit;
    };
    const EnvoiScripte notifie{EnvoiScripte::ErreurNotifiee, wh::API_SEND_REQUEST,
                               plateforme::ERROR_WINHTTP_RESEND_REQUEST};
    const EnvoiScripte refuse{EnvoiScripte::EchecAppel, 0,
                              plateforme::ERROR_WINHTTP_RESEND_REQUEST};
    std::vector<EnvoiScripte> melange;
    // Alternates the two ways, starting with a refused call. With a separate limit for each, all
    // 20 would be used up before the request gave up.
    for (int i = 0; i < 20; ++i) melange.push_back(i % 2 ? notifie : refuse);
    // In the first case the script runs out after three errors and the fourth send gets the normal
    // answer. The other two hold more errors than the limit allows, so the request has to stop by
    // itself.
    const std::vector<Cas> cas{
        {"trois notifiés puis réussite", {notifie, notifie, notifie}, 4, true},
        {"notifiés sans fin", std::vector<EnvoiScripte>(50, notifie), 11, false},
        {"refusés et notifiés, une seule limite", melange, 11, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FCouche.Envois = c.Envois;
        FCouche.Appels.clear();
        auto requete = Requete();
        FCouche.Reponses[0].Corps = "fin";
        if (c.Reussit) {
            Executer(*requete);
            EXPECT_EQ(Corps(*requete), "fin");
        } else {
            const String message =
                tests::MessageTexteDe<EExceptionWinhttp>([&] { Executer(*requete); });
            // Only the end of the message is checked, because the last failure comes from a
            // notification in one case and from the call in the other. 0x00002F00 is 12032, the
            // re-send code.
            EXPECT_NE(message.find(u"- 0x00002F00)"), String::npos) << Utf16VersUtf8(message);
        }
        EXPECT_EQ(FCouche.Nombre("SendRequest"), c.EnvoisAttendus);
        requete.reset();
        FClient.reset();
    }
}

// When the server asks for a client certificate, the request states that it has none and sends
// again.
TEST_F(RequeteHttpScriptee, CertificatClientDemandeRenvoieSansCertificat) {
    FCouche.Envois = {{EnvoiScripte::ErreurNotifiee, wh::API_SEND_REQUEST,
                       plateforme::ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED}};
    FCouche.Reponses[0].Corps = "ok";
    auto requete = Requete(true);
    Executer(*requete);
    EXPECT_EQ(Corps(*requete), "ok");
    // Option 47 is the client certificate; a size of 0 is how WinHTTP is told that there is none.
    // Without it the second send would meet the same demand.
    EXPECT_EQ(FCouche.AppelsDe("SetOption 3 47"), std::vector<std::string>{"SetOption 3 47 0"});
    EXPECT_EQ(FCouche.Nombre("SendRequest"), 2u);
    // Frees the request but keeps the client, so the second half runs on the same session.
    requete.reset();

    // A server that asks on every attempt ends like any re-send loop.
    FCouche.Envois =
        std::vector<EnvoiScripte>(50, {EnvoiScripte::ErreurNotifiee, wh::API_SEND_REQUEST,
                                       plateforme::ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED});
    FCouche.Appels.clear();
    auto autre = Requete(true);
    const String message = tests::MessageTexteDe<EExceptionWinhttp>([&] { Executer(*autre); });
    EXPECT_NE(message.find(u"(API_SEND_REQUEST - 0x00002F0C)"), String::npos);
    // The first send plus 10 re-sends: certificate demands count against the same kind of limit,
    // and the error reported is then the certificate one, 0x00002F0C.
    EXPECT_EQ(FCouche.Nombre("SendRequest"), 11u);
}

// After each 407 the request asks the session for credentials, sets them and sends again, until
// the proxy accepts. The pages of the two refusals must not remain in the final body.
TEST_F(RequeteHttpScriptee, Proxy407IdentifiantsDonnesAChaqueRefus) {
    auto& session = Session(u"p:3128");
    session.AjouterPourRefus("alice", "faux", wh::WINHTTP_AUTH_SCHEME_BASIC);
    session.AjouterPourRefus("alice", "secret", wh::WINHTTP_AUTH_SCHEME_BASIC);
    ReponseScriptee refus;
    refus.Statut = u"407";
    refus.Corps = "page du proxy";
    refus.Schemas = wh::WINHTTP_AUTH_SCHEME_BASIC | wh::WINHTTP_AUTH_SCHEME_DIGEST;
    refus.PremierSchema = wh::WINHTTP_AUTH_SCHEME_DIGEST;
    ReponseScriptee reussite;
    reussite.Corps = "corps";
    FCouche.Reponses = {refus, refus, reussite};
    auto requete = Requete();
    Executer(*requete);
    EXPECT_EQ(requete->StatutReponse(), u"200");
    EXPECT_EQ(Corps(*requete), "corps");
    EXPECT_EQ(FCouche.Nombre("SendRequest"), 3u);
    // The first number is the target, 1 for the proxy, and the second the scheme, 1 for Basic. The
    // scheme is that of the stored credentials, although the proxy put Digest first.
    EXPECT_EQ(FCouche.AppelsDe("SetCredentials"),
              (std::vector<std::string>{"SetCredentials 1 1 alice faux",
                                        "SetCredentials 1 1 alice secret"}));
    // Before the first send nothing was offered; then the proxy's schemes,
    // and the credentials sent last, which it has just refused.
    ASSERT_EQ(session.Questions.size(), 3u);
    EXPECT_EQ(session.Questions[0].Schemas, 0u);
    EXPECT_EQ(session.Questions[1].Proxy, u"p:3128");
    // 9 is Basic (1) plus Digest (8), the set the proxy offered; the 8 below is the one it
    // prefers.
    EXPECT_EQ(session.Questions[1].Schemas, 9u);
    EXPECT_EQ(session.Questions[1].PremierSchema, 8u);
    // Empty on the first refusal, since nothing had been sent. On the second it is "alice", which
    // lets the session know that a pair was tried and refused.
    EXPECT_EQ(session.Questions[1].IdentifiantRecu, u"");
    EXPECT_EQ(session.Questions[2].IdentifiantRecu, u"alice");
}

// With no credentials to give, the request does not fail: the 407 and its page are handed to the
// caller as an ordinary answer, after a single send.
TEST_F(RequeteHttpScriptee, Proxy407SansIdentifiantsEstUneReponse) {
    Session(u"p:3128");
    ReponseScriptee refus;
    refus.Statut = u"407";
    refus.Corps = "page du proxy";
    FCouche.Reponses = {refus};
    auto requete = Requete();
    Executer(*requete);
    EXPECT_EQ(requete->StatutReponse(), u"407");
    EXPECT_EQ(Corps(*requete), "page du proxy");
    EXPECT_EQ(FCouche.Nombre("SendRequest"), 1u);
}

// Executer does not clear an interruption made earlier. The send still takes place, then the wait
// finds the flag already set and ends without needing to be woken.
TEST_F(RequeteHttpScriptee, InterrompreAvantExecuterEnvoiePuisAbandonne) {
    FCouche.Envois = {{EnvoiScripte::SansReponse}};
    auto requete = Requete();
    requete->Interrompre();
    tests::AttendreErreur<EAbort>([&] { Executer(*requete); },
                                  u"La requête HTTP a été interrompue.");
    EXPECT_EQ(FCouche.Nombre("SendRequest"), 1u);
}

TEST_F(RequeteHttpScriptee, InterrompreDepuisUnAutreThreadPendantLAttente) {
    FCouche.Envois = {{EnvoiScripte::SansReponse}};
    RefPtr<IAttente> attente = Creer<TAttenteBloquante>();
    auto requete = Requete(false, false, attente);
    // The flag alone wakes nobody: whoever interrupts wakes the waiter too
    // (or the window event that interrupts came through it).
    std::thread interruption([&] {
        // Leaves Executer time to reach its wait. An interruption that came sooner would end the
        // same way, as the flag is kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        requete->Interrompre();
        attente->Reveiller(nullptr);
    });
    tests::AttendreErreur<EAbort>([&] { Executer(*requete); },
                                  u"La requête HTTP a été interrompue.");
    interruption.join();
}

// The stop raises the same EAbort as an interruption but with its own message, so the two causes
// can be told apart. The request is then destroyed with this same waiter, and its closing wait
// does not accept the stop as an end.
TEST_F(RequeteHttpScriptee, ArretDeLApplicationPendantLAttente) {
    FCouche.Envois = {{EnvoiScripte::SansReponse}};
    auto requete = Requete(false, false, Creer<TAttenteArret>());
    tests::AttendreErreur<EAbort>([&] { Executer(*requete); },
                                  u"Arrêt de l'application en cours...");
}

// The scripted service delays the closing notification. The destructor must not return before it,
// or the notification would reach a request that no longer exists.
TEST_F(RequeteHttpScriptee, LaFermetureAttendLaNotificationDeFermeture) {
    FCouche.FermetureDifferee = true;
    FCouche.Envois = {{EnvoiScripte::ErreurNotifiee, wh::API_SEND_REQUEST,
                       plateforme::ERROR_WINHTTP_CANNOT_CONNECT}};
    auto requete = Requete();
    EXPECT_THROW(Executer(*requete), EExceptionWinhttp);
    requete.reset();
    // Read right after the destruction: true here means that the destructor did wait.
    EXPECT_TRUE(FCouche.FermetureNotifiee);
    EXPECT_EQ(FSession->Fins, 1);
}

// Each call of the opening fails in turn. C++ runs no destructor for an object whose constructor
// throws, so the handle and the end reported to the session have to be taken care of during the
// failure itself.
TEST_F(RequeteHttpScriptee, EchecALOuvertureFermeEtPrevientLaSession) {
    struct Cas {
        std::string Appel;
        const char16_t* Nom;
        std::size_t Fermetures;
    };
    // If OpenRequest fails there is no handle to close, hence 0; the two later failures leave an
    // open one that must be closed once.
    for (const Cas& c : {Cas{"OpenRequest", u"(WinHttpOpenRequest - 0x", 0},
                         Cas{"SetOption 45", u"(WinHttpSetOption, 45 - 0x", 1},
                         Cas{"SetStatusCallback", u"(WinHttpSetStatusCallback - 0x", 1}}) {
        SCOPED_TRACE(c.Appel);
        // The session is opened before the failure is scripted, so that only the request's opening
        // meets it.
        auto& session = Session();
        FCouche.Appels.clear();
        FCouche.AppelEnEchec = c.Appel;
        FCouche.CodeEchec = plateforme::ERROR_WINHTTP_INTERNAL_ERROR;
        const String message = tests::MessageTexteDe<EExceptionWinhttp>([&] { Requete(); });
        EXPECT_NE(message.find(c.Nom), String::npos) << Utf16VersUtf8(message);
        EXPECT_EQ(FCouche.Nombre("CloseHandle 3"), c.Fermetures);
        EXPECT_EQ(session.Debuts, 1);
        EXPECT_EQ(session.Fins, 1);
        FClient.reset();
    }
}

// Ordinary headers are read up to 499 characters; from 500 on they come back empty, exactly like
// an absent header such as Range here. The raw headers, Set-Cookie and Location are returned whole
// whatever their length.
TEST_F(RequeteHttpScriptee, EntetesDe500CaracteresEtPlusLusVidesSaufLesEntiers) {
    auto& r = FCouche.Reponses[0];
    r.Entetes[wh::WINHTTP_QUERY_CONTENT_TYPE] = Texte(499);
    r.Entetes[wh::WINHTTP_QUERY_CONTENT_ENCODING] = Texte(500);
    r.Entetes[wh::WINHTTP_QUERY_CONTENT_RANGE] = u"bytes 0-9/10";
    r.Entetes[wh::WINHTTP_QUERY_RAW_HEADERS_CRLF] = Texte(1500, u'h');
    r.Entetes[wh::WINHTTP_QUERY_SET_COOKIE] = Texte(700, u'c');
    r.Entetes[wh::WINHTTP_QUERY_LOCATION] = Texte(900, u'l');
    auto requete = Requete();
    Executer(*requete);
    EXPECT_EQ(requete->TypeMimeReponse(), Texte(499));
    EXPECT_EQ(requete->EncodageContenu(), u"");
    EXPECT_EQ(requete->ContentRange(), u"bytes 0-9/10");
    EXPECT_EQ(requete->Range(), u"");
    EXPECT_EQ(requete->StrStatutReponse(), u"OK");
    EXPECT_EQ(requete->TousLesEntetesReponse(), Texte(1500, u'h'));
    EXPECT_EQ(requete->SetCookie(), Texte(700, u'c'));
    EXPECT_EQ(requete->Location(), Texte(900, u'l'));
}

// The special error needs five things together: the check asked for, HTTP/1.0, status 407, and the
// header offering NTLM, written in capitals. The later cases each change one of them and get an
// ordinary return.
TEST_F(RequeteHttpScriptee, VerificationDeLaVersionHttpDuProxy) {
    const String ntlm =
        u"HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n";
    struct Cas {
        const char* Nom;
        String Version;
        String Statut;
        String Entetes;
        bool Verifier;
        String Message;  // "" : a normal return
    };
    // The version named depends on the order of the request's own list, not on that of the
    // headers: with 3.1 ahead of 2.5 in the text, the message says 2.5. A version outside the
    // list, such as 4.0, gives the general message.
    const std::vector<Cas> cas{
        {"squid 2.7", u"HTTP/1.0", u"407", ntlm + u"Via: 1.0 p (squid/2.7.STABLE9)\r\n", true,
         u"L'authentification Windows a échoué car vous utilisez la version 2.7 de Squid qui ne "
         u"gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n" +
             ntlm + u"Via: 1.0 p (squid/2.7.STABLE9)\r\n"},
        {"la première version de la liste l'emporte", u"HTTP/1.0", u"407",
         ntlm + u"X: (squid/3.1)\r\nY: (squid/2.5)\r\n", true,
         u"L'authentification Windows a échoué car vous utilisez la version 2.5 de Squid qui ne "
         u"gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n" +
             ntlm + u"X: (squid/3.1)\r\nY: (squid/2.5)\r\n"},
        {"sans version", u"HTTP/1.0", u"407", ntlm + u"Via: 1.0 p (squid/4.0)\r\n", true,
         u"L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP "
         u"version 1.1\r\nEntêtes HTTP :\r\n" +
             ntlm + u"Via: 1.0 p (squid/4.0)\r\n"},
        {"HTTP/1.1", u"HTTP/1.1", u"407", ntlm + u"Via: (squid/2.7)\r\n", true, u""},
        {"autre casse", u"HTTP/1.0", u"407", u"Proxy-Authenticate: ntlm\r\n(squid/2.7)\r\n", true,
         u""},
        {"sans NTLM", u"HTTP/1.0", u"407", u"Proxy-Authenticate: Basic\r\n(squid/2.7)\r\n", true,
         u""},
        {"autre statut", u"HTTP/1.0", u"403", ntlm + u"(squid/2.7)\r\n", true, u""},
        {"sans vérification", u"HTTP/1.0", u"407", ntlm + u"(squid/2.7)\r\n", false, u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ReponseScriptee r;
        r.Version = c.Version;
        r.Statut = c.Statut;
        r.Entetes[wh::WINHTTP_QUERY_RAW_HEADERS_CRLF] = c.Entetes;
        FCouche.Reponses = {r};
        auto requete = Requete();
        if (c.Message.empty()) {
            requete->Executer({}, u"", c.Verifier, 0, nullptr);
            EXPECT_EQ(requete->StatutReponse(), c.Statut);
        } else {
            tests::AttendreErreur([&] { requete->Executer({}, u"", c.Verifier, 0, nullptr); },
                                  c.Message);
        }
        requete.reset();
        FClient.reset();
    }
}

// Each call becomes one call to the service, in the same order, with its values passed on
// unchanged.
TEST_F(RequeteHttpScriptee, OptionsDeLaRequete) {
    auto requete = Requete();
    FCouche.Appels.clear();
    requete->DesactiverCookies();
    requete->DesactiverFonctionsHttp(
        {TypeFonctionHttpDesactivable::fhdRedirects, TypeFonctionHttpDesactivable::fhdKeepAlive});
    requete->DesactiverFonctionsHttp({TypeFonctionHttpDesactivable::fhdCookies,
                                      TypeFonctionHttpDesactivable::fhdRedirects,
                                      TypeFonctionHttpDesactivable::fhdAuthentication,
                                      TypeFonctionHttpDesactivable::fhdKeepAlive});
    requete->AffecterTimeOuts(0, 5000, 7000, -1);
    TypeInfoAuthHttp info;
    info.Schema = wh::WINHTTP_AUTH_SCHEME_BASIC;
    info.Identifiant.AffecterEnClair(u"bob");
    info.MotDePasse.AffecterEnClair(u"mdp");
    requete->SetInfoAuthServeur(info);
    // The bits are 1 for cookies, 2 for redirects, 4 for authentication and 8 for keep-alive, so
    // the second value is 2 + 8 = 10 and the third is 15. The 10 lacks the cookies bit set just
    // before: each call sends only its own list. Target 0 in SetCredentials is the server.
    EXPECT_EQ(FCouche.Appels, (std::vector<std::string>{
                                  "SetOption 3 63 4 1",
                                  "SetOption 3 63 4 10",
                                  "SetOption 3 63 4 15",
                                  "SetTimeouts 0 5000 7000 -1",
                                  "SetCredentials 0 1 bob mdp",
                              }));
}

// Checks a session by itself: what it gives the service when it opens, when it is reconfigured and
// when it closes.
TEST_F(RequeteHttpScriptee, SessionOuverteAvecSesReglages) {
    TypeInfoCreationSessionClientsHttp info;
    info.UserAgent = u"Agent/1";
    info.InfoProxy = {winhttp::WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"p:8080", u""};
    {
        TSessionClientsHttp session(info);
        // 268435456 is 0x10000000, the asynchronous mode that the notifications depend on. 10240
        // is 0x2800, the TLS 1.2 and 1.3 bits.
        EXPECT_EQ(FCouche.Appels,
                  (std::vector<std::string>{"Open Agent/1 3 p:8080 (rien) 268435456",
                                            "SetOption 1 84 4 10240"}));
        FCouche.Appels.clear();
        // The same settings change nothing; others are given to the session.
        session.Reconfigurer(info.InfoProxy, false);
        EXPECT_TRUE(FCouche.Appels.empty());
        // Both settings change, so both are sent again, the proxy first. 10880 is 0x2A80: the
        // earlier mask plus 0x280 for TLS 1.0 and 1.1.
        session.Reconfigurer({winhttp::WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"q:1", u"<local>"}, true);
        EXPECT_EQ(FCouche.Appels, (std::vector<std::string>{"SetOption 1 38 24 3 q:1 <local>",
                                                            "SetOption 1 84 4 10880"}));
        EXPECT_EQ(session.InfoCreation().InfoProxy.ServeurProxy, u"q:1");
        EXPECT_TRUE(session.InfoCreation().AnciennesVersionsTLS);
    }
    // The session was destroyed at the end of the block above, and closing its handle is the last
    // thing it does.
    EXPECT_EQ(FCouche.Appels.back(), "CloseHandle 1");
}

TEST(SessionClientsHttp, ProtocolesTls) {
    struct Cas {
        bool Systeme, SansTls1_3, Anciennes;
        std::uint32_t Masque;
    };
    // 0x800 is TLS 1.2, 0x2000 is TLS 1.3 and 0x280 is TLS 1.0 with 1.1. The old versions without
    // 1.3 thus give 0x800 + 0x280 = 0xA80. Leaving the choice to the system gives 0, even when the
    // old versions are asked for.
    for (const Cas& c : {Cas{false, false, false, 0x2800}, Cas{false, true, false, 0x800},
                         Cas{false, false, true, 0x2A80}, Cas{false, true, true, 0xA80},
                         Cas{true, false, true, 0}}) {
        TypeInfoCreationSessionClientsHttp info;
        info.UtiliserVersionsTLSDuSysteme = c.Systeme;
        info.SansSupportTls1_3 = c.SansTls1_3;
        EXPECT_EQ(TSessionClientsHttp::ProtocolesTls(info, c.Anciennes), c.Masque)
            << c.Systeme << c.SansTls1_3 << c.Anciennes;
    }
}

// The same condition serves two waits. With an interruption flag it ends on the completion flag,
// an interruption or the application stop; with a null pointer, as for closing, only the
// completion flag ends it.
TEST(ConditionFinDAttenteRequeteHttp, EnAttenteInterruptionEtArret) {
    std::atomic<bool> enAttente{false};
    std::atomic<bool> interrompue{false};
    RefPtr<IConditionFinDAttente> complete =
        Creer<TConditionFinDAttenteRequeteHttp>(enAttente, &interrompue);
    RefPtr<IConditionFinDAttente> fermeture =
        Creer<TConditionFinDAttenteRequeteHttp>(enAttente, nullptr);
    EXPECT_FALSE(complete->AttenteTerminee(false, false));
    EXPECT_TRUE(complete->AttenteTerminee(true, false));
    EXPECT_FALSE(fermeture->AttenteTerminee(true, false));
    // Changed after both conditions were built: they look at the flags themselves at each
    // question, not at values taken at the start.
    interrompue = true;
    EXPECT_TRUE(complete->AttenteTerminee(false, false));
    EXPECT_FALSE(fermeture->AttenteTerminee(false, false));
    enAttente = true;
    EXPECT_TRUE(fermeture->AttenteTerminee(false, false));
}

}  // namespace
}  // namespace vx
