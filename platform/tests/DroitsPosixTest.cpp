/*
 * Checks how security descriptors written as text become POSIX modes, owners and groups, first by
 * pure computation and then on real files and folders. Text goes through Lire, then either
 * DroitsPosixDeDescripteur computes the rights or AppliquerDescripteur sets them and the mode is
 * read back from the disk. The last tests cover the rights of others, including the default access
 * list by which a folder passes them on to new entries. Tests that need root or a file system with
 * default lists skip themselves when these are lacking.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/securite/DroitsPosix.h"
#include "platform/securite/Sddl.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"
#include "testing/ListesAccesParDefaut.h"

namespace vx::plateforme {
namespace {

std::string Utf8(const std::u16string& s) {
    // Each UTF-16 unit is narrowed to one char, which is right for ASCII alone; that is enough for
    // the descriptors shown in failure messages.
    return std::string(s.begin(), s.end());
}

DescripteurSecurite Lire(const std::u16string& ATexte) {
    DescripteurSecurite d;
    // A parse failure is reported here with its text, but the test goes on with whatever the
    // descriptor then holds.
    EXPECT_EQ(SddlVersDescripteur(ATexte, d), ERROR_SUCCESS) << Utf8(ATexte);
    return d;
}

std::uint32_t ModeDe(const std::string& AChemin) {
    struct stat s {};
    EXPECT_EQ(::stat(AChemin.c_str(), &s), 0) << AChemin;
    // The mask drops the file type and keeps the setuid, setgid and sticky bits along with the
    // nine permission bits.
    return s.st_mode & 07777;
}

TEST(DroitsPosix, ModesDesDescripteurs) {
    constexpr auto F = GenreObjetSecurise::Fichier;
    constexpr auto D = GenreObjetSecurise::Dossier;
    struct Cas {
        std::u16string Texte;
        GenreObjetSecurise Genre;
        std::uint32_t Uid, Gid;
        std::uint32_t Mode;
    };
    // The uid and gid are those of the object, and the entries are matched against them. With uid
    // 1000 and gid 100, full access for user 1000 and reading for group 100 give 0640; with uid
    // 1001 the first entry matches no class and the same text gives 0040. Order matters too:
    // denying writing to everyone before granting all gives 0444, but after the grant it comes too
    // late and the mode stays 0666.
    const Cas cas[] = {
        {u"D:NO_ACCESS_CONTROL", F, 1000, 100, 0666},
        {u"D:NO_ACCESS_CONTROL", D, 1000, 100, 0777},
        {u"O:BA", F, 1000, 100, 0600},  // no list: the owner alone
        {u"O:BA", D, 1000, 100, 0700},
        {u"D:", D, 1000, 100, 0},
        // The network never reaches a local object; everyone gets everything.
        {u"D:(D;;GA;;;NU)(A;;GA;;;WD)", F, 1000, 100, 0666},
        // Entries are taken in order, right by right: everyone reads first,
        // then the owner's rights add writing (and searching a folder).
        {u"D:(A;;GR;;;WD)(A;;GA;;;OW)", F, 1000, 100, 0644},
        {u"D:(A;;GR;;;WD)(A;;GA;;;OW)", D, 1000, 100, 0744},
        {u"D:(D;;GW;;;WD)(A;;GA;;;WD)", F, 1000, 100, 0444},
        {u"D:(A;;GA;;;WD)(D;;GW;;;WD)", F, 1000, 100, 0666},
        {u"D:(A;;GA;;;S-1-22-1-1000)(A;;GR;;;S-1-22-2-100)", F, 1000, 100, 0640},
        {u"D:(A;;GA;;;S-1-22-1-1000)(A;;GR;;;S-1-22-2-100)", F, 1001, 100, 0040},
        {u"D:(A;;GA;;;SY)(A;;GA;;;BA)(A;;GR;;;BU)", F, 1000, 100, 0444},
        {u"D:(A;IO;GA;;;WD)", D, 1000, 100, 0},
        {u"D:(A;OICI;GA;;;WD)", D, 1000, 100, 0777},
        {u"D:(A;;FR;;;BU)", F, 1000, 100, 0444},
        {u"D:(A;;FX;;;BU)", D, 1000, 100, 0111},
        {u"D:(A;;FX;;;BU)", F, 1000, 100, 0},  // files are never made executable
        {u"D:(A;;GX;;;BU)", F, 1000, 100, 0},
        {u"D:(A;;0x2;;;CG)", F, 1000, 100, 0020},
    };
    for (const Cas& c : cas) {
        const DroitsPosix d = DroitsPosixDeDescripteur(Lire(c.Texte), c.Genre, c.Uid, c.Gid);
        EXPECT_EQ(d.Mode, c.Mode) << Utf8(c.Texte) << (c.Genre == D ? " (folder)" : "");
        // Holds for the O:BA rows as well: that owner is a group of administrators, which yields
        // no uid to change to.
        EXPECT_FALSE(d.Proprietaire) << Utf8(c.Texte);
    }
}

TEST(DroitsPosix, ProprietaireEtGroupeNommes) {
    // The object is passed as uid 0 and gid 0, so matching the entries against these would leave
    // no bits at all.
    const DroitsPosix d = DroitsPosixDeDescripteur(
        Lire(u"O:S-1-22-1-5G:S-1-22-2-6D:(A;;GA;;;S-1-22-1-5)(A;;GR;;;S-1-22-2-6)"),
        GenreObjetSecurise::Fichier, 0, 0);
    EXPECT_EQ(d.Proprietaire, 5u);
    EXPECT_EQ(d.Groupe, 6u);
    // The entries name the new owner and group, not the object's current ones.
    EXPECT_EQ(d.Mode, 0640u);
    const DroitsPosix s =
        DroitsPosixDeDescripteur(Lire(u"O:SYG:BU"), GenreObjetSecurise::Fichier, 1000, 100);
    // The system account becomes uid 0, whereas the built-in users group has no gid of its own and
    // leaves the group unset.
    EXPECT_EQ(s.Proprietaire, 0u);
    EXPECT_FALSE(s.Groupe);
}

TEST(DroitsPosix, AppliqueAuxFichiersEtDossiers) {
    tests::TDossierTemporaire dossier;
    const std::string fichier = dossier.Ecrire("f.txt", "x").string();
    const std::string sousDossier = (dossier / "d").string();
    ASSERT_EQ(::mkdir(sousDossier.c_str(), 0700), 0);
    // Sets the sticky bit, which the descriptor has no way to express and which applying it must
    // therefore preserve.
    ASSERT_EQ(::chmod(sousDossier.c_str(), 01700), 0);

    EXPECT_EQ(AppliquerDescripteur(fichier, Lire(u"D:(A;;GA;;;OW)(A;;GR;;;WD)")), ERROR_SUCCESS);
    EXPECT_EQ(ModeDe(fichier), 0644u);
    EXPECT_EQ(AppliquerDescripteur(sousDossier, Lire(u"D:(A;;GA;;;OW)(A;;GR;;;WD)")),
              ERROR_SUCCESS);
    // Full access gives 7 on a folder where it gave 6 on the file, hence 744 here and 644 above.
    EXPECT_EQ(ModeDe(sousDossier), 01744u) << "the sticky bit is kept";

    const int fd = ::open(fichier.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A read-only descriptor is enough, since changing a mode depends on owning the file and not
    // on how it was opened.
    EXPECT_EQ(AppliquerDescripteurHandle(fd, Lire(u"D:(A;;GRGW;;;OW)")), ERROR_SUCCESS);
    ::close(fd);
    EXPECT_EQ(ModeDe(fichier), 0600u);

    EXPECT_EQ(AppliquerDescripteur((dossier / "absent").string(), Lire(u"D:")),
              ERROR_FILE_NOT_FOUND);
}

TEST(DroitsPosix, ChangerDeProprietaireExigeLesDroits) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root";
    tests::TDossierTemporaire dossier;
    const std::string fichier = dossier.Ecrire("f.txt", "x").string();
    // The other user must be able to traverse the folder, or the refusal below would come from the
    // path and not from the change of owner.
    ASSERT_EQ(::chmod(dossier.Chemin().c_str(), 0755), 0);
    // Root gives the file away...
    EXPECT_EQ(AppliquerDescripteur(fichier, Lire(u"O:S-1-22-1-65534D:(A;;GA;;;OW)")),
              ERROR_SUCCESS);
    struct stat s {};
    ASSERT_EQ(::stat(fichier.c_str(), &s), 0);
    EXPECT_EQ(s.st_uid, 65534u);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    // ...and its new owner may not give it back.
    const auto r = tests::ExecuterCommeAutreUtilisateur({}, [&] {
        return std::to_string(AppliquerDescripteur(fichier, Lire(u"O:S-1-22-1-0D:(A;;GA;;;OW)")));
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, std::to_string(ERROR_ACCESS_DENIED));
}

TEST(DroitsPosix, DroitsDesAutresHeritesParLesNouvellesEntrees) {
    tests::TDossierTemporaire dossier;
    const std::string d = (dossier / "partage").string();
    ASSERT_EQ(::mkdir(d.c_str(), 0750), 0);
    // The umask may have removed bits from the mode given to mkdir; chmod sets exactly 0750.
    ASSERT_EQ(::chmod(d.c_str(), 0750), 0);
    if (!tests::ListesAccesParDefautPrisesEnCharge(d))
        GTEST_SKIP() << "the temporary folder's file system takes no default access lists";

    DroitsFichier avant;
    ASSERT_EQ(LireDroitsFichier(d, avant), ERROR_SUCCESS);
    EXPECT_TRUE(avant.Dossier);
    EXPECT_EQ(avant.Mode, 0750u);
    // No default list yet: the value is absent, which is not the same as inherited rights of 0.
    EXPECT_FALSE(avant.AutresHerites);

    ASSERT_EQ(DefinirDroitsAutres(d, 7, true), ERROR_SUCCESS);
    DroitsFichier apres;
    ASSERT_EQ(LireDroitsFichier(d, apres), ERROR_SUCCESS);
    // Only the last digit moves, from 0 to 7; the owner's and the group's bits stay.
    EXPECT_EQ(apres.Mode, 0757u);
    ASSERT_TRUE(apres.AutresHerites) << "the file system takes default lists";
    EXPECT_EQ(*apres.AutresHerites, 7u);

    // A new file takes the folder's default list rather than the creator's
    // umask: others may read and write it, the group keeps the folder's bits.
    const mode_t ancien = ::umask(077);
    const int fd = ::open((d + "/nouveau").c_str(), O_CREAT | O_WRONLY, 0666);
    ::umask(ancien);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The default list, 7 for the owner, 5 for the group and 7 for others, is limited by the 0666
    // asked for: 7 and 6 give 6, 5 and 6 give 4, 7 and 6 give 6.
    EXPECT_EQ(ModeDe(d + "/nouveau"), 0646u);

    // Changing the others again keeps the list's other entries.
    ASSERT_EQ(DefinirDroitsAutres(d, 5, true), ERROR_SUCCESS);
    DroitsFichier encore;
    ASSERT_EQ(LireDroitsFichier(d, encore), ERROR_SUCCESS);
    EXPECT_EQ(encore.Mode, 0755u);
    EXPECT_EQ(encore.AutresHerites, 5u);
    char liste[64];
    // A header of 4 bytes and three entries of 8 bytes, for owner, group and others, make 28; a
    // lost or doubled entry would change the size.
    EXPECT_EQ(::getxattr(d.c_str(), "system.posix_acl_default", liste, sizeof liste), 4 + 3 * 8);
}

TEST(DroitsPosix, DroitsDesAutresSurUnFichier) {
    tests::TDossierTemporaire dossier;
    const std::string f = dossier.Ecrire("f", "x").string();
    // Starting from 1 for others shows that the new bits replace the old ones: adding 6 to 1 would
    // give 7, not the 6 expected.
    ASSERT_EQ(::chmod(f.c_str(), 0601), 0);
    ASSERT_EQ(DefinirDroitsAutres(f, 6, true), ERROR_SUCCESS);
    DroitsFichier droits;
    ASSERT_EQ(LireDroitsFichier(f, droits), ERROR_SUCCESS);
    EXPECT_FALSE(droits.Dossier);
    EXPECT_EQ(droits.Mode, 0606u);
    // Inheritance was asked for, but a plain file has no default list, so the request succeeds and
    // nothing is recorded.
    EXPECT_FALSE(droits.AutresHerites);
    EXPECT_EQ(DefinirDroitsAutres((dossier / "absent").string(), 6, true), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LireDroitsFichier((dossier / "absent").string(), droits), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace vx::plateforme
