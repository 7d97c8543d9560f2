// The list panel's spreadsheet mode: entering and leaving it, the clicks
// on its corner, column letters and row numbers, the drag over them, the
// headers it paints, and the statistics window the application's factory
// makes (a recording stand-in here).

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/BouclePrincipaleEssai.h"
#include "ui/grid/tests/EspionStructureEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/menus/Menus.h"

namespace vx {
namespace {

using tests::Pomper;

// A statistics window that notes what it is told; Fermer is the user
// closing it.
class TFicheStatsEssai : public Implements<TObjetInterfacable, IFicheStats> {
public:
    // Owned here and destroyed by Liberer, after which GetFiche returns null while the recorder
    // itself can still be read.
    std::unique_ptr<QWidget> Fenetre = std::make_unique<QWidget>();
    // Calls in the order received. Tests clear it just before the step they measure, so that
    // earlier notes don't enter the counts.
    std::vector<std::string> Appels;
    // The notice handed over through SetSurFermeture. Tests read it at the end to check that it
    // was emptied when the window was let go.
    std::function<void()> SurFermeture;

    void Actualiser() override { Appels.push_back("Actualiser"); }
    void Vider() override { Appels.push_back("Vider"); }
    void SignalerSelectionEnCours() override { Appels.push_back("EnCours"); }
    bool AvecDonnees() override { return false; }
    QWidget* GetFiche() override { return Fenetre.get(); }
    void SetSurFermeture(std::function<void()> ASurFermeture) override {
        SurFermeture = std::move(ASurFermeture);
    }
    // Notes the call, then destroys only the widget. The object lives as long as someone holds a
    // reference, so a test can still count "Liberer" afterwards.
    void Liberer() override {
        Appels.push_back("Liberer");
        Fenetre.reset();
    }
    // Runs the notice in the caller's own stack, as a real close would. The test for an empty
    // function matters because calling one throws.
    void Fermer() {
        if (SurFermeture) SurFermeture();
    }
    // Counts exact matches of the name. The cast gives a signed result that compares with plain
    // integer literals without a sign warning.
    std::int32_t Compter(const std::string& AAppel) const {
        return static_cast<std::int32_t>(std::count(Appels.begin(), Appels.end(), AAppel));
    }
};

// Makes the recording windows and keeps what it was asked with, so that a test can check both the
// arguments and the window made.
class TFabriqueStatsEssai : public Implements<TObjetInterfacable, IInstanciateurStatistiquesListe> {
public:
    // The last window made. This reference keeps it readable after the panel has released its own.
    RefPtr<TFicheStatsEssai> Fiche;
    QWidget* Controle = nullptr;
    RefPtr<IDataSourceListe> Source;
    // The factory makes no window.
    bool Refuser = false;

