// The picture painters read back from the grid's bitmap at 96 DPI and zoom
// 1: where a picture and its text go in a cell, pictures scaled to the row
// or squeezed into a narrow cell, the check-box pictures, titles with a
// picture, and what the painters hand to an export instead of drawing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/streams/RegistreRessources.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/grid/tests/PeintresImagesEssai.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {
namespace {

// The value reads the same with red and blue swapped, so byte order can't affect the search for
// it. The pixel counts match it exactly, so a blended shade of it would not count.
constexpr TColor kMagenta{0xFF00FF};

// Runs the tests on the default 96 DPI grid, so the pixel figures below can be written as plain
// numbers: a margin of 4 and a gap of 2 in cells, a margin of 3 in titles.
class PeintresImages : public tests::PeintresEssai {
protected:
    // A plain cell 200 × 20 on the bitmap, wiped.
    TRect Cellule(int ATop = 10, int ALargeur = 200) {
        // Right and Bottom are exclusive: the default cell covers columns 10 to 209 and rows 10 to
        // 29. Tests that need a second cell ask for ATop 40, which gives rows 40 to 59 and so
        // never touches the first.
        const TRect r{10, ATop, 10 + ALargeur, ATop + 20};
        PeindreBitmap(r, kFond);
        return r;
    }
    // The background a painter left in the cell (its top-left pixel).
    TColor FondDe(const TRect& ARect) { return Pixel(ARect.Left, ARect.Top); }
};

// Goes through the six framed check boxes in both sizes, 16 pixels for the normal picture and 12
// for the small one, then checks that the state without a box has no picture at all.
TEST_F(PeintresImages, ChaqueCocheASesImagesNormaleEtPetite) {
    struct Cas {
        TypeCocheSelec Coche;
        const char16_t* Normale;
        const char16_t* Petite;
    };
    // The resource names can't be built from the enumerators: the inactive ones are worded
    // differently and one starts with a lower-case letter. Both names are therefore written out
    // for each state.
    const Cas cas[] = {
        {csCocheVerteAvecCadre, u"CocheVerteAvecCadre", u"CocheVerteAvecCadrePetit"},
        {csCocheGriseAvecCadre, u"CocheGriseAvecCadre", u"CocheGriseAvecCadrePetit"},
        {csCocheVideAvecCadre, u"CocheVideAvecCadre", u"CocheVideAvecCadrePetit"},
        {csCocheVerteInactiveAvecCadre, u"CocheCocheeInactiveAvecCadre",
         u"CocheCocheeInactiveAvecCadrePetit"},
        {csCocheGriseInactiveAvecCadre, u"CocheCocheeGriseInactiveAvecCadre",
         u"CocheCocheeGriseInactiveAvecCadrePetit"},
        {csCocheVideInactiveAvecCadre, u"cocheInactiveAvecCadre", u"CocheInactiveAvecCadrePetit"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Coche));
        for (const bool petit : {false, true}) {
            // The cast gives null for a missing picture as well as for one of another class, and
            // the assertion after it stops the test before the pointer is used.
            const auto* image =
                dynamic_cast<const TVXPngImage*>(Grille->ImageCoche(c.Coche, petit));
            ASSERT_NE(image, nullptr);
            // The exact name asked of the cache, and a real picture rather
            // than the cache's red square for a missing one.
            EXPECT_EQ(image->FNomRessource, petit ? c.Petite : c.Normale);
            EXPECT_EQ(image->Width(), petit ? 12 : 16);
            EXPECT_EQ(image->Height(), petit ? 12 : 16);
        }
    }
    EXPECT_EQ(Grille->ImageCoche(csPasDeCoche, false), nullptr);
    EXPECT_EQ(Grille->ImageCoche(csPasDeCoche, true), nullptr);
}

// Takes one picture out of the resource registry, asks for it and draws it, then puts it back. The
// registry is shared by the whole process, so the entry must be back before the test ends.
TEST_F(PeintresImages, UneCocheSansImageNeDessineRien) {
    const String nom = u"CocheVerteAvecCadre";
    TDonneesRessource donnees;
    // The data is fetched before the entry is removed, because it is needed to register the
    // picture again. If the lookup fails, the test stops here with the registry untouched.
    ASSERT_TRUE(RegistreRessources::Trouver(RT_RCDATA, nom, donnees));
    RegistreRessources::Retirer(RT_RCDATA, nom);
    const TRect r = Cellule();
    // This has to stay an EXPECT: an ASSERT that failed here would leave the function before the
    // entry is registered again, and later tests would miss the picture.
    EXPECT_EQ(Grille->ImageCoche(csCocheVerteAvecCadre, false), nullptr);
    const TRect dessine = Grille->DrawStdCoche(r, csCocheVerteAvecCadre, false);
    RegistreRessources::Inscrire(RT_RCDATA, nom, donnees.Vue);
    EXPECT_EQ(dessine.Largeur(), 0);
    // All 200 × 20 = 4000 pixels must still have the wiped colour, so neither a picture nor a
    // background fill was drawn.
    EXPECT_EQ(Compter(r, tests::PeintresEssai::kFond), r.Largeur() * r.Hauteur());
}

