// The grid's paint pass read back from its window: the grid lines where the
// geometry puts them, in the colours the options choose, and the column
// titles, a group's title spanning its members; then a picture of a small
// grid with a column group and marching ants, at 96 and 192 DPI, saved for
// review.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "ui/grid/tests/GrilleFenetreEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

constexpr TColor kLignes{0xD8D8D8};

// A column that notes where it is asked to draw its title.
class TColonneNotee : public TInfoColonne {
public:
    struct TAppel {
        std::int32_t Col, Row;
        TRect Rect;
    };
    TColonneNotee(const String& ANom, std::vector<TAppel>& AAppels)
        : TInfoColonne(ANom, 64, u""), FAppels(AAppels) {
        TitreCourt = ANom;
        TitreLong = ANom;
    }
    void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                              TListKlxDrawState AState) override {
        FAppels.push_back({ACol, ARow, ARect});
        TInfoColonne::DessinerCelluleTitre(ACol, ARow, ARect, AState);
    }

private:
    std::vector<TAppel>& FAppels;
};

class PeintureGrille : public GrilleFenetre {
protected:
    // The middle of data row 1, clear of any horizontal line.
    int YDonnees() const {
        const TRect r = Grille->CellRect(1, Grille->FixedRows());
        return (r.Top + r.Bottom) / 2;
    }
    // Columns A to D noting their title calls in AAppels, B and C grouped on
    // title row 0; shown, then painted again with only that painting noted.
    void PeindreGroupeSurBEtC(std::vector<TColonneNotee::TAppel>& AAppels) {
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"})
            Grille->AjouterColonne(std::make_unique<TColonneNotee>(nom, AAppels));
        Grille->SetLignesTitreSelonGroupes(true);
        Grille->DefinirGroupeColonnes(u"B", 1, 0, u"Identité");
        Grille->DefinirGroupeColonnes(u"C", 1, 0, u"Identité");
        ASSERT_EQ(Grille->FixedRows(), 2);
        Montrer();
        AAppels.clear();
        Grille->Repaint();
        Pomper();
    }
};

TEST_F(PeintureGrille, LesLignesSontLaOuLaGeometrieLesPlace) {
    Montrer();
    const TypeInfosDessin info = Info();
    ASSERT_EQ(info.FixeX, 65);
    const int y = YDonnees();
    // Cells between the lines carry their region's background.
    const TColor fixe = Grille->CouleurFondEtat({gdFixed, gdNotEditable});
    const TColor donnees = Grille->CouleurFondEtat({});
    // The fixed column's line, then each scrolling column's.
    EXPECT_EQ(PixelFenetre(64, y), kLignes);
    EXPECT_EQ(PixelFenetre(63, y), fixe);
    EXPECT_EQ(PixelFenetre(65, y), donnees);
    for (int c = 1; c < 5; ++c) {
        const int x = Grille->CellRect(c, 1).Right;
        ASSERT_GT(x, 0);
        EXPECT_EQ(PixelFenetre(x, y), kLignes) << "column " << c;
        EXPECT_EQ(PixelFenetre(x - 1, y), donnees) << "column " << c;
    }
    // Under the title row, with no column to choose, the grey title
    // underline covers the line across the grid; then under each data row.
    EXPECT_EQ(PixelFenetre(30, info.FixeY - 1), TColor{0xC5C5C5});
    EXPECT_EQ(PixelFenetre(100, info.FixeY - 1), TColor{0xC5C5C5});
    const TRect ligne1 = Grille->CellRect(1, 1);
    EXPECT_EQ(PixelFenetre(100, ligne1.Bottom), kLignes);
    EXPECT_EQ(PixelFenetre(100, ligne1.Bottom - 1), donnees);
}

// The bitmap covers the client, or the columns drawn when they reach
// farther (the one cut by the client's edge included), never more than
// 65535 pixels.
TEST_F(PeintureGrille, LeBitmapCouvreLeClientOuLesColonnesDessineesSansDepasser65535) {
    const struct {
        std::int32_t Largeur;
        int Attendue;
    } cas[] = {{64, 400}, {300, 65 + 301 + 301}, {40000, 65535}};
    Montrer();
    for (const auto& c : cas) {
        for (int col = 1; col < 5; ++col) Grille->SetColWidth(col, c.Largeur);
        Grille->Repaint();
        Pomper();
        EXPECT_EQ(Grille->Bitmap().Width(), c.Attendue) << c.Largeur;
        EXPECT_EQ(Grille->Bitmap().Height(), Grille->ClientHeight()) << c.Largeur;
    }
}

