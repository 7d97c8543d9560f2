// Keyboard navigation: the navigation keys move the current cell and the
// selection, the arrows fold and deploy grouping rows or go to a parent
// or a first child, and what the grid refuses or leaves to its panel.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/grid/tests/ClavierEssai.h"

namespace vx {
namespace {

using tests::GrilleArbreEssai;
using tests::ListePlateEssai;
using tests::Touche;

// Drives grids with simulated key presses and reads back the current cell, the selection, the
// scroll position and the folding. Keys go in through Touche, whose result is 0 when the grid used
// or ate the key and the key itself when it is left to others. Flat lists have one title row, so
// grid row n shows data row n, whose key is n too, and a row number can be compared directly with
// a selected key. In the tree tests rows shift as branches open, so they identify the current row
// by its key instead. Nothing is selected when a flat list opens, although its current cell is
// already on row 1.
std::int32_t LignesVisibles(TVelmontListe& AGrille) {
    TypeInfosDessin info;
    AGrille.CalcDrawInfo(info);
    std::int32_t colonnes = 0, lignes = 0;
    // The count comes from the grid's own drawing information, so the page length the tests expect
    // follows the real row height and client area instead of a fixed number.
    AGrille.GetNombreVisibles(info, colonnes, lignes);
    return lignes;
}

TEST(ClavierPages, PageSuivanteAvanceDUnePageEtSArreteSurLaDerniereLigne) {
    ListePlateEssai essai(30);
    TVelmontListe& g = *essai.Grille;
    const std::int32_t page = LignesVisibles(g);
    // The bounds keep the first jump clear of both ends: from row 1, a page under 15 lands on row
    // 15 at most, well short of row 30, so the exact equality below is not blurred by the stop at
    // the end.
    ASSERT_GT(page, 2);
    ASSERT_LT(page, 15) << "the list must be several pages long";

    EXPECT_EQ(Touche(g, VK_NEXT), 0) << "the grid used the key";
    EXPECT_EQ(g.Current().Y, 1 + page);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{static_cast<std::uint32_t>(1 + page)})
        << "the row reached is selected alone";
    EXPECT_GT(g.TopRow(), 1) << "the view followed";

    // Repeated presses must end on the last row, not past it. With a page of 8, say, the current
    // row goes 9, 17, 25, 30 and then stays at 30.
    for (int i = 0; i < 5; ++i) Touche(g, VK_NEXT);
    EXPECT_EQ(g.Current().Y, g.RowCount() - 1);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{30});
    TypeInfosDessin info;
    g.CalcDrawInfo(info);
    // CalcMaxTopLeft is given the last cell and returns the furthest scroll position that suits
    // it; a larger top row would leave blank space under row 30.
    EXPECT_EQ(g.TopLeft().Y, g.CalcMaxTopLeft({g.ColCount() - 1, g.RowCount() - 1}, info).Y)
        << "the last page shows the last row without scrolling past it";
}

// Row 3 is less than a page from the top, so a full jump back would land on or above title row 0.
// The move is cut to FixedRows instead, and a second press, having nowhere to go, leaves the key
// unused.
TEST(ClavierPages, PagePrecedenteSurLaPremierePageSArreteSurLaPremiereLigneDeDonnees) {
    ListePlateEssai essai(30);
    TVelmontListe& g = *essai.Grille;
    Touche(g, VK_DOWN);
    Touche(g, VK_DOWN);
    ASSERT_EQ(g.Current().Y, 3);

    Touche(g, VK_PRIOR);
    EXPECT_EQ(g.Current().Y, g.FixedRows()) << "not onto the title row";
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Touche(g, VK_PRIOR), VK_PRIOR) << "already there: the key is left to others";
}

// The current cell starts on row 1, so two presses go through 2 to 3. Each plain move replaces the
// selection, which is why a single key is expected each time.
TEST(ClavierFleches, BasSelectionneLaLigneSuivanteSeuleEtHautRemonte) {
    ListePlateEssai essai(10);
    TVelmontListe& g = *essai.Grille;
    Touche(g, VK_DOWN);
    Touche(g, VK_DOWN);
    EXPECT_EQ(g.Current().Y, 3);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{3});
    Touche(g, VK_UP);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{2});
}

