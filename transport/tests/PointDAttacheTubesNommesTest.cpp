/*
 * Exercises the named pipe end points, which are carried here by Unix domain sockets placed in a
 * temporary folder made for each test. Most tests pair a server and a client, each under its own
 * communication thread, and compare the events and messages their subscribers noted. A server is
 * served until its "init" event before a client connects, because a client that finds no socket
 * fails at once. Other tests call the end points directly with a completion port, or fork a
 * process under another user to check that both sides refuse a foreign peer. The last one loads a
 * single echo server with two hundred clients.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/handles/Handle.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"
#include "testing/TubesBruts.h"
#include "transport/canaux/ThreadCommunication.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"
#include "transport/tests/SupportCanaux.h"
#include "transport/tests/SupportTubes.h"

namespace vx {
namespace {

using namespace tests;
using plateforme::THandle;
using Lignes = std::vector<std::string>;

// Serves as both user and group id of the forked processes that play the foreign peer, which needs
// the tests to run as root.
constexpr std::uint32_t kUidAutre = 65534;

// Full exchange over a byte-stream pipe: three framed messages go out, each comes back with one
// byte added, both ends describe themselves, and a stop asked by the client reaches the server as
// a plain closing.
TEST(PointDAttacheTubesNommes, UnServeurEtUnClientEchangentDesMessagesEncadres) {
    TDossierTemporaire dossier;
    Bout<> serveur(Serveur(dossier.Chemin()));
    // The added '!' makes an answer differ from its request, so a message sent back by mistake
    // without passing here would be noticed.
    serveur.Abonne->SurReception = [&](TCanal ACanal, Octets& ADonnees) {
        Octets reponse = ADonnees;
        reponse.push_back('!');
        serveur.Thread->DemanderEnvoiDonnees(ACanal, reponse, 0);
    };
    // The socket must exist before the client below tries to connect.
    serveur.Servir([&] { return serveur.AVu("init"); });
    Bout<> client(Client(dossier.Chemin()));
    client.Servir([&] { return client.AVu("ouverture"); });
    ASSERT_TRUE(client.AVu("ouverture")) << client.Abonne->Evenements.back();
    const TCanal canal = CanalDe(client.Abonne->Evenements[1]);
    // The sizes are 1, 20001 and 40001 bytes, each with its own pattern, and the sends carry the
    // identifiers 1, 2 and 3.
    for (int i = 0; i < 3; ++i)
        client.Thread->DemanderEnvoiDonnees(canal, Motif(20000 * i + 1, i), i + 1);
    // The two ends are served in turn from this one thread, since the client's answers depend on
    // the server's subscriber having run. The loop also ends if the client's thread finishes
    // early, and the count below then fails.
    while (client.Abonne->Messages.size() < 3 && !client.Thread->Finished()) {
        serveur.Servir([&] { return serveur.Abonne->Messages.size() == 3; });
        client.Servir([&] { return client.Abonne->Messages.size() == 3; });
    }
    ASSERT_EQ(client.Abonne->Messages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The expected answers hold 2, 20002 and 40002 bytes, in the order of sending.
        Octets attendu = Motif(20000 * i + 1, i);
        attendu.push_back('!');
        EXPECT_EQ(client.Abonne->Messages[i], attendu);
    }
    EXPECT_TRUE(client.AVu("envoi " + std::to_string(canal) + " 3"));
    // Each end describes itself, the name's backslashes doubled.
    const std::string nom = "\\\\\\\\.\\\\pipe\\\\Velmont\\\\Essai\\\\v1.0";
    // The literal in nom gives four backslashes in memory where the pipe's name has two, as JSON
    // text doubles each one.
    EXPECT_NE(
        client.Abonne->Evenements[1].find(
            "{\"type\":\"namedpipe\",\"role\":\"client\",\"name\":\"" + nom + "\",\"handle\":\"0x"),
        std::string::npos);
    EXPECT_TRUE(serveur.AVu("ouverture"));
    bool descriptionServeur = false;
    // The server's list is searched whole, so the place of the opening among its events does not
    // matter.
    for (const std::string& e : serveur.Abonne->Evenements)
        descriptionServeur |=
            e.find("\"role\":\"server\",\"name\":\"" + nom + "\"") != std::string::npos;
    EXPECT_TRUE(descriptionServeur);
    // The client closes: the server sees its channel closed, without error.
    client.Thread->DemanderArret(true);
    // The client runs to its end first, so that its side is closed when the server is served
    // again.
    client.Servir([] { return false; });
    serveur.Servir([&] { return serveur.AVu("fermeture"); });
    EXPECT_TRUE(serveur.AVu("fermeture"));
    EXPECT_FALSE(serveur.AVu("erreur"));
}

// In message mode the pipe itself keeps the boundaries, with no header added to the data. The
// client has to ask for message reading as well, or its connection fails as at the end of this
// test.
TEST(PointDAttacheTubesNommes, UnTubeDeMessagesLivreChaqueMessageEntierSansEncadrement) {
    TDossierTemporaire dossier;
    auto pointDAttache = Creer<TPointDAttacheServeurTubesNommes>(
        kNomTube, 0x40080003u, PIPE_TYPE_MESSAGE, 255u, 65536u, 65536u, 50u, u"", dossier.Chemin());
    Bout<> serveur(pointDAttache);
    serveur.Servir([&] { return serveur.AVu("init"); });
    Bout<> client(Creer<TPointDAttacheClientTubeNomme>(kNomTube, GENERIC_READ_WRITE,
                                                       PIPE_READMODE_MESSAGE, dossier.Chemin()));
    client.Servir([&] { return client.AVu("ouverture") || client.AVu("erreur"); });
    ASSERT_TRUE(client.AVu("ouverture")) << client.Abonne->Evenements.back();
    const TCanal canal = CanalDe(client.Abonne->Evenements[1]);
    // A large message directly followed by a tiny one: if the boundary were lost, the server would
    // see 50003 bytes in one piece or the large message cut in several.
    const Octets grand = Motif(50000, 8), petit = Motif(3, 9);
    client.Thread->DemanderEnvoiDonnees(canal, grand, 0);
    client.Thread->DemanderEnvoiDonnees(canal, petit, 0);
    serveur.Servir([&] { return serveur.Abonne->Messages.size() == 2; });
    EXPECT_EQ(serveur.Abonne->Messages, (std::vector<Octets>{grand, petit}));
    // A byte-stream client cannot open a message pipe.
    Bout<> autre(Client(dossier.Chemin()));
    autre.Servir([] { return false; });
    EXPECT_TRUE(autre.AVu("erreur - Erreur de connexion")) << autre.Abonne->Evenements.back();
}

// Runs AEnfant in a child process as another user; the child's exit code
// is what the function returns (-1 when it could not run).
template <class Enfant>
int CommeAutreUtilisateur(Enfant AEnfant) {
    // The group is changed before the user, because a process that has given up root may no longer
    // change its group. The child leaves through _exit, so it runs none of the test program's own
    // exit handling. Code 90 means the change of user failed.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setresgid(kUidAutre, kUidAutre, kUidAutre) != 0 ||
            ::setresuid(kUidAutre, kUidAutre, kUidAutre) != 0)
            ::_exit(90);
        ::_exit(AEnfant());
    }
    int etat = 0;
    // A failed fork, a failed wait and a child killed by a signal all give -1, which no exit code
    // can equal.
    if (pid < 0 || ::waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat)) return -1;
    return WEXITSTATUS(etat);
}

// The folder and socket opened to everyone, so that only the check of the
// peer's user stands between the two.
void OuvrirATous(const std::string& ADossier) {
    ::chmod(ADossier.c_str(), 0777);
}

// The server must drop a peer of another user without opening a channel or reporting an error; the
// refusal shows only in its counter. As root the test connects from a child under another user,
// otherwise it shifts the user the server expects.
TEST(PointDAttacheTubesNommes, UnClientDUnAutreUtilisateurEstRefuse) {
    TDossierTemporaire dossier;
    auto pointDAttache = Serveur(dossier.Chemin());
    const bool root = ::geteuid() == 0;
    // Without the right to change user, the server is told to expect another.
    if (!root) pointDAttache->DefinirUidAttendu(::geteuid() + 1);
    Bout<> serveur(pointDAttache);
    serveur.Servir([&] { return serveur.AVu("init"); });
    const std::string chemin = pointDAttache->CheminSocket();
    // The exit codes tell the outcomes apart: 10 when the connection itself failed, 0 when the
    // server ended it without sending anything, 12 when data or another error came back.
    auto essayer = [chemin]() -> int {
        THandle s;
        // Connecting succeeds even for a peer that will be refused, since the server can judge the
        // user only once the connection exists.
        if (plateforme::ConnecterTube(chemin, s) != 0) return 10;
        Octets trame = Motif(10, 1);
        EncapsulerMessage(trame);
        // The refusal may come before the frame is written.
        (void)EcrireTout(static_cast<int>(s), trame);
        // The server closes without a word (the unread frame may turn the
        // end into a reset).
        ::fcntl(static_cast<int>(s), F_SETFL, 0);
        // The line above cleared the non-blocking flag, so this read waits for the server's
        // decision.
        Octet o;
        const ssize_t n = ::recv(static_cast<int>(s), &o, 1, 0);
        return n == 0 || (n < 0 && errno == ECONNRESET) ? 0 : 12;
    };
    if (root) {
        // Both the folder and the socket need opening: the file rights would otherwise stop the
        // child before the server had a chance to check it.
        OuvrirATous(dossier.Chemin());
        ::chmod(chemin.c_str(), 0666);
        EXPECT_EQ(CommeAutreUtilisateur(essayer), 0);
    } else {
        // Here the client has this process's own user, which differs by one from the user the
        // server was told to expect.
        EXPECT_EQ(essayer(), 0);
    }
    // The condition holds from the start, because a refusal produces no event that could be waited
    // for.
    serveur.Servir([] { return true; });
    EXPECT_EQ(pointDAttache->ClientsRefuses(), 1u);
    EXPECT_FALSE(serveur.AVu("ouverture"));
    EXPECT_FALSE(serveur.AVu("erreur"));
}

// The reverse check: a client must not talk to a server run by another user, even if that server
// holds the right name. The connection ends in an access error before any opening is announced.
TEST(PointDAttacheTubesNommes, UnClientRefuseUnServeurDUnAutreUtilisateur) {
    TDossierTemporaire dossier;
    auto pointDAttache = Client(dossier.Chemin());
    const std::string chemin = plateforme::CheminTube(dossier.Chemin(), Utf16VersUtf8(kNomTube));
    // signal carries one byte from the squatter once it listens ('o') or has failed to ('n'); fin
    // carries the byte that lets it leave.
    tests::TubeBrut signal, fin;
    ASSERT_EQ(tests::CreerTubeBrut(signal), 0);
    ASSERT_EQ(tests::CreerTubeBrut(fin), 0);
    std::thread autre;
    // Stays negative when no child is made, which skips the wait at the end.
    pid_t enfant = -1;
    if (::geteuid() == 0) {
        OuvrirATous(dossier.Chemin());
        // A squatter of another user serves the name until told to stop.
        enfant = ::fork();
        // The child takes the other user's identity before it creates the socket, so the listener
        // belongs to that user. It then blocks on fin, keeping the socket served while the client
        // tries.
        if (enfant == 0) {
            if (::setresgid(kUidAutre, kUidAutre, kUidAutre) != 0 ||
                ::setresuid(kUidAutre, kUidAutre, kUidAutre) != 0)
                ::_exit(90);
            THandle s;
            const char etat = plateforme::EcouterTube(chemin, s) == 0 ? 'o' : 'n';
            ::chmod(chemin.c_str(), 0666);
            (void)!::write(signal.Ecriture.Valeur(), &etat, 1);
            char c;
            (void)!::read(fin.Lecture.Valeur(), &c, 1);
            ::_exit(0);
        }
    } else {
        // Without root the listener belongs to this same user, so the client is told to expect the
        // next user number and sees its own process as foreign.
        pointDAttache->DefinirUidAttendu(::geteuid() + 1);
        THandle s;
        const char etat = plateforme::EcouterTube(chemin, s) == 0 ? 'o' : 'n';
        (void)!::write(signal.Ecriture.Valeur(), &etat, 1);
    }
    char etat = 0;
    // Blocks until the listener has reported. Connecting earlier could find no socket and give the
    // "not found" error in place of the refusal.
    ASSERT_EQ(::read(signal.Lecture.Valeur(), &etat, 1), 1);
    ASSERT_EQ(etat, 'o');
    {
        Bout<> client(pointDAttache);
        client.Servir([] { return false; });
        // at() throws if the list holds only "init", so a missing error fails the test cleanly
        // instead of reading past the end.
        EXPECT_EQ(client.Abonne->Evenements.at(1),
                  "erreur - Erreur de connexion (0x00000005) : Accès refusé");
        EXPECT_FALSE(client.AVu("ouverture"));
    }
    (void)!::write(fin.Ecriture.Valeur(), "x", 1);
    // Reaps the child, which ends after reading the byte just written.
    if (enfant > 0) ::waitpid(enfant, nullptr, 0);
    for (auto* d : {&signal.Lecture, &signal.Ecriture, &fin.Lecture, &fin.Ecriture})
        d->Reinitialiser();
}

// A second server on a name in use is refused, and its attempt must not disturb the first one.
TEST(PointDAttacheTubesNommes, UnNomDejaServiParUnAutreNEstJamaisPartage) {
    TDossierTemporaire dossier;
    auto premier = Serveur(dossier.Chemin());
    Bout<> serveur1(premier);
    serveur1.Servir([&] { return serveur1.AVu("init"); });
    auto second = Serveur(dossier.Chemin());
    Bout<> serveur2(second);
    serveur2.Servir([] { return false; });
    // The list below expects this line twice in a row, then the notice that the thread stopped on
    // its own.
    const std::string refus = "erreur - Erreur de connexion (0x00000005) : Accès refusé";
    // The thread has nothing left to do: its end is told, not left silent.
    EXPECT_EQ(serveur2.Abonne->Evenements,
              (Lignes{"init", refus, refus,
                      "erreur - La communication s'est arrêtée sans qu'on le demande : plus "
                      "aucun canal ne peut être ouvert."}));
    // The flag is absent although this end point never obtained an instance; a server whose first
    // open succeeded shows the same state.
    EXPECT_EQ(second->ModeOuverture() & FILE_FLAG_FIRST_PIPE_INSTANCE, 0u);
    // The first server still serves its name.
    Bout<> client(Client(dossier.Chemin()));
    // Succeeds only if the refused server neither removed nor replaced the first one's socket
    // file.
    client.Servir([&] { return client.AVu("ouverture"); });
    EXPECT_TRUE(client.AVu("ouverture"));
}

// A malformed security text is caught by the constructor, before any socket is made. A valid one
// is kept and can be read through Droits(), but it does not loosen the file rights of the socket.
TEST(PointDAttacheTubesNommes, LeTexteSddlEstLuALaCreationMaisNOuvrePasLaSocketATous) {
    TDossierTemporaire dossier;
    EXPECT_THROW(
        Creer<TPointDAttacheServeurTubesNommes>(kNomTube, 0x40080003u, 0u, 255u, 65536u, 65536u,
                                                50u, u"pas un descripteur", dossier.Chemin()),
        Exception);
    auto pointDAttache = Serveur(dossier.Chemin());  // everyone full access
    ASSERT_NE(pointDAttache->Droits(), nullptr);
    RefPtr<TPointDAttacheServeurTubesNommes> sansSddl(Creer<TPointDAttacheServeurTubesNommes>(
        kNomTube, 0x40080003u, 0u, 255u, 65536u, 65536u, 50u, u"", dossier.Chemin()));
    EXPECT_EQ(sansSddl->Droits(), nullptr);
    Bout<> serveur(pointDAttache);
    serveur.Servir([&] { return serveur.AVu("init"); });
    Bout<> client(Client(dossier.Chemin()));
    client.Servir([&] { return client.AVu("ouverture"); });
    struct stat etat {};
    ASSERT_EQ(::stat(pointDAttache->CheminSocket().c_str(), &etat), 0);
    // The mask drops the file type bits. What is left is read and write for the owner alone, even
    // with a descriptor that grants everyone full access.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

// A socket file without a listener must not block the name: the server takes it over, unlike the
// case where another server still answers there.
TEST(PointDAttacheTubesNommes, UneSocketLaisseeParUnProcessusTermineEstRemplacee) {
    TDossierTemporaire dossier;
    const std::string chemin = plateforme::CheminTube(dossier.Chemin(), Utf16VersUtf8(kNomTube));
    {
        // Binding creates the file and closing the descriptor does not remove it, so the path
        // stays behind with nobody listening.
        plateforme::DescripteurPossede s = SocketUnix(GenreSocket::Flux);
        ASSERT_EQ(LierUnix(s.Valeur(), chemin), 0);
        s.Reinitialiser();  // left behind, as by a process that ended
    }
    Bout<> serveur(Serveur(dossier.Chemin()));
    serveur.Servir([&] { return serveur.AVu("init"); });
    // Exactly one event: the stale file was replaced without any error being told.
    EXPECT_EQ(serveur.Abonne->Evenements, Lignes{"init"});
    Bout<> client(Client(dossier.Chemin()));
    client.Servir([&] { return client.AVu("ouverture"); });
    EXPECT_TRUE(client.AVu("ouverture"));
}

// With no socket file there is nothing to connect to. The list stops after the error, without a
// "fermeture" as a refused TCP connection gives.
TEST(PointDAttacheTubesNommes, UnClientSansServeurSignaleLErreurDeConnexion) {
    TDossierTemporaire dossier;
    Bout<> client(Client(dossier.Chemin()));
    client.Servir([] { return false; });
    EXPECT_EQ(
        client.Abonne->Evenements,
        (Lignes{
            "init",
            "erreur - Erreur de connexion (0x00000002) : Le fichier spécifié est introuvable"}));
}

// Same rule as for TCP: one channel for each run, and a second open returns 0 with an invalid
// handle.
TEST(PointDAttacheTubesNommes, UnClientOuvreUnSeulCanalParExecution) {
    TDossierTemporaire dossier;
    THandle ecoute;
    // The name is given in UTF-8 here and in UTF-16 to the client; both must lead to the same path
    // or the client would find no listener.
    const std::string chemin = plateforme::CheminTube(dossier.Chemin(), "\\\\.\\pipe\\a\\b");
    ASSERT_EQ(plateforme::EcouterTube(chemin, ecoute), 0u);
    auto client = Client(dossier.Chemin(), u"\\\\.\\pipe\\a\\b");
    plateforme::PortTerminaison port;
    plateforme::Overlapped ov;
    ASSERT_EQ(client->Initialiser(port), 0u);
    THandle premier = plateforme::INVALID_HANDLE_VALUE, second = plateforme::INVALID_HANDLE_VALUE;
    // The raw listener never accepts, yet the open succeeds at once, since a local connection is
    // complete as soon as it is queued at the listener.
    EXPECT_EQ(client->OuvrirCanal(port, &ov, premier), 0u);
    EXPECT_NE(premier, plateforme::INVALID_HANDLE_VALUE);
    EXPECT_EQ(client->OuvrirCanal(port, &ov, second), 0u);
    EXPECT_EQ(second, plateforme::INVALID_HANDLE_VALUE);
    String description;
    ASSERT_TRUE(client->DecrireCanal(premier, description));
    EXPECT_EQ(
        Utf16VersUtf8(description),
        "{\"type\":\"namedpipe\",\"role\":\"client\",\"name\":\"\\\\\\\\.\\\\pipe\\\\a\\\\b\","
        "\"handle\":\"0x" +
            [&] {
                char h[32];
                // The handle is written in upper-case hexadecimal without leading zeros: 26 would
                // read 0x1A.
                std::snprintf(h, sizeof h, "%llX", static_cast<unsigned long long>(premier));
                return std::string(h);
            }() +
            "\"}");
    EXPECT_EQ(client->FermerCanal(premier), 0u);
    // Closing an invalid handle is accepted, so a caller may close whatever an open left in its
    // variable.
    EXPECT_EQ(client->FermerCanal(plateforme::INVALID_HANDLE_VALUE), 0u);
    // A new run opens again.
    ASSERT_EQ(client->Initialiser(port), 0u);
    // second still held the invalid value, so a valid handle here can only come from this open.
    EXPECT_EQ(client->OuvrirCanal(port, &ov, second), 0u);
    EXPECT_NE(second, plateforme::INVALID_HANDLE_VALUE);
    EXPECT_EQ(client->FermerCanal(second), 0u);
    plateforme::FermerHandle(ecoute);
}

// Two ways a server instance can open: later, through the completion port, when it waits for a
// client, or at once when a client is already queued. The caller has to handle both, and only the
// first one queues a completion.
TEST(PointDAttacheTubesNommes, UnClientArriveAvantLInstanceEstUneOuvertureImmediate) {
    TDossierTemporaire dossier;
    auto serveur = Serveur(dossier.Chemin());
    plateforme::PortTerminaison port;
    // Separate structures let a completion be matched to the open that started it.
    plateforme::Overlapped premiere, seconde;
    ASSERT_EQ(serveur->Initialiser(port), 0u);
    THandle instance1 = plateforme::INVALID_HANDLE_VALUE,
            instance2 = plateforme::INVALID_HANDLE_VALUE;
    // The first instance waits for a client: its open ends on the port.
    ASSERT_EQ(serveur->OuvrirCanal(port, &premiere, instance1), plateforme::ERROR_IO_PENDING);
    // The first-instance flag is dropped after the first open, as later instances share the name
    // this server already holds.
    EXPECT_EQ(serveur->ModeOuverture() & FILE_FLAG_FIRST_PIPE_INSTANCE, 0u);
    THandle client1, client2;
    ASSERT_EQ(plateforme::ConnecterTube(serveur->CheminSocket(), client1), 0u);
    plateforme::Completion c;
    // No timeout is needed: the client just connected, so the pending open has to end.
    ASSERT_TRUE(port.Attendre(plateforme::kAttenteInfinie, c));
    EXPECT_EQ(c.PtrOverlapped, &premiere);
    EXPECT_EQ(c.Code, 0u);
    // A client already there when the next instance is made: open at once,
    // nothing queued.
    ASSERT_EQ(plateforme::ConnecterTube(serveur->CheminSocket(), client2), 0u);
    EXPECT_EQ(serveur->OuvrirCanal(port, &seconde, instance2), 0u);
    // A wait of 0 shows that the immediate success left nothing on the port. Code that waited for
    // a completion here would wait for one that never comes.
    EXPECT_FALSE(port.Attendre(0, c));
    String description;
    EXPECT_TRUE(serveur->DecrireCanal(instance1, description));
    EXPECT_TRUE(serveur->DecrireCanal(instance2, description));
    // Each instance is the server's end of its own client.
    ASSERT_EQ(::write(static_cast<int>(client2), "2", 1), 1);
    char octet = 0;
    // The byte is already in the local socket's buffer once write returned, so this read finds it.
    // Had instance2 been tied to the other client, nothing would be there.
    ASSERT_EQ(::recv(static_cast<int>(instance2), &octet, 1, 0), 1);
    EXPECT_EQ(octet, '2');
    EXPECT_EQ(serveur->FermerCanal(instance1), 0u);
    EXPECT_EQ(serveur->FermerCanal(instance2), 0u);
    EXPECT_EQ(serveur->Finaliser(), 0u);
    struct stat etat {};
    // lstat looks at the name itself, without following a link, and its failure shows that the
    // entry is gone.
    EXPECT_NE(::lstat(serveur->CheminSocket().c_str(), &etat),
              0);  // the socket goes with the end point's run
    plateforme::FermerHandle(client1);
    plateforme::FermerHandle(client2);
}

// Load test for loss, duplication and reordering: 200 clients times 1000 messages makes 200000
// echoes through one server.
TEST(PointDAttacheTubesNommes, DeuxCentsClientsEchangentMilleMessagesChacunSansPerteNiDesordre) {
    constexpr int kClients = 200, kMessages = 1000, kFils = 8;
    TDossierTemporaire dossier;
    ServeurEchoTube serveur(dossier.Chemin());
    ASSERT_TRUE(serveur.Abonne->Pret);
    const std::string chemin = serveur.PointDAttache->CheminSocket();
    // Atomic because the eight client threads change them while this thread reads connectes in its
    // condition.
    std::atomic<int> erreursClients{0}, connectes{0};
    // Each client sends its messages (its number and a sequence number),
    // then reads the echoes and checks that each came back once, in order.
    auto client = [&](int ANumero) {
        THandle s;
        if (plateforme::ConnecterTube(chemin, s) != 0) {
            ++erreursClients;
            return;
        }
        ++connectes;
        const int d = static_cast<int>(s);
        // ConnecterTube may leave the socket non-blocking. That one flag is cleared and the others
        // kept, so the full write and the full read below can simply block.
        const int drapeaux = ::fcntl(d, F_GETFL);
        ::fcntl(d, F_SETFL, drapeaux & ~O_NONBLOCK);
        Octets flux;
        for (int m = 0; m < kMessages; ++m) {
            // Both numbers are stored low byte first: client 199 and message 999 give C7 00 E7 03.
            Octets message = {static_cast<Octet>(ANumero), static_cast<Octet>(ANumero >> 8),
                              static_cast<Octet>(m), static_cast<Octet>(m >> 8)};
            // Contents run from 4 to 53 bytes, message 999 having 4 + 49 = 53. The changing size
            // keeps frame ends from falling at regular places in what the server reads.
            message.resize(4 + (m % 50));
            EncapsulerMessage(message);
            flux.insert(flux.end(), message.begin(), message.end());
        }
        Octets recu;
        // The whole stream is written before a single echo is read, so the server has to go on
        // receiving while its answers wait. Echoes are framed exactly like the requests, hence one
        // comparison covers content, count and order.
        if (!EcrireTout(d, flux) || !LireExactement(d, recu, flux.size()) || recu != flux)
            ++erreursClients;
        plateforme::FermerHandle(s);
    };
    std::vector<std::thread> fils;
    for (int f = 0; f < kFils; ++f)
        fils.emplace_back([&, f] {
            // Thread f takes the clients f, f + 8, f + 16 and so on, 25 apiece, one after the
            // other, so at most eight are connected at a time.
            for (int c = f; c < kClients; c += kFils) client(c);
        });
    std::atomic<bool> clientsFinis{false};
    // This thread is busy serving, so another one joins the clients. The flag is set before the
    // wake-up, so that the condition tested on waking already sees it.
    std::thread attente([&] {
        for (auto& t : fils) t.join();
        clientsFinis = true;
        serveur.Reveil->Reveiller(nullptr);
    });
    // The server may learn of the last closings after the clients have finished, so it is served
    // until it has seen as many closings as there were connections. connectes no longer changes
    // once clientsFinis is true.
    serveur.Servir([&] { return clientsFinis && serveur.Abonne->Fermetures == connectes; });
    attente.join();
    serveur.Thread.DemanderArret(true);
    // Serving goes on after the stop is asked, so events still on their way are counted before the
    // totals are compared.
    serveur.Servir([] { return false; });
    EXPECT_EQ(erreursClients.load(), 0);
    EXPECT_EQ(connectes.load(), kClients);
    EXPECT_EQ(serveur.Abonne->Ouvertures, kClients);
    EXPECT_EQ(serveur.Abonne->Messages, long{kClients} * kMessages);
    // front() is evaluated only when the check fails, and the list then has at least one entry.
    EXPECT_TRUE(serveur.Abonne->Erreurs.empty()) << serveur.Abonne->Erreurs.front();
}

}  // namespace
}  // namespace vx
