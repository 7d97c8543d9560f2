/*
 * Tests messages passed between processes over Unix sockets, then the choice of the private folder
 * for runtime files. Each listener puts its own socket in a shared folder, a sender delivers to
 * every listener of the named channel and gets their number back, and a listener takes queued
 * messages without waiting. Children are forked where a different pid, a different user or an
 * abrupt end is needed. The folder tests check who owns the folder, what kind of file it is and
 * its mode.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/environnement/DossierExecution.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/messages/MessagesProcessus.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;
using tests::TDossierTemporaire;

// Uses lstat so that a link is described itself and not its target. The mask drops the file type
// and keeps the permission bits with setuid, setgid and sticky.
std::uint32_t Mode(const fs::path& AChemin) {
    struct stat st {};
    EXPECT_EQ(::lstat(AChemin.c_str(), &st), 0) << AChemin;
    return st.st_mode & 07777;
}

// A client that connects to a socket and writes raw bytes (or nothing).
int Connecter(const std::string& AChemin) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The structure starts zeroed and the last byte is never written, so the path always ends with
    // a null.
    std::strncpy(a.sun_path, AChemin.c_str(), sizeof a.sun_path - 1);
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
    return s;
}

// Runs AEnfant in a child process and answers its exit code.
template <class F>
int DansUnEnfant(F AEnfant, pid_t* APid = nullptr) {
    const pid_t pid = ::fork();
    // _exit skips destructors and exit handlers, so the child does not remove the temporary folder
    // or the sockets that its parent still uses.
    if (pid == 0) ::_exit(AEnfant());
    if (APid) *APid = pid;
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    // An exit code keeps only 8 bits, so a child that answers -1 shows as 255; -1 here means that
    // it did not exit normally.
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

class MessagesProcessus : public ::testing::Test {
protected:
    TDossierTemporaire Temporaire;
    // Only named here, not created: the first listener makes it. It is built from Temporaire,
    // which must therefore stay declared before it.
    std::string Dossier = (Temporaire.Chemin() / "messages").string();
};

TEST_F(MessagesProcessus, UnMessageArriveAvecSonExpediteur) {
    EcouteurMessages ecouteur(Dossier, "canal-1");
    ASSERT_TRUE(ecouteur.Ouvert());
    EXPECT_EQ(Mode(Dossier), 0700u);
    EXPECT_EQ(fs::path(ecouteur.Chemin()).parent_path(), fs::path(Dossier));

    MessageRecu m;
    EXPECT_FALSE(ecouteur.Recevoir(m));
    // The values use the top bit and a negative sign to show that all 64 bits travel. The last
    // argument is a pid to pass over, here none, and the answer counts the listeners reached.
    EXPECT_EQ(EnvoyerMessage(Dossier, "canal-1", 0xFEDCBA9876543210ull, -2, 0), 1);
    ASSERT_TRUE(ecouteur.Recevoir(m));
    EXPECT_EQ(m.WParam, 0xFEDCBA9876543210ull);
    EXPECT_EQ(m.LParam, -2);
    EXPECT_EQ(m.PidExpediteur, ::getpid());
    EXPECT_EQ(m.UidExpediteur, ::geteuid());
    // A message is taken once. The empty queue then answers at once and does not count as a
    // refusal.
    EXPECT_FALSE(ecouteur.Recevoir(m));
    EXPECT_EQ(ecouteur.Refuses(), 0u);
}

// The neighbours canal2 and can share a prefix with canal, so a match on the beginning of the name
// would reach them too.
TEST_F(MessagesProcessus, ChaqueEcouteurDuCanalEtLuiSeul) {
    EcouteurMessages a(Dossier, "canal");
    EcouteurMessages b(Dossier, "canal");
    EcouteurMessages voisin(Dossier, "canal2");
    EcouteurMessages autre(Dossier, "can");
    ASSERT_TRUE(a.Ouvert() && b.Ouvert() && voisin.Ouvert() && autre.Ouvert());
    EXPECT_EQ(EnvoyerMessage(Dossier, "canal", 7, 0, 0), 2);
    MessageRecu m;
    EXPECT_TRUE(a.Recevoir(m));
    EXPECT_TRUE(b.Recevoir(m));
    EXPECT_FALSE(voisin.Recevoir(m));
    EXPECT_FALSE(autre.Recevoir(m));
    // The listeners of one process can be passed over.
    EXPECT_EQ(EnvoyerMessage(Dossier, "canal", 7, 0, ::getpid()), 0);
    EXPECT_FALSE(a.Recevoir(m));
}

TEST_F(MessagesProcessus, UnAutreProcessusEnvoie) {
    EcouteurMessages ecouteur(Dossier, "canal");
    ASSERT_TRUE(ecouteur.Ouvert());
    pid_t enfant = 0;
    // The exit code carries the child's own count of listeners reached.
    const int code =
        DansUnEnfant([&] { return EnvoyerMessage(Dossier, "canal", 1, 2, 0); }, &enfant);
    EXPECT_EQ(code, 1);
    MessageRecu m;
    // The sender has already ended by now, so both its message and its pid must outlive it.
    ASSERT_TRUE(ecouteur.Recevoir(m));
    EXPECT_EQ(m.PidExpediteur, enfant);
    EXPECT_EQ(m.WParam, 1u);
    EXPECT_EQ(m.LParam, 2);
}

TEST_F(MessagesProcessus, UnExpediteurDUnAutreUtilisateurEstRefuse) {
    // The sender's uid comes first, the listener's second. A sender passes if it is the same user
    // or root, and a listener run by root does not accept an ordinary user.
    EXPECT_TRUE(ExpediteurAutorise(1000, 1000));
    EXPECT_TRUE(ExpediteurAutorise(0, 1000));
    EXPECT_FALSE(ExpediteurAutorise(1001, 1000));
    EXPECT_FALSE(ExpediteurAutorise(1000, 0));
    if (::geteuid() != 0) GTEST_SKIP() << "changing user needs root";

    EcouteurMessages ecouteur(Dossier, "canal");
    ASSERT_TRUE(ecouteur.Ouvert());
    // Open the way (folders and socket) so that only the check stands.
    fs::permissions(Temporaire.Chemin(), fs::perms::all);
    fs::permissions(Dossier, fs::perms::all);
    fs::permissions(ecouteur.Chemin(), fs::perms::all);
    const int code = DansUnEnfant([&] {
        // The group changes first, because a process that has given up root can no longer change
        // it. Code 10 sets a failed switch apart from a count of listeners.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 10;
        return EnvoyerMessage(Dossier, "canal", 1, 0, 0);
    });
    ASSERT_EQ(code, 1);  // connected and written
    MessageRecu m;
    EXPECT_FALSE(ecouteur.Recevoir(m));
    // The refusal takes place at the listener, when it receives; the sender had still counted the
    // delivery as done.
    EXPECT_EQ(ecouteur.Refuses(), 1u);
    // The same user still gets through.
    EXPECT_EQ(EnvoyerMessage(Dossier, "canal", 1, 0, 0), 1);
    EXPECT_TRUE(ecouteur.Recevoir(m));
}

TEST_F(MessagesProcessus, LesTramesMalFormeesSontIgnorees) {
    EcouteurMessages ecouteur(Dossier, "canal");
    ASSERT_TRUE(ecouteur.Ouvert());
    // A whole frame is 20 bytes: the four letters VXIP and two little-endian 64-bit numbers, here
    // 1 and 0. The length is given because the text is full of nulls.
    const std::string bonne("VXIP\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    // Too short for the mark, a wrong first letter, one byte short of a frame, and a connection
    // closed without a word.
    const std::string cas[] = {
        std::string("VXI", 3),
        "WXIP" + bonne.substr(4),
        bonne.substr(0, 19),
        "",
    };
    for (const std::string& c : cas) {
        const int s = Connecter(ecouteur.Chemin());
        ASSERT_EQ(::write(s, c.data(), c.size()), static_cast<ssize_t>(c.size()));
        ::close(s);
    }
    // A sender that connects and says nothing is given up, not waited for.
    const int muet = Connecter(ecouteur.Chemin());
    // The good frame is queued behind the four bad ones and the silent sender, so a single
    // Recevoir must get past all five to find it.
    const int s = Connecter(ecouteur.Chemin());
    ASSERT_EQ(::write(s, bonne.data(), bonne.size()), 20);
    ::close(s);
    MessageRecu m;
    ASSERT_TRUE(ecouteur.Recevoir(m));
    EXPECT_EQ(m.WParam, 1u);
    EXPECT_FALSE(ecouteur.Recevoir(m));
    ::close(muet);
}

TEST_F(MessagesProcessus, LesSocketsAbandonneesSontRetirees) {
    std::string chemin;
    {
        EcouteurMessages ecouteur(Dossier, "canal");
        ASSERT_TRUE(ecouteur.Ouvert());
        chemin = ecouteur.Chemin();
        ASSERT_TRUE(fs::exists(chemin));
    }
    EXPECT_FALSE(fs::exists(chemin));

    // A process that ended without cleaning up leaves its socket behind.
    EXPECT_EQ(DansUnEnfant([&] {
                  // Leaving by _exit inside the lambda keeps the listener's destructor from
                  // running, and that destructor would have removed the socket.
                  EcouteurMessages ecouteur(Dossier, "canal");
                  ::_exit(ecouteur.Ouvert() ? 0 : 1);
                  // Never reached; it gives the lambda the int return type that DansUnEnfant needs
                  // for its exit code.
                  return 1;
              }),
              0);
    ASSERT_EQ(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()), 1);
    // Nobody answers on the leftover socket, so the count is 0, and the same attempt removes the
    // file.
    EXPECT_EQ(EnvoyerMessage(Dossier, "canal", 1, 0, 0), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()), 0);
}

TEST_F(MessagesProcessus, NomsDeCanaux) {
    for (const char* nom : {"a", "A-z_09", "0123456789abcdef"})
        EXPECT_TRUE(NomCanalValide(nom)) << nom;
    // An empty name, 65 characters, dots, slashes and letters outside ASCII are refused. Dots and
    // slashes could otherwise lead a socket path out of its folder.
    for (const std::string& nom : {std::string(), std::string(65, 'a'), std::string("../x"),
                                   std::string("a.b"), std::string("a/b"), std::string("é")})
        EXPECT_FALSE(NomCanalValide(nom)) << nom;
    EcouteurMessages ecouteur(Dossier, "a.b");
    EXPECT_FALSE(ecouteur.Ouvert());
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_NAME);
    // -1 tells an invalid name from 0, which means that the name is fine but no one listens.
    EXPECT_EQ(EnvoyerMessage(Dossier, "../x", 0, 0, 0), -1);
    // Nobody listens in a folder that does not exist.
    EXPECT_EQ(EnvoyerMessage(Dossier + "/absent", "canal", 0, 0, 0), 0);
}

TEST_F(MessagesProcessus, UnCheminTropLongPourUneSocket) {
    // A Unix socket path holds 108 bytes on Linux, and the 120 letters alone exceed that, so no
    // socket can be bound there.
    const std::string profond = Dossier + "/" + std::string(120, 'x');
    fs::create_directories(Dossier);
    EcouteurMessages ecouteur(profond, "canal");
    EXPECT_FALSE(ecouteur.Ouvert());
}

class DossierExecution : public ::testing::Test {
protected:
    TDossierTemporaire Temporaire;
    std::string Base = Temporaire.Chemin().string();
    // Under the base the folder carries the uid, for example produit-1000, because several users
    // may share that base.
    std::string Prive = Base + "/produit-" + std::to_string(::geteuid());
};

TEST_F(DossierExecution, LaVariableDeLaSessionQuandElleNommeUnDossier) {
    std::string d;
    // The session folder is used without a uid in the name, and its final slash is not doubled.
    // The second path does not exist, so falling back to it would fail.
    ASSERT_TRUE(DossierExecutionDepuis(Base + "/", "/nulle-part", "produit", d));
    EXPECT_EQ(d, Base + "/produit");
    EXPECT_EQ(Mode(d), 0700u);
    // Relative, or not a folder: the folder under the base instead.
    for (const std::string& xdg : {std::string("relatif"), Base + "/absent", std::string()}) {
        ASSERT_TRUE(DossierExecutionDepuis(xdg, Base, "produit", d)) << xdg;
        EXPECT_EQ(d, Prive);
    }
}

TEST_F(DossierExecution, LeDossierPriveEstCreeEnMode0700) {
    std::string d;
    ASSERT_TRUE(DossierExecutionDepuis("", Base, "produit", d));
    EXPECT_EQ(d, Prive);
    EXPECT_EQ(Mode(Prive), 0700u);
    // Rights given away meanwhile are taken back.
    fs::permissions(Prive, fs::perms::all);
    // Asking again for an existing folder succeeds and also sets its mode back to 0700.
    ASSERT_TRUE(DossierExecutionDepuis("", Base, "produit", d));
    EXPECT_EQ(Mode(Prive), 0700u);
}

TEST_F(DossierExecution, UnDossierPrepareParUnAutreEstRefuse) {
    // A link in its place, to a folder of ours.
    fs::create_directory(Base + "/cible");
    fs::create_directory_symlink(Base + "/cible", Prive);
    // A known text shows whether a refused call touched its output.
    std::string d = "inchange";
    // The target belongs to this user and is a real folder, so only looking at the link itself can
    // lead to a refusal.
    EXPECT_FALSE(DossierExecutionDepuis("", Base, "produit", d));
    EXPECT_EQ(d, "inchange");
    // Removes the link, not the folder it points to.
    fs::remove(Prive);
    // A plain file.
    Temporaire.Ecrire("produit-" + std::to_string(::geteuid()));
    EXPECT_FALSE(DossierExecutionDepuis("", Base, "produit", d));
    fs::remove(Prive);
    // Only root can give a folder to another user, so the last case runs for root alone.
    if (::geteuid() != 0) return;
    // A folder of another user.
    fs::create_directory(Prive);
    ASSERT_EQ(::chown(Prive.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(DossierExecutionDepuis("", Base, "produit", d));
    EXPECT_EQ(DerniereErreur(), ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace vx::plateforme