TEST(ClavierFleches, MajBasEtendLaSelectionAvecLaMultiSelection) {
    ListePlateEssai essai(10);
    TVelmontListe& g = *essai.Grille;
    ASSERT_TRUE(g.KlxOptions().Contient(AvecMultiSelec)) << "on by default";
    // A plain move sets the anchor, here row 2. The Shift moves that follow select everything from
    // the anchor to the current row.
    Touche(g, VK_DOWN);
    ASSERT_EQ(essai.Selection(), std::vector<std::uint32_t>{2});

    Touche(g, VK_DOWN, ssShift);
    Touche(g, VK_DOWN, ssShift);
    EXPECT_EQ(essai.Selection(), (std::vector<std::uint32_t>{2, 3, 4})) << "from the anchor row";
    EXPECT_EQ(g.Current().Y, 4);
    EXPECT_EQ(g.GridState(), kGridNormal) << "selecting only while the key is handled";
    // Going back towards the anchor shrinks the range: the current row returns from 4 to 3 and row
    // 4 leaves the selection. The plain Down that follows starts from row 3, hence {4}.
    Touche(g, VK_UP, ssShift);
    EXPECT_EQ(essai.Selection(), (std::vector<std::uint32_t>{2, 3}));

    Touche(g, VK_DOWN);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{4}) << "without Shift: one row again";
}

// A panel that notes the grid's state each time it is asked to refresh
// its statistics, and can refuse.
class TListeStatistiques : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    // One entry per refresh, so comparing the whole vector checks both how many refreshes took
    // place and the grid state during each.
    std::vector<std::uint8_t> EtatsVus;
    bool Refuser = false;
    void RafraichirStatistiques() override {
        // The state is noted before the possible throw, so a refused refresh still leaves its
        // entry.
        EtatsVus.push_back(Grille()->GridState());
        if (Refuser) throw std::runtime_error("statistics refused");
    }
};

// Declaration order matters: Liste is built with the address of Forme, and Grille refers to the
// grid inside Liste, so each must come after what it uses.
struct StatistiquesEssai {
    TForm Forme{nullptr};
    TListeStatistiques* Liste{new TListeStatistiques(&Forme)};
    TVelmontListe& Grille{*Liste->Grille()};
    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};

    StatistiquesEssai() {
        Forme.SetBounds(0, 0, 420, 220);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 400, 200);
        Grille.SetBounds(0, 0, 400, 200);
        for (const char16_t* nom : {u"A", u"B"})
            Grille.AjouterColonne(std::make_unique<tests::TColonneEssai>(nom, 60));
        Grille.SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Grille.ChangeSize(Grille.ColCount(), 10 + Grille.FixedRows());
        // Puts the current cell and the anchor on row 2, ready for a Shift extension. The record
        // is then cleared so that refreshes caused by the set-up are not counted.
        Touche(Grille, VK_DOWN);
        Liste->EtatsVus.clear();
    }
    // The destructor body runs before any member is destroyed, so the grid lets go of its source
    // while the form, the panel and the source all still exist.
    ~StatistiquesEssai() { Grille.SetInterfaceur(nullptr); }
};

// During a Shift extension the grid is in a selecting state. The panel must be asked for its
// statistics once, and only after kGridNormal is back, otherwise it would compute them in the
// middle of a selection. A plain move triggers no such call.
TEST(ClavierFleches, LesStatistiquesSuiventUneExtensionUneFoisLEtatRevenu) {
    StatistiquesEssai essai;
    Touche(essai.Grille, VK_DOWN, ssShift);
    EXPECT_EQ(essai.Liste->EtatsVus, std::vector<std::uint8_t>{kGridNormal});
    essai.Liste->EtatsVus.clear();
    Touche(essai.Grille, VK_DOWN);
    EXPECT_TRUE(essai.Liste->EtatsVus.empty()) << "no extension, nothing held back";

    // What the panel raises reaches the caller, the state put back.
    essai.Liste->EtatsVus.clear();
    essai.Liste->Refuser = true;
    // The exception crosses DoKeyDown and reaches the test. The grid must not stay in its
    // selecting state because of it, which the last check reads directly.
    EXPECT_THROW(Touche(essai.Grille, VK_DOWN, ssShift), std::runtime_error);
    EXPECT_EQ(essai.Liste->EtatsVus, std::vector<std::uint8_t>{kGridNormal});
    EXPECT_EQ(essai.Grille.GridState(), kGridNormal);
}