// A kind of line switched off in the scrolling part is drawn in the
// control's colour, under the kind left on.
TEST_F(PeintureGrille, UneSorteDeLigneEteinteSeDessineDansLaCouleurDuControleSousLAutre) {
    const TColor controle = RGB(250, 230, 200);
    const struct {
        TListOptions Options;
        TColor Verticale, Horizontale, Croisement;
    } cas[] = {
        {kListOptionsDefaut, kLignes, kLignes, kLignes},
        {kListOptionsDefaut - TListOptions{goVertLine}, controle, kLignes, kLignes},
        {kListOptionsDefaut - TListOptions{goHorzLine}, kLignes, controle, kLignes},
    };
    Montrer();
    Grille->SetColor(controle);
    for (const auto& c : cas) {
        Grille->SetOptions(c.Options);
        Grille->Repaint();
        Pomper();
        const TRect cellule = Grille->CellRect(2, 2);
        const int xLigne = cellule.Right, yLigne = cellule.Bottom;
        EXPECT_EQ(PixelFenetre(xLigne, (cellule.Top + cellule.Bottom) / 2), c.Verticale);
        EXPECT_EQ(PixelFenetre((cellule.Left + cellule.Right) / 2, yLigne), c.Horizontale);
        EXPECT_EQ(PixelFenetre(xLigne, yLigne), c.Croisement);
        // The fixed part keeps its own lines.
        EXPECT_EQ(PixelFenetre(64, (cellule.Top + cellule.Bottom) / 2), kLignes);
    }
}

TEST_F(PeintureGrille, ChaqueTitreEstDemandeASaColonneDansSaCellule) {
    std::vector<TColonneNotee::TAppel> appels;
    for (const char16_t* nom : {u"A", u"B", u"C"})
        Grille->AjouterColonne(std::make_unique<TColonneNotee>(nom, appels));
    ASSERT_EQ(Grille->ColCount(), 3);
    Montrer();
    appels.clear();
    Grille->Repaint();
    Pomper();
    ASSERT_EQ(appels.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(appels[c].Col, c);
        EXPECT_EQ(appels[c].Row, 0);
        EXPECT_EQ(appels[c].Rect, Grille->CellRect(c, 0)) << c;
    }
}

// Members B and C of a group on row 0: one title over both, with no line
// between them on that row; the column titles below keep theirs.
TEST_F(PeintureGrille, LeTitreDUnGroupeCouvreSesMembresSansLigneEntreEux) {
    std::vector<TColonneNotee::TAppel> appels;
    PeindreGroupeSurBEtC(appels);
    if (HasFatalFailure()) return;
    const TRect b0 = Grille->CellRect(1, 0), c0 = Grille->CellRect(2, 0);
    const TRect groupe{b0.Left, b0.Top, c0.Right, c0.Bottom};
    int surGroupe = 0;
    for (const auto& a : appels)
        if (a.Row == 0 && (a.Col == 1 || a.Col == 2)) {
            ++surGroupe;
            EXPECT_EQ(a.Rect, groupe) << a.Col;
        }
    EXPECT_EQ(surGroupe, 2);
    const int yGroupe = (b0.Top + b0.Bottom) / 2;
    EXPECT_NE(PixelFenetre(b0.Right, yGroupe), kLignes);
    const TRect b1 = Grille->CellRect(1, 1);
    EXPECT_EQ(PixelFenetre(b1.Right, (b1.Top + b1.Bottom) / 2), kLignes);
}

