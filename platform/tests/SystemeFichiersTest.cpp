#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/systemefichiers/ParcoursDossier.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;
using tests::TDossierTemporaire;

TEST(SystemeFichiers, InfosSuiventOuNonLesLiens) {
    TDossierTemporaire t;
    const auto fichier = t.Ecrire("f.txt", "12345");
    fs::create_symlink(fichier, t / "lien");
    InfosEntree infos;
    ASSERT_TRUE(LireInfos((t / "lien").string(), true, infos));
    EXPECT_EQ(infos.Genre, GenreEntree::Fichier);
    EXPECT_EQ(infos.Taille, 5);
    ASSERT_TRUE(LireInfos((t / "lien").string(), false, infos));
    EXPECT_EQ(infos.Genre, GenreEntree::Lien);
    ASSERT_TRUE(LireInfos(t.Chemin().string(), false, infos));
    EXPECT_EQ(infos.Genre, GenreEntree::Dossier);

    EXPECT_FALSE(LireInfos((t / "absent").string(), true, infos));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
}

TEST(SystemeFichiers, ProprietaireEtDroits) {
    TDossierTemporaire t;
    const auto fichier = t.Ecrire("f.txt");
    fs::permissions(fichier, fs::perms::owner_read | fs::perms::group_write);
    InfosEntree infos;
    infos.Proprietaire = 12345;
    ASSERT_TRUE(LireInfos(fichier.string(), true, infos));
    EXPECT_EQ(infos.Proprietaire, static_cast<std::uint32_t>(::geteuid()));
    EXPECT_EQ(infos.Mode, 0420u);
}

