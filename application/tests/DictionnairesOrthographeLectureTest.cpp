// Reading user dictionaries that are not all text: lines which are no text
// are left out and the other words load, a file that cannot be read leaves
// its dictionary out of the list; each is named in a trace, and reading
// writes nothing back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "application/localisation/DictionnairesOrthographe.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

TEST(LectureDictionnaire, LesLignesIllisiblesSontLaisseesDeCoteEtLeFichierNomme) {
    tests::TDossierTemporaire dossier;
    const std::string contenu =
        std::string("élève\n") + "ma\xFF\xFEtre\n" + std::string("a\0b\n", 4) + "cahier\n";
    const auto chemin = dossier.Ecrire("fr-FR/default.dic", contenu);

    TFileDicObj d;
    d.FilePath = Utf8VersUtf16(chemin.string());
    ::testing::internal::CaptureStderr();
    d.ReloadDic();
    const std::string trace = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(d.FileLines, (std::vector<String>{u"élève", u"cahier"}));
    EXPECT_NE(trace.find(chemin.string()), std::string::npos) << trace;
    EXPECT_NE(trace.find("2 ligne(s) illisible(s)"), std::string::npos) << trace;
    // Reading wrote nothing.
    std::ifstream f(chemin, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), contenu);
}

TEST(LectureDictionnaire, UnFichierSainNeLaisseAucuneTrace) {
    tests::TDossierTemporaire dossier;
    const auto chemin = dossier.Ecrire("fr-FR/default.dic", "élève\ncahier\n");
    TFileDicObj d;
    d.FilePath = Utf8VersUtf16(chemin.string());
    ::testing::internal::CaptureStderr();
    d.ReloadDic();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(d.FileLines.size(), 2u);
}

TEST(LectureDictionnaire, UnDictionnaireQuiNePeutEtreLuEstLaisseDeCote) {
    tests::TDossierTemporaire config;
    const tests::TVariableEnvironnement xdg("XDG_CONFIG_HOME", config.Chemin().string());
    config.Ecrire("Velmont/Spelling/en-US/default.dic", "hello\n");
    // A folder in place of the file: it opens but cannot be read.
    const auto illisible = config.Dossier("Velmont/Spelling/fr-FR/default.dic");
    config.Ecrire("Velmont/Spelling/fr-FR/default.dic/x");

    ::testing::internal::CaptureStderr();
    const TListeDictionnaires l = ListeDictionnairesUtilisateur(kChargerLignesDictionnaires);
    const std::string trace = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->DictLangName, u"en-US");
    EXPECT_NE(trace.find(illisible.string()), std::string::npos) << trace;
    // Without loading the lines, nothing is read: it is listed.
    EXPECT_EQ(ListeDictionnairesUtilisateur(0).size(), 2u);
}

}  // namespace
}  // namespace vx