    // The arguments are stored before the refusal is looked at, so a test with Refuser set can
    // still prove that the factory was asked.
    RefPtr<IFicheStats> CreerFicheStats(QWidget* AControle,
                                        const RefPtr<IDataSourceListe>& ASource) override {
        Controle = AControle;
        Source = ASource;
        if (Refuser) return {};
        Fiche = RefPtr<TFicheStatsEssai>(Creer<TFicheStatsEssai>());
        return RefPtr<IFicheStats>(Fiche.get());
    }
};

// Reads one pixel and drops its alpha, so that it compares with the panel's own colours. The point
// has to lie inside the image.
TColor Couleur(const QImage& AImage, TPoint APoint) {
    const QRgb p = AImage.pixel(APoint.X, APoint.Y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Orders cells by row, then by column: {2,3}, {0,4}, {1,3} becomes {1,3}, {2,3}, {0,4}. Vectors
// compare in order, so both sides of a comparison need this. Duplicates are kept, hence a cell
// listed twice makes a comparison fail.
std::vector<TListCoord> Tries(std::vector<TListCoord> ACellules) {
    std::sort(ACellules.begin(), ACellules.end(), [](const TListCoord& A, const TListCoord& B) {
        return A.Y != B.Y ? A.Y < B.Y : A.X < B.X;
    });
    return ACellules;
}

// Four columns (the first one fixed) over six data rows, in a shown form.
class Tableur : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    Tableur() : GrilleEnFenetre(96, {0, 0}, 400, 200) {
        // Grid columns are counted from 0, so "N" is column 0 and "Ville" column 3.
        for (const char16_t* nom : {u"N", u"Nom", u"Age", u"Ville"})
            Grille->AjouterColonne(std::make_unique<tests::TColonneEssai>(nom, 70));
        Grille->SetInterfaceur(Source);
        // The count includes the fixed rows: the data rows run from FixedRows() to FixedRows() +
        // 5.
        Grille->SetRowCount(Grille->FixedRows() + 6);
        Grille->SetFixedCols(1);
        Montrer();
    }
    // The factory is global state and would leak into the next test, one of which needs it null.
    // The grid is detached here because this class's members, Source among them, are destroyed
    // before the base class.
    ~Tableur() override {
        InstanciateurStatsGlobal() = nullptr;
        Grille->SetInterfaceur(nullptr);
    }

    // Called by the tests that want a window, not by the constructor, since the behaviour without
    // a factory is tested as well.
    void Inscrire() {
        InstanciateurStatsGlobal() = RefPtr<IInstanciateurStatistiquesListe>(Fabrique.get());
    }
    // Turns a data row counted from 1 into a grid row: Ligne(1) is FixedRows(), Ligne(3) is
    // FixedRows() + 2.
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() + ADonnee - 1; }
    // Panel points: the middle of the corner, of column C's letters, of
    // grid row R's number.
    TPoint Coin() const { return {Grille->Left() / 2, Grille->Top() / 2}; }
    // CellRect counts from the grid's own corner, so Grille->Left() is added to get a panel point.
    // The height is the middle of the strip above the grid.
    TPoint Lettres(std::int32_t C) const {
        const TRect r = Grille->CellRect(C, 0, false);
        return {Grille->Left() + (r.Left + r.Right) / 2, Grille->Top() / 2};
    }
    // The same conversion for rows: the grid's top is added to the middle of the row, and the
    // abscissa is the middle of the strip on the left.
    TPoint Numero(std::int32_t R) const {
        const TRect r = Grille->CellRect(0, R, false);
        return {Grille->Left() / 2, Grille->Top() + (r.Top + r.Bottom) / 2};
    }
    // The left button pressed, moved with it held, or let go, on the panel,
    // with Shift or Ctrl held when asked.
    void Souris(QEvent::Type AType, TPoint APoint, TShiftState AShift = 0) {
        // The two keys are tested separately, so both can be held in one event.
        Qt::KeyboardModifiers touches;
        if ((AShift & ssShift) != 0) touches |= Qt::ShiftModifier;
        if ((AShift & ssCtrl) != 0) touches |= Qt::ControlModifier;
        // Far apart in time: never a double click.
        Instant += 1000;
        tests::Souris(Liste->WidgetFenetre(), AType, QPoint(APoint.X, APoint.Y), Instant,
                      Qt::LeftButton, touches);
    }
    // Press and release at one point with the same keys and no move between, so that no drag comes
    // into play.
    void Cliquer(TPoint APoint, TShiftState AShift = 0) {
        Souris(QEvent::MouseButtonPress, APoint, AShift);
        Souris(QEvent::MouseButtonRelease, APoint, AShift);
    }
    // A sorted copy, which stays as it was when later clicks change the grid's selection. Tests
    // rely on this to compare before and after.
    std::vector<TListCoord> Selection() const {
        const auto& cellules = Grille->CellulesSelectionnees();
        return Tries({cellules.begin(), cellules.end()});
    }
    // Every data cell of the columns [ADe, AA] or of the rows [ADe, AA].
    std::vector<TListCoord> Colonnes(std::int32_t ADe, std::int32_t AA) const {
        std::vector<TListCoord> cellules;
        // Both bounds are included and the fixed rows are left out: Colonnes(1, 3) gives 3 columns
        // by 6 rows, 18 cells.
        for (std::int32_t r = Grille->FixedRows(); r < Grille->RowCount(); ++r)
            for (std::int32_t c = ADe; c <= AA; ++c) cellules.push_back({c, r});
        return Tries(cellules);
    }
    // Takes grid rows, so callers convert with Ligne first. Each row starts at column 0: the fixed
    // column belongs to a row selected by its number, which makes 4 cells a row.
    std::vector<TListCoord> Lignes(std::int32_t ADe, std::int32_t AA) const {
        std::vector<TListCoord> cellules;
        for (std::int32_t r = ADe; r <= AA; ++r)
            for (std::int32_t c = 0; c < Grille->ColCount(); ++c) cellules.push_back({c, r});
        return Tries(cellules);
    }

    // Time stamp of the last mouse event sent; it only grows, through Souris.
    std::uint64_t Instant = 0;
    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
    // The fixture holds its own reference, so the factory outlives the clearing of the global one.
    RefPtr<TFabriqueStatsEssai> Fabrique{Creer<TFabriqueStatsEssai>()};
};

// --- Entering and leaving ----------------------------------------------------------

TEST_F(Tableur, EntrerPuisSortirRendLesOptionsExactement) {
    struct Cas {
        TListOptions Options;
        TKlxOptions Klx;
    };
    // Taken once before the loop, so that no case inherits the options set by the one before.
    const TListOptions base = Grille->Options();
    // The cases start with different parts of the mode's options already set. An option present
    // beforehand, such as goRangeSelect in the third, must survive the exit, so leaving can't just
    // remove what the mode needs.
    const Cas cas[] = {
        {base, {AvecMultiSelec}},
        {base, {SansSelection}},
        {base + TListOptions{goRangeSelect}, {}},
        {base + TListOptions{goCellSelect}, {AvecCreation, AvecSelectionFixedCol}},
    };
    for (const Cas& c : cas) {
        Grille->SetOptions(c.Options);
        Grille->SetKlxOptions(c.Klx);
        // Read back from the grid, so that the exit is compared with what the grid really held
        // before entering.
        const TListOptions options = Grille->Options();
        const TKlxOptions klx = Grille->KlxOptions();

        Liste->ActiverModeTableur();
        ASSERT_TRUE(Liste->ModeTableurStatistiques());
        EXPECT_EQ(Grille->Options(), (options + TListOptions{goRangeSelect, goCellSelect}));
        // Evaluated from left to right: {SansSelection} gains the two selection options, then
        // loses SansSelection, leaving {AvecMultiSelec, AvecSelectionFixedCol}.
        const TKlxOptions attendues =
            klx + TKlxOptions{AvecMultiSelec, AvecSelectionFixedCol} - TKlxOptions{SansSelection};
        EXPECT_EQ(Grille->KlxOptions(), attendues);
        ASSERT_NE(Liste->Statistiques(), nullptr);
        // Gives the exit something to clear; without a selection the check for an empty one below
        // would prove nothing.
        Cliquer(Coin());
        ASSERT_FALSE(Grille->CellulesSelectionnees().empty());

        Liste->DesactiverModeTableur();
        EXPECT_FALSE(Liste->ModeTableurStatistiques());
        EXPECT_EQ(Grille->Options(), options);
        EXPECT_EQ(Grille->KlxOptions(), klx);
        EXPECT_TRUE(Grille->CellulesSelectionnees().empty());
        EXPECT_EQ(Liste->Statistiques(), nullptr);
    }
}

TEST_F(Tableur, LaGrilleLaissePlaceAuxEntetesPuisLesRend) {
    // The last two values are a width and a height, not a right and a bottom. The rectangle only
    // serves to compare four numbers at once.
    const TRect avant{Grille->Left(), Grille->Top(), Grille->Width(), Grille->Height()};
    Liste->ActiverModeTableur();
    EXPECT_GT(Grille->Left(), avant.Left);
    EXPECT_GT(Grille->Top(), avant.Top);
    Liste->DesactiverModeTableur();
    EXPECT_EQ((TRect{Grille->Left(), Grille->Top(), Grille->Width(), Grille->Height()}), avant);
}

// --- Clicks on the headers ---------------------------------------------------------

TEST_F(Tableur, UnClicDansLeCoinSelectionneToutMemeSansSelection) {
    // Set before entering: the mode lifts the ban on selecting, so the click on the corner must
    // work all the same.
    Grille->SetKlxOptions({SansSelection});
    Liste->ActiverModeTableur();
    ASSERT_TRUE(Liste->EstDansCoinTableur(Coin().X, Coin().Y));
    EXPECT_FALSE(Liste->EstDansCoinTableur(Lettres(1).X, Lettres(1).Y));
    EXPECT_FALSE(Liste->EstDansCoinTableur(Numero(Ligne(1)).X, Numero(Ligne(1)).Y));
    Cliquer(Coin());
    // All 4 columns by 6 data rows, 24 cells, the fixed column included.
    EXPECT_EQ(Selection(), Colonnes(0, Grille->ColCount() - 1));
    EXPECT_EQ(Screen::GetCursor(), crDefault) << "the hourglass went";
}

TEST_F(Tableur, DeuxCtrlClicsSurUnNumeroLaissentLaSelection) {
    Liste->ActiverModeTableur();
    Cliquer(Numero(Ligne(2)));
    const std::vector<TListCoord> avant = Selection();
    ASSERT_EQ(avant, Lignes(Ligne(2), Ligne(2)));

    Cliquer(Numero(Ligne(4)), ssCtrl);
    std::vector<TListCoord> attendu = avant;
    for (const TListCoord& c : Lignes(Ligne(4), Ligne(4))) attendu.push_back(c);
    EXPECT_EQ(Selection(), Tries(attendu)) << "the row's cells are added";
    // A row's anchor has column 0, and a column's has row 0. The Ctrl click moves it to the row
    // just clicked.
    EXPECT_EQ(Liste->AncreTableur(), (TListCoord{0, Ligne(4)}));
    Cliquer(Numero(Ligne(4)), ssCtrl);
    EXPECT_EQ(Selection(), avant);
}

TEST_F(Tableur, CtrlSurUneLigneDontLaPremiereCelluleEstHorsSelectionLaCompleteSinonLaRetire) {
    Liste->ActiverModeTableur();
    // Column 2 gives 6 cells. Row 3's first cell, in column 0, isn't among them, so the first Ctrl
    // click adds the 3 missing cells, 9 in all. That first cell is then selected, so the second
    // click removes the row's 4 cells and leaves 5.
    Cliquer(Lettres(2));
    Cliquer(Numero(Ligne(3)), ssCtrl);
    std::vector<TListCoord> attendu = Colonnes(2, 2);
    // Column 2 already holds this cell; adding it again would make a duplicate that the grid's
    // selection doesn't have.
    for (const TListCoord& c : Lignes(Ligne(3), Ligne(3)))
        if (c.X != 2) attendu.push_back(c);
    EXPECT_EQ(Selection(), Tries(attendu));
    Cliquer(Numero(Ligne(3)), ssCtrl);
    std::vector<TListCoord> reste = Colonnes(2, 2);
    // Removing cells keeps the order, so the result needs no new sort.
    std::erase_if(reste, [this](const TListCoord& c) { return c.Y == Ligne(3); });
    EXPECT_EQ(Selection(), reste) << "the whole row goes, the column's cell with it";
}

TEST_F(Tableur, UnNumeroSelectionneSaLigneEtShiftLeRectangleDepuisLaPremiere) {
    Liste->ActiverModeTableur();
    Cliquer(Numero(Ligne(2)));
    EXPECT_EQ(Selection(), Lignes(Ligne(2), Ligne(2)));
    Cliquer(Numero(Ligne(5)), ssShift);
    EXPECT_EQ(Selection(), Lignes(Ligne(2), Ligne(5)));
    // After rows 2 to 5, the first selected cell is in row 2. The range therefore runs from 1 to
    // 2, and rows 3 to 5 drop out.
    Cliquer(Numero(Ligne(1)), ssShift);
    EXPECT_EQ(Selection(), Lignes(Ligne(1), Ligne(2))) << "from the first selected cell's row";
}

TEST_F(Tableur, LesLettresSelectionnentLesColonnes) {
    Liste->ActiverModeTableur();
    // A row selected, no column marked: Shift takes the single column.
    Cliquer(Numero(Ligne(2)));
    Cliquer(Lettres(2), ssShift);
    EXPECT_EQ(Selection(), Colonnes(2, 2));
    // The letters also mark the column itself. Shift starts from the first column marked this way,
    // not from the selected cells, which is why the row selected earlier gave no start.
    EXPECT_TRUE(Grille->ColonnesVisibles().Items(2)->Selected);
    EXPECT_EQ(Liste->AncreTableur(), (TListCoord{2, 0}));

    Cliquer(Lettres(1));
    EXPECT_EQ(Selection(), Colonnes(1, 1)) << "a plain click keeps only its column";
    Cliquer(Lettres(3), ssShift);
    EXPECT_EQ(Selection(), Colonnes(1, 3)) << "from the first marked column";

    // Columns 1 to 3 hold 18 cells; taking column 2 away leaves 12 in two separate columns.
    Cliquer(Lettres(2), ssCtrl);
    std::vector<TListCoord> attendu = Colonnes(1, 1);
    for (const TListCoord& c : Colonnes(3, 3)) attendu.push_back(c);
    EXPECT_EQ(Selection(), Tries(attendu)) << "Ctrl takes the column away";
    Cliquer(Lettres(2), ssCtrl);
    EXPECT_EQ(Selection(), Colonnes(1, 3)) << "and gives it back";
}

TEST_F(Tableur, ShiftSurUneLettreNeGardeQueLesColonnesDeLaPlage) {
    Liste->ActiverModeTableur();
    Cliquer(Lettres(1));
    // Adds row 3's cells in columns 0, 2 and 3. The Shift click below has to drop those in 0 and
    // 3, since it rebuilds the selection from columns 1 and 2 alone.
    Cliquer(Numero(Ligne(3)), ssCtrl);
    ASSERT_NE(Selection(), Colonnes(1, 1)) << "the row's cells were added";
    Cliquer(Lettres(2), ssShift);
    EXPECT_EQ(Selection(), Colonnes(1, 2)) << "the row's cells outside the range go";
}

TEST_F(Tableur, HorsDuModeLesEntetesNeRepondentPas) {
    EXPECT_FALSE(Liste->MouseDownTableur(ssLeft, 2, 2));
    EXPECT_FALSE(Liste->SurvolTableur(0, 2, 2));
    Liste->ActiverModeTableur();
    // Measured from the grid's corner, so the point falls on the cells however wide the header
    // strips are.
    const TPoint cellule{Grille->Left() + 100, Grille->Top() + 50};
    EXPECT_FALSE(Liste->MouseDownTableur(ssLeft, cellule.X, cellule.Y))
        << "a press on the cells is the grid's";
}

// --- Dragging and hovering ---------------------------------------------------------

TEST_F(Tableur, GlisserSurLesNumerosSelectionneEtLesStatistiquesAttendentLaFin) {
    // The factory must be registered first, because opening asks it for the window. Opening also
    // enters the mode, so there is no separate call for that.
    Inscrire();
    Liste->OuvrirStatistiques();
    TFicheStatsEssai& fiche = *Fabrique->Fiche;
    Souris(QEvent::MouseButtonPress, Numero(Ligne(2)));
    // Cleared after the press, so that only what the move and the release cause is counted.
    fiche.Appels.clear();
    const TPoint vers = Numero(Ligne(4));
    Souris(QEvent::MouseMove, vers);
    EXPECT_EQ(Selection(), Lignes(Ligne(2), Ligne(4)));
    EXPECT_EQ(fiche.Compter("EnCours"), 1);
    EXPECT_EQ(fiche.Compter("Actualiser"), 0) << "no figures while the mouse selects";
    EXPECT_FALSE(Liste->SurvolTableur(ssLeft, vers.X, vers.Y)) << "the same header again";

    Souris(QEvent::MouseButtonRelease, vers);
    EXPECT_EQ(Grille->GridState(), kGridNormal);
    EXPECT_EQ(fiche.Compter("Actualiser"), 1);
    // Rows 2 to 4 by 4 columns: 12 cells.
    EXPECT_EQ(Liste->Statistiques()->GetCellules().size(), Lignes(Ligne(2), Ligne(4)).size())
        << "the statistics object got the selected cells";
}

TEST_F(Tableur, GlisserSurLesLettresRepartDeLAncre) {
    Liste->ActiverModeTableur();
    // The anchor stays on column 3 through the whole drag. Moving to 1 selects 1 to 3, and coming
    // back to 2 selects 2 to 3, so each move works out the range afresh.
    Souris(QEvent::MouseButtonPress, Lettres(3));
    Souris(QEvent::MouseMove, Lettres(1));
    EXPECT_EQ(Selection(), Colonnes(1, 3));
    Souris(QEvent::MouseMove, Lettres(2));
    EXPECT_EQ(Selection(), Colonnes(2, 3)) << "the column left behind loses its cells";
    Souris(QEvent::MouseButtonRelease, Lettres(2));
    EXPECT_EQ(Selection(), Colonnes(2, 3));
}

TEST_F(Tableur, LeSurvolEclaireLEnteteDansLaCouleurDuFocus) {
    Liste->ActiverModeTableur();
    // Paints the headers without any light and lets the events run, so that the colour read next
    // is the plain background.
    Liste->Repaint();
    Pomper();
    const QImage avant = Liste->ImageSurface();
    // Away from the letters and the frame, inside the header.
    const TPoint p{Grille->Left() + Grille->CellRect(2, 0, false).Left + 3, 3};
    const TColor fond = Couleur(avant, p);

    EXPECT_TRUE(Liste->SurvolTableur(0, p.X, p.Y));
    EXPECT_EQ(Liste->CelluleSurvolee(), (TListCoord{2, 0}));
    // Read with no repaint in between: the hover itself must already have drawn the light on the
    // surface.
    const TColor eclaire = Couleur(Liste->ImageSurface(), p);
    EXPECT_TRUE(tests::Proche(eclaire, tests::Melange(fond, ColorToRGB(Liste->GetCouleurFocus()))))
        << std::hex << eclaire.Valeur() << " over " << fond.Valeur();

    EXPECT_TRUE(Liste->SurvolTableur(0, Coin().X, Coin().Y));
    // {-2, -2} stands for the corner, while {-1, -1} means that no header is hovered.
    EXPECT_EQ(Liste->CelluleSurvolee(), (TListCoord{-2, -2}));
    EXPECT_TRUE(Liste->SurvolTableur(0, Coin().X, Coin().Y)) << "the corner is the panel's";
    Liste->Repaint();
    Pomper();
    EXPECT_EQ(Couleur(Liste->ImageSurface(), p), fond) << "the letters lost their light";
}

TEST_F(Tableur, QuandLaSourisQuitteLaGrilleLeSurvolSuitLesLettres) {
    const auto lettre = [this](std::int32_t ACol) {
        return TPoint{Grille->Left() + Grille->CellRect(ACol, 0, false).Left + 3, 3};
    };
    // Outside the mode, following the mouse must leave no header hovered, even at a point where
    // letters would be.
    Liste->SuivreSurvol(lettre(3));
    EXPECT_EQ(Liste->CelluleSurvolee(), (TListCoord{-1, -1})) << "outside the mode";

    Liste->ActiverModeTableur();
    Liste->Repaint();
    Pomper();
    const TColor fond = Couleur(Liste->ImageSurface(), lettre(3));
    // Lights column 2 first, so that the call below has to move the hover from one letter to the
    // next.
    ASSERT_TRUE(Liste->SurvolTableur(0, lettre(2).X, lettre(2).Y));
    Liste->SuivreSurvol(lettre(3));
    EXPECT_EQ(Liste->CelluleSurvolee(), (TListCoord{3, 0}));
    const TColor eclaire = Couleur(Liste->ImageSurface(), lettre(3));
    EXPECT_TRUE(tests::Proche(eclaire, tests::Melange(fond, ColorToRGB(Liste->GetCouleurFocus()))))
        << std::hex << eclaire.Valeur() << " over " << fond.Valeur();
}

// --- The headers painted -----------------------------------------------------------

TEST_F(Tableur, LesEntetesPortentLettresEtNumerosEtMarquentLaSelection) {
    Liste->ActiverModeTableur();
    Cliquer(Lettres(2));
    TCanvasEnregistreur canvas;
    Liste->PeindreEntetesTableur(canvas);
    std::vector<std::string> textes;
    // Keeps only the calls that carry text, in the order painted: the row numbers come before the
    // letters. The fixed column has a letter too, so the four columns run from A to D.
    for (const TAppelCanvas& a : canvas.Appels())
        if (!a.Texte.empty()) textes.push_back(Utf16VersUtf8(a.Texte));
    EXPECT_EQ(textes, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "A", "B", "C", "D"}));

