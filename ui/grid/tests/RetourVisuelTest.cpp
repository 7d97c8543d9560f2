// What the grid draws straight on its window image while the mouse sizes or
// moves a row or column, the marching ants and the cross-hair frame, read
// back pixel by pixel. The bitmap gets a known picture first (a colour per
// column or row), as the paint pass would have left it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Melange;
using tests::Pomper;
using tests::Proche;

constexpr TColor kCouleurs[] = {RGB(200, 200, 200), RGB(220, 40, 40), RGB(40, 180, 40),
                                RGB(40, 40, 220), RGB(230, 200, 30)};

// A grid whose columns (all 64 wide, one-pixel lines) each have their
// colour in the bitmap, shown on the window.
class RetourVisuel : public GrilleFenetre {
protected:
    void SetUp() override {
        Montrer();
        ASSERT_EQ(Info().FixeX, 65);
        for (int c = 0; c < 5; ++c) PeindreBitmap(Colonne(c), kCouleurs[c]);
        Grille->PresenterFenetre();
    }
    // Column c with the line at its right.
    TRect Colonne(int c) const { return {c * 65, 0, c * 65 + 65, Grille->Height()}; }
    TColor Milieu(int c, int Y = 150) const { return PixelFenetre(c * 65 + 32, Y); }
};

// Moving column AIndex onto AVers: each column between slides over by one
// width, and the moved one shows, blended, at the target.
TEST_F(RetourVisuel, DeplacerUneColonneDecaleCellesQuiLaSeparentDeSaCible) {
    const struct {
        int Index, Vers;
        int Vues[5];  // the column whose picture each column's place shows
    } cas[] = {{1, 3, {0, 2, 3, 1, 4}}, {3, 1, {0, 3, 1, 2, 4}}, {2, 2, {0, 1, 2, 3, 4}}};
    for (const auto& c : cas) {
        Grille->DefinirDeplacement(kGridColMoving, c.Index, c.Vers, Colonne(c.Index));
        Grille->DessinerRetourDeplacement();
        EXPECT_TRUE(Grille->RetourVisuelAffiche());
        for (int place = 0; place < 5; ++place) {
            const TColor vue = kCouleurs[c.Vues[place]];
            const TColor attendu = place == c.Vers ? Melange(vue, Grille->CouleurCadre()) : vue;
            EXPECT_TRUE(Proche(Milieu(place), attendu))
                << c.Index << " -> " << c.Vers << ", place " << place << ": "
                << ::testing::PrintToString(Milieu(place)) << " instead of "
                << ::testing::PrintToString(attendu);
        }
        // Framed in the frame colour.
        EXPECT_EQ(PixelFenetre(c.Vers * 65, 150), Grille->CouleurCadre());
        Grille->EffacerRetourVisuel();
        EXPECT_FALSE(Grille->RetourVisuelAffiche());
        for (int place = 0; place < 5; ++place) EXPECT_EQ(Milieu(place), kCouleurs[place]);
    }
}

TEST_F(RetourVisuel, DeplacerUneLigneMontreSonImageSousLaLigneCible) {
    const int h = Grille->GetRowHeights(2) + Info().LargeurLigneLig;
    const TRect ligne2 = Grille->CellRect(0, 2);
    const TRect source{0, ligne2.Top, Grille->Width(), ligne2.Top + h};
    PeindreBitmap(source, kCouleurs[4]);
    Grille->PresenterFenetre();
    Grille->DefinirDeplacement(kGridRowMoving, 2, 3, source);
    Grille->DessinerRetourDeplacement();
    const TRect cible = Grille->CellRect(0, 3);
    const int y = cible.Top + cible.Hauteur() + h / 2;
    EXPECT_TRUE(Proche(PixelFenetre(100, y), Melange(kCouleurs[4], Grille->CouleurCadre())));
    // The rows between keep their place.
    EXPECT_EQ(PixelFenetre(100, cible.Top + 2), kCouleurs[1]);
}

