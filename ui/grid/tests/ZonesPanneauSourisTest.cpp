// The mouse over the list panel's own areas: a double click on a fixed
// bottom cell, the cursor and the hint its column gives, the grid's presses
// reaching the panel's events once.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "testing/PompeQt.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/TypeFixedBottomRow.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/Messages.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {
namespace {

// A descriptor whose bottom cells answer a double click, a cursor and a
// hint of their own, and note the double clicks.
class TColonneBasActive : public TInfoColonne {
public:
    // The journal is held by reference, so the three columns and the panel's own handler write
    // into one list, which is what lets a test check who was called first.
    TColonneBasActive(const String& ANom, std::vector<std::string>& AJournal)
        : TInfoColonne(ANom, 64, u""), FJournal(AJournal) {}
    void DoubleClickFixedBottomRow(std::int32_t ACol, std::int32_t ARow) override {
        // The name is narrowed one UTF-16 unit at a time, which suits the ASCII names used here.
        // Column comes before row: column 2, row 1 of "C" gives "C double 2,1".
        FJournal.push_back(std::string(Nom.begin(), Nom.end()) + " double " + std::to_string(ACol) +
                           "," + std::to_string(ARow));
    }
    TCursor GetFixedBottomCursor(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return crHandPoint;
    }
    String HintFixedBottomRow(std::int32_t ARow) override {
        // Column "A" answers "Total A 1" for bottom row 1; rows count from 0.
        return u"Total " + Nom + u" " + IntToStr(ARow);
    }

private:
    std::vector<std::string>& FJournal;
};

// Journal is declared last but is already built when the constructor body hands it to the columns,
// since members are initialised before the body runs.
class ZonesPanneau : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    ZonesPanneau() {
        for (const char16_t* nom : {u"A", u"B", u"C"})
            Grille->AjouterColonne(std::make_unique<TColonneBasActive>(nom, Journal));
        Grille->ChangeSize(Grille->ColCount(), 4);
        // Two bottom rows, so CentreBas accepts rows 0 and 1 only.
        Liste->SetNombreFixedBottomRows(2);
        // The entry depends on the ssDouble bit the panel passes. A test that installs its own
        // OnMouseDown replaces this one, and its presses then leave no "OnMouseDown" entry.
        Liste->OnMouseDown = [this](TControl*, TMouseButton, TShiftState AShift, int, int) {
            Journal.push_back((AShift & ssDouble) ? "OnMouseDown double" : "OnMouseDown");
        };
        // Shown, repainted and pumped before any test body, so the cell rectangles are read from a
        // panel that has already been through a paint.
        Montrer();
        Liste->Invalidate();
        Liste->Repaint();
        tests::Pomper();
    }
    // The centre of bottom cell (ACol, ALigne), in the panel's coordinates.
    TPoint CentreBas(std::int32_t ALigne, std::int32_t ACol) {
        // Row first, then column, the reverse of TListCoord. The checked at() throws on a column
        // that does not exist instead of reading outside the cells.
        const TRect r = Liste->FixedBottomRow(ALigne).Cells.at(static_cast<std::size_t>(ACol)).Rect;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The message goes straight to the panel, without a real mouse, so finding the zone under the
    // point is left to the panel's own code.
    void Souris(std::uint32_t AMessage, TPoint APoint, TShiftState AShift = 0) {
        Liste->Perform(AMessage, MakeWParam(AShift, 0), MakeLParam(APoint.X, APoint.Y));
    }
    THintInfo Bulle(TPoint APoint) {
        THintInfo info;
        info.CursorPos = APoint;
        // Perform returns only once the message is handled, so the panel can fill this local
        // structure through its address.
        Liste->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info;
    }
    std::vector<std::string> Journal;
};

TEST_F(ZonesPanneau, UnDoubleClicSurUneCelluleDuBasVaASaColonne) {
    const TPoint p = CentreBas(1, 2);
    Souris(WM_LBUTTONDOWN, p, ssLeft);
    Souris(WM_LBUTTONUP, p);
    EXPECT_EQ(Journal, (std::vector<std::string>{"OnMouseDown"})) << "a single click";
    // Emptied so that the next comparison sees the double click alone.
    Journal.clear();
    // On Windows the second press of a double click arrives as this message, not as another
    // WM_LBUTTONDOWN. Only ssLeft is sent, so the ssDouble seen by the handler is added on the
    // way. The journal also fixes the order: the column first, then OnMouseDown.
    Souris(WM_LBUTTONDBLCLK, p, ssLeft);
    Souris(WM_LBUTTONUP, p);
    EXPECT_EQ(Journal, (std::vector<std::string>{"C double 2,1", "OnMouseDown double"}));
}

TEST_F(ZonesPanneau, LeCurseurSurUneCelluleDuBasEstCeluiDeSaColonne) {
    Liste->SetNormalCursor(crDefault);
    Souris(WM_MOUSEMOVE, CentreBas(0, 1));
    EXPECT_EQ(Liste->Cursor, crHandPoint);
    // Column 1, row 0: the same cell as CentreBas(0, 1) above, with the coordinates in the other
    // order.
    EXPECT_EQ(Liste->CelluleSurvolee(), (TListCoord{1, 0}));
    // Back over the grid's frame: the list's normal cursor.
    Souris(WM_MOUSEMOVE, TPoint{0, 0});
    EXPECT_EQ(Liste->Cursor, crDefault);
}

TEST_F(ZonesPanneau, LaBulleDUneCelluleDuBasEstCelleDeSaColonneEtRevient) {
    const THintInfo info = Bulle(CentreBas(1, 0));
    // The expected text goes through the grid's own TexteHTMLCellule, so the test depends on the
    // words of the hint and not on the mark-up put around them.
    EXPECT_EQ(info.HintStr, Grille->TexteHTMLCellule(u"Total A 1", {}, TFontStyles()));
    EXPECT_EQ(info.ReshowTimeout, 400);
    const THintInfo rien = Bulle(TPoint{0, 0});
    EXPECT_EQ(rien.HintStr, u"");
    EXPECT_EQ(rien.ReshowTimeout, 0);
}

TEST_F(ZonesPanneau, UnAppuiSurLaGrilleAtteintOnMouseDownUneFoisAuxCoordonneesDuPanneau) {
    std::vector<TPoint> points;
    Liste->OnMouseDown = [&](TControl* ASender, TMouseButton, TShiftState, int X, int Y) {
        EXPECT_EQ(ASender, Liste);
        points.push_back({X, Y});
    };
    const TRect cellule = Grille->CellRect(1, 2);
    const TPoint p{cellule.Left + 3, cellule.Top + 3};
    // Sent to the grid in its own coordinates, whereas the handler must see the point moved by the
    // grid's Left and Top. Comparing with a vector of one point also proves that the handler ran
    // once.
    Grille->Perform(WM_LBUTTONDOWN, MakeWParam(ssLeft, 0), MakeLParam(p.X, p.Y));
    Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(p.X, p.Y));
    EXPECT_EQ(points, (std::vector<TPoint>{{p.X + Grille->Left(), p.Y + Grille->Top()}}));
}