// With two title rows, A and D have no group: each title spans both rows
// and is drawn once, in that span; B and C keep one title per row.
TEST_F(PeintureGrille, UnTitreEtenduSurPlusieursLignesNEstDessineQuUneFois) {
    std::vector<TColonneNotee::TAppel> appels;
    PeindreGroupeSurBEtC(appels);
    if (HasFatalFailure()) return;
    for (const int c : {0, 3}) {
        std::vector<TColonneNotee::TAppel> deLaColonne;
        for (const auto& a : appels)
            if (a.Col == c) deLaColonne.push_back(a);
        ASSERT_EQ(deLaColonne.size(), 1u) << "column " << c;
        const TRect haut = Grille->CellRect(c, 0), bas = Grille->CellRect(c, 1);
        EXPECT_EQ(deLaColonne[0].Row, 0) << c;
        EXPECT_EQ(deLaColonne[0].Rect, (TRect{haut.Left, haut.Top, haut.Right, bas.Bottom})) << c;
    }
    for (const int c : {1, 2}) {
        std::vector<std::int32_t> lignes;
        for (const auto& a : appels)
            if (a.Col == c) lignes.push_back(a.Row);
        EXPECT_EQ(lignes, (std::vector<std::int32_t>{0, 1})) << "column " << c;
    }
}

TEST_F(PeintureGrille, UnVetoAvantLaPasseLaisseLaFenetreAuDernierBitmap) {
    Montrer();
    const TColor avant = PixelFenetre(64, YDonnees());
    std::vector<int> etapes;
    Grille->SurEtapePeinture = [&](TComponent*, std::int32_t AEtape, bool& AContinuer) {
        etapes.push_back(AEtape);
        AContinuer = false;
    };
    Grille->SetColor(clRed);
    Grille->SetOptions(kListOptionsDefaut - TListOptions{goFixedVertLine, goVertLine});
    Grille->Repaint();
    Pomper();
    EXPECT_EQ(etapes, std::vector<int>{0});
    EXPECT_EQ(PixelFenetre(64, YDonnees()), avant);
}

// A 5 × 5 grid: a fixed column, a group over two columns, marching ants
// around one cell.
class ImageGrille : public ::testing::WithParamInterface<int>, public GrilleFenetre {
protected:
    ImageGrille() : GrilleFenetre(GetParam()) {}
};

TEST_P(ImageGrille, UneGrilleAvecGroupeEtFourmisEstEnregistreePourRelecture) {
    const int dpi = GetParam();
    for (const char16_t* nom : {u"N°", u"Nom", u"Prénom", u"Classe", u"Âge"}) {
        auto colonnePossede = std::make_unique<TInfoColonne>(nom, 72, u"");
        auto* colonne = colonnePossede.get();
        colonne->TitreCourt = nom;
        colonne->TitreLong = nom;
        Grille->AjouterColonne(std::move(colonnePossede));
    }
    Grille->SetLignesTitreSelonGroupes(true);
    Grille->DefinirGroupeColonnes(u"Nom", 1, 0, u"Identité de l'élève");
    Grille->DefinirGroupeColonnes(u"Prénom", 1, 0, u"Identité de l'élève");
    Grille->SetRowCount(Grille->FixedRows() + 5);
    Montrer();
    Grille->SetRectsAnimes({Grille->CellRect(2, Grille->FixedRows() + 1)});
    Grille->DessinerRectsAnimes();

    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/grille-%1.png").arg(dpi);
    EXPECT_TRUE(Grille->ImageSurface().save(fichier)) << fichier.toStdString();

    // The column lines where the geometry puts them, in a data row clear of
    // the ants.
    const TRect r = Grille->CellRect(0, Grille->FixedRows() + 3);
    const int y = (r.Top + r.Bottom) / 2;
    for (int c = 0; c < Grille->ColCount(); ++c) {
        const int x = Grille->CellRect(c, Grille->FixedRows() + 3).Right;
        if (x <= 0 || x >= Grille->ClientWidth()) continue;
        EXPECT_EQ(PixelFenetre(x, y), kLignes) << "column " << c << " at " << dpi << " DPI";
    }
    // Column widths follow the resolution, and so does the character extent
    // that sizes the feedback's triangles and dashes.
    EXPECT_EQ(Grille->GetColWidths(1), MulDiv(72, dpi, 96));
    TCanvas& canvas = Grille->Bitmap().Canvas();
    canvas.Font = Grille->Font();
    EXPECT_EQ(Grille->HauteurCaractere(), canvas.TextExtent(u"0").Y) << dpi << " DPI";
}

INSTANTIATE_TEST_SUITE_P(Dpi, ImageGrille, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