    // The bar under the letters of the selected column, in the selection's
    // colour, and none under the others.
    TListKlxDrawState selection;
    selection.Inclure(gdSelected);
    // The bars are recognised by their brush colour, the one the panel gives for the selected
    // state.
    const TColor marque = Liste->GetCouleurEtat(selection);
    const TRect c2 = Grille->CellRect(2, 0, false);
    std::vector<std::vector<int>> barres;
    for (const TAppelCanvas& a : canvas.Appels("FillRect"))
        if (a.CouleurPinceau == marque) barres.push_back(a.Valeurs);
    ASSERT_FALSE(barres.empty());
    // The values are read as left, top, right and bottom. The letters' bar is the one filling the
    // last 2 pixels above the grid.
    const auto barre = std::find_if(barres.begin(), barres.end(), [this](const auto& B) {
        return B[1] == Grille->Top() - 2 && B[3] == Grille->Top();
    });
    ASSERT_NE(barre, barres.end()) << "the bar along the letters' bottom";
    EXPECT_EQ((*barre)[0], Grille->Left() + c2.Left);
    EXPECT_EQ((*barre)[2], Grille->Left() + c2.Right);
    // Every row holds a cell of that column: each number has its bar too.
    EXPECT_EQ(barres.size(), 1u + 6u);