TEST_F(ZonesPanneau, RelacherSurLesZonesDuPanneauOublieLAppuiDeLaGrille) {
    const TRect cellule = Grille->CellRect(1, 1);
    const TPoint p{cellule.Left + 3, cellule.Top + 3};
    Grille->Perform(WM_LBUTTONDOWN, MakeWParam(ssLeft, 0), MakeLParam(p.X, p.Y));
    ASSERT_EQ(Grille->PointAppui(), p) << "the press waits for a move or a release";
    // The press went to the grid but the release goes to the panel, over a bottom cell. PointAppui
    // must still return to {-1, -1}, its value when no press is pending.
    Souris(WM_LBUTTONUP, CentreBas(1, 2));
    EXPECT_EQ(Grille->PointAppui(), (TPoint{-1, -1}));
}

TEST_F(ZonesPanneau, UnControleDuBasRetireSousLaSourisNEstPlusSurvole) {
    TDrawControl* bas = Liste->AjouterCaseACocher(u"b", u"", u"", {}, dckFixedBottomCells);
    ASSERT_NE(bas, nullptr);
    bas->SetBounds(10, 4, 30, 12);
    bas->SetVisible(true);
    const TPoint o = Liste->GetOrigineFixedBottomRows();
    // The control's bounds count from the origin of the bottom rows: 15 lies between 10 and 40,
    // and 8 between 4 and 16, so the point is inside it.
    const TPoint dessus{o.X + 15, o.Y + 8};
    Souris(WM_MOUSEMOVE, dessus);
    ASSERT_EQ(Liste->ControleDessineSurvole(), bas);
    // From here on the control is gone: the pointer must not be followed again.
    ASSERT_GE(Liste->SupprimerDrawControl(bas), 0);
    EXPECT_EQ(Liste->ControleDessineSurvole(), nullptr) << "the panel kept a freed control";
    // The next moves, off the place and back on it, touch no freed control
    // and hover a new one put there.
    Souris(WM_MOUSEMOVE, TPoint{0, 0});
    Souris(WM_MOUSEMOVE, dessus);
    EXPECT_EQ(Liste->ControleDessineSurvole(), nullptr);
    TDrawControl* autre = Liste->AjouterCaseACocher(u"c", u"", u"", {}, dckFixedBottomCells);
    autre->SetBounds(10, 4, 30, 12);
    autre->SetVisible(true);
    // One pixel away from the last move, so this is a new position and not a repeat of the same
    // one.
    Souris(WM_MOUSEMOVE, {dessus.X + 1, dessus.Y});
    EXPECT_EQ(Liste->ControleDessineSurvole(), autre);
}

