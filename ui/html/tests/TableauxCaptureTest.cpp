// A table laid out with the real fonts (Liberation) and painted into a
// bitmap; the image is saved for review beside the other captures.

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

bool Contient(const TRect& AExterieur, const TRect& AInterieur) {
    return AExterieur.Left <= AInterieur.Left && AInterieur.Right <= AExterieur.Right &&
           AExterieur.Top <= AInterieur.Top && AInterieur.Bottom <= AExterieur.Bottom;
}

TEST(CaptureTableaux, WordsStayInTheirCells) {
    tests::PreparerPolices();
    TBitmap image;
    tests::PreparerBlanc(image, 360, 300);
    THoteCanvas hote(image.Canvas());
    THtmlDocument document(&hote);
    document.SetCouleursAuto(false);
    document.SetHTMLString(
        u"<table border=\"1\" cellpadding=\"3\" style=\"width:100%\">"
        u"<caption>Tableau des essais</caption>"
        u"<tr><th>Nom</th><th>Valeur</th><th>Remarque</th></tr>"
        u"<tr><td rowspan=\"2\" style=\"background-color:#e0f0ff\">Deux lignes</td>"
        u"<td style=\"text-align:right\">12</td><td>Une remarque assez longue pour passer à "
        u"la ligne dans sa colonne</td></tr>"
        u"<tr><td colspan=\"2\" style=\"vertical-align:center\">Sur deux colonnes</td></tr>"
        u"</table>Après le tableau.");
    // After the source, which resets the document's font.
    document.SetDefaultFont(u"Arial", 10, {});
    TypeDrawErrors erreurs;
    const TRect resultat = document.Draw({0, 0, 360, 300}, {doViewerMode}, erreurs);
    const QImage& pixels = *image.Canvas().Image();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(pixels.save(dossier + "/Tableau.png"));

    EXPECT_TRUE(erreurs.EstVide());
    EXPECT_LE(tests::BoiteEncre(pixels, {0, 0, 360, 300}).Bottom, resultat.Bottom);
    // Every word has ink, inside the box of its cell.
    int mots = 0;
    for (const THtmlContent* n : document.FFlatChildNodes) {
        if (!THtmlDocument::TestInLineType(n, {hiText})) continue;
        const auto& textes = static_cast<const THtmlInLine*>(n)->FTextArray;
        ASSERT_EQ(textes.size(), n->FRects.size());
        const THtmlContent* cellule = n->FParent;
        const bool dansUneCellule = THtmlDocument::TestBlockType(cellule, {hbTd, hbTh});
        for (std::size_t i = 0; i < textes.size(); ++i) {
            if (textes[i].find_first_not_of(u' ') == String::npos) continue;
            ++mots;
            EXPECT_FALSE(tests::BoiteEncre(pixels, n->FRects[i]).EstVide())
                << Utf16VersUtf8(textes[i]);
            if (dansUneCellule) {
                EXPECT_TRUE(Contient(cellule->FRects.at(0), n->FRects[i]))
                    << Utf16VersUtf8(textes[i]);
            }
        }
    }
    EXPECT_GT(mots, 15);
    // The long remark wraps inside its column rather than widening the
    // table past the page.
    const THtmlContent& table = *document.FFlatChildNodes.at(0);
    EXPECT_LE(table.FRects.at(0).Right, 360 - 3);
}

}  // namespace
}  // namespace vx
