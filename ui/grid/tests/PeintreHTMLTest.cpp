// The HTML painters on the grid's bitmap: search matches highlighted in a
// selected row, the selection marks a document carries, link nodes, the
// cached documents a paint pass lists, exports; and the marked HTML of a
// cell's text.

#include <gtest/gtest.h>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/grid/tests/PeintresImagesEssai.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {
namespace {

// The tests tell the selected row from the search highlight by colour alone, so this value must
// differ from clHighlight.
constexpr TColor kAccentGris{0x776E6B};

// Checks each drawing from two sides: the marks left on the document's nodes, and the pixels left
// on the grid's bitmap.
class PeintreHTML : public tests::PeintresEssai {
protected:
    PeintreHTML() { Grille->SetCouleurSelectionCourante(kAccentGris); }

    // Fills the 200 by 20 cell with kFond before returning it, so ink from an earlier drawing at
    // the same height is not counted again.
    TRect Cellule(int ATop = 10) {
        const TRect r{10, ATop, 210, ATop + 20};
        PeindreBitmap(r, kFond);
        return r;
    }
    // Walks the flat list rather than the tree, so nested nodes are counted and the result
    // compares directly with the list's size.
    static int NoeudsSelectionnes(const THtmlDocument& ADoc) {
        int n = 0;
        for (const THtmlContent* noeud : ADoc.FFlatChildNodes) n += noeud->FSelected ? 1 : 0;
        return n;
    }
    // Search matches are marked with FInternalUse and selection with FSelected, which lets a test
    // require one without the other.
    static int Surlignes(const THtmlDocument& ADoc) {
        int n = 0;
        for (const THtmlContent* noeud : ADoc.FFlatChildNodes) n += noeud->FInternalUse ? 1 : 0;
        return n;
    }
};

// The searched word is upper case without accents, yet it has to match "école" in the text.
TEST_F(PeintreHTML, UnMotChercheEstSurligneMemeDansUneLigneSelectionnee) {
    const TColor surlignage = ColorToRGB(clHighlight);
    ASSERT_NE(surlignage, kAccentGris);
    const TRect r = Cellule();
    Grille->SetMotsRecherche({u"ECOLE"});
    Grille->DrawStdHTML(r, u"école primaire", {gdSelected});
    const THtmlDocument& doc = Grille->DocumentHtml();
    EXPECT_GT(Surlignes(doc), 0);
    // No selection mark is left: the match shows against the row.
    EXPECT_EQ(NoeudsSelectionnes(doc), 0);
    EXPECT_FALSE(doc.FSelected);
    // The highlight lies behind the first word only.
    const auto [gauche, droite] = ColonnesDe(r, surlignage);
    ASSERT_GE(gauche, r.Left);
    EXPECT_LE(gauche, r.Left + 6);
    // The bound is the 4 pixel margin, the width of the first word with its space, and 2 pixels of
    // slack; a highlight running on under "primaire" would pass it.
    EXPECT_LT(droite, r.Left + 4 + Canvas().TextWidth(u"école ") + 2);
    EXPECT_GT(Compter(r, kAccentGris), 0);
    Sauver(QStringLiteral("html-recherche"));
}

TEST_F(PeintreHTML, SansRechercheLaSelectionMarqueToutLeDocument) {
    const TRect r = Cellule();
    Grille->SetMotsRecherche({u"ECOLE"});
    // This first drawing leaves search marks behind. The next one has the same text and state and
    // differs only in its words, so reusing the parsed document as it stands would keep the old
    // highlight.
    Grille->DrawStdHTML(r, u"école primaire", {gdSelected});
    Grille->SetMotsRecherche({});
    Grille->DrawStdHTML(r, u"école primaire", {gdSelected});
    // A reference to the grid's own document, so the counts made after the last drawing below read
    // its new state.
    const THtmlDocument& doc = Grille->DocumentHtml();
    // The search highlight went with a new parse.
    EXPECT_FALSE(doc.FWordsSelected);
    EXPECT_EQ(Surlignes(doc), 0);
    EXPECT_EQ(NoeudsSelectionnes(doc), static_cast<int>(doc.FFlatChildNodes.size()));
    EXPECT_EQ(Compter(r, ColorToRGB(clHighlight)), 0);
    // The row's accent fills the cell.
    EXPECT_EQ(Pixel(r.Left + 1, r.Top + 1), kAccentGris);

    Grille->DrawStdHTML(r, u"école primaire", {});
    EXPECT_EQ(NoeudsSelectionnes(doc), 0);
    EXPECT_NE(Pixel(r.Left + 1, r.Top + 1), kAccentGris);
}

TEST_F(PeintreHTML, UnLienSeulPrendLAccentEtRetrouveSaCouleurEnsuite) {
    THtmlDocument doc;
    doc.SetHTMLString(u"<div>avant <a href=\"x\">lien</a> après</div>");
    const TRect r = Cellule();
    // A first drawing parses the document and finds its link.
    Grille->DrawStdHTMLCache(r, &doc, {});
    THtmlContent* lien = nullptr;
    for (THtmlContent* noeud : doc.FFlatChildNodes) {
        // A node that is its own link parent is the anchor itself, not the text inside it.
        if (THtmlDocument::GetAHrefParent(noeud) == noeud) lien = noeud;
    }
    ASSERT_NE(lien, nullptr);
    // Selecting the link overwrites this colour in the node, so it is noted first to check that
    // the last drawing puts it back.
    const TColor couleurLien = lien->FColors[fcsBkg];

    Grille->DrawStdHTMLCache(r, &doc, {gdSelected}, lien);
    EXPECT_TRUE(lien->FSelected);
    EXPECT_FALSE(doc.FSelected);
    // The link is marked together with its direct children: with a single text node inside, the
    // count is 2.
    EXPECT_EQ(NoeudsSelectionnes(doc), 1 + static_cast<int>(lien->FChildNodes.size()));
    EXPECT_EQ(lien->FColors[fcsBkg], kAccentGris);
    // The rest of the cell has the look of a row that is not selected.
    EXPECT_EQ(Pixel(r.Left + 1, r.Top + 1), Grille->CouleurFondEtat({}));

    Grille->DrawStdHTMLCache(r, &doc, {});
    EXPECT_EQ(lien->FColors[fcsBkg], couleurLien);
    EXPECT_EQ(NoeudsSelectionnes(doc), 0);
}

TEST_F(PeintreHTML, UnDocumentEnCacheAnalyseDeNouveauEstMarqueDeNouveau) {
    THtmlDocument doc;
    doc.SetHTMLString(u"<b>Dupont</b> et fils");
    const TRect r = Cellule();
    Grille->DrawStdHTMLCache(r, &doc, {gdSelected});
    ASSERT_EQ(NoeudsSelectionnes(doc), static_cast<int>(doc.FFlatChildNodes.size()));
    // Its column parses it again between two passes: the same selection
    // must not be taken for marks already there.
    doc.PrepareDocument();
    ASSERT_EQ(NoeudsSelectionnes(doc), 0);
    Grille->DrawStdHTMLCache(r, &doc, {gdSelected});
    EXPECT_EQ(NoeudsSelectionnes(doc), static_cast<int>(doc.FFlatChildNodes.size()));
}

TEST_F(PeintreHTML, LesDocumentsEnCacheSontListesUneFoisEtRetiresQuandIlsPartent) {
    bool detruit = false;
    {
        THtmlDocument doc;
        // Set before the first drawing, because the grid uses the same FOnDestroy to learn that a
        // listed document is going and must still call the handler it found there.
        doc.FOnDestroy = [&](THtmlDocument*) { detruit = true; };
        doc.SetHTMLString(u"<b>Dupont</b>");
        THtmlDocument vide;
        const TRect r = Cellule();
        Grille->DrawStdHTMLCache(r, &doc, {});
        Grille->DrawStdHTMLCache(r, &doc, {gdSelected});
        Grille->DrawStdHTMLCache(r, &vide, {});
        // Three drawings give one entry: the first document is listed once although drawn twice,
        // and the one without HTML is not listed.
        ASSERT_EQ(Grille->DocumentsHtml().size(), 1u);
        EXPECT_EQ(Grille->DocumentsHtml().front(), &doc);
    }
    EXPECT_TRUE(Grille->DocumentsHtml().empty());
    // The document's own destruction handler still ran.
    EXPECT_TRUE(detruit);
}

TEST_F(PeintreHTML, UnDocumentQuiSurvitALaGrilleNeLaCherchePlus) {
    auto doc = std::make_unique<THtmlDocument>();
    doc->SetHTMLString(u"<b>Dupont</b>");
    Grille->DrawStdHTMLCache(Cellule(), doc.get(), {});
    ASSERT_EQ(Grille->DocumentsHtml().size(), 1u);
    bool detruit = false;
    // The grid goes with the form, so the fixture's pointer is cleared rather than left dangling.
    Forme.reset();
    Grille = nullptr;
    // The capture moves the handler left by the drawing out before the new one replaces it.
    // Calling it now, with the grid already destroyed, checks that it no longer reaches for the
    // grid.
    doc->FOnDestroy = [&, suite = std::move(doc->FOnDestroy)](THtmlDocument* ADoc) {
        suite(ADoc);
        detruit = true;
    };
    doc.reset();
    EXPECT_TRUE(detruit);
}

TEST_F(PeintreHTML, UnDocumentSimpleSePeintSurLeFondDeLaCelluleAUneMargeDuBord) {
    THtmlDocument doc;
    doc.SetHTMLString(u"Dupont");
    // With no margin of its own in the document, the 4 pixels measured below can only come from
    // the painter.
    doc.FDocMargin = 0;
    const TRect r = Cellule();
    // The brush's colour is not the cell's background.
    Canvas().Brush.Color = TColor(0x00FFFF);
    Grille->DessinerCelluleHTML(r, doc, {}, nullptr, TVelmontListe::TModeCelluleHTML::Simple,
                                false);
    // Sampled in the bottom right corner, which the short text does not reach.
    const TColor fond = Pixel(r.Right - 2, r.Bottom - 2);
    EXPECT_EQ(fond, Grille->CouleurFondEtat({}));
    const int encre = PremiereColonneEncre(r, fond);
    EXPECT_GE(encre, r.Left + 4);
    EXPECT_LE(encre, r.Left + 4 + 2);
}

TEST_F(PeintreHTML, LExportRecoitLeHTMLSansRienDessiner) {
    const TRect r = Cellule();
    // Red makes any stray drawing visible: at the end all 200 x 20 = 4000 pixels must still be
    // red.
    PeindreBitmap(r, clRed);
    TCanvasExportCSV info(Canvas(), 0, 0, meCalcInfoCell);
    info.PrepareNextCellExportCSV(r);
    Grille->SetCanvasExport(&info);
    EXPECT_EQ(Grille->DrawStdHTML(r, u"<b>Dupont</b> &amp; fils", {}), TRect{});
    // The export canvas is a local the grid was given by address, so it is detached as soon as its
    // text has been produced.
    Grille->SetCanvasExport(nullptr);
    int largeur = 0;
    const String texte = info.GetTexte();
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(texte));
    EXPECT_EQ(Trim(VXHTMLUtils::RetirerMarqueurHTML(texte, largeur, 0)),
              u"<b>Dupont</b> &amp; fils");

