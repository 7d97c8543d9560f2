// The request thread on its own sessions, and how its service turns the
// outcome into one answer: against a scripted peer on 127.0.0.1.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "http/thread/ThreadRequeteHttpSessions.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/pairs_http/PairHttpScripte.h"
#include "testing/pairs_http/PairNginx.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

using http::TServiceRequeteHttpThreadSecondaire;
using http::TThreadRequeteHttp;

// Keeps what SurReponse received.
class TServiceEssai : public TServiceRequeteHttpThreadSecondaire {
public:
    // Runs the request to its end on the calling thread, then plays the service's end-of-thread
    // step by hand, so the fields hold the outcome on return. The order matters: TraitementTermine
    // fetches the thread through GetThread, so SetThread comes first, and it reads the results
    // without waiting, so WaitFor comes before both.
    void Confier(std::unique_ptr<TThreadRequeteHttp> AThread) {
        AThread->Start();
        AThread->WaitFor();
        SetThread(std::move(AThread));
        TraitementTermine();
    }
    // The outcome of an exchange that the HTTP layer handed back whole.
    void Finir(const char16_t* AStatut, const char16_t* AStrStatut, std::exception_ptr AErreur) {
        // SurFinRequete takes the pointer by reference and empties it. AErreur is this method's
        // own copy, so what is left in it can be kept in Restante: null there shows that the
        // failure was handed on.
        SurFinRequete(Octets{'c'}, AStatut, AStrStatut, u"text/plain", AErreur);
        Restante = AErreur;
    }
    Octets Reponse;
    String TypeMime;
    std::exception_ptr Restante;
    std::exception_ptr Erreur;
    // Counted so that a test can tell one answer from none or from two.
    int Appels = 0;

protected:
    void SurReponse(const Octets& AReponse, const String& ATypeMime,
                    std::exception_ptr AErreur) override {
        ++Appels;
        Reponse = AReponse;
        TypeMime = ATypeMime;
        Erreur = std::move(AErreur);
    }
};

// Gives the text of a held exception by raising it again, "?" when it is not an Exception. The
// pointer must not be null, as rethrow_exception requires; a message streamed after EXPECT_FALSE
// respects this, since it is built only when the check has failed, hence when there is an
// exception.
std::string Message(const std::exception_ptr& AErreur) {
    try {
        std::rethrow_exception(AErreur);
    } catch (const Exception& e) {
        return Utf16VersUtf8(e.Message());
    } catch (...) {
        return "?";
    }
}

class ThreadRequeteHttpSessions : public ::testing::Test {
protected:
    void SetUp() override {
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnv.DossierCommun(), String(u"Essai/1.0")));
        FService = RefPtr<TServiceEssai>(Creer<TServiceEssai>());
    }
    std::unique_ptr<TThreadRequeteHttp> Thread(const std::string& AUrl,
                                               const String& AEntetes = u"") {
        // A two-byte body, then the time-outs in the order resolve, connect, send, receive: 0 for
        // the first, 5000 for the other three.
        return std::make_unique<TThreadRequeteHttp>(FSessions.get(), Utf8VersUtf16(AUrl), u"POST",
                                                    AEntetes, Octets{'a', 'b'}, 0, 5000, 5000,
                                                    5000);
    }

    // Declared first, so destroyed last: the sessions built on its folder go before it.
    tests::TEnvironnementSessionsHttp FEnv;
    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<TServiceEssai> FService;
};

TEST(EstStatutSucces, TroisCaracteresCommencantPar2) {
    // Both halves of the rule are tried apart: "20" and "2000" begin with 2 but have two and four
    // characters, "302" has three but begins with 3. The empty text must be refused on its length,
    // before its first character is read.
    const std::pair<const char16_t*, bool> cas[] = {
        {u"200", true},  {u"204", true}, {u"299", true},   {u"302", false},
        {u"404", false}, {u"20", false}, {u"2000", false}, {u"", false}};
    for (const auto& [statut, attendu] : cas)
        EXPECT_EQ(http::EstStatutSucces(statut), attendu) << Utf16VersUtf8(statut);
}

TEST(ServiceRequeteHttpThreadSecondaire, ErreurSelonLeStatut) {
    // A redirection the layer did not follow: an error with its status text,
    // the body kept.
    RefPtr<TServiceEssai> service(Creer<TServiceEssai>());
    // No failure is given, so the status alone decides: "302" is no success and "Found" becomes
    // the text of a new exception.
    service->Finir(u"302", u"Found", nullptr);
    EXPECT_EQ(Message(service->Erreur), "Found");
    EXPECT_EQ(service->Reponse, (Octets{'c'}));
    EXPECT_EQ(Utf16VersUtf8(service->TypeMime), "text/plain");
    // A failure of the thread wins over the status, and is handed on.
    service->Finir(u"", u"", std::make_exception_ptr(Exception(String(u"coupure"))));
    // The empty status would also count as a failure, with an empty text; finding "coupure" shows
    // that the given exception was not replaced.
    EXPECT_EQ(Message(service->Erreur), "coupure");
    EXPECT_FALSE(service->Restante);
    // The same service is used again, so Erreur still holds "coupure" here: a success must
    // overwrite it with null.
    service->Finir(u"201", u"Created", nullptr);
    EXPECT_FALSE(service->Erreur);
}