TEST_F(PeintresImages, LaCocheEstCentreeEnHautDeLaCellule) {
    // A row three lines high keeps its check box in its first line.
    const TRect r{10, 10, 60, 10 + 3 * Grille->DefaultRowHeight()};
    PeindreBitmap(r, kFond);
    const TRect dessine = Grille->DrawStdCoche(r, csCocheVerteAvecCadre, true);
    ASSERT_EQ(dessine.Largeur(), 12);
    // The cell is 50 wide, so the small box starts (50 - 12) / 2 = 19 pixels in, at column 29.
    EXPECT_EQ(dessine.Left, r.Left + (r.Largeur() - 12) / 2);
    // Vertically the box has only to straddle the middle of the first line. An exact row would tie
    // the test to the default row height and its rounding.
    const int milieuLigne = r.Top + Grille->DefaultRowHeight() / 2;
    EXPECT_LE(dessine.Top, milieuLigne);
    EXPECT_GE(dessine.Bottom, milieuLigne);
    // Below the first line the cell is left as it was.
    const TRect dessous{r.Left, r.Top + Grille->DefaultRowHeight(), r.Right, r.Bottom};
    EXPECT_EQ(Compter(dessous, tests::PeintresEssai::kFond), dessous.Largeur() * dessous.Hauteur());
}

TEST_F(PeintresImages, ImageAGaucheLeTexteSuitDeuxPixelsApres) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    const auto resultat =
        Grille->DrawPicCell(r, image.get(), {}, taLeftJustify, vaCenter, u"Texte", taLeftJustify);
    // The picture one margin (4 px) in, centred in the row less a pixel
    // above and below.
    EXPECT_EQ(ColonnesDe(r, kMagenta), std::make_pair(14, 29));
    // The 16-pixel picture is centred in the 18 rows left by the one-pixel borders: 10 + 1 + (18 -
    // 16) / 2 = 12 for the first row and 27 for the last. LignesDe and ColonnesDe give inclusive
    // ends, whereas the rectangle checked next has exclusive ones, hence 28 and 30.
    EXPECT_EQ(LignesDe(r, kMagenta), std::make_pair(12, 27));
    EXPECT_EQ(resultat.RectImage, (TRect{14, 12, 30, 28}));
    EXPECT_FALSE(resultat.Comprime);
    // The text starts two pixels after the picture's right edge.
    EXPECT_EQ(resultat.RectTexte.Left, 32);
    // The background is read after drawing, since the painter may fill the cell with a colour
    // other than the one it was wiped with.
    const TColor fond = FondDe(r);
    // The search starts at the picture's right edge, not at the expected column 32, so that words
    // written too early are seen as well. The range up to 34 leaves room for the blank columns
    // before the first letter's ink.
    const int encre = PremiereColonneEncre({30, r.Top, r.Right, r.Bottom}, fond);
    EXPECT_GE(encre, 32);
    EXPECT_LE(encre, 34);
}

// Margins and gaps follow the grid's resolution; the picture keeps its
// own size.
class PeintresImagesDpi : public ::testing::WithParamInterface<int>, public tests::PeintresEssai {
protected:
    // GoogleTest makes the parameter available while the fixture is being constructed. The base
    // needs it that early because its own constructor already shows the grid at that resolution.
    PeintresImagesDpi() : PeintresEssai(GetParam()) {}
};

// At 96 DPI the picture covers columns 14 to 29 and the text starts at 32. At 192 the margin is 8
// and the gap 4, so the picture covers 18 to 33 and the text starts at 10 + 8 + 16 + 4 = 38. The
// picture's 16 pixels are the same in both.
TEST_P(PeintresImagesDpi, LaMargeEtLEcartSuiventLaResolution) {
    const int dpi = GetParam();
    const auto image = Image(16, 16, kMagenta);
    const TRect r{10, 10, 10 + 300, 10 + 20 * dpi / 96};
    PeindreBitmap(r, kFond);
    const auto resultat =
        Grille->DrawPicCell(r, image.get(), {}, taLeftJustify, vaCenter, u"Texte", taLeftJustify);
    const int marge = 4 * dpi / 96, ecart = 2 * dpi / 96;
    EXPECT_EQ(ColonnesDe(r, kMagenta), std::make_pair(r.Left + marge, r.Left + marge + 15));
    EXPECT_EQ(resultat.RectImage.Left, r.Left + marge);
    EXPECT_EQ(resultat.RectTexte.Left, r.Left + marge + 16 + ecart);
}

INSTANTIATE_TEST_SUITE_P(Dpi, PeintresImagesDpi, ::testing::Values(96, 192));

TEST_F(PeintresImages, ImageCentreeLeTexteCentreSeColleAvantElle) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    Grille->DrawPicCell(r, image.get(), {}, taCenter, vaCenter, u"Texte", taCenter);
    const TColor fond = FondDe(r);
    const auto [gaucheImage, droiteImage] = ColonnesDe(r, kMagenta);
    ASSERT_EQ(droiteImage - gaucheImage + 1, 16);
    // The text ends right before the picture, one gap away.
    const int finTexte = DerniereColonneEncre({r.Left, r.Top, gaucheImage, r.Bottom}, fond);
    // With a gap of two pixels the last column open to text is gaucheImage - 3. The two columns
    // below that allow for blank space after the last letter.
    EXPECT_GE(finTexte, gaucheImage - 5);
    EXPECT_LE(finTexte, gaucheImage - 3);
    // The pair is centred in the cell.
    const int debutTexte = PremiereColonneEncre(r, fond);
    // The words come first here, so the first ink in the cell is theirs and the last is the
    // picture's. The margins on both sides may differ by 3, for rounding and for the blank edges
    // of the letters.
    const int avant = debutTexte - r.Left;
    const int apres = r.Right - 1 - droiteImage;
    EXPECT_LE(std::abs(avant - apres), 3) << avant << " / " << apres;
}

