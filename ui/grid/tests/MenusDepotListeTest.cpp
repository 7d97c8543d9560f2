// The list panel's pop-up menu and its context-menu model, and the target
// a file dragged over the list highlights.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/PompeQt.h"
#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

using tests::Pomper;

// --- Menus -------------------------------------------------------------------

// A menu that says when it goes.
class TMenuNote : public TVXPopupMenu {
public:
    // The flag belongs to the caller and is written in the destructor, so it must outlive the
    // menu.
    explicit TMenuNote(bool& ALibere) : FLibere(ALibere) {}
    ~TMenuNote() override { FLibere = true; }

private:
    bool& FLibere;
};

class MenusListe : public tests::GrilleFenetre {};

TEST_F(MenusListe, LeMenuEstFaitAuPremierBesoinEtDevientCeluiDeLaListe) {
    // Must be asked before GetPopupMenu, whose first call makes the menu and installs it on the
    // control.
    EXPECT_EQ(Liste->MenuSurgissant(), nullptr);
    TVXPopupMenu* menu = Liste->GetPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Liste->GetPopupMenu(), menu) << "made once";
    EXPECT_EQ(Liste->MenuSurgissant(), menu);
    EXPECT_EQ(Liste->MenuContextuelGrille(), menu) << "the grid's right click opens it";
    // The model is made on demand as well and then kept; it works on the very menu that
    // GetPopupMenu returned.
    TMenuContextuel* modele = Liste->GetMenuContextuel();
    ASSERT_NE(modele, nullptr);
    EXPECT_EQ(Liste->GetMenuContextuel(), modele);
    EXPECT_EQ(modele->Popup(), menu);
}

TEST_F(MenusListe, SetPopupMenuListeRemplaceLeMenuGardeSansLInstaller) {
    // This first call installs a menu on the control. After the replacement the two answers
    // differ: GetPopupMenu gives the new menu, MenuSurgissant still the first.
    TVXPopupMenu* installe = Liste->GetPopupMenu();
    // The form is closed inside the test, while this local still exists, so the menu's destructor
    // can write to it.
    bool libere = false;
    auto* autre = Creer<TMenuNote>(libere);
    Liste->SetPopupMenuListe(autre);
    EXPECT_EQ(Liste->GetPopupMenu(), autre);
    EXPECT_EQ(Liste->MenuSurgissant(), installe) << "the control's menu stays";
    // The stored menu goes with the panel, whoever made it.
    tests::FermerFormeEssai(Forme);
    EXPECT_TRUE(libere);
}

TEST_F(MenusListe, LeModeleDuMenuContextuelSuitLeMenuRemplace) {
    TVXPopupMenu* premier = Liste->GetPopupMenu();
    // Asking for the model here ties it to the first menu; without that, the replacement would
    // have no former model to drop.
    ASSERT_EQ(Liste->GetMenuContextuel()->Popup(), premier);
    auto* autre = Creer<TVXPopupMenu>();
    Liste->SetPopupMenuListe(autre);
    // The model has to be asked for again after another menu is set: a pointer kept from before
    // would refer to one that is gone.
    TMenuContextuel* modele = Liste->GetMenuContextuel();
    ASSERT_NE(modele, nullptr);
    EXPECT_EQ(modele->Popup(), autre);
    // Whether OnInitBeforePopup is set tells which menu the model is hooked to. It must be set on
    // the new menu and cleared on the former one, which is still installed on the control and
    // could still open.
    EXPECT_TRUE(static_cast<bool>(autre->OnInitBeforePopup)) << "the new menu is the model's";
    EXPECT_FALSE(static_cast<bool>(premier->OnInitBeforePopup))
        << "the former menu no longer calls a model that went";
    // The same menu again keeps the model.
    Liste->SetPopupMenuListe(autre);
    EXPECT_EQ(Liste->GetMenuContextuel(), modele);
}

