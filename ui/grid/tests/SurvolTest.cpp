// What the grid shows under the mouse, read back from its window image: the
// hover blend of a row or a cell, a column's own overlay, a link of an HTML
// cell, a title with its sort-arrow preview, the
// incremental-search box; the selection marks of the row headers in the
// bitmap; the suspension while a child control stands in the grid; the key
// release that wipes the cross-hair. Grabs go to sorties/survol-*.png.

#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/tests/DrawControlsFaux.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/grid/tests/ColonneHtmlEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/Couleurs.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Melange;
using tests::Pomper;
using tests::Proche;

// Four 64-pixel columns ("Fixe" fixed, then A, B, C) over six data rows of
// a flat source, shown.
class Survol : public GrilleFenetre {
protected:
    // The plain tests run at the default of 96; RechercheDpi passes its test parameter through
    // here, so the same columns, rows and helpers are built at another resolution.
    explicit Survol(int ADpi = 96) : GrilleFenetre(ADpi) {}
    // The row count given to the grid includes its fixed rows, hence the sum: one fixed row and
    // six data rows make seven. Columns, source and count are in place before the window is shown,
    // so the tests start from a filled grid.
    void SetUp() override {
        AjouterColonnes({u"Fixe", u"A", u"B", u"C"});
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        Grille->SetRowCount(Grille->FixedRows() + 6);
        Montrer();
    }
    // Invalidate marks the grid, Update makes it paint without waiting, and Pomper handles the
    // events still pending. The tests call this after changing options or handlers, because they
    // compare window pixels with the bitmap and both must reflect the new setup.
    void Peindre() {
        Grille->Invalidate();
        Grille->Update();
        Pomper();
    }
    // The message goes straight to the grid with client coordinates packed in one value, and the
    // shift state takes the place of wParam. The real cursor does not move, which matters to code
    // that asks where the mouse is: the test of the hot button sets QCursor as well.
    void Bouger(int X, int Y, TShiftState AShift = 0) {
        Grille->Perform(WM_MOUSEMOVE, AShift, MakeLParam(X, Y));
    }
    // Integer halves are enough here: a cell from 100 to 164 gives 132. The point is in client
    // coordinates, ready for Bouger and for the pixel readers.
    TPoint Centre(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Data rows are numbered from 1 here, grid rows from 0 with the fixed rows first. With one
    // fixed row, Ligne(3) is 1 - 1 + 3 = 3; with two, Ligne(1) is 2, the first row below them.
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() - 1 + ADonnee; }
    TColor PixelBitmap(int X, int Y) const { return Grille->Bitmap().Canvas().Pixel(X, Y); }
    // The accent may be held as a symbolic system colour; it is turned into a plain RGB value so
    // that it can be compared with a pixel read back.
    TColor Accent() const { return ColorToRGB(Grille->CouleurAccent()); }
    // The window shows the bitmap's pixel blended with the accent colour.
    bool Teinte(int X, int Y) const {
        // Both conditions count. The comparison with the blend is approximate, so a pixel left
        // alone whose colour is already near the accent would pass it; the inequality demands that
        // the hover really changed the window.
        return PixelFenetre(X, Y) != PixelBitmap(X, Y) &&
               Proche(PixelFenetre(X, Y), Melange(PixelBitmap(X, Y), Accent()));
    }
    // Not the opposite of Teinte: a pixel painted plain red over the window is neither intact nor
    // tinted. Tests that expect no drawing at all therefore ask for Intact rather than for a
    // failed Teinte.
    bool Intact(int X, int Y) const { return PixelFenetre(X, Y) == PixelBitmap(X, Y); }
    // Works on a copy of the option set and hands it back through SetOptions, so the other options
    // keep their values and the grid gets the change by its setter.
    void SetOption(TListOption AOption, bool AAvec) {
        TListOptions options = Grille->Options();
        if (AAvec)
            options.Inclure(AOption);
        else
            options.Exclure(AOption);
        Grille->SetOptions(options);
    }
    // Saves the window's image, hover included, not the grid's bitmap. An ASSERT leaves only the
    // function it stands in: if the image is missing the failure is recorded and Sauver returns,
    // but the calling test goes on.
    void Sauver(const char* ANom) const {
        const QImage* image = Grille->GetCanvasControle()->Image();
        ASSERT_NE(image, nullptr);
        // The folder comes from the build through a macro. mkpath also creates missing parents and
        // succeeds when the folder is already there, so the tests can run in any order.
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        const QString fichier =
            dossier + QStringLiteral("/survol-") + QString::fromUtf8(ANom) + QStringLiteral(".png");
        EXPECT_TRUE(image->save(fichier)) << fichier.toStdString();
    }

    // The fixture keeps its own reference, so a test can set the sort directions through it, or
    // detach it from the grid without ending its life.
    RefPtr<tests::TSourceLignesEssai> Source;
};

// --- The hover frame ----------------------------------------------------------------

