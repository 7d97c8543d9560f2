/*
 * Checks how paths are joined, normalised, compared and expanded, and how the program, temporary
 * and per-user folders are found. Most tests run a table of cases through one function and compare
 * the results as UTF-8 text. Joining works on text alone, while the existence tests use real files
 * and the folder lookups read environment variables that the tests set through
 * TVariableEnvironnement. Most folder results end with a slash, so that a name can be appended
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/Exception.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/DossierBin.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/paths/VXPath.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

using tests::TDossierTemporaire;
using tests::TVariableEnvironnement;

// Comparing UTF-8 strings lets a failed expectation print readable text.
std::string Texte(const String& s) {
    return Utf16VersUtf8(s);
}
String Courant() {
    return Utf8VersUtf16(std::filesystem::current_path().string());
}

TEST(TPath, Make) {
    struct Cas {
        const char16_t* Dossier;
        const char16_t* Fichier;
        const char16_t* Attendu;
    };
    // With false the parts are joined but not normalised. A slash is added when the folder lacks
    // one, and none after an empty folder, which would turn a relative name into an absolute one.
    const Cas cas[] = {
        {u"/dossier", u"/autre/x.txt", u"/autre/x.txt"},  // an absolute name stands alone
        {u"/dossier", u"x.txt", u"/dossier/x.txt"},
        {u"/dossier/", u"x.txt", u"/dossier/x.txt"},
        {u"", u"x.txt", u"x.txt"},
        {u"a", u"b/c", u"a/b/c"},
        {u"C:", u"x.txt", u"C:/x.txt"},  // a drive letter is an ordinary name
        {u"a", u"b\\c", u"a/b\\c"},      // so is a backslash
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(TPath::Make(c.Dossier, c.Fichier, false)), Texte(c.Attendu));
}

TEST(TPath, MakeDeveloppe) {
    struct Cas {
        const char16_t* Dossier;
        const char16_t* Fichier;
        const char16_t* Attendu;
    };
    // Here "." and ".." are resolved and double slashes collapse, but a final slash is kept.
    // Climbing above the root stops there: "/a" with "../../.." gives "/".
    const Cas cas[] = {
        {u"/a/b", u"../c", u"/a/c"}, {u"/a/./b/", u"./c/", u"/a/b/c/"},
        {u"/a//b", u"c", u"/a/b/c"}, {u"/a", u"../../..", u"/"},
        {u"/", u"", u"/"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(TPath::Make(c.Dossier, c.Fichier, true)), Texte(c.Attendu));
    // A relative result is anchored at the current folder; in the next case "sous" and ".." cancel
    // out, leaving "x" directly below it.
    EXPECT_EQ(Texte(TPath::Make(u"", u"x.txt", true)), Texte(Courant() + u"/x.txt"));
    EXPECT_EQ(Texte(TPath::Make(u"sous", u"../x", true)), Texte(Courant() + u"/x"));
    // An empty path stays empty and does not turn into the current folder.
    EXPECT_EQ(Texte(CheminAbsolu(u"")), "");
}

TEST(TPath, Combine) {
    struct Cas {
        std::vector<String> Parties;
        const char16_t* Attendu;
    };
    // Empty parts are skipped without leaving a slash, and a part that ends in a slash gets no
    // second one. Slashes already inside a part are kept: "b//" followed by "c" stays "b//c".
    const Cas cas[] = {
        {{u"/a", u"b/", u"c"}, u"/a/b/c"},
        {{u"/a", u"/b", u"c"}, u"/b/c"},  // an absolute part restarts the path
        {{u"a", u"", u"b"}, u"a/b"},
        {{u"a/", u"/b"}, u"/b"},
        {{u"a", u"b//", u"c"}, u"a/b//c"},  // no collapsing
        {{}, u""},
        {{u"", u""}, u""},
        {{u"C:\\a", u"b"}, u"C:\\a/b"},
    };
    for (const auto& c : cas) EXPECT_EQ(Texte(TPath::Combine(c.Parties)), Texte(c.Attendu));
}

TEST(TPath, CombineRefuseLesCaracteresInterdits) {
    // The last part gives its length because it contains a null character, at which the string
    // would otherwise end after "e".
    for (const String& partie :
         {String(u"x|y"), String(u"a\"b"), String(u"<c"), String(u"d>"), String(u"e\0f", 3)}) {
        try {
            TPath::Combine({u"/a", partie, u"b"});
            // Reached when nothing was thrown; the failure is recorded and the remaining parts are
            // still tried.
            ADD_FAILURE() << Texte(partie);
        } catch (const EArgumentException& e) {
            // The message opens with the offending part alone, not with the whole path.
            EXPECT_EQ(e.Message(), partie + u" contient des caractères interdits.");
        }
    }
    // Checked even in a part that an absolute part later drops.
    EXPECT_THROW(TPath::Combine({u"x|y", u"/b"}), EArgumentException);
}

TEST(TPath, RepertoireCommun) {
    struct Cas {
        const char16_t* A;
        const char16_t* B;
        const char16_t* Attendu;
    };
    // The comparison goes by whole names. "/data/Bases/A" and "/data/BasesB" share the characters
    // "/data/Bases", but the result falls back to "/data/". It ends with a slash unless nothing is
    // shared, when it is empty.
    const Cas cas[] = {
        {u"/data/Bases/A", u"/data/BasesB", u"/data/"},
        {u"/data/bases/a", u"/data/bases/a", u"/data/bases/a/"},
        {u"/data/Bases", u"/data/bases", u"/data/"},  // names are compared exactly
        {u"/a", u"/b", u"/"},
        {u"a/b", u"c/d", u""},
        {u"", u"/a", u""},
    };
    for (const auto& c : cas) EXPECT_EQ(Texte(TPath::RepertoireCommun(c.A, c.B)), Texte(c.Attendu));
}

TEST(TPath, VariablesDEnvironnement) {
    TVariableEnvironnement a("VX_A", "/alpha");
    // The accented value checks that the environment is read as UTF-8.
    TVariableEnvironnement b("VX_B", "b\u00e9");
    TVariableEnvironnement absente("VX_ABSENTE", std::nullopt);
    struct Cas {
        const char16_t* Chemin;
        const char16_t* Attendu;
    };
    // A variable that is not set keeps its name and both percent signs, and its closing sign does
    // not open the next name: "%VX_ABSENTE%%VX_B%" still has its second half replaced. A lone "%"
    // or an empty name is left as it is.
    const Cas cas[] = {
        {u"%VX_A%/x", u"/alpha/x"},
        {u"%VX_A%%VX_B%", u"/alphab\u00e9"},
        {u"%VX_ABSENTE%/x", u"%VX_ABSENTE%/x"},
        {u"%VX_ABSENTE%%VX_B%", u"%VX_ABSENTE%b\u00e9"},
        {u"100%", u"100%"},
        {u"%%", u"%%"},
        {u"sans", u"sans"},
        {u"", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(TPath::SubstituerVariablesDEnvironnement(c.Chemin)), Texte(c.Attendu));
}

TEST(TPath, Exists) {
    TDossierTemporaire t;
    const auto f = t.Ecrire("f");
    std::filesystem::create_symlink(f, t / "lien");
    // The link exists but its target does not. Exists follows links, so this one counts as absent.
    std::filesystem::create_symlink(t / "absent", t / "casse");
    EXPECT_TRUE(TPath::Exists(Utf8VersUtf16(f.string())));
    EXPECT_TRUE(TPath::Exists(Utf8VersUtf16(t.Chemin().string())));
    EXPECT_TRUE(TPath::Exists(Utf8VersUtf16((t / "lien").string())));
    EXPECT_FALSE(TPath::Exists(Utf8VersUtf16((t / "casse").string())));
    EXPECT_FALSE(TPath::Exists(u""));
}

TEST(DossierBin, DispositionDeDeveloppement) {
    struct Cas {
        const char16_t* Dossier;
        const char16_t *Nom, *Plateforme, *Configuration;
    };
    // The folder is split when it has the form "bin", configuration, platform:
    // "/P/bin/Release/linux64/" gives "/P/bin/", "linux64" and "Release", with or without the
    // final slash. "BIN" does not count as "bin", and any other layout stays whole in Nom with the
    // two other fields empty.
    const Cas cas[] = {
        {u"/P/bin/Release/linux64/", u"/P/bin/", u"linux64", u"Release"},
        {u"/P/linux64/", u"/P/linux64/", u"", u""},
        {u"/opt/velmont/", u"/opt/velmont/", u"", u""},
        {u"/P/bin/Debug/linux64", u"/P/bin/", u"linux64", u"Debug"},
        {u"/P/BIN/Release/linux64/", u"/P/BIN/Release/linux64/", u"", u""},
    };
    for (const auto& c : cas) {
        TypeNomEtPlateformeDossierBin r;
        r.InitDepuisDossier(c.Dossier);
        EXPECT_EQ(Texte(r.Nom), Texte(c.Nom));
        EXPECT_EQ(Texte(r.Plateforme), Texte(c.Plateforme));
        EXPECT_EQ(Texte(r.Configuration), Texte(c.Configuration));
    }
    TypeNomEtPlateformeDossierBin rempli;
    // A Nom that is already filled must survive Init.
    rempli.Nom = u"/deja/";
    rempli.Init(true);
    EXPECT_EQ(Texte(rempli.Nom), "/deja/");
}

TEST(DossierBin, DossierDuProgramme) {
    // /proc/self/exe links to the running program; parent_path drops the final slash, so it is
    // added back.
    const String attendu =
        Utf8VersUtf16(std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
    EXPECT_EQ(Texte(VXPath::DossierBin(true)), Texte(attendu));
    EXPECT_EQ(Texte(VXPath::DossierBin(false)), Texte(attendu));
    EXPECT_EQ(Texte(VXPath::DossierBinAnnexe(u"icu", true)), Texte(attendu + u"icu/"));
}

TEST(DossierBin, RepertoireTemporaire) {
    {
        // The block ends this setting before the variable is unset for the second half.
        TVariableEnvironnement tmp("TMPDIR", "/var/tmp");
        EXPECT_EQ(Texte(VXPath::RepertoireTemporaire()), "/var/tmp/");
    }
    TVariableEnvironnement tmp("TMPDIR", std::nullopt);
    EXPECT_EQ(Texte(VXPath::RepertoireTemporaire()), "/tmp/");
}

TEST(DossiersConnus, BasesXdg) {
    // The variables cover an absolute path, which is used, and a relative, an unset and an empty
    // one, which all fall back to a folder below HOME.
    TVariableEnvironnement home("HOME", "/home/essai");
    TVariableEnvironnement config("XDG_CONFIG_HOME", "/etc/essai");
    TVariableEnvironnement donnees("XDG_DATA_HOME", "relatif/ignore");
    TVariableEnvironnement etat("XDG_STATE_HOME", std::nullopt);
    TVariableEnvironnement cache("XDG_CACHE_HOME", "");
    TVariableEnvironnement execution("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(Texte(DossiersConnus::DossierPersonnel()), "/home/essai/");
    EXPECT_EQ(Texte(DossiersConnus::DossierConfigurationUtilisateur()), "/etc/essai/");
    EXPECT_EQ(Texte(DossiersConnus::DossierDonneesUtilisateur()), "/home/essai/.local/share/");
    EXPECT_EQ(Texte(DossiersConnus::DossierEtatUtilisateur()), "/home/essai/.local/state/");
    EXPECT_EQ(Texte(DossiersConnus::DossierCacheUtilisateur()), "/home/essai/.cache/");
    // The runtime folder has no fallback below HOME: without its variable the result is empty,
    // which callers must expect.
    EXPECT_EQ(Texte(DossiersConnus::DossierExecutionUtilisateur()), "");
    TVariableEnvironnement execution2("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(Texte(DossiersConnus::DossierExecutionUtilisateur()), "/run/user/1000/");
}

TEST(DossiersConnus, DonneesMachine) {
    EXPECT_EQ(Texte(DossiersConnus::DossierDonneesMachine()), "/var/lib/velmont/");
    DossiersConnus::DefinirDossierDonneesMachine(u"/srv/essai");
    EXPECT_EQ(Texte(DossiersConnus::DossierDonneesMachine()), "/srv/essai/");
    // An empty value brings the default back. The setting outlives the call that makes it, so this
    // also leaves it as the test found it.
    DossiersConnus::DefinirDossierDonneesMachine(u"");
    EXPECT_EQ(Texte(DossiersConnus::DossierDonneesMachine()), "/var/lib/velmont/");
}

}  // namespace
}  // namespace vx