    Liste->DesactiverModeTableur();
    // Forgets the calls recorded so far; otherwise the list couldn't be empty below.
    canvas.Vider();
    Liste->PeindreEntetesTableur(canvas);
    EXPECT_TRUE(canvas.Appels().empty()) << "nothing outside the mode";
}

TEST_F(Tableur, LePanneauEnModeTableurEstEnregistre) {
    Liste->ActiverModeTableur();
    Cliquer(Lettres(2));
    Cliquer(Numero(Ligne(4)), ssCtrl);
    Liste->Repaint();
    Pomper();
    const QImage image = Liste->WidgetFenetre()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Creates the missing parent folders too, and does no harm when the folder is already there.
    // Saving an image doesn't create folders.
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/tableur-96.png");
    EXPECT_TRUE(image.save(fichier)) << fichier.toStdString();
    // The corner and the headers are painted in the fixed cells' colour.
    TListKlxDrawState fixe;
    fixe.Inclure(gdFixed);
    const TColor fond = Liste->GetCouleurEtat(fixe);
    // Taken near the top edge of the corner, at its middle.
    EXPECT_EQ(Couleur(Liste->ImageSurface(), {Coin().X, 2}), fond);
}

// --- The statistics window ---------------------------------------------------------

TEST_F(Tableur, SansFabriqueRienNeSOuvre) {
    // Checks the starting point, which depends on each earlier test having cleared the global
    // factory.
    ASSERT_EQ(InstanciateurStatsGlobal(), nullptr);
    EXPECT_FALSE(Liste->StatistiquesDisponibles());
    Liste->OuvrirStatistiques();
    EXPECT_FALSE(Liste->ModeTableurStatistiques());
    EXPECT_EQ(Liste->FicheStatistiques(), nullptr);
}