TEST_F(PeintresImages, ImageCentreeLeTexteADroiteLaSuit) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    Grille->DrawPicCell(r, image.get(), {}, taCenter, vaCenter, u"Texte long", taRightJustify);
    const TColor fond = FondDe(r);
    const auto [gaucheImage, droiteImage] = ColonnesDe(r, kMagenta);
    ASSERT_EQ(droiteImage - gaucheImage + 1, 16);
    // A result of -1 means no ink: the whole part of the cell before the picture must be empty.
    EXPECT_EQ(PremiereColonneEncre({r.Left, r.Top, gaucheImage, r.Bottom}, fond), -1);
    // The text starts one gap after the picture and is written whole.
    const int debutTexte = PremiereColonneEncre({droiteImage + 1, r.Top, r.Right, r.Bottom}, fond);
    EXPECT_GE(debutTexte, droiteImage + 1 + 2);
    EXPECT_LE(debutTexte, droiteImage + 1 + 4);
    const int finTexte = DerniereColonneEncre(r, fond);
    // Last column minus first is one less than the width of the ink. The other two pixels added
    // make up for the blank edges of the letters, which TextWidth counts and the ink doesn't show.
    EXPECT_GE(finTexte - debutTexte + 3, Canvas().TextWidth(u"Texte long"));
    const int avant = gaucheImage - r.Left;
    const int apres = r.Right - 1 - finTexte;
    EXPECT_LE(std::abs(avant - apres), 3) << avant << " / " << apres;
}

TEST_F(PeintresImages, ImageADroiteLeTexteReste) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    const auto resultat =
        Grille->DrawPicCell(r, image.get(), {}, taRightJustify, vaCenter, u"Texte", taLeftJustify);
    // The cell's right edge is 210, so the picture covers columns 190 to 205, with a margin of 4
    // after it. The text keeps its own left margin at column 14, wherever the picture goes.
    EXPECT_EQ(ColonnesDe(r, kMagenta), std::make_pair(r.Right - 4 - 16, r.Right - 5));
    EXPECT_EQ(resultat.RectTexte.Left, r.Left + 4);
    const TColor fond = FondDe(r);
    const int encre = PremiereColonneEncre(r, fond);
    EXPECT_GE(encre, r.Left + 4);
    EXPECT_LE(encre, r.Left + 6);
}

TEST_F(PeintresImages, UneImagePlusHauteQueLaLigneEstRameneeALaLigne) {
    const auto image = Image(32, 32, kMagenta);
    const TRect r = Cellule();
    // Column 110 is the middle of the cell, where the centred picture lies, so an unscaled
    // picture, 32 high in a row of 20, would spill over this pixel. Its colour is read before
    // drawing, because nothing here sets what lies above the cell.
    const TColor dehors = Pixel(r.Left + 100, r.Top - 1);
    const auto resultat = Grille->DrawPicCell(r, image.get(), {}, taCenter, vaCenter);
    // Fitted in the row less a pixel above and below, proportions kept.
    EXPECT_EQ(LignesDe(r, kMagenta), std::make_pair(r.Top + 1, r.Bottom - 2));
    const auto [gauche, droite] = ColonnesDe(r, kMagenta);
    // The height available is 20 - 2 = 18. As the picture is square, keeping its proportions makes
    // it 18 wide too.
    EXPECT_EQ(droite - gauche + 1, 18);
    EXPECT_EQ(resultat.RectImage.Hauteur(), 18);
    // Nothing of the picture outside the cell.
    EXPECT_EQ(Pixel(r.Left + 100, r.Top - 1), dehors);
}

TEST_F(PeintresImages, UneCelluleEtroiteLimiteLImageAuxDeuxTiers) {
    const auto image = Image(40, 16, kMagenta);
    const TRect etroite = Cellule(10, 45);
    // Right is exclusive, so this is the first column outside the cell, read before the painter
    // runs.
    const TColor dehors = Pixel(etroite.Right, etroite.Top + 10);
    const auto resultat = Grille->DrawPicCell(etroite, image.get(), {}, taLeftJustify, vaCenter,
                                              u"Texte", taLeftJustify);
    EXPECT_TRUE(resultat.Comprime);
    const auto [gauche, droite] = ColonnesDe(etroite, kMagenta);
    // 45 * 2 / 3 = 30 columns, less than the picture's own 40. The last third is left for the
    // words, and Comprime reports the squeeze.
    EXPECT_EQ(droite - gauche + 1, 45 * 2 / 3);
    // Nothing is drawn past the cell.
    EXPECT_EQ(Pixel(etroite.Right, etroite.Top + 10), dehors);

    // The same picture in a cell 200 wide: two thirds would be 133, well over 40, so it keeps its
    // width and Comprime stays false.
    const TRect large = Cellule(40);
    EXPECT_FALSE(
        Grille
            ->DrawPicCell(large, image.get(), {}, taLeftJustify, vaCenter, u"Texte", taLeftJustify)
            .Comprime);
    const auto [g, d] = ColonnesDe(large, kMagenta);
    EXPECT_EQ(d - g + 1, 40);
}