    TCanvasExportCSV csv(Canvas(), 0, 0, meCSV);
    csv.PrepareNextCellExportCSV(r);
    Grille->SetCanvasExport(&csv);
    Grille->DrawStdHTML(r, u"<b>Dupont</b> &amp; fils", {});
    Grille->SetCanvasExport(nullptr);
    // The CSV mode receives plain text: the tags are dropped and the entity becomes "&" again.
    EXPECT_EQ(csv.GetTexte(), u"Dupont & fils");

    TCanvasExportCSV mesure(Canvas(), 0, 0, meCalcSize);
    mesure.PrepareNextCellExportCSV(r);
    Grille->SetCanvasExport(&mesure);
    Grille->DrawStdHTML(r, u"<b>Dupont</b>", {});
    Grille->SetCanvasExport(nullptr);
    // More than the 4 pixel margin alone, so the text itself was measured.
    EXPECT_GT(mesure.GetWidth(), 4);
    EXPECT_EQ(Compter(r, clRed), r.Largeur() * r.Hauteur());
}

TEST_F(PeintreHTML, LeTexteHTMLDUneCelluleEstUnDivMarque) {
    const int taille = Grille->GetCanvasDessin()->Font.Size();
    const String attendu = Format(
        u"<velmonthtml!>[0]<div style=\"font-weight:bold;color: Red; "
        u"font-size: %dpt;\" overrideftsize>Dupont &amp; fils</div>",
        {taille});
    // Plain text is escaped, and the marker carries width 0 as none was given. The clNone
    // background adds no style; only the second colour, the text's, is written.
    EXPECT_EQ(Grille->TexteHTMLCellule(u"Dupont & fils", {clNone, clRed}, {fsBold}), attendu);
    // Without styles or colours only the size is set.
    const String simple = Grille->TexteHTMLCellule(u"a<b", {}, {});
    EXPECT_NE(simple.find(u"style=\" font-size: "), String::npos) << simple.size();
    EXPECT_NE(simple.find(u">a&lt;b</div>"), String::npos);
    // Blank text gives an empty string, not an empty div.
    EXPECT_EQ(Grille->TexteHTMLCellule(u"  \t ", {}, {}), u"");
}

