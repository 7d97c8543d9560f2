#include <gtest/gtest.h>

#include "ui/controls/dessines/DrawControls.h"
#include "ui/grid/tests/GrilleNoteeEssai.h"
#include "ui/icones/FormesTexte.h"

namespace vx {
namespace {

using tests::GrilleNoteeEssai;
using tests::TexteCellule;

// The grid of every test: 300 × 200, five columns of 64 after one fixed
// column, a title row of 30 and rows of 22, lines of 1. The fixed part
// ends at x 65 and y 31; columns 1 to 3 are whole (they end at 260),
// column 4 is cut by the client's edge.
using Geometrie = GrilleNoteeEssai;

TEST_F(Geometrie, LaPartieFixeFinitApresLaLigneDeLaColonneFixe) {
    const TypeInfosDessin info = Info();
    EXPECT_EQ(info.FixeX, 65);
    EXPECT_EQ(info.FixeY, 31);
    EXPECT_EQ(info.EtendueX, 301);
    EXPECT_EQ(info.DerniereColComplete, 3);
    EXPECT_EQ(info.FinColonnesCompletes, 260);
    EXPECT_EQ(info.DerniereColVisible, 4);
    EXPECT_EQ(info.GrilleX, 300) << "the cut column ends the drawn columns at the client's edge";
    EXPECT_EQ(info.DerniereLigComplete, 4);
    EXPECT_EQ(info.FinLignesCompletes, 123);
    EXPECT_EQ(info.GrilleY, 123);

    struct TCas {
        std::int32_t X, Y;
        TListCoord Attendue;
    };
    for (const TCas& c : {TCas{64, 40, {0, 1}}, TCas{65, 40, {1, 1}}, TCas{0, 0, {0, 0}},
                          TCas{64, 30, {0, 0}}, TCas{64, 31, {0, 1}}, TCas{299, 40, {4, 1}},
                          TCas{129, 53, {1, 1}}, TCas{130, 54, {2, 2}}}) {
        EXPECT_EQ(TexteCellule(Grille->CalcCoordFromPoint(c.X, c.Y, info)),
                  TexteCellule(c.Attendue))
            << c.X << ", " << c.Y;
    }
}

TEST_F(Geometrie, UneColonneCoupeeNEstVisibleQuAuDelaDeSaLigne) {
    // Column 3 ends at 260 (its line included): at 260 pixels the client
    // holds one more pixel of column 4, at 261 two.
    struct TCas {
        std::int32_t Largeur, DerniereVisible, GrilleX;
    };
    for (const TCas& c : {TCas{259, 3, 259}, TCas{260, 3, 260}, TCas{261, 4, 261}}) {
        TypeInfosDessin info;
        Grille->CalcDrawInfo(info, c.Largeur, 200);
        EXPECT_EQ(info.LargeurClient, c.Largeur);
        EXPECT_EQ(info.DerniereColComplete, 3) << c.Largeur;
        EXPECT_EQ(info.DerniereColVisible, c.DerniereVisible) << c.Largeur;
        EXPECT_EQ(info.GrilleX, c.GrilleX) << c.Largeur;
    }
    // A size larger than the client (a whole export, say): every column.
    TypeInfosDessin info;
    Grille->CalcDrawInfo(info, 1000, 500);
    EXPECT_EQ(info.DerniereColComplete, 4);
    EXPECT_EQ(info.GrilleX, 65 + 4 * 65);
}

TEST_F(Geometrie, UnPointHorsDesCellulesNeDonneAucuneCellule) {
    // Below the last row the column is found, the row is not.
    for (const TPoint p : {TPoint{100, 150}, TPoint{100, 123}, TPoint{301, 40}, TPoint{-1, 40},
                           TPoint{40, -1}, TPoint{40, 201}}) {
        EXPECT_EQ(TexteCellule(Grille->CalcCoordFromPoint(p.X, p.Y)), "(-1,-1)")
            << p.X << ", " << p.Y;
    }
}

TEST_F(Geometrie, LaLargeurDesLignesSuitLesOptionsDeLignes) {
    struct TCas {
        TListOptions Options;
        std::int32_t LigneCol, LigneLig, FixeX, FixeY;
    };
    const TCas cas[] = {
        {kListOptionsDefaut, 3, 3, 67, 33},
        {{goHorzLine, goFixedHorzLine}, 0, 3, 64, 33},
        {{goFixedVertLine}, 3, 0, 67, 30},
        {{goVertLine}, 3, 0, 67, 30},
        {{}, 0, 0, 64, 30},
    };
    Grille->SetListLineWidth(3);
    for (const TCas& c : cas) {
        Grille->SetOptions(c.Options);
        const TypeInfosDessin info = Info();
        EXPECT_EQ(info.LargeurLigneCol, c.LigneCol);
        EXPECT_EQ(info.LargeurLigneLig, c.LigneLig);
        EXPECT_EQ(info.FixeX, c.FixeX);
        EXPECT_EQ(info.FixeY, c.FixeY);
    }
}

TEST_F(Geometrie, UneLigneDeHauteurNulleNePrendAucunePlace) {
    Grille->SetRowHeight(2, 0);
    const TypeInfosDessin info = Info();
    EXPECT_EQ(info.FinLignesCompletes, 31 + 3 * 23);
    EXPECT_EQ(TexteCellule(Grille->CalcCoordFromPoint(100, 60, info)), "(1,3)");
    EXPECT_EQ(Grille->CellRect(1, 3).Top, 54);
}

TEST_F(Geometrie, LesRectanglesDeCellulesSuiventLeDefilement) {
    Grille->SetColCount(10);
    Grille->MoveTopLeft(3, 1);
    EXPECT_EQ(Grille->CellRect(2, 1), TRect{}) << "a scrolled-out column has no rectangle";
    EXPECT_EQ(Grille->CellRect(3, 1), (TRect{65, 31, 129, 53}));
    EXPECT_EQ(Grille->CellRect(0, 1), (TRect{0, 31, 64, 53}));
    EXPECT_EQ(Grille->BoxRect(2, 1, 4, 2, true, true), (TRect{65, 31, 195, 77}))
        << "a range starting among the scrolled-out columns starts at the first one shown";
    // Clipped: cut at the client's edge; past the column cut there, nothing.
    EXPECT_EQ(Grille->CellRect(6, 1), (TRect{260, 31, 300, 53}));
    EXPECT_EQ(Grille->CellRect(8, 1), TRect{});
    // Not clipped: where the cell would be drawn, however far.
    EXPECT_EQ(Grille->CellRect(9, 1, false), (TRect{455, 31, 519, 53}));
    EXPECT_EQ(Grille->BoxRect(3, 1, 1, 1, false, true), TRect{}) << "an inverted range";
}

TEST_F(Geometrie, LeRectangleEcranEstDecaleDeLOrigineDuClient) {
    const TPoint origine = Grille->ClientOrigin();
    const TRect r = Grille->CellRectEcran(1, 1);
    EXPECT_EQ(r, (TRect{65 + origine.X, 31 + origine.Y, 129 + origine.X, 53 + origine.Y}));
}

TEST_F(Geometrie, ClampInViewDUneCelluleDejaEntiereNeDitRien) {
    Grille->SetColCount(10);
    Grille->ClampInView(TListCoord{2, 2});
    Grille->ClampInView(TListCoord{0, 0}) /* a fixed cell is always shown */;
    EXPECT_TRUE(Liste->Journal.empty());
    EXPECT_EQ(TexteCellule(Grille->TopLeft()), "(1,1)");
}

TEST_F(Geometrie, ClampInViewFaitDefilerJusteAssezEtLeDitAuPanneau) {
    Grille->SetColCount(10);
    Grille->SetRowCount(20);
    Grille->ClampInView(TListCoord{7, 12});
    EXPECT_EQ(TexteCellule(Grille->TopLeft()), "(5,6)");
    // The panel hears of the change once the field holds the new value.
    EXPECT_EQ(Liste->Journal,
              (std::vector<std::string>{"pre (1,1) (5,6) lu (5,6)", "topleft (5,6)"}));
    Liste->Journal.clear();
    Grille->ClampInView(TListCoord{2, 3});
    EXPECT_EQ(TexteCellule(Grille->TopLeft()), "(2,3)");
    EXPECT_EQ(Liste->Journal.size(), 2u);
}

// For every client size, the top-left CalcMaxTopLeft gives shows the cell
// whole and one step less does not.
TEST_F(Geometrie, CalcMaxTopLeftDonneLePlusPetitCoinQuiMontreLaCellule) {
    Grille->SetColCount(12);
    Grille->SetRowCount(30);
    for (int largeur = 240; largeur <= 280; ++largeur) {
        for (int hauteur = 140; hauteur <= 170; hauteur += 3) {
            Dimensionner(largeur, hauteur);
            Grille->MoveTopLeft(1, 1);
            const TListCoord cible{8, 20};
            const TListCoord coin = Grille->CalcMaxTopLeft(cible, Info());
            Grille->MoveTopLeft(coin.X, coin.Y);
            TypeInfosDessin info = Info();
            EXPECT_GE(info.DerniereColComplete, cible.X) << largeur;
            EXPECT_GE(info.DerniereLigComplete, cible.Y) << hauteur;
            Grille->MoveTopLeft(coin.X - 1, coin.Y - 1);
            info = Info();
            EXPECT_LT(info.DerniereColComplete, cible.X) << largeur;
            EXPECT_LT(info.DerniereLigComplete, cible.Y) << hauteur;
        }
    }
}

TEST_F(Geometrie, MoveTopLeftSansChangementNeDitRien) {
    Grille->MoveTopLeft(1, 1);
    EXPECT_TRUE(Liste->Journal.empty());
    Grille->MoveTopLeft(2, 1);
    EXPECT_EQ(Liste->Journal,
              (std::vector<std::string>{"pre (1,1) (2,1) lu (2,1)", "topleft (2,1)"}));
}

TEST_F(Geometrie, InitTopLeftRevientAuCoinEtYPlaceLaCelluleCourante) {
    Grille->SetRowCount(10);
    Grille->FocusCell(3, 6, true);
    Grille->MoveTopLeft(3, 4);
    Liste->Journal.clear();
    Grille->InitTopLeft();
    EXPECT_EQ(TexteCellule(Grille->TopLeft()), "(1,1)");
    EXPECT_EQ(TexteCellule(Grille->Current()), "(1,1)");
    EXPECT_EQ(Liste->Journal, (std::vector<std::string>{"topleft (1,1)"}));
    Liste->Journal.clear();
    Grille->InitTopLeft();
    EXPECT_TRUE(Liste->Journal.empty()) << "already there";
}

TEST_F(Geometrie, FocusCellDeplaceLAncreSaufEnExtensionDePlage) {
    struct TCas {
        TListOptions Options;
        bool DeplacerAncre;
        TListCoord Ancre;
    };
    const TCas cas[] = {
        {kListOptionsDefaut, false, {4, 3}},  // rows: the anchor spans the row
        {kListOptionsDefaut, true, {4, 3}},
        {{goRangeSelect}, false, {4, 1}},  // the range keeps its anchor
        {{goRangeSelect}, true, {4, 3}},
        {{goCellSelect}, true, {2, 3}},
        {{goCellSelect, goRangeSelect}, false, {1, 1}},
    };
    for (const TCas& c : cas) {
        Grille->SetOptions(c.Options);
        Grille->FocusCell(1, 1, true);
        Grille->FocusCell(2, 3, c.DeplacerAncre);
        EXPECT_EQ(TexteCellule(Grille->Current()), "(2,3)");
        EXPECT_EQ(TexteCellule(Grille->Anchor()), TexteCellule(c.Ancre)) << c.DeplacerAncre;
    }
}

TEST_F(Geometrie, FocusCellRefuseHorsGrilleEtCeQueLePanneauRefuse) {
    Grille->FocusCell(2, 2, true);
    Liste->CelluleRefusee = TListCoord{3, 3};
    Grille->FocusCell(3, 3, true);
    Grille->FocusCell(5, 1, true);
    Grille->FocusCell(1, -1, true);
    EXPECT_EQ(TexteCellule(Grille->Current()), "(2,2)");
    EXPECT_EQ(TexteCellule(Grille->Anchor()), "(4,2)");
}

TEST(GeometrieLimiter, LimiterCoordRameneDansLesBornes) {
    struct TCas {
        TListCoord Avant, Apres;
    };
    for (const TCas& c : {TCas{{0, 0}, {1, 2}}, TCas{{9, 9}, {5, 6}}, TCas{{3, 4}, {3, 4}},
                          TCas{{-3, 7}, {1, 6}}}) {
        TListCoord cellule = c.Avant;
        TVelmontListe::LimiterCoord(cellule, 1, 2, 5, 6);
        EXPECT_EQ(TexteCellule(cellule), TexteCellule(c.Apres));
    }
}

TEST_F(Geometrie, LesComptesDeColonnesEtDeLignesVisibles) {
    const TypeInfosDessin info = Info();
    std::int32_t colonnes = 0, lignes = 0;
    Grille->GetNombreVisibles(info, colonnes, lignes);
    EXPECT_EQ(colonnes, 2) << "the last whole column less the first shown";
    EXPECT_EQ(lignes, 4);
    EXPECT_EQ(Grille->GetNombreColonnesVisibles(), 3);
    EXPECT_EQ(Grille->XFinColonnes(info), 65 + 4 * 65) << "the cut column included";
}

TEST_F(Geometrie, LaColonneSousXEstCelleQuiEstAffichee) {
    AjouterColonnes({64, 64, 64, 64, 64, 64, 64, 64});
    Grille->SetFixedCols(1);
    Info();
    ASSERT_NE(Grille->GetColonneSousX(100), nullptr);
    EXPECT_EQ(Grille->GetColonneSousX(100)->Nom, u"B");
    EXPECT_EQ(Grille->GetColonneSousX(10)->Nom, u"A");
    EXPECT_EQ(Grille->GetColonneSousX(320)->Nom, u"E") << "the column cut by the edge";
    EXPECT_EQ(Grille->GetColonneSousX(400), nullptr) << "past the cut column";
    // Scrolled: the column that was under x 100 is out of view, and no
    // longer answers for it.
    Grille->MoveTopLeft(4, 1);
    Info();
    EXPECT_EQ(Grille->GetColonneSousX(100)->Nom, u"E");
    EXPECT_EQ(Grille->GetColonneSousX(10)->Nom, u"A");
    EXPECT_EQ(Grille->GetColonneSousX(280)->Nom, u"H") << "the column cut by the edge";
}

TEST_F(Geometrie, LesTitresAutomatiquesPrennentLesHauteursDeTitre) {
    struct TCas {
        std::int32_t FixedRows;
        bool Groupes;
        std::int32_t Tris;
        bool Creation;
        std::vector<std::int32_t> Hauteurs;  // of the title rows
    };
    const TCas cas[] = {
        {1, false, 0, false, {30}},
        {2, true, 0, false, {16, 30}},
        {2, false, 0, false, {22, 22}},
        {2, false, 1, false, {22, 30}},
        {3, true, 2, false, {22, 22, 30}},
        {2, false, 0, true, {30, 22}},  // the creation row keeps the row height
        {3, true, 0, true, {16, 30, 22}},
    };
    for (const TCas& c : cas) {
        Grille->SetAvecGroupesColonnes(false);
        Grille->SetKlxOptions(c.Creation ? TKlxOptions{AvecMultiSelec, AvecCreation}
                                         : TKlxOptions{AvecMultiSelec});
        Grille->SetFixedRows(c.FixedRows);
        Liste->SetNombreTris(c.Tris);
        if (c.Groupes) {
            Grille->DefinirTitreGroupe(1, u"Groupe", 0);
        }
        ASSERT_TRUE(Grille->TitresAutomatiques());
        for (std::int32_t r = 0; r < c.FixedRows; ++r) {
            EXPECT_EQ(Grille->GetRowHeights(r), c.Hauteurs[static_cast<std::size_t>(r)])
                << "row " << r << " of " << c.FixedRows;
        }
        EXPECT_EQ(Grille->GetRowHeights(c.FixedRows), 22);
    }
}

TEST_F(Geometrie, DesHauteursDeTitrePropresArretentLeCalcul) {
    // A block of heights made for a data row keeps the titles automatic.
    Grille->SetRowHeight(3, 40);
    EXPECT_TRUE(Grille->TitresAutomatiques());
    EXPECT_EQ(Grille->GetRowHeights(0), 30);
    EXPECT_EQ(Grille->GetRowHeights(3), 40);
    // A title row given a height of its own keeps it.
    Grille->SetRowHeight(0, 45);
    EXPECT_FALSE(Grille->TitresAutomatiques());
    EXPECT_EQ(Grille->GetRowHeights(0), 45);
    Grille->SetRowHeight(0, 22);
    EXPECT_TRUE(Grille->TitresAutomatiques());
    // The panel's switch stops it too.
    Liste->SetSansCalculHauteursTitres(true);
    EXPECT_FALSE(Grille->TitresAutomatiques());
    EXPECT_EQ(Grille->GetRowHeights(0), 22);
}

TEST_F(Geometrie, LaHauteurDesTitresExclutLaLigneDeCreation) {
    EXPECT_EQ(Grille->HauteurTitres(Info()), 30);
    Grille->SetKlxOptions(TKlxOptions{AvecMultiSelec, AvecCreation});
    Grille->SetFixedRows(2);
    const TypeInfosDessin info = Info();
    EXPECT_EQ(info.FixeY, 31 + 23);
    EXPECT_EQ(Grille->HauteurTitres(info), 30);
    // A hidden creation row takes neither its height nor its line.
    Grille->SetRowHeight(1, 0);
    EXPECT_EQ(Grille->HauteurTitres(Info()), 30);
}

class Redimensionnement : public GrilleNoteeEssai {
protected:
    void SetUp() override {
        GrilleNoteeEssai::SetUp();
        Grille->SetOptions(kListOptionsDefaut + TListOptions{goColSizing, goRowSizing});
    }

