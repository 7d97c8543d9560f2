// The grid's context menu: only on the selection, under the first selected
// cell for the menu key, the panel's word before it opens.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/Messages.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

using tests::Pomper;

// A menu that notes where it would open instead of opening.
class TMenuNote : public TPopupMenu {
public:
    // The point and PopupComponent are noted in the same call, so entry i of one vector belongs to
    // entry i of the other until a test clears one of them alone.
    void Popup(int X, int Y) override {
        Ouvertures.push_back({X, Y});
        Composants.push_back(PopupComponent);
    }
    std::vector<TPoint> Ouvertures;
    std::vector<void*> Composants;
};

// The form off the screen's corner, so that client and screen points
// differ.
class MenuContextuelGrille : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    // The menu is given to the panel while the messages of the tests go to the grid, so an opening
    // shows that the grid found its panel's menu. Showing and pumping come last, with columns,
    // rows and menu already in place.
    MenuContextuelGrille() : GrilleEnFenetre(96, {30, 40}) {
        for (const char16_t* nom : {u"A", u"B", u"C"})
            Grille->AjouterColonne(std::make_unique<TInfoColonne>(nom, 64, u""));
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        // Six data rows follow the fixed ones, so data numbers 1 to 6 are valid for Ligne().
        Grille->SetRowCount(Grille->FixedRows() + 6);
        Menu = RefPtr<TMenuNote>(Creer<TMenuNote>());
        Liste->SetMenuSurgissant(Menu);
        Forme->Show();
        Pomper();
    }

    // Selections count data rows from 1 while cells count grid rows from 0, fixed rows included.
    // With one fixed row, data row 2 is grid row 1 - 1 + 2 = 2; with two fixed rows it is grid row
    // 3.
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() - 1 + ADonnee; }
    // CellRect answers in client points, hence the conversion: WM_CONTEXTMENU carries screen
    // points.
    TPoint CentreEcran(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRect(ACol, ARow);
        return Grille->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // CellRectEcran is already in screen points and must not be converted again. The bottom right
    // corner is where a menu without a usable mouse point is expected.
    TPoint CoinEcran(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRectEcran(ACol, ARow);
        return {r.Right, r.Bottom};
    }
    // The answer is the message's result: 1 when the grid took it, 0 when it was left unhandled.
    LRESULT MenuEn(TPoint AEcran) {
        return Grille->Perform(WM_CONTEXTMENU, 0, MakeLParam(AEcran.X, AEcran.Y));
    }
    // By the Windows convention, (-1, -1) in WM_CONTEXTMENU means that the request came from the
    // keyboard and carries no position.
    LRESULT MenuClavier() { return Grille->Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1)); }
    // Takes data row numbers, not grid rows: they are not passed through Ligne().
    void SelectionnerLignes(std::initializer_list<std::uint32_t> ALignes) {
        TypeEnsemble<std::uint32_t> lignes;
        for (std::uint32_t l : ALignes) lignes.Add(l);
        Grille->AffecterSelectionLignes(lignes);
    }
    // The options are read, extended and written back, so those already set stay.
    void ModeCellule() {
        TListOptions options = Grille->Options();
        options.Inclure(goCellSelect);
        Grille->SetOptions(options);
    }

    RefPtr<tests::TSourceLignesEssai> Source;
    RefPtr<TMenuNote> Menu;
};

TEST_F(MenuContextuelGrille, UnClicDroitNOuvreLeMenuQueSurLaSelection) {
    SelectionnerLignes({2});
    // Outside the selection: no menu (the grid still answers the message:
    // its parent must not open one of its own there).
    EXPECT_EQ(MenuEn(CentreEcran(1, Ligne(4))), 1);
    EXPECT_TRUE(Menu->Ouvertures.empty());

    const TPoint surSelection = CentreEcran(1, Ligne(2));
    EXPECT_EQ(MenuEn(surSelection), 1);
    ASSERT_EQ(Menu->Ouvertures.size(), 1u);
    EXPECT_EQ(Menu->Ouvertures[0], surSelection);
    // The menu hangs on the panel, yet the component it is opened for is the grid.
    EXPECT_EQ(Menu->Composants[0], static_cast<void*>(Grille));
}

