// The debug vocabulary: joining fragments by kind, the command list, and
// the texts the debug views write.

#include <gtest/gtest.h>

#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/debug/I_InfoDebug.h"

namespace vx {
namespace {

// Three calls give two entries: a second text of one kind is joined with <br>, since the result is
// shown as HTML, while another kind gets its own entry.
TEST(InfoDebug, UnSecondTexteDuMemeGenreSuitApresUnSautDeLigne) {
    TypeDicoDebug dico;
    dico.AppendOrSetValueDbg(dgInfos, u"a");
    dico.AppendOrSetValueDbg(dgInfos, u"b");
    dico.AppendOrSetValueDbg(dgErreur, u"e");
    EXPECT_EQ(dico.at(dgInfos), String(u"a<br>b"));
    EXPECT_EQ(dico.at(dgErreur), String(u"e"));
    EXPECT_EQ(dico.size(), 2u);
}

// The argument is passed by reference and is null after the call, so the caller must not use the
// merged dictionary again. A null argument is accepted.
TEST(InfoDebug, FusionnerJointParGenreEtLibereLArgument) {
    TypeDicoDebug dico;
    dico.AppendOrSetValueDbg(dgErreur, u"x");
    auto autre = std::make_unique<TypeDicoDebug>();
    autre->AppendOrSetValueDbg(dgErreur, u"y");
    autre->AppendOrSetValueDbg(dgRecommande, u"r");
    dico.MergeAndFreeDico(autre);
    EXPECT_EQ(autre, nullptr);
    EXPECT_EQ(dico.at(dgErreur), String(u"x<br>y"));
    EXPECT_EQ(dico.at(dgRecommande), String(u"r"));

    std::unique_ptr<TypeDicoDebug> rien;
    dico.MergeAndFreeDico(rien);
    EXPECT_EQ(dico.size(), 2u) << "merging nothing changes nothing";
}

TEST(InfoDebug, LesCommandesPartagentUnGestionnaireEtSeDistinguentParLeurTag) {
    TDbgCommandList commandes;
    std::vector<std::int32_t> recus;
    // The handler receives the command itself, so one function can serve several commands and read
    // the Tag to tell them apart.
    auto montrer = [&recus](const TDbgCommand& ACmd) { recus.push_back(ACmd.Tag); };
    commandes.AddCommand(u"Montrer le titre", montrer, 1);
    commandes.AddCommand(u"Cacher le titre", montrer, 0);
    ASSERT_EQ(commandes.size(), 2u);
    EXPECT_EQ(commandes[1].Name, String(u"Cacher le titre"));
    EXPECT_FALSE(commandes[0].Event) << "no event";
    EXPECT_EQ(commandes[0].Data, nullptr);
    // Execute does not know which command it belongs to; the caller passes it in.
    for (const TDbgCommand& c : commandes) c.Execute(c);
    EXPECT_EQ(recus, (std::vector<std::int32_t>{1, 0}));
}

TEST(InfoDebug, TextesDesVues) {
    // Left and top come first, then right and bottom.
    EXPECT_EQ(RectVersTexte({1, -2, 30, 40}), String(u"(1,-2) (30,40)"));
    EXPECT_EQ(TexteErreurDebug(u"Pas de skin"),
              String(u"<div style=\"color: red; font-weight: bold;\">Pas de skin</div>"));
}

TEST(InfoDebug, CodeEtNomDUnGlyphe) {
    TDebuggerListeImage::DefinirFournisseurNomsGlyphes([] {
        return std::vector<TypeNomGlyphe>{{u"C_icon_bug", 0xF188}};
    });
    // The code is written in hexadecimal with at least four digits, as 0041 for 'A' below; code 0
    // gives an empty text.
    EXPECT_EQ(CodeEtNomGlyphe(0xF188), String(u"#F188: C_icon_bug"));
    EXPECT_EQ(CodeEtNomGlyphe(u'A'), String(u"#0041:")) << "no glyph, no name";
    EXPECT_EQ(CodeEtNomGlyphe(0), String());
    // The provider is shared by the whole program, so it is taken away again for the tests that
    // follow.
    TDebuggerListeImage::DefinirFournisseurNomsGlyphes(nullptr);
}

}  // namespace
}  // namespace vx