// In the spreadsheet mode the panel's presses, moves and releases drive
// the header selection.
class EntetesTableurSouris : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    EntetesTableurSouris() {
        for (const char16_t* nom : {u"N", u"Nom", u"Age", u"Ville"})
            Grille->AjouterColonne(std::make_unique<tests::TColonneEssai>(nom, 70));
        Grille->SetInterfaceur(Source);
        Grille->SetRowCount(Grille->FixedRows() + 4);
        // Column 0 becomes the fixed column, which leaves columns 1 to 3 for the letters dragged
        // over below.
        Grille->SetFixedCols(1);
        Montrer();
        Liste->ActiverModeTableur();
    }
    // This body runs before Source is released and before the base class takes the grid down, so
    // the grid lets go of its source while both still exist.
    ~EntetesTableurSouris() override { Grille->SetInterfaceur(nullptr); }
    // A point in the strip above the grid, centred on column C. The cell rectangle is in grid
    // coordinates, hence the added Left; half of Top falls midway up the strip.
    TPoint Lettres(std::int32_t C) const {
        const TRect r = Grille->CellRect(C, 0, false);
        return {Grille->Left() + (r.Left + r.Right) / 2, Grille->Top() / 2};
    }
    void Souris(std::uint32_t AMessage, TPoint APoint, TShiftState AShift = 0) {
        Liste->Perform(AMessage, MakeWParam(AShift, 0), MakeLParam(APoint.X, APoint.Y));
    }
    // The grid columns that have a selected cell.
    std::set<std::int32_t> ColonnesSelectionnees() const {
        std::set<std::int32_t> colonnes;
        for (const TListCoord& c : Grille->CellulesSelectionnees()) colonnes.insert(c.X);
        return colonnes;
    }
    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
};

TEST_F(EntetesTableurSouris, UnClicDansLeCoinSelectionneToutesLesCellules) {
    // Left of the grid and above it at once: the corner where both header strips meet.
    Souris(WM_LBUTTONDOWN, {Grille->Left() / 2, Grille->Top() / 2}, ssLeft);
    Souris(WM_LBUTTONUP, {Grille->Left() / 2, Grille->Top() / 2});
    // The fixed column counts as selected but the fixed rows do not: four data rows give four
    // cells for each column.
    EXPECT_EQ(
        Grille->CellulesSelectionnees().size(),
        static_cast<std::size_t>(Grille->ColCount() * (Grille->RowCount() - Grille->FixedRows())));
}

TEST_F(EntetesTableurSouris, GlisserSurLesLettresSelectionneLesColonnesParcourues) {
    Souris(WM_LBUTTONDOWN, Lettres(1), ssLeft);
    // The moves carry ssLeft, as they do while the button is held.
    Souris(WM_MOUSEMOVE, Lettres(2), ssLeft);
    Souris(WM_MOUSEMOVE, Lettres(3), ssLeft);
    Souris(WM_LBUTTONUP, Lettres(3));
    EXPECT_EQ(ColonnesSelectionnees(), (std::set<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(Grille->SelectionEntetesEnCours()) << "the release ended the header drag";
}

}  // namespace
}  // namespace vx
