#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/reacteur/PortTerminaison.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

TEST(Tubes, LesNomsDeTubesDonnentUnFichierParNom) {
    struct Cas {
        const char* Tube;
        const char* Fichier;
    };
    const Cas cas[] = {
        {"\\\\.\\pipe\\Velmont\\ServiceMiseAJour\\v1.0", "velmont%5Cservicemiseajour%5Cv1.0"},
        {"\\\\.\\PIPE\\a\\b", "a%5Cb"},  // pipe names ignore case
        {"\\\\.\\pipe\\x/y z", "x%2Fy%20z"},
        {"\\\\.\\pipe\\..", "%.."},
        {"\\\\.\\pipe\\", "%"},
        {"sans-prefixe", "sans-prefixe"},
        {"\\\\.\\pipe\\é", "%C3%A9"},
    };
    for (const Cas& c : cas) EXPECT_EQ(NomFichierTube(c.Tube, 10), c.Fichier) << c.Tube;
    // Two names that differ only in a character that is escaped stay apart.
    EXPECT_NE(NomFichierTube("\\\\.\\pipe\\a\\b", 10), NomFichierTube("\\\\.\\pipe\\a/b", 10));
}

TEST(Tubes, UnNomTropLongPourUneSocketDevientSonEmpreinte) {
    const std::string long1 = "\\\\.\\pipe\\" + std::string(200, 'a');
    const std::string long2 = "\\\\.\\pipe\\" + std::string(199, 'a') + "b";
    const std::string f1 = NomFichierTube(long1, 10), f2 = NomFichierTube(long2, 10);
    EXPECT_EQ(f1.size(), 33u);
    EXPECT_EQ(f1[0], '#');
    EXPECT_NE(f1, f2);
    EXPECT_EQ(f1, NomFichierTube(long1, 10));
    // The folder's length counts: the socket's whole path must fit.
    EXPECT_EQ(NomFichierTube("\\\\.\\pipe\\" + std::string(60, 'c'), 10), std::string(60, 'c'));
    EXPECT_EQ(NomFichierTube("\\\\.\\pipe\\" + std::string(60, 'c'), 60).size(), 33u);
}

TEST(Tubes, SeulsLeMemeUtilisateurEtRootSontAdmis) {
    EXPECT_TRUE(PairAutorise(1000, 1000));
    EXPECT_TRUE(PairAutorise(0, 1000));
    EXPECT_FALSE(PairAutorise(1001, 1000));
    EXPECT_FALSE(PairAutorise(65534, 0));
}