TEST_F(PeintresImages, UnTitreEtroitPrendLeTitreCourtPuisNeGardeQueLImage) {
    const auto image = Image(16, 16, kMagenta);
    const String titreLong = u"Un titre vraiment très long";
    const String titreCourt = u"Court";
    const int largeurLong = Canvas().TextWidth(titreLong);
    const int largeurCourt = Canvas().TextWidth(titreCourt);
    // Room for the short title and the picture, not for the long one.
    const int largeur = largeurCourt + 16 + 3 * 3 + 30;
    // Guards the test itself: if the font made the long title fit beside the picture, the checks
    // below would say nothing about the choice of the short one.
    ASSERT_LT(largeur, largeurLong + 16 + 3);
    const TRect r{10, 10, 10 + largeur, 30};
    const auto court =
        Grille->DrawPicTitle(r, image.get(), ptpLeftPicCenterTxt, titreLong, titreCourt);
    EXPECT_TRUE(court.TitreLongTropLarge);
    EXPECT_FALSE(court.TexteRenvoye);
    EXPECT_EQ(ColonnesDe(r, kMagenta).first, r.Left + 3);
    const TColor fond = FondDe(r);
    // The picture takes 3 + 16 = 19 pixels from the left edge, so a search from 20 sees only the
    // words.
    const int debut = PremiereColonneEncre({r.Left + 20, r.Top, r.Right, r.Bottom}, fond);
    const int fin = DerniereColonneEncre({r.Left + 20, r.Top, r.Right, r.Bottom}, fond);
    // Without ink both ends would be -1, and the width check below would pass on an empty title.
    ASSERT_GE(debut, 0);
    EXPECT_LT(fin - debut, largeurLong / 2);

    // Less than two line heights left for words: only the picture,
    // centred.
    const TRect etroit{10, 40, 10 + 16 + 2 * 3 + 10, 60};
    const auto seule =
        Grille->DrawPicTitle(etroit, image.get(), ptpLeftPicCenterTxt, titreLong, titreCourt);
    const TColor fondEtroit = FondDe(etroit);
    const auto [gauche, droite] = ColonnesDe(etroit, kMagenta);
    EXPECT_EQ(droite - gauche + 1, 16);
    EXPECT_LE(std::abs((gauche - etroit.Left) - (etroit.Right - 1 - droite)), 1);
    // Background and picture pixels together must make up all 32 × 20 = 640 pixels, so not even a
    // piece of a letter was drawn.
    EXPECT_EQ(Compter(etroit, fondEtroit) + Compter(etroit, kMagenta),
              etroit.Largeur() * etroit.Hauteur());
    EXPECT_EQ(seule.RectImage.Left, gauche);
}

// The measure a list uses to drop a title's picture for words that fit is
// the title painter's own: to the pixel, the long title fits exactly when
// the painter keeps it.
TEST_F(PeintresImages, UnTitreTientACoteDeSonImageSelonLaMesureDuPeintre) {
    const auto image = Image(16, 16, kMagenta);
    TCanvas& canvas = Canvas();
    canvas.Font = Grille->Font();
    canvas.Font.SetStyle({fsBold});
    // Measured in the grid's font in bold, the one title widths are expected in: the words, a gap
    // of 3 and the 16-pixel picture. One pixel less must already be too narrow.
    const int exacte = canvas.TextWidth(u"Classe") + 3 + 16;
    // The canvas is left on purpose with a size that would give other widths. The measure has to
    // choose the title font itself and put this one back, which the size check in the loop
    // confirms.
    canvas.Font.SetSize(20);
    struct Cas {
        const char* Nom;
        int Largeur;
        const char16_t *Long, *Court;
        bool Tient;
    };
    // Without a long title the short one is measured in its place. With no text at all the answer
    // is false, even in 200 pixels, as there are no words to keep.
    const Cas cas[] = {
        {"exactly the room", exacte, u"Classe", u"Cl.", true},
        {"a pixel short", exacte - 1, u"Classe", u"Cl.", false},
        {"the short title without a long one", exacte, u"", u"Classe", true},
        {"no text", 200, u"", u"", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TRect r{10, 10, 10 + c.Largeur, 30};
        EXPECT_EQ(Grille->TexteTitreTientAcoteImage(r, image.get(), c.Long, c.Court), c.Tient);
        EXPECT_EQ(canvas.Font.Size(), 20) << "the canvas's font is left as it was";
        // The painter's flag speaks of the long title, so it is compared only where there is one.
        // It must be the exact opposite of the measure's answer.
        if (*c.Long != u'\0') {
            EXPECT_EQ(Grille->DrawPicTitle(r, image.get(), ptpLeftPicCenterTxt, c.Long, c.Court)
                          .TitreLongTropLarge,
                      !c.Tient);
            // The painter, unlike the measure, isn't required to give the font back, so the size
            // is set again for the check in the next pass.
            canvas.Font.SetSize(20);
        }
    }
}

TEST_F(PeintresImages, LesTitresPlacentImageEtTexteSelonLaPosition) {
    const auto image = Image(16, 16, kMagenta);
    struct Cas {
        TPicTextPosition Position;
        int Largeur;
        const char16_t* Titre;
        bool ImageAGauche;  // the picture is one gap from the left edge
        bool ImageADroite;  // the picture is one gap from the right edge
        bool TexteAvant;    // the words are left of the picture
    };
    // In 140 pixels the picture and the short title fit as a block. In 70 the block is too wide,
    // so the picture moves to the edge away from its words: right for ptpCenterPicLeftTxt, left
    // for ptpCenterPicRightTxt.
    const Cas cas[] = {
        {ptpLeftPicCenterTxt, 140, u"Nom", true, false, false},
        {ptpRightPicCenterTxt, 140, u"Nom", false, true, true},
        {ptpCenterPicLeftTxt, 140, u"Nom", false, false, true},
        {ptpCenterPicRightTxt, 140, u"Nom", false, false, false},
        // A centred block wider than the cell: the picture goes to its side.
        {ptpCenterPicLeftTxt, 70, u"Nom de famille", false, true, true},
        {ptpCenterPicRightTxt, 70, u"Nom de famille", true, false, false},
    };
    // Cells are 22 high and 30 apart, so the six cases lie one below the other without touching
    // and can't read each other's ink.
    int top = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Position) + " " + std::to_string(c.Largeur));
        const TRect r{10, top, 10 + c.Largeur, top + 22};
        top += 30;
        Grille->DrawPicTitle(r, image.get(), c.Position, c.Titre, u"");
        const TColor fond = FondDe(r);
        const auto [gauche, droite] = ColonnesDe(r, kMagenta);
        ASSERT_EQ(droite - gauche + 1, 16);
        if (c.ImageAGauche) {
            EXPECT_EQ(gauche, r.Left + 3);
        }
        if (c.ImageADroite) {
            // In a cell 140 wide, Right is 150 and the last column inside is 149. A gap of 3 puts
            // the picture's last column at 146.
            EXPECT_EQ(droite, r.Right - 1 - 3);
        }
        const TRect avant{r.Left, r.Top, gauche, r.Bottom};
        const TRect apres{droite + 1, r.Top, r.Right, r.Bottom};
        // The picture splits the cell in two. The side without words must be empty and the other
        // must hold ink, which also rules out words running under the picture and out again.
        EXPECT_EQ(PremiereColonneEncre(c.TexteAvant ? apres : avant, fond), -1);
        EXPECT_GE(PremiereColonneEncre(c.TexteAvant ? avant : apres, fond), 0);
        if (!c.ImageAGauche && !c.ImageADroite) {
            // The centred pair leaves as much room on both sides.
            const int debut = c.TexteAvant ? PremiereColonneEncre(avant, fond) : gauche;
            const int fin = c.TexteAvant ? droite : DerniereColonneEncre(apres, fond);
            EXPECT_LE(std::abs((debut - r.Left) - (r.Right - 1 - fin)), 6);
        }
    }
}

