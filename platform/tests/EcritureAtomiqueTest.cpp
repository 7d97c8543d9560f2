/*
 * Checks the two ways of replacing a file's content: writing the new bytes directly with
 * EcrireFichierAtomique, or putting a finished copy in the original's place with
 * RemplacerParCopie. Each test works in its own temporary folder, then looks at the content, the
 * mode and what else is left in the folder. On failure, the folder must be as it was before the
 * call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

// Reads in binary so that the bytes compared are those on the disk; an absent file gives an empty
// string.
std::string Contenu(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::uint32_t Droits(const std::filesystem::path& AChemin) {
    struct stat infos {};
    // Lies outside 07777, so a failed stat cannot pass for an expected mode.
    if (::stat(AChemin.c_str(), &infos) != 0) return 0xFFFFFFFF;
    return infos.st_mode & 07777;
}

// Counts the direct entries, hidden ones included, so a leftover temporary file shows whatever its
// name.
int NombreEntrees(const std::filesystem::path& ADossier) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(ADossier)) ++n;
    return n;
}

TEST(EcrireFichierAtomique, RemplaceLeContenuSansLaisserDeFichierTemporaire) {
    tests::TDossierTemporaire dossier;
    // The old text is longer than the new one: overwriting in place without cutting would leave
    // its tail behind.
    const auto cible = dossier.Ecrire("reglages.xcfg", "ancien contenu bien plus long");
    const std::string texte = "neuf";
    ASSERT_TRUE(EcrireFichierAtomique(cible.string(), texte.data(), texte.size(), 0600));
    EXPECT_EQ(Contenu(cible), "neuf");
    EXPECT_EQ(Droits(cible), 0600u);
    EXPECT_EQ(NombreEntrees(dossier.Chemin()), 1);
}

TEST(EcrireFichierAtomique, GardeLesDroitsDeLExistantQuandOnLeDemande) {
    tests::TDossierTemporaire dossier;
    const auto cible = dossier.Ecrire("partage.xcfg", "a");
    ASSERT_EQ(::chmod(cible.c_str(), 0664), 0);
    ASSERT_TRUE(
        EcrireFichierAtomique(cible.string(), "b", 1, 0600, DroitsRemplacement::DeLExistant));
    // The existing 0664 wins over the 0600 passed in the call.
    EXPECT_EQ(Droits(cible), 0664u);
    // A new file takes the mode given.
    const auto neuf = dossier / "neuf.xcfg";
    // With nothing to take a mode from, the one passed in the call applies, even under
    // DeLExistant.
    ASSERT_TRUE(
        EcrireFichierAtomique(neuf.string(), "c", 1, 0640, DroitsRemplacement::DeLExistant));
    EXPECT_EQ(Droits(neuf), 0640u);
}

TEST(EcrireFichierAtomique, UnLienALaPlaceDeLaCibleEstRemplaceSansEtreSuivi) {
    tests::TDossierTemporaire dossier;
    const auto victime = dossier.Ecrire("victime", "intact");
    const auto lien = dossier / "reglages.xcfg";
    std::filesystem::create_symlink(victime, lien);
    ASSERT_TRUE(EcrireFichierAtomique(lien.string(), "x", 1, 0600));
    // Following the link would have written "x" into its target.
    EXPECT_EQ(Contenu(victime), "intact");
    EXPECT_FALSE(std::filesystem::is_symlink(lien));
    EXPECT_EQ(Contenu(lien), "x");
}

TEST(EcrireFichierAtomique, UnDossierAbsentEchoueSansRienLaisser) {
    tests::TDossierTemporaire dossier;
    EXPECT_FALSE(EcrireFichierAtomique((dossier / "absent/f.txt").string(), "x", 1, 0600));
    // A missing parent folder gives the same code as a missing file, since both come from ENOENT.
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(NombreEntrees(dossier.Chemin()), 0);
}

TEST(RemplacerParCopie, LaCopiePrendLesDroitsEtLaPlaceDeLOriginal) {
    tests::TDossierTemporaire dossier;
    const auto original = dossier.Ecrire("base.dat", "ancien");
    const auto copie = dossier.Ecrire("base.dat.tmp", "nouveau");
    ASSERT_EQ(::chmod(original.c_str(), 0640), 0);
    // The two modes differ, so the final 0640 can have come from the original alone.
    ASSERT_EQ(::chmod(copie.c_str(), 0666), 0);
    ASSERT_TRUE(RemplacerParCopie(copie.string(), original.string()));
    EXPECT_EQ(Contenu(original), "nouveau");
    EXPECT_EQ(Droits(original), 0640u);
    // The copy's name disappears: it is moved into place, not duplicated.
    EXPECT_FALSE(std::filesystem::exists(copie));
}

TEST(RemplacerParCopie, UnOriginalAbsentLaisseLaCopie) {
    tests::TDossierTemporaire dossier;
    const auto copie = dossier.Ecrire("base.dat.tmp", "nouveau");
    EXPECT_FALSE(RemplacerParCopie(copie.string(), (dossier / "absent").string()));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
    // A failed replacement must not cost the caller the new content.
    EXPECT_TRUE(std::filesystem::exists(copie));
}

}  // namespace
}  // namespace vx::plateforme