TEST_F(ThreadRequeteHttpSessions, StatutsEtTexteDErreur) {
    struct Cas {
        const char* Reponse;
        const char* Erreur;  // nullptr: none
        const char* Corps;
    } cas[] = {
        {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", nullptr, ""},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
         "Connection: close\r\n\r\nok",
         nullptr, "ok"},
        {"HTTP/1.1 404 Introuvable\r\nContent-Length: 3\r\nConnection: close\r\n\r\nnon",
         "Introuvable", "non"},
        // A redirection the layer cannot follow (it names no place).
        {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "Found", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Reponse);
        // A new peer for each case, with a single answer to give, so that the request at index 0
        // is this case's own.
        tests::TPairHttpScripte pair({c.Reponse});
        RefPtr<TServiceEssai> service(Creer<TServiceEssai>());
        service->Confier(Thread("http://" + pair.Adresse() + "/rapport?x=1"));
        ASSERT_EQ(service->Appels, 1);
        if (c.Erreur == nullptr)
            EXPECT_FALSE(service->Erreur) << Message(service->Erreur);
        else
            EXPECT_EQ(Message(service->Erreur), c.Erreur);
        EXPECT_EQ(std::string(service->Reponse.begin(), service->Reponse.end()), c.Corps);
        // One exchange only: neither the 404 nor the 302 without a place may lead to a second
        // request.
        ASSERT_EQ(pair.Requetes().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // request begins with this line. It also shows that the path and "?x=1", held apart in the
        // split URL, were joined again.
        EXPECT_EQ(pair.Requetes()[0].rfind("POST /rapport?x=1 HTTP/1.1", 0), 0u);
    }
}

TEST_F(ThreadRequeteHttpSessions, IdentifiantDeLUrlEnBasiqueApresLesEntetes) {
    tests::TPairHttpScripte pair({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    // The given headers do not end with a line break: the thread must add one before its own, or
    // Authorization would run into the value of X-Second.
    FService->Confier(
        Thread("http://jean:secret@" + pair.Adresse() + "/", u"X-Premier: 1\r\nX-Second: 2"));
    EXPECT_FALSE(FService->Erreur) << Message(FService->Erreur);
    ASSERT_EQ(pair.Requetes().size(), 1u);
    const std::string requete = pair.Requetes()[0];
    // "jean:secret" in Base64.
    EXPECT_NE(requete.find("X-Second: 2\r\nAuthorization: Basic amVhbjpzZWNyZXQ="),
              std::string::npos)
        << requete;
    EXPECT_NE(requete.find("X-Premier: 1\r\n"), std::string::npos);
}

TEST_F(ThreadRequeteHttpSessions, ServeurInjoignableEtUrlInvalide) {
    int port;
    {
        // A port that was just free: nothing listens there any more.
        tests::TPairHttpScripte pair({"HTTP/1.1 200 OK\r\n\r\n"});
        // Only the number outlives the block: the peer is destroyed at its end.
        port = pair.Port();
    }
    FService->Confier(Thread("http://127.0.0.1:" + std::to_string(port) + "/"));
    ASSERT_TRUE(FService->Erreur);
    // The exception raised in the thread arrives with its own type, not turned into a plain text
    // error.
    EXPECT_THROW(std::rethrow_exception(FService->Erreur), EExceptionWinhttp);
    // The answer is copied only once the exchange has returned, so a failed one leaves it empty.
    EXPECT_TRUE(FService->Reponse.empty());

    RefPtr<TServiceEssai> service(Creer<TServiceEssai>());
    // Here the thread fails while splitting the URL, before it has a client, and that failure
    // takes the same way back as one of the network.
    service->Confier(Thread("pas une url"));
    ASSERT_TRUE(service->Erreur);
    EXPECT_NE(Message(service->Erreur).find("WinHttpCrackUrl"), std::string::npos)
        << Message(service->Erreur);
}

// Sessions whose user would give a login for any proxy, had he been asked.
class TSessionsQuiDonneraient : public TSessionsClientsHttp {
public:
    using TSessionsClientsHttp::TSessionsClientsHttp;
    // Would accept and fill in a login, so an unwanted question shows twice: in Demandes and in
    // the list of proxies with credentials.
    bool DemanderAuthProxy(const String&, TypeInfoAuthHttp& AInfoAuth) override {
        ++Demandes;
        AInfoAuth.Identifiant.AffecterEnClair(u"jean");
        AInfoAuth.MotDePasse.AffecterEnClair(u"secret");
        return true;
    }
    int Demandes = 0;
};

TEST_F(ThreadRequeteHttpSessions, Proxy407SansIdentifiantsNeDemandeRien) {
    // The program's sessions would ask; the thread's own never do.
    auto* programme = Creer<TSessionsQuiDonneraient>(FEnv.DossierCommun(), String(u"Essai/1.0"));
    FSessions = RefPtr<ISessionsClientsHttp>(programme);
    tests::TPairHttpScripte proxy(
        {"HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
         "realm=\"p\"\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"});
    ASSERT_TRUE(FSessions->SetProxyHttpVelmont(Utf8VersUtf16(proxy.Adresse())));
    ASSERT_TRUE(FSessions->SetGenreConfigProxy(gcpConfigVelmont));
    // The name need not exist: the request goes to the proxy, which answers 407 itself.
    FService->Confier(Thread("http://serveur.essai/rapport"));
    // The refusal is treated like another status outside 2xx: its status text becomes the error.
    EXPECT_EQ(Message(FService->Erreur), "Proxy Authentication Required");
    EXPECT_EQ(programme->Demandes, 0);
    EXPECT_TRUE(FSessions->GetTabProxiesAvecInfoAuth().empty());
}

// A thread's own sessions object that notes, when it goes, how many of its
// requests were still alive.
class TSessionsFille : public TSessionsClientsHttp {
public:
    // AVivantes belongs to the parent sessions object, which must outlive this one, since the
    // destructor writes to it.
    TSessionsFille(TThreadConfigClientsHttp* AThread, std::atomic<int>& AVivantes)
        : TSessionsClientsHttp(AThread), FVivantes(AVivantes) {}
    // This body runs before the base is destroyed, so the requests can still be counted.
    ~TSessionsFille() override { FVivantes = NbRequetesEnCours(); }

private:
    std::atomic<int>& FVivantes;
};

class TSessionsMere : public TSessionsClientsHttp {
public:
    using TSessionsClientsHttp::TSessionsClientsHttp;
    RefPtr<ISessionsClientsHttp> CreerSessionsPourThread() override {
        return RefPtr<ISessionsClientsHttp>(Creer<TSessionsFille>(ThreadConfig(), Vivantes));
    }
    // -1 means that no child sessions object has gone yet, which keeps that case apart from 0,
    // gone with no request alive.
    std::atomic<int> Vivantes{-1};
};

// A thread freed while its request waits for the server ends first: its
// members, its sessions among them, go only once the request is over.
TEST_F(ThreadRequeteHttpSessions, LibereePendantSaRequeteAttendSaFin) {
    tests::TPkiHttpsEssai pki;
    tests::TServeurHttpsEssai serveur{pki.Serveur};
    serveur.Muet(true);
    auto* mere = Creer<TSessionsMere>(FEnv.DossierCommun(), String(u"Essai/1.0"));
    FSessions = RefPtr<ISessionsClientsHttp>(mere);
    // The server stays silent, so the receive time-out, 1500 here and not 5000, is what ends the
    // request and bounds the wait when the thread is freed.
    auto thread =
        std::make_unique<TThreadRequeteHttp>(FSessions.get(), Utf8VersUtf16(serveur.Url("/lent")),
                                             u"POST", u"", Octets{'a'}, 0, 5000, 5000, 1500);
    thread->Start();
    // Waits until the request has reached the server, for 500 turns of 10 ms at most, about 5 s.
    // Freed earlier, the thread might not have a request under way and the test would prove
    // nothing.
    for (int i = 0; i < 500 && serveur.Requetes().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(serveur.Requetes().size(), 1u);
    // The destructor waits for Execute to return, then the members go, and with them the last
    // reference to the child sessions.
    thread.reset();
    // Above 0, a request would have outlived its sessions; -1 would mean that the sessions were
    // still held somewhere.
    EXPECT_EQ(mere->Vivantes.load(), 0);
}

// Many threads at once, each on its own sessions, while the configuration
// keeps changing: every request ends with its answer.
TEST_F(ThreadRequeteHttpSessions, ThreadsSimultanesPendantDesChangements) {
    tests::TPairNginx nginx;
    nginx.Servir("/page", std::string(4096, 'x'), "text/plain");
    nginx.Demarrer();
    constexpr int kThreads = 16;
    std::vector<std::unique_ptr<TThreadRequeteHttp>> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.push_back(
            std::make_unique<TThreadRequeteHttp>(FSessions.get(), Utf8VersUtf16(nginx.Url("/page")),
                                                 u"GET", u"", Octets{}, 0, 5000, 5000, 5000));
        // Started at once, not after the loop, so that requests are already running while others
        // are created and while the URLs below are added.
        threads.back()->Start();
    }
    // Twenty different URLs, essai0 to essai19, added to the shared parent object while the
    // threads work on their own.
    for (int i = 0; i < 20; ++i)
        FSessions->AjouterUrlTest(Utf8VersUtf16("https://essai" + std::to_string(i) + ".test/"));
    for (auto& t : threads) {
        // The results are plain members without a lock: they may be read only after this wait.
        t->WaitFor();
        std::exception_ptr e = t->GetExceptionNonGeree(true, false);
        EXPECT_FALSE(e) << Message(e);
        EXPECT_EQ(Utf16VersUtf8(t->StatutReponse()), "200");
        // The full 4096 bytes, so a truncated body is noticed even when the status is 200.
        EXPECT_EQ(t->Reponse().size(), 4096u);
        EXPECT_EQ(Utf16VersUtf8(t->TypeMimeReponse()), "text/plain");
    }
}

}  // namespace
}  // namespace vx
