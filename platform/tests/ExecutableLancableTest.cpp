/*
 * Checks the conditions a program must meet before it may be launched: inside the install folder,
 * a regular file and not a link, writable by its owner alone, and owned by root or the given
 * account. The fixture builds an install folder and a second one beside it, and Verifier runs the
 * check with the current user as the account. The last test covers the choice of the machine's
 * pipe folder from an environment variable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/fichiers/ExecutableLancable.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;

class ExecutableLancableTest : public ::testing::Test {
protected:
    // Leaves one acceptable program in the install folder and one with the same mode outside it,
    // so that their place is what tells them apart.
    void SetUp() override {
        fs::create_directories(Installation());
        fs::create_directories(FDossier.Chemin() / "ailleurs");
        Creer(Installation() / "prog", 0755);
        Creer(FDossier.Chemin() / "ailleurs" / "autre", 0755);
    }
    fs::path Installation() const { return FDossier.Chemin() / "produit"; }
    // The mode is set by chmod after the file is written, as the umask would otherwise remove bits
    // such as the group's writing that the tests need.
    static void Creer(const fs::path& AChemin, mode_t AMode) {
        std::ofstream(AChemin) << "#!/bin/sh\n";
        ::chmod(AChemin.c_str(), AMode);
    }
    // The files were created by this process, so the account passed here owns them and the owner
    // check does not hide another refusal.
    RefusExecutable Verifier(const fs::path& AChemin) const {
        return VerifierExecutableLancable(AChemin.string(), Installation().string(), ::geteuid());
    }
    tests::TDossierTemporaire FDossier;
};

TEST_F(ExecutableLancableTest, UnFichierDuDossierAuxDroitsSursEstLancable) {
    EXPECT_EQ(Verifier(Installation() / "prog"), RefusExecutable::Aucun);
    fs::create_directories(Installation() / "bin");
    Creer(Installation() / "bin" / "prog2", 0700);
    EXPECT_EQ(Verifier(Installation() / "bin" / "prog2"), RefusExecutable::Aucun);
}

TEST_F(ExecutableLancableTest, CeQuiEstRefuseEtPourquoi) {
    fs::create_symlink(Installation() / "prog", Installation() / "lien");
    // This link sits in the middle of the path tested below, so the path looks inside while the
    // file is outside: the answer is HorsDossier. A link as the last component, within the folder,
    // gives Lien instead.
    fs::create_directory_symlink(FDossier.Chemin() / "ailleurs", Installation() / "sortie");
    // 0775 lets the group write and 0757 lets the others; either one is enough to refuse.
    Creer(Installation() / "groupe", 0775);
    Creer(Installation() / "tous", 0757);
    fs::create_directories(Installation() / "dossier");
    const struct {
        fs::path Chemin;
        RefusExecutable Refus;
    } cas[] = {
        {FDossier.Chemin() / "ailleurs" / "autre", RefusExecutable::HorsDossier},
        // ".." and a folder link that lead out of the folder.
        {Installation() / ".." / "ailleurs" / "autre", RefusExecutable::HorsDossier},
        {Installation() / "sortie" / "autre", RefusExecutable::HorsDossier},
        {"produit/prog", RefusExecutable::HorsDossier},
        {Installation() / "lien", RefusExecutable::Lien},
        {Installation() / "groupe", RefusExecutable::Inscriptible},
        {Installation() / "tous", RefusExecutable::Inscriptible},
        {Installation() / "dossier", RefusExecutable::PasUnFichierRegulier},
        {Installation() / "absent", RefusExecutable::Introuvable},
    };
    for (const auto& c : cas) EXPECT_EQ(Verifier(c.Chemin), c.Refus) << c.Chemin;
    // A folder whose name merely begins like the install folder's.
    fs::create_directories(FDossier.Chemin() / "produit2");
    // "produit2/prog" starts with the characters of "produit", so a plain prefix comparison that
    // ignores the separator would accept it.
    Creer(FDossier.Chemin() / "produit2" / "prog", 0755);
    EXPECT_EQ(Verifier(FDossier.Chemin() / "produit2" / "prog"), RefusExecutable::HorsDossier);
}

TEST_F(ExecutableLancableTest, UnAutreProprietaireQueRootOuLeCompteEstRefuse) {
    const fs::path prog = Installation() / "prog";
    if (::geteuid() == 0) {
        // Root may give the file away: owned by nobody, trusted neither as
        // root nor as the account.
        ASSERT_EQ(::chown(prog.c_str(), 65534, 65534), 0);
        // The account 1234 is neither the file's owner, 65534, nor root.
        EXPECT_EQ(VerifierExecutableLancable(prog.string(), Installation().string(), 1234),
                  RefusExecutable::Proprietaire);
        // Same file and same owner: naming that owner as the account is enough to accept it.
        EXPECT_EQ(VerifierExecutableLancable(prog.string(), Installation().string(), 65534),
                  RefusExecutable::Aucun);
    } else {
        // Without root the file cannot be given away, so the account is shifted by one instead to
        // make the owner a stranger.
        EXPECT_EQ(
            VerifierExecutableLancable(prog.string(), Installation().string(), ::geteuid() + 1),
            RefusExecutable::Proprietaire);
    }
}

TEST(DossierTubesMachine, VariableAbsolueSinonDossierDuSysteme) {
    const char* ancienne = ::getenv("VELMONT_TUBES_MACHINE");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string sauvegarde = ancienne ? ancienne : "";
    ::setenv("VELMONT_TUBES_MACHINE", "/tmp/tubes-essai/", 1);
    // The final slash is removed from an absolute value.
    EXPECT_EQ(DossierTubesMachine(), "/tmp/tubes-essai");
    ::setenv("VELMONT_TUBES_MACHINE", "relatif", 1);
    // A relative value is ignored, exactly as if the variable were not set.
    EXPECT_EQ(DossierTubesMachine(), "/run/velmont/pipes");
    ::unsetenv("VELMONT_TUBES_MACHINE");
    EXPECT_EQ(DossierTubesMachine(), "/run/velmont/pipes");
    // Puts back the caller's value; if there was none, the variable is already unset.
    if (ancienne) ::setenv("VELMONT_TUBES_MACHINE", sauvegarde.c_str(), 1);
}

}  // namespace
}  // namespace vx::plateforme