TEST_F(Survol, LeCadreCouvreLaLigneDepuisZeroOuLaSeuleCelluleSelonLeMode) {
    // In row mode the cells of columns 1 and 3 are tinted along with the hovered column 2; in cell
    // mode they must stay as they are. The row header is tinted in both modes.
    const struct {
        const char* Nom;
        bool ParCellule;
        bool VoisineTeintee;  // the other cells of the row
    } cas[] = {{"ligne", false, true}, {"cellule", true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Both cases run on the same grid, so the mode is set explicitly in each turn, and the
        // repaint comes before the move so that the comparison starts from a current bitmap.
        SetOption(goCellSelect, c.ParCellule);
        Peindre();
        const TPoint p = Centre(2, Ligne(3));
        Bouger(p.X, p.Y);
        EXPECT_TRUE(Grille->RetourVisuelAffiche());
        EXPECT_TRUE((Grille->EtatsSurvol() & TVelmontListe::kSurvolCadre) != 0);
        EXPECT_TRUE(Teinte(p.X, p.Y)) << "the hovered cell";
        EXPECT_TRUE(Teinte(2, p.Y)) << "the row's header, from x = 0";
        EXPECT_EQ(Teinte(Centre(1, Ligne(3)).X, p.Y), c.VoisineTeintee)
            << "between the header and the cell";
        EXPECT_EQ(Teinte(Centre(3, Ligne(3)).X, p.Y), c.VoisineTeintee);
        const TPoint autre = Centre(2, Ligne(5));
        EXPECT_TRUE(Intact(autre.X, autre.Y)) << "another row";
        if (!c.ParCellule) Sauver("ligne");
        // The hover exists on the window only, so copying the bitmap over it is enough to remove
        // it. It also gives the next case a window without traces of this one.
        Grille->PresenterFenetre();
        EXPECT_TRUE(Intact(p.X, p.Y)) << "the next copy wipes the hover";
    }
}

TEST_F(Survol, RienNEstSuiviEnModeCelluleCouranteNiAvecUnEditeurDansLaGrille) {
    // Each setup gives its undoing.
    const struct {
        const char* Nom;
        // Calling Preparer applies the setup and returns the closure that undoes it. Nothing
        // happens while the table is built; each case is applied and undone inside its own turn of
        // the loop, so the second does not inherit the first.
        std::function<std::function<void()>()> Preparer;
    } cas[] = {
        {"cellule courante",
         [this] {
             Grille->SetModeCelluleCourante(true, {1, Ligne(1)}, Grille->CellRect(1, Ligne(1)));
             return std::function<void()>([this] {
                 Grille->SetModeCelluleCourante(false, {1, Ligne(1)}, {});
             });
         }},
        {"éditeur enfant",
         [this] {
             // SetParent is what puts the panel among the grid's children. It stands at x = 300,
             // to the right of the four 64-pixel columns, which end near 256: the tracking stops
             // because a child is present, not because it covers the hovered cell.
             auto* editeur = new TPanel(Grille);
             editeur->SetBounds(300, 150, 20, 10);
             editeur->SetParent(Grille);
             EXPECT_TRUE(Grille->SurvolSuspendu());
             // The pointer is captured by value, since the local variable is gone by the time the
             // undoing runs. Deleting the panel is the whole undoing: it must also take it out of
             // the grid's children.
             return std::function<void()>([editeur] { delete editeur; });
         }},
    };
    const TPoint p = Centre(2, Ligne(3));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::function<void()> defaire = c.Preparer();
        Peindre();
        Bouger(p.X, p.Y);
        // The flag alone would not prove that nothing was drawn, so the cell and the row header
        // are read back too.
        EXPECT_FALSE(Grille->RetourVisuelAffiche());
        EXPECT_TRUE(Intact(p.X, p.Y));
        EXPECT_TRUE(Intact(2, p.Y));
        defaire();
        EXPECT_FALSE(Grille->SurvolSuspendu());
        // The second move goes to the very same point. If the refused move had been remembered as
        // the hovered cell and the highlight skipped as unchanged, the tint expected below would
        // be missing.
        Peindre();
        Bouger(p.X, p.Y);
        EXPECT_TRUE(Teinte(p.X, p.Y)) << "tracked again once undone";
        Grille->PresenterFenetre();
    }
}

TEST_F(Survol, LaListeDeroulanteDeLaGrilleNeSuspendPasMaisDeuxEnfantsOui) {
    auto* premier = new TPanel(Grille);
    premier->SetParent(Grille);
    auto* second = new TPanel(Grille);
    second->SetParent(Grille);
    // With two children the suspension must last until the last one is gone: removing the second
    // leaves it on, removing the first ends it. It thus depends on the children present, not on
    // the latest addition or removal.
    EXPECT_TRUE(Grille->SurvolSuspendu());
    delete second;
    EXPECT_TRUE(Grille->SurvolSuspendu()) << "one child is left";
    delete premier;
    EXPECT_FALSE(Grille->SurvolSuspendu());
}

TEST_F(Survol, BougerDansLaMemeCelluleNeRedessineRien) {
    Peindre();
    const TPoint p = Centre(2, Ligne(2));
    Bouger(p.X, p.Y);
    ASSERT_TRUE(Teinte(p.X, p.Y));
    // A mark on the window only: a presentation would wipe it.
    TCanvas& fenetre = *Grille->GetCanvasControle();
    fenetre.Brush.Style = bsSolid;
    fenetre.Brush.Color = clRed;
    // The right and bottom edges are excluded, so this fills exactly one pixel, the one read back
    // below.
    fenetre.FillRect({p.X, p.Y, p.X + 1, p.Y + 1});
    // Three pixels right and two down from the centre is still inside the cell. The mark must come
    // back as exact red: a new copy of the bitmap would remove it, and a second blend would shift
    // its colour.
    Bouger(p.X + 3, p.Y + 2);
    EXPECT_EQ(PixelFenetre(p.X, p.Y), clRed);
    // Changing row forces the opposite outcome. The old highlight has to be wiped by a copy of the
    // bitmap before the new one is blended, and the copy takes the red mark with it.
    const TPoint q = Centre(2, Ligne(4));
    Bouger(q.X, q.Y);
    EXPECT_TRUE(Intact(p.X, p.Y)) << "a new cell redraws";
    EXPECT_TRUE(Teinte(q.X, q.Y));
    EXPECT_EQ(Grille->CelluleSurvolee(), (TListCoord{2, Ligne(4)}));
}

TEST_F(Survol, DansLaMemeCelluleUnControleQuiChangeDEtatRedessine) {
    Peindre();
    const TRect cellule = Grille->CellRect(2, Ligne(2));
    auto possede = CreerPossede<tests::TControleFaux>(
        Grille, &Grille->Bitmap().Canvas(), Grille->GetCanvasControle(), false, crDefault);
    // The raw pointer is taken before the ownership moves to the grid. It stays usable as long as
    // the grid holds the control, and the test needs it to place the control and read its state.
    tests::TControleFaux* controle = possede.get();
    controle->SetKind(dckInnerCellsOverlay);
    Grille->AjouterControleDessine(std::move(possede));
    // The control takes the right half of the cell. The mouse can then go from the bare half onto
    // the control without changing cell, which is the case that a plain comparison of cells would
    // miss.
    const int milieu = (cellule.Left + cellule.Right) / 2;
    controle->SetBoundsRect({milieu, cellule.Top, cellule.Right, cellule.Bottom});
    controle->SetVisible(true);

    const int y = (cellule.Top + cellule.Bottom) / 2;
    Bouger(cellule.Left + 3, y);
    ASSERT_TRUE(Teinte(cellule.Left + 3, y));
    EXPECT_FALSE(controle->Hot());
    TCanvas& fenetre = *Grille->GetCanvasControle();
    fenetre.Brush.Style = bsSolid;
    fenetre.Brush.Color = clRed;
    // The red pixel lies in the left half, outside the control. Losing it shows that the overlays
    // of the cell were redrawn, not merely the control's own surface.
    fenetre.FillRect({cellule.Left + 1, y, cellule.Left + 2, y + 1});
    Bouger(milieu + 4, y);
    EXPECT_TRUE(controle->Hot());
    EXPECT_NE(std::find(controle->Journal.begin(), controle->Journal.end(), "MouseEnter"),
              controle->Journal.end());
    // The check is for a lost mark, not for an intact pixel: the cell is still hovered, so this
    // pixel is expected to carry the tint again.
    EXPECT_NE(PixelFenetre(cellule.Left + 1, y), clRed) << "the cell's overlays drawn again";
    EXPECT_TRUE((Grille->EtatsSurvol() & TVelmontListe::kSurvolControle) != 0);
}