TEST_F(MenusListe, LaSaisieRetireLeMenuEtLeRend) {
    TVXPopupMenu* menu = Liste->GetPopupMenu();
    // The returned reference holds the menu while the control has none. Moving it back below
    // restores the same object, and the panel's GetPopupMenu does not make another.
    RefPtr<TPopupMenu> retire = Liste->DetacherMenuSurgissant();
    EXPECT_EQ(retire.get(), menu);
    EXPECT_EQ(Liste->MenuSurgissant(), nullptr);
    Liste->RendreMenuSurgissant(std::move(retire));
    EXPECT_EQ(Liste->MenuSurgissant(), menu);
    EXPECT_EQ(Liste->GetPopupMenu(), menu);
}

// A menu that notes where it would open instead of opening.
class TMenuOuvertureNotee : public TPopupMenu {
public:
    void Popup(int X, int Y) override { Ouvertures.push_back({X, Y}); }
    std::vector<TPoint> Ouvertures;
};

TEST_F(MenusListe, LeMenuContextuelDuPanneauSOuvreSurLaSelection) {
    AjouterColonnes({u"A", u"B"});
    Grille->SetRowCount(Grille->FixedRows() + 3);
    Montrer();
    RefPtr<TMenuOuvertureNotee> menu(Creer<TMenuOuvertureNotee>());
    // The panel's own corner lies on its frame, outside the grid, so the menu cannot open at the
    // point itself.
    const TPoint cadre = Liste->ClientToScreen({0, 0});
    // The argument is the result the message arrives with: 0 for a fresh message, 1 for one
    // already handled. The message goes to the panel's WndProc here, not to the grid's.
    auto message = [&](LRESULT ADejaTraite = 0) {
        TMessage m{WM_CONTEXTMENU, 0, MakeLParam(cadre.X, cadre.Y), ADejaTraite};
        Liste->WndProc(m);
        return m.Result;
    };

    EXPECT_EQ(message(), 0) << "no menu: not the panel's";
    Liste->SetMenuSurgissant(menu);
    TypeEnsemble<std::uint32_t> lignes;
    lignes.Add(2);
    Grille->AffecterSelectionLignes(lignes);
    EXPECT_EQ(message(), 1);
    // Data row 2 is grid row FixedRows() + 1, since data row 1 is the first one after the fixed
    // rows.
    const TRect cellule = Grille->CellRectEcran(0, Grille->FixedRows() + 1);
    EXPECT_EQ(menu->Ouvertures, (std::vector<TPoint>{{cellule.Right, cellule.Bottom}}))
        << "under the selected row, the point being off the grid";
    menu->Ouvertures.clear();
    message(1);
    EXPECT_TRUE(menu->Ouvertures.empty()) << "already handled";
}

// --- File drops ----------------------------------------------------------------

// Three columns of 64 pixels, a title row and the creation line above
// four data rows.
class DepotFichiers : public tests::GrilleFenetre {
protected:
    // Of the six rows, row 0 is the title, row 1 the creation line and rows 2 to 5 hold data. The
    // tests below use these numbers directly.
    DepotFichiers() {
        AjouterColonnes({u"A", u"B", u"C"});
        Grille->SetFixedCols(0);
        Grille->SetRowCount(6);
        Grille->SetFixedRows(2);
        Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation});
        Montrer();
    }
    // The centre of a cell, in the panel's coordinates.
    TPoint SurCellule(std::int32_t ACol, std::int32_t ARow) const {
        // CellRect is relative to the grid, while drag points are relative to the panel, hence the
        // grid's Left and Top. A cell from 64 to 128 in a grid placed at 10 would give x = 10 + 96
        // = 106.
        const TRect r = Grille->CellRect(ACol, ARow);
        return {Grille->Left() + (r.Left + r.Right) / 2, Grille->Top() + (r.Top + r.Bottom) / 2};
    }
    // Undoes the shift of SurCellule: the pixel is read in the grid's own window.
    TColor PixelGrille(TPoint APanneau) const {
        return PixelFenetre(APanneau.X - Grille->Left(), APanneau.Y - Grille->Top());
    }
};