TEST(Tubes, UneEcouteRefuseUnNomVivantEtRemplaceUneSocketAbandonnee) {
    tests::TDossierTemporaire dossier;
    const std::string chemin = CheminTube(dossier.Chemin(), "\\\\.\\pipe\\essai");
    THandle premier, second, client;
    ASSERT_EQ(EcouterTube(chemin, premier), ERROR_SUCCESS);
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_EQ(EcouterTube(chemin, second), ERROR_ACCESS_DENIED);
    ASSERT_EQ(ConnecterTube(chemin, client), ERROR_SUCCESS);
    std::uint32_t uid = 1;
    std::int32_t pid = 0;
    ASSERT_TRUE(IdentitePair(client, uid, pid));
    EXPECT_EQ(uid, ::geteuid());
    EXPECT_EQ(pid, ::getpid());
    ::close(static_cast<int>(client));
    // Closed without removing its socket: the name is free again.
    ::close(static_cast<int>(premier));
    EXPECT_EQ(ConnecterTube(chemin, client), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(EcouterTube(chemin, second), ERROR_SUCCESS);
    ::close(static_cast<int>(second));
    // Something that is not a socket is never removed.
    ::unlink(chemin.c_str());
    dossier.Ecrire("essai", "donnees");
    EXPECT_EQ(EcouterTube(CheminTube(dossier.Chemin(), "\\\\.\\pipe\\essai"), second),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(ConnecterTube(dossier.Chemin().string() + "/absent", client), ERROR_FILE_NOT_FOUND);
}

// Two processes that listen on one name at the same moment, on a free name
// or over a socket an ended process left: one only serves it, and that one
// answers.
TEST(Tubes, DeuxEcoutesSimultaneesNeSeRevendiquentJamaisToutesDeuxLeNom) {
    tests::TDossierTemporaire dossier;
    const std::string chemin = CheminTube(dossier.Chemin(), "\\\\.\\pipe\\course");
    constexpr int kTours = 300;
    int doubles = 0;
    for (int tour = 0; tour < kTours; ++tour) {
        // Odd rounds start over the socket the previous round's children
        // left when they ended.
        if (tour % 2 == 0) ::unlink(chemin.c_str());
        // Closing "depart" starts both children at once, closing "fin"
        // ends them.
        int depart[2], fin[2], resultats[2];
        ASSERT_EQ(::pipe(depart), 0);
        ASSERT_EQ(::pipe(fin), 0);
        ASSERT_EQ(::pipe(resultats), 0);
        pid_t enfants[2];
        for (int n = 0; n < 2; ++n) {
            enfants[n] = ::fork();
            ASSERT_GE(enfants[n], 0);
            if (enfants[n] == 0) {
                ::close(depart[1]);
                ::close(fin[1]);
                ::close(resultats[0]);
                char c;
                if (::read(depart[0], &c, 1) != 0) ::_exit(2);
                THandle s;
                const char reponse =
                    EcouterTube(chemin, s) == ERROR_SUCCESS ? static_cast<char>('0' + n) : '-';
                if (::write(resultats[1], &reponse, 1) != 1) ::_exit(2);
                // Serves until the parent has looked.
                if (::read(fin[0], &c, 1) != 0) ::_exit(2);
                ::_exit(0);
            }
        }
        ::close(depart[0]);
        ::close(fin[0]);
        ::close(resultats[1]);
        ::close(depart[1]);
        int reussites = 0;
        pid_t gagnant = 0;
        for (int i = 0; i < 2; ++i) {
            char c = 0;
            ASSERT_EQ(::read(resultats[0], &c, 1), 1);
            if (c == '-') continue;
            ++reussites;
            gagnant = enfants[c - '0'];
        }
        EXPECT_EQ(reussites, 1) << "round " << tour;
        if (reussites > 1) ++doubles;
        // The one that won answers (the other's socket, if any, is
        // unreachable).
        THandle client;
        ASSERT_EQ(ConnecterTube(chemin, client), ERROR_SUCCESS) << "round " << tour;
        std::uint32_t uid = 0;
        std::int32_t pid = 0;
        EXPECT_TRUE(IdentitePair(client, uid, pid));
        EXPECT_EQ(pid, gagnant) << "round " << tour;
        ::close(static_cast<int>(client));
        ::close(fin[1]);
        ::close(resultats[0]);
        for (pid_t enfant : enfants) {
            int etat = 0;
            ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        }
        if (doubles > 3) break;
    }
    EXPECT_EQ(doubles, 0);
}

// What one write without waiting hands to the socket while nobody reads.
std::size_t PrisSansLecteur(THandle AEmetteur, std::size_t ATaille) {
    const std::vector<char> octets(ATaille, 'x');
    const ssize_t n = ::send(static_cast<int>(AEmetteur), octets.data(), octets.size(),
                             MSG_DONTWAIT | MSG_NOSIGNAL);
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

// A long message crosses a byte pipe in pieces of the sender's buffer, each
// a wake-up of both ends: both ends of a connection (the client's from its
// connect, the server's from the port's accept) take kTamponEmissionTube
// bytes in one write where the system's default takes about 200 KiB.
TEST(Tubes, LesDeuxBoutsDUnTubeDOctetsPrennentUnLongMessageDUnCoup) {
    std::size_t maximum = 0;
    std::ifstream("/proc/sys/net/core/wmem_max") >> maximum;
    if (maximum < static_cast<std::size_t>(kTamponEmissionTube))
        GTEST_SKIP() << "the system grants send buffers of " << maximum << " bytes at most";
    tests::TDossierTemporaire dossier;
    const std::string chemin = CheminTube(dossier.Chemin(), "\\\\.\\pipe\\grand");
    PortTerminaison port;
    THandle ecoute, place, client;
    ASSERT_EQ(EcouterTube(chemin, ecoute), ERROR_SUCCESS);
    ASSERT_EQ(port.Associer(ecoute, GenreDescripteur::Tube), ERROR_SUCCESS);
    ASSERT_EQ(CreerPlaceInstance(place), ERROR_SUCCESS);
    Overlapped acceptation;
    ASSERT_EQ(port.Accepter(ecoute, place, &acceptation), ERROR_IO_PENDING);
    ASSERT_EQ(ConnecterTube(chemin, client), ERROR_SUCCESS);
    Completion c;
    ASSERT_TRUE(port.Attendre(10000, c));
    ASSERT_EQ(c.PtrOverlapped, &acceptation);
    ASSERT_EQ(c.Code, ERROR_SUCCESS);
    EXPECT_EQ(PrisSansLecteur(client, kTamponEmissionTube),
              static_cast<std::size_t>(kTamponEmissionTube));
    EXPECT_EQ(PrisSansLecteur(place, kTamponEmissionTube),
              static_cast<std::size_t>(kTamponEmissionTube));
    ::close(static_cast<int>(client));
    for (THandle d : {place, ecoute}) port.Fermer(d);
}

}  // namespace
}  // namespace vx::plateforme