// The copy of the bitmap wipes a hot cell control's look on the window
// while the control stays flagged hot: still under the mouse, it is drawn
// hot again by the presentation itself.
TEST_F(Survol, UnControleDeCelluleChaudLeResteALEcranApresUnePresentation) {
    Peindre();
    const TRect cellule = Grille->CellRect(2, Ligne(2));
    auto possede = CreerPossede<TDrawButton>(Grille, &Grille->Bitmap().Canvas(),
                                             Grille->GetCanvasControle(), false, crDefault);
    TDrawButton* bouton = possede.get();
    bouton->SetKind(dckInnerCells);
    bouton->SetInfoChar(TypeInfoChar::CreateBasic(0xF005, clBlack, efsNormal, rNormal),
                        cellule.Hauteur());
    Grille->AjouterControleDessine(std::move(possede));
    bouton->SetBoundsRect({cellule.Left, cellule.Top, cellule.Right, cellule.Bottom});
    bouton->SetVisible(true);

    // A corner of the face, clear of the glyph.
    const TPoint face{cellule.Right - 4, cellule.Top + 3};
    // The mouse stands near the left edge while the colour is sampled in the top right corner.
    // Both points are inside the button, which fills the cell.
    const TPoint sous{cellule.Left + 5, (cellule.Top + cellule.Bottom) / 2};
    // The move message carries its own coordinates, but the presentation tested below receives
    // none. The real cursor is therefore put at the same place, in screen coordinates, before the
    // message is sent.
    QCursor::setPos(Grille->ClientToScreen(sous).X, Grille->ClientToScreen(sous).Y);
    Bouger(sous.X, sous.Y);
    ASSERT_TRUE(bouton->Hot());
    ASSERT_FALSE(Intact(face.X, face.Y)) << "the hot face is drawn on the window";
    // The hot colour is remembered rather than written down, so the test does not depend on the
    // button's palette. The assertion before it makes sure that this colour differs from the
    // bitmap's.
    const TColor chaud = PixelFenetre(face.X, face.Y);

    // This copies the cold bitmap over the window. Without a redraw of the hot control in the same
    // call, the sampled corner would show the bitmap again while Hot() still answered true.
    Grille->PresenterFenetre();
    EXPECT_TRUE(bouton->Hot());
    EXPECT_EQ(PixelFenetre(face.X, face.Y), chaud) << "drawn hot again at once";
    EXPECT_EQ(Grille->DrawControlSurvole(), bouton) << "still the hovered control";

    // With the mouse gone from it, the presentation leaves it cold.
    const TPoint ailleurs = Centre(3, Ligne(4));
    // Only the real cursor moves; no mouse message is sent to the grid. The change of state seen
    // below must come from the presentation itself, which finds the mouse elsewhere and also
    // forgets the hovered control.
    QCursor::setPos(Grille->ClientToScreen(ailleurs).X, Grille->ClientToScreen(ailleurs).Y);
    Grille->PresenterFenetre();
    EXPECT_FALSE(bouton->Hot());
    EXPECT_NE(PixelFenetre(face.X, face.Y), chaud);
    EXPECT_EQ(Grille->DrawControlSurvole(), nullptr);
}

