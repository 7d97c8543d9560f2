#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
}  // namespace vx::plateforme
