/*
 * Runs the asynchronous WinHttp calls against small peers on loopback sockets and checks both
 * sides: the notifications the client gets, and the heads and bodies the peers record. A request
 * carries a context value that points to a journal or to a test's own state; the callback fills
 * that state, and the test's thread waits on its condition variable. An exchange goes in a fixed
 * order: send, write the remaining pieces, receive the response, ask for available data, then read
 * until a read of zero bytes. The context's memory must outlive the closing notification, which is
 * why requests are closed and waited for before their state goes out of scope. Most tests go
 * through one driver that runs this sequence, while the others issue the calls themselves to pin
 * down threads, timing or errors.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/http/ProxyParDefaut.h"
#include "platform/http/RequeteHttp.h"
#include "platform/http/Winhttp.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/PairsBruts.h"
#include "testing/ServeurHttpsEssai.h"

namespace vx::plateforme::winhttp {
namespace {

using namespace std::chrono_literals;

// A raw HTTP peer on loopback: reads each request (head and body as long
// as its Content-Length says) on each connection, keeps it, and answers
// with what the test's handler gives; an empty answer means silence
// until the connection is closed by the client.
class TPairHttp {
public:
    using Gestion =
        std::function<std::string(const std::string& AEntete, const std::string& ACorps)>;

    // EcouteTcpBoucle fills FPort, so the port can be read as soon as the constructor returns. The
    // thread starts last because Servir uses the listening socket and the other members at once.
    explicit TPairHttp(Gestion AGestion) : FGestion(std::move(AGestion)) {
        FEcoute = tests::EcouteTcpBoucle(FPort);
        FThread = std::thread([this] { Servir(); });
    }
    // The serving loops poll in slices of 20 ms and look at FArret between them, so the join does
    // not depend on a client closing its connection.
    ~TPairHttp() {
        FArret = true;
        FThread.join();
    }
    std::uint16_t Port() const { return FPort; }
    // Returns a copy taken under the lock, so a test can index it while connection threads go on
    // appending. Converser records a request before answering it, so a client that holds the
    // answer finds its request here.
    std::vector<std::string> Entetes() const {
        std::lock_guard verrou(FVerrou);
        return FEntetes;
    }
    std::vector<std::string> Corps() const {
        std::lock_guard verrou(FVerrou);
        return FCorps;
    }
    // Counts accepted connections, not requests; compared with the number of recorded heads, it
    // shows how far connections were reused.
    int Connexions() const { return FConnexions; }

private:
    // Accepts until told to stop and gives each connection its own thread, so a connection kept
    // silent does not hold up the next one.
    void Servir() {
        std::vector<std::thread> clients;
        while (!FArret) {
            pollfd p{FEcoute.Valeur(), POLLIN, 0};
            // A timeout and an error both go back to the loop's condition, which is what lets the
            // destructor's flag be seen when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            plateforme::DescripteurPossede client = tests::AccepterClient(FEcoute.Valeur());
            if (!client) continue;
            ++FConnexions;
            // The descriptor moves into the lambda, so the socket belongs to the conversation's
            // thread and not to this round of the loop.
            clients.emplace_back(
                [this, c = std::move(client)]() mutable { Converser(c.Valeur()); });
        }
        // The conversations use this object's members, so they have to end before Servir does: the
        // destructor joins only the serving thread.
        for (std::thread& t : clients) t.join();
    }

    // Adds what one recv gives to the end of ATampon. True means at least one byte was added;
    // false means the client closed, the socket failed or the peer is stopping, and each caller
    // then gives up the connection.
    bool Lire(int ASocket, std::string& ATampon) {
        char octets[4096];
        while (!FArret) {
            pollfd p{ASocket, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(ASocket, octets, sizeof octets, 0);
            if (n <= 0) return false;
            ATampon.append(octets, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    }

    void Converser(int ASocket) {
        // Lives across requests: bytes received beyond the current head and body stay in it and
        // start the next request.
        std::string tampon;
        for (;;) {
            std::size_t fin;
            while ((fin = tampon.find("\r\n\r\n")) == std::string::npos)
                if (!Lire(ASocket, tampon)) return;
            // The 4 keeps the blank line with the head, so the last header also ends in CRLF and
            // tests can look for "Name: value\r\n" wherever the header stands.
            const std::string entete = tampon.substr(0, fin + 4);
            tampon.erase(0, fin + 4);
            std::size_t longueur = 0;
            // Header names are case-insensitive. Lowering a copy keeps every offset the same, so a
            // position found in it also applies to the original head.
            std::string minuscules = entete;
            for (char& c : minuscules)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The leading CRLF makes the name match only at the start of a line. The pattern is 17
            // characters long, so l + 17 is just past the colon; strtoul skips the space and stops
            // at the CR, reading 10000 from "Content-Length: 10000". Without the header the length
            // stays 0 and the body is empty.
            if (const std::size_t l = minuscules.find("\r\ncontent-length:");
                l != std::string::npos)
                longueur = std::strtoul(entete.c_str() + l + 17, nullptr, 10);
            while (tampon.size() < longueur)
                if (!Lire(ASocket, tampon)) return;
            const std::string corps = tampon.substr(0, longueur);
            tampon.erase(0, longueur);
            {
                // One lock covers both additions, so the same index in FEntetes and FCorps belongs
                // to the same request. It is released before the handler runs and before the
                // answer is written.
                std::lock_guard verrou(FVerrou);
                FEntetes.push_back(entete);
                FCorps.push_back(corps);
            }
            // Runs on the connection's thread, so whatever a handler captures by reference has to
            // outlive the peer. Tests declare the bodies they serve before the peer for this
            // reason.
            const std::string reponse = FGestion(entete, corps);
            // Reading on without answering keeps the connection open, so the client sees silence
            // and not a close. The loop also ends when the peer is stopped.
            if (reponse.empty()) {
                while (Lire(ASocket, tampon)) {
                }
                return;
            }
            // The answer carries its length, so the connection can stay open and the loop goes
            // back to wait for another request on it.
            if (!tests::EcrireTout(ASocket, Octets(reponse.begin(), reponse.end()))) return;
        }
    }

    Gestion FGestion;
    std::uint16_t FPort = 0;
    plateforme::DescripteurPossede FEcoute;
    std::atomic<bool> FArret{false};
    std::atomic<int> FConnexions{0};
    // Guards FEntetes and FCorps, which connection threads write and tests read; mutable so that
    // the const getters can take it.
    mutable std::mutex FVerrou;
    std::vector<std::string> FEntetes;
    std::vector<std::string> FCorps;
    std::thread FThread;
};

// AEntetes is empty or a run of lines that each end in CRLF, because Content-Length follows it
// directly. With "200 OK" and no headers or body the result is "HTTP/1.1 200 OK\r\nContent-Length:
// 0\r\n\r\n".
std::string Reponse(const std::string& AStatut, const std::string& AEntetes,
                    const std::string& ACorps) {
    return "HTTP/1.1 " + AStatut + "\r\n" + AEntetes +
           "Content-Length: " + std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps;
}

// A copy of what a callback was given, so that nothing points into the information block once the
// callback has returned. A value-initialized one has status 0, which stands for no notification.
struct Notif {
    std::uint32_t Statut;
    // The callback's own length argument; for a completed read it is the number of bytes read, and
    // 0 marks the end of the body.
    std::uint32_t Longueur;
    std::uint32_t Valeur;  // a count, or a request error's code
    // Which call failed, as an API_ constant, for a request error; 0 for the other statuses.
    std::uintptr_t Api;
    HINTERNET Handle;
    std::uintptr_t Contexte;
    // Rappel leaves this out of its initializer, so the default is evaluated there, on the thread
    // that delivers the notification. Later copies keep that value, which lets a test compare it
    // with its own thread.
    std::thread::id Fil = std::this_thread::get_id();  // where it was delivered
};

// The notifications of the handles whose context is this journal.
struct Journal {
    std::mutex Verrou;
    std::condition_variable Signal;
    // Suivante consumes this queue, while Toutes keeps everything, so the whole order can still be
    // checked after an exchange has been driven to its end.
    std::deque<Notif> File;
    std::vector<Notif> Toutes;

    // The next notification; a status 0 when none came in time.
    Notif Suivante(std::chrono::milliseconds ADelai = 10s) {
        std::unique_lock verrou(Verrou);
        // The predicate is tested before any waiting, so a delay of 0ms returns only what is
        // already queued. Tests use this to prove that a notification came before the call
        // returned.
        if (!Signal.wait_for(verrou, ADelai, [&] { return !File.empty(); })) return {};
        Notif n = File.front();
        File.pop_front();
        return n;
    }
    // Works on the full history, including the notifications Suivante has already handed out.
    std::vector<std::uint32_t> Statuts() {
        std::lock_guard verrou(Verrou);
        std::vector<std::uint32_t> r;
        for (const Notif& n : Toutes) r.push_back(n.Statut);
        return r;
    }
};

// Turns a notification into a Notif and queues it for the thread that waits. It may run on the I/O
// thread or inside the call that caused it, so it touches nothing but the journal.
void Rappel(HINTERNET AHandle, std::uintptr_t AContexte, std::uint32_t AStatut, void* AInfo,
            std::uint32_t ALongueur) {
    auto* journal = reinterpret_cast<Journal*>(AContexte);
    Notif n{AStatut, ALongueur, 0, 0, AHandle, AContexte};
    // For an error the information block is a WINHTTP_ASYNC_RESULT: dwResult tells which call
    // failed and dwError why.
    if (AStatut == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR) {
        const auto* r = static_cast<const WINHTTP_ASYNC_RESULT*>(AInfo);
        n.Valeur = r->dwError;
        n.Api = r->dwResult;
    } else if (AStatut == WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE ||
               AStatut == WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE) {
        // For these two statuses the block is a 32-bit count, of bytes available or of bytes
        // written. A completed read has its count in ALongueur instead, so it needs no case here.
        EXPECT_EQ(ALongueur, 4u);
        std::memcpy(&n.Valeur, AInfo, 4);
    }
    std::lock_guard verrou(journal->Verrou);
    journal->File.push_back(n);
    journal->Toutes.push_back(n);
    // Notifying under the lock matters at closing: the waiting thread cannot return from its wait
    // and let the journal be destroyed while notify_all is still using the condition variable.
    journal->Signal.notify_all();
}

// A status added to this mask would also enter Journal::Toutes and shift the positions that tests
// check, such as statuts[1] being the headers.
constexpr std::uint32_t kMasque = 0x007E0C00;

// A session, a connection and a request on it, closed in that order's
// reverse, the request's closing waited for.
struct Essai {
    HINTERNET Session = nullptr;
    HINTERNET Connexion = nullptr;
    HINTERNET Requete = nullptr;
    // False when the session was lent by the test, so that several Essai objects can follow one
    // another on it.
    bool Possedee = true;
    // Its address is the request's context, so it has to stay where it is until the closing
    // notification. The mutex inside also keeps an Essai from being copied or moved.
    Journal J;

    Essai(std::uint16_t APort, const char16_t* AVerbe = u"GET", const char16_t* AObjet = u"/x",
          std::uint32_t AFlags = 0, std::uint32_t ATypeAcces = WINHTTP_ACCESS_TYPE_NO_PROXY,
          const char16_t* AProxy = nullptr, const char16_t* AServeur = u"127.0.0.1") {
        // With the asynchronous flag the calls below only start an operation; its result comes
        // through Rappel.
        Session = WinHttpOpen(u"Essai/1.0", ATypeAcces, AProxy, nullptr, WINHTTP_FLAG_ASYNC);
        EXPECT_NE(Session, nullptr);
        Ouvrir(APort, AVerbe, AObjet, AFlags, AServeur);
    }
    // On a session of the test's, which closes it.
    Essai(HINTERNET ASession, std::uint16_t APort, const char16_t* AObjet)
        : Session(ASession), Possedee(false) {
        Ouvrir(APort, u"GET", AObjet, 0, u"127.0.0.1");
    }
    // Shared by both constructors: opens the connection and the request on Session, then ties the
    // request to this object's journal. Failures are noted without stopping, since a constructor
    // cannot use fatal assertions.
    void Ouvrir(std::uint16_t APort, const char16_t* AVerbe, const char16_t* AObjet,
                std::uint32_t AFlags, const char16_t* AServeur) {
        Connexion = WinHttpConnect(Session, AServeur, APort, 0);
        EXPECT_NE(Connexion, nullptr);
        Requete =
            WinHttpOpenRequest(Connexion, AVerbe, AObjet, u"HTTP/1.1", nullptr, nullptr, AFlags);
        EXPECT_NE(Requete, nullptr);
        // The context is set before the callback is installed, because Rappel dereferences it
        // without a check.
        const auto contexte = reinterpret_cast<std::uintptr_t>(&J);
        EXPECT_TRUE(
            WinHttpSetOption(Requete, WINHTTP_OPTION_CONTEXT_VALUE, &contexte, sizeof contexte));
        EXPECT_NE(WinHttpSetStatusCallback(Requete, Rappel, kMasque, 0),
                  WINHTTP_INVALID_STATUS_CALLBACK);
    }
    ~Essai() {
        // Requete is null when Fermer has run or when the test closed the handle itself. The
        // journal is still alive here, since members are destroyed after this body.
        if (Requete) Fermer();
        WinHttpCloseHandle(Connexion);
        if (Possedee) WinHttpCloseHandle(Session);
    }
    // Closes the request and waits for its closing notification.
    void Fermer() {
        EXPECT_TRUE(WinHttpCloseHandle(Requete));
        // Notifications that come before the closing one, such as the cancellation of a pending
        // receive, are taken off the queue and passed over; they remain in J.Toutes.
        for (;;) {
            const Notif n = J.Suivante();
            ASSERT_NE(n.Statut, 0u) << "no closing notification";
            if (n.Statut == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) break;
        }
        // Tells the destructor that there is nothing left to close.
        Requete = nullptr;
    }

    // What an exchange came to: Erreur is 0 on success, otherwise Api names the call that failed.
    // Lectures holds the size of each read, the final 0 included, and Ecritures the count
    // acknowledged for each piece.
    struct Issue {
        std::uint32_t Erreur = 0;
        std::uintptr_t Api = 0;
        std::string Corps;
        std::vector<std::uint32_t> Lectures;
        std::vector<std::uint32_t> Ecritures;
    };

    // Sends and reads the whole answer as the request engine does: the
    // body in the pieces given after the optional part, reads of 8192 bytes.
    Issue Executer(const std::string& AOptionnel = {}, std::vector<std::string> APieces = {},
                   const char16_t* AEntetes = nullptr) {
        Issue issue;
        // The total has to be announced with the send, before any piece is written. With no
        // optional part and pieces of 4000, 4000 and 2000 bytes it is 10000, which the peer sees
        // as Content-Length.
        std::uint32_t total = static_cast<std::uint32_t>(AOptionnel.size());
        for (const std::string& p : APieces) total += static_cast<std::uint32_t>(p.size());
        std::size_t piece = 0;
        // The reads finish after their call has returned, so the buffer is allocated once and
        // keeps its address for the whole exchange.
        std::vector<std::uint8_t> tampon(8192);
        EXPECT_TRUE(WinHttpSendRequest(
            Requete, AEntetes, AEntetes ? LONGUEUR_ENTETES_TERMINEE_PAR_NUL : 0, AOptionnel.data(),
            static_cast<std::uint32_t>(AOptionnel.size()), total, 0));
        // Called when the send and each write complete, so one operation is pending at a time.
        // With pieces a, b and c, the send's completion writes a, the next two completions write b
        // and c, and the third write's completion asks for the response.
        auto ecrireOuRecevoir = [&] {
            if (piece < APieces.size()) {
                EXPECT_TRUE(WinHttpWriteData(Requete, APieces[piece].data(),
                                             static_cast<std::uint32_t>(APieces[piece].size()),
                                             nullptr));
                ++piece;
            } else {
                EXPECT_TRUE(WinHttpReceiveResponse(Requete, nullptr));
            }
        };
        for (;;) {
            const Notif n = J.Suivante();
            // Both values are checked on each notification: the handle must be this request, and
            // the context the one set in Ouvrir.
            EXPECT_EQ(n.Handle, Requete);
            EXPECT_EQ(n.Contexte, reinterpret_cast<std::uintptr_t>(&J));
            switch (n.Statut) {
                case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
                    ecrireOuRecevoir();
                    break;
                case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
                    issue.Ecritures.push_back(n.Valeur);
                    ecrireOuRecevoir();
                    break;
                case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
                    // Data is asked about once, after the headers; from there on each completed
                    // read starts the next one.
                    EXPECT_TRUE(WinHttpQueryDataAvailable(Requete, nullptr));
                    break;
                case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
                    // The read is made even when 0 bytes are announced. An empty body therefore
                    // still gives one read, of length 0, and ends by the same path as the others.
                    EXPECT_TRUE(WinHttpReadData(Requete, tampon.data(), 8192, nullptr));
                    break;
                case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
                    // Recorded before the test for the end, so a body taken in three reads leaves
                    // four entries.
                    issue.Lectures.push_back(n.Longueur);
                    if (n.Longueur == 0) return issue;
                    // The bytes are copied out before the next read, which writes into the same
                    // buffer.
                    issue.Corps.append(reinterpret_cast<const char*>(tampon.data()), n.Longueur);
                    EXPECT_TRUE(WinHttpReadData(Requete, tampon.data(), 8192, nullptr));
                    break;
                case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
                    issue.Erreur = n.Valeur;
                    issue.Api = n.Api;
                    return issue;
                case 0:
                    // Status 0 is Suivante's timeout. The error is set to a nonzero value so that
                    // a caller checking for 0 does not take the partial body for a success.
                    ADD_FAILURE() << "the request stopped notifying";
                    issue.Erreur = 0xFFFFFFFF;
                    return issue;
                default:
                    break;
            }
        }
    }

    // A response header as text; the code of the failure in AErreur.
    std::u16string Entete(std::uint32_t ANiveau, std::uint32_t AOctets = 1000,
                          std::uint32_t* AErreur = nullptr, std::uint32_t* AIndex = nullptr,
                          const char16_t* ANom = nullptr) {
        // The size passed to the call is in bytes, while the buffer counts 16-bit characters. 1000
        // bytes give 501 of them, and the extra one covers an odd size.
        std::vector<char16_t> tampon(AOctets / 2 + 1);
        std::uint32_t octets = AOctets;
        const bool ok = WinHttpQueryHeaders(Requete, ANiveau, ANom, tampon.data(), &octets, AIndex);
        // The error code is read straight after the failed call, before another call can replace
        // it.
        if (AErreur) *AErreur = ok ? 0 : DerniereErreur();
        if (!ok) return {};
        // On success the size comes back in bytes without the nul: 6 for "200", hence 3
        // characters.
        return std::u16string(tampon.data(), octets / 2);
    }
};

TEST(Winhttp, GetNotifieDansLOrdreEtLitLeCorpsParMorceauxDe8192) {
    const std::string corps = [] {
        std::string c(20000, ' ');
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<char>('a' + i % 26);
        return c;
    }();
    // The handler refers to corps, which is declared before the peer and so is still there when
    // the peer's destructor joins its threads.
    TPairHttp pair([&](const std::string&, const std::string&) {
        return Reponse("200 OK", "Content-Type: text/plain\r\n", corps);
    });
    Essai e(pair.Port());
    const Essai::Issue issue = e.Executer();
    ASSERT_EQ(issue.Erreur, 0u);
    EXPECT_EQ(issue.Corps, corps);
    for (const std::uint32_t l : issue.Lectures) EXPECT_LE(l, 8192u);
    EXPECT_GE(issue.Lectures.size(), 4u);  // 20000 bytes need three reads and the end
    // Only the first three positions are fixed. The number of reads after them depends on how the
    // bytes arrive, so the tests give it a lower bound.
    const std::vector<std::uint32_t> statuts = e.J.Statuts();
    ASSERT_GE(statuts.size(), 4u);
    EXPECT_EQ(statuts[0], WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
    EXPECT_EQ(statuts[1], WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);
    EXPECT_EQ(statuts[2], WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE);
    // Headers can still be queried once the body has been read, as long as the request is open.
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"200");
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_VERSION), u"HTTP/1.1");
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_TEXT), u"OK");
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_CONTENT_TYPE), u"text/plain");
    const std::string requete = pair.Entetes().at(0);
    EXPECT_EQ(requete.substr(0, requete.find("\r\n")), "GET /x HTTP/1.1");
    EXPECT_NE(requete.find("User-Agent: Essai/1.0\r\n"), std::string::npos);
    // The body comes as sent: no decompression asked for.
    EXPECT_EQ(requete.find("Accept-Encoding"), std::string::npos);
}

// Builds a body in which misplaced pieces show. Byte 0 is 0, while byte 8192 is (57344 + 8) % 251
// = 124, so a repeated first piece differs from the second at once.
std::string CorpsVarie(std::size_t ATaille) {
    std::string c(ATaille, ' ');
    // No period of 8192 or of a power of two: a piece read twice or skipped
    // shows.
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<char>((i * 7 + i / 1000) % 251);
    return c;
}

TEST(Winhttp, UnCorpsPlusGrandQueLeTamponArriveEntier) {
    // Several times what is held before the transfer waits for the reader.
    const std::string corps = CorpsVarie(3 * 1024 * 1024 + 123);
    TPairHttp pair(
        [&](const std::string&, const std::string&) { return Reponse("200 OK", "", corps); });
    Essai e(pair.Port());
    const Essai::Issue issue = e.Executer();
    ASSERT_EQ(issue.Erreur, 0u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes; the two sizes are
    // shown instead.
    EXPECT_TRUE(issue.Corps == corps) << issue.Corps.size() << " bytes instead of " << corps.size();
    for (const std::uint32_t l : issue.Lectures) EXPECT_LE(l, 8192u);
}

// A peer that answers its one request in parts, each written after its
// pause, then closes the connection.
class TPairParParties {
public:
    struct Partie {
        std::chrono::milliseconds Pause;
        std::string Octets;
    };

    explicit TPairParParties(std::vector<Partie> AParties) : FParties(std::move(AParties)) {
        FEcoute = tests::EcouteTcpBoucle(FPort);
        FThread = std::thread([this] { Servir(); });
    }
    // There is no stop flag: Servir ends by itself after its parts, on an error, or when a wait of
    // 10 seconds runs out. The join relies on those limits.
    ~TPairParParties() { FThread.join(); }
    std::uint16_t Port() const { return FPort; }

private:
    // Serves a single connection on this thread. The client's descriptor is local, so it is
    // released on each way out.
    void Servir() {
        pollfd p{FEcoute.Valeur(), POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0) return;
        const plateforme::DescripteurPossede client = tests::AccepterClient(FEcoute.Valeur());
        std::string requete;
        char octets[4096];
        // Waits for the end of the request's head before writing, so that the answer never
        // precedes the request. A body would not be waited for, and the tests using this peer send
        // GETs.
        while (requete.find("\r\n\r\n") == std::string::npos) {
            pollfd q{client.Valeur(), POLLIN, 0};
            if (::poll(&q, 1, 10000) <= 0) return;
            const ssize_t n = ::recv(client.Valeur(), octets, sizeof octets, 0);
            if (n <= 0) return;
            requete.append(octets, static_cast<std::size_t>(n));
        }
        for (const Partie& partie : FParties) {
            std::this_thread::sleep_for(partie.Pause);
            // A failed write means the client has gone, and the remaining parts are dropped.
            if (!tests::EcrireTout(client.Valeur(),
                                   Octets(partie.Octets.begin(), partie.Octets.end())))
                return;
        }
    }

    std::vector<Partie> FParties;
    std::uint16_t FPort = 0;
    plateforme::DescripteurPossede FEcoute;
    std::thread FThread;
};

TEST(Winhttp, UneReponseVenueParPartiesEspaceesArriveEntiereEtDansLOrdre) {
    // Pauses longer than the I/O thread's look at the sockets: every part
    // is then taken after a sleep in the poll, and what waits for it (the
    // send, the headers, data, a read) completes as it comes.
    const std::string corps = CorpsVarie(70000);
    const std::string entete = "HTTP/1.1 200 OK\r\nContent-Length: 70000\r\n\r\n";
    using P = TPairParParties::Partie;
    // The body is cut so that the boundary cases meet: 30000 bytes, a single byte, then 39999,
    // which make up the 70000 announced. The other cases put the headers and some or all of the
    // body in one write.
    const struct {
        const char* Cas;
        std::vector<P> Parties;
    } cas[] = {
        {"whole, late", {{3ms, entete + corps}}},
        {"headers alone, then the body in pieces",
         {{0ms, entete},
          {2ms, corps.substr(0, 30000)},
          {2ms, corps.substr(30000, 1)},
          {2ms, corps.substr(30001)}}},
        {"headers with a first piece, the rest late",
         {{0ms, entete + corps.substr(0, 100)}, {2ms, corps.substr(100)}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // The peer is declared before the Essai, so the request is closed first and the peer's
        // thread is joined afterwards.
        TPairParParties pair(c.Parties);
        Essai e(pair.Port());
        const Essai::Issue issue = e.Executer();
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_TRUE(issue.Corps == corps) << issue.Corps.size() << " bytes";
        for (const std::uint32_t l : issue.Lectures) EXPECT_LE(l, 8192u);
        const std::vector<std::uint32_t> statuts = e.J.Statuts();
        ASSERT_GE(statuts.size(), 3u);
        EXPECT_EQ(statuts[0], WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
        EXPECT_EQ(statuts[1], WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);
        EXPECT_EQ(statuts[2], WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE);
        EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"200");
    }
}

// Sends, receives and asks for data: the bytes then announced are here.
void JusquAuxDonneesAnnoncees(Essai& e, Notif& ADisponible) {
    // Each completion is awaited before the next call and has to be the very next notification.
    // Fatal assertions need a void function, which is why the result comes back through
    // ADisponible.
    ASSERT_TRUE(WinHttpSendRequest(e.Requete, nullptr, 0, nullptr, 0, 0, 0));
    ASSERT_EQ(e.J.Suivante().Statut, WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
    ASSERT_TRUE(WinHttpReceiveResponse(e.Requete, nullptr));
    ASSERT_EQ(e.J.Suivante().Statut, WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);
    ASSERT_TRUE(WinHttpQueryDataAvailable(e.Requete, nullptr));
    ADisponible = e.J.Suivante();
    ASSERT_EQ(ADisponible.Statut, WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE);
    // The tests that follow rely on at least one byte being announced: they expect the read of it
    // to complete inside its call.
    ASSERT_GT(ADisponible.Valeur, 0u);
}

TEST(Winhttp, LireDesOctetsDejaRecusSeFaitDansLAppel) {
    const std::string corps = CorpsVarie(100000);
    TPairHttp pair(
        [&](const std::string&, const std::string&) { return Reponse("200 OK", "", corps); });
    Essai e(pair.Port());
    Notif disponible;
    JusquAuxDonneesAnnoncees(e, disponible);
    // A fatal assertion in the helper only returns from the helper, so the test has to stop
    // itself.
    if (HasFatalFailure()) return;
    std::vector<std::uint8_t> tampon(8192);
    std::string lu;
    // Bytes announced available are here: each read of them completes
    // before its call returns, on the caller's thread.
    for (std::uint32_t restants = disponible.Valeur; restants > 0;) {
        ASSERT_TRUE(WinHttpReadData(e.Requete, tampon.data(), 8192, nullptr));
        // No waiting at all: if the completion came later, on another thread, this would give
        // status 0 and the next line would fail.
        const Notif n = e.J.Suivante(0ms);
        ASSERT_EQ(n.Statut, WINHTTP_CALLBACK_STATUS_READ_COMPLETE);
        EXPECT_EQ(n.Fil, std::this_thread::get_id());
        // A read takes as much as is announced, up to the buffer. If 20000 bytes were announced,
        // the reads would give 8192, 8192 and 3616.
        ASSERT_EQ(n.Longueur, std::min<std::uint32_t>(restants, 8192));
        lu.append(reinterpret_cast<const char*>(tampon.data()), n.Longueur);
        restants -= n.Longueur;
    }
    // The rest, however it comes, follows on without a gap.
    for (;;) {
        ASSERT_TRUE(WinHttpReadData(e.Requete, tampon.data(), 8192, nullptr));
        const Notif n = e.J.Suivante();
        ASSERT_EQ(n.Statut, WINHTTP_CALLBACK_STATUS_READ_COMPLETE);
        // A read of length 0 is the end of the body; until then lu grows without any assumption
        // about the sizes.
        if (n.Longueur == 0) break;
        lu.append(reinterpret_cast<const char*>(tampon.data()), n.Longueur);
    }
    EXPECT_TRUE(lu == corps);
    // Once the body has ended its end is known at once as well.
    ASSERT_TRUE(WinHttpQueryDataAvailable(e.Requete, nullptr));
    // A count of 0 from data-available means that the body is over, and with 0ms it must already
    // be queued.
    const Notif fin = e.J.Suivante(0ms);
    EXPECT_EQ(fin.Statut, WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE);
    EXPECT_EQ(fin.Valeur, 0u);
}

// A close from another thread while a read completes inside the caller's
// call: the closing notice waits for that callback to return.
struct LectureFermeeAilleurs {
    HINTERNET Requete = nullptr;
    // True while the first read's callback runs. The closing callback looks at it to tell whether
    // it was delivered during that time.
    std::atomic<bool> DansLaLecture{false};
    std::atomic<bool> FermetureDansLaLecture{false};
    // Set by the first completed read, so a later one would not close the handle a second time.
    std::atomic<bool> FermeturePostee{false};
    std::mutex Verrou;
    std::condition_variable Signal;
    // Guarded by Verrou; the test waits for it before l goes out of scope.
    bool Fermee = false;
};

void RappelFermeAilleurs(HINTERNET, std::uintptr_t AContexte, std::uint32_t AStatut, void*,
                         std::uint32_t) {
    auto& l = *reinterpret_cast<LectureFermeeAilleurs*>(AContexte);
    // The exchange both tests and sets the flag, so a single callback enters this branch.
    if (AStatut == WINHTTP_CALLBACK_STATUS_READ_COMPLETE && !l.FermeturePostee.exchange(true)) {
        l.DansLaLecture = true;
        // The join inside the callback also requires the close call to return while this callback
        // is still running: if it waited for the callback, the two would block each other.
        std::thread([&l] { WinHttpCloseHandle(l.Requete); }).join();
        // Time for the I/O thread to run the close meanwhile, were it free to.
        std::this_thread::sleep_for(150ms);
        l.DansLaLecture = false;
    } else if (AStatut == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
        // Reached with DansLaLecture true only if the closing notice overlaps the read's callback,
        // which is the outcome the test rules out.
        if (l.DansLaLecture) l.FermetureDansLaLecture = true;
        std::lock_guard verrou(l.Verrou);
        l.Fermee = true;
        l.Signal.notify_all();
    }
}

TEST(Winhttp, UneFermetureVenueDAilleursAttendLaLectureEnCours) {
    const std::string corps = CorpsVarie(100000);
    TPairHttp pair(
        [&](const std::string&, const std::string&) { return Reponse("200 OK", "", corps); });
    Essai e(pair.Port());
    Notif disponible;
    JusquAuxDonneesAnnoncees(e, disponible);
    if (HasFatalFailure()) return;

    LectureFermeeAilleurs l;
    // The callback closes the request through this copy of the handle, so it is set before the
    // read that triggers it.
    l.Requete = e.Requete;
    const auto contexte = reinterpret_cast<std::uintptr_t>(&l);
    // The context changes before the callback does. No operation is pending at this point, so
    // Rappel is not called with the new context in between.
    ASSERT_TRUE(
        WinHttpSetOption(e.Requete, WINHTTP_OPTION_CONTEXT_VALUE, &contexte, sizeof contexte));
    ASSERT_NE(WinHttpSetStatusCallback(e.Requete, RappelFermeAilleurs, kMasque, 0),
              WINHTTP_INVALID_STATUS_CALLBACK);
    std::vector<std::uint8_t> tampon(8192);
    // Announced bytes: the read completes inside this call, and the close
    // made from another thread meanwhile comes after it.
    ASSERT_TRUE(WinHttpReadData(e.Requete, tampon.data(), 8192, nullptr));
    // Cleared so that the destructor of e does not close the handle again. e.J gets no closing
    // notice here, because the context now points to l.
    e.Requete = nullptr;  // closed by the callback
    std::unique_lock verrou(l.Verrou);
    // Also keeps l alive until the last callback has used it; l is local and is destroyed before
    // e.
    ASSERT_TRUE(l.Signal.wait_for(verrou, 10s, [&] { return l.Fermee; }));
    EXPECT_TRUE(l.FermeturePostee);
    EXPECT_FALSE(l.FermetureDansLaLecture) << "the closing notice came during the read's callback";
}

// Reads again from inside each completion, as callback-driven callers do.
struct LecteurDansLeRappel {
    HINTERNET Requete = nullptr;
    // Target of successive reads started from callbacks, so it belongs to the state and not to any
    // one call.
    std::vector<std::uint8_t> Tampon = std::vector<std::uint8_t>(8192);
    // Added to by callbacks, without the lock; the test looks at it once Fin has been seen under
    // Verrou, when no further read is started.
    std::string Corps;
    std::atomic<int> Imbrications{0};  // a callback running inside another
    std::mutex Verrou;
    std::condition_variable Signal;
    // The three flags are guarded by Verrou and mark the points at which the test's thread takes
    // over: headers received, exchange ended, handle closed.
    bool Entetes = false;
    bool Fin = false;
    bool Ferme = false;
    std::uint32_t Erreur = 0;
};

// One counter per thread: a callback entered while another is still on the same stack brings it to
// 2. Callbacks on different threads do not count as nested.
thread_local int tProfondeurRappel = 0;

void RappelLecteur(HINTERNET, std::uintptr_t AContexte, std::uint32_t AStatut, void* AInfo,
                   std::uint32_t ALongueur) {
    auto& l = *reinterpret_cast<LecteurDansLeRappel*>(AContexte);
    if (++tProfondeurRappel > 1) ++l.Imbrications;
    bool fin = false;
    switch (AStatut) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
            // Starts the next operation from inside the completion of the previous one, the
            // pattern under test.
            WinHttpReceiveResponse(l.Requete, nullptr);
            break;
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: {
            // The data query is left to the test's thread. If it were made here, data-available
            // would not complete inside a call of that thread.
            std::lock_guard verrou(l.Verrou);
            l.Entetes = true;
            l.Signal.notify_all();
            break;
        }
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
            WinHttpReadData(l.Requete, l.Tampon.data(), 8192, nullptr);
            break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            if (ALongueur == 0) {
                fin = true;
                break;
            }
            // The bytes are taken from AInfo, where this status gives the buffer that was read
            // into, and before the next read overwrites them.
            l.Corps.append(static_cast<const char*>(AInfo), ALongueur);
            WinHttpReadData(l.Requete, l.Tampon.data(), 8192, nullptr);
            break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            l.Erreur = static_cast<const WINHTTP_ASYNC_RESULT*>(AInfo)->dwError;
            fin = true;
            break;
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: {
            // This case returns without reaching the common end, so it lowers the depth itself.
            // The lock and the signal come last because the test may destroy l once it has seen
            // Ferme.
            --tProfondeurRappel;
            std::lock_guard verrou(l.Verrou);
            l.Ferme = true;
            l.Signal.notify_all();
            return;
        }
        default:
            break;
    }
    // The depth is lowered first and the end published after it, so that Corps and Erreur are
    // complete when the test wakes.
    --tProfondeurRappel;
    if (fin) {
        std::lock_guard verrou(l.Verrou);
        l.Fin = true;
        l.Signal.notify_all();
    }
}

// The first bytes are there with the headers: asked from the test's thread,
// data-available completes inside the call; the callback's read from
// inside it, and every read after, go through the queue without nesting.
TEST(Winhttp, UnRappelQuiRelitNeSImbriquePasEtLeCorpsArriveEntier) {
    // At 8192 bytes a read this takes at least 74 reads, enough for nesting to show if reads
    // completed inside the callbacks.
    const std::string corps = CorpsVarie(600000);
    TPairHttp pair(
        [&](const std::string&, const std::string&) { return Reponse("200 OK", "", corps); });
    HINTERNET session = WinHttpOpen(u"Essai/1.0", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr,
                                    WINHTTP_FLAG_ASYNC);
    HINTERNET connexion = WinHttpConnect(session, u"127.0.0.1", pair.Port(), 0);
    LecteurDansLeRappel l;
    l.Requete = WinHttpOpenRequest(connexion, u"GET", u"/x", u"HTTP/1.1", nullptr, nullptr, 0);
    ASSERT_NE(l.Requete, nullptr);
    const auto contexte = reinterpret_cast<std::uintptr_t>(&l);
    ASSERT_TRUE(
        WinHttpSetOption(l.Requete, WINHTTP_OPTION_CONTEXT_VALUE, &contexte, sizeof contexte));
    // Status names are spelled out because the callback's chain needs them all: without any one of
    // the completions, the exchange or the final wait would stop there.
    constexpr std::uint32_t masque =
        WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE | WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE |
        WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE | WINHTTP_CALLBACK_STATUS_READ_COMPLETE |
        WINHTTP_CALLBACK_STATUS_REQUEST_ERROR | WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING;
    WinHttpSetStatusCallback(l.Requete, RappelLecteur, masque, 0);
    ASSERT_TRUE(WinHttpSendRequest(l.Requete, nullptr, 0, nullptr, 0, 0, 0));
    {
        // Waiting for the headers first makes the query below a call of this thread, with no
        // callback of its own around it.
        std::unique_lock verrou(l.Verrou);
        ASSERT_TRUE(l.Signal.wait_for(verrou, 10s, [&] { return l.Entetes; }));
    }
    ASSERT_TRUE(WinHttpQueryDataAvailable(l.Requete, nullptr));
    {
        std::unique_lock verrou(l.Verrou);
        ASSERT_TRUE(l.Signal.wait_for(verrou, 10s, [&] { return l.Fin; }));
    }
    EXPECT_EQ(l.Erreur, 0u);
    EXPECT_TRUE(l.Corps == corps) << l.Corps.size() << " bytes";
    // Checked after the end of the body, so it covers the whole chain of reads.
    EXPECT_EQ(l.Imbrications.load(), 0);
    WinHttpCloseHandle(l.Requete);
    {
        // l is the callback's context and is local, so the test waits for the closing notice
        // before leaving its scope.
        std::unique_lock verrou(l.Verrou);
        EXPECT_TRUE(l.Signal.wait_for(verrou, 10s, [&] { return l.Ferme; }));
    }
    WinHttpCloseHandle(connexion);
    WinHttpCloseHandle(session);
}

TEST(Winhttp, UnCorpsVideFinitParUneLectureDeZero) {
    TPairHttp pair(
        [](const std::string&, const std::string&) { return Reponse("204 No Content", "", ""); });
    Essai e(pair.Port());
    const Essai::Issue issue = e.Executer();
    ASSERT_EQ(issue.Erreur, 0u);
    // The braces make a vector of one element with the value 0: the single read that marks the
    // end, not an absence of reads.
    EXPECT_EQ(issue.Lectures, std::vector<std::uint32_t>{0});
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"204");
}

TEST(Winhttp, PostEnMorceauxEcritChaquePieceAvantDeRecevoir) {
    TPairHttp pair([](const std::string&, const std::string& ACorps) {
        return Reponse("200 OK", "", std::to_string(ACorps.size()));
    });
    Essai e(pair.Port(), u"POST", u"/envoi");
    const std::string a(4000, 'a'), b(4000, 'b'), c(2000, 'c');
    const Essai::Issue issue = e.Executer("", {a, b, c});
    ASSERT_EQ(issue.Erreur, 0u);
    // The outer parentheses keep the commas of the list from being taken as separators between
    // macro arguments.
    EXPECT_EQ(issue.Ecritures, (std::vector<std::uint32_t>{4000, 4000, 2000}));
    // The peer answers with the size of the body it received, so this also shows that nothing came
    // after the announced total.
    EXPECT_EQ(issue.Corps, "10000");
    EXPECT_EQ(pair.Corps().at(0), a + b + c);
    const std::vector<std::uint32_t> statuts = e.J.Statuts();
    // Send, three writes, then the headers.
    ASSERT_GE(statuts.size(), 5u);
    EXPECT_EQ(statuts[0], WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
    EXPECT_EQ(statuts[3], WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE);
    EXPECT_EQ(statuts[4], WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);
    const std::string requete = pair.Entetes().at(0);
    EXPECT_NE(requete.find("Content-Length: 10000\r\n"), std::string::npos);
    // Only what the caller asked for: no form type, no 100-continue.
    EXPECT_EQ(requete.find("Content-Type"), std::string::npos);
    EXPECT_EQ(requete.find("Expect"), std::string::npos);
}

TEST(Winhttp, UneEcritureAuDelaDuTotalEstRefusee) {
    TPairHttp pair(
        [](const std::string&, const std::string&) { return Reponse("200 OK", "", ""); });
    Essai e(pair.Port(), u"POST", u"/envoi");
    // The optional part already fills the announced total of 3 bytes, so any further write goes
    // past it.
    ASSERT_TRUE(WinHttpSendRequest(e.Requete, nullptr, 0, "abc", 3, 3, 0));
    ASSERT_EQ(e.J.Suivante().Statut, WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
    // The call itself succeeds. The refusal comes as a request error that names the write, so
    // callers have to handle it in the callback.
    ASSERT_TRUE(WinHttpWriteData(e.Requete, "de", 2, nullptr));
    const Notif n = e.J.Suivante();
    EXPECT_EQ(n.Statut, WINHTTP_CALLBACK_STATUS_REQUEST_ERROR);
    EXPECT_EQ(n.Valeur, ERROR_INVALID_PARAMETER);
    EXPECT_EQ(n.Api, API_WRITE_DATA);
}

TEST(Winhttp, PostAvecCorpsEtEntetesDonnesALEnvoi) {
    TPairHttp pair(
        [](const std::string&, const std::string&) { return Reponse("201 Created", "", ""); });
    Essai e(pair.Port(), u"POST", u"/r?a=1", WINHTTP_FLAG_REFRESH);
    // The header text has no final CRLF and holds a character outside ASCII; the checks below
    // expect each line ended and that character sent as the UTF-8 bytes C3 A9.
    const Essai::Issue issue = e.Executer("<x/>", {}, u"Content-Type: text/xml\r\nX-Essai: é");
    ASSERT_EQ(issue.Erreur, 0u);
    EXPECT_EQ(pair.Corps().at(0), "<x/>");
    const std::string requete = pair.Entetes().at(0);
    EXPECT_EQ(requete.substr(0, requete.find("\r\n")), "POST /r?a=1 HTTP/1.1");
    EXPECT_NE(requete.find("Content-Type: text/xml\r\n"), std::string::npos);
    EXPECT_NE(requete.find("X-Essai: \xC3\xA9\r\n"), std::string::npos);
    EXPECT_NE(requete.find("Pragma: no-cache\r\n"), std::string::npos);
}

TEST(Winhttp, EntetesLusSelonLaTailleDuTampon) {
    // 2 + 497 = 499 characters, which with the nul take 500 × 2 = 1000 bytes: the largest value
    // that fits the default size in Entete.
    const std::string type499 = "t/" + std::string(497, 'x');
    const std::string cookieLong(3000, 'c');
    TPairHttp pair([&](const std::string&, const std::string&) {
        return Reponse("200 OK",
                       "Content-Type: " + type499 + "\r\nSet-Cookie: a=1\r\nSet-Cookie: " +
                           cookieLong + "\r\nX-Long: " + std::string(500, 'y') + "\r\n",
                       "");
    });
    Essai e(pair.Port());
    ASSERT_EQ(e.Executer().Erreur, 0u);
    std::uint32_t erreur = 0;
    // 499 characters and the nul fill 1000 bytes exactly.
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_CONTENT_TYPE, 1000, &erreur),
              std::u16string(type499.begin(), type499.end()));
    // 500 do not: the size needed comes back.
    std::vector<char16_t> tampon(500);
    std::uint32_t octets = 1000;
    EXPECT_FALSE(WinHttpQueryHeaders(e.Requete, WINHTTP_QUERY_CUSTOM, u"x-long", tampon.data(),
                                     &octets, nullptr));
    EXPECT_EQ(DerniereErreur(), ERROR_INSUFFICIENT_BUFFER);
    // 500 characters and the nul need 1002 bytes. On this failure the size counts the nul, whereas
    // on success it leaves it out.
    EXPECT_EQ(octets, 1002u);
    // A big enough buffer reads a repeated header whole, occurrence by occurrence.
    std::uint32_t index = 0;
    // The index goes in and comes back advanced: 0 reads the first cookie and becomes 1, the next
    // call reads the second and leaves 2, and a third finds nothing. The long cookie takes 6002
    // bytes with its nul, within the 8000 given.
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_SET_COOKIE, 8000, &erreur, &index), u"a=1");
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_SET_COOKIE, 8000, &erreur, &index).size(), cookieLong.size());
    EXPECT_EQ(index, 2u);
    e.Entete(WINHTTP_QUERY_SET_COOKIE, 8000, &erreur, &index);
    EXPECT_EQ(erreur, ERROR_WINHTTP_HEADER_NOT_FOUND);
    e.Entete(WINHTTP_QUERY_LOCATION, 1000, &erreur);
    EXPECT_EQ(erreur, ERROR_WINHTTP_HEADER_NOT_FOUND);
    // The raw form starts with the status line, 17 characters with its CRLF, and keeps the blank
    // line that ends the head.
    const std::u16string brut = e.Entete(WINHTTP_QUERY_RAW_HEADERS_CRLF, 20000, &erreur);
    EXPECT_EQ(brut.substr(0, 17), u"HTTP/1.1 200 OK\r\n");
    EXPECT_EQ(brut.substr(brut.size() - 4), u"\r\n\r\n");
    std::uint32_t statut = 0;
    // With the number flag the value is written as a 32-bit integer instead of text, so the size
    // given is that of the variable.
    octets = sizeof statut;
    ASSERT_TRUE(WinHttpQueryHeaders(e.Requete,
                                    WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr,
                                    &statut, &octets, nullptr));
    EXPECT_EQ(statut, 200u);
}

TEST(Winhttp, Un407DuProxyFinitNormalementAvecSonCorpsEtSesSchemas) {
    TPairHttp proxy([](const std::string& AEntete, const std::string&) {
        // Plays both roles: the origin for a request that carries the credentials set below, and a
        // proxy that refuses the others.
        if (AEntete.find("Proxy-Authorization: Basic dTpw\r\n") != std::string::npos)
            return Reponse("200 OK", "", "origine");
        // The quoted realm holds a comma, so splitting the header at commas without regard to
        // quotes would cut it in the wrong place.
        return Reponse("407 Proxy Authentication Required",
                       "Proxy-Authenticate: Digest realm=\"a, b\", nonce=\"n\"\r\n"
                       "Proxy-Authenticate: Basic realm=\"p\"\r\n",
                       "refus");
    });
    const std::string port = std::to_string(proxy.Port());
    // The name is plain ASCII, so widening each character is enough to make it UTF-16.
    const std::u16string nom = u"127.0.0.1:" + std::u16string(port.begin(), port.end());
    {
        Essai e(81, u"GET", u"/x", 0, WINHTTP_ACCESS_TYPE_NAMED_PROXY, nom.c_str(),
                u"origine.essai");
        const Essai::Issue issue = e.Executer();
        // A 407 is a complete answer: the exchange ends without an error, and the status and body
        // tell the caller about the refusal.
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "refus");
        EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"407");
        // cible starts at 9, so an output left unwritten would fail the comparison.
        std::uint32_t supportes = 0, premier = 0, cible = 9;
        ASSERT_TRUE(WinHttpQueryAuthSchemes(e.Requete, &supportes, &premier, &cible));
        EXPECT_EQ(supportes, WINHTTP_AUTH_SCHEME_DIGEST | WINHTTP_AUTH_SCHEME_BASIC);
        // Digest comes first in the proxy's answer, and the first scheme listed is the one
        // reported here.
        EXPECT_EQ(premier, WINHTTP_AUTH_SCHEME_DIGEST);
        EXPECT_EQ(cible, WINHTTP_AUTH_TARGET_PROXY);
        const std::string requete = proxy.Entetes().at(0);
        EXPECT_EQ(requete.substr(0, requete.find("\r\n")),
                  "GET http://origine.essai:81/x HTTP/1.1");
    }
    {
        // Credentials set before sending go with the first attempt.
        Essai e(81, u"GET", u"/x", 0, WINHTTP_ACCESS_TYPE_NAMED_PROXY, nom.c_str(),
                u"origine.essai");
        ASSERT_TRUE(WinHttpSetCredentials(e.Requete, WINHTTP_AUTH_TARGET_PROXY,
                                          WINHTTP_AUTH_SCHEME_BASIC, u"u", u"p", nullptr));
        const Essai::Issue issue = e.Executer();
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "origine");
        // One request from the scope above and one from this one: the credentials went out at
        // once, without a 407 in between.
        EXPECT_EQ(proxy.Entetes().size(), 2u);
    }
    {
        // Credentials given at the 407, then the same request sent again:
        // the second answer alone is read.
        Essai e(81, u"GET", u"/x", 0, WINHTTP_ACCESS_TYPE_NAMED_PROXY, nom.c_str(),
                u"origine.essai");
        ASSERT_EQ(e.Executer().Corps, "refus");
        ASSERT_TRUE(WinHttpSetCredentials(e.Requete, WINHTTP_AUTH_TARGET_PROXY,
                                          WINHTTP_AUTH_SCHEME_BASIC, u"u", u"p", nullptr));
        const Essai::Issue issue = e.Executer();
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "origine");
        EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"200");
        // Two earlier requests and two from this scope. Index 2 is the attempt before the
        // credentials were given, and index 3 the one that carried them.
        ASSERT_EQ(proxy.Entetes().size(), 4u);
        EXPECT_EQ(proxy.Entetes()[2].find("Proxy-Authorization"), std::string::npos);
    }
}

TEST(Winhttp, Un407SurLeTunnelHttpsFinitNormalement) {
    TPairHttp proxy([](const std::string&, const std::string&) {
        return Reponse("407 Proxy Authentication Required",
                       "Proxy-Authenticate: Basic realm=\"p\"\r\n", "refus");
    });
    const std::string port = std::to_string(proxy.Port());
    const std::u16string nom = u"127.0.0.1:" + std::u16string(port.begin(), port.end());
    Essai e(443, u"GET", u"/x", WINHTTP_FLAG_SECURE, WINHTTP_ACCESS_TYPE_NAMED_PROXY, nom.c_str(),
            u"origine.essai");
    const Essai::Issue issue = e.Executer();
    ASSERT_EQ(issue.Erreur, 0u);
    // The 407 answers the CONNECT itself, so no tunnel or TLS exchange with the origin takes
    // place, and yet the status is read like that of an ordinary answer.
    EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"407");
    std::uint32_t supportes = 0, premier = 0, cible = 9;
    ASSERT_TRUE(WinHttpQueryAuthSchemes(e.Requete, &supportes, &premier, &cible));
    EXPECT_EQ(supportes, WINHTTP_AUTH_SCHEME_BASIC);
    const std::string requete = proxy.Entetes().at(0);
    EXPECT_EQ(requete.substr(0, requete.find("\r\n")), "CONNECT origine.essai:443 HTTP/1.1");
}

TEST(Winhttp, CookiesParSessionEtConnexionsGardees) {
    TPairHttp pair([](const std::string& AEntete, const std::string&) {
        // rfind from position 0 compares the start of the head only, so it tests for a prefix.
        if (AEntete.rfind("GET /pose", 0) == 0)
            return Reponse("200 OK", "Set-Cookie: jeton=42; Path=/\r\n", "");
        return Reponse("200 OK", "", "");
    });
    // Each call opens and closes its own request on the session it is given, so whatever carries
    // over to the next call is held outside the request.
    auto executer = [&](HINTERNET ASession, const char16_t* AObjet,
                        std::uint32_t ADesactivees = 0) {
        Essai e(ASession, pair.Port(), AObjet);
        if (ADesactivees) {
            EXPECT_TRUE(
                WinHttpSetOption(e.Requete, WINHTTP_OPTION_DISABLE_FEATURE, &ADesactivees, 4));
        }
        EXPECT_EQ(e.Executer().Erreur, 0u);
    };
    const HINTERNET s1 =
        WinHttpOpen(u"a", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    const HINTERNET s2 =
        WinHttpOpen(u"b", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    executer(s1, u"/pose");
    executer(s1, u"/lit");
    executer(s2, u"/lit");
    executer(s1, u"/sans", WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_KEEP_ALIVE);
    executer(s1, u"/apres");
    const std::vector<std::string> requetes = pair.Entetes();
    ASSERT_EQ(requetes.size(), 5u);
    // Indexes follow the calls below the lambda: 1 is /lit on s1, 2 is /lit on s2, 3 is /sans, and
    // 4 is /apres, which has the cookie again although the request before it had cookies disabled.
    EXPECT_NE(requetes[1].find("Cookie: jeton=42\r\n"), std::string::npos);
    EXPECT_EQ(requetes[2].find("Cookie"), std::string::npos);
    EXPECT_EQ(requetes[3].find("Cookie"), std::string::npos);
    EXPECT_NE(requetes[4].find("Cookie: jeton=42\r\n"), std::string::npos);
    // The connection stays open from one request to the next, until a
    // request without keep-alive closes it.
    EXPECT_EQ(pair.Connexions(), 2);
    WinHttpCloseHandle(s1);
    WinHttpCloseHandle(s2);
}

// A session keeps the library's handles for its next requests: those of
// requests without cookies must never carry the session's cookies, nor give
// it theirs, whatever came before on the same session.
TEST(Winhttp, RequetesSansCookiesNiLuesNiGardeesDeRequeteEnRequete) {
    TPairHttp pair([](const std::string& AEntete, const std::string&) {
        if (AEntete.rfind("GET /pose", 0) == 0)
            return Reponse("200 OK", "Set-Cookie: jeton=42; Path=/\r\n", "");
        if (AEntete.rfind("GET /sans-pose", 0) == 0)
            return Reponse("200 OK", "Set-Cookie: autre=7; Path=/\r\n", "");
        return Reponse("200 OK", "", "");
    });
    const HINTERNET s =
        WinHttpOpen(u"a", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    auto executer = [&](const char16_t* AObjet, bool ASansCookies) {
        Essai e(s, pair.Port(), AObjet);
        const std::uint32_t sans = WINHTTP_DISABLE_COOKIES;
        if (ASansCookies) {
            EXPECT_TRUE(WinHttpSetOption(e.Requete, WINHTTP_OPTION_DISABLE_FEATURE, &sans, 4));
        }
        EXPECT_EQ(e.Executer().Erreur, 0u);
    };
    // The order matters: a request without cookies comes right after the one that sets a cookie,
    // and the two kinds then alternate, so a setting left over from the previous request would
    // show either way.
    executer(u"/pose", false);
    executer(u"/sans-pose", true);
    executer(u"/sans", true);
    executer(u"/avec", false);
    executer(u"/sans", true);
    executer(u"/avec", false);
    const std::vector<std::string> requetes = pair.Entetes();
    ASSERT_EQ(requetes.size(), 6u);
    // Requests 1, 2 and 4 had cookies disabled. Requests 3 and 5 must carry jeton, set by request
    // 0, and not autre, offered in answer to request 1.
    for (const std::size_t i : {1u, 2u, 4u})
        EXPECT_EQ(requetes[i].find("Cookie"), std::string::npos) << requetes[i];
    for (const std::size_t i : {3u, 5u}) {
        EXPECT_NE(requetes[i].find("Cookie: jeton=42\r\n"), std::string::npos) << requetes[i];
        EXPECT_EQ(requetes[i].find("autre=7"), std::string::npos) << requetes[i];
    }
    // A single connection for the six requests, so the checks above do cover requests that follow
    // one another on it.
    EXPECT_EQ(pair.Connexions(), 1);
    WinHttpCloseHandle(s);
}

// A session serves its requests with the same library handles: what one
// request was given (credentials, headers, no redirections) goes with it.
TEST(Winhttp, UneRequeteNeLaissePasSesReglagesALaSuivante) {
    TPairHttp pair([](const std::string& AEntete, const std::string&) {
        if (AEntete.rfind("GET /fin", 0) == 0) return Reponse("200 OK", "", "suivie");
        return Reponse("302 Found", "Location: /fin\r\n", "");
    });
    const HINTERNET session =
        WinHttpOpen(u"a", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    {
        Essai e(session, pair.Port(), u"/debut");
        ASSERT_TRUE(WinHttpSetCredentials(e.Requete, WINHTTP_AUTH_TARGET_SERVER,
                                          WINHTTP_AUTH_SCHEME_BASIC, u"util", u"secret", nullptr));
        std::uint32_t sansRedirection = WINHTTP_DISABLE_REDIRECTS;
        ASSERT_TRUE(
            WinHttpSetOption(e.Requete, WINHTTP_OPTION_DISABLE_FEATURE, &sansRedirection, 4));
        const Essai::Issue issue = e.Executer({}, {}, u"X-Essai: un");
        ASSERT_EQ(issue.Erreur, 0u);
        // The empty body is that of the 302 itself, which shows that the redirection was not
        // followed.
        EXPECT_EQ(issue.Corps, "");
    }
    for (int i = 0; i < 2; ++i) {
        Essai e(session, pair.Port(), u"/debut");
        const Essai::Issue issue = e.Executer();
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "suivie");
    }
    const std::vector<std::string> requetes = pair.Entetes();
    // One request for the first scope, then /debut and /fin for each of the two rounds: 1 + 2 × 2
    // = 5.
    ASSERT_EQ(requetes.size(), 5u);
    EXPECT_NE(requetes[0].find("Authorization: Basic"), std::string::npos);
    EXPECT_NE(requetes[0].find("X-Essai: un"), std::string::npos);
    for (std::size_t i = 1; i < requetes.size(); ++i) {
        EXPECT_EQ(requetes[i].find("Authorization"), std::string::npos) << requetes[i];
        EXPECT_EQ(requetes[i].find("X-Essai"), std::string::npos) << requetes[i];
    }
    EXPECT_EQ(pair.Connexions(), 1);
    WinHttpCloseHandle(session);
}

// A session of the machine's default settings follows them from one
// request to the next, as they are changed.
TEST(Winhttp, LesReglagesParDefautChangesServentALaRequeteSuivante) {
    const tests::TDossierTemporaire dossier;
    DefinirDossierRegistre(RacineRegistre::MachineLocale, (dossier / "machine").string());
    // Declared after dossier and so destroyed before it: the registry stops using the folder
    // before the folder goes. As a destructor it also runs when a fatal assertion leaves the test.
    struct Retablir {
        ~Retablir() { DefinirDossierRegistre(RacineRegistre::MachineLocale, ""); }
    } retablir;
    TPairHttp proxy(
        [](const std::string&, const std::string&) { return Reponse("200 OK", "", "proxy"); });
    TPairHttp origine(
        [](const std::string&, const std::string&) { return Reponse("200 OK", "", "direct"); });
    // Opened before any default proxy is written and kept to the end, so each change below has to
    // reach a session that already exists.
    const HINTERNET session =
        WinHttpOpen(u"a", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    // Opens a fresh request on the same session; the body tells which of the two peers answered.
    auto corps = [&] {
        Essai e(session, origine.Port(), u"/x");
        return e.Executer().Corps;
    };
    const std::string nomProxy = "127.0.0.1:" + std::to_string(proxy.Port());
    EXPECT_EQ(corps(), "direct");
    ASSERT_TRUE(EcrireConfigProxyParDefaut({WINHTTP_ACCESS_TYPE_NAMED_PROXY, nomProxy, ""}));
    EXPECT_EQ(corps(), "proxy");
    EXPECT_EQ(corps(), "proxy");
    // The same proxy, now with a bypass list that covers the loopback address of the origin, so
    // the request goes direct.
    ASSERT_TRUE(EcrireConfigProxyParDefaut({WINHTTP_ACCESS_TYPE_NAMED_PROXY, nomProxy, "127.*"}));
    EXPECT_EQ(corps(), "direct");
    // Another store folder is another machine's settings.
    DefinirDossierRegistre(RacineRegistre::MachineLocale, (dossier / "autre").string());
    ASSERT_TRUE(EcrireConfigProxyParDefaut({WINHTTP_ACCESS_TYPE_NAMED_PROXY, nomProxy, ""}));
    EXPECT_EQ(corps(), "proxy");
    WinHttpCloseHandle(session);
}

// The close of a request whose exchange is over ends inside the call: its
// closing notice has come, on the caller's thread, when the call returns.
TEST(Winhttp, FermerUneRequeteTermineeSeFaitDansLAppel) {
    TPairHttp pair(
        [](const std::string&, const std::string&) { return Reponse("200 OK", "", "c"); });
    Essai e(pair.Port());
    ASSERT_EQ(e.Executer().Corps, "c");
    // Closed directly and not through Fermer, which would wait and so hide whether the notice had
    // come before the call returned.
    ASSERT_TRUE(WinHttpCloseHandle(e.Requete));
    const Notif n = e.J.Suivante(0ms);
    EXPECT_EQ(n.Statut, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING);
    EXPECT_EQ(n.Fil, std::this_thread::get_id());
    // The handle is already closed; without this the destructor would close it again and wait for
    // a second notice.
    e.Requete = nullptr;
    // Nothing follows the closing notice.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(e.J.Suivante(0ms).Statut, 0u);
}

TEST(Winhttp, UneRedirectionEstSuivie) {
    // Any path other than /fin is redirected to it, so "suivie" in a body means that the second
    // request was made.
    TPairHttp redirection([&](const std::string& AEntete, const std::string&) {
        if (AEntete.rfind("GET /fin", 0) == 0) return Reponse("200 OK", "", "suivie");
        return Reponse("302 Found", "Location: /fin\r\n", "");
    });
    {
        // Within http, a redirection is followed and the final answer read.
        Essai e(redirection.Port(), u"GET", u"/debut");
        const Essai::Issue issue = e.Executer();
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "suivie");
        EXPECT_EQ(e.Entete(WINHTTP_QUERY_STATUS_CODE), u"200");
    }
    {
        // A POST answered 302 goes on as a GET, without its body.
        Essai e(redirection.Port(), u"POST", u"/debut");
        const Essai::Issue issue = e.Executer("corps");
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "suivie");
        // The last body recorded is that of the request for /fin; the one sent to /debut comes
        // before it in the list.
        EXPECT_EQ(redirection.Corps().back(), "");
    }
}

// Sets an environment variable for the test's length.
struct Environnement {
    // Kept so that the destructor knows which variable to remove. It unsets the variable and does
    // not bring back an earlier value.
    std::string Nom;
    Environnement(const char* ANom, const std::string& AValeur) : Nom(ANom) {
        ::setenv(ANom, AValeur.c_str(), 1);
    }
    ~Environnement() { ::unsetenv(Nom.c_str()); }
};

TEST(Winhttp, LesProxysDeLEnvironnementSontIgnores) {
    // Acts as a witness: the variables below all point to it, and the count of connections at the
    // end must be 0.
    TPairHttp proxyEnvironnement(
        [](const std::string&, const std::string&) { return Reponse("502 Non", "", ""); });
    TPairHttp origine(
        [](const std::string&, const std::string&) { return Reponse("200 OK", "", "direct"); });
    const std::string url = "http://127.0.0.1:" + std::to_string(proxyEnvironnement.Port());
    // Both spellings of the name are set, since libraries differ in which one they read.
    Environnement a("http_proxy", url), b("HTTP_PROXY", url), c("https_proxy", url),
        d("ALL_PROXY", url);
    Environnement n("NO_PROXY", "");
    {
        Essai e(origine.Port());
        const Essai::Issue issue = e.Executer();
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "direct");
    }
    {
        // A named proxy bypassed for this host also goes direct.
        const std::u16string proxy = u"http=10.255.255.1:3128";
        Essai e(origine.Port(), u"GET", u"/x", 0, WINHTTP_ACCESS_TYPE_NAMED_PROXY, proxy.c_str());
        // Set on the request, this replaces the proxy its session was opened with and adds a
        // bypass list that matches the origin's address.
        const WINHTTP_PROXY_INFO info{WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"10.255.255.1:3128",
                                      u"127.0.0.*"};
        ASSERT_TRUE(WinHttpSetOption(e.Requete, WINHTTP_OPTION_PROXY, &info, sizeof info));
        EXPECT_EQ(e.Executer().Corps, "direct");
    }
    EXPECT_EQ(proxyEnvironnement.Connexions(), 0);
}

TEST(Winhttp, FermerAnnuleLOperationEnCoursPuisNotifieLaFermetureEnDernier) {
    TPairHttp muet([](const std::string&, const std::string&) { return std::string(); });
    Essai e(muet.Port());
    ASSERT_TRUE(WinHttpSendRequest(e.Requete, nullptr, 0, nullptr, 0, 0, 0));
    ASSERT_EQ(e.J.Suivante().Statut, WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
    ASSERT_TRUE(WinHttpReceiveResponse(e.Requete, nullptr));
    // Gives the receive time to be under way, so that the close meets a pending operation.
    std::this_thread::sleep_for(100ms);
    // Fermer sets e.Requete to null, and the old handle is needed for the calls at the end.
    const HINTERNET requete = e.Requete;
    e.Fermer();
    // Leaves time for a late notification to arrive, which would take the last place from the
    // closing one below.
    std::this_thread::sleep_for(200ms);
    const std::vector<Notif> toutes = e.J.Toutes;
    ASSERT_GE(toutes.size(), 3u);
    // The pending receive is reported as cancelled before the handle closes, so a caller gets an
    // answer for each operation it started.
    EXPECT_EQ(toutes[toutes.size() - 2].Statut, WINHTTP_CALLBACK_STATUS_REQUEST_ERROR);
    EXPECT_EQ(toutes[toutes.size() - 2].Valeur, ERROR_WINHTTP_OPERATION_CANCELLED);
    EXPECT_EQ(toutes[toutes.size() - 2].Api, API_RECEIVE_RESPONSE);
    EXPECT_EQ(toutes.back().Statut, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING);
    // The handle is gone: calls on it fail.
    EXPECT_FALSE(WinHttpReceiveResponse(requete, nullptr));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
}

TEST(Winhttp, UnPairMuetDepasseLeDelaiDeReception) {
    TPairHttp muet([](const std::string&, const std::string&) { return std::string(); });
    Essai e(muet.Port());
    // The delays are for resolving, connecting, sending and receiving, in that order; only the
    // last one is short here.
    ASSERT_TRUE(WinHttpSetTimeouts(e.Requete, 0, 5000, 5000, 300));
    const auto debut = std::chrono::steady_clock::now();
    const Essai::Issue issue = e.Executer();
    EXPECT_EQ(issue.Erreur, ERROR_WINHTTP_TIMEOUT);
    EXPECT_EQ(issue.Api, API_RECEIVE_RESPONSE);
    // Only the lower limit is checked: how much later the error arrives depends on the machine's
    // load.
    EXPECT_GE(std::chrono::steady_clock::now() - debut, 300ms);
}

TEST(Winhttp, UnPairQuiNeLitPlusDepasseLeDelaiDEnvoi) {
    // Takes the connection and never reads: the socket buffers fill up and
    // the write stays silent.
    std::uint16_t port = 0;
    // Nobody accepts on this socket. The system completes the connection from the listen queue, so
    // connecting succeeds and only the sending stalls.
    const plateforme::DescripteurPossede ecoute = tests::EcouteTcpBoucle(port);
    ASSERT_TRUE(ecoute);
    Essai e(port, u"POST", u"/gros");
    ASSERT_TRUE(WinHttpSetTimeouts(e.Requete, 0, 5000, 300, 5000));
    // The optional part is empty, so the send completes with the headers alone; the 64 MiB piece
    // is what fills the buffers, and the timeout is reported against the write.
    const Essai::Issue issue = e.Executer("", {std::string(64 * 1024 * 1024, 'g')});
    EXPECT_EQ(issue.Erreur, ERROR_WINHTTP_TIMEOUT);
    EXPECT_EQ(issue.Api, API_WRITE_DATA);
}

TEST(Winhttp, UnPortSansServeurEchoueALEnvoi) {
    // A port with nothing listening on it, so the connection is refused.
    const std::uint16_t port = tests::PortTcpLibre();
    Essai e(port);
    const Essai::Issue issue = e.Executer();
    EXPECT_EQ(issue.Erreur, ERROR_WINHTTP_CANNOT_CONNECT);
    // The connection is made as part of sending, so its failure is reported against the send and
    // not against an earlier call.
    EXPECT_EQ(issue.Api, API_SEND_REQUEST);
}

TEST(Winhttp, AppelsHorsDOrdreOuSurDesHandlesInvalides) {
    // Without the asynchronous flag no session is given: the synchronous mode is refused as a bad
    // parameter.
    EXPECT_EQ(WinHttpOpen(u"a", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PARAMETER);
    TPairHttp pair(
        [](const std::string&, const std::string&) { return Reponse("200 OK", "", ""); });
    Essai e(pair.Port());
    std::uint32_t erreur = 0;
    // The request exists but was not sent, so there is no answer to query. It is the handle's
    // state that is wrong, not its type.
    e.Entete(WINHTTP_QUERY_STATUS_CODE, 1000, &erreur);
    EXPECT_EQ(erreur, ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    EXPECT_FALSE(WinHttpReadData(e.Requete, nullptr, 0, nullptr));
    EXPECT_EQ(DerniereErreur(), ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    // A valid handle of the wrong kind: a connection where a request is expected.
    EXPECT_FALSE(WinHttpSendRequest(e.Connexion, nullptr, 0, nullptr, 0, 0, 0));
    EXPECT_EQ(DerniereErreur(), ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    EXPECT_FALSE(WinHttpSetOption(e.Requete, 9999, nullptr, 0));
    EXPECT_EQ(DerniereErreur(), ERROR_WINHTTP_INVALID_OPTION);
    const std::uint32_t ssl3 = WINHTTP_FLAG_SECURE_PROTOCOL_SSL3;
    EXPECT_FALSE(WinHttpSetOption(e.Session, WINHTTP_OPTION_SECURE_PROTOCOLS, &ssl3, 4));
    EXPECT_FALSE(WinHttpSetCredentials(e.Requete, WINHTTP_AUTH_TARGET_PROXY,
                                       WINHTTP_AUTH_SCHEME_NTLM, u"u", u"p", nullptr));
    // The address of a local variable, which no WinHttp call returned as a handle, is refused with
    // an error code.
    EXPECT_FALSE(WinHttpCloseHandle(reinterpret_cast<HINTERNET>(&erreur)));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
}

TEST(ExecuterRequeteHttp, StatutTypeEtCorpsPuisAnnulation) {
    TPairHttp pair([](const std::string& AEntete, const std::string& ACorps) {
        // Silence for this one path lets the same peer serve the cancellation at the end.
        if (AEntete.rfind("PUT /muet", 0) == 0) return std::string();
        return Reponse("404 Not Found", "Content-Type: text/plain\r\n", "absent:" + ACorps);
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(pair.Port());
    RequeteHttp requete;
    requete.Url = base + "/a?b=1";
    requete.Methode = "POST";
    requete.Corps = {'x', 'y'};
    requete.Entetes = {"X-Un: 1"};
    ReponseHttp reponse;
    // This call blocks until the exchange is over. A 404 is still a success here: the return value
    // is about the exchange, and the status is in the answer.
    ASSERT_EQ(ExecuterRequeteHttp(requete, reponse), ERROR_SUCCESS);
    EXPECT_EQ(reponse.Statut, 404);
    EXPECT_EQ(reponse.TypeContenu, "text/plain");
    EXPECT_EQ(std::string(reponse.Corps.begin(), reponse.Corps.end()), "absent:xy");
    // "POST /a?b=1 HTTP/1.1" has 20 characters, 22 with its CRLF.
    EXPECT_EQ(pair.Entetes().at(0).substr(0, 22), "POST /a?b=1 HTTP/1.1\r\n");
    EXPECT_NE(pair.Entetes().at(0).find("X-Un: 1\r\n"), std::string::npos);
    // The URL is still an http one, so the call is refused because of its scheme.
    requete.HttpsSeulement = true;
    EXPECT_EQ(ExecuterRequeteHttp(requete, reponse), ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    // Another thread stops a request the peer never answers.
    std::atomic<bool> annulation{false};
    // Starts again from an empty request, which also drops HttpsSeulement, the body and the
    // header.
    requete = {};
    requete.Url = base + "/muet";
    requete.Methode = "PUT";
    requete.Annulation = &annulation;
    std::thread arret([&] {
        std::this_thread::sleep_for(200ms);
        annulation = true;
    });
    EXPECT_EQ(ExecuterRequeteHttp(requete, reponse), ERROR_WINHTTP_OPERATION_CANCELLED);
    // annulation and requete are local, and the other thread writes the flag, so it is joined
    // before they go.
    arret.join();
}

// TLS against the test authority's server.
struct EssaiTls : ::testing::Test {
    // Declared first because the server is built with its certificate and Autorite is taken from
    // it.
    tests::TPkiHttpsEssai Pki;
    tests::TServeurHttpsEssai Serveur{Pki.Serveur};
    std::string Autorite = Pki.Autorite->PEM();

    // Puts the options on the session after the request was opened but before it is sent.
    // AProtocoles at 0 leaves the default versions, and AAutorite at false leaves the issuing
    // authority unknown to the client.
    Essai::Issue Executer(Essai& AEssai, std::uint32_t AProtocoles = 0, bool AAutorite = true) {
        if (AAutorite) {
            EXPECT_TRUE(WinHttpSetOption(AEssai.Session, WINHTTP_OPTION_AUTORITES_PEM,
                                         Autorite.data(),
                                         static_cast<std::uint32_t>(Autorite.size())));
        }
        if (AProtocoles) {
            EXPECT_TRUE(
                WinHttpSetOption(AEssai.Session, WINHTTP_OPTION_SECURE_PROTOCOLS, &AProtocoles, 4));
        }
        return AEssai.Executer();
    }
};

TEST_F(EssaiTls, CertificatEtNomVerifies) {
    Serveur.Servir("/x", {200, "sur"});
    {
        Essai e(Serveur.Port(), u"GET", u"/x", WINHTTP_FLAG_SECURE);
        const Essai::Issue issue = Executer(e);
        ASSERT_EQ(issue.Erreur, 0u);
        EXPECT_EQ(issue.Corps, "sur");
    }
    // Each case breaks one condition alone: the first keeps the authority and changes the name,
    // the second keeps the name and leaves out the authority.
    struct Cas {
        const char16_t* Serveur;
        bool Autorite;
    } cas[] = {
        {u"localhost", true},   // a name the certificate does not carry
        {u"127.0.0.1", false},  // an authority nobody trusts
    };
    for (const Cas& c : cas) {
        Essai e(Serveur.Port(), u"GET", u"/x", WINHTTP_FLAG_SECURE, WINHTTP_ACCESS_TYPE_NO_PROXY,
                nullptr, c.Serveur);
        const Essai::Issue issue = Executer(e, 0, c.Autorite);
        EXPECT_EQ(issue.Erreur, ERROR_WINHTTP_SECURE_FAILURE) << c.Autorite;
        // The handshake belongs to the sending step, so a refused certificate is reported against
        // the send.
        EXPECT_EQ(issue.Api, API_SEND_REQUEST);
    }
    // The failed handshakes carried no request (the server notes an empty one).
    int envoyees = 0;
    // Counts only the entries that hold a request; the one expected is from the successful
    // exchange at the start.
    for (const std::string& r : Serveur.Requetes()) envoyees += r.empty() ? 0 : 1;
    EXPECT_EQ(envoyees, 1);
}

// A TLS peer that speaks one protocol version only, answering every
// request with "ok"; notes the version of each handshake that succeeded.
class TPairTlsUneVersion {
public:
    TPairTlsUneVersion(const plateforme::CertificatX509& ACertificat, int AVersion,
                       bool ADemandeCertificat = false) {
        // The context is fully configured before the thread starts, since Servir creates its
        // connections from it.
        FContexte = SSL_CTX_new(TLS_server_method());
        // Asks the client for a certificate, and takes the answer without one.
        if (ADemandeCertificat)
            SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, [](int, X509_STORE_CTX*) { return 1; });
        // The same version as minimum and maximum leaves the handshake no other choice, so success
        // depends on the client offering exactly that one.
        SSL_CTX_set_min_proto_version(FContexte, AVersion);
        SSL_CTX_set_max_proto_version(FContexte, AVersion);
        // The old versions' ciphers are below today's default level.
        SSL_CTX_set_security_level(FContexte, 0);
        SSL_CTX_use_certificate(FContexte, ACertificat.Natif());
        SSL_CTX_use_PrivateKey(FContexte, ACertificat.CleNative());
        FEcoute = tests::EcouteTcpBoucle(FPort);
        FThread = std::thread([this] { Servir(); });
    }
    ~TPairTlsUneVersion() {
        // The thread is joined before the context is freed, as Servir may still be using it.
        FArret = true;
        FThread.join();
        SSL_CTX_free(FContexte);
    }
    std::uint16_t Port() const { return FPort; }
    int Reussies() const { return FReussies; }
    int CertificatsRecus() const { return FCertificats; }

private:
    // Handles one connection at a time on the serving thread; a failed handshake goes on to the
    // next client without touching the counters.
    void Servir() {
        while (!FArret) {
            pollfd p{FEcoute.Valeur(), POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            plateforme::DescripteurPossede client = tests::AccepterClient(FEcoute.Valeur());
            if (!client) continue;
            // Limits each wait for the client to 5 seconds. Otherwise a client that connects and
            // stays silent would hold SSL_accept, and with it the destructor's join.
            timeval delai{5, 0};
            ::setsockopt(client.Valeur(), SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
            SSL* ssl = SSL_new(FContexte);
            SSL_set_fd(ssl, client.Valeur());
            if (SSL_accept(ssl) == 1) {
                std::string requete;
                char tampon[4096];
                while (requete.find("\r\n\r\n") == std::string::npos) {
                    const int n = SSL_read(ssl, tampon, sizeof tampon);
                    if (n <= 0) break;
                    requete.append(tampon, static_cast<std::size_t>(n));
                }
                // A connection that brought no data after its handshake is neither counted nor
                // answered.
                if (!requete.empty()) {
                    // Counted before the answer is written, so a client that has read "ok" finds
                    // the counters up to date.
                    ++FReussies;
                    // This call returns its own reference, hence the X509_free, and null when the
                    // client presented no certificate.
                    if (X509* c = SSL_get1_peer_certificate(ssl)) {
                        ++FCertificats;
                        X509_free(c);
                    }
                    const std::string r =
                        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                    SSL_write(ssl, r.data(), static_cast<int>(r.size()));
                    SSL_shutdown(ssl);
                }
            }
            // SSL_set_fd does not hand over the descriptor, so freeing the connection leaves the
            // socket to client, which goes at the end of this round.
            SSL_free(ssl);
        }
    }

    SSL_CTX* FContexte = nullptr;
    std::uint16_t FPort = 0;
    plateforme::DescripteurPossede FEcoute;
    std::atomic<bool> FArret{false};
    std::atomic<int> FReussies{0};
    std::atomic<int> FCertificats{0};
    std::thread FThread;
};

TEST_F(EssaiTls, LeMasqueChoisitLesVersionsProposees) {
    constexpr std::uint32_t k12 = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
    constexpr std::uint32_t k13 = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
    constexpr std::uint32_t kAnciennes =
        WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1;
    // Masque is what the client may offer, and Atteint says whether that includes the server's
    // single version. A TLS 1.2 server with a mask of TLS 1.3 alone has no version in common and
    // must fail.
    struct Cas {
        int VersionServeur;
        std::uint32_t Masque;
        bool Atteint;
    } cas[] = {
        {TLS1_3_VERSION, k12 | k13, true},
        {TLS1_3_VERSION, k12, false},
        {TLS1_2_VERSION, k12, true},
        {TLS1_2_VERSION, k13, false},
        {TLS1_1_VERSION, k12 | k13 | kAnciennes, true},
        {TLS1_1_VERSION, k12 | k13, false},
    };
    for (const Cas& c : cas) {
        // A new server for each case, so its count of successes starts from 0.
        TPairTlsUneVersion serveur(*Pki.Serveur, c.VersionServeur);
        Essai e(serveur.Port(), u"GET", u"/", WINHTTP_FLAG_SECURE);
        const Essai::Issue issue = Executer(e, c.Masque);
        SCOPED_TRACE(testing::Message() << std::hex << c.VersionServeur << " " << c.Masque);
        if (c.Atteint) {
            EXPECT_EQ(issue.Erreur, 0u);
            EXPECT_EQ(issue.Corps, "ok");
        } else {
            EXPECT_EQ(issue.Erreur, ERROR_WINHTTP_SECURE_FAILURE);
        }
        // Checks the outcome from the server's side as well: a refused version must not have
        // carried a request.
        EXPECT_EQ(serveur.Reussies(), c.Atteint ? 1 : 0);
    }
}

TEST_F(EssaiTls, UnServeurQuiDemandeUnCertificatClientNEnRecoitAucun) {
    TPairTlsUneVersion serveur(*Pki.Serveur, TLS1_3_VERSION, true);
    Essai e(serveur.Port(), u"GET", u"/", WINHTTP_FLAG_SECURE);
    // The option without a certificate: the request goes on with none.
    ASSERT_TRUE(WinHttpSetOption(e.Requete, WINHTTP_OPTION_CLIENT_CERT_CONTEXT, nullptr, 0));
    const Essai::Issue issue = Executer(e);
    ASSERT_EQ(issue.Erreur, 0u);
    EXPECT_EQ(issue.Corps, "ok");
    EXPECT_EQ(serveur.CertificatsRecus(), 0);
    // One given by the option is presented.
    Essai avec(serveur.Port(), u"GET", u"/", WINHTTP_FLAG_SECURE);
    // The structure below holds pointers into these two strings, so they are named variables that
    // stay alive through the call and the exchange.
    const std::string certificat = Pki.Serveur->PEM();
    const std::string cle = Pki.Serveur->ClePEM();
    const CERTIFICAT_CLIENT client{certificat.data(), static_cast<std::uint32_t>(certificat.size()),
                                   cle.data(), static_cast<std::uint32_t>(cle.size())};
    ASSERT_TRUE(
        WinHttpSetOption(avec.Requete, WINHTTP_OPTION_CLIENT_CERT_CONTEXT, &client, sizeof client));
    ASSERT_EQ(Executer(avec).Erreur, 0u);
    // The count covers both exchanges with this server, so 1 means that only the second presented
    // a certificate.
    EXPECT_EQ(serveur.CertificatsRecus(), 1);
}

}  // namespace
}  // namespace vx::plateforme::winhttp
