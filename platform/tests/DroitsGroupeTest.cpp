/*
 * Runs PartagerAvecGroupe on real temporary files, then reads back their mode and group. A
 * successful call must give 0660 whatever group name it gets, while a link or an absent path must
 * be refused without touching anything else.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/systemefichiers/DroitsGroupe.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

// With lstat, a link would be described itself, not its target.
struct stat Infos(const std::string& AChemin) {
    struct stat infos {};
    EXPECT_EQ(::lstat(AChemin.c_str(), &infos), 0);
    return infos;
}

TEST(DroitsGroupe, ModeDuGroupeEtGroupeDonne) {
    tests::TDossierTemporaire dossier;
    const std::string fichier = (dossier.Chemin() / "f.xcfg").string();
    std::ofstream(fichier) << "x";
    ::chmod(fichier.c_str(), 0644);
    // The entry returned lives in storage that a later lookup may overwrite; the loop's list
    // copies the name before any call is made.
    const group* principal = ::getgrgid(::getgid());
    ASSERT_NE(principal, nullptr);
    // An unknown group keeps the file's; a known one is given.
    for (const std::string groupe :
         {std::string("groupe-qui-n-existe-pas"), std::string(), std::string(principal->gr_name)}) {
        ::chmod(fichier.c_str(), 0644);
        ASSERT_TRUE(PartagerAvecGroupe(fichier, groupe)) << groupe;
        const struct stat infos = Infos(fichier);
        // From 0644, the group gains writing and the others lose reading.
        EXPECT_EQ(infos.st_mode & 07777, 0660u) << groupe;
        EXPECT_EQ(infos.st_gid, ::getgid());
    }
}

TEST(DroitsGroupe, NiFichierAbsentNiLien) {
    tests::TDossierTemporaire dossier;
    const std::string cible = (dossier.Chemin() / "cible").string();
    const std::string lien = (dossier.Chemin() / "lien").string();
    std::ofstream(cible) << "x";
    ::chmod(cible.c_str(), 0644);
    std::filesystem::create_symlink(cible, lien);
    // The group name is empty, which is accepted for a plain file, so the link alone explains this
    // refusal.
    EXPECT_FALSE(PartagerAvecGroupe(lien, ""));
    EXPECT_EQ(Infos(cible).st_mode & 07777, 0644u);  // a link's target is not this file's
    EXPECT_FALSE(PartagerAvecGroupe((dossier.Chemin() / "absent").string(), ""));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace vx::plateforme
