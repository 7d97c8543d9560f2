/*
 * Runs the folder, file, GUID and archive-information helpers against real files. Most tests build
 * a small tree in their own TDossierTemporaire, call the code with UTF-16 paths made by U, then
 * look at the disk through std::filesystem, so the result is judged independently of the code
 * under test. Tests that depend on local time fix the zone first, and those that depend on
 * permissions leave out that part for the superuser, whom permissions do not stop.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "foundation/core/Guid.h"
#include "foundation/paths/InformationsArchiveStream.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/paths/VXFile.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "platform/handles/Handle.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using tests::TDossierTemporaire;

// Goes through UTF-8 because the tests build fs::path values while the functions under test take
// UTF-16 strings.
String U(const fs::path& p) {
    return Utf8VersUtf16(p.string());
}

// The names below a folder, relative to it, links not followed.
std::set<std::string> Contenu(const fs::path& ADossier) {
    // A sorted set makes the comparison independent of the order in which the file system lists
    // its entries.
    std::set<std::string> noms;
    for (auto it = fs::recursive_directory_iterator(ADossier);
         it != fs::recursive_directory_iterator(); ++it)
        noms.insert(fs::relative(it->path(), ADossier).string());
    return noms;
}

// Sets the last-write time of a file to a UTC instant (seconds since 1970).
void DaterFichier(const fs::path& p, time_t ASecondes) {
    // utimensat takes the access time first and the modification time second; both get the same
    // instant.
    const timespec temps[2] = {{ASecondes, 0}, {ASecondes, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), temps, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(TDirectory, CreateDirectory) {
    TDossierTemporaire t;
    EXPECT_TRUE(TDirectory::CreateDirectory(U(t / "a/b/c")));
    EXPECT_TRUE(fs::is_directory(t / "a/b/c"));
    EXPECT_TRUE(TDirectory::CreateDirectory(U(t / "a/b/c/")));  // already there
    EXPECT_FALSE(TDirectory::CreateDirectory(u""));
    t.Ecrire("fichier");
    // A regular file in the way makes the call fail, both as the final name and as a parent of it.
    EXPECT_FALSE(TDirectory::CreateDirectory(U(t / "fichier")));
    EXPECT_FALSE(TDirectory::CreateDirectory(U(t / "fichier/sous")));
}

TEST(TDirectory, DeleteNonRecursifNeSupprimeRien) {
    TDossierTemporaire t;
    t.Ecrire("d/f");
    // Without recursion a folder that still has entries is refused and left whole, while an empty
    // one goes. An absent folder gives false even with recursion.
    EXPECT_FALSE(TDirectory::Delete(U(t / "d"), false));
    EXPECT_TRUE(fs::exists(t / "d/f"));
    t.Dossier("vide");
    EXPECT_TRUE(TDirectory::Delete(U(t / "vide"), false));
    EXPECT_FALSE(fs::exists(t / "vide"));
    EXPECT_FALSE(TDirectory::Delete(U(t / "absent"), true));
}

TEST(TDirectory, DeleteRecursifToutLArbre) {
    TDossierTemporaire t;
    // The tree mixes a dot file, nested folders and an empty folder; any one left behind would
    // keep "d" from being removed.
    t.Ecrire("d/.cache");
    t.Ecrire("d/a/b/c.txt");
    t.Dossier("d/a/vide");
    t.Ecrire("d/z");
    EXPECT_TRUE(TDirectory::Delete(U(t / "d"), true));
    EXPECT_FALSE(fs::exists(t / "d"));
}

TEST(TDirectory, LesLiensNeSontJamaisSuivis) {
    TDossierTemporaire t;
    t.Ecrire("dehors/garde.txt");
    t.Ecrire("dehors/sous/garde2.txt");
    const auto fichierDehors = t.Ecrire("fichier-dehors.txt");
    t.Ecrire("arbre/a.txt");
    // The links cover a folder, a file, a folder deeper in the tree and a target that does not
    // exist. Each must be removed as an entry of its own; the broken one too, or its folder could
    // not be emptied.
    fs::create_directory_symlink(t / "dehors", t / "arbre/lien-dossier");
    fs::create_symlink(fichierDehors, t / "arbre/lien-fichier");
    fs::create_directories(t / "arbre/sous");
    fs::create_directory_symlink(t / "dehors/sous", t / "arbre/sous/lien-profond");
    fs::create_symlink(t / "nulle-part", t / "arbre/lien-casse");

    EXPECT_TRUE(TDirectory::Delete(U(t / "arbre"), true));
    EXPECT_FALSE(fs::exists(t / "arbre"));
    EXPECT_EQ(Contenu(t / "dehors"),
              (std::set<std::string>{"garde.txt", "sous", "sous/garde2.txt"}));
    EXPECT_TRUE(fs::exists(fichierDehors));
}

TEST(TDirectory, DeleteDUnLienSupprimeLeLienSeul) {
    TDossierTemporaire t;
    t.Ecrire("cible/f");
    fs::create_directory_symlink(t / "cible", t / "lien");
    // With a trailing slash the system resolves the link to its target, so the slash must not
    // decide what gets deleted: the link goes and "cible/f" stays.
    EXPECT_TRUE(TDirectory::Delete(U(t / "lien") + u"/", true));
    EXPECT_FALSE(fs::is_symlink(t / "lien"));
    EXPECT_TRUE(fs::exists(t / "cible/f"));
    // A link to a file is not a folder.
    fs::create_symlink(t / "cible/f", t / "lien-fichier");
    EXPECT_FALSE(TDirectory::Delete(U(t / "lien-fichier"), true));
    // is_symlink looks at the link itself, whereas exists would follow it and report on the
    // target.
    EXPECT_TRUE(fs::is_symlink(t / "lien-fichier"));
}

TEST(TDirectory, DeleteContentFiltreLePremierNiveau) {
    TDossierTemporaire t;
    t.Ecrire("d/a.txt");
    t.Ecrire("d/b.log");
    t.Ecrire("d/sous/c.log");
    t.Ecrire("d/sous.txt/e.log");  // a folder whose name matches goes whole
    // The pattern is compared with the names directly in "d". "sous.txt" goes with its "e.log",
    // which does not match, while "sous/c.log" stays because "sous" does not match.
    EXPECT_TRUE(TDirectory::DeleteContent(U(t / "d"), u"*.txt"));
    EXPECT_EQ(Contenu(t / "d"), (std::set<std::string>{"b.log", "sous", "sous/c.log"}));
    // "*.*" stands for everything here: it also removes "sous", whose name has no dot.
    EXPECT_TRUE(TDirectory::DeleteContent(U(t / "d"), u"*.*"));
    EXPECT_TRUE(fs::is_empty(t / "d"));
    EXPECT_TRUE(TDirectory::DeleteContent(U(t / "d"), u"*.*"));  // nothing left: still true
    // An absent folder counts as already empty and gives true; a regular file or an empty path
    // gives false.
    EXPECT_TRUE(TDirectory::DeleteContent(U(t / "absent"), u"*.*"));
    EXPECT_FALSE(TDirectory::DeleteContent(U(t.Ecrire("fichier")), u"*.*"));
    EXPECT_FALSE(TDirectory::DeleteContent(u"", u"*.*"));  // never the current folder
}

// Lowers the number of handles the process may open, for the length of a test.
class TLimiteHandles {
public:
    explicit TLimiteHandles(rlim_t ALibres) {
        ::getrlimit(RLIMIT_NOFILE, &FAvant);
        // The lowest free handle number: every handle below it is open.
        const int premier = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // The probe handle is closed again, so its number is the first of the ALibres that can
        // still be opened.
        plateforme::FermerHandle(premier);
        rlimit r = FAvant;
        // The limit is one above the highest number allowed. If premier is 5 and ALibres is 3, the
        // limit is 8 and handles 5, 6 and 7 remain.
        r.rlim_cur = static_cast<rlim_t>(premier) + ALibres;
        ::setrlimit(RLIMIT_NOFILE, &r);
    }
    // The hard limit was never lowered, so the earlier soft limit can be put back without
    // privileges.
    ~TLimiteHandles() { ::setrlimit(RLIMIT_NOFILE, &FAvant); }

private:
    rlimit FAvant{};
};

TEST(TDirectory, LePremierEchecArreteLaSuppression) {
    TDossierTemporaire t;
    t.Ecrire("d/a");
    t.Ecrire("d/b/x/y/f");
    t.Ecrire("d/c");
    // Starts as true so that the false checked below must come from the call. The checks wait
    // until the block has ended and the limit is restored, since they may need handles themselves.
    bool resultat = true;
    {
        // Enough handles to walk two levels down, not three: "d/b/x" cannot be emptied.
        TLimiteHandles limite(3);
        resultat = TDirectory::DeleteContent(U(t / "d"), u"*.*");
    }
    EXPECT_FALSE(resultat);
    // "a" is gone and "c" remains, which requires the entries to be taken in name order, with the
    // failing "b" between them.
    EXPECT_FALSE(fs::exists(t / "d/a"));
    EXPECT_TRUE(fs::exists(t / "d/b/x/y/f"));
    EXPECT_TRUE(fs::exists(t / "d/c"));  // after the failure, nothing more is deleted
}

TEST(TDirectory, DossiersEnLectureSeuleVidesQuandMeme) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    TDossierTemporaire t;
    t.Ecrire("d/ro/f");
    // Read and execute without write let the folder be listed, but its entries cannot be removed
    // until the right to write is given back.
    fs::permissions(t / "d/ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(TDirectory::Delete(U(t / "d"), true));
    EXPECT_FALSE(fs::exists(t / "d"));
}

TEST(TDirectory, Exists) {
    TDossierTemporaire t;
    t.Dossier("d");
    fs::create_directory_symlink(t / "d", t / "lien");
    EXPECT_TRUE(TDirectory::Exists(U(t / "d")));
    EXPECT_TRUE(TDirectory::Exists(U(t / "lien")));
    EXPECT_FALSE(TDirectory::Exists(U(t.Ecrire("f"))));
    EXPECT_FALSE(TDirectory::Exists(U(t / "absent")));
}

TEST(TFile, GetSize) {
    TDossierTemporaire t;
    t.Ecrire("b.dat", "12345");
    t.Ecrire("a.dat", "123");
    t.Ecrire("c.txt", "1234567");
    t.Dossier("sous");
    fs::create_symlink(t / "c.txt", t / "lien");
    EXPECT_EQ(TFile::GetSize(U(t / "b.dat")), 5);
    // "a.dat" wins with 3 bytes although "b.dat" was written before it.
    EXPECT_EQ(TFile::GetSize(U(t / "*.dat")), 3);  // the first in name order
    EXPECT_EQ(TFile::GetSize(U(t / "?.txt")), 7);
    // The link is followed: 7 is the size of "c.txt", not the length of the path stored in the
    // link.
    EXPECT_EQ(TFile::GetSize(U(t / "lien")), 7);
    // A folder, a pattern without a match and an absent file all give 0, so the result alone does
    // not tell them from an empty file.
    EXPECT_EQ(TFile::GetSize(U(t / "sous")), 0);
    EXPECT_EQ(TFile::GetSize(U(t / "*.zip")), 0);
    EXPECT_EQ(TFile::GetSize(U(t / "absent")), 0);
}

TEST(TFile, LastWriteTimeEnHeureLocale) {
    // Fixing the zone makes the expected hours independent of the machine. Paris is two hours
    // ahead of UTC in July and one in January, so noon UTC becomes 14:00 and 13:00.
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    TDossierTemporaire t;
    DaterFichier(t.Ecrire("ete"), 1719835200);    // 2024-07-01 12:00:00 UTC
    DaterFichier(t.Ecrire("hiver"), 1705320000);  // 2024-01-15 12:00:00 UTC
    EXPECT_DOUBLE_EQ(TFile::LastWriteTime(U(t / "ete")),
                     Calendrier::EncoderDateHeure(2024, 7, 1, 14, 0, 0, 0));
    EXPECT_DOUBLE_EQ(TFile::LastWriteTime(U(t / "h*")),
                     Calendrier::EncoderDateHeure(2024, 1, 15, 13, 0, 0, 0));
    EXPECT_EQ(TFile::LastWriteTime(U(t / "absent")), 0.0);
}

TEST(TFile, ExpandName) {
    const String courant = Utf8VersUtf16(fs::current_path().string());
    EXPECT_EQ(TFile::ExpandName(u"x.txt"), courant + u"/x.txt");
    // A name that already contains a slash is returned as it is, even when relative; a bare name
    // gets the current folder.
    EXPECT_EQ(TFile::ExpandName(u"sous/x.txt"), u"sous/x.txt");
    EXPECT_EQ(TFile::ExpandName(u"/a/x.txt"), u"/a/x.txt");
}

TEST(TFile, DroitReelDEcrireDansRepertoire) {
    TDossierTemporaire t;
    EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(U(t.Chemin())));
    EXPECT_TRUE(fs::is_empty(t.Chemin()));  // the probe file is gone
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(U(t / "absent")));
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(U(t.Ecrire("fichier"))));
    if (::geteuid() != 0) {
        t.Dossier("ro");
        fs::permissions(t / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(U(t / "ro")));
    }
}

TEST(TVXFactoryGUID, CreateGUID) {
    std::set<String> vus;
    for (int i = 0; i < 50; ++i) {
        const String g = TVXFactoryGUID::CreateGUID();
        // 32 hexadecimal digits, 4 hyphens and 2 braces make 38. The assertion stops the test
        // before the fixed positions below are read.
        ASSERT_EQ(g.size(), 38u);
        EXPECT_EQ(g.front(), u'{');
        EXPECT_EQ(g.back(), u'}');
        // The brace and 8 digits put the first hyphen at 9; each group of 4 digits plus its hyphen
        // then adds 5.
        for (std::size_t p : {9u, 14u, 19u, 24u}) EXPECT_EQ(g[p], u'-');
        for (Char c : g) EXPECT_FALSE(c >= u'a' && c <= u'z') << Utf16VersUtf8(g);
        TGUID guid;
        ASSERT_TRUE(TryTexteEnGuid(g, guid));
        EXPECT_EQ(guid.D3 >> 12, 4);         // random version
        // The top two bits must be 1 and 0, so this byte lies between 0x80 and 0xBF.
        EXPECT_EQ(guid.D4[0] & 0xC0, 0x80);  // standard variant
        vus.insert(g);
    }
    EXPECT_EQ(vus.size(), 50u);
}

TEST(InformationsArchiveStream, DerniereModificationDuFichierOuvert) {
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    TDossierTemporaire t;
    const auto f = t.Ecrire("f");
    DaterFichier(f, 1709649007);  // 2024-03-05 14:30:07 UTC, 15:30:07 in Paris
    const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    TypeInformationsArchiveStream infos;
    infos.SetDerniereModificationForFileStream(fd);
    plateforme::FermerHandle(fd);
    EXPECT_TRUE(infos.AvecDerniereModification);
    // The year counts from 1980 above bit 9, the month sits above bit 5 and the day below: 44, 3
    // and 5 give 22629.
    const std::uint32_t date = (2024 - 1980) << 9 | 3 << 5 | 5;
    // Seconds are stored in steps of two, so 7 becomes 3 and would read back as 6.
    const std::uint32_t heure = 15 << 11 | 30 << 5 | 7 / 2;
    EXPECT_EQ(static_cast<std::uint32_t>(infos.DerniereModification), date << 16 | heure);
    EXPECT_FALSE(infos.AvecBaseDirectory);
    infos.SetBaseDirectory(u"base/");
    EXPECT_TRUE(infos.AvecBaseDirectory);
    EXPECT_EQ(infos.BaseDirectory, u"base/");

    TypeInformationsArchiveStream sansFichier;
    sansFichier.SetDerniereModificationForFileStream(plateforme::INVALID_HANDLE_VALUE);
    // The flag is set even without a usable handle, and the value is then -1; a caller must look
    // at the value as well as the flag.
    EXPECT_TRUE(sansFichier.AvecDerniereModification);
    EXPECT_EQ(sansFichier.DerniereModification, -1);
}

TEST(InformationsArchiveStream, AttributsDuFichierOuvert) {
    TDossierTemporaire t;
    const auto f = t.Ecrire("f");
    // Sets the mode explicitly, because the one given at creation depends on the umask of the
    // process.
    ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
    const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    TypeInformationsArchiveStream infos;
    infos.SetAttributsExternesForFileStream(fd);
    plateforme::FermerHandle(fd);
    EXPECT_TRUE(infos.AvecAttributsExternes);
    // The Unix mode fills the upper 16 bits: the regular-file type 0100000 with 0640 is 0x81A0,
    // which gives 0x81A00000.
    EXPECT_EQ(infos.AttributsExternes, (0100000u | 0640u) << 16);

    TypeInformationsArchiveStream sansFichier;
    sansFichier.SetAttributsExternesForFileStream(plateforme::INVALID_HANDLE_VALUE);
    // Unlike the modification date, attributes that cannot be read leave the flag unset.
    EXPECT_FALSE(sansFichier.AvecAttributsExternes);
    EXPECT_EQ(sansFichier.AttributsExternes, 0u);
}

TEST(InformationsArchiveStream, PackingHorsDesAnneesPossibles) {
    EXPECT_EQ(DateTimeEnDateHeureDos(Calendrier::EncoderDate(1979, 12, 31)), -1);
    // Seven bits hold the year, so 1980 + 127 = 2107 is the last one that can be packed.
    EXPECT_EQ(DateTimeEnDateHeureDos(Calendrier::EncoderDate(2108, 1, 1)), -1);
    EXPECT_EQ(DateTimeEnDateHeureDos(Calendrier::EncoderDate(1980, 1, 1)), (1 << 5 | 1) << 16);
}

}  // namespace
}  // namespace vx