TEST(SystemeFichiers, CreerEtSupprimer) {
    TDossierTemporaire t;
    const std::string d = (t / "d").string();
    ASSERT_TRUE(CreerDossier(d));
    EXPECT_FALSE(CreerDossier(d));
    EXPECT_EQ(DerniereErreur(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(CreerDossier((t / "x" / "y").string()));  // the parent is missing
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);

    t.Ecrire("d/f");
    EXPECT_FALSE(SupprimerDossierVide(d));
    EXPECT_EQ(DerniereErreur(), ERROR_DIR_NOT_EMPTY);
    ASSERT_TRUE(Renommer((t / "d" / "f").string(), (t / "g").string()));
    EXPECT_TRUE(SupprimerDossierVide(d));
    EXPECT_TRUE(SupprimerFichier((t / "g").string()));
    EXPECT_TRUE(fs::is_empty(t.Chemin()));
}

TEST(SystemeFichiers, SupprimerUnLienLaisseSaCible) {
    TDossierTemporaire t;
    const auto cible = t.Ecrire("cible");
    fs::create_symlink(cible, t / "lien");
    ASSERT_TRUE(SupprimerFichier((t / "lien").string()));
    EXPECT_TRUE(fs::exists(cible));
    EXPECT_FALSE(fs::is_symlink(t / "lien"));
}

TEST(SystemeFichiers, FichierNouveauRefuseCeQuiExiste) {
    TDossierTemporaire t;
    const std::string chemin = (t / "nouveau").string();
    const THandle h = CreerFichierNouveau(chemin);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(FermerHandle(h));
    EXPECT_EQ(CreerFichierNouveau(chemin), INVALID_HANDLE_VALUE);
    EXPECT_EQ(DerniereErreur(), ERROR_ALREADY_EXISTS);
    // A dangling link in place of the file is not followed to create its target.
    fs::create_symlink(t / "ailleurs", t / "lien");
    EXPECT_EQ(CreerFichierNouveau((t / "lien").string()), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(fs::exists(t / "ailleurs"));
}

TEST(SystemeFichiers, ListerDossierTrieSansPointsEtTypeSansSuivre) {
    TDossierTemporaire t;
    t.Ecrire("b");
    t.Ecrire(".cache");
    t.Dossier("a");
    fs::create_symlink(t / "a", t / "c");
    std::vector<EntreeDossier> entrees;
    ASSERT_TRUE(ListerDossier(t.Chemin().string(), entrees));
    ASSERT_EQ(entrees.size(), 4u);
    EXPECT_EQ(entrees[0].Nom, ".cache");
    EXPECT_EQ(entrees[1].Nom, "a");
    EXPECT_EQ(entrees[1].Genre, GenreEntree::Dossier);
    EXPECT_EQ(entrees[2].Nom, "b");
    EXPECT_EQ(entrees[2].Genre, GenreEntree::Fichier);
    EXPECT_EQ(entrees[3].Nom, "c");
    EXPECT_EQ(entrees[3].Genre, GenreEntree::Lien);
    EXPECT_FALSE(ListerDossier((t / "b").string(), entrees));
    EXPECT_EQ(DerniereErreur(), ERROR_PATH_NOT_FOUND);
}

TEST(SystemeFichiers, Motifs) {
    struct Cas {
        const char* Motif;
        const char* Nom;
        bool Attendu;
    };
    const Cas cas[] = {
        {"*", "a.txt", true},      {"*", ".cache", true},       {"*.txt", "a.txt", true},
        {"*.txt", "a.TXT", false}, {"a?c", "abc", true},        {"a?c", "ac", false},
        {"[ab]*", "b1", true},     {"*.*", "sansPoint", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CorrespondMotif(c.Motif, c.Nom), c.Attendu) << c.Motif << " " << c.Nom;
}

TEST(SystemeFichiers, CheminsDuProcessus) {
    std::string exe, courant, reel;
    ASSERT_TRUE(CheminExecutable(exe));
    EXPECT_EQ(fs::path(exe).filename(), "platform_tests");
    ASSERT_TRUE(DossierCourant(courant));
    EXPECT_EQ(courant, fs::current_path().string());
    TDossierTemporaire t;
    t.Dossier("a/b");
    ASSERT_TRUE(CheminReel((t / "a" / "b" / ".." / ".").string(), reel));
    EXPECT_EQ(reel, fs::canonical(t / "a").string());
}

// Walking through handles.

TEST(ParcoursDossier, UnLienEnPlaceDuDossierEstRefuseSiDemande) {
    TDossierTemporaire t;
    t.Ecrire("vrai/f");
    fs::create_symlink(t / "vrai", t / "lien");
    const THandle parent = OuvrirDossier(kHandleDossierCourant, t.Chemin().string(), false);
    ASSERT_NE(parent, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OuvrirDossier(parent, "lien", false), INVALID_HANDLE_VALUE);
    const THandle suivi = OuvrirDossier(parent, "lien", true);
    ASSERT_NE(suivi, INVALID_HANDLE_VALUE);
    std::vector<EntreeDossier> entrees;
    ASSERT_TRUE(ListerDossierOuvert(suivi, entrees));
    ASSERT_EQ(entrees.size(), 1u);
    EXPECT_EQ(entrees[0].Nom, "f");
    // Listing twice gives the same entries: the handle is not used up.
    ASSERT_TRUE(ListerDossierOuvert(suivi, entrees));
    EXPECT_EQ(entrees.size(), 1u);
    FermerHandle(suivi);
    FermerHandle(parent);
}

TEST(ParcoursDossier, SupprimerUneEntree) {
    TDossierTemporaire t;
    t.Ecrire("ailleurs/garde");
    t.Dossier("vide");
    t.Ecrire("f");
    fs::create_symlink(t / "ailleurs", t / "lien");
    const THandle d = OuvrirDossier(kHandleDossierCourant, t.Chemin().string(), false);
    ASSERT_NE(d, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SupprimerEntreeDans(d, "lien", false));
    EXPECT_TRUE(fs::exists(t / "ailleurs" / "garde"));
    EXPECT_TRUE(SupprimerEntreeDans(d, "vide", true));
    EXPECT_FALSE(SupprimerEntreeDans(d, "ailleurs", true));
    EXPECT_EQ(DerniereErreur(), ERROR_DIR_NOT_EMPTY);
    EXPECT_TRUE(SupprimerEntreeDans(d, "f", false));
    FermerHandle(d);
    EXPECT_FALSE(fs::exists(t / "f"));
    EXPECT_FALSE(fs::exists(t / "vide"));
}

TEST(ParcoursDossier, AutoriserLeProprietaire) {
    TDossierTemporaire t;
    const auto d = t.Dossier("ferme");
    fs::permissions(d, fs::perms::owner_read);
    fs::create_symlink(d, t / "lien");
    const THandle h = OuvrirDossier(kHandleDossierCourant, t.Chemin().string(), false);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(AutoriserProprietaireDans(h, "ferme"));
    EXPECT_EQ(fs::status(d).permissions() & fs::perms::owner_all, fs::perms::owner_all);
    // Through a link, nothing is changed.
    fs::permissions(d, fs::perms::owner_read);
    EXPECT_FALSE(AutoriserProprietaireDans(h, "lien"));
    EXPECT_EQ(fs::status(d).permissions() & fs::perms::owner_all, fs::perms::owner_read);
    FermerHandle(h);
}

}  // namespace
}  // namespace vx::plateforme