// The column's band from its left edge to the dragged border is blended;
// two triangles point at the border from both sides below the titles.
TEST_F(RetourVisuel, RedimensionnerUneColonneMontreLaBandeEtLesTriangles) {
    const TypeInfosDessin info = Info();
    const int H = Grille->HauteurCaractere();
    const int s = H % 2 == 1 ? H : H + 1, h = s / 2 + 1;
    const int yTriangles = info.FixeY + (h + s + 1) / 3;
    const struct {
        int Position;
        bool Bande;
    } cas[] = {{130 + 40, true}, {130, false}};
    for (const auto& c : cas) {
        TRect vue;
        int appels = 0;
        Grille->SurDessinerRedimensionnement = [&](TComponent*, TCanvas&, std::int32_t ACol,
                                                   const TRect& ABande) {
            ++appels;
            EXPECT_EQ(ACol, 2);
            vue = ABande;
        };
        Grille->DefinirRedimensionnement(kGridColSizing, 2, c.Position);
        Grille->DessinerRetourTaille(info);
        EXPECT_EQ(appels, 1);
        EXPECT_EQ(vue, (TRect{130, 0, c.Position, Grille->Height()}));
        const TColor dansLaColonne = PixelFenetre(135, 150);
        if (c.Bande)
            EXPECT_TRUE(Proche(dansLaColonne, Melange(kCouleurs[2], Grille->CouleurCadre())))
                << ::testing::PrintToString(dansLaColonne);
        else
            EXPECT_EQ(dansLaColonne, kCouleurs[2]);
        EXPECT_EQ(PixelFenetre(c.Position + H + 4, 150),
                  kCouleurs[c.Position + H + 4 < 195 ? 2 : 3]);
        // Left of the border, pointing left; right of it, pointing right.
        EXPECT_EQ(PixelFenetre(c.Position - H + 2 * h / 3, yTriangles), Grille->CouleurCadre());
        EXPECT_EQ(PixelFenetre(c.Position + H / 2 + h / 3, yTriangles), Grille->CouleurCadre());
        EXPECT_TRUE(Grille->RetourVisuelAffiche());
        Grille->EffacerRetourVisuel();
        EXPECT_EQ(PixelFenetre(135, 150), kCouleurs[2]);
    }
}

TEST_F(RetourVisuel, ChaqueRetourEffaceLePrecedent) {
    const TypeInfosDessin info = Info();
    Grille->DefinirRedimensionnement(kGridColSizing, 2, 185);
    Grille->DessinerRetourTaille(info);
    ASSERT_NE(PixelFenetre(175, 150), kCouleurs[2]);
    // The border comes back left: what the wider band covered shows again.
    Grille->DefinirRedimensionnement(kGridColSizing, 2, 150);
    Grille->DessinerRetourTaille(info);
    EXPECT_EQ(PixelFenetre(175, 150), kCouleurs[2]);
    EXPECT_NE(PixelFenetre(140, 150), kCouleurs[2]);
}

// With a creation row (the last title row), the columns' images move but
// the creation row's caption band stays as the bitmap has it.
TEST_F(RetourVisuel, LaLigneDeCreationNeSuitPasLesColonnesDeplacees) {
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation});
    ASSERT_EQ(Grille->FixedRows(), 1);
    for (int c = 0; c < 5; ++c) PeindreBitmap(Colonne(c), kCouleurs[c]);
    Grille->PresenterFenetre();
    const TRect creation = Grille->CellRect(1, 0);
    const int yCreation = (creation.Top + creation.Bottom) / 2;
    Grille->DefinirDeplacement(kGridColMoving, 1, 3, Colonne(1));
    Grille->DessinerRetourDeplacement();
    EXPECT_EQ(Milieu(1), kCouleurs[2]);
    EXPECT_EQ(Milieu(1, yCreation), kCouleurs[1]);
    EXPECT_EQ(Milieu(2, yCreation), kCouleurs[2]);
}

TEST_F(RetourVisuel, RedimensionnerUneLigneTireUneLigneDeDeuxPixels) {
    Grille->DefinirRedimensionnement(kGridRowSizing, 2, 90);
    Grille->DessinerRetourTaille(Info());
    int traits = 0;
    for (int y = 80; y < 100; ++y)
        if (PixelFenetre(30, y) == Grille->CouleurCadre()) ++traits;
    EXPECT_EQ(traits, 2);
    EXPECT_EQ(PixelFenetre(30, 80), kCouleurs[0]);
    EXPECT_EQ(PixelFenetre(30, 100), kCouleurs[0]);
    Grille->EffacerRetourVisuel();
    for (int y = 85; y < 95; ++y) EXPECT_EQ(PixelFenetre(30, y), kCouleurs[0]) << y;
}

