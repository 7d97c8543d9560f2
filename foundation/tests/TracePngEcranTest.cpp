#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "foundation/traces/SortieDebogueur.h"
#include "foundation/traces/TracePngEcran.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

// Switches the collector on for one test and leaves it off and empty.
// The test and the provider cannot be read back: none, their default, is
// put back.
class DebuggerListeImage : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        TDebuggerListeImage::Reset();
        ReglerVers<std::function<bool()>>(&TDebuggerListeImage::DefinirTestActivation, nullptr,
                                          [this] { return FActif; });
    }
    void TearDown() override { TDebuggerListeImage::Reset(); }
    bool FActif = true;
};

TEST_F(DebuggerListeImage, RienNEstCollecteQuandLOptionEstEteinte) {
    FActif = false;
    TDebuggerListeImage::TraceImgRessource(u"LOGO");
    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Count(), 0);
    TDebuggerListeImage::DefinirTestActivation(nullptr);
    EXPECT_FALSE(TDebuggerListeImage::Actif());
    TDebuggerListeImage::TraceImgRessource(u"LOGO");
    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Count(), 0);
}

TEST_F(DebuggerListeImage, UnEnsembleParGenreSansDoublons) {
    TDebuggerListeImage::TraceImgRessource(u"LOGO");
    TDebuggerListeImage::TraceImgRessource(u"FOND");
    TDebuggerListeImage::TraceImgRessource(u"LOGO");
    TDebuggerListeImage::TraceOrnafontChar(u"\uE846");
    TDebuggerListeImage::TraceTexteBrut(u"Bonjour");
    // Ignored: empty, and the one-character NUL text.
    TDebuggerListeImage::TraceTexteBrut(u"");
    TDebuggerListeImage::TraceTexteBrut(String(1, u'\0'));
    TDebuggerListeImage::TraceOrnafontChar(String(1, u'\0'));

    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Items(), (std::vector<String>{u"FOND", u"LOGO"}));
    EXPECT_EQ(TDebuggerListeImage::Liste(dtOrnaChar).Items(), (std::vector<String>{u"\uE846"}));
    EXPECT_EQ(TDebuggerListeImage::Liste(dtTextBrut).Items(), (std::vector<String>{u"Bonjour"}));

    TDebuggerListeImage::Reset();
    for (TDebugType g : {dtOrnaChar, dtPng, dtTextBrut})
        EXPECT_EQ(TDebuggerListeImage::Liste(g).Count(), 0);
}

TEST_F(DebuggerListeImage, DescriptionDesCaracteresDeLaPolice) {
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0xEA46), u"#EA46");
    int appels = 0;
    using TFournisseur = std::function<std::vector<TypeNomGlyphe>()>;
    ReglerVers<TFournisseur>(&TDebuggerListeImage::DefinirFournisseurNomsGlyphes, nullptr, [&] {
        ++appels;
        return std::vector<TypeNomGlyphe>{{u"C_icon_diode", 59974}, {u"C_icon_direction", 0xE001}};
    });
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(59974), u"C_icon_diode #EA46");
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0xE001), u"C_icon_direction #E001");
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0x41), u"#0041");
    EXPECT_EQ(TDebuggerListeImage::NomsGlyphesOrnafont().size(), 2u);
    EXPECT_EQ(appels, 1);  // asked once, then kept
}

TEST(SortieDebogueur, LeTexteFormateVaALaSortieDuDebogueur) {
    ::testing::internal::CaptureStderr();
    TracerDansDebogueur(u"oubli de fermeture de commit ou rollback transaction %s",
                        {String(u"T1")});
    TracerDansDebogueur(u"%d", {String(u"pas un nombre")});
    EcrireDansDebogueur(u"é");
    const std::string sortie = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(sortie.find("oubli de fermeture de commit ou rollback transaction T1"),
              std::string::npos);
    EXPECT_EQ(sortie.find("pas un nombre"), std::string::npos);
    EXPECT_NE(sortie.find("\xC3\xA9"), std::string::npos);
}

}  // namespace
}  // namespace vx