// Without AvecMultiSelec the Shift key changes nothing: the row goes from 1 to 2 to 3 and the
// selection is {3}, where the multi-selection would give {2, 3}.
TEST(ClavierFleches, SansMultiSelectionMajBasNeSelectionneQueLaLigneSuivante) {
    ListePlateEssai essai(10);
    TVelmontListe& g = *essai.Grille;
    // The options are read, changed and set back as a whole; changing the local set alone would
    // not reach the grid.
    TKlxOptions klx = g.KlxOptions();
    klx.Exclure(AvecMultiSelec);
    g.SetKlxOptions(klx);
    Touche(g, VK_DOWN);
    Touche(g, VK_DOWN, ssShift);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{3});
}

// Row 0 is the title, so Up from row 1 has no target. At the other end Ctrl+End reaches row 3 of
// 3, and Down comes back unused, unlike a key pressed in an empty list, which is eaten.
TEST(ClavierFleches, BasSurLaDerniereLigneEtHautSurLaPremiereNeBougentPas) {
    ListePlateEssai essai(3);
    TVelmontListe& g = *essai.Grille;
    Touche(g, VK_UP);
    EXPECT_EQ(g.Current().Y, 1);
    Touche(g, VK_END, ssCtrl);
    EXPECT_EQ(Touche(g, VK_DOWN), VK_DOWN);
    EXPECT_EQ(g.Current().Y, 3);
}

TEST(ClavierFleches, LesLignesDeHauteurNulleSontSautees) {
    ListePlateEssai essai(5);
    TVelmontListe& g = *essai.Grille;
    // SetRowHeight takes a grid row, hence the conversion by Ligne. With row 2 at height 0, one
    // Down goes from 1 to 3, so neither the current cell nor the selection lands on a row nobody
    // can see.
    g.SetRowHeight(essai.Ligne(2), 0);
    Touche(g, VK_DOWN);
    EXPECT_EQ(g.Current().Y, essai.Ligne(3));
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{3});
}

// With three columns and twelve rows the corners are (2, 12) and (1, 1): the fixed column and the
// title row are not part of the area the keys can reach. Coming back must also scroll the view to
// its start.
TEST(ClavierCtrl, CtrlFinEtCtrlDebutVontAuxCoinsDeLaGrille) {
    ListePlateEssai essai(12);
    TVelmontListe& g = *essai.Grille;
    Touche(g, VK_END, ssCtrl);
    EXPECT_EQ(g.Current(), (TListCoord{g.ColCount() - 1, g.RowCount() - 1}));
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{12});
    Touche(g, VK_HOME, ssCtrl);
    EXPECT_EQ(g.Current(), (TListCoord{g.FixedCols(), g.FixedRows()}));
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(g.TopLeft(), (TListCoord{g.FixedCols(), g.FixedRows()}));
}

TEST(ClavierCtrl, CtrlPageSuivanteVaALaDerniereLigneEntiereAffichee) {
    ListePlateEssai essai(30);
    TVelmontListe& g = *essai.Grille;
    TypeInfosDessin info;
    // Measured before the key, this is the last row shown whole in the first page. A row cut by
    // the bottom edge does not count, since moving onto it would call for scrolling.
    g.CalcDrawInfo(info);
    Touche(g, VK_NEXT, ssCtrl);
    EXPECT_EQ(g.Current().Y, info.DerniereLigComplete);
    EXPECT_EQ(g.TopRow(), 1) << "the page does not move";
    Touche(g, VK_PRIOR, ssCtrl);
    EXPECT_EQ(g.Current().Y, 1);
}

