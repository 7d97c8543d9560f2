// The bands' scroll mapping, range and position: a scroll code and the
// bar's pixel position become the grid's first visible row or column over
// items of sizes of their own, hidden rows taking no room.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

// A panel that leaves its grid and bands where the test puts them.
class TListeFigee : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    void Actualiser() override {}
};

// A form holding such a panel of 400 × 200 and its grid.
struct ListeFigee {
    TForm Forme{nullptr};
    TListeFigee* Liste;
    TVelmontListe* Grille;

    ListeFigee() : Liste(new TListeFigee(&Forme)), Grille(Liste->Grille()) {
        Forme.SetBounds(0, 0, 420, 220);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 400, 200);
        Grille->SetBounds(0, 0, 400, 200);
    }
    void AjouterColonnes(std::initializer_list<const char16_t*> ANoms, std::int32_t ALargeur) {
        for (const char16_t* nom : ANoms)
            Grille->AjouterColonne(std::make_unique<TInfoColonne>(nom, ALargeur, u""));
    }
};

// A grid 200 pixels high: a title row of 29 (30 with its line), then 20
// data rows of 20 (21 with their line), so a page of 170 pixels; the
// vertical bar over rows 1..20: 20 × 20 + 19 lines = 419, page 170 (a
// panel of 202 without horizontal band: two border lines), so its last
// position is 250.
class DefilementVertical : public ::testing::Test {
protected:
    static constexpr std::int32_t kPage = 170;
    static constexpr std::int32_t kTotal = 419;
    static constexpr std::int32_t kFin = kTotal - kPage + 1;
    static constexpr std::int32_t kHauteurPanneau = 202;

    DefilementVertical() {
        Essai.Liste->SetBounds(0, 0, 400, kHauteurPanneau);
        Essai.Liste->AscenseurHorizontal()->SetVisible(false);
        Grille.SetRowCount(21);
        Grille.SetDefaultRowHeight(20);
        Grille.SetRowHeight(0, 29);
        Grille.SetBounds(0, 0, 380, 200);
        Bande.ActualiserPlage();
    }

    // The scroll code from the first visible row ATop, the bar asking for
    // APosition; the row shown first after it.
    std::int32_t Defiler(TScrollCode ACode, std::int32_t ATop, int& APosition) {
        Grille.SetTopRow(ATop);
        Bande.Defiler(ACode, APosition);
        return Grille.TopRow();
    }

    ListeFigee Essai;
    TVelmontListe& Grille = *Essai.Grille;
    TVXAscenseurVListe& Bande = *Essai.Liste->AscenseurVertical();
};

TEST_F(DefilementVertical, ChaqueCodeDonneLaPremiereLigneEtLaPosition) {
    struct Cas {
        const char* Nom;
        TScrollCode Code;
        std::int32_t Haut;
        std::vector<std::int32_t> Masquees;
        int Demandee;
        std::int32_t HautAttendu;
        int PositionAttendue;
    };
    const Cas cas[] = {
        {"line up at the first scrollable row", scLineUp, 1, {}, 0, 1, 0},
        {"line up", scLineUp, 5, {}, 0, 4, 3 * 21},
        {"line up over a hidden row", scLineUp, 5, {4}, 0, 3, 2 * 21},
        {"line down", scLineDown, 1, {}, 0, 2, 21},
        {"line down from a hidden row skips it", scLineDown, 3, {3}, 0, 5, 2 * 21 + 21},
        {"line down on the last page stays at the end", scLineDown, 13, {}, 0, 13, kFin},
        {"page down", scPageDown, 1, {}, 0, 9, 9 * 21},
        {"page down near the end goes to the end", scPageDown, 12, {}, 0, 13, kFin},
        {"page up", scPageUp, 12, {}, 0, 4, 3 * 21},
        {"page up within the first page goes to the start", scPageUp, 5, {}, 0, 1, 0},
        {"track to the row holding the position", scTrack, 1, {}, 50, 3, 2 * 21},
        {"track within the first row goes to the start", scTrack, 6, {}, 10, 1, 0},
        {"track to the last position but one", scTrack, 1, {}, kFin - 1, 12, 11 * 21},
        {"track past max - page goes to the end", scTrack, 1, {}, kFin, 13, kFin},
        {"thumb let go past max - page", scPosition, 1, {}, kFin, 13, kFin},
        {"top", scTop, 9, {}, 77, 1, 0},
        {"bottom", scBottom, 2, {}, 0, 13, kFin},
        {"end of scroll changes nothing", scEndScroll, 6, {}, 77, 6, 77},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (std::int32_t r = 1; r < Grille.RowCount(); ++r) Grille.SetRowHeight(r, 20);
        for (std::int32_t r : c.Masquees) Grille.SetRowHeight(r, 0);
        int position = c.Demandee;
        EXPECT_EQ(Defiler(c.Code, c.Haut, position), c.HautAttendu);
        EXPECT_EQ(position, c.PositionAttendue);
    }
}