TEST_F(DepotFichiers, LaCibleEstLaCelluleLaLigneDeCreationEntiereOuRien) {
    TypeInfosDessin info;
    // GrilleX is where the columns end. The creation line's target stops there or at the client
    // width, whichever comes first, so it does not cover the empty space after the last column.
    Grille->CalcDrawInfo(info);
    const TRect creation = Grille->CellRect(1, 1);
    struct Cas {
        const char* Nom;
        TPoint Point;
        TRect Attendu;
    };
    const Cas cas[] = {
        {"a data cell", SurCellule(1, 3), Grille->CellRect(1, 3)},
        {"the creation line, across the columns", SurCellule(1, 1),
         TRect{0, creation.Top, std::min(info.GrilleX, Grille->ClientWidth()), creation.Bottom}},
        {"the title row", SurCellule(1, 0), TRect{}},
        {"below the rows", {Grille->Left() + 20, Grille->Top() + Grille->Height() - 3}, TRect{}},
    };
    // The drag enters once and then moves through the cases without leaving. The title row, coming
    // after two valid targets, must therefore clear the earlier rectangle, and an empty TRect
    // stands for no target.
    Liste->DoFileDragEnter(cas[0].Point);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Liste->DoFileDragOver(c.Point, 1);
        EXPECT_EQ(Liste->RectCibleDepot(), c.Attendu);
    }
}

TEST_F(DepotFichiers, OnFileCustomDragChoisitLaCibleQuiSeColorieSelonLEffet) {
    std::vector<TListCoord> vues;
    Liste->OnFileCustomDrag = [&](TComponent*, TPoint, std::int32_t ACol, std::int32_t ARow,
                                  TRect& ARect) {
        // ARect arrives holding the cell's rectangle and is changed in place. With just Left set
        // to 0, the target keeps the cell's top, right and bottom.
        vues.push_back({ACol, ARow});
        // The whole row takes the drop.
        ARect.Left = 0;
    };
    const TPoint p = SurCellule(2, 3);
    const TRect cellule = Grille->CellRect(2, 3);
    // Five pixels from the grid's left edge is in column 0, on the row of the hovered cell in
    // column 2. It is coloured only if the widened rectangle is the one drawn.
    const TPoint gauche{Grille->Left() + 5, p.Y};
    const TPoint ailleurs = SurCellule(2, 4);
    const TPoint gaucheAilleurs{gauche.X, ailleurs.Y};
    // The colours are read before the drag begins; they are what must come back once the veil is
    // gone.
    const TColor fond = PixelGrille(gauche), fondAilleurs = PixelGrille(gaucheAilleurs);
    Liste->DoFileDragEnter(p);
    Liste->DoFileDragOver(p, 1);
    // One call for entering and moving together: entering alone does not ask the handler.
    EXPECT_EQ(vues, (std::vector<TListCoord>{{2, 3}}));
    EXPECT_EQ(Liste->RectCibleDepot(), (TRect{0, cellule.Top, cellule.Right, cellule.Bottom}));
    // The first column, left of the cell, is veiled too: green for a copy.
    const TColor vert = PixelGrille(gauche);
    // The veil is judged by which channel dominates, so its exact shade is not fixed by the test.
    EXPECT_GT(GetGValue(vert), GetRValue(vert)) << std::hex << vert.Valeur();

    // A refused drop over another cell: red there, and the former target's
    // veil gone.
    Liste->DoFileDragOver(ailleurs, 0);
    const TColor rouge = PixelGrille(gaucheAilleurs);
    EXPECT_GT(GetRValue(rouge), GetGValue(rouge)) << std::hex << rouge.Valeur();
    // Compared exactly with the colour before the drag: moving the target must restore the old row
    // completely.
    EXPECT_EQ(PixelGrille(gauche).Valeur(), fond.Valeur());

    // Leaving wipes the highlight.
    Liste->DoFileDragLeave();
    EXPECT_EQ(PixelGrille(gaucheAilleurs).Valeur(), fondAilleurs.Valeur());
}

}  // namespace
}  // namespace vx
