// Reading a user dictionary that holds lines which are no text: the other
// words load, the file is named in a trace, and nothing is written back by
// the reading itself.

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

}  // namespace
}  // namespace vx