// The dashes: d pixels of green, d of white, 3 pixels wide, moved along the
// sides by the phase; each tick moves them one pixel further clockwise.
TEST_F(RetourVisuel, LesTiretsCourentAutourDuRectangleDansLeSensDesAiguilles) {
    const TRect r{20, 30, 120, 90};
    Grille->SetRectsAnimes({r});
    const int d = Grille->LongueurTiret();
    ASSERT_GT(d, 1);
    // The pixel at t along a side, from its starting corner clockwise.
    auto cote = [&](int ACote, int t) -> TPoint {
        switch (ACote) {
            case 0:
                return {r.Left + t, r.Top};
            case 1:
                return {r.Right, r.Top + t};
            case 2:
                return {r.Right - t, r.Bottom};
            default:
                return {r.Left, r.Bottom - t};
        }
    };
    const int longueurs[] = {r.Right - r.Left, r.Bottom - r.Top, r.Right - r.Left,
                             r.Bottom - r.Top};
    auto couleur = [&](int ACote, int t, int ADecalage) {
        const TPoint p = cote(ACote, t);
        const bool horizontal = ACote % 2 == 0;
        return PixelFenetre(p.X + (horizontal ? 0 : ADecalage), p.Y + (horizontal ? ADecalage : 0));
    };

    Grille->DessinerRectsAnimes();
    const int p = Grille->PhaseAnimation();
    std::vector<std::vector<TColor>> avant(4);
    for (int k = 0; k < 4; ++k)
        for (int t = 2; t < longueurs[k] - 2; ++t) {
            const bool tiret = ((t - p) % (2 * d) + 2 * d) % (2 * d) < d;
            const TColor attendu = tiret ? clGreen : clWhite;
            for (int e : {-1, 0, 1})
                EXPECT_EQ(couleur(k, t, e), attendu) << "side " << k << " t " << t;
            avant[k].push_back(couleur(k, t, 0));
        }
    Tic(kTimerRectsAnimes);
    for (int k = 0; k < 4; ++k)
        for (int t = 3; t < longueurs[k] - 2; ++t)
            EXPECT_EQ(couleur(k, t, 0), avant[k][t - 3]) << "side " << k << " t " << t;
    // Outside the 3-pixel line the window keeps the bitmap's picture.
    EXPECT_EQ(PixelFenetre(60, r.Top - 2), kCouleurs[0]);
    EXPECT_EQ(PixelFenetre(60, r.Top + 2), kCouleurs[0]);
}

TEST_F(RetourVisuel, LeCadreEnCroixEntoureLaCelluleEtLesBandesQuiYMenent) {
    TBitmap image(200, 120);
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = clGray;
    canvas.FillRect({0, 0, 200, 120});
    Grille->DessinerCadreCroix(canvas, {50, 40, 80, 60});
    const TColor cadre = Grille->CouleurCadre();
    const struct {
        int X, Y;
        TColor Attendu;
    } cas[] = {
        // The cell, framed white, frame colour twice, then white.
        {65, 39, clWhite},
        {65, 38, cadre},
        {65, 37, cadre},
        {65, 36, clWhite},
        {65, 45, clGray},
        // The band of its rows from the left edge.
        {10, 39, cadre},
        {10, 60, cadre},
        {10, 38, clWhite},
        {10, 61, clWhite},
        {10, 50, clGray},
        // The band of its columns from the top.
        {49, 10, cadre},
        {80, 10, cadre},
        {48, 10, clWhite},
        {81, 10, clWhite},
        {65, 10, clGray},
        // Elsewhere nothing.
        {150, 100, clGray},
        {150, 50, clGray},
    };
    for (const auto& c : cas) EXPECT_EQ(canvas.Pixel(c.X, c.Y), c.Attendu) << c.X << ", " << c.Y;
}

TEST_F(GrilleFenetre, InvaliderLaGrilleInvalideAussiLesFenetresQuElleContient) {
    auto* enfant = new TPanel(Grille);
    enfant->SetParent(Grille);
    enfant->SetBounds(10, 10, 100, 60);
    auto* petitEnfant = new TPanel(enfant);
    petitEnfant->SetParent(enfant);
    petitEnfant->SetBounds(5, 5, 40, 20);
    Montrer();
    Pomper();
    ASSERT_TRUE(petitEnfant->ZoneInvalide().isEmpty());
    ASSERT_TRUE(enfant->ZoneInvalide().isEmpty());
    Grille->Invalidate();
    EXPECT_FALSE(enfant->ZoneInvalide().isEmpty());
    EXPECT_FALSE(petitEnfant->ZoneInvalide().isEmpty());
}

}  // namespace
}  // namespace vx
