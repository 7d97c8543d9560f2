#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/systeme/Disques.h"
#include "platform/systeme/InfoSysteme.h"
#include "platform/systeme/Memoire.h"
#include "platform/systeme/Modules.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

TEST(InfoSysteme, NomDeLaDistribution) {
    struct Cas {
        const char* Texte;
        const char* Nom;
    };
    const Cas cas[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nVERSION_ID=40\n", "Fedora"},
        {"PRETTY_NAME='Alpine Linux v3.20'\n", "Alpine Linux v3.20"},
        {"PRETTY_NAME=\"Dit \\\"x\\\"\"\n", "Dit \"x\""},
        {"ID=x\n# NAME=commentaire\n", ""},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(NomDistributionDepuisTexte(c.Texte), c.Nom) << c.Texte;
}

TEST(InfoSysteme, IdentiteDuNoyau) {
    IdentiteNoyau n;
    ASSERT_TRUE(LireIdentiteNoyau(n));
    EXPECT_EQ(n.Systeme, "Linux");
    std::ifstream f("/proc/sys/kernel/osrelease");
    std::string release;
    ASSERT_TRUE(std::getline(f, release));
    EXPECT_EQ(n.Version, release);
    EXPECT_FALSE(n.Machine.empty());
}

TEST(Disques, PointDeMontage) {
    struct Cas {
        const char* Chemin;
        const char* Point;
    };
    const Cas cas[] = {
        {"/", "/"},
        {"/proc/self/status", "/proc"},
        {"/proc/", "/proc"},
        {"/proc/absent/encore", "/proc"},
    };
    for (const Cas& c : cas) {
        std::string point;
        ASSERT_TRUE(PointDeMontage(c.Chemin, point)) << c.Chemin;
        EXPECT_EQ(point, c.Point) << c.Chemin;
    }
    std::string point;
    EXPECT_FALSE(PointDeMontage("relatif/chemin", point));
    EXPECT_FALSE(PointDeMontage("", point));
    // A path of a temporary folder lies under its mount point, on the same device.
    tests::TDossierTemporaire dossier;
    ASSERT_TRUE(PointDeMontage(dossier.Chemin().string(), point));
    EXPECT_EQ(dossier.Chemin().string().rfind(point == "/" ? "/" : point + "/", 0), 0u) << point;
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(point.c_str(), &a), 0);
    ASSERT_EQ(::stat(dossier.Chemin().c_str(), &b), 0);
    EXPECT_EQ(a.st_dev, b.st_dev);
}

TEST(Disques, PremiereEntree) {
    tests::TDossierTemporaire dossier;
    EXPECT_EQ(PremiereEntreeDossier(dossier.Chemin().string()), ERROR_NO_MORE_FILES);
    EXPECT_EQ(DerniereErreur(), ERROR_NO_MORE_FILES);
    const auto f = dossier.Ecrire("a", "x");
    EXPECT_EQ(PremiereEntreeDossier(dossier.Chemin().string()), ERROR_SUCCESS);
    EXPECT_EQ(PremiereEntreeDossier((dossier / "absent").string()), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(PremiereEntreeDossier(f.string()), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(TexteErreurVolume(ERROR_NOT_READY).empty());
    EXPECT_TRUE(TexteErreurVolume(ERROR_ACCESS_DENIED).empty());
}

TEST(Disques, GenreEtNumeroDeVolume) {
    tests::TDossierTemporaire dossier;
    const auto f = dossier.Ecrire("a", "x");
    EXPECT_EQ(GenreVolumeDe(dossier.Chemin().string()), GenreVolume::Local);
    EXPECT_EQ(GenreVolumeDe((dossier / "absent").string()), GenreVolume::Absent);
    std::uint32_t n1 = 0, n2 = 1;
    ASSERT_TRUE(NumeroSerieVolume(dossier.Chemin().string(), n1));
    ASSERT_TRUE(NumeroSerieVolume(f.string(), n2));
    EXPECT_EQ(n1, n2);
    EXPECT_FALSE(NumeroSerieVolume((dossier / "absent").string(), n1));
}

TEST(Memoire, OctetsPrivesSuiventLesPagesTouchees) {
    std::uint64_t avant = 0, apres = 0;
    ASSERT_TRUE(OctetsPrivesProcessus(avant));
    EXPECT_GT(avant, 0u);
    constexpr std::size_t kTaille = 64u << 20;
    std::unique_ptr<char[]> bloc(new char[kTaille]);
    std::memset(bloc.get(), 1, kTaille);
    ASSERT_TRUE(OctetsPrivesProcessus(apres));
    EXPECT_GE(apres, avant + kTaille / 2) << avant << " -> " << apres;
    EXPECT_EQ(bloc[kTaille - 1], 1);
}

int FonctionDuProgramme() {
    return 42;
}

TEST(Modules, ModuleDeAdresse) {
    std::string fichier;
    std::uintptr_t base = 0;
    ASSERT_TRUE(
        ModuleDeAdresse(reinterpret_cast<const void*>(&FonctionDuProgramme), fichier, base));
    char exe[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    EXPECT_EQ(fichier, exe);
    EXPECT_LE(base, reinterpret_cast<std::uintptr_t>(&FonctionDuProgramme));

    void* getpid = ::dlsym(RTLD_DEFAULT, "getpid");
    ASSERT_NE(getpid, nullptr);
    ASSERT_TRUE(ModuleDeAdresse(getpid, fichier, base));
    EXPECT_NE(fichier.find("libc"), std::string::npos) << fichier;
    EXPECT_EQ(fichier[0], '/');

    int surLaPile = 0;
    EXPECT_FALSE(ModuleDeAdresse(&surLaPile, fichier, base));
    EXPECT_FALSE(ModuleDeAdresse(nullptr, fichier, base));
}

}  // namespace
}  // namespace vx::plateforme