TEST_F(MenuContextuelGrille, UnAppuiDroitQuiSelectionneOuvreLeMenuSurLaLigneCliquee) {
    SelectionnerLignes({2});
    const TPoint ecran = CentreEcran(1, Ligne(5));
    // Button messages take client points, WM_CONTEXTMENU a screen point; both forms of the same
    // place are needed.
    const TPoint client = Grille->ScreenToClient(ecran);
    struct Cas {
        const char* Nom;
        bool AppuiSelectionne;
        std::size_t Ouvertures;
    };
    // The order matters: the second case moves the selection to row 5, and nothing puts it back on
    // row 2. Run first, it would leave the clicked row selected and the other case would open the
    // menu.
    const Cas cas[] = {{"l'appui droit ne sélectionne pas", false, 0},
                       {"l'appui droit sélectionne", true, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Menu->Ouvertures.clear();
        Grille->SetClicDroitSelectionne(c.AppuiSelectionne);
        Grille->Perform(WM_RBUTTONDOWN, 0, MakeLParam(client.X, client.Y));
        Grille->Perform(WM_RBUTTONUP, 0, MakeLParam(client.X, client.Y));
        // The context message is sent by hand after the release. A count of exactly one also shows
        // that the release did not open the menu a second time.
        MenuEn(ecran);
        EXPECT_EQ(Menu->Ouvertures.size(), c.Ouvertures);
    }
}

TEST_F(MenuContextuelGrille, LaToucheMenuOuvreSousLaPremiereLigneSelectionnee) {
    // Row 4 is added before row 3 on purpose: the menu must go under the topmost selected row, not
    // under the first one added.
    SelectionnerLignes({4, 3});
    EXPECT_EQ(MenuClavier(), 1);
    ASSERT_EQ(Menu->Ouvertures.size(), 1u);
    EXPECT_EQ(Menu->Ouvertures[0], CoinEcran(0, Ligne(3)));
}

TEST_F(MenuContextuelGrille, UnPointHorsDeLaGrilleVautLaToucheMenu) {
    SelectionnerLignes({5});
    // Fifty pixels past the right edge is a real position, but no cell lies there, so the place
    // falls back to the selected row, as for the keyboard.
    MenuEn(Grille->ClientToScreen({Grille->Width() + 50, 10}));
    ASSERT_EQ(Menu->Ouvertures.size(), 1u);
    EXPECT_EQ(Menu->Ouvertures[0], CoinEcran(0, Ligne(5)));
}

TEST_F(MenuContextuelGrille, SansSelectionRienNeSOuvre) {
    Grille->ViderSelection();
    MenuClavier();
    EXPECT_TRUE(Menu->Ouvertures.empty());
    ModeCellule();
    // Emptied again after the change of mode, so that cell mode is tested without a selection
    // whatever the change does to it.
    Grille->ViderSelection();
    MenuClavier();
    EXPECT_TRUE(Menu->Ouvertures.empty());
}

TEST_F(MenuContextuelGrille, EnModeCelluleLaCibleEstLaCelluleSelectionnee) {
    ModeCellule();
    // Unlike row selections, this takes grid coordinates, hence Ligne(3). The corner expected
    // below is that of column 2, whereas a selected row uses column 0.
    Grille->SelectionnerUniquementCellule({2, Ligne(3)});
    MenuClavier();
    ASSERT_EQ(Menu->Ouvertures.size(), 1u);
    EXPECT_EQ(Menu->Ouvertures[0], CoinEcran(2, Ligne(3)));

    // Another cell of the same row is not selected.
    Menu->Ouvertures.clear();
    MenuEn(CentreEcran(1, Ligne(3)));
    EXPECT_TRUE(Menu->Ouvertures.empty());
    MenuEn(CentreEcran(2, Ligne(3)));
    EXPECT_EQ(Menu->Ouvertures.size(), 1u);
}

TEST_F(MenuContextuelGrille, LePanneauOuLAutoPopupPeuventGarderLeMenuFerme) {
    SelectionnerLignes({2});
    const TPoint point = CentreEcran(1, Ligne(2));
    std::vector<TPoint> demandes;
    bool garder = true;
    // The handler reads garder by reference, so changing the variable later changes its answer
    // without setting it again.
    Liste->OnContextPopup = [&](TComponent* ASender, TPoint APoint, bool& ATraite) {
        EXPECT_EQ(ASender, Liste);
        demandes.push_back(APoint);
        ATraite = garder;
    };
    MenuEn(point);
    // The handler receives the point exactly as the message carried it, in screen coordinates.
    EXPECT_EQ(demandes, std::vector<TPoint>{point});
    EXPECT_TRUE(Menu->Ouvertures.empty());

    // The handler now lets the menu through, so AutoPopup alone keeps it closed in this step. With
    // both obstacles gone, the last step opens it once.
    garder = false;
    Menu->AutoPopup = false;
    MenuEn(point);
    EXPECT_TRUE(Menu->Ouvertures.empty());

    Menu->AutoPopup = true;
    MenuEn(point);
    EXPECT_EQ(Menu->Ouvertures.size(), 1u);
}

TEST_F(MenuContextuelGrille, SansMenuOuAvecUnResultatDejaDonneLeMessageResteAuControle) {
    SelectionnerLignes({2});
    const TPoint point = CentreEcran(1, Ligne(2));
    // The message is built by hand and given to WndProc because its result must already be 1 on
    // arrival, which the Perform calls here have no argument for.
    TMessage deja{WM_CONTEXTMENU, 0, MakeLParam(point.X, point.Y), 1};
    Grille->WndProc(deja);
    EXPECT_TRUE(Menu->Ouvertures.empty());

    Liste->SetMenuSurgissant(nullptr);
    // The selection and the point would open a menu; with none set, the result stays 0 and the
    // message is not claimed.
    EXPECT_EQ(MenuEn(point), 0);
}

TEST_F(MenuContextuelGrille, UnVraiClicDroitSurLaSelectionOuvreLeMenuUneFois) {
    SelectionnerLignes({2});
    const TPoint ecran = CentreEcran(1, Ligne(2));
    const TPoint client = Grille->ScreenToClient(ecran);
    QWidget* fenetre = Grille->Widget();
    const QPoint p(client.X, client.Y);
    // Qt mouse events go in here instead of messages, so the path from the widget to the context
    // menu is tested too. The single opening shows that press and release do not both open it.
    tests::Souris(fenetre, QEvent::MouseButtonPress, p, 1000, Qt::RightButton);
    tests::Souris(fenetre, QEvent::MouseButtonRelease, p, 1100, Qt::RightButton);
    Pomper();
    ASSERT_EQ(Menu->Ouvertures.size(), 1u);
    EXPECT_EQ(Menu->Ouvertures[0], ecran);
    EXPECT_EQ(Menu->Composants[0], static_cast<void*>(Grille));

    // The menu key on the focused grid: under the selection.
    Grille->SetFocus();
    Pomper();
    tests::Taper(fenetre, Qt::Key_Menu, {});
    ASSERT_EQ(Menu->Ouvertures.size(), 2u);
    // The key ignores where the mouse last clicked: the second opening is at the corner of column
    // 0, not at the first opening's point.
    EXPECT_EQ(Menu->Ouvertures[1], CoinEcran(0, Ligne(2)));
}

}  // namespace

}  // namespace vx
