// The user's spelling dictionaries: the list with display names, the
// default first, the header line, and the creation of a language's file.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "application/localisation/DictionnairesOrthographe.h"
#include "application/localisation/LanguesUI.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// A configuration folder of its own, and English then French as the UI
// languages of the thread.
class DictionnairesOrthographeTest : public ::testing::Test {
protected:
    // An empty old value is held like an absent one. The XDG rules give both the same default
    // folder, so TearDown may unset the variable in either case.
    void SetUp() override {
        if (const char* v = getenv("XDG_CONFIG_HOME")) FAncien = v;
        setenv("XDG_CONFIG_HOME", FConfig.Chemin().c_str(), 1);
        DefinirLanguesUIProcessus({});
        DefinirLanguesUIThread({0x0409});
    }
    // Runs before FConfig is destroyed, so the environment no longer names the temporary folder
    // once it is gone.
    void TearDown() override {
        DefinirLanguesUIThread({});
        if (FAncien.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", FAncien.c_str(), 1);
    }
    // SetUp does not create this folder: SansDossierRien needs it absent, and the other tests make
    // it themselves.
    fs::path Dossier() const { return FConfig.Chemin() / "Velmont" / "Spelling"; }
    // Binary mode keeps the byte order mark and line ends as given. The stream is a temporary, so
    // the file is closed before the next statement reads it.
    void Ecrire(const std::string& ALangue, const std::string& AContenu) {
        fs::create_directories(Dossier() / ALangue);
        std::ofstream(Dossier() / ALangue / "default.dic", std::ios::binary) << AContenu;
    }
    // Gives an empty string for a missing file as for an empty one; check the file's existence
    // separately.
    std::string Lire(const std::string& ALangue) {
        std::ifstream f(Dossier() / ALangue / "default.dic", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    tests::TDossierTemporaire FConfig;
    std::string FAncien;
};

TEST_F(DictionnairesOrthographeTest, SansDossierRien) {
    EXPECT_TRUE(ListeDictionnairesUtilisateur(3).empty());
    // Starts non-empty to show that a failure clears the path.
    String chemin = u"x";
    EXPECT_FALSE(FichierDictionnaireUtilisateur(u"fr-FR", chemin));
    EXPECT_TRUE(chemin.empty());
}

TEST_F(DictionnairesOrthographeTest, NomsRendusUniquesEtDefautEnTete) {
    Ecrire("fr-CA", "");
    Ecrire("fr-FR", "");
    Ecrire("en-US", "");
    fs::create_directories(Dossier() / "sauvegarde");  // not a locale: left out
    const TListeDictionnaires l = ListeDictionnairesUtilisateur(kDictionnaireParDefautEnTete);
    ASSERT_EQ(l.size(), 3u);
    // English stands alone and keeps its plain name; the two French dictionaries would share one,
    // so each gets its locale in brackets.
    EXPECT_EQ(Utf16VersUtf8(l[0]->UIName), "English");
    EXPECT_TRUE(l[0]->Default);
    EXPECT_EQ(Utf16VersUtf8(l[1]->UIName), "French (fr-CA)");
    EXPECT_EQ(Utf16VersUtf8(l[2]->UIName), "French (fr-FR)");
    EXPECT_FALSE(l[1]->Default);
    EXPECT_EQ(Utf16VersUtf8(l[2]->FilePath), (Dossier() / "fr-FR" / "default.dic").string());

    // Without the option, the folders' order; the display names in French.
    DefinirLanguesUIThread({0x040C});
    const TListeDictionnaires f = ListeDictionnairesUtilisateur(0);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(Utf16VersUtf8(f[0]->UIName), "anglais");
    EXPECT_FALSE(f[0]->Default);
    // 0x040C is fr-FR, so that one is the default and not fr-CA. It keeps its third place, after
    // en-US and fr-CA.
    EXPECT_TRUE(f[2]->Default);
}

TEST_F(DictionnairesOrthographeTest, EnTeteEtMotsChargesPuisSauves) {
    Ecrire("fr-FR", "\xEF\xBB\xBF#LID 1036\r\nélève\r\nmaître\r\nélève\r\n\r\n");
    TListeDictionnaires l = ListeDictionnairesUtilisateur(kChargerLignesDictionnaires);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(l[0]->DicFileHeaderLangID), "#LID 1036");
    // The byte order mark and the header are not words, the second "élève" is dropped, and so is
    // the blank line.
    EXPECT_EQ(l[0]->FileLines, (std::vector<String>{u"élève", u"maître"}));

    l[0]->AjouterLigne(u"cahier");
    ASSERT_TRUE(l[0]->SaveDic());
    // The saved file keeps the byte order mark, ends its lines with LF instead of CR LF, and holds
    // the words without the "#LID" line.
    EXPECT_EQ(Lire("fr-FR"), "\xEF\xBB\xBF\xC3\xA9l\xC3\xA8ve\nma\xC3\xAEtre\ncahier\n");

    // Without the loading option, no words and no header.
    const TListeDictionnaires v = ListeDictionnairesUtilisateur(0);
    EXPECT_TRUE(v[0]->FileLines.empty());
    EXPECT_TRUE(v[0]->DicFileHeaderLangID.empty());
}

TEST_F(DictionnairesOrthographeTest, FichierDUneLangueCree) {
    // Only the common folder must exist beforehand; the "de-DE" folder and its empty file are made
    // by the call.
    fs::create_directories(Dossier());
    String chemin;
    ASSERT_TRUE(FichierDictionnaireUtilisateur(u"de-DE", chemin));
    EXPECT_EQ(Utf16VersUtf8(chemin), (Dossier() / "de-DE" / "default.dic").string());
    EXPECT_TRUE(fs::is_regular_file(Dossier() / "de-DE" / "default.dic"));
    EXPECT_EQ(fs::file_size(Dossier() / "de-DE" / "default.dic"), 0u);

    // An existing list is kept.
    Ecrire("it-IT", "parola\n");
    ASSERT_TRUE(FichierDictionnaireUtilisateur(u"it-IT", chemin));
    EXPECT_EQ(Lire("it-IT"), "parola\n");
}

TEST_F(DictionnairesOrthographeTest, NomQuiSortiraitDuDossierRefuse) {
    // With the folder in place, a refusal can only come from the name.
    fs::create_directories(Dossier());
    for (const char16_t* nom : {u"..", u"../fr-FR", u"a/b", u""}) {
        String chemin;
        EXPECT_FALSE(FichierDictionnaireUtilisateur(nom, chemin)) << Utf16VersUtf8(nom);
        EXPECT_TRUE(chemin.empty());
    }
    // From this folder, "../fr-FR" would have been created one level up, beside "Spelling".
    EXPECT_FALSE(fs::exists(Dossier().parent_path() / "fr-FR"));
}

}  // namespace
}  // namespace vx
