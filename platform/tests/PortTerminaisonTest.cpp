/*
 * Drives a completion port over real descriptors, mostly socket pairs and loopback sockets, and
 * checks what each queued operation hands back. A typical test associates a descriptor, starts an
 * operation with its own Overlapped, acts on the other end, then takes the completion and compares
 * the Overlapped's address, the code and the byte count. The Overlapped objects and buffers are
 * locals of the test, so they must stay in place until their completion has been taken.
 * Association comes before the first operation on a descriptor, and Fermer ends it. The later
 * tests cover write headers, reads lent to a borrower, and a lock shared with a sleeping waiter.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reacteur/PortTerminaison.h"

namespace vx::plateforme {
namespace {

// A connected stream pair: the tests associate A with the port and play the peer with plain calls
// on B. Both stay -1 when socketpair fails.
struct Paire {
    int A = -1, B = -1;
    Paire() {
        int s[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s) == 0) {
            A = s[0];
            B = s[1];
        }
    }
    // Only B is closed here. Each test ends A through port.Fermer, and a second close here could
    // hit an unrelated descriptor that has taken the number since.
    ~Paire() {
        if (B >= 0) ::close(B);
    }
};

// Takes exactly one completion. With the default delay a completion that never comes blocks the
// test instead of failing it. With a finite delay a timeout records a failure, but the caller
// still gets the Completion as it stood and goes on comparing it.
Completion Prendre(PortTerminaison& APort, std::uint32_t ADelai = kAttenteInfinie) {
    Completion c;
    EXPECT_TRUE(APort.Attendre(ADelai, c));
    return c;
}

// A delay of 0 turns Attendre into a poll: it gives false at once, and the reason is left in
// DerniereErreur.
TEST(PortTerminaison, UnPortSansRienRendWaitTimeoutApresUnSondage) {
    PortTerminaison port;
    ASSERT_TRUE(port.Valide());
    Completion c;
    EXPECT_FALSE(port.Attendre(0, c));
    EXPECT_EQ(DerniereErreur(), WAIT_TIMEOUT);
}

// The other thread may post before or after this one starts to wait, and both orders must deliver.
// No descriptor is involved: the code and the count come back just as they were posted.
TEST(PortTerminaison, UneCompletionPosteeDUnAutreThreadReveilleLAttente) {
    PortTerminaison port;
    Overlapped ov;
    std::thread autre([&] { port.Poster(&ov, ERROR_MORE_DATA, 7); });
    const Completion c = Prendre(port);
    autre.join();
    EXPECT_EQ(c.PtrOverlapped, &ov);
    EXPECT_EQ(c.Code, ERROR_MORE_DATA);
    EXPECT_EQ(c.NbOctets, 7u);
}

TEST(PortTerminaison, UneLectureRendLesOctetsPuisLaFinDuFlux) {
    PortTerminaison port;
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    std::uint8_t tampon[8];
    Overlapped lecture;
    // Pending even when nothing waits: the bytes come through the port.
    EXPECT_EQ(port.Lire(p.A, tampon, sizeof tampon, &lecture), ERROR_IO_PENDING);
    Completion c;
    // B has written nothing yet, so the pending read must not show up as a completion.
    EXPECT_FALSE(port.Attendre(0, c));
    ASSERT_EQ(::write(p.B, "abc", 3), 3);
    // A stream read completes with what has arrived: 3 bytes here, without waiting for the 8 that
    // would fit.
    c = Prendre(port);
    EXPECT_EQ(c.PtrOverlapped, &lecture);
    EXPECT_EQ(c.Code, ERROR_SUCCESS);
    EXPECT_EQ(c.NbOctets, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(tampon), 3), "abc");
    ::shutdown(p.B, SHUT_WR);
    // The same Overlapped and buffer can serve again because their first completion has been
    // taken. The end of the stream then comes as a success with 0 bytes, not as an error code.
    EXPECT_EQ(port.Lire(p.A, tampon, sizeof tampon, &lecture), ERROR_IO_PENDING);
    c = Prendre(port);
    EXPECT_EQ(c.Code, ERROR_SUCCESS);
    EXPECT_EQ(c.NbOctets, 0u);
    EXPECT_EQ(port.Fermer(p.A), ERROR_SUCCESS);
}

TEST(PortTerminaison, LesEcrituresSeSuiventDansLOrdreMemeQuandLeTamponEstPlein) {
    PortTerminaison port;
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    // 4 << 20 is 4194304 bytes, far more than a socket buffer usually holds, so the first write
    // cannot finish while nobody reads. The two fill bytes differ so that the first and last bytes
    // received show which write went first.
    std::vector<std::uint8_t> grand(4 << 20, 0x11), petit(10, 0x22);
    Overlapped e1, e2;
    EXPECT_EQ(port.Ecrire(p.A, grand.data(), static_cast<std::uint32_t>(grand.size()), &e1),
              ERROR_IO_PENDING);
    EXPECT_EQ(port.Ecrire(p.A, petit.data(), static_cast<std::uint32_t>(petit.size()), &e2),
              ERROR_IO_PENDING);
    std::vector<std::uint8_t> recu;
    // The reader starts only once both writes are queued, so the small one has to wait behind the
    // rest of the large one. It stops on the total size because A stays open: one more read would
    // block instead of giving 0.
    std::thread lecteur([&] {
        std::uint8_t t[65536];
        while (recu.size() < grand.size() + petit.size()) {
            const ssize_t n = ::read(p.B, t, sizeof t);
            if (n <= 0) break;
            recu.insert(recu.end(), t, t + n);
        }
    });
    // Declarators of one declaration are initialised from left to right, so c1 holds the first
    // completion and c2 the second.
    const Completion c1 = Prendre(port), c2 = Prendre(port);
    lecteur.join();
    EXPECT_EQ(c1.PtrOverlapped, &e1);
    // One completion counts the whole write, however many partial sends it took.
    EXPECT_EQ(c1.NbOctets, grand.size());
    EXPECT_EQ(c2.PtrOverlapped, &e2);
    EXPECT_EQ(c2.NbOctets, petit.size());
    ASSERT_EQ(recu.size(), grand.size() + petit.size());
    EXPECT_EQ(recu.front(), 0x11);
    EXPECT_EQ(recu.back(), 0x22);
    port.Fermer(p.A);
}

// Checks that a long queue of writes keeps both its bytes and its completions in order, with one
// completion for each write.
TEST(PortTerminaison, DesEcrituresNombreusesPartentEnsembleDansLOrdreChacuneEntiere) {
    PortTerminaison port;
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    // More writes than one call takes, of sizes that cut across the
    // socket's buffer, with empty ones among them.
    constexpr int kEcritures = 300;
    std::vector<std::vector<std::uint8_t>> donnees;
    // Sized in advance: the port is given the address of each element, so the vector must not
    // reallocate while writes are pending.
    std::vector<Overlapped> ovs(kEcritures);
    std::vector<std::uint8_t> attendu;
    for (int i = 0; i < kEcritures; ++i) {
        // Write 0 is empty, write 1 has 7919 bytes, write 2 has 15838 and write 3 has 3757 (23757
        // less 20000). Each is filled with the low byte of its index, so bytes out of place show
        // up in the final comparison.
        donnees.emplace_back(static_cast<std::size_t>((i * 7919) % 20000),
                             static_cast<std::uint8_t>(i));
        attendu.insert(attendu.end(), donnees.back().begin(), donnees.back().end());
    }
    for (int i = 0; i < kEcritures; ++i)
        ASSERT_EQ(port.Ecrire(p.A, donnees[i].data(), static_cast<std::uint32_t>(donnees[i].size()),
                              &ovs[i]),
                  ERROR_IO_PENDING);
    std::vector<std::uint8_t> recu;
    std::thread lecteur([&] {
        std::uint8_t t[65536];
        while (recu.size() < attendu.size()) {
            const ssize_t n = ::read(p.B, t, sizeof t);
            if (n <= 0) break;
            recu.insert(recu.end(), t, t + n);
        }
    });
    // Completions must come in the order of the calls. The empty write gets its own too, with 0
    // bytes, otherwise this loop would wait for a completion too many.
    for (int i = 0; i < kEcritures; ++i) {
        const Completion c = Prendre(port);
        EXPECT_EQ(c.PtrOverlapped, &ovs[i]) << i;
        EXPECT_EQ(c.Code, ERROR_SUCCESS);
        EXPECT_EQ(c.NbOctets, donnees[i].size()) << i;
    }
    lecteur.join();
    EXPECT_TRUE(recu == attendu);
    port.Fermer(p.A);
}

// Nothing is written to B, so neither read can end by itself: the two completions can only come
// from AnnulerIo and from Fermer.
TEST(PortTerminaison, AnnulerOuFermerTermineLesOperationsEnCoursEnAbandon) {
    PortTerminaison port;
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    std::uint8_t tampon[4];
    Overlapped l1, l2;
    port.Lire(p.A, tampon, sizeof tampon, &l1);
    // Cancelling ends the operation but keeps the association, which is why l2 can be started
    // without a new Associer. The cancelled read still reports through the port, so l1 is in use
    // until that completion is taken.
    EXPECT_EQ(port.AnnulerIo(p.A), ERROR_SUCCESS);
    Completion c = Prendre(port);
    EXPECT_EQ(c.PtrOverlapped, &l1);
    EXPECT_EQ(c.Code, ERROR_OPERATION_ABORTED);
    port.Lire(p.A, tampon, sizeof tampon, &l2);
    // The aborted completion is still delivered after Fermer has returned, so closing does not
    // free the caller from keeping l2 until it is taken.
    EXPECT_EQ(port.Fermer(p.A), ERROR_SUCCESS);
    c = Prendre(port);
    EXPECT_EQ(c.PtrOverlapped, &l2);
    EXPECT_EQ(c.Code, ERROR_OPERATION_ABORTED);
    EXPECT_FALSE(port.EstAssocie(p.A));
    // Once closed, the number is unknown to the port, and cancelling on it is refused instead of
    // being a silent success.
    EXPECT_EQ(port.AnnulerIo(p.A), ERROR_INVALID_HANDLE);
}

// SOCK_SEQPACKET keeps message boundaries. A message larger than the buffer must come in slices
// marked ERROR_MORE_DATA, and its last slice must not run on into the next message.
TEST(PortTerminaison, UnLongMessageDeTubeEstLuEnPlusieursFoisAvecMoreData) {
    PortTerminaison port;
    int s[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, s), 0);
    ASSERT_EQ(port.Associer(s[0], GenreDescripteur::TubeMessages), ERROR_SUCCESS);
    std::vector<std::uint8_t> long_(40000), court(10, 7);
    for (std::size_t i = 0; i < long_.size(); ++i) long_[i] = static_cast<std::uint8_t>(i * 13);
    // Both messages are in the socket before the first read, so a read that ignored the boundary
    // would have the short message at hand to append.
    ASSERT_EQ(::send(s[1], long_.data(), long_.size(), 0), static_cast<ssize_t>(long_.size()));
    ASSERT_EQ(::send(s[1], court.data(), court.size(), 0), static_cast<ssize_t>(court.size()));
    std::vector<std::uint8_t> lu, tampon(16384);
    struct Attendu {
        CodeErreur Code;
        std::uint32_t Octets;
    };
    // The 40000 bytes come as 16384, 16384 and 7232 (40000 less 32768). Only the slice that ends
    // the message has ERROR_SUCCESS. The fourth read gives the 10 bytes of the second message
    // alone.
    for (const Attendu& a :
         {Attendu{ERROR_MORE_DATA, 16384}, Attendu{ERROR_MORE_DATA, 16384},
          Attendu{ERROR_SUCCESS, 40000 - 2 * 16384}, Attendu{ERROR_SUCCESS, 10}}) {
        Overlapped ov;
        ASSERT_EQ(port.Lire(s[0], tampon.data(), static_cast<std::uint32_t>(tampon.size()), &ov),
                  ERROR_IO_PENDING);
        const Completion c = Prendre(port);
        EXPECT_EQ(c.Code, a.Code);
        EXPECT_EQ(c.NbOctets, a.Octets);
        // Only the first NbOctets bytes belong to this read; what follows in the buffer is left
        // over from earlier ones.
        lu.insert(lu.end(), tampon.begin(), tampon.begin() + c.NbOctets);
    }
    std::vector<std::uint8_t> attendu = long_;
    attendu.insert(attendu.end(), court.begin(), court.end());
    EXPECT_EQ(lu, attendu);
    port.Fermer(s[0]);
    ::close(s[1]);
}

// The same one-byte write to a peer that is gone must give a different code for each kind of
// descriptor, although the socket underneath is the same.
TEST(PortTerminaison, UnPairPartiDonneLesCodesDuGenreDeDescripteur) {
    struct Cas {
        GenreDescripteur Genre;
        CodeErreur Code;
    };
    for (const Cas& cas : {Cas{GenreDescripteur::Tube, ERROR_BROKEN_PIPE},
                           Cas{GenreDescripteur::Socket, WSAECONNRESET}}) {
        PortTerminaison port;
        int s[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s), 0);
        ASSERT_EQ(port.Associer(s[0], cas.Genre), ERROR_SUCCESS);
        ::close(s[1]);
        const std::uint8_t octet = 1;
        Overlapped e;
        // The outcome is read from the completion, not from the return value. A write to a stream
        // socket whose peer has closed raises SIGPIPE, which by default ends the process, so this
        // passes only if that signal is suppressed or ignored.
        port.Ecrire(s[0], &octet, 1, &e);
        const Completion c = Prendre(port);
        EXPECT_EQ(c.Code, cas.Code);
        port.Fermer(s[0]);
    }
}

TEST(PortTerminaison, UneAcceptationDonneSonNumeroAuDescripteurQuiAttendait) {
    PortTerminaison port;
    const int ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port number is left at 0, so bind lets the system choose a free one. getsockname then
    // writes the chosen number back into the same address, which the client uses to connect.
    socklen_t taille = sizeof a;
    ASSERT_EQ(::bind(ecoute, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(ecoute, 4), 0);
    ASSERT_EQ(::getsockname(ecoute, reinterpret_cast<sockaddr*>(&a), &taille), 0);
    ASSERT_EQ(port.Associer(ecoute, GenreDescripteur::Socket), ERROR_SUCCESS);
    // This socket is never connected itself. It reserves a descriptor number, and after the accept
    // that same number stands for the accepted connection.
    const int place = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Overlapped acceptation;
    ASSERT_EQ(port.Accepter(ecoute, place, &acceptation), ERROR_IO_PENDING);
    // A connect through the port: done at once or later, never lost.
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(port.Associer(client, GenreDescripteur::Socket), ERROR_SUCCESS);
    Overlapped connexion;
    const CodeErreur debut =
        port.Connecter(client, reinterpret_cast<sockaddr*>(&a), sizeof a, &connexion);
    ASSERT_TRUE(debut == ERROR_SUCCESS || debut == ERROR_IO_PENDING) << debut;
    // A connect that succeeds at once gives no completion, so only the accept is awaited. When it
    // is pending, two completions come, and the loop takes them in either order.
    int attendues = debut == ERROR_IO_PENDING ? 2 : 1;
    while (attendues-- > 0) {
        const Completion c = Prendre(port);
        EXPECT_EQ(c.Code, ERROR_SUCCESS);
        EXPECT_TRUE(c.PtrOverlapped == &acceptation || c.PtrOverlapped == &connexion);
    }
    // The descriptor that waited is now the server's end of the connection.
    EXPECT_TRUE(port.EstAssocie(place));
    ASSERT_EQ(::write(client, "x", 1), 1);
    char c;
    ASSERT_EQ(::recv(place, &c, 1, 0), 1);
    EXPECT_EQ(c, 'x');
    for (int d : {place, client, ecoute}) port.Fermer(d);
}

TEST(PortTerminaison, UnPortFermeRefuseLaConnexion) {
    PortTerminaison port;
    // A port just released: nothing listens there.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    // Binding without listen only serves to learn a number that was free. Once the socket is
    // closed, a connect to it finds no listener.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &taille), 0);
    ::close(s);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(port.Associer(client, GenreDescripteur::Socket), ERROR_SUCCESS);
    Overlapped connexion;
    CodeErreur code = port.Connecter(client, reinterpret_cast<sockaddr*>(&a), sizeof a, &connexion);
    // The refusal may come from the call itself or later through the port; both ways end in the
    // same variable.
    if (code == ERROR_IO_PENDING) code = Prendre(port).Code;
    EXPECT_EQ(code, ERROR_CONNECTION_REFUSED);
    port.Fermer(client);
}

}  // namespace
}  // namespace vx::plateforme

namespace vx::plateforme {
namespace {

// All the bytes the other end sends until it has ATaille of them.
std::vector<std::uint8_t> LireJusqua(int AFd, std::size_t ATaille) {
    // The result can be longer than ATaille, since the last read is not capped, and shorter if the
    // stream ends or a read fails. Callers therefore compare the content.
    std::vector<std::uint8_t> recu;
    std::uint8_t t[65536];
    while (recu.size() < ATaille) {
        const ssize_t n = ::read(AFd, t, sizeof t);
        if (n <= 0) break;
        recu.insert(recu.end(), t, t + n);
    }
    return recu;
}

// Each write carries a small header sent before its data, and its completion counts both: 3 +
// 4194304 bytes for the first, 16 + 10 = 26 for the second.
TEST(PortTerminaison, UnEnTeteDEcriturePartAvantSesOctetsEtLaCompletionCompteLeTout) {
    PortTerminaison port;
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    // The first write fills the socket's buffer: the second header waits
    // behind the first write's rest.
    const std::vector<std::uint8_t> t1 = {1, 2, 3},
                                    t2 = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    std::vector<std::uint8_t> grand(4 << 20, 0x11), petit(10, 0x22);
    Overlapped e1, e2;
    EXPECT_EQ(port.Ecrire(p.A, t1, grand.data(), static_cast<std::uint32_t>(grand.size()), &e1),
              ERROR_IO_PENDING);
    EXPECT_EQ(port.Ecrire(p.A, t2, petit.data(), static_cast<std::uint32_t>(petit.size()), &e2),
              ERROR_IO_PENDING);
    const std::size_t total = t1.size() + grand.size() + t2.size() + petit.size();
    std::vector<std::uint8_t> recu;
    std::thread lecteur([&] { recu = LireJusqua(p.B, total); });
    const Completion c1 = Prendre(port), c2 = Prendre(port);
    lecteur.join();
    EXPECT_EQ(c1.PtrOverlapped, &e1);
    EXPECT_EQ(c1.NbOctets, t1.size() + grand.size());
    EXPECT_EQ(c2.PtrOverlapped, &e2);
    EXPECT_EQ(c2.NbOctets, t2.size() + petit.size());
    std::vector<std::uint8_t> attendu = t1;
    attendu.insert(attendu.end(), grand.begin(), grand.end());
    attendu.insert(attendu.end(), t2.begin(), t2.end());
    attendu.insert(attendu.end(), petit.begin(), petit.end());
    EXPECT_TRUE(recu == attendu);
    // A header longer than the room for it is refused, nothing queued.
    const std::vector<std::uint8_t> long_(PortTerminaison::kTailleEnTeteEcriture + 1);
    EXPECT_EQ(port.Ecrire(p.A, long_, petit.data(), 1, &e1), ERROR_INVALID_PARAMETER);
    port.Fermer(p.A);
}

// Between Emprunter and Rendre the reads of a descriptor belong to the borrower: LireEmprunte
// completes them, and Attendre leaves them alone even when bytes are there.
TEST(PortTerminaison, UneLecturePreteNEstNiTenteeNiSurveilleeAvantDEtreRendue) {
    PortTerminaison port;
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    std::uint8_t tampon[8];
    Overlapped l1, l2;
    ASSERT_EQ(port.Lire(p.A, tampon, sizeof tampon, &l1), ERROR_IO_PENDING);
    ASSERT_TRUE(port.Emprunter(p.A));
    Completion c;
    bool tout = false;
    // A failed attempt leaves the read pending: l1 is still the one completed once the bytes have
    // arrived.
    EXPECT_FALSE(port.LireEmprunte(p.A, c, tout));  // nothing there yet
    ASSERT_EQ(::write(p.B, "abc", 3), 3);
    EXPECT_FALSE(port.Attendre(0, c));  // the port leaves it to the borrower
    ASSERT_TRUE(port.LireEmprunte(p.A, c, tout));
    EXPECT_EQ(c.PtrOverlapped, &l1);
    EXPECT_EQ(c.NbOctets, 3u);
    EXPECT_TRUE(tout);  // 3 bytes where 8 would fit
    EXPECT_EQ(std::string(reinterpret_cast<char*>(tampon), 3), "abc");
    // A read started while lent waits for its borrower too.
    ASSERT_EQ(port.Lire(p.A, tampon, sizeof tampon, &l2), ERROR_IO_PENDING);
    ASSERT_EQ(::write(p.B, "de", 2), 2);
    EXPECT_FALSE(port.Attendre(0, c));
    // Giving the descriptor back moves the pending read to the port. LireEmprunte then refuses
    // although two bytes are waiting, and Attendre completes l2 with them.
    port.Rendre(p.A);
    EXPECT_FALSE(port.LireEmprunte(p.A, c, tout));
    // A bounded wait: if the port did not watch the read again after Rendre, the test would fail
    // here instead of hanging.
    c = Prendre(port, 1000);
    EXPECT_EQ(c.PtrOverlapped, &l2);
    EXPECT_EQ(c.NbOctets, 2u);
    // A message pipe's reads are not lent.
    int s[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, s), 0);
    ASSERT_EQ(port.Associer(s[0], GenreDescripteur::TubeMessages), ERROR_SUCCESS);
    EXPECT_FALSE(port.Emprunter(s[0]));
    port.Fermer(s[0]);
    ::close(s[1]);
    port.Fermer(p.A);
}

TEST(PortTerminaison, PendantQueLAttenteDortUnAutreThreadEnvoieEtPrendSesCompletions) {
    PortTerminaison port;
    std::mutex verrou;
    // With a lock set, Attendre is called with it held, gives it up while it sleeps and holds it
    // again on return, where the caller's lock_guard releases it.
    port.DefinirVerrou(&verrou);
    Paire p;
    ASSERT_EQ(port.Associer(p.A, GenreDescripteur::Tube), ERROR_SUCCESS);
    Overlapped reveil;
    Completion recue;
    // Set under the lock, so once the main thread sees it, it can take the lock only after
    // Attendre has let go of it.
    std::atomic<bool> tenu{false};
    std::thread attente([&] {
        std::lock_guard garde(verrou);
        tenu = true;
        port.Attendre(kAttenteInfinie, recue);
    });
    while (!tenu) std::this_thread::yield();
    // Had the waiting thread kept the lock in its sleep, this would hang.
    const std::vector<std::uint8_t> octets = {4, 5, 6};
    Overlapped e;
    {
        std::lock_guard pris(verrou);
        ASSERT_EQ(port.Ecrire(p.A, octets.data(), 3, &e), ERROR_IO_PENDING);
        // Sends the queued write on this thread. Its completion can then be taken at once with
        // PrendreTerminee, without help from the thread asleep in Attendre.
        port.EnvoyerMaintenant();
        Completion c;
        ASSERT_TRUE(port.PrendreTerminee(c));
        EXPECT_EQ(c.PtrOverlapped, &e);
        EXPECT_EQ(c.NbOctets, 3u);
        EXPECT_FALSE(port.PrendreTerminee(c));
        EXPECT_TRUE(port.MettreAJourSurveillance());
    }
    EXPECT_EQ(LireJusqua(p.B, 3), octets);
    // Ends the infinite wait. That the sleeper receives this Overlapped shows it was not given the
    // write's completion as well. recue may be read only after the join.
    port.Poster(&reveil, ERROR_SUCCESS, 0);
    attente.join();
    EXPECT_EQ(recue.PtrOverlapped, &reveil);
    port.Fermer(p.A);
}

}  // namespace
}  // namespace vx::plateforme