TEST(ClavierSuppression, SupprDemandeLaSuppressionDeLaSelectionSansBouger) {
    ListePlateEssai essai(5);
    TVelmontListe& g = *essai.Grille;
    TKlxOptions klx = g.KlxOptions();
    // Delete is tested with AvecSuppression switched on. The grid deletes nothing itself here: it
    // raises the panel's event, and as this handler only counts, row 2 must stay current and
    // selected.
    klx.Inclure(AvecSuppression);
    g.SetKlxOptions(klx);
    int suppressions = 0;
    essai.Liste->SurSuppression = [&suppressions](TControl*) { ++suppressions; };

    EXPECT_EQ(Touche(g, VK_DELETE), 0);
    EXPECT_EQ(suppressions, 0) << "nothing selected, nothing to delete";
    Touche(g, VK_DOWN);
    EXPECT_EQ(Touche(g, VK_DELETE), 0);
    EXPECT_EQ(suppressions, 1);
    EXPECT_EQ(g.Current().Y, 2);
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{2});
}

// With no data rows the grid has only its title row, so there is no valid target. The key is
// reported as used and the current cell keeps its value.
TEST(ClavierRefus, SansLigneDeDonneesLaToucheEstMangeeEtRienNeBouge) {
    ListePlateEssai essai(0);
    TVelmontListe& g = *essai.Grille;
    const TListCoord avant = g.Current();
    EXPECT_EQ(Touche(g, VK_DOWN), 0);
    EXPECT_EQ(g.Current(), avant);
}

// A grid whose owner refuses the keys.
class TGrilleRefusantTouches : public TVelmontListe {
public:
    explicit TGrilleRefusantTouches(IPanneauGrille* AListe) : TVelmontListe(AListe) {}
    // Refuses a single key, so the same grid can show both a refused key and an accepted one.
    bool PeutTraiterTouche(WORD AKey, TShiftState) override { return AKey != VK_DOWN; }
};

TEST(ClavierRefus, UneToucheRefuseeParPeutTraiterToucheNeFaitRien) {
    // The empty list only lends its panel; the grid under test is a second one, built directly on
    // that panel and sized by hand to three columns and six rows.
    ListePlateEssai essai(0);
    auto grille = std::make_unique<TGrilleRefusantTouches>(essai.Liste);
    grille->SetBounds(0, 0, 400, 200);
    grille->SetDefaultRowHeight(22);
    auto source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
    grille->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
    grille->ChangeSize(3, 6);

    EXPECT_EQ(Touche(*grille, VK_DOWN), 0) << "a refused key is eaten";
    EXPECT_EQ(grille->Current().Y, 1);
    EXPECT_TRUE(grille->LignesSelectionnees().IsEmpty());
    EXPECT_EQ(Touche(*grille, VK_NEXT), 0);
    EXPECT_GT(grille->Current().Y, 1) << "the other keys still work";
    // Locals are destroyed in reverse order, source before grille, so the grid is detached while
    // both are alive.
    grille->SetInterfaceur(nullptr);
}

// With goCellSelect, Home and End move along the row instead of through the list. Column 0 is
// fixed, so with three columns only 1 and 2 can be reached, and Left from 1 or Right from 2 is
// left unused. Down keeps the column.
TEST(ClavierCellules, AvecLaSelectionParCelluleLesFlechesEtDebutFinChangentDeColonne) {
    ListePlateEssai essai(4);
    TVelmontListe& g = *essai.Grille;
    TListOptions options = g.Options();
    options.Inclure(goCellSelect);
    g.SetOptions(options);
    ASSERT_EQ(g.ColCount(), 3);
    ASSERT_EQ(g.Current().X, 1);

    Touche(g, VK_RIGHT);
    EXPECT_EQ(g.Current(), (TListCoord{2, 1}));
    ASSERT_EQ(g.CellulesSelectionnees().size(), 1u);
    EXPECT_EQ(g.CellulesSelectionnees().front(), (TListCoord{2, 1}));
    EXPECT_EQ(Touche(g, VK_RIGHT), VK_RIGHT) << "no column past the last";
    Touche(g, VK_HOME);
    EXPECT_EQ(g.Current(), (TListCoord{1, 1}));
    EXPECT_EQ(Touche(g, VK_LEFT), VK_LEFT) << "the fixed column is not reached";
    Touche(g, VK_END);
    EXPECT_EQ(g.Current(), (TListCoord{2, 1}));
    Touche(g, VK_DOWN);
    EXPECT_EQ(g.Current(), (TListCoord{2, 2}));
}