TEST_F(Survol, LePanneauPeutViderLeCadreOuLEnteteDeLigne) {
    SetOption(goCellSelect, true);
    // The two steps do not weigh the same. Emptying the cell's rectangle takes away the header's
    // tint as well, while emptying the header's rectangle leaves the cell tinted.
    const struct {
        const char* Nom;
        TypeSelectRectDrawing Vide;
        bool Cellule, Entete;
    } cas[] = {{"cadre vidé", srdCellOverlay, false, false},
               {"entête vidé", srdLeftColOverlay, true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Liste->OnSelectCustomRect = [&](TComponent*, std::int32_t, std::int32_t, TypeCellSelectKind,
                                        TypeSelectRectDrawing AEtape, TRect& ARect) {
            // Rectangles of the other steps pass through unchanged, so the difference in the
            // result comes from this one step.
            if (AEtape == c.Vide) ARect = {};
        };
        Peindre();
        const TPoint p = Centre(2, Ligne(3));
        Bouger(p.X, p.Y);
        EXPECT_EQ(Teinte(p.X, p.Y), c.Cellule);
        EXPECT_EQ(Teinte(2, p.Y), c.Entete);
    }
}

// --- A column's own overlay -----------------------------------------------------

// Marks a corner of the hovered cell in red on the window, notes each call.
class TColonneOverlay : public TInfoColonne {
public:
    TColonneOverlay() : TInfoColonne(u"Marque", 64, u"") { TitreLong = TitreCourt = u"Marque"; }
    struct Appel {
        std::int32_t Col, Row;
        TRect Rect;
        bool SurLigneCreation;
        // The defaulted comparison lets a test compare the whole list of calls with the expected
        // one, which checks their number, cells, rectangles and creation flag in one go.
        bool operator==(const Appel&) const = default;
    };
    // Marque paints and asks to be kept, Rien returns without painting, and Echec paints and then
    // throws. The tests switch it between moves on the same column.
    enum { Marque, Rien, Echec } Comportement = Marque;
    std::vector<Appel> Appels;

    // Shared by the drawing and by the tests so that both speak of the same pixels. The mark is 6
    // by 4, from 3 pixels inside the cell's top left corner, which leaves the centre of the cell
    // free for the frame's own check.
    static TRect Coin(const TRect& ACellule) {
        return {ACellule.Left + 3, ACellule.Top + 3, ACellule.Left + 9, ACellule.Top + 7};
    }
    void DessinerCelluleOverlay(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                TCanvas* ACanvas, bool ASurLigneCreation, bool& ARefresh) override {
        Appels.push_back({ACol, ARow, ARect, ASurLigneCreation});
        // Cleared before anything else, so that the paths that return or throw report nothing to
        // keep.
        ARefresh = false;
        if (Comportement == Rien) return;
        ACanvas->Brush.Style = bsSolid;
        ACanvas->Brush.Color = clRed;
        ACanvas->FillRect(Coin(ARect));
        // Thrown after the fill on purpose: the red is already on the window at this point, and
        // the grid has to get rid of it, not just survive the exception.
        if (Comportement == Echec) throw std::runtime_error("overlay");
        ARefresh = true;
    }
};

class SurvolOverlay : public Survol {
protected:
    void SetUp() override {
        Survol::SetUp();
        auto colonne = std::make_unique<TColonneOverlay>();
        // The grid owns the column after the move, so the pointer is kept beforehand to change its
        // behaviour and read its calls. The column goes last, hence its index of ColCount() - 1,
        // and the repaint is needed because the window was already shown.
        Colonne = colonne.get();
        Grille->AjouterColonne(std::move(colonne));
        Col = Grille->ColCount() - 1;
        Peindre();
    }
    TColonneOverlay* Colonne = nullptr;
    std::int32_t Col = 0;
};

TEST_F(SurvolOverlay, LaColonneDessineSonOverlaySousLeCadreEtLaCopieSuivanteLEfface) {
    // The states expected follow two independent questions: did the column leave something drawn,
    // and does the panel allow a frame. A column that throws counts as having drawn nothing, so it
    // ends with the same state as one with nothing to mark, frame included.
    const struct {
        const char* Nom;
        decltype(TColonneOverlay::Marque) Comportement;
        bool SansSelection;  // the panel asks no frame
        std::uint8_t Etats;
        bool Rouge, Cadre;
    } cas[] = {
        {"marque sous le cadre", TColonneOverlay::Marque, false,
         TVelmontListe::kSurvolOverlay | TVelmontListe::kSurvolCadre, true, true},
        {"marque seule", TColonneOverlay::Marque, true, TVelmontListe::kSurvolOverlay, true, false},
        {"rien à marquer", TColonneOverlay::Rien, false, TVelmontListe::kSurvolCadre, false, true},
        {"colonne qui échoue", TColonneOverlay::Echec, false, TVelmontListe::kSurvolCadre, false,
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Colonne->Comportement = c.Comportement;
        // The calls of the previous turn, including any made by its final presentation, must not
        // count in this one.
        Colonne->Appels.clear();
        Liste->OnSelectKind = [&](TComponent*, std::int32_t, std::int32_t,
                                  TypeCellSelectKind& AKind) {
            // Refusing the selection kind removes the frame without touching the column's overlay,
            // which shows that the overlay does not depend on the frame.
            if (c.SansSelection) AKind = ctkNoSelection;
        };
        Peindre();
        const TRect cellule = Grille->CellRect(Col, Ligne(3));
        const TRect coin = TColonneOverlay::Coin(cellule);
        const TPoint p = Centre(Col, Ligne(3));
        // The exception thrown by the column has to be caught inside the grid's mouse handling;
        // the case that fails still expects its frame to be drawn afterwards.
        EXPECT_NO_THROW(Bouger(p.X, p.Y));
        // One move gives exactly one call, with the full rectangle of the cell and not a clipped
        // or inset one.
        EXPECT_EQ(Colonne->Appels,
                  (std::vector<TColonneOverlay::Appel>{{Col, Ligne(3), cellule, false}}));
        EXPECT_EQ(Grille->EtatsSurvol(), c.Etats);
        EXPECT_TRUE(Grille->RetourVisuelAffiche());
        // One pixel inside the mark, away from its edges. When overlay and frame are both present
        // it holds red blended with the accent, which proves the order: the reverse order would
        // leave plain red.
        const TColor marque = PixelFenetre(coin.Left + 1, coin.Top + 1);
        if (c.Rouge && c.Cadre)
            EXPECT_TRUE(Proche(marque, Melange(clRed, Accent()))) << "the frame blends over it";
        else if (c.Rouge)
            EXPECT_EQ(marque, clRed);
        else
            EXPECT_NE(marque, clRed);
        EXPECT_EQ(Teinte(p.X, p.Y), c.Cadre);
        EXPECT_EQ(Teinte(Centre(1, Ligne(3)).X, p.Y), c.Cadre) << "the frame takes the row";
        Grille->PresenterFenetre();
        EXPECT_TRUE(Intact(coin.Left + 1, coin.Top + 1)) << "the next copy wipes the overlay";
    }
}

TEST_F(SurvolOverlay, SeuleLaColonneDeLaCelluleSurvoleeSurUneLigneDeDonneesEstDemandee) {
    // Two ways of not qualifying: a data row but another column, then the right column but row 0,
    // the title. The presentation after each move also checks that redrawing does not ask the
    // column either.
    for (const TPoint p : {Centre(2, Ligne(3)), Centre(Col, 0)}) {
        Bouger(p.X, p.Y);
        Grille->PresenterFenetre();
    }
    EXPECT_TRUE(Colonne->Appels.empty()) << "another column's cell, then this column's title";
    EXPECT_EQ(Grille->EtatsSurvol() & TVelmontListe::kSurvolOverlay, 0);
}

TEST_F(SurvolOverlay, LaLigneDeCreationEstDemandeeCommeTelle) {
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation});
    Grille->SetFixedRows(2);
    // Raised together with the fixed rows: with two of them the total becomes 2 + 6 = 8, so the
    // six data rows remain.
    Grille->SetRowCount(Grille->FixedRows() + 6);
    Peindre();
    // The creation row is the last fixed row: with two fixed rows it is row 1, below the titles in
    // row 0. It is thus a fixed row for which the column is nevertheless asked.
    const std::int32_t creation = Grille->FixedRows() - 1;
    const TPoint p = Centre(Col, creation);
    Bouger(p.X, p.Y);
    ASSERT_EQ(Colonne->Appels.size(), 1u);
    EXPECT_EQ(Colonne->Appels[0].Row, creation);
    EXPECT_TRUE(Colonne->Appels[0].SurLigneCreation);
    EXPECT_TRUE((Grille->EtatsSurvol() & TVelmontListe::kSurvolOverlay) != 0);
    const TRect coin = TColonneOverlay::Coin(Grille->CellRect(Col, creation));
    EXPECT_FALSE(Intact(coin.Left + 1, coin.Top + 1));
}

// --- Links of HTML cells ------------------------------------------------------------

class SurvolLien : public Survol {
protected:
    void SetUp() override {
        Survol::SetUp();
        auto colonne = std::make_unique<tests::TColonneHtml>(
            u"<a href=\"https://exemple.fr/page\">le lien</a>");
        Html = colonne.get();
        Html->Grille = Grille;
        Grille->AjouterColonne(std::move(colonne));
        Col = Grille->ColCount() - 1;
        // Counts the moves that reach the panel, so that the test can tell a move kept by a link
        // from one passed on.
        Liste->OnMouseMove = [this](TControl*, TShiftState, int, int) { ++MouvementsPanneau; };
        Peindre();
    }
    void TearDown() override {
        // The grid goes first: its documents list points into the column's.
        Forme.reset();
        // Lets the events left by the destruction of the window run while the rest of the fixture
        // still exists.
        Pomper();
    }
    // The link of the cell of data row 2, and a point of it.
    THtmlContent* Lien(TPoint& APoint) {
        const TRect cellule = Grille->CellRect(Col, Ligne(2));
        const int y = (cellule.Top + cellule.Bottom) / 2;
        // Documents are looked up by grid row, not by data row number. When the row has none the
        // method returns null, and the caller's ASSERT stops the test.
        THtmlDocument* document = Html->Documents[Ligne(2)].get();
        if (document == nullptr) return nullptr;
        // Walks the middle line of the cell pixel by pixel until the node under the point lies
        // inside an anchor. The node hit is usually the text within the link, so the search goes
        // up to its parent anchor.
        for (int x = cellule.Left; x < cellule.Right; ++x) {
            THtmlContent* noeud = nullptr;
            if (!document->HitTest(x, y, noeud)) continue;
            if (THtmlContent* lien = THtmlDocument::GetAHrefParent(noeud)) {
                // Two pixels past the first hit, so that the point is inside the link and not on
                // its first column; the test later moves by one more pixel and still expects the
                // same link.
                APoint = {x + 2, y};
                return lien;
            }
        }
        return nullptr;
    }
    tests::TColonneHtml* Html = nullptr;
    std::int32_t Col = 0;
    int MouvementsPanneau = 0;
};

