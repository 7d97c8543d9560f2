// Documents laid out with the real fonts (Liberation) and painted into a
// bitmap through the canvas host; the images are saved for review in the
// build folder (ui/html/sorties/). The checks are relations that hold
// whatever the font's exact metrics.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

struct TCapture {
    mutable TBitmap Image;
    std::unique_ptr<THoteCanvas> Hote;
    std::unique_ptr<THtmlDocument> Document;
    TypeDrawErrors Erreurs;
    TRect Resultat;

    TCapture(StringView ASource, int ALargeur, int AHauteur, TypeDrawOptions AOptions = {}) {
        tests::PreparerPolices();
        tests::PreparerBlanc(Image, ALargeur, AHauteur);
        Hote = std::make_unique<THoteCanvas>(Image.Canvas());
        Document = std::make_unique<THtmlDocument>(Hote.get());
        // Both reset the document's font: 10 points come after them.
        Document->SetCouleursAuto(false);
        Document->SetHTMLString(ASource);
        Document->SetDefaultFont(u"Arial", 10, {});
        Resultat = Document->Draw({0, 0, ALargeur, AHauteur}, AOptions, Erreurs);
    }
    const QImage& Pixels() const { return *Image.Canvas().Image(); }
    void Sauver(const char* ANom) const {
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        EXPECT_TRUE(Pixels().save(dossier + "/" + ANom + ".png")) << ANom;
    }
    bool Sombre(int X, int Y) const { return (Pixels().pixel(X, Y) & 0xFF) < 128; }
};

TEST(Capture, ParagraphsListsAndBorders) {
    TCapture c(
        u"<h2>Titre</h2><p>Un paragraphe assez long pour passer à la ligne dans une "
        u"largeur de trois cents pixels.</p><p style=\"text-align:justify\">Texte justifié "
        u"sur plusieurs lignes, dont la dernière reste à gauche comme il se doit.</p>"
        u"<ul><li>un<ul><li>deux<ul><li>trois</li></ul></li></ul></li></ul>"
        u"<ol type=\"I\"><li>a</li><li>b</li><li>c</li><li>d</li></ol>"
        u"<blockquote>Une citation en retrait des deux côtés.</blockquote>"
        u"<span style=\"border:1px solid red;padding:1px\">Un cadre autour d'un texte "
        u"qui passe à la ligne</span><hr>"
        u"<div style=\"border:2px solid navy;border-radius:6px;outline:2px dotted red;"
        u"background-color:#ffffe0\">Une boîte</div>"
        u"<fieldset><legend>Légende</legend>Contenu du cadre, avec <mark>marque</mark>, "
        u"x<sup>2</sup> et H<sub>2</sub>O.</fieldset>",
        300, 700, {doViewerMode});
    c.Sauver("Documents");
    EXPECT_TRUE(c.Erreurs.EstVide());
    // Nothing is painted beyond the rect the layout says it used.
    const TRect encre = tests::BoiteEncre(c.Pixels(), {0, 0, 300, 700});
    EXPECT_LE(encre.Bottom, c.Resultat.Bottom);
    EXPECT_LE(encre.Right, 300);
    // Every drawn word has ink inside its rect (blanks have none).
    for (const THtmlContent* n : c.Document->FFlatChildNodes) {
        if (!THtmlDocument::TestInLineType(n, {hiText})) continue;
        const auto& mots = dynamic_cast<const THtmlInLine*>(n)->FTextArray;
        ASSERT_EQ(mots.size(), n->FRects.size());
        for (std::size_t i = 0; i < mots.size(); ++i) {
            if (mots[i].find_first_not_of(u' ') == String::npos) continue;
            EXPECT_FALSE(tests::BoiteEncre(c.Pixels(), n->FRects[i]).EstVide())
                << Utf16VersUtf8(mots[i]);
        }
    }
}

TEST(Capture, JustifiedLinesEndAtTheRightEdge) {
    TCapture c(
        u"<div style=\"text-align:justify\">Le renard brun saute par-dessus le chien "
        u"paresseux et repart aussitôt vers la forêt voisine.</div>",
        200, 200);
    c.Sauver("Justifie");
    const auto& mots = c.Document->FFlatChildNodes.at(1)->FRects;
    ASSERT_GT(mots.size(), 4u);
    // Each full line's last word ends at the right of the text area (with
    // its trailing blank, within a pixel); the last line does not.
    std::vector<int> droites;
    for (std::size_t i = 0; i + 1 < mots.size(); ++i)
        if (mots[i + 1].Top != mots[i].Top) droites.push_back(mots[i].Right);
    ASSERT_FALSE(droites.empty());
    const int plusADroite = *std::max_element(droites.begin(), droites.end());
    for (const int d : droites) EXPECT_GE(d, plusADroite - 12);
    EXPECT_LT(mots.back().Right, plusADroite - 12);
}

TEST(Capture, RoundedCornersOnScreenAndOnPaper) {
    // The radius reaches both the smooth (screen) and the plain (print)
    // drawing: the corner of the border box stays empty, its edges are
    // drawn, and the ink starts as far along the diagonal on both.
    std::vector<int> diagonales;
    for (const TypeDrawOptions options : {TypeDrawOptions{}, TypeDrawOptions{doPrintMode}}) {
        TCapture c(
            u"<div style=\"border:3px solid black;border-radius:30px;height:80px\">"
            u"</div>",
            120, 120, options);
        c.Sauver(options.Contient(doPrintMode) ? "ArrondiImpression" : "ArrondiEcran");
        const TRect& boite = c.Document->FFlatChildNodes.at(0)->FRects.at(1);
        EXPECT_FALSE(c.Sombre(boite.Left, boite.Top));
        EXPECT_TRUE(c.Sombre((boite.Left + boite.Right) / 2, boite.Top));
        EXPECT_TRUE(c.Sombre(boite.Left, (boite.Top + boite.Bottom) / 2));
        int i = 0;
        while (i < 40 && !c.Sombre(boite.Left + i, boite.Top + i)) ++i;
        diagonales.push_back(i);
    }
    EXPECT_GT(diagonales[0], 3);
    EXPECT_NEAR(diagonales[0], diagonales[1], 2);
}

TEST(Capture, GlyphMeasureComesFromTheIconFont) {
    // The canvas host lays the glyph out with the icon font's routine: a
    // badge makes the box at least as wide as high, and the box fits the
    // height asked.
    TCapture c(u"<ornafont ornacode=\"\uF00C\" ornasup=\"fsCheckAll\"/>", 100, 60);
    const auto& glyphe = dynamic_cast<const THtmlInLine&>(*c.Document->FFlatChildNodes.at(0));
    const TSizeHtml avecBadge =
        glyphe.MeasureOrnafontGlyph(glyphe.GetOrnafontInfoChar(0), TSizeHtml{40, 20});
    EXPECT_GE(avecBadge.cx, avecBadge.cy);
    EXPECT_GT(avecBadge.cy, 0);
    EXPECT_LE(avecBadge.cy, 20);
}

}  // namespace
}  // namespace vx
