// The sheet of badges: one glyph at 32 pixels with each badge kind (and so
// each badge background), normal and disabled, and text badges, saved as
// build/default/ui/icones/sorties/OrnafontBadges.png for review. Each
// badge is checked where it lands.

#include <gtest/gtest.h>

#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/Superpositions.h"
#include "ui/icones/tests/OutilsGlyphes.h"

namespace vx {
namespace {

using tests::BitmapBlanc;

constexpr TypeCodeChar kEnveloppe = 0xF0E0;
constexpr int kCote = 32, kCase = 44, kColonnes = 16;

// A badged box is at least as wide as high, and its badge lies in the
// right part of it, up to its right edge: drawn with the glyph itself
// white on white, only the badge leaves ink.
void VerifierBadge(const TypeInfoChar& AInfo, const std::string& ANom) {
    auto bitmap = BitmapBlanc(60, 60);
    TypeInfoChar info = AInfo;
    info.FontColor = clWhite;
    const TRect zone{10, 10, 10 + kCote, 10 + kCote};
    const TRect boite =
        DessinerInfoChar(bitmap->Canvas(), zone, info, taLeftJustify, vaTop, clWhite);
    EXPECT_GE(boite.Largeur(), boite.Hauteur()) << ANom;
    const tests::TypeEncre badge =
        tests::EncreOu(bitmap->Image(), [](QRgb p) { return qGray(p) < 235; });
    ASSERT_GT(badge.Nombre, 4) << ANom;
    EXPECT_LE(badge.Boite.Right, boite.Right + 1) << ANom;
    EXPECT_GE(badge.Boite.Right, boite.Right - boite.Largeur() / 4) << ANom;
    EXPECT_GE(badge.Boite.Left, boite.Left + boite.Largeur() / 3) << ANom;
}

TEST(PlancheBadges, ChaqueFondDeBadgeNormalEtInactif) {
    tests::PreparerPolicesEtOrnafont();
    const auto genres = DefinitionsSuperpositions();
    std::vector<TypeInfoChar> infos;
    std::vector<std::string> noms;
    for (std::size_t g = 1; g < genres.size(); ++g)
        for (const TypeOrnafontState etat : {efsNormal, efsDisabled}) {
            infos.push_back(TypeInfoChar::CreateFull(kEnveloppe, genres[g].Genre,
                                                     g % 3 == 0 ? vaBottom : vaTop, fcNone, etat));
            noms.push_back(QString::fromUtf16(genres[g].NomGlyphe).toStdString() +
                           (etat == efsDisabled ? " (inactif)" : ""));
        }
    for (const StringView texte : {u"1", u"12", u"A"})
        for (const TypeOrnafontState etat : {efsNormal, efsDisabled}) {
            infos.push_back(
                TypeInfoChar::CreateFullSupText(kEnveloppe, texte, vaTop, fcBlue, etat));
            noms.push_back("texte " + QString::fromUtf16(texte.data(), texte.size()).toStdString());
        }

    const int lignes = static_cast<int>((infos.size() + kColonnes - 1) / kColonnes);
    TBitmap planche(kColonnes * kCase, lignes * kCase);
    TCanvas& canvas = planche.Canvas();
    // A grey ground, so that the white badge backgrounds show.
    canvas.Brush.Color = RGB(225, 225, 225);
    canvas.FillRect({0, 0, kColonnes * kCase, lignes * kCase});
    canvas.Font.SetColor(clBlack);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const int x = static_cast<int>(i % kColonnes) * kCase + 6,
                  y = static_cast<int>(i / kColonnes) * kCase + 6;
        DessinerInfoChar(canvas, {x, y, x + kCote, y + kCote}, infos[i], taLeftJustify, vaTop,
                         clWhite);
        VerifierBadge(infos[i], noms[i]);
    }
    tests::SauverPourRevue(planche.ImageDessinee(), "OrnafontBadges");
}

}  // namespace
}  // namespace vx