TEST_F(SurvolLien, UnLienSurvoleEstTeinteEncadreEtDonneLeCurseurDeClic) {
    TPoint p;
    THtmlContent* lien = Lien(p);
    ASSERT_NE(lien, nullptr);
    // The zone comes from the link itself, so the checks do not depend on the width of the text.
    // An empty zone would make the points below meaningless, hence the assertion.
    const TRect zone = lien->GetZoneRect();
    ASSERT_FALSE(zone.EstVide());
    const TPoint milieu{(zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2};

    Bouger(p.X, p.Y);
    EXPECT_EQ(Grille->ZoneHtmlSurvolee(), lien);
    EXPECT_TRUE(Grille->RetourVisuelAffiche());
    EXPECT_TRUE(Teinte(milieu.X, milieu.Y)) << "the link's zone is blended";
    // The left edge must be the exact accent colour, unlike the middle, which is only blended with
    // it: the two checks separate the frame from the fill.
    EXPECT_EQ(PixelFenetre(zone.Left, milieu.Y), Accent()) << "and framed";
    EXPECT_TRUE(Intact(zone.Right + 4, milieu.Y)) << "the rest of the cell is not";
    EXPECT_EQ(Grille->Cursor, crCurseurClic);
    EXPECT_EQ(MouvementsPanneau, 0) << "the link keeps the move from the panel";
    Sauver("lien");

    // Ctrl over the same link: the hand, the highlight kept.
    Bouger(p.X + 1, p.Y, ssCtrl);
    EXPECT_EQ(Grille->Cursor, crHandPoint);
    EXPECT_TRUE(Teinte(milieu.X, milieu.Y));
    // The same link is under the mouse in the three moves. The cursor has to follow the shift
    // state of each move even though the hovered zone does not change.
    Bouger(p.X, p.Y);
    EXPECT_EQ(Grille->Cursor, crCurseurClic) << "Ctrl released";

    const TPoint ailleurs = Centre(1, Ligne(5));
    Bouger(ailleurs.X, ailleurs.Y);
    EXPECT_EQ(Grille->ZoneHtmlSurvolee(), nullptr);
    EXPECT_TRUE(Intact(milieu.X, milieu.Y)) << "leaving the link wipes it";
    EXPECT_TRUE(Intact(zone.Left, milieu.Y));
    EXPECT_EQ(Grille->Cursor, Grille->NormalCursor());
    // Of the four moves sent, the three over the link were kept from the panel and this last one
    // was passed on.
    EXPECT_EQ(MouvementsPanneau, 1);
}

// A folded grouping row (article 1, two children) with a "+" button.
class SurvolArbre : public GrilleFenetre {
protected:
    void SetUp() override {
        AjouterColonnes({u"Fixe", u"A", u"B", u"C"}, 90);
        Arbre.Ajouter(1, 0);
        Arbre.Ajouter(2, 1);
        Arbre.Ajouter(3, 1);
        Arbre.Modele.BoutonsCumul = {bcPlus};
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Arbre.Interfaceur.get()));
        // One row beyond the fixed ones: the group is folded, so its two children take no row of
        // their own.
        Grille->SetRowCount(Grille->FixedRows() + 1);
        Montrer();
    }
    // A separate helper, as this fixture derives from GrilleFenetre directly and does not have
    // those of Survol. No shift state is needed here.
    void Bouger(int X, int Y) { Grille->Perform(WM_MOUSEMOVE, 0, MakeLParam(X, Y)); }
    tests::TSourceArbreEssai Arbre;
};

TEST_F(SurvolArbre, LaZoneDeDeploiementEtLeBoutonDUneLigneDeGroupementSontChauds) {
    const std::int32_t ligne = Grille->FixedRows();
    TypeInfoCumul cumul;
    ASSERT_TRUE(Grille->GetInfosCumulLigne(ligne, cumul));
    const TRect rangee = Grille->CellRect(0, ligne);
    const int y = (rangee.Top + rangee.Bottom) / 2;

    // One pixel inside the zone's left limit. The zone is expected to run from the end of the
    // indentation to the end of the grouping part, both given by the grid for this row, so no
    // width is written in the test.
    Bouger(Grille->GetLargeurIndentation(cumul, true) + 1, y);
    EXPECT_EQ(Grille->EtatsSurvol() & TVelmontListe::kSurvolBoutonCumul,
              TVelmontListe::kSurvolBoutonCumul);
    const TRect zone = Grille->RectBoutonCumulSurvole();
    EXPECT_EQ(zone.Left, Grille->GetLargeurIndentation(cumul, true));
    EXPECT_EQ(zone.Right, Grille->GetLargeurCumul(cumul));
    EXPECT_EQ(Grille->Cursor, crCurseurClic);

    // On the button the hot rectangle has to shrink to the button: its left edge becomes the
    // button's position instead of the indentation.
    const std::int32_t bouton = Grille->GetPositionBoutonCumul(cumul, bcPlus);
    Bouger(bouton + 1, y);
    EXPECT_EQ(Grille->RectBoutonCumulSurvole().Left, bouton);
    EXPECT_TRUE(Grille->RetourVisuelAffiche());

    // Past the buttons: nothing hot, and a folded grouping row takes no
    // hover frame.
    const TRect derniere = Grille->CellRect(3, ligne);
    Bouger(derniere.Right - 3, y);
    EXPECT_EQ(Grille->EtatsSurvol(), 0);
    EXPECT_TRUE(Grille->RectBoutonCumulSurvole().EstVide());
    EXPECT_EQ(Grille->Cursor, Grille->NormalCursor());
    // Compares window and bitmap directly, which is the check that nothing was blended here.
    EXPECT_EQ(PixelFenetre(derniere.Right - 3, y),
              Grille->Bitmap().Canvas().Pixel(derniere.Right - 3, y));
}

// --- Titles ---------------------------------------------------------------------------

// The preview arrow's widths of accent pixels on its first and last rows.
struct Fleche {
    int Haut = 0, Bas = 0;
};