TEST_F(PeintresImages, UneFormeTientDansLeCarreDeLaLigneDecaleeDeLaMarge) {
    TShapeInfos forme;
    forme.FShape = csRect;
    forme.FColors = TCtrlColors::CreateOne(TColor(0x0000FF));
    forme.FSurface = sRemplie;
    const TRect r = Cellule();
    // One character: the square of the row less a pixel above and below,
    // one margin less a pixel from the edge it is aligned on.
    const TRect gauche = Grille->DrawShapeText(r, u"A", forme, {}, taLeftJustify, vaCenter);
    // In numbers {13, 11, 31, 29}: the left edge is 10 + 4 - 1, and the side is the row's 20 less
    // 2.
    EXPECT_EQ(gauche, (TRect{r.Left + 3, r.Top + 1, r.Left + 3 + 18, r.Top + 19}));
    const TRect droite = Grille->DrawShapeText(r, u"B", forme, {}, taRightJustify, vaCenter);
    EXPECT_EQ(droite.Right, r.Right - 3);
    EXPECT_EQ(droite.Largeur(), 18);
    EXPECT_GT(Compter(gauche, TColor(0x0000FF)), 0);
    // A rectangle grows with a longer text, never past the cell's left.
    EXPECT_GT(Grille->DrawShapeText(r, u"ABCDEFGH", forme, {}, taLeftJustify, vaCenter).Largeur(),
              18);
    // Right-aligned in 20 pixels, the shape would end at 27, and its 18-pixel minimum would put
    // its left edge at 9, one column outside the cell. In 30 pixels, anything wider than 27 would
    // cross that edge. Both widths therefore need the left limit, while the minimum size still
    // holds.
    for (const int largeur : {30, 20}) {
        const TRect etroite{10, 40, 10 + largeur, 60};
        PeindreBitmap(etroite, kFond);
        const TRect long_ =
            Grille->DrawShapeText(etroite, u"ABCDEFGH", forme, {}, taRightJustify, vaCenter);
        EXPECT_GE(long_.Largeur(), 18) << largeur;
        EXPECT_GE(long_.Left, etroite.Left) << largeur;
    }
    // A circle keeps its square whatever its text.
    forme.FShape = csCircle;
    EXPECT_EQ(Grille->DrawShapeText(r, u"ABCDEFGH", forme, {}, taCenter, vaCenter).Largeur(), 18);
}

TEST_F(PeintresImages, UnGlypheSurSonFondEstEncadreDansUneLigneSelectionnee) {
    TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF007, clDefault, efsNormal, rNormal);
    glyphe.BkgColor = TColor(0x00FF00);
    // A system colour has to be turned into its real RGB value before it can be compared with a
    // pixel.
    const TColor cadre = ColorToRGB(clHighlightText);
    const TRect selectionnee = Cellule();
    // Black replaces the white wipe, so that a frame in a light highlight colour can be told from
    // the ground around it.
    PeindreBitmap(selectionnee, clBlack);
    const TRect boite =
        Grille->DrawOrnafontType(selectionnee, glyphe, {gdSelected}, taCenter, vaCenter);
    // An empty box would make the pixels probed around it meaningless.
    ASSERT_FALSE(boite.EstVide());
    const int y = (boite.Top + boite.Bottom) / 2;
    // The frame lies just outside the returned box: Left - 1 is the column before it and Right,
    // being exclusive, the one after it. The pixel at Left - 2 is still black, so the frame is one
    // pixel thick there.
    EXPECT_EQ(Pixel(boite.Left - 1, y), cadre);
    EXPECT_EQ(Pixel(boite.Right, y), cadre);
    EXPECT_EQ(Pixel(boite.Left - 2, y), clBlack);

    const TRect normale = Cellule(40);
    PeindreBitmap(normale, clBlack);
    const TRect autre = Grille->DrawOrnafontType(normale, glyphe, {}, taCenter, vaCenter);
    EXPECT_EQ(Pixel(autre.Left - 1, (autre.Top + autre.Bottom) / 2), clBlack);
}

