// A private file: created new with mode 0600 whatever the umask, never over
// a taken name nor through a link planted at it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/environnement/FichierPrive.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Looks at the name itself without following a link, so a link in the file's place would show its
// own mode.
unsigned Mode(const std::string& AChemin) {
    struct stat s {};
    EXPECT_EQ(::lstat(AChemin.c_str(), &s), 0);
    return s.st_mode & 07777;
}

TEST(FichierPrive, NouveauEnModeUtilisateurSeulAvecSesOctets) {
    tests::TDossierTemporaire dossier;
    // With no umask, any mode wider than 0600 passed at creation would show. The old value is
    // restored before the first assertion, which could leave the test early and keep the change
    // for the whole process.
    const mode_t ancien = ::umask(0);
    std::string chemin;
    const bool fait =
        CreerFichierPrive(dossier.Chemin().string(), "Html a", ".html", "<b>é</b>", chemin);
    ::umask(ancien);
    ASSERT_TRUE(fait);
    // A free name is used as given, with no number added.
    EXPECT_EQ(chemin, (dossier / "Html a.html").string());
    EXPECT_EQ(Mode(chemin), 0600u);
    EXPECT_EQ(Lire(chemin), "<b>é</b>");
}

TEST(FichierPrive, UnNomPrisOuUnLienPlanteNeSontPasEcrits) {
    tests::TDossierTemporaire dossier;
    const std::string d = dossier.Chemin().string();
    {
        std::ofstream(dossier / "x.html") << "ancien";
        std::ofstream(dossier / "cible") << "cible";
    }
    // The link has a real target, so writing through it would succeed and change "cible".
    fs::create_symlink(dossier / "cible", dossier / "x (2).html");
    std::string chemin;
    ASSERT_TRUE(CreerFichierPrive(d, "x", ".html", "nouveau", chemin));
    // "x.html" is a file and "x (2).html" is a link; both count as taken, so the number goes on to
    // 3.
    EXPECT_EQ(chemin, (dossier / "x (3).html").string());
    EXPECT_EQ(Lire(chemin), "nouveau");
    EXPECT_EQ(Lire(dossier / "x.html"), "ancien");
    EXPECT_EQ(Lire(dossier / "cible"), "cible");
}

TEST(FichierPrive, DossierAbsentEchoue) {
    tests::TDossierTemporaire dossier;
    // Starts non-empty to show that a failure clears the path and leaves the caller no stale name.
    std::string chemin = "avant";
    EXPECT_FALSE(CreerFichierPrive((dossier / "absent").string(), "x", ".html", "a", chemin));
    EXPECT_TRUE(chemin.empty());
}

}  // namespace
}  // namespace vx::plateforme