TEST_F(Survol, UnTitreTriableMontreLaFlecheDuSensQueDonneraitLeClic) {
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    // The first direction belongs to the first key, so column A is sorted in descending order
    // while B carries no key. The two columns must give arrows pointing opposite ways.
    Source->SetSensTri({-1, 1});
    const struct {
        const char* Nom;
        std::int32_t Col;
        bool VersLeBas;
    } cas[] = {{"clé décroissante", 1, true}, {"sans clé", 2, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Peindre();
        const TRect titre = Grille->CellRect(c.Col, 0);
        const TPoint p = Centre(c.Col, 0);
        Bouger(p.X, p.Y);
        EXPECT_EQ(Grille->EtatsSurvol(), TVelmontListe::kSurvolTitre);
        EXPECT_TRUE(Teinte(titre.Left + 3, titre.Top + 3)) << "the title is blended";
        Fleche f;
        int premiere = -1, derniere = -1;
        // Counts the pixels of exact accent colour on each row of the title. The title's
        // background is only blended with the accent, so it does not count and the arrow stands
        // out. The first row with such pixels is kept once, the last is overwritten until the end.
        // Row widths of 7, 5, 3 and 1 would give Haut = 7 and Bas = 1, an arrow pointing down.
        for (int y = titre.Top; y < titre.Bottom; ++y) {
            int largeur = 0;
            for (int x = titre.Left; x < titre.Right; ++x)
                if (PixelFenetre(x, y) == Accent()) ++largeur;
            if (largeur == 0) continue;
            if (premiere < 0) {
                premiere = y;
                f.Haut = largeur;
            }
            derniere = y;
            f.Bas = largeur;
        }
        ASSERT_GE(premiere, 0) << "an arrow is drawn";
        // An arrow of a single row would have the same width at both ends and no direction, so at
        // least two rows are required before the widths are compared.
        EXPECT_GT(derniere, premiere);
        if (c.VersLeBas)
            EXPECT_GT(f.Haut, f.Bas);
        else
            EXPECT_LT(f.Haut, f.Bas);
        if (c.VersLeBas) Sauver("titre");
        Grille->PresenterFenetre();
    }
}

TEST_F(Survol, SansSourceLaColonneDeLaCleUniqueNEstPasTriable) {
    // The fixture still holds its reference to the source; only the grid loses it. What is
    // sortable must now be decided from the panel's keys alone.
    Grille->SetInterfaceur(nullptr);
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    Peindre();
    const TPoint a = Centre(1, 0);
    Bouger(a.X, a.Y);
    EXPECT_EQ(Grille->EtatsSurvol(), 0);
    EXPECT_TRUE(Intact(a.X, a.Y));
    // Column B has no key and stays sortable without a source, which shows that the refusal
    // concerns the single key's own column and not the titles in general.
    const TPoint b = Centre(2, 0);
    Bouger(b.X, b.Y);
    EXPECT_EQ(Grille->EtatsSurvol(), TVelmontListe::kSurvolTitre);
}

TEST_F(Survol, LeSurvolDeTitreRefuseParLePanneauNeMontreRien) {
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    Liste->SurSurvolTitre = [](TComponent*, const String& ANom, int, int, bool& AAccept) {
        // The handler answers by column name and refuses B alone. The refusal must leave neither a
        // state flag nor a changed pixel, so both are checked.
        AAccept = ANom != u"B";
    };
    Peindre();
    const TPoint b = Centre(2, 0);
    Bouger(b.X, b.Y);
    EXPECT_EQ(Grille->EtatsSurvol(), 0);
    EXPECT_TRUE(Intact(b.X, b.Y));
}

// --- Sort arrows ------------------------------------------------------------------------

TEST_F(Survol, LaFlecheDeLaSecondeCleEstPlusPetiteEtResteCentree) {
    Peindre();
    // A free rectangle on the bitmap rather than a real cell: the arrow is drawn directly into it,
    // without the grid's own title around it.
    const TRect cellule{100, 0, 164, 30};
    struct Etendue {
        int Gauche, Droite;
    };
    // On black, both the white outline of the first and the white fill of
    // the second show.
    auto dessiner = [&](std::int32_t ACle) {
        PeindreBitmap(cellule, clBlack);
        Grille->DessinerFlecheTri(cellule, ACle);
        return Etendue{PremiereColonneEncre(cellule, clBlack),
                       DerniereColonneEncre(cellule, clBlack)};
    };
    const Etendue premiere = dessiner(1), seconde = dessiner(2);
    // Makes sure that ink was found inside the rectangle, so that the comparisons below do not run
    // on the result of an empty search.
    ASSERT_GE(premiere.Gauche, cellule.Left);
    ASSERT_GE(seconde.Gauche, cellule.Left);
    // The second arrow loses one pixel on each side. If the first spans 127 to 137, the second
    // spans 128 to 136: the widths differ by 2, the left edges by 1, and both pairs add up to 264,
    // so the centre is the same.
    EXPECT_EQ(seconde.Droite - seconde.Gauche, premiere.Droite - premiere.Gauche - 2);
    EXPECT_EQ(seconde.Gauche, premiere.Gauche + 1);
    EXPECT_EQ(seconde.Gauche + seconde.Droite, premiere.Gauche + premiere.Droite)
        << "both centred on the same column";
}

// --- The search box -------------------------------------------------------------------

TEST_F(Survol, UneRechercheSurToutLaListeEncadreLaColonneDepuisLeHaut) {
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    // The search always finds something here, whatever the text typed, so the box is tested
    // without depending on the source's contents.
    Liste->SurParseur = [](TComponent*, const String&) { return 2; };
    Peindre();
    tests::Taper(*Grille, u"be");
    Pomper();
    ASSERT_EQ(Grille->ModeRecherche(), 2);
    // These three checks establish that the search covers the whole list, from the first data row
    // to the last one, before the extent of the box is measured.
    ASSERT_EQ(Grille->PremiereLigneRecherche(), Grille->FixedRows());
    ASSERT_EQ(Grille->DerniereLigneRecherche(), Grille->RowCount() - 1);
    Grille->PresenterFenetre();
    const TRect a = Grille->CellRect(1, 0);
    // The box starts in the title row, at y = 0, although the searched rows start below it. The
    // sample is taken 2 pixels inside the column.
    EXPECT_EQ(PixelFenetre(a.Left + 2, 0), Accent()) << "the box starts at the grid's top";
    const TRect derniere = Grille->CellRect(1, Grille->RowCount() - 1);
    EXPECT_EQ(PixelFenetre(a.Left, (derniere.Top + derniere.Bottom) / 2), Accent())
        << "its left side runs down to the last row";
    EXPECT_TRUE(Intact(a.Left - 20, 0)) << "the column before stays";
    Sauver("recherche");
    // Also kept by a repaint while the search runs.
    Peindre();
    EXPECT_EQ(PixelFenetre(a.Left + 2, 0), Accent());

    // No presentation is asked for here: ending the search must itself restore the window, as the
    // pixel check below reads it straight away.
    Grille->ReinitialiserRecherche();
    EXPECT_EQ(Grille->ModeRecherche(), 0);
    EXPECT_EQ(Grille->ResultatRecherche().Methode, apPire);
    EXPECT_TRUE(Intact(a.Left + 2, 0)) << "the end of the search wipes its box";
}

// The box's pens at the grid's resolution: the frame, the outline outside
// it and the band of an approximate match grow with it.
class RechercheDpi : public ::testing::WithParamInterface<int>, public Survol {
protected:
    RechercheDpi() : Survol(GetParam()) {}
};

TEST_P(RechercheDpi, LesTraitsDeLaBoiteSuiventLaResolution) {
    const int dpi = GetParam();
    // The expected widths go through the scaling helper with the tested resolution, so one body of
    // checks serves every parameter. The base values are 2 for the frame, 1 for the outline and 3
    // for the band.
    const int cadre = VXDPI::ValeurSelonDPIDonne(2, dpi);
    const int contour = VXDPI::ValeurSelonDPIDonne(1, dpi);
    const int bande = VXDPI::ValeurSelonDPIDonne(3, dpi);
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    // No row found: the search stays on an approximate method, whose band
    // marks where the text would fall.
    Liste->SurParseur = [](TComponent*, const String&) { return -1; };
    // Starts from a grid without a running search, so the text typed below is the whole text
    // searched.
    Grille->ReinitialiserRecherche();
    Peindre();
    tests::Taper(*Grille, u"zz");
    Pomper();
    ASSERT_EQ(Grille->ModeRecherche(), 2);
    ASSERT_EQ(Grille->ResultatRecherche().Methode, apPire);

    // A colour of the bitmap found nowhere in the box's pens.
    const TColor fond = RGB(1, 200, 3);
    const int y = Centre(1, Ligne(1)).Y;
    // Five rows of the bitmap around the line that is read, over the full client width, take this
    // colour. The box is then drawn over it by the presentation, so along y every pixel of a
    // different colour comes from the box.
    PeindreBitmap({0, y - 2, Grille->ClientWidth(), y + 3}, fond);
    Grille->PresenterFenetre();
    const TColor contraste = CouleurTexteContrastee(Grille->CouleurAccent());
    // Length of the run of one colour from X on, going right with a step of 1 and left with -1. It
    // stops at the first other colour or at the edge of the client area, and gives 0 when the
    // starting pixel already differs.
    const auto suite = [&](int X, int APas, TColor ACouleur) {
        int n = 0;
        while (X >= 0 && X < Grille->ClientWidth() && PixelFenetre(X, y) == ACouleur) {
            ++n;
            X += APas;
        }
        return n;
    };
    const TRect rc = Grille->GetColonneGrille(1)->DisplayRect();
    EXPECT_EQ(suite(rc.Left, 1, Accent()), cadre) << "the frame's left side";
    // The right edge of a rectangle is excluded, so the column's last pixel is Right - 1 and the
    // run is measured backwards from it. The outline then begins at Right itself.
    EXPECT_EQ(suite(rc.Right - 1, -1, Accent()), cadre) << "its right side";
    EXPECT_EQ(suite(rc.Right, 1, ColorToRGB(contraste)), contour) << "the outline outside";
    // The first pixel past the outline has to be background again: without it, a second line
    // beyond the outline would go unnoticed.
    EXPECT_EQ(PixelFenetre(rc.Right + contour, y), fond);
    EXPECT_EQ(PixelFenetre(rc.Left - cadre, y), ColorToRGB(contraste));

    // The band crosses the column: its colour inside its one-pixel outline.
    const int x = rc.Left + cadre + 2;
    const TColor rouge = ColorToRGB(VXJeuxCouleurs::CouleurRouge(false));
    int rangees = 0;
    for (int yy = 0; yy < Grille->ClientHeight(); ++yy)
        if (PixelFenetre(x, yy) == rouge) ++rangees;
    // The band's thickness includes its outline, one row above and one below, which are not red. A
    // band of 3 rows therefore shows 1 red row.
    EXPECT_EQ(rangees, bande - 2);
    // One file per resolution, so the second run does not overwrite the image of the first.
    Sauver(dpi == 96 ? "recherche-bande-96" : "recherche-bande-192");
}

INSTANTIATE_TEST_SUITE_P(Resolutions, RechercheDpi, ::testing::Values(96, 192));

// --- Selection marks ------------------------------------------------------------------

TEST_F(Survol, LesEntetesDesLignesDeCellulesSelectionneesSontMarques) {
    SetOption(goCellSelect, true);
    TVelmontListe::TGridCellsSelection cellules;
    // Two cells share row 2, row 4 has one and row 3 none. A header must be marked once however
    // many of its cells are selected: a second blend on row 2 would miss the expected colour.
    cellules.push_back({2, Ligne(2)});
    cellules.push_back({3, Ligne(2)});
    cellules.push_back({1, Ligne(4)});
    Grille->SetCellulesSelectionnees(cellules);
    const TRect entete = Grille->RectEnteteLigne(Ligne(2));
    const int y = (entete.Top + entete.Bottom) / 2;
    const int y4 = Centre(0, Ligne(4)).Y;
    // What the header shows without marks.
    TKlxOptions klx = Grille->KlxOptions();
    // The same grid is painted with the marks switched off to get the reference colours, while the
    // selection itself stays in place. The marks are then compared with the headers' real
    // background, not with an assumed one.
    klx.Inclure(SansSelection);
    Grille->SetKlxOptions(klx);
    Peindre();
    const TColor sans = PixelBitmap(5, y), sans4 = PixelBitmap(5, y4),
                 sans3 = PixelBitmap(5, Centre(0, Ligne(3)).Y);
    klx.Exclure(SansSelection);
    Grille->SetKlxOptions(klx);
    Peindre();
    // The bitmap is read here, not the window: unlike the hover, the selection marks are part of
    // the grid's own drawing and survive a presentation.
    EXPECT_TRUE(Proche(PixelBitmap(5, y), Melange(sans, Accent())));
    EXPECT_TRUE(Proche(PixelBitmap(5, y4), Melange(sans4, Accent())));
    EXPECT_EQ(PixelBitmap(5, Centre(0, Ligne(3)).Y), sans3) << "row 3 holds no selected cell";
    EXPECT_EQ(PixelBitmap(entete.Right - 1, y), Accent()) << "the line along the right edge";

    // The panel empties the first mark: the marks stop there.
    Liste->OnSelectCustomRect = [](TComponent*, std::int32_t, std::int32_t, TypeCellSelectKind,
                                   TypeSelectRectDrawing AEtape, TRect& ARect) {
        // The handler does this for every row it is asked about, yet the point is row 4 as well:
        // its header must be back to the exact reference colour, as must that of row 2.
        if (AEtape == srdLeftColFixedDraw) ARect = {};
    };
    Peindre();
    EXPECT_EQ(PixelBitmap(5, y), sans);
    EXPECT_EQ(PixelBitmap(5, y4), sans4);
}

TEST_F(Survol, SansColonneFixeLEnteteDeLigneEstLaPremiereColonneMontree) {
    Grille->SetFixedCols(0);
    // Four columns of 200 pixels are meant to leave the grid room to scroll, so that column 2 can
    // become the first one shown; the assertion below verifies that it did.
    for (std::int32_t c = 0; c < Grille->ColCount(); ++c) Grille->SetColWidth(c, 200);
    Grille->SetLeftCol(2);
    ASSERT_EQ(Grille->LeftCol(), 2);
    SetOption(goCellSelect, true);
    TVelmontListe::TGridCellsSelection cellules;
    // The selected cell is in column 3, next to the column used as header. The mark read at x = 5
    // can therefore only be the header's.
    cellules.push_back({3, Ligne(2)});
    Grille->SetCellulesSelectionnees(cellules);
    // Column 0 is scrolled out of view: the header is the column shown first.
    const TRect entete = Grille->RectEnteteLigne(Ligne(2));
    // The header starts at the window's left edge and ends with column 2, the first one shown,
    // although column 0 would be the header of an unscrolled grid.
    EXPECT_EQ(entete.Left, 0);
    EXPECT_EQ(entete.Right, Grille->CellRect(2, Ligne(2), false).Right);
    const int y = (entete.Top + entete.Bottom) / 2;
    TKlxOptions klx = Grille->KlxOptions();
    klx.Inclure(SansSelection);
    Grille->SetKlxOptions(klx);
    Peindre();
    const TColor sans = PixelBitmap(5, y);
    klx.Exclure(SansSelection);
    Grille->SetKlxOptions(klx);
    Peindre();
    EXPECT_TRUE(Proche(PixelBitmap(5, y), Melange(sans, Accent()))) << "the mark is drawn";
}

TEST_F(Survol, LeCadreDeLaLigneDeCreationSuitLaLigneQuandLePanneauVideLeSurvol) {
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation, AvecModification});
    Grille->SetFixedRows(2);
    Grille->SetRowCount(Grille->FixedRows() + 6);
    Grille->SetCouleurSurvolCreation(clRed);
    Liste->OnSelectCustomRect = [](TComponent*, std::int32_t, std::int32_t, TypeCellSelectKind,
                                   TypeSelectRectDrawing AEtape, TRect& ARect) {
        // Emptying the hover's rectangle must not carry over to the creation row's frame, which
        // has to use the row's real position.
        if (AEtape == srdCellOverlay) ARect = {};
    };
    Peindre();
    const std::int32_t creation = Grille->FixedRows() - 1;
    const TRect cellule = Grille->CellRect(1, creation);
    const TPoint p = Centre(1, creation);
    Bouger(p.X, p.Y);
    const TColor rouge = ColorToRGB(clRed);
    // The frame runs along the creation row's edges, not at the top of the
    // window where an emptied rectangle would put it.
    bool enHaut = false, enBas = false;
    // Three rows of pixels are looked at around each edge, since a pen may fall on either side of
    // the limit. One red pixel among them is enough.
    for (int y = cellule.Top - 2; y <= cellule.Top; ++y) enHaut |= PixelFenetre(p.X, y) == rouge;
    for (int y = cellule.Bottom - 1; y <= cellule.Bottom + 1; ++y)
        enBas |= PixelFenetre(p.X, y) == rouge;
    EXPECT_TRUE(enHaut);
    EXPECT_TRUE(enBas);
    EXPECT_NE(PixelFenetre(p.X, 0), rouge);
}