// The panel made under the developer switch: its export menu has the
// entry of the mode.
struct EspionAvant {
    // Held in a class of its own so that it can be a base: a member of TableurEspion would be
    // built only after the panel.
    tests::TEspion Espion{true};
};
// Bases are built in the order listed, so the switch is in place before Tableur makes its panel,
// and it is removed after the panel has gone.
class TableurEspion : private EspionAvant, public Tableur {};

TEST_F(TableurEspion, LaFenetreSOuvreAuCoinHautDroitEtSaFermetureQuitteLeMode) {
    // The test turns this loop by hand, which lets it look at the state before and after the
    // deferred release.
    auto boucle = RefPtr<TBouclePrincipaleAutonome>(Creer<TBouclePrincipaleAutonome>());
    const tests::TBoucleDefinie definie(RefPtr<IBouclePrincipale>(boucle.get()));
    TMenuItem* item = Liste->AscenseurVertical()->ItemModeTableur();
    ASSERT_NE(item, nullptr);
    Inscrire();
    Grille->SetKlxOptions({SansSelection});
    const TListOptions options = Grille->Options();

    EXPECT_TRUE(Liste->StatistiquesDisponibles());
    item->Click();
    ASSERT_TRUE(Liste->ModeTableurStatistiques());
    ASSERT_TRUE(Fabrique->Fiche);
    TFicheStatsEssai& fiche = *Fabrique->Fiche;
    EXPECT_EQ(Liste->FicheStatistiques(), &fiche);
    EXPECT_EQ(Fabrique->Controle, Liste->WidgetFenetre());
    // The window's data comes from the statistics object itself. The cast brings both sides to the
    // same interface pointer.
    EXPECT_EQ(Fabrique->Source.get(), static_cast<IDataSourceListe*>(Liste->Statistiques()));
    // The panel's top right corner in screen coordinates, where the window's own top left corner
    // has to be.
    const TPoint coin = Liste->ClientToScreen(TPoint{Liste->Width(), 0});
    EXPECT_EQ(fiche.Fenetre->pos(), QPoint(coin.X, coin.Y));
    EXPECT_TRUE(fiche.Fenetre->isVisible());
    EXPECT_EQ(item->Caption, u"Quitter le mode \"Tableur et statistiques\"");

    Liste->DesactiverModeTableur();
    EXPECT_TRUE(Liste->ModeTableurStatistiques()) << "not while the window is open";
    Liste->OuvrirStatistiques();
    EXPECT_EQ(Liste->FicheStatistiques(), &fiche) << "one window at a time";

    Cliquer(Lettres(1));
    EXPECT_GE(fiche.Compter("Actualiser"), 1) << "the window follows the selection";

    // The user's close is the way out of the mode here: the notice ends it and gives back the
    // options noted at the start.
    fiche.Fermer();
    EXPECT_FALSE(Liste->ModeTableurStatistiques());
    EXPECT_EQ(Liste->FicheStatistiques(), nullptr);
    EXPECT_EQ(Grille->Options(), options);
    EXPECT_EQ(Grille->KlxOptions(), TKlxOptions{SansSelection});
    EXPECT_EQ(item->Caption, u"Activer le mode \"Tableur et statistiques\"");
    EXPECT_EQ(fiche.Compter("Liberer"), 0) << "not inside its own close notice";
    // One turn runs the waiting release. Done within the notice, it would destroy the window while
    // its own close was still on the stack.
    boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(fiche.Compter("Liberer"), 1) << "by a task of the main loop";
    EXPECT_FALSE(fiche.SurFermeture);
}