TEST_F(DefilementVertical, LesLignesMasqueesNeComptentNiDansLeTotalNiDansLaPosition) {
    EXPECT_EQ(Bande.TailleTotale(), kTotal);
    Grille.SetRowHeight(5, 0);
    Grille.SetRowHeight(6, 0);
    EXPECT_EQ(Bande.TailleTotale(), 18 * 20 + 17);
    // The last row hidden: the row before it has no line under it either.
    Grille.SetRowHeight(20, 0);
    EXPECT_EQ(Bande.TailleTotale(), 17 * 20 + 16);

    Grille.SetTopRow(8);
    Bande.ActualiserPosition();
    EXPECT_EQ(Bande.ScrollBar()->Position(), 5 * 21) << "rows 1 to 7 less the two hidden";
}

TEST_F(DefilementVertical, HorsDeLaGrilleRienNeBouge) {
    EXPECT_EQ(Bande.TailleElement(-1), 0);
    EXPECT_EQ(Bande.TailleElement(21), 0);
    EXPECT_EQ(Bande.TailleElement(0), 29);
    Grille.SetTopRow(4);
    for (std::int32_t hors : {0, 21, -3}) {
        Bande.SetPremierVisible(hors);
        EXPECT_EQ(Grille.TopRow(), 4) << hors;
    }
    Bande.SetPremierVisible(7);
    EXPECT_EQ(Grille.TopRow(), 7);
}

TEST_F(DefilementVertical, LaPlageVientDesLignesEtDeLaPlaceQueLePanneauLeurLaisse) {
    TVXCustomSkinListe& liste = *Essai.Liste;
    EXPECT_EQ(Bande.ScrollBar()->Max(), kTotal);
    EXPECT_EQ(Bande.ScrollBar()->PageSize(), kPage);
    liste.AscenseurHorizontal()->SetBounds(0, 183, 380, 19);
    liste.AscenseurHorizontal()->SetVisible(true);
    Grille.SetTopRow(20);
    Bande.ActualiserPlage();
    // The panel less the horizontal band and its line, less the title row.
    const std::int32_t visible = kHauteurPanneau - 20 - 30;
    TVXScrollBar& barre = *Bande.ScrollBar();
    EXPECT_TRUE(barre.Enabled());
    EXPECT_EQ(barre.Max(), kTotal);
    EXPECT_EQ(barre.PageSize(), visible);
    EXPECT_EQ(Grille.TopRow(), 13) << "pulled back: no empty room under the last row";

    liste.AscenseurHorizontal()->SetVisible(false);
    Bande.ActualiserPlage();
    EXPECT_EQ(barre.PageSize(), kHauteurPanneau - 2 - 30)
        << "a border line above and below instead";

    Grille.SetRowCount(5);
    EXPECT_FALSE(barre.Enabled()) << "every row fits: the bar follows the row count itself";
    // The disabled bar's own model says so too: its page holds the whole
    // range from the top, so no thumb is left from the longer list.
    EXPECT_EQ(barre.Max(), 4 * 20 + 3);
    EXPECT_EQ(barre.PageSize(), barre.Max());
    EXPECT_EQ(barre.Position(), 0);
}