// --- Key release ----------------------------------------------------------------------

TEST_F(Survol, RelacherCtrlEffaceLaCroixEtNourritLesStatistiquesDuTableur) {
    Peindre();
    const TPoint p = Centre(2, Ligne(3));
    // A plain hover on row 2 comes first, so the move with Ctrl also changes row and the
    // cross-hair has a previous highlight to replace.
    Bouger(p.X, Centre(2, Ligne(2)).Y);
    Bouger(p.X, p.Y, ssCtrl);
    ASSERT_TRUE((Grille->EtatsSurvol() & TVelmontListe::kSurvolRepeinture) != 0);
    const TRect cellule = Grille->CellRect(2, Ligne(3));
    // Read at x = 2, in the row header, and one pixel above the cell: the band runs along the row
    // well beyond the hovered cell.
    EXPECT_EQ(PixelFenetre(2, cellule.Top - 1), Grille->CouleurCadre()) << "the cross-hair's band";
    EXPECT_EQ(Grille->RedessinerCelluleSurvolee(), Ligne(3));

    Liste->SetModeTableurStatistiques(true);
    Grille->SelectionnerUniquementCellule({2, Ligne(3)});
    // Emptied after the selection, so that the single cell found at the end can come only from the
    // key release.
    Liste->Statistiques()->Vider();
    ASSERT_TRUE(Liste->Statistiques()->GetCellules().empty());
    WORD touche = VK_CONTROL;
    // The shift state is already 0, as Ctrl is no longer held when its release is reported. The
    // flag, the window and the statistics all have to change through this one call, without any
    // further mouse move.
    Grille->DoKeyUp(touche, 0);
    EXPECT_EQ(Grille->EtatsSurvol() & TVelmontListe::kSurvolRepeinture, 0);
    EXPECT_FALSE(Grille->RetourVisuelAffiche());
    EXPECT_TRUE(Intact(2, cellule.Top - 1));
    EXPECT_EQ(Liste->Statistiques()->GetCellules().size(), 1u) << "the statistics were fed";
    Liste->SetModeTableurStatistiques(false);
}

TEST_F(Survol, CtrlSurUneCelluleDeTitreNeDonneQueSaLigne) {
    Peindre();
    const TPoint p = Centre(2, 0);
    Bouger(p.X, p.Y, ssCtrl);
    // The title row's index, 0, is still returned, but no cross-hair is drawn: the state flag
    // stays off and the title keeps the bitmap's pixels.
    EXPECT_EQ(Grille->RedessinerCelluleSurvolee(), 0);
    EXPECT_EQ(Grille->EtatsSurvol() & TVelmontListe::kSurvolRepeinture, 0);
    EXPECT_TRUE(Intact(p.X, p.Y));
}

}  // namespace
}  // namespace vx