TEST_F(Tableur, UneFabriqueQuiNeFaitRienLaisseLeModeFerme) {
    Inscrire();
    Fabrique->Refuser = true;
    // Lets the last check show that a refused opening leaves the grid's options untouched.
    Grille->SetKlxOptions({SansSelection});
    Liste->OuvrirStatistiques();
    EXPECT_NE(Fabrique->Source, nullptr) << "the factory was asked";
    EXPECT_FALSE(Liste->ModeTableurStatistiques());
    EXPECT_EQ(Grille->KlxOptions(), TKlxOptions{SansSelection});
}

TEST_F(Tableur, UnChangementDeTailleDeLaGrilleEffaceLesMarquesEtLesChiffres) {
    Inscrire();
    Liste->OuvrirStatistiques();
    TFicheStatsEssai& fiche = *Fabrique->Fiche;
    Cliquer(Lettres(2));
    // Kept across the change in the number of rows, which leaves the columns themselves in place.
    TAbstractInfoColonne* colonne = Grille->ColonnesVisibles().Items(2);
    ASSERT_TRUE(colonne->Selected);
    ASSERT_FALSE(Liste->Statistiques()->GetCellules().empty());
    // Drops the notes of the opening and the click, so that the single "Vider" below comes from
    // the resize.
    fiche.Appels.clear();

    // One more row is enough to drop the column's mark, its figures and the cells given to the
    // statistics.
    Grille->SetRowCount(Grille->RowCount() + 1);
    EXPECT_FALSE(colonne->Selected);
    EXPECT_TRUE(colonne->FStatInfosCell.empty());
    EXPECT_EQ(fiche.Compter("Vider"), 1);
    EXPECT_TRUE(Liste->Statistiques()->GetCellules().empty());
}

TEST_F(Tableur, LePanneauQuiSEnVaFermeSaFenetreDAbord) {
    Inscrire();
    // A second panel beside the fixture's, made with new because the test destroys it itself while
    // its window is open.
    auto* liste = new TVXCustomSkinListe(Forme.get());
    liste->SetParent(Forme.get());
    liste->Grille()->SetKlxOptions({SansSelection});
    liste->OuvrirStatistiques();
    // A reference of its own keeps the recorder readable once the panel has been deleted.
    RefPtr<TFicheStatsEssai> fiche = Fabrique->Fiche;
    ASSERT_TRUE(fiche);
    // No main loop is turned here, so the release has to happen within the destructor and not in a
    // later task.
    delete liste;
    EXPECT_EQ(fiche->Appels.back(), "Liberer");
    // An empty notice means that a late close of the window can no longer call into the deleted
    // panel.
    EXPECT_FALSE(fiche->SurFermeture);
}

}  // namespace
}  // namespace vx