// The total is kept between calls: each change of a height, of the counts
// or of the default height shows in the next one.
TEST_F(DefilementVertical, LeTotalSuitLesHauteursEtLesNombresDeLignes) {
    struct TEtape {
        const char* Nom;
        std::function<void()> Changer;
        std::int32_t Total;
    };
    const TEtape etapes[] = {
        {"as made", [] {}, kTotal},
        {"a row taller", [&] { Grille.SetRowHeight(5, 40); }, kTotal + 20},
        {"that row hidden: no room, no line", [&] { Grille.SetRowHeight(5, 0); }, 19 * 21 - 1},
        {"shown again", [&] { Grille.SetRowHeight(5, 20); }, kTotal},
        {"a title row counts nothing", [&] { Grille.SetRowHeight(0, 50); }, kTotal},
        {"fewer rows", [&] { Grille.SetRowCount(11); }, 10 * 21 - 1},
        {"more rows, of the default height", [&] { Grille.SetRowCount(31); }, 30 * 21 - 1},
        {"one more fixed row", [&] { Grille.SetFixedRows(2); }, 29 * 21 - 1},
        {"scaled twice", [&] { Grille.ChangeScale(2, 1); }, 29 * 41 - 1},
        {"a new default height drops the heights", [&] { Grille.SetDefaultRowHeight(10); },
         29 * 11 - 1},
        {"a height of its own again", [&] { Grille.SetRowHeight(3, 30); }, 29 * 11 - 1 + 20},
        {"no data row left", [&] { Grille.SetRowCount(2); }, 0},
    };
    for (const TEtape& e : etapes) {
        SCOPED_TRACE(e.Nom);
        e.Changer();
        EXPECT_EQ(Bande.TailleTotale(), e.Total);
    }
}

TEST_F(DefilementVertical, LaFinDuDefilementRemetLaBarreOuEstLaGrille) {
    TVXCustomSkinListe& liste = *Essai.Liste;
    std::vector<std::string> journal;
    liste.OnDebutDefilement = [&](TControl* ASender) {
        journal.push_back(ASender == &Bande ? "debut bande" : "debut ?");
    };
    liste.OnFinDefilement = [&](TControl* ASender) {
        journal.push_back((ASender == &Bande ? "fin bande " : "fin ? ") +
                          std::to_string(Bande.ScrollBar()->Position()));
    };
    // The page down leaves the bar at row 10's start while row 9 is shown
    // first; the end of the scroll puts the bar at row 9.
    Bande.ScrollBar()->Defiler(scPageDown, 0);
    EXPECT_EQ(Grille.TopRow(), 9);
    EXPECT_EQ(Bande.ScrollBar()->Position(), 9 * 21);
    Bande.ScrollBar()->Defiler(scEndScroll, Bande.ScrollBar()->Position());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"debut bande", "fin bande " + std::to_string(8 * 21)}));
}

// The column axis: the vertical lines and the columns' own widths.
TEST(DefilementHorizontal, LaBandeHorizontaleDefileSurLesColonnes) {
    ListeFigee essai;
    TVelmontListe& grille = *essai.Grille;
    TVXCustomSkinListe& liste = *essai.Liste;
    TVXAscenseurHListe& bande = *liste.AscenseurHorizontal();
    liste.AscenseurVertical()->SetBounds(381, 0, 19, 200);
    essai.AjouterColonnes({u"Fixe", u"A", u"B", u"C", u"D"}, 60);
    grille.SetFixedCols(1);
    // 400 less the vertical band and its line, less the fixed column.
    const std::int32_t visible = 400 - 20 - 61;

    bande.ActualiserPlage();
    EXPECT_FALSE(bande.ScrollBar()->Enabled()) << "4 × 60 + 3 lines fit in " << visible;
    EXPECT_EQ(bande.ScrollBar()->PageSize(), bande.ScrollBar()->Max())
        << "a new bar's range of its own is not kept under a page that holds every column";

    grille.SetLargeurColonneParNom(u"B", 200);
    bande.ActualiserPlage();
    TVXScrollBar& barre = *bande.ScrollBar();
    ASSERT_TRUE(barre.Enabled());
    EXPECT_EQ(barre.Max(), 60 + 200 + 60 + 60 + 3);
    EXPECT_EQ(barre.PageSize(), visible);

    int position = 0;
    bande.Defiler(scLineDown, position);
    EXPECT_EQ(grille.LeftCol(), 2);
    EXPECT_EQ(position, 61);
    position = barre.Max() - barre.PageSize() + 1;
    bande.Defiler(scTrack, position);
    EXPECT_EQ(grille.LeftCol(), 2) << "B, C and D fit from B on";
    bande.ActualiserPosition();
    EXPECT_EQ(barre.Position(), 61);
}

}  // namespace
}  // namespace vx