// The marker decides how the text is treated: here "&" stays as it is, whereas unmarked text has
// it escaped. The width 120 passes from the incoming marker to the one in the result.
TEST_F(PeintreHTML, UnTexteDejaHTMLGardeSaLargeurEtSonBalisage) {
    const String html = VXHTMLUtils::AjouterMarqueurHTML(u"<b>x</b> & y", 120);
    const String resultat = Grille->TexteHTMLCellule(html, {}, {});
    int largeur = 0;
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(resultat));
    const String corps = VXHTMLUtils::RetirerMarqueurHTML(resultat, largeur, 0);
    EXPECT_EQ(largeur, 120);
    EXPECT_NE(corps.find(u"><b>x</b> & y</div>"), String::npos);

    // This variant takes its text as markup even without a marker, so the tags are not escaped,
    // and it writes the caller's width. The variable still holds 120 here, so reading 75 proves
    // the new marker was parsed.
    const String large = Grille->TexteHTMLCelluleLargeur(u"<i>z</i>", {}, {}, 75);
    EXPECT_NE(VXHTMLUtils::RetirerMarqueurHTML(large, largeur, 0).find(u"><i>z</i></div>"),
              String::npos);
    EXPECT_EQ(largeur, 75);
}

}  // namespace
}  // namespace vx