TEST_F(PeintresImages, LesCumulsEtLesOmbresGardentLeurFondSousLImage) {
    const auto image = Image(16, 16, kMagenta);
    struct Cas {
        const char* Nom;
        std::function<void(const TRect&)> Fond;  // the background alone
        std::function<void(const TRect&)> Peintre;
    };
    const TListKlxDrawState etat{gdAlternate1};
    // Each case pairs the plain background painter with the picture painter that should use the
    // same ground, both given the same state and the same level arguments.
    const Cas cas[] = {
        {"cumul", [&](const TRect& R) { Grille->DrawStdCumul(R, {}, etat, 2, 4); },
         [&](const TRect& R) {
             Grille->DrawPicCumul(R, image.get(), taLeftJustify, vaCenter, etat, u"Total", 2, 4,
                                  taLeftJustify);
         }},
        {"cumul editable",
         [&](const TRect& R) { Grille->DrawEditableCumul(R, {}, etat, taLeftJustify, 2, 4); },
         [&](const TRect& R) {
             Grille->DrawPicEditableCumul(R, image.get(), taLeftJustify, vaCenter, etat, u"Total",
                                          2, 4, taLeftJustify);
         }},
        {"ombre", [&](const TRect& R) { Grille->DrawShadeCell(R, {}, etat); },
         [&](const TRect& R) {
             Grille->DrawPicShadeCell(R, image.get(), taLeftJustify, vaCenter, etat, u"Total",
                                      taLeftJustify, {}, -1);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TRect reference = Cellule(10);
        c.Fond(reference);
        const TRect r = Cellule(40);
        c.Peintre(r);
        // The pixel near the top right corner is clear of the left-aligned picture and words. It
        // is taken at the same offset in both cells, so the comparison holds even if the ground
        // isn't one flat colour.
        EXPECT_EQ(Pixel(r.Right - 2, r.Top + 1), Pixel(reference.Right - 2, reference.Top + 1));
        EXPECT_EQ(ColonnesDe(r, kMagenta).first, r.Left + 4);
    }
}

TEST_F(PeintresImages, EnModeSombreLeCumulAImageEcritDansLaCouleurDuCumul) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    // The zone starts 22 pixels in: a margin of 4, the picture's 16 and a gap of 2. The picture
    // can't add to the counts.
    const TRect texte{r.Left + 22, r.Top, r.Right, r.Bottom};
    {
        tests::TModeSombre sombre(true);
        // The grid is given its own colour set again once the mode has changed, so that the
        // colours read and drawn next belong to that mode.
        Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
        const TColor police = ColorToRGB(Grille->CouleurPoliceCumul({}, 2, 4));
        Grille->DrawPicCumul(r, image.get(), taLeftJustify, vaCenter, {}, u"Total général", 2, 4,
                             taLeftJustify);
        // The cumul rows stay light in dark mode: their text is black.
        EXPECT_EQ(police, TColor(0x000000));
        // Smoothed letter edges are blends, so only the solid parts of the strokes match exactly.
        // Asking for more than zero is enough.
        EXPECT_GT(Compter(texte, police), 0);
        // The state's colour for black would be white: none of it here.
        EXPECT_EQ(Compter(texte, TColor(0xFFFFFF)), 0);
    }
    // Done after the block, once the mode object is gone, so the grid doesn't keep colours worked
    // out in dark mode.
    Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
}

TEST_F(PeintresImages, GlypheEtFormeLaissentUneZoneDIndiceSurLeurImage) {
    TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF007, clDefault, efsNormal, rNormal);
    glyphe.HintCommentaire = u"Absent";
    TShapeInfos forme;
    forme.FShape = csCircle;
    forme.FColors = TCtrlColors::CreateOne(clRed);
    forme.FHint = u"Urgent";
    // Zones already in the list are counted first. The two new ones are then found at avant and
    // avant + 1, in drawing order: the glyph, then the shape.
    const std::size_t avant = Grille->Hints().size();
    const auto g =
        Grille->DrawOrnafontCell(Cellule(), glyphe, {}, taLeftJustify, vaCenter, u"Jean");
    const auto f = Grille->DrawShapeCell(Cellule(40), forme, {}, taRightJustify, vaCenter, u"Paul");
    // One zone each, over the picture only.
    ASSERT_EQ(Grille->Hints().size(), avant + 2);
    const auto& zoneGlyphe = Grille->Hints()[avant];
    EXPECT_EQ(zoneGlyphe.FTexte, u"Absent");
    EXPECT_EQ(zoneGlyphe.FRect, g.RectImage);
    EXPECT_TRUE(zoneGlyphe.FPicto);
    const auto& zoneForme = Grille->Hints()[avant + 1];
    EXPECT_EQ(zoneForme.FTexte, u"Urgent");
    EXPECT_EQ(zoneForme.FRect, f.RectImage);
    // Two empty rectangles would also be equal, so the comparisons above prove something only if
    // the pictures have an area.
    EXPECT_FALSE(g.RectImage.EstVide());
    EXPECT_FALSE(f.RectImage.EstVide());
}