TEST(ClavierCellules, LesFlechesPassentUneCelluleFusionneeEnEntier) {
    ListePlateEssai essai(3, 5);
    TVelmontListe& g = *essai.Grille;
    TListOptions options = g.Options();
    options.Inclure(goCellSelect);
    g.SetOptions(options);
    ASSERT_EQ(g.ColCount(), 5);
    // On data row 1, the cell of column 2 spans columns 2 and 3.
    essai.Colonnes[2]->Spans[1] = 2;
    Touche(g, VK_RIGHT);
    ASSERT_EQ(g.Current(), (TListCoord{2, 1}));

    // From column 2 the step must cover the whole span: 2 + 2 = 4. Going left from 4, column 3 is
    // covered, so the move lands on 2, where the span begins.
    Touche(g, VK_RIGHT);
    EXPECT_EQ(g.Current(), (TListCoord{4, 1})) << "column 3 belongs to the span of column 2";
    Touche(g, VK_LEFT);
    EXPECT_EQ(g.Current(), (TListCoord{2, 1})) << "the span is reached at its first cell";
    Touche(g, VK_LEFT);
    EXPECT_EQ(g.Current(), (TListCoord{1, 1}));
    // The same columns are crossed one by one on row 2, since the span was set for data row 1
    // alone.
    Touche(g, VK_DOWN);
    Touche(g, VK_RIGHT);
    Touche(g, VK_RIGHT);
    EXPECT_EQ(g.Current(), (TListCoord{3, 2})) << "data row 2 has no span";
}

// 1 (2, 3), 4 (5): two levels, everything folded, grouping rows that may
// be selected; the source knows each article's parent.
struct ArbreClavier : GrilleArbreEssai {
    // The second argument of Ajouter is the parent's key, 0 for a top row. Only rows 1 and 4 show
    // until one is deployed.
    ArbreClavier() {
        Source.Modele.OptionsCumul = {ocDeployable, ocSelectionnable};
        Source.Ajouter(1, 0);
        Source.Ajouter(2, 1);
        Source.Ajouter(3, 1);
        Source.Ajouter(4, 0);
        Source.Ajouter(5, 4);
        // Gives the grid the parent's key, which Left needs to climb from a child to its grouping
        // row.
        Source.Interfaceur->Rappels.GetNumeroPere = [this](std::uint32_t ACle) {
            return Source.Pere(ACle);
        };
        Grille->SetNombreNiveaux(2);
        Relire();
    }
    std::uint32_t CleCourante() {
        // Starts at 0, which is no article's key in this tree, so a row that yields no key cannot
        // pass for a real one.
        std::uint32_t cle = 0;
        Grille->GetCleLigne(Grille->Current().Y, cle);
        return cle;
    }
};

// Right does one thing per press: it opens a folded row and stays there, and only on an open row
// does it step down to the first child. On leaf 2 it has nothing to open or enter.
TEST(ClavierArbre, DroiteDeploieSurPlaceUneLignePlieePuisVaAuPremierFils) {
    ArbreClavier essai;
    TVelmontListe& g = *essai.Grille;
    ASSERT_EQ(g.RowCount() - g.FixedRows(), 2) << "rows 1 and 4";
    ASSERT_EQ(essai.CleCourante(), 1u);

    Touche(g, VK_RIGHT);
    EXPECT_TRUE(essai.Source.Article(1).Deploye);
    EXPECT_EQ(g.RowCount() - g.FixedRows(), 4) << "1, 2, 3, 4";
    EXPECT_EQ(essai.CleCourante(), 1u) << "deploying does not move";

    Touche(g, VK_RIGHT);
    EXPECT_EQ(essai.CleCourante(), 2u) << "then the first child";
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{2});
    Touche(g, VK_RIGHT);
    EXPECT_EQ(essai.CleCourante(), 2u) << "a leaf has no child to go to";
}

