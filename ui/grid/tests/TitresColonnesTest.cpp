/*
 * Exercises a grid column through a test grid: which indexes count as subtotal cell or indent, and
 * how the title buttons are created, updated, removed, placed and hidden. The tests hand a column
 * to the grid, keep a raw pointer to it, declare buttons on it, then paint a title. Button bounds
 * and visibility are read after that painting, because it is what sets them. The last suite paints
 * a real title at two resolutions and measures the glyph in the bitmap's pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/grid/colonnes/BoutonTitre.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

TEST(RolesCumul, SelonLeNiveauLaColonnePersonnaliseeEtLaColonneCoche) {
    // One row of the table: the inputs that decide a column's role, then the two answers expected
    // for index Colonne.
    struct Cas {
        const char* Nom;
        bool Coche;
        TypeDessinCumul Dessin;
        std::int32_t Niveau, NiveauMax, Personnalisee, Colonne;
        bool Cumul, Repetition;
    };
    // Without a check column the cell of level n is index n - 1: level 2 gives the cell at 1 and
    // the indent at 0. A custom column wins over the level: at level 3 with custom column 2, index
    // 1 is indent and index 2 has no role, though the level alone would point to it. The two roles
    // do not exclude each other: the last row expects both.
    const Cas cas[] = {
        {"une ligne entiere n'a pas de roles", false, dcLigne, 2, 4, -1, 1, false, false},
        {"un titre non plus", false, dcTitre, 2, 4, -1, 0, false, false},
        {"la cellule du niveau", false, dcCellule, 2, 4, -1, 1, true, false},
        {"avant elle, le retrait", false, dcCellule, 2, 4, -1, 0, false, true},
        {"apres elle, rien", false, dcCellule, 2, 4, -1, 2, false, false},
        {"le dernier niveau n'a pas de cellule", false, dcCustom, 4, 4, -1, 3, false, false},
        {"mais garde son retrait", false, dcCustom, 4, 4, -1, 2, false, true},
        {"niveau 0", false, dcCellule, 0, 4, -1, 0, false, false},
        {"colonne personnalisee: retrait jusqu'a elle", false, dcCellule, 3, 5, 2, 1, false, true},
        {"colonne personnalisee: pas au-dela", false, dcCellule, 3, 5, 2, 2, false, false},
        {"la colonne coche n'a jamais de role", true, dcCellule, 2, 4, -1, 0, false, false},
        {"avec coche la cellule est decalee", true, dcCellule, 2, 4, -1, 2, true, false},
        {"avec coche le retrait va jusqu'au niveau", true, dcCustom, 2, 4, -1, 1, true, true},
    };
    ListeEssai essai;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"A", 40, u"");
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and the
    // grid owns the column.
    auto* colonne = colonnePossede.get();
    essai.Grille->AjouterColonne(std::move(colonnePossede));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The grid is shared by all the rows, so the check column is set again for each one;
        // otherwise a row would inherit the previous setting.
        essai.Grille->SetColonneCoche(c.Coche);
        TypeInfoCumul infos = TypeInfoCumul::CreateLevel(true, c.Niveau, c.NiveauMax, c.Dessin);
        infos.FLevel = c.Niveau;  // as given, without the level-0 adjustment
        infos.FLevelMax = c.NiveauMax;
        infos.CustomColIndex = c.Personnalisee;
        // The index is an argument, so a single column object can answer for indexes 0 to 3.
        EXPECT_EQ(colonne->EstColonneCelluleCumul(c.Colonne, infos), c.Cumul);
        EXPECT_EQ(colonne->EstColonneRetraitCumul(c.Colonne, infos), c.Repetition);
    }
}

TEST(BoutonsTitre, ChaqueBoutonEstCreeUneFoisPuisSeulementMisAJour) {
    ListeEssai essai;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"A", 80, u"");
    auto* colonne = colonnePossede.get();
    essai.Grille->AjouterColonne(std::move(colonnePossede));
    int clics = 0;
    // An empty hint selects the default text checked below.
    colonne->DeclarerBtnTitreParametre(u"", [&](TObject*) { ++clics; });
    colonne->DeclarerBtnTitrePopup(nullptr, u"", {});
    const TypeInfoChar etoile = TypeInfoChar::CreateBasic(0xF005, clBlack, efsNormal, rNormal);
    colonne->DeclarerBtnTitreAction(etoile, u"Favori", {}, u"1");
    EXPECT_EQ(essai.Grille->NombreControlesDessines(), 3);
    EXPECT_EQ(colonne->BtnTitleParametre()->GetHint(), u"Ouvrir les paramètres");
    EXPECT_EQ(colonne->BtnTitlePopupMenu()->GetHint(), u"Afficher les options");
    EXPECT_EQ(static_cast<TBoutonTitre*>(colonne->BtnTitleParametre())->Glyphe().CodeChar(),
              0xF013);
    EXPECT_EQ(static_cast<TBoutonTitre*>(colonne->BtnTitlePopupMenu())->Glyphe().CodeChar(),
              0xF107);
    EXPECT_EQ(static_cast<TBoutonTitre*>(colonne->BtnTitleAction())->Glyphe().CodeChar(), 0xF005);
    EXPECT_EQ(colonne->BtnTitleAction()->GetCaption(), u"1");

    // Kept to prove that the second declaration reuses the same object rather than replacing it.
    TDrawControl* parametre = colonne->BtnTitleParametre();
    // The step of 10 tells the outcomes apart after one click: 1 if the first handler stays, 10 if
    // it is replaced, 11 if both run.
    colonne->DeclarerBtnTitreParametre(u"Réglages", [&](TObject*) { clics += 10; });
    colonne->DeclarerBtnTitreAction(etoile, u"Favori !", {}, u"2");
    EXPECT_EQ(essai.Grille->NombreControlesDessines(), 3) << "no second button";
    EXPECT_EQ(colonne->BtnTitleParametre(), parametre);
    EXPECT_EQ(parametre->GetHint(), u"Réglages");
    EXPECT_EQ(colonne->BtnTitleAction()->GetHint(), u"Favori !");
    EXPECT_EQ(colonne->BtnTitleAction()->GetCaption(), u"2");
    ASSERT_TRUE(parametre->FOnClick);
    parametre->FOnClick(parametre);
    EXPECT_EQ(clics, 1) << "the first handler stays";
}

TEST(BoutonsTitre, UneColonneSupprimeeEmporteSesBoutons) {
    ListeEssai essai;
    auto aPossede = std::make_unique<TInfoColonne>(u"A", 80, u"");
    auto* a = aPossede.get();
    auto bPossede = std::make_unique<TInfoColonne>(u"B", 80, u"");
    auto* b = bPossede.get();
    essai.Grille->AjouterColonne(std::move(aPossede));
    essai.Grille->AjouterColonne(std::move(bPossede));
    a->DeclarerBtnTitreParametre(u"", {});
    b->DeclarerBtnTitreParametre(u"", {});
    b->DeclarerBtnTitrePopup(nullptr, u"", {});
    ASSERT_EQ(essai.Grille->NombreControlesDessines(), 3);
    // B holds two of the three buttons, so a count of 1 proves that B went; removing A would leave
    // 2.
    essai.Grille->SupprimerColonne(2);
    EXPECT_EQ(essai.Grille->NombreControlesDessines(), 1);
    essai.Grille->ViderColonnes();
    EXPECT_EQ(essai.Grille->NombreControlesDessines(), 0);
}

// The first dark column of pixels of the bitmap between AX1 and AX2.
int PremierPixelSombre(TBitmap& ABitmap, int AX1, int AX2, int AY1, int AY2) {
    const QImage& image = ABitmap.Image();
    // Scans column by column, so the first hit is the leftmost one. AX2 and AY2 are excluded.
    for (int x = AX1; x < AX2; ++x)
        for (int y = AY1; y < AY2; ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

TEST(BoutonsTitre, LesBoutonsSePlacentAutourDuTitre) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"A", 80, u"");
    auto* colonne = colonnePossede.get();
    g.AjouterColonne(std::move(colonnePossede));
    colonne->DeclarerBtnTitreParametre(u"", {});
    colonne->DeclarerBtnTitrePopup(nullptr, u"", {});
    g.Bitmap().SetSize(300, 40);
    TCanvas& canvas = g.Bitmap().Canvas();
    // The white ground is what lets a dark pixel be taken for text.
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 300, 40});
    canvas.Font.SetColor(clBlack);

    // The left edge is 10 rather than 0, so that a position computed without the rectangle's
    // origin would show.
    const TRect titre{10, 0, 210, 30};
    colonne->DessinerTitre(titre, u"Titre", u"T");
    TDrawControl* parametre = colonne->BtnTitleParametre();
    TDrawControl* popup = colonne->BtnTitlePopupMenu();
    // The side is the character height, capped by the title's height. With a side of 16 the
    // settings button would be at 187, 7, 203, 23.
    const int cote = std::min(30, g.HauteurCaractere());
    ASSERT_TRUE(parametre->GetVisible());
    ASSERT_TRUE(popup->GetVisible());
    // The settings button at the right end, 4 pixels of margin and 3 more
    // pixels in from the edge; both square.
    EXPECT_EQ(parametre->GetBoundsRect(),
              TRect(210 - 4 - 3 - cote, (30 - cote) / 2, 210 - 4 - 3, (30 - cote) / 2 + cote));
    EXPECT_EQ(popup->GetWidth(), cote);
    // The pop-up button sits a margin left of the caption.
    const int texte = PremierPixelSombre(g.Bitmap(), popup->GetBoundsRect().Right, 200, 0, 30);
    // Stops on -1, when no caption was found. The search starts at the pop-up button's right edge
    // so that its own glyph is not taken for the caption.
    ASSERT_GT(texte, 0);
    EXPECT_GE(texte, popup->GetBoundsRect().Right + 4);
    EXPECT_LE(texte, popup->GetBoundsRect().Right + 4 + 2) << "a glyph's side bearing at most";
}

TEST(BoutonsTitre, UnBoutonQuiNeLaissePasDePlaceEstCache) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"A", 80, u"");
    auto* colonne = colonnePossede.get();
    g.AjouterColonne(std::move(colonnePossede));
    colonne->DeclarerBtnTitreParametre(u"", {});
    g.Bitmap().SetSize(100, 40);
    const int cote = g.HauteurCaractere();
    // The text area is the rectangle less two margins and the settings
    // gap: exactly the button's side leaves no room.
    colonne->DessinerTitre({0, 0, cote + 8 + 3, 30}, u"Titre", u"T");
    EXPECT_FALSE(colonne->BtnTitleParametre()->GetVisible());
    // One pixel more is enough, and the same button comes back: visibility is decided again at
    // each painting. With a side of 16, a width of 27 leaves 16 and hides it, while 28 leaves 17
    // and shows it.
    colonne->DessinerTitre({0, 0, cote + 8 + 3 + 1, 30}, u"Titre", u"T");
    EXPECT_TRUE(colonne->BtnTitleParametre()->GetVisible());
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// A title's action button at a resolution: its glyph, in a colour of its
// own, read back from the bitmap.
class BoutonTitreDpi : public tests::GrilleFenetre, public ::testing::WithParamInterface<int> {
protected:
    BoutonTitreDpi() : GrilleFenetre(GetParam()) {}
};

// The button keeps the square the title painter gives it whatever font its
// canvas held when it was made, and its glyph fills its face in the same
// proportion at every resolution.
TEST_P(BoutonTitreDpi, LeGlypheRemplitLaFaceDuBoutonCarre) {
    AjouterColonnes({u"Fixe", u"Absences"}, 120);
    // Red is the low byte of a TColor: this ink has red 192 and blue 0, which separates it from
    // greys.
    constexpr TColor kEncre = static_cast<TColor>(0x0000C0);
    auto* colonne = static_cast<TInfoColonne*>(Grille->GetColonneGrille(1));
    ASSERT_NE(colonne, nullptr);
    colonne->DeclarerBtnTitreAction(TypeInfoChar::CreateBasic(0xF005, kEncre, efsNormal, rGrand),
                                    u"Détail", {}, u"");
    Montrer();
    TDrawControl* bouton = colonne->BtnTitleAction();
    ASSERT_TRUE(bouton->GetVisible());
    const TRect r = bouton->GetBoundsRect();
    EXPECT_EQ(r.Hauteur(), r.Largeur()) << "the square the painter gave";

    // The face stands 2 pixels inside the bounds.
    const TRect face{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    // Starts inside out so that the first ink pixel sets all four sides. If none is found the
    // width stays negative and the assertion after the loop fails.
    TRect encre{r.Right, r.Bottom, r.Left - 1, r.Top - 1};
    const TCanvas& canvas = Grille->Bitmap().Canvas();
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            // The test below rejects any grey, white included, since red equals blue there. The
            // pure ink passes with 192 against 40.
            const TColor c = canvas.Pixel(x, y);
            // Red well above blue: the glyph or its smoothed edge.
            if (GetRValue(c) > 2 * GetBValue(c) + 40) {
                encre.Left = std::min(encre.Left, x);
                // Right and Bottom are exclusive, hence the extra 1.
                encre.Right = std::max(encre.Right, x + 1);
                encre.Top = std::min(encre.Top, y);
                encre.Bottom = std::max(encre.Bottom, y + 1);
            }
        }
    ASSERT_GT(encre.Largeur(), 0) << "the glyph is drawn";
    EXPECT_GE(encre.Left, face.Left);
    EXPECT_LE(encre.Right, face.Right);
    EXPECT_GE(encre.Top, face.Top);
    EXPECT_LE(encre.Bottom, face.Bottom);
    // The face is square: so is the glyph's room, and the glyph takes most
    // of it both ways.
    EXPECT_GE(encre.Largeur() * 10, face.Largeur() * 6)
        << encre.Largeur() << " of " << face.Largeur();
    // Both products compare against 60 percent in whole numbers, without rounding: a face of 20
    // pixels needs at least 12 of ink.
    EXPECT_GE(encre.Hauteur() * 10, face.Hauteur() * 6)
        << encre.Hauteur() << " of " << face.Hauteur();
}

// The second resolution is twice the first, so a glyph whose size did not follow the button would
// break the proportion.
INSTANTIATE_TEST_SUITE_P(Resolutions, BoutonTitreDpi, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