TEST_F(PeintresImages, UnGlypheSansFondPrendLaCouleurDeLEtat) {
    struct Cas {
        bool Sombre;
        TListKlxDrawState Etat;
        TColor Attendue;
    };
    // The glyph asks for 0x0000FF, which is red in TColor. It keeps it in the light mode, gets
    // another shade in dark mode, and gives way to the highlighted text colour when selected.
    const Cas cas[] = {
        {false, {}, TColor(0x0000FF)},
        {true, {}, TColor(0x918BF5)},
        {false, {gdSelected}, ColorToRGB(clHighlightText)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Sombre ? "sombre" : "clair");
        tests::TModeSombre mode(c.Sombre);
        Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
        Grille->SetCouleurSelectionCourante(TColor(0x776E6B));
        const TRect r = Cellule();
        PeindreBitmap(r, TColor(0x776E6B));
        const TypeInfoChar rouge =
            TypeInfoChar::CreateBasic(0xF007, TColor(0x0000FF), efsNormal, rNormal);
        const TRect boite = Grille->DrawOrnafontType(r, rouge, c.Etat, taCenter, vaCenter);
        EXPECT_GT(Compter(boite, c.Attendue), 0);
        // Where another colour is due, no pixel may keep the glyph's own red. The first case is
        // left out because red is what it expects.
        if (c.Attendue != TColor(0x0000FF)) {
            EXPECT_EQ(Compter(boite, TColor(0x0000FF)), 0);
        }
    }
    Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
}

TEST_F(PeintresImages, LaColonneDeCochesGardeLeFondDeLaListe) {
    Grille->SetColonneCoche(true);
    // The rectangle spans exactly the first column, the one that holds the check boxes once the
    // option is set.
    const TRect premiere{0, 10, Grille->GetColWidths(0), 30};
    // Red makes it visible whether the painter fills the background. The corner pixel is clear of
    // the centred box.
    PeindreBitmap(premiere, clRed);
    Grille->DrawStdCoche(premiere, csCocheVideAvecCadre, false);
    EXPECT_EQ(Pixel(premiere.Left + 1, premiere.Top + 1), Grille->CouleurFond());
    // A cell further right is left to its row.
    const TRect autre{Grille->GetColWidths(0) + 10, 10, Grille->GetColWidths(0) + 40, 30};
    PeindreBitmap(autre, clRed);
    Grille->DrawStdCoche(autre, csCocheVideAvecCadre, false);
    EXPECT_EQ(Pixel(autre.Left + 1, autre.Top + 1), clRed);
}

// One sheet of every picture painter, in light and in dark mode, saved for
// review as sorties/peintres-images-clair.png and -sombre.png.
TEST_F(PeintresImages, PlancheDesPeintresEnClairEtEnSombre) {
    const auto image = Image(16, 16, kMagenta);
    TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF007, clDefault, efsNormal, rNormal);
    TShapeInfos rond;
    rond.FShape = csCircle;
    rond.FColors = TCtrlColors::CreateOne(TColor(0x1B9465));
    rond.FSurface = sRemplie;
    rond.FText = u"U";
    TShapeInfos etiquette = rond;
    etiquette.FShape = csRoundRect;
    etiquette.FColors = TCtrlColors::CreateOne(TColor(0xD5780E));
    // Set by the light pass and read by the dark one, so the loop must run light first.
    TColor fondClair = clNone;
    for (const bool sombre : {false, true}) {
        SCOPED_TRACE(sombre ? "sombre" : "clair");
        tests::TModeSombre mode(sombre);
        Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
        Grille->SetCouleurSelectionCourante(clHighlight);
        PeindreBitmap({0, 0, Grille->Bitmap().Width(), Grille->Bitmap().Height()},
                      Grille->CouleurFond());
        // Columns are 124 apart and rows 24, so cells of 120 × 22 stay clear of one another:
        // cellule(1, 0) is {128, 4, 248, 26}. A width of 244 covers two columns, up to 248, just
        // short of the third at 252.
        const auto cellule = [](int ACol, int ALigne, int ALargeur = 120) {
            return TRect{4 + ACol * 124, 4 + ALigne * 24, 4 + ACol * 124 + ALargeur,
                         4 + ALigne * 24 + 22};
        };
        Grille->DrawPicCell(cellule(0, 0), image.get(), {}, taLeftJustify, vaCenter, u"Gauche");
        Grille->DrawPicCell(cellule(1, 0), image.get(), {gdAlternate1}, taCenter, vaCenter,
                            u"Centre", taCenter);
        Grille->DrawPicCell(cellule(2, 0), image.get(), {gdSelected}, taRightJustify, vaCenter,
                            u"Droite");
        Grille->DrawOrnafontCell(cellule(0, 1), glyphe, {}, taLeftJustify, vaCenter, u"Glyphe");
        Grille->DrawShapeCell(cellule(1, 1), rond, {gdNotEditable}, taLeftJustify, vaCenter,
                              u"Forme");
        Grille->DrawShapeText(cellule(2, 1), u"ABS", etiquette, {}, taCenter, vaCenter);
        for (int i = 1; i <= csCocheVideInactiveAvecCadre; ++i) {
            const auto coche = static_cast<TypeCocheSelec>(i);
            // The check boxes have their own step of 44 pixels. Their tops, 52 and 76, are those
            // of rows 2 and 3 of the sheet, which is why the titles go on in row 4.
            const int x = 4 + (i - 1) * 44;
            Grille->DrawStdCoche({x, 52, x + 40, 74}, coche, false);
            Grille->DrawStdCoche({x, 76, x + 40, 98}, coche, true);
        }
        Grille->DrawPicTitle(cellule(0, 4), image.get(), ptpLeftPicCenterTxt, u"Titre", u"");
        Grille->DrawOrnafontTitle(cellule(1, 4), glyphe, ptpCenterPicRightTxt, u"Titre", u"");
        Grille->DrawStdCocheTitle(cellule(2, 4, 40), csCocheVerteAvecCadre);
        Grille->DrawStdHTML(cellule(0, 5, 244), u"<b>Dupont</b> &amp; <i>fils</i>", {});
        Grille->DrawStdHTML(cellule(2, 5), u"<b>Martin</b>", {gdSelected});
        Grille->DrawPicCumul(cellule(0, 6), image.get(), taLeftJustify, vaCenter, {}, u"Total", 2,
                             4, taLeftJustify);
        Grille->DrawPicShadeCell(cellule(1, 6), image.get(), taLeftJustify, vaCenter, {}, u"Ombre",
                                 taLeftJustify, {}, -1);
        // An assertion that fails inside Sauver ends only that call; the colour checks below still
        // run.
        Sauver(sombre ? QStringLiteral("peintres-images-sombre")
                      : QStringLiteral("peintres-images-clair"));
        // The painters fill their cells with the state colours of the mode.
        const TColor fond = Pixel(cellule(0, 0).Right - 2, cellule(0, 0).Top + 1);
        EXPECT_EQ(fond, Grille->CouleurFondEtat({}));
        if (sombre) {
            EXPECT_NE(fond, fondClair);
        } else {
            fondClair = fond;
        }
    }
    Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs());
}