// Left mirrors Right with one action per press: from a child to its parent, then folding that
// parent, then nothing, as key 4 sits at the top level.
TEST(ClavierArbre, GaucheSurUnFilsVaAuPerePuisReplieLePere) {
    ArbreClavier essai;
    TVelmontListe& g = *essai.Grille;
    // The flag is changed in the source, so Relire must follow for the grid to show it. The rows
    // are then 1, 4, 5 and Ctrl+End lands on key 5.
    essai.Source.Article(4).Deploye = true;
    essai.Relire();
    Touche(g, VK_END, ssCtrl);
    ASSERT_EQ(essai.CleCourante(), 5u);

    Touche(g, VK_LEFT);
    EXPECT_EQ(essai.CleCourante(), 4u);
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{4});
    EXPECT_TRUE(essai.Source.Article(4).Deploye) << "reaching the parent folds nothing";

    Touche(g, VK_LEFT);
    EXPECT_FALSE(essai.Source.Article(4).Deploye) << "a deployed row folds";
    EXPECT_EQ(essai.CleCourante(), 4u);
    Touche(g, VK_LEFT);
    EXPECT_EQ(essai.CleCourante(), 4u) << "a top row has no parent";
}

TEST(ClavierArbre, UneColonneQuiDitLaLigneNonDeployableEmpecheDeLaDeployer) {
    ArbreClavier essai;
    TVelmontListe& g = *essai.Grille;
    // The column has the last word on a row's grouping options: the model still says ocDeployable,
    // but the set emptied here wins.
    essai.Colonnes[0]->SurCompleter = [](std::uint32_t, TypeInfoCumul& ACumul, TypeInfosCell&) {
        ACumul.OptionsCumul = {};
        return true;
    };
    TypeInfoCumul cumul;
    // A false result does not mean an empty answer: the article number is filled in all the same.
    EXPECT_FALSE(g.GetInfosCumulTouche(1, cumul));
    EXPECT_EQ(cumul.NumeroArticle, 1u);
    Touche(g, VK_RIGHT);
    EXPECT_FALSE(essai.Source.Article(1).Deploye);
    EXPECT_EQ(essai.CleCourante(), 1u) << "a plain row whose children are not shown";
}

// The current row and the selection can part. With 1 open the rows are 1, 2, 3, 4; End goes to 4,
// a grouping row without ocSelectionnable, so the current cell moves while key 2 stays selected.
// Code acting on the selection must not take it for the current row.
TEST(ClavierArbre, UneLigneDeGroupeNonSelectionnableEstAtteinteSansEtreSelectionnee) {
    ArbreClavier essai;
    TVelmontListe& g = *essai.Grille;
    essai.Source.Modele.OptionsCumul = {ocDeployable};
    essai.Source.Article(1).Deploye = true;
    essai.Relire();
    Touche(g, VK_DOWN);
    ASSERT_EQ(essai.CleCourante(), 2u);
    ASSERT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{2});

    Touche(g, VK_END);
    EXPECT_EQ(essai.CleCourante(), 4u) << "the current row goes there";
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{2}) << "the selection stays";
    EXPECT_EQ(g.TopRow(), 1) << "the view cannot pass the last page";
}

TEST(ClavierPanneau, LeGestionnaireDuPanneauVoitLaToucheEtPeutLaGarder) {
    ListePlateEssai essai(5);
    TVelmontListe& g = *essai.Grille;
    std::vector<WORD> vues;
    // The handler runs before the grid acts and receives the key by reference, so setting it to 0
    // stops the move. It is called for Down as well, which the grid then handles normally.
    essai.Liste->OnKeyDown = [&vues](TControl*, WORD& AKey, TShiftState) {
        vues.push_back(AKey);
        if (AKey == VK_NEXT) AKey = 0;
    };
    Touche(g, VK_DOWN);
    EXPECT_EQ(g.Current().Y, 2);
    Touche(g, VK_NEXT);
    EXPECT_EQ(g.Current().Y, 2) << "the panel kept PageDown";
    EXPECT_EQ(vues, (std::vector<WORD>{VK_DOWN, VK_NEXT}));
}

TEST(ClavierPanneau, EchapFermeLaBarreDeRecherche) {
    ListePlateEssai essai(5);
    // The bar is opened with a text in it, so one Escape must close it even when a search is under
    // way.
    essai.Liste->SetBarreRecherche(true, u"abc");
    Touche(*essai.Grille, VK_ESCAPE);
    EXPECT_FALSE(essai.Liste->BarreRechercheVisible());
}

}  // namespace
}  // namespace vx
