// The grid's text painters read back from its bitmap at 96 DPI and zoom 1:
// where the text lands in its cell, how many lines a cell holds, the search
// boxes behind matched characters, grouping-row and title cells, the
// export offer that draws nothing, and the heights and text rectangles
// the painters' neighbours ask for.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "foundation/text/Utf.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/grid/tests/PeintresTexteEssai.h"
#include "ui/html/DrawHTML.h"

namespace vx {
namespace {

using tests::PeintresTexte;

// The search tests compare this value with pixels for exact equality, so a change to the painter's
// highlight colour has to be made here too.
constexpr TColor kBleuRecherche{0xE6D8AD};

// --- Where the text lands --------------------------------------------------

TEST_F(PeintresTexte, UnTexteAGaucheCommenceUneMargeDansLaCelluleEtADroiteFinitUneMargeAvant) {
    // Indents at 96 DPI, where one is one pixel; -1 is the cell margin (4).
    const struct {
        // Each row gives an indent and the distance it should leave. Only -1 falls back to the
        // cell margin; 0 is a real indent and puts the text flush against the cell's right edge.
        TAlignment Alignement;
        std::int32_t Retrait;
        int Bord;  // pixels between the text and the cell's edge it keeps to
    } cas[] = {{taLeftJustify, -1, 4},
               {taRightJustify, -1, 4},
               {taLeftJustify, 10, 10},
               {taRightJustify, 10, 10},
               {taRightJustify, 0, 0}};
    for (const auto& c : cas) {
        // The fill is only a starting point: DrawStdCell lays its own background, so ink is looked
        // for below against CouleurFondEtat({}) and not against white.
        const TRect cellule = Cellule({10, 30, 150, 52});
        const TRect texte = Grille->DrawStdCell(cellule, u"HHHH", {}, c.Alignement, {}, clDefault,
                                                bsSolid, vaCenter, c.Retrait);
        const TColor fond = Grille->CouleurFondEtat({});
        const int premiere = PremiereColonneEncre(cellule, fond);
        const int derniere = DerniereColonneEncre(cellule, fond);
        // A column of -1 means no ink was found. Stopping here keeps the edge comparisons below
        // from being made on that marker as if it were a position.
        ASSERT_GE(premiere, 0) << c.Alignement << " " << c.Retrait;
        if (c.Alignement == taLeftJustify) {
            EXPECT_EQ(texte.Left, cellule.Left + c.Bord) << c.Retrait;
            EXPECT_GE(premiere, cellule.Left + c.Bord) << c.Retrait;
            // Glyphs may start slightly inside their advance width, so the ink gets two pixels of
            // slack while the returned rectangle must be exact. With Left 10 and Bord 4 the
            // rectangle starts at 14 and the first ink lies in columns 14 to 16.
            EXPECT_LE(premiere, cellule.Left + c.Bord + 2) << c.Retrait;
        } else {
            EXPECT_EQ(texte.Right, cellule.Right - c.Bord) << c.Retrait;
            // Right is exclusive, hence the extra -1. With Right 150 and Bord 4 the text ends at
            // 146, so its last inked column is at most 145 and, with the same slack, at least 143.
            EXPECT_LE(derniere, cellule.Right - c.Bord - 1) << c.Retrait;
            EXPECT_GE(derniere, cellule.Right - c.Bord - 3) << c.Retrait;
        }
    }
}

TEST_F(PeintresTexte, UnTitreCentreSansRetraitOccupeToutELaLargeurDeLaCellule) {
    Grille->ReinitialiserPoliceCanvas();
    // The width has to be measured in bold, the style of the title text, because the cell is built
    // from it to the pixel: largeur + 4, less 2 on each side, leaves exactly the text.
    Canvas().Font.SetStyle({fsBold});
    const String titre = u"WWWW";
    const int largeur = Canvas().TextWidth(titre);
    // Two pixels to spare: with the cell margins the title would not fit.
    const TRect cellule = Cellule({10, 30, 10 + largeur + 4, 60});
    const TRect texte = Grille->DrawTitleExt(cellule, titre);
    EXPECT_EQ(texte.Left, cellule.Left + 2);
    EXPECT_EQ(texte.Right, cellule.Right - 2);
    const int premiere = PremiereColonneEncre(cellule, Grille->CouleurFondTitre());
    ASSERT_GE(premiere, 0);
    // Ink within the first four columns shows that the title really used the space that a normal
    // cell margin would have kept blank.
    EXPECT_LT(premiere, cellule.Left + 4);
}

// The text is far too long for the 80-pixel width, so the number of lines depends on the cell
// height alone. Each height is built from the measured line height, which keeps the cases valid
// for another font.
TEST_F(PeintresTexte, UneCelluleTropBassePourDeuxLignesDessineUneLigneCentree) {
    const String texte = u"mot mot mot mot mot mot mot mot mot mot mot mot";
    const int ligne = Ligne();
    const struct {
        int Hauteur;
        bool UneLigne;
    } cas[] = {{ligne + 3, true}, {2 * ligne + 4, false}, {3 * ligne + 4, false}};
    // With a margin of 4 the inner height is the cell height less 4. The second and third cells
    // therefore hold exactly two and three lines, while ligne + 3 leaves less than one full line
    // inside and falls back to the centred single line.
    for (const auto& c : cas) {
        const TRect cellule = Cellule({10, 20, 90, 20 + c.Hauteur});
        const TRect r = Grille->DrawStdCell(cellule, texte, {});
        if (c.UneLigne) {
            EXPECT_EQ(r.Top, cellule.Top + (c.Hauteur - ligne) / 2) << c.Hauteur;
            EXPECT_EQ(r.Hauteur(), ligne) << c.Hauteur;
        } else {
            // Whole lines only, as many as the cell's inner height holds.
            const int interieur = c.Hauteur - 2 * (Grille->GetMargeCellule() / 2);
            // The division must come before the multiplication: it drops the fraction of a line
            // that would not fit, so the result is a whole number of lines.
            EXPECT_EQ(r.Hauteur(), interieur / ligne * ligne) << c.Hauteur;
        }
        const TColor fond = Grille->CouleurFondEtat({});
        // Checking the ink as well as the rectangle ties the returned value to what was drawn: no
        // line may be painted above or below the area the painter reports.
        EXPECT_GE(PremiereLigneEncre(cellule, fond), r.Top) << c.Hauteur;
        EXPECT_LT(DerniereLigneEncre(cellule, fond), r.Bottom) << c.Hauteur;
    }
}

// The same text and cell are drawn with three option sets, and the returned rectangle tells them
// apart: its height shows whether the text wrapped, its right edge or width whether it was cut.
TEST_F(PeintresTexte, LesOptionsDuPeintreDeTexteDecidentDuRenvoiALaLigneEtDesPointsDeSuspension) {
    const String texte = u"mot mot mot mot mot mot mot mot mot mot mot mot";
    const int ligne = Ligne();
    const int largeurTexte = Canvas().TextWidth(texte);
    const struct {
        TDrawTextOptions Options;
        bool UneLigne;
        // Cut to the cell with an ellipsis rather than running past it.
        bool Coupe;
        const char* Nom;
    } cas[] = {{{}, false, true, "aucune"},
               {{dtoSingleLine}, true, true, "une ligne"},
               {{dtoSingleLine, dtoNoEllipsis}, true, false, "une ligne sans points"}};
    for (const auto& c : cas) {
        // Room for three lines: only the options make the text one line.
        const TRect cellule = Cellule({10, 20, 90, 20 + 3 * ligne + 4});
        // If the text fitted the cell, neither wrapping nor the ellipsis would come into play and
        // the three cases could not be told apart.
        ASSERT_GT(largeurTexte, cellule.Largeur());
        const TRect r = Grille->DessinerTexteCellule(cellule, texte, {}, -1, taLeftJustify,
                                                     vaCenter, {}, c.Options);
        if (c.UneLigne)
            EXPECT_EQ(r.Hauteur(), ligne) << c.Nom;
        else
            EXPECT_GT(r.Hauteur(), ligne) << c.Nom;
        // A cut text must stay inside the cell. Without the ellipsis the rectangle keeps the full
        // measured width, so it extends past the cell's right edge, and callers can't take the
        // result to be bounded by the cell.
        if (c.Coupe)
            EXPECT_LE(r.Right, cellule.Right) << c.Nom;
        else
            EXPECT_EQ(r.Largeur(), largeurTexte) << c.Nom;
    }
}

TEST_F(PeintresTexte, UnTexteVideNeDessineRienEtRendUnRectangleSansLargeur) {
    // Text made only of spaces and tabs counts as empty, just like a string of length zero.
    for (const String& texte : {String(), String(u"  \t ")}) {
        const TRect cellule = Cellule({10, 30, 100, 52}, clYellow);
        // bsClear asks for no background fill, so the yellow laid by Cellule must survive
        // untouched and any other pixel would count as ink.
        const TRect r =
            Grille->DrawStdCell(cellule, texte, {}, taLeftJustify, {}, clDefault, bsClear);
        // The empty result is not an all-zero rectangle: it keeps the cell's left edge and full
        // height, with Right equal to Left, so a caller can still place something at the text's
        // start.
        EXPECT_EQ(r, (TRect{cellule.Left, cellule.Top, cellule.Left, cellule.Bottom}));
        EXPECT_EQ(PremiereColonneEncre(cellule, clYellow), -1);
    }
}

// --- Search highlighting ---------------------------------------------------

TEST_F(PeintresTexte, LaRechercheMetUneBoiteBleueDerriereChaqueCaractereTrouveSansAccentNiCasse) {
    // Trouves has one mark per UTF-16 unit of Texte, so both strings must have the same length.
    // The decomposed é takes two units, the letter and its combining accent, which is why five
    // searched letters give six x marks in that row.
    const struct {
        const char16_t* Texte;
        const char16_t* Mot;
        const char* Trouves;  // one per character: x found, . not
    } cas[] = {
        {u"école primaire", u"ECOLE", "xxxxx........."},
        {u"Les ÉCOLES", u"ECOLE", "....xxxxx."},
        {u"abab ab", u"AB", "xxxx.xx"},
        {u"e\u0301cole.", u"ECOLE", "xxxxxx."},  // a decomposed é
        {u"sans rien", u"ECOLE", "........."},
    };
    for (const auto& c : cas) {
        Grille->SetMotsRecherche({c.Mot});
        const TRect cellule = Cellule({10, 30, 300, 52});
        const TRect r = Grille->DrawStdCell(cellule, c.Texte, {});
        // Copied into a String so that the loop can index it and take substrings in the same units
        // as the marks.
        const String texte = c.Texte;
        // The last row of each character's box, below the letters' ink.
        const int y = r.Top + Ligne() - 1;
        // The widths below must be taken in the plain style the cell was drawn with, whatever
        // style the painter left on the canvas.
        Canvas().Font.SetStyle({});
        for (std::size_t i = 0; i < texte.size(); ++i) {
            // The middle of character i is the width of the text before it plus half its own
            // width. Sampling the middle avoids the borders between boxes, where rounding could
            // pick the neighbour's colour.
            const int x = r.Left + Canvas().TextWidth(StringView(texte).substr(0, i)) +
                          Canvas().TextWidth(StringView(texte).substr(i, 1)) / 2;
            // Unmatched characters are checked too, so a box drawn too wide or over a whole word
            // fails as surely as a missing one.
            const TColor attendue =
                c.Trouves[i] == 'x' ? kBleuRecherche : Grille->CouleurFondEtat({});
            EXPECT_EQ(Canvas().Pixel(x, y), attendue) << Utf16VersUtf8(texte) << " character " << i;
        }
    }
}

// The text is wider than its cell, so the boxes have to be clipped. Three columns are read on one
// row: the last of the text area, the first of the right margin, and the first outside the cell.
TEST_F(PeintresTexte, LesBoitesDeRechercheSArretentAuBordDeLaZoneDeTexte) {
    Grille->SetMotsRecherche({u"ECOLE"});
    // The yellow area reaches 20 pixels past the cell's right edge, so a box spilling out of the
    // cell would show against it.
    Cellule({0, 30, 60, 52}, clYellow);
    const TRect cellule{10, 30, 40, 52};
    const TRect r = Grille->DrawStdCell(cellule, u"écoles écoles écoles", {});
    EXPECT_EQ(r.Right, cellule.Right - 4);
    const int y = r.Top + Ligne() - 1;
    // With Right 40, column 35 is the last one of the text area and column 36 opens the margin.
    // Column 35 must fall on a matched letter, so changing the text, font or cell width can break
    // this check without any clipping error.
    EXPECT_EQ(Canvas().Pixel(cellule.Right - 5, y), kBleuRecherche);
    EXPECT_EQ(Canvas().Pixel(cellule.Right - 4, y), Grille->CouleurFondEtat({}));
    EXPECT_EQ(Canvas().Pixel(cellule.Right, y), clYellow);
}

// The shared HTML document serves as a witness. Its line spacing is set to lsNormal before each
// drawing, and finding lsMemo afterwards shows that the painter went through the HTML engine.
TEST_F(PeintresTexte, UnTexteQuiSeRenvoieSousUneRechercheVaAuMoteurHTMLEnInterligneMemo) {
    const int hauteur = 3 * Ligne() + 4;
    const struct {
        const char16_t* Texte;
        bool EnHTML;
    } cas[] = {{u"école", false}, {u"une école primaire et une école maternelle", true}};
    for (const auto& c : cas) {
        // Needed on each pass: a value left by an earlier drawing would make a text drawn directly
        // look as if it had gone through HTML.
        Grille->DocumentHtml().FLineSpacing = lsNormal;
        Grille->SetMotsRecherche({u"ECOLE"});
        const TRect cellule = Cellule({10, 30, 90, 30 + hauteur});
        Grille->DrawStdCell(cellule, c.Texte, {});
        EXPECT_EQ(Grille->DocumentHtml().FLineSpacing == lsMemo, c.EnHTML)
            << Utf16VersUtf8(c.Texte);
        if (c.EnHTML) {
            // Read only in the HTML case; for the short word the document was not loaded by this
            // drawing, so its content says nothing.
            EXPECT_EQ(Grille->DocumentHtml().HTMLString(),
                      TVelmontListe::HTMLTexteCellule(c.Texte, taLeftJustify));
        }
    }
}

// The function is static and needs no grid, hence TEST without the fixture. The input covers both
// conversions: the ampersand is escaped, and the CR LF pair becomes a single break, not two.
TEST(HTMLTexteCellule, LeTexteEchappeVaDansUneDivAligneeCommeLaCellule) {
    const struct {
        TAlignment Alignement;
        const char16_t* Attendu;
    } cas[] = {
        {taLeftJustify, u"<div style=\"\">a &amp; b<br />c</div>"},
        {taRightJustify, u"<div style=\"text-align: right;\">a &amp; b<br />c</div>"},
        {taCenter, u"<div style=\"text-align: center;\">a &amp; b<br />c</div>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TVelmontListe::HTMLTexteCellule(u"a & b\r\nc", c.Alignement), c.Attendu);
}

// --- Members of the family -------------------------------------------------

TEST_F(PeintresTexte, UnCumulSansTexteRemplitDeLaCouleurDuNiveauEtRendUneLargeurNulle) {
    const TRect cellule = Cellule({10, 30, 100, 52}, clYellow);
    // An empty text still paints the whole cell in the level's colour, unlike the empty bsClear
    // cell above; only the returned rectangle collapses onto the left edge.
    const TRect r = Grille->DrawStdCumul(cellule, u"", {}, 2, 4);
    EXPECT_EQ(r.Left, cellule.Left);
    EXPECT_EQ(r.Right, cellule.Left);
    const TColor niveau = Grille->CouleurFondCumul({}, 2, 4);
    // If the level's colour were the yellow already there, the two pixel checks would pass even
    // when nothing had been painted.
    ASSERT_NE(niveau, clYellow);
    EXPECT_EQ(Canvas().Pixel(cellule.Left, cellule.Top), niveau);
    // Right and Bottom are exclusive, so this is the last pixel inside the cell. Together with the
    // first corner it shows that the fill spans both dimensions.
    EXPECT_EQ(Canvas().Pixel(cellule.Right - 1, cellule.Bottom - 1), niveau);
}

TEST_F(PeintresTexte, UnCumulAvecTexteLeDessineDansLaCouleurDuNiveauEtRendLePinceau) {
    Canvas().Brush.Color = clYellow;
    const TRect cellule = Cellule({10, 30, 150, 52});
    // Set after Cellule has painted, so that the value found at the end depends on DrawStdCumul
    // alone. The painter needs the level's colour to fill the cell and must put the caller's brush
    // colour back.
    Canvas().Brush.Color = clAqua;
    const TRect r = Grille->DrawStdCumul(cellule, u"Total", {}, 1, 2);
    EXPECT_EQ(r.Left, cellule.Left + 4);
    EXPECT_GT(r.Right, r.Left);
    EXPECT_EQ(Canvas().Brush.Color, clAqua);
    const TColor niveau = Grille->CouleurFondCumul({}, 1, 2);
    EXPECT_EQ(Canvas().Pixel(cellule.Left, cellule.Top), niveau);
    EXPECT_GE(PremiereColonneEncre(cellule, niveau), cellule.Left + 4);
}

// The cell is read down a single column. With a margin of 4 and rows 30 to 59, the bands are rows
// 30 to 33 and 56 to 59, and the field is rows 34 to 55.
TEST_F(PeintresTexte, UneCelluleEditableMontreUnChampBlancEntreDeuxBandesDeLaCouleurDeLaLigne) {
    const TColor bande = RGB(200, 100, 50);
    const TRect cellule = Cellule({10, 30, 100, 60}, clYellow);
    Grille->DessinerCelluleEditable(cellule, u"", {}, bande, taLeftJustify, clDefault, {});
    const int marge = Grille->GetMargeCellule();
    // Twenty pixels in, the column is well clear of the cell's left edge, so only the horizontal
    // bands and the field are crossed.
    const int x = cellule.Left + 20;
    EXPECT_EQ(Canvas().Pixel(x, cellule.Top), bande);
    EXPECT_EQ(Canvas().Pixel(x, cellule.Top + marge - 1), bande);
    EXPECT_EQ(Canvas().Pixel(x, cellule.Top + marge), clWhite);
    EXPECT_EQ(Canvas().Pixel(x, cellule.Bottom - marge - 1), clWhite);
    EXPECT_EQ(Canvas().Pixel(x, cellule.Bottom - marge), bande);
    EXPECT_EQ(Canvas().Pixel(x, cellule.Bottom - 1), bande);

    {
        // The block bounds the life of the dark mode object, so the selection check below comes
        // after it is gone. The cell is not refilled in between: black has to replace the white
        // field already drawn.
        tests::TModeSombre sombre(true);
        Grille->DessinerCelluleEditable(cellule, u"", {}, bande, taLeftJustify, clDefault, {});
        EXPECT_EQ(Canvas().Pixel(x, cellule.Top + marge), clBlack) << "dark mode";
    }

    // Has to precede the drawing. A selected cell ignores the bande argument and shows the
    // selection colour in both the band and the field.
    Grille->SetCouleurSelectionCourante(clHighlight);
    Grille->DessinerCelluleEditable(cellule, u"", {gdSelected}, bande, taLeftJustify, clDefault,
                                    {});
    // clHighlight names a system colour, so it is converted to the actual RGB value before being
    // compared with a pixel.
    EXPECT_EQ(Canvas().Pixel(x, cellule.Top), ColorToRGB(clHighlight));
    EXPECT_EQ(Canvas().Pixel(x, cellule.Top + marge), ColorToRGB(clHighlight));
}

// Both widths share the centre column 30. Width 40 gives a dash over columns 26 to 33, eight
// pixels; width 41 gives 26 to 34, nine pixels, so that the dash stays symmetrical around the
// middle pixel.
TEST_F(PeintresTexte, UneCelluleDesactiveePorteUnTiretAuCentreDeHuitPixelsOuNeufSiImpaire) {
    for (const int largeur : {40, 41}) {
        const TRect cellule = Cellule({10, 30, 10 + largeur, 50});
        Grille->DrawDeactivatedCell(cellule);
        const int cx = cellule.Left + largeur / 2, cy = cellule.Top + 10;
        // Exclusive end of the dash: fin - 1 is its last pixel and fin the first one back in the
        // background colour.
        const int fin = cx + 4 + largeur % 2;
        EXPECT_EQ(Canvas().Pixel(cx - 5, cy), Grille->CouleurFondDesactive()) << largeur;
        EXPECT_EQ(Canvas().Pixel(cx - 4, cy), Grille->CouleurLignes()) << largeur;
        EXPECT_EQ(Canvas().Pixel(fin - 1, cy), Grille->CouleurLignes()) << largeur;
        EXPECT_EQ(Canvas().Pixel(fin, cy), Grille->CouleurFondDesactive()) << largeur;
        // The row just above is still background at the dash's middle, so the dash does not extend
        // upwards from cy.
        EXPECT_EQ(Canvas().Pixel(cx, cy - 1), Grille->CouleurFondDesactive()) << largeur;
    }
}

TEST_F(PeintresTexte,
       UneCelluleOmbreeGardeSonFondSaufSelectionneeQuandLaGrilleSelectionneParCellule) {
    Grille->SetCouleurSelectionCourante(clHighlight);
    const TListKlxDrawState selection{gdSelected};
    // The selection colour needs both the option and the state. A selected cell in a grid without
    // goCellSelect keeps the shade as its background.
    const struct {
        bool ParCellule;
        TListKlxDrawState Etat;
        TColor Fond;
    } cas[] = {{false, {}, Grille->CouleurFondOmbre()},
               {false, selection, Grille->CouleurFondOmbre()},
               {true, {}, Grille->CouleurFondOmbre()},
               {true, selection, ColorToRGB(clHighlight)}};
    for (const auto& c : cas) {
        // The option is set or removed explicitly on every pass, so a case doesn't inherit it from
        // the previous one or from the grid's defaults.
        TListOptions options = Grille->Options();
        if (c.ParCellule)
            options.Inclure(goCellSelect);
        else
            options.Exclure(goCellSelect);
        Grille->SetOptions(options);
        const TRect cellule = Cellule({10, 30, 150, 52}, clYellow);
        // Red is a marker: finding it afterwards means the painter left the font colour alone.
        Canvas().Font.SetColor(clRed);
        Grille->DrawShadeCell(cellule, u"ombre", c.Etat);
        // The pixel sits in the top-right corner, away from the left-aligned word, so it shows
        // background and not a letter.
        EXPECT_EQ(Canvas().Pixel(cellule.Right - 2, cellule.Top + 1), c.Fond) << c.ParCellule;
        // Only an unselected cell takes the shade's text colour.
        const bool selectionnee = c.Etat.Contient(gdSelected);
        // The text colour follows the state alone, unlike the background: a selected cell keeps
        // the caller's red even when goCellSelect is off and its background is the shade.
        EXPECT_EQ(Canvas().Font.Color(), selectionnee ? clRed : Grille->CouleurPoliceOmbre())
            << c.ParCellule;
    }
}

TEST_F(PeintresTexte, UneCelluleFixeNonEditableADuFondNonEditableEtUneEditableDesBandes) {
    TListKlxDrawState fixeNonEditable{gdFixed, gdNotEditable};
    const TRect cellule = Cellule({10, 30, 100, 60}, clYellow);
    Grille->DrawStdCell(cellule, u"", fixeNonEditable);
    EXPECT_EQ(Canvas().Pixel(cellule.Left + 20, cellule.Top + 15),
              Grille->CouleurFondEtat(fixeNonEditable));

    // Fills the cell again, so the second drawing is judged on its own pixels and not on the
    // background left by the first.
    Cellule(cellule, clYellow);
    Grille->DrawStdCell(cellule, u"", {gdFixed});
    // The bands of an editable fixed cell take the background of a fixed cell that can't be
    // edited, so the two kinds blend into one another around the white field.
    const TColor bande = Grille->CouleurFondEtat(fixeNonEditable);
    EXPECT_EQ(Canvas().Pixel(cellule.Left + 20, cellule.Top), bande);
    EXPECT_EQ(Canvas().Pixel(cellule.Left + 20, cellule.Top + 15), clWhite);
}

// --- Titles ------------------------------------------------------------------

TEST_F(PeintresTexte, UnTitreEncadreACadrePuisLigneFixeAutourDeSonFond) {
    const TColor cadre = RGB(200, 60, 60);
    const TRect cellule = Cellule({10, 30, 110, 60}, clYellow);
    const TRect vide = Grille->DrawTitleExt(cellule, u"", cadre);
    // An empty title returns a rectangle of zero width, inset by the two border pixels at the
    // left, top and bottom.
    EXPECT_EQ(vide,
              (TRect{cellule.Left + 2, cellule.Top + 2, cellule.Left + 2, cellule.Bottom - 2}));
    // d counts pixels inwards from the edge: 0 is the frame, 1 the fixed line, 2 the title
    // background. The same d is applied from the left, right and bottom, where the -1 accounts for
    // exclusive edges.
    for (const int d : {0, 1, 2}) {
        const TColor attendue = d == 0   ? cadre
                                : d == 1 ? Grille->CouleurLignesFixes()
                                         : Grille->CouleurFondTitre();
        EXPECT_EQ(Canvas().Pixel(cellule.Left + d, cellule.Top + 15), attendue) << d;
        EXPECT_EQ(Canvas().Pixel(cellule.Right - 1 - d, cellule.Top + 15), attendue) << d;
        EXPECT_EQ(Canvas().Pixel(cellule.Left + 50, cellule.Bottom - 1 - d), attendue) << d;
    }
}

TEST_F(PeintresTexte, UnTitreLongTropLargeLaisseLaPlaceAuTitreCourt) {
    const String court = u"Dés.";
    Grille->ReinitialiserPoliceCanvas();
    Canvas().Font.SetStyle({fsBold});
    const int largeurCourt = Canvas().TextWidth(court);
    // The cell holds the short title with 10 pixels to spare, far too little for the long one. The
    // width of the returned rectangle then shows which of the two was drawn.
    const TRect etroite = Cellule({10, 0, 10 + largeurCourt + 10, 30});
    const TRect r = Grille->DrawTitle(etroite, u"Désignation de l'article", court);
    EXPECT_EQ(r.Largeur(), largeurCourt);
}

// When sizes are being computed, the cell's own width must not decide the title, or a narrow
// column could never grow to its long title. With goColSizing on, the short title is measured
// instead, even in a cell twice as wide as the long one.
TEST_F(PeintresTexte, LaMesureDesTaillesPrendLeTitreLongSaufQuandLUtilisateurTailleLesColonnes) {
    const String longTitre = u"Désignation de l'article", court = u"Dés.";
    Grille->ReinitialiserPoliceCanvas();
    // Measured in the reset font, without the bold used in the tests of drawn titles, since these
    // widths are compared with the one the export canvas reports.
    const int largeurLong = Canvas().TextWidth(longTitre);
    const int largeurCourt = Canvas().TextWidth(court);
    const struct {
        TModeExport Mode;
        bool TailleColonnes;
        int LargeurCellule, HauteurCellule;
        bool Long;
    } cas[] = {
        {meCalcSize, false, 20, 30, true},
        {meCalcSize, true, 2 * largeurLong, 30, false},
        {meCSV, false, 20, 30, false},
        {meCSV, false, 2 * largeurLong, 30, true},
        {meCSV, false, 2 * largeurLong, 5, false},
    };
    // The meCSV rows show the usual choice by size: the long title needs both enough width and
    // enough height, so a cell 5 pixels high gets the short one however wide it is.
    for (const auto& c : cas) {
        TListOptions options = Grille->Options();
        if (c.TailleColonnes)
            options.Inclure(goColSizing);
        else
            options.Exclure(goColSizing);
        Grille->SetOptions(options);
        const TRect cellule{0, 0, c.LargeurCellule, c.HauteurCellule};
        auto exportation =
            Exporter(c.Mode, cellule, [&] { Grille->DrawTitle(cellule, longTitre, court); });
        // The two modes are observed differently: size computation through the width recorded by
        // the canvas, CSV through the text it received.
        if (c.Mode == meCalcSize)
            EXPECT_EQ(exportation->GetWidth(), c.Long ? largeurLong : largeurCourt)
                << c.LargeurCellule;
        else
            EXPECT_EQ(exportation->GetTexte(), c.Long ? longTitre : court) << c.LargeurCellule;
    }
}

// --- The export offer --------------------------------------------------------

TEST_F(PeintresTexte, EnExportLeTexteVaAuCanvasDExportAvecSesCouleursEtRienNEstDessine) {
    // Filled only once, before the loop. The painters must leave it yellow, so a single one that
    // draws would make its own row and the following ones fail.
    const TRect cellule = Cellule({10, 30, 150, 52}, clYellow);
    const int marge = Grille->GetMargeCellule();
    TColor fondTotal, policeTotal;
    Grille->CouleursTotal({}, tsDarkTotal, fondTotal, policeTotal);
    // Retrait is the offset expected between the cell's left edge and the exported text. It is the
    // margin for ordinary cells, the explicit indent when one is given, and 0 for grouping rows
    // and titles.
    const struct {
        const char* Peintre;
        std::function<void()> Appel;
        int Retrait;
        TColor Pinceau;
    } cas[] = {
        {"DrawStdCell sélectionnée",
         [&] {
             // The expected brush is the one for gdAlternate2 alone: the selection is a screen
             // state and does not reach the exported colours.
             Grille->DrawStdCell(cellule, u"texte", {gdSelected, gdAlternate2});
         },
         marge, Grille->CouleurFondEtat({gdAlternate2})},
        {"DrawStdCell retrait 10",
         [&] {
             Grille->DrawStdCell(cellule, u"texte", {}, taLeftJustify, {}, clDefault, bsSolid,
                                 vaCenter, 10);
         },
         10, Grille->CouleurFondEtat({})},
        {"DrawFixedCell", [&] { Grille->DrawFixedCell(cellule, u"texte", {gdFixed}); }, marge,
         Grille->CouleurFondEtat({gdFixed, gdNotEditable})},
        {"DrawTotalCell",
         [&] { Grille->DrawTotalCell(cellule, u"texte", {}, taLeftJustify, tsDarkTotal); }, marge,
         fondTotal},
        {"DrawStdCumul", [&] { Grille->DrawStdCumul(cellule, u"texte", {}, 1, 2); }, 0,
         Grille->CouleurFondCumul({}, 1, 2)},
        {"DrawShadeCell", [&] { Grille->DrawShadeCell(cellule, u"texte", {}); }, marge,
         Grille->CouleurFondOmbre()},
        {"DrawTitleExt", [&] { Grille->DrawTitleExt(cellule, u"texte"); }, 0,
         Grille->CouleurFondTitre()},
    };
    for (const auto& c : cas) {
        // Exporter detaches the export canvas from the grid before returning, so each row gets a
        // fresh one, and the checks read what that single painter left in it.
        auto exportation = Exporter(meCalcInfoCell, cellule, c.Appel);
        EXPECT_EQ(exportation->GetTexte(), u"texte") << c.Peintre;
        EXPECT_EQ(exportation->MinOffset(), cellule.Left + c.Retrait) << c.Peintre;
        EXPECT_EQ(exportation->Brush.Color, c.Pinceau) << c.Peintre;
        EXPECT_EQ(PremiereColonneEncre(cellule, clYellow), -1) << c.Peintre;
    }
}

TEST_F(PeintresTexte, EnExportLePeintreRendOuLeTexteSeraitEtLesZonesDAideNeSontPasNotees) {
    const TRect cellule = Cellule({10, 30, 150, 52});
    TRect r;
    // The hint is added inside the callback because only there does the grid hold an export
    // canvas; the same call outside would be recorded.
    auto exportation = Exporter(meCalcSize, cellule, [&] {
        r = Grille->DrawStdCell(cellule, u"texte", {});
        Grille->AjouterZoneHint(u"aide", cellule, false);
    });
    // The expected rectangle is measured on the bitmap's canvas, so its font must first be the
    // grid's own again.
    Grille->ReinitialiserPoliceCanvas();
    // In this mode the rectangle starts at the cell's top, with no vertical centring, and is as
    // high as the text. The left margin still applies.
    EXPECT_EQ(r,
              (TRect{cellule.Left + 4, cellule.Top, cellule.Left + 4 + Canvas().TextWidth(u"texte"),
                     cellule.Top + Canvas().TextHeight(u"texte")}));
    EXPECT_TRUE(Grille->Hints().empty());
}

// --- States, heights and text rectangles -------------------------------------

TEST_F(PeintresTexte, LesLignesDeDonneesAlternentEnCommencantParLaPremiere) {
    // The rows below depend on this: with one fixed row, row 1 is the first data row and takes
    // gdAlternate1. Another count would shift the alternation.
    ASSERT_EQ(Grille->FixedRows(), 1);
    const struct {
        std::int32_t Ligne;
        TKlxDrawState Attendu, Absent;
    } cas[] = {{1, gdAlternate1, gdAlternate2},
               {2, gdAlternate2, gdAlternate1},
               {3, gdAlternate1, gdAlternate2}};
    for (const auto& c : cas) {
        // gdSelected goes in with the call to check that the alternate state is added to the
        // existing ones and doesn't replace them.
        const TListKlxDrawState etat = Grille->AjouterEtatAlterne(c.Ligne, {gdSelected});
        EXPECT_TRUE(etat.Contient(c.Attendu)) << c.Ligne;
        EXPECT_FALSE(etat.Contient(c.Absent)) << c.Ligne;
        EXPECT_TRUE(etat.Contient(gdSelected)) << c.Ligne;
    }
}

TEST_F(PeintresTexte,
       LaHauteurDUnTexteCompteSesLignesEtSesMargesSansDescendreSousLaHauteurParDefaut) {
    const int ligne = Ligne();
    const int defaut = Grille->DefaultRowHeight();
    // One line and no text at all both give the default height, which acts as a floor; the margins
    // plus three lines exceed it.
    EXPECT_EQ(Grille->HauteurLigneTexte(200, u"un"), defaut);
    EXPECT_EQ(Grille->HauteurLigneTexte(200, u""), defaut);
    EXPECT_EQ(Grille->HauteurLigneTexte(200, u"un\r\ndeux\r\ntrois"),
              Grille->HauteurAvecMarges(3 * ligne));
    // The margins are left out of the width the text wraps in.
    Grille->ReinitialiserPoliceCanvas();
    // The width allows two words, the space between them and 4 pixels of margin on each side. The
    // third word wraps, giving two lines; with any less inner width each word would take a line of
    // its own.
    const int largeurMot = Canvas().TextWidth(u"mmmm");
    EXPECT_EQ(
        Grille->HauteurLigneTexte(2 * largeurMot + Canvas().TextWidth(u" ") + 8, u"mmmm mmmm mmmm"),
        Grille->HauteurAvecMarges(2 * ligne));
    EXPECT_EQ(Grille->HauteurLigneHTML(200, u""), defaut);
}

// Heights of HTML are compared with each other and with the default, not with exact values,
// because they depend on how the HTML engine lays out its lines.
TEST_F(PeintresTexte, LaHauteurDUnHTMLGranditAvecSesLignesEtSaMesureLeDitEntier) {
    const int defaut = Grille->DefaultRowHeight();
    EXPECT_EQ(Grille->HauteurLigneHTML(200, u"<div>un</div>"), defaut);
    const int quatre = Grille->HauteurLigneHTML(200, u"<div>a<br />b<br />c<br />d</div>");
    const int huit = Grille->HauteurLigneHTML(
        200, u"<div>a<br />b<br />c<br />d<br />e<br />f<br />g<br />h</div>");
    EXPECT_GT(quatre, defaut);
    EXPECT_GT(huit, quatre);
    // Output of MesurerHTML. Starting from 0, it can only reach the default row height if the call
    // has written it.
    std::int32_t hauteur = 0;
    EXPECT_TRUE(Grille->MesurerHTML(200, u"<div>a<br />b<br />c<br />d</div>", hauteur));
    EXPECT_GE(hauteur, defaut);
}

TEST_F(PeintresTexte, LeRectangleDeTexteDUneCelluleEstDansSesMargesEtHautDUneLigne) {
    // Row 2 is made three lines high so that both margins fit in it, while row 1 keeps its default
    // height.
    Grille->SetRowHeight(2, 3 * Ligne());
    const int ligne = Ligne();
    const struct { std::int32_t Ligne, Marge; } cas[] = {{1, 0}, {1, 4}, {2, 4}, {2, 8}};
    for (const auto& c : cas) {
        const TRect cellule = Grille->CellRect(2, c.Ligne);
        const TRect r = Grille->RectTexteCellule(2, c.Ligne, c.Marge, false);
        if (c.Marge == 0) {
            // A margin of 0 is a special case: the result is the whole cell, not a rectangle one
            // line high.
            EXPECT_EQ(r, cellule);
            continue;
        }
        // The margin sets the top only if a line and both margins fit; otherwise the line is
        // centred. With a line of 15 pixels, a 45-pixel row and a margin of 8 need 31, so the text
        // starts 8 down; a 20-pixel row with margin 4 would need 23, so it starts 2 down.
        const bool tient = cellule.Hauteur() >= ligne + 2 * c.Marge;
        const int haut =
            tient ? cellule.Top + c.Marge : cellule.Top + (cellule.Hauteur() - ligne) / 2;
        EXPECT_EQ(r, (TRect{cellule.Left + c.Marge, haut, cellule.Right - c.Marge, haut + ligne}))
            << c.Ligne << " " << c.Marge;
    }
}

TEST_F(PeintresTexte, LeRectangleSousUnEditeurEstCeluiDeLaCelluleDeSonCentre) {
    const TRect cellule = Grille->CellRect(2, 1);
    // The insets differ on each side, so the editor's centre is not the cell's, but it is still
    // inside it. The result must come from the cell found there and not from the editor's own
    // edges.
    const TRect editeur{cellule.Left + 2, cellule.Top + 1, cellule.Right - 6, cellule.Bottom - 3};
    EXPECT_EQ(Grille->RectTexteSousEditeur(editeur),
              Grille->RectTexteCellule(2, 1, Grille->GetMargeCellule(), false));
    EXPECT_EQ(Canvas().Pixel(cellule.Left + 1, cellule.Top + 1), clWhite);
    // Lies beyond the cells, so there is no cell to look up and the rectangle comes back
    // unchanged.
    const TRect dehors{1000, 1000, 1010, 1010};
    EXPECT_EQ(Grille->RectTexteSousEditeur(dehors), dehors);
}

TEST_F(PeintresTexte, UneZoneDAideNeSeNoteQueSiElleAUnTexteOuUnGlypheOuUneFormeInitialises) {
    // Only the hint text is set, not the glyph itself. A hint text alone isn't enough for a glyph
    // or a shape: formeVide is refused for the same reason, while forme has its FShape set.
    TypeInfoChar glypheVide;
    glypheVide.HintCommentaire = u"glyphe";
    TShapeInfos forme;
    forme.FShape = csCircle;
    forme.FHint = u"forme";
    TShapeInfos formeVide;
    formeVide.FHint = u"rien";
    const TRect zone{1, 2, 3, 4};
    // The grid may already hold hints, so the count and the indexes below are taken relative to
    // this size.
    const std::size_t avant = Grille->Hints().size();
    // The three refused zones come first. If one were recorded, the size check would stop the test
    // before the indexes that follow are read.
    Grille->AjouterZoneHint(u"", zone, false);
    Grille->AjouterZoneHint(glypheVide, zone);
    Grille->AjouterZoneHint(formeVide, zone);
    Grille->AjouterZoneHint(u"texte", zone, false);
    Grille->AjouterZoneHint(forme, zone);
    ASSERT_EQ(Grille->Hints().size(), avant + 2);
    EXPECT_EQ(Grille->Hints()[avant].FTexte, u"texte");
    // FPicto separates the two sources: it repeats the false passed with the plain text and is
    // true for the zone that comes from a shape.
    EXPECT_FALSE(Grille->Hints()[avant].FPicto);
    EXPECT_EQ(Grille->Hints()[avant + 1].FTexte, u"forme");
    EXPECT_TRUE(Grille->Hints()[avant + 1].FPicto);
    EXPECT_EQ(Grille->Hints()[avant + 1].FRect, zone);
}

// --- A picture for review ------------------------------------------------------

// Every text member side by side, in light and dark mode, saved as
// sorties/peintres-texte-clair.png and -sombre.png; each cell's background
// read back where no text lands.
TEST_F(PeintresTexte, LesPeintresDeTexteCoteACoteEnClairEtEnSombre) {
    for (const bool sombre : {false, true}) {
        tests::TModeSombre mode(sombre);
        // Applied after the mode change and before the table below is built. The expected colours
        // are read while building it, so they and the painters must see the same colour set.
        Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
        Grille->SetCouleurSelectionCourante(clHighlight);
        Cellule({0, 0, 400, 200}, Grille->CouleurFond());
        const int h = 24;
        // Two columns 200 pixels wide, with rows h + 1 apart, which leaves one blank pixel between
        // cells. For example ligne(1, 2) is {202, 52, 398, 76} and the next cell down starts at
        // 77.
        auto ligne = [&](int ACol, int ARang) {
            return TRect{ACol * 200 + 2, ARang * (h + 1) + 2, ACol * 200 + 198,
                         ARang * (h + 1) + 2 + h};
        };
        TColor fondTotal, policeTotal;
        Grille->CouleursTotal({}, tsDarkTotal, fondTotal, policeTotal);
        // Stays active for all the cells, but only the first text contains the word, so it is the
        // only one to show search boxes.
        Grille->SetMotsRecherche({u"ECOLE"});
        const struct {
            TRect Rect;
            std::function<void(const TRect&)> Peindre;
            TColor Fond;
        } cellules[] = {
            {ligne(0, 0), [&](const TRect& r) { Grille->DrawStdCell(r, u"école primaire", {}); },
             Grille->CouleurFondEtat({})},
            {ligne(0, 1),
             [&](const TRect& r) {
                 // Even right-aligned text leaves its margin free, so the corner pixel read below
                 // still shows the background.
                 Grille->DrawStdCell(r, u"à droite", {gdAlternate1}, taRightJustify, {}, clRed);
             },
             Grille->CouleurFondEtat({gdAlternate1})},
            {ligne(0, 2),
             [&](const TRect& r) {
                 Grille->DrawStdCell(r, u"sélection", {gdSelected}, taCenter, {fsBold});
             },
             ColorToRGB(clHighlight)},
            {ligne(0, 3), [&](const TRect& r) { Grille->DrawFixedCell(r, u"fixe", {gdFixed}); },
             Grille->CouleurFondEtat({gdFixed, gdNotEditable})},
            {ligne(0, 4), [&](const TRect& r) { Grille->DrawShadeCell(r, u"ombrée", {}); },
             Grille->CouleurFondOmbre()},
            {ligne(0, 5), [&](const TRect& r) { Grille->DrawDeactivatedCell(r); },
             Grille->CouleurFondDesactive()},
            {ligne(0, 6),
             [&](const TRect& r) {
                 Grille->DrawTotalCell(r, u"1 234,50", {}, taRightJustify, tsDarkTotal);
             },
             fondTotal},
            {ligne(1, 0), [&](const TRect& r) { Grille->DrawStdCumul(r, u"Niveau 1", {}, 1, 4); },
             Grille->CouleurFondCumul({}, 1, 4)},
            {ligne(1, 1), [&](const TRect& r) { Grille->DrawStdCumul(r, u"Niveau 2", {}, 2, 4); },
             Grille->CouleurFondCumul({}, 2, 4)},
            {ligne(1, 2),
             [&](const TRect& r) { Grille->DrawEditableCumul(r, u"", {}, taLeftJustify, 3, 4); },
             Grille->CouleurFondCumul({}, 3, 4)},
            {ligne(1, 3),
             [&](const TRect& r) {
                 Grille->DrawEditableTotalCell(r, u"", {}, taLeftJustify, tsDarkTotal);
             },
             fondTotal},
            {ligne(1, 4), [&](const TRect& r) { Grille->DrawTitle(r, u"Titre long", u"T."); },
             Grille->CouleurFondTitre()},
            {ligne(1, 5),
             [&](const TRect& r) { Grille->DrawTitleExt(r, u"Encadré", RGB(200, 60, 60)); },
             RGB(200, 60, 60)},
        };
        // Each cell is checked as soon as it is painted, on one corner pixel. The rest of the
        // appearance is left to the saved picture.
        for (const auto& c : cellules) {
            c.Peindre(c.Rect);
            // The top-right corner: the band of an editable cell, the frame
            // of a framed title, the background everywhere else.
            EXPECT_EQ(Canvas().Pixel(c.Rect.Right - 1, c.Rect.Top), c.Fond)
                << (sombre ? "dark " : "light ") << c.Rect.Left << "," << c.Rect.Top;
        }
        Grille->SetMotsRecherche({});
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        // Creates missing parent folders and succeeds if the folder is already there. Its result
        // isn't tested here: if the folder can't be made, the save below fails and reports the
        // path.
        QDir().mkpath(dossier);
        // One name per mode, so the dark pass does not overwrite the picture of the light one.
        const QString fichier = dossier + (sombre ? QStringLiteral("/peintres-texte-sombre.png")
                                                  : QStringLiteral("/peintres-texte-clair.png"));
        EXPECT_TRUE(Grille->Bitmap().Image().save(fichier)) << fichier.toStdString();
    }
}

}  // namespace
}  // namespace vx
