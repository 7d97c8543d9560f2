// The grid's window messages that are not presses: the keys it keeps, its
// background, the split cursors over sizing borders, the mouse entering
// and leaving.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/Messages.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

class MessagesGrille : public tests::GrilleFenetre {
protected:
    MessagesGrille() {
        AjouterColonnes({u"A", u"B", u"C"});
        Grille->SetRowCount(Grille->FixedRows() + 4);
        Grille->SetOptions(Grille->Options() + TListOptions{goColSizing, goRowSizing});
        Montrer();
    }
    // The cursor the grid's window shows after the mouse came to the
    // client point, and the answer to WM_SETCURSOR.
    std::pair<Qt::CursorShape, LRESULT> CurseurEn(TPoint AClient) {
        const TPoint ecran = Grille->ClientToScreen(AClient);
        Grille->Widget()->setCursor(Qt::ArrowCursor);
        const LRESULT zone = Grille->Perform(WM_NCHITTEST, 0, MakeLParam(ecran.X, ecran.Y));
        const LRESULT r =
            Grille->Perform(WM_SETCURSOR, Grille->Handle(), MakeLParam(static_cast<int>(zone), 0));
        return {Grille->Widget()->cursor().shape(), r};
    }
};

TEST_F(MessagesGrille, LaGrilleGardeLesFleches) {
    EXPECT_EQ(Grille->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(MessagesGrille, LesBorduresDeTailleMontrentLeursCurseurs) {
    const TRect titreA = Grille->CellRect(0, 0);
    const TRect ligne2 = Grille->CellRect(0, 2);
    struct Cas {
        const char* Nom;
        TPoint Point;
        Qt::CursorShape Attendu;
        std::uint8_t Etat;
    };
    const Cas cas[] = {
        {"bordure de colonne dans les titres",
         {titreA.Right - 1, titreA.Top + 5},
         CurseurQt(crHSplit).shape(),
         kGridColSizing},
        {"bordure de ligne dans la colonne fixe",
         {ligne2.Left + 5, ligne2.Bottom - 1},
         CurseurQt(crVSplit).shape(),
         kGridRowSizing},
        {"milieu d'une cellule",
         {(ligne2.Left + ligne2.Right) / 2, (ligne2.Top + ligne2.Bottom) / 2},
         Qt::ArrowCursor,
         kGridNormal},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto [forme, resultat] = CurseurEn(c.Point);
        EXPECT_EQ(forme, c.Attendu);
        EXPECT_EQ(resultat, 1);
        // The grid itself stays in its state: only the cursor changed.
        EXPECT_EQ(Grille->GridState(), kGridNormal);
    }
    // Without the sizing options the border is an ordinary place.
    Grille->SetOptions(Grille->Options() - TListOptions{goColSizing, goRowSizing});
    EXPECT_EQ(CurseurEn({titreA.Right - 1, titreA.Top + 5}).first, Qt::ArrowCursor);
}

TEST_F(MessagesGrille, EffacerLeFondPresenteLeBitmapSansEffacer) {
    const TRect zone{10, 40, 30, 60};
    PeindreBitmap(zone, clRed);
    ASSERT_NE(PixelFenetre(15, 45), clRed);
    EXPECT_EQ(Grille->Perform(WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(PixelFenetre(15, 45), clRed);
}

TEST_F(MessagesGrille, LEntreeEtLaSortieDeLaSourisSontCellesDuPanneau) {
    std::vector<std::string> notes;
    Liste->OnMouseEnter = [&](TControl* ASender) {
        EXPECT_EQ(ASender, Liste);
        notes.push_back("entree");
    };
    Liste->OnMouseLeave = [&](TControl* ASender) {
        EXPECT_EQ(ASender, Liste);
        notes.push_back("sortie");
    };
    Grille->Perform(CM_MOUSEENTER, 0, 0);
    Grille->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"entree", "sortie"}));
}

}  // namespace

}  // namespace vx