    std::string Etat(std::int32_t X, std::int32_t Y) {
        TypeInfosDessin info = Info();
        std::uint8_t etat = 99;
        std::int32_t index = 99, position = 0, decalage = 0;
        Grille->CalcSizingState(X, Y, etat, index, position, decalage, info);
        if (etat == kGridNormal) {
            return "aucun " + std::to_string(index);
        }
        return std::string(etat == kGridColSizing ? "colonne " : "ligne ") + std::to_string(index) +
               " en " + std::to_string(position) + " decalage " + std::to_string(decalage);
    }
};

TEST_F(Redimensionnement, LaBordureSousLaSourisDonneColonneOuLigne) {
    struct TCas {
        std::int32_t X, Y;
        const char* Attendu;
    };
    const TCas cas[] = {
        {62, 10, "colonne 0 en 64 decalage 2"},
        {60, 10, "colonne 0 en 64 decalage 4"},
        {59, 10, "aucun -1"},
        {127, 10, "colonne 1 en 129 decalage 2"},
        {135, 29, "colonne 1 en 129 decalage -6"},
        {100, 10, "aucun -1"},
        {127, 30, "aucun -1"},                     // below the titles
        {299, 10, "colonne 4 en 300 decalage 1"},  // cut: its border is the edge
        {20, 55, "ligne 1 en 53 decalage -2"},
        {20, 50, "ligne 1 en 53 decalage 3"},
        {20, 66, "aucun -1"},
        {100, 55, "aucun -1"},  // rows are sized from the fixed columns only
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(Etat(c.X, c.Y), c.Attendu) << c.X << ", " << c.Y;
    }
}

TEST_F(Redimensionnement, UneBordureRefuseeParLePanneauNeDonneRien) {
    Liste->ColonneFigee = 1;
    EXPECT_EQ(Etat(127, 10), "aucun -1");
    EXPECT_EQ(Etat(192, 10), "colonne 2 en 194 decalage 2");
    EXPECT_EQ(Liste->Journal, (std::vector<std::string>{"taille? 1", "taille? 2"}));
}

TEST_F(Redimensionnement, SansOptionDeTailleRienNestDemande) {
    Grille->SetOptions(kListOptionsDefaut);
    EXPECT_EQ(Etat(127, 10), "aucun -1");
    EXPECT_TRUE(Liste->Journal.empty());
}

TEST_F(Geometrie, LaLargeurDesElementsDUneCellule) {
    TypeInfosCell cellule;
    cellule.FCellRect = TRect{0, 0, 100, 22};
    EXPECT_EQ(Grille->LargeurElementsCellule(cellule), 0) << "no element";

    cellule.FSingleElementInfo.FKind = pkShapeEF;
    // A shape is a square of the content's height less a pixel above and
    // below, then the gap after the element and the cell's margin.
    EXPECT_EQ(Grille->LargeurElementsCellule(cellule), 20 + 3 + 4);

    auto controle = CreerPossede<TTransparentZoneClick>(Grille, nullptr, nullptr, false, crDefault);
    controle->SetWidth(40);
    cellule.FLeftElementInfos.push_back(TElementInfo::CreateDrawControl(controle.get(), vaCenter));
    cellule.FRightElementInfos.push_back(TElementInfo{});  // an empty element counts nothing
    EXPECT_EQ(Grille->LargeurElementsCellule(cellule), 20 + 40 + 2 * 3 + 4);
}

// A shape with a text is as wide as the shape routine lays it out: a
// rectangle in the cell's width grows for a longer text, any other shape
// stays in the square of the content's height (20).
TEST_F(Geometrie, UneFormeAvecTexteALaLargeurQueLuiDonneSonDessin) {
    struct TCas {
        TypeCharShape Forme;
        const char16_t* Texte;
        std::int32_t LargeurPlace;
        bool PlusLargeQueLeCarre;
    };
    const TCas cas[] = {{csRect, u"A", 200, false},
                        {csRect, u"ABCDEFGH", 200, true},
                        {csRoundRect, u"WWWWWW", 200, true},
                        {csCircle, u"WWWWWW", 20, false}};
    for (const TCas& c : cas) {
        TShapeInfos forme;
        forme.FShape = c.Forme;
        forme.FText = c.Texte;
        forme.FSurface = sRemplie;
        TypeInfosCell cellule;
        cellule.FCellRect = TRect{0, 0, 200, 22};
        cellule.FSingleElementInfo = TElementInfo::CreateShapeText(forme, vaCenter);
        // Less the gap after the element and the cell's margin.
        const std::int32_t largeur = Grille->LargeurElementsCellule(cellule) - 3 - 4;

        const TRect dessin =
            DessinerForme(*Grille->GetCanvasDessin(), c.Forme, {0, 0, c.LargeurPlace, 20},
                          forme.FColors, c.Texte, sRemplie, forme.FPerimetre, false, false)
                .RectForme;
        EXPECT_EQ(largeur, dessin.Largeur()) << int(c.Forme);
        EXPECT_EQ(largeur > 20, c.PlusLargeQueLeCarre) << int(c.Forme) << " " << largeur;
        EXPECT_LT(largeur, 200) << int(c.Forme);
    }
}

TEST_F(Geometrie, SansDeplacementSourisDansLeRectangleDuDoubleClic) {
    EXPECT_FALSE(Grille->SansDeplacementSouris(-1, -1)) << "no press noted";
    Grille->NoterPointSouris(100, 100);
    struct TCas {
        std::int32_t X, Y;
        bool Immobile;
    };
    // The double-click rectangle is 4 × 4 at 96 DPI.
    for (const TCas& c :
         {TCas{100, 100, true}, TCas{103, 97, true}, TCas{104, 100, false}, TCas{100, 96, false}}) {
        EXPECT_EQ(Grille->SansDeplacementSouris(c.X, c.Y), c.Immobile) << c.X << ", " << c.Y;
    }
    Grille->ReinitialiserPointSouris();
    EXPECT_FALSE(Grille->SansDeplacementSouris(100, 100));
}

TEST_F(Geometrie, LesMesuresDeLaSourisEtDesElementsSuiventLaResolution) {
    Grille->ChangeScale(144, 96);
    ASSERT_EQ(Grille->CurrentPPI(), 144);
    // The double-click rectangle is 6 × 6 at 144 DPI.
    Grille->NoterPointSouris(100, 100);
    EXPECT_TRUE(Grille->SansDeplacementSouris(105, 95));
    EXPECT_FALSE(Grille->SansDeplacementSouris(106, 100));
    EXPECT_FALSE(Grille->SansDeplacementSouris(100, 94));

    TypeInfosCell cellule;
    cellule.FCellRect = TRect{0, 0, 150, 33};
    cellule.FCenterElementInfos.resize(1);
    cellule.FCenterElementInfos[0].FKind = pkShapeEF;
    // A gap of 4 (3 at 96 DPI) and a margin of 6 (4 at 96 DPI).
    EXPECT_EQ(Grille->LargeurElementsCellule(cellule), 31 + 4 + 6);
}

}  // namespace
}  // namespace vx
