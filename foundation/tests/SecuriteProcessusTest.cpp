#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/securite/DroitsFichiers.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/handles/Handle.h"
#include "platform/securite/DroitsPosix.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"
#include "testing/ListesAccesParDefaut.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

std::uint32_t ModeDe(const std::string& AChemin) {
    struct stat s {};
    EXPECT_EQ(::stat(AChemin.c_str(), &s), 0) << AChemin;
    return s.st_mode & 07777;
}

String U16(const std::filesystem::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

TEST(DroitsFichiers, DossierOuvertATousEtHerite) {
    tests::TDossierTemporaire temporaire;
    const auto dossier = temporaire / "donnees";
    std::filesystem::create_directory(dossier);
    if (!tests::ListesAccesParDefautPrisesEnCharge(dossier.string()))
        GTEST_SKIP() << "the temporary folder's file system takes no default access lists";
    ASSERT_EQ(::chmod(dossier.c_str(), 0750), 0);
    EXPECT_EQ(DroitsFichiers::AccorderControleTotalUtilisateurs(U16(dossier), false), 0u);
    EXPECT_EQ(ModeDe(dossier), 0757u);
    plateforme::DroitsFichier droits;
    ASSERT_EQ(plateforme::LireDroitsFichier(dossier.string(), droits), plateforme::ERROR_SUCCESS);
    EXPECT_EQ(droits.AutresHerites, 7u);
    // Sub-folders and files made later take the grant, whatever the umask.
    const mode_t ancien = ::umask(077);
    std::filesystem::create_directory(dossier / "sous");
    const int fd = ::creat((dossier / "f").c_str(), 0666);
    ::umask(ancien);
    ASSERT_GE(fd, 0);
    plateforme::FermerHandle(fd);
    EXPECT_EQ(ModeDe((dossier / "sous").string()) & 7, 7u);
    EXPECT_EQ(ModeDe((dossier / "f").string()) & 7, 6u);
}

TEST(DroitsFichiers, FichierJamaisExecutable) {
    tests::TDossierTemporaire temporaire;
    const auto f = temporaire.Ecrire("f", "x");
    ASSERT_EQ(::chmod(f.c_str(), 0701), 0);
    EXPECT_EQ(DroitsFichiers::AccorderControleTotalUtilisateurs(U16(f), false), 0u);
    EXPECT_EQ(ModeDe(f.string()), 0706u);
}

TEST(DroitsFichiers, CheminAbsent) {
    tests::TDossierTemporaire temporaire;
    EXPECT_EQ(DroitsFichiers::AccorderControleTotalUtilisateurs(U16(temporaire / "absent"), false),
              plateforme::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DroitsFichiers::AccorderControleTotalUtilisateurs(u"", true),
              plateforme::ERROR_FILE_NOT_FOUND);
}

// Run by a user who may not change the folder's rights: a folder that
// already grants everything is left alone (0), unless the grant is forced,
// which then fails with "access denied".
TEST(DroitsFichiers, DejaAccordeRienNEstEcritSaufSiForce) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root";
    tests::TDossierTemporaire temporaire;
    const auto dossier = temporaire / "partage";
    std::filesystem::create_directory(dossier);
    if (!tests::ListesAccesParDefautPrisesEnCharge(dossier.string()))
        GTEST_SKIP() << "the temporary folder's file system takes no default access lists";
    ASSERT_EQ(::chmod(temporaire.Chemin().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dossier.c_str(), 0700), 0);
    const auto commeAutre = [&](bool AForcer) {
        return tests::ExecuterCommeAutreUtilisateur(
                   {},
                   [&] {
                       return std::to_string(DroitsFichiers::AccorderControleTotalUtilisateurs(
                           U16(dossier), AForcer));
                   })
            .value_or("échec");
    };
    // Not yet granted: the other user cannot do it.
    EXPECT_EQ(commeAutre(false), std::to_string(plateforme::ERROR_ACCESS_DENIED));
    ASSERT_EQ(DroitsFichiers::AccorderControleTotalUtilisateurs(U16(dossier), false), 0u);
    EXPECT_EQ(commeAutre(false), "0");
    EXPECT_EQ(commeAutre(true), std::to_string(plateforme::ERROR_ACCESS_DENIED));
    // Granted on the folder but not passed on: still to do.
    ASSERT_EQ(::removexattr(dossier.c_str(), "system.posix_acl_default"), 0);
    EXPECT_EQ(commeAutre(false), std::to_string(plateforme::ERROR_ACCESS_DENIED));
}

class SecuriteProcessus : public tests::TestReglagesRestaures {};

TEST_F(SecuriteProcessus, Administrateurs) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root";
    EXPECT_TRUE(EstMembreAdministrateurs());
    const struct group* g = ::getgrgid(1);
    ASSERT_NE(g, nullptr);
    const String groupe = Utf8VersUtf16(g->gr_name);
    const auto commeAutre = [] {
        return tests::ExecuterCommeAutreUtilisateur(
                   {1}, [] { return std::string(EstMembreAdministrateurs() ? "oui" : "non"); })
            .value_or("échec");
    };
    EXPECT_EQ(commeAutre(), "non");
    Regler(&DefinirGroupeAdministrateurs, &GroupeAdministrateurs, groupe);
    EXPECT_EQ(GroupeAdministrateurs(), groupe);
    EXPECT_EQ(commeAutre(), "oui");
}

TEST_F(SecuriteProcessus, NomUtilisateurSelonLeFormat) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root";
    char machine[256] = {};
    ASSERT_EQ(::gethostname(machine, sizeof machine - 1), 0);
    std::string courte = machine;
    courte = courte.substr(0, courte.find('.'));
    struct Cas {
        std::uint32_t Format;
        std::string Nom;
    };
    const Cas cas[] = {
        {NameSamCompatible, courte + "\\nobody"},
        {NameDisplay, "nobody"},
        {0, "nobody"},  // unknown format: the login name
        {8, "nobody"},  // a domain form the system cannot give
    };
    for (const Cas& c : cas) {
        const auto r = tests::ExecuterCommeAutreUtilisateur(
            {}, [&] { return Utf16VersUtf8(NomUtilisateurCourant(c.Format)); });
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.Nom) << c.Format;
    }
}

}  // namespace
}  // namespace vx