TEST_F(PeintresImages, LExportRecoitImagesEtTextesSansRienDessiner) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    // Red shows up even a bare background fill, which the painter must skip as well during an
    // export.
    PeindreBitmap(r, clRed);
    TCanvasExportCSV mesure(Canvas(), 0, 0, meCalcSize);
    mesure.PrepareNextCellExportCSV(r);
    Grille->SetCanvasExport(&mesure);
    Grille->DrawPicCell(r, image.get(), {}, taLeftJustify, vaCenter, u"Texte", taLeftJustify);
    // The grid has been given the address of a local object and outlives it, so the pointer is
    // cleared before the test ends. This also sends later drawing to the bitmap again.
    Grille->SetCanvasExport(nullptr);
    EXPECT_EQ(mesure.Graphic(), image.get());
    // Margin, picture, gap, then the text.
    EXPECT_EQ(mesure.GetWidth(), 4 + 16 + 2 + Canvas().TextWidth(u"Texte"));
    EXPECT_EQ(Compter(r, clRed), r.Largeur() * r.Hauteur());
}

// The cell is wide enough for the long title, so that is the one the export must get, along with
// the picture's own pointer.
TEST_F(PeintresImages, UnTitreAImageDonneSesMotsEtSonImageALExport) {
    const auto image = Image(16, 16, kMagenta);
    const TRect r = Cellule();
    PeindreBitmap(r, clRed);
    TCanvasExportCSV info(Canvas(), 0, 0, meCalcInfoCell);
    info.PrepareNextCellExportCSV(r);
    Grille->SetCanvasExport(&info);
    Grille->DrawPicTitle(r, image.get(), ptpLeftPicCenterTxt, u"Classe", u"Cl.");
    Grille->SetCanvasExport(nullptr);
    EXPECT_EQ(info.GetTexte(), u"Classe");
    EXPECT_EQ(info.Graphic(), image.get());
    EXPECT_EQ(Compter(r, clRed), r.Largeur() * r.Hauteur());
}

TEST_F(PeintresImages, LExportLitGlypheEtTexteDansLOrdreDeLEcran) {
    TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF007, clDefault, efsNormal, rNormal);
    glyphe.HintCommentaire = u"Absent";
    struct Cas {
        TAlignment Picto;
        TAlignment Texte;
        const char16_t* Attendu;
    };
    // The hint stands for the glyph in the text, and the order is that of the screen. A centred
    // picture comes after centred words but before right-aligned ones, just as the cell painter
    // places them.
    const Cas cas[] = {
        {taLeftJustify, taLeftJustify, u"Absent Jean"},
        {taRightJustify, taLeftJustify, u"Jean Absent"},
        {taCenter, taRightJustify, u"Absent Jean"},
        {taCenter, taCenter, u"Jean Absent"},
    };
    const TRect r = Cellule();
    for (const Cas& c : cas) {
        // A new export object for each case, so that no text is carried over from the one before.
        TCanvasExportCSV csv(Canvas(), 0, 0, meCSV);
        csv.PrepareNextCellExportCSV(r);
        Grille->SetCanvasExport(&csv);
        Grille->DrawOrnafontCell(r, glyphe, {}, c.Picto, vaCenter, u"Jean", c.Texte);
        Grille->SetCanvasExport(nullptr);
        EXPECT_EQ(csv.GetTexte(), c.Attendu) << int(c.Picto) << " " << int(c.Texte);
    }
}

TEST_F(PeintresImages, UneFormeDitSonTexteOuSonIndiceALExport) {
    TShapeInfos forme;
    forme.FShape = csCircle;
    forme.FColors = TCtrlColors::CreateOne(clRed);
    forme.FHint = u"Urgent";
    const TRect r = Cellule();
    TCanvasExportCSV csv(Canvas(), 0, 0, meCSV);
    csv.PrepareNextCellExportCSV(r);
    Grille->SetCanvasExport(&csv);
    Grille->DrawShapeCell(r, forme, {}, taLeftJustify, vaCenter);
    EXPECT_EQ(csv.GetTexte(), u"Urgent");
    // Once the shape has a text of its own, that text replaces the hint.
    forme.FText = u"U";
    // Starts the next cell on the same object. The second result must be "U" alone, with nothing
    // left of "Urgent".
    csv.PrepareNextCellExportCSV(r);
    Grille->DrawShapeCell(r, forme, {}, taLeftJustify, vaCenter);
    Grille->SetCanvasExport(nullptr);
    EXPECT_EQ(csv.GetTexte(), u"U");
}

}  // namespace
}  // namespace vx
