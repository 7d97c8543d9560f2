// The list panel's operations as screens call them: columns by number,
// rank, position and name, grid geometry, the sizes a screen takes from
// its list, the selection, the copy to the clipboard with its message, and
// the table view of the data source.

#include <gtest/gtest.h>

#include "testing/EvenementsQt.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/services/I_Toast.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/grid/tests/SourcesSelectionEssai.h"
#include "ui/window/messages/Minuteries.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

using tests::ListeEssai;

// A panel that counts what it is told to refresh.
class TListeComptee : public tests::TListeEnregistreuse {
public:
    using TListeEnregistreuse::TListeEnregistreuse;
    // Calls since a test last set it to 0. The override counts and does not pass the call on, so
    // the panel's own button refresh does not run in these tests.
    std::int32_t EtatsBoutons = 0;
    void ActualiserEtatBoutons() override { ++EtatsBoutons; }
};

// Four columns A B C D of 50, C hidden; 10 data rows.
struct ColonnesEssai {
    // Forme stands first because Liste is built with its address, and Grille is read from Liste:
    // members are initialised in the order of their declaration.
    TForm Forme{nullptr};
    TListeComptee* Liste = new TListeComptee(&Forme);
    TVelmontListe* Grille = Liste->Grille();
    std::int32_t Selections = 0;

    ColonnesEssai() {
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 400, 200);
        Grille->SetBounds(0, 0, 400, 200);
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"})
            Liste->AjouterColonne(std::make_unique<TInfoColonne>(nom, 50, u""));
        // C is hidden after the four columns exist, so it keeps number 3 and rank 3 while the grid
        // shows A, B and D as its columns 0, 1 and 2.
        Liste->SetColonneVisibleParNom(u"C", false);
        Liste->SetNombreLignes(10, 0, 0);
        Liste->SurSelection = [this](TComponent*) { ++Selections; };
    }
};

TEST(OperationsListe, LesColonnesSeTrouventParNumeroRangPositionEtNom) {
    ColonnesEssai essai;
    TVXCustomSkinListe& l = *essai.Liste;
    EXPECT_EQ(l.GetNombreColonnes(), 4) << "hidden ones included";
    // Numbers, ranks and positions start at 1. A position counts shown columns: A, B and D stand
    // at 1, 2 and 3, so position 3 gives number 4.
    EXPECT_EQ(l.GetNumeroColonneAffichee(3), 4) << "D stands third once C is hidden";
    EXPECT_EQ(l.GetNomColonneAffichee(3), u"D");
    EXPECT_EQ(l.GetNumeroColonneParRang(3), 3) << "C keeps its rank";
    EXPECT_EQ(l.GetRangColonneParNom(u"D"), 4);
    EXPECT_EQ(l.GetNumeroColonne(u"B"), 2);
    EXPECT_EQ(l.GetNomColonne(2), u"B");
    EXPECT_FALSE(l.EstColonneVisibleParNom(u"C"));
    EXPECT_TRUE(l.EstColonneVisible(4));
    // A hidden column has no position; an unknown one is none at all.
    EXPECT_EQ(l.GetPositionColonne(3), 0);
    // D is number 4 but position 3, since hidden C takes no place. Callers must tell 0, a known
    // column that is hidden, from -1, a number no column has.
    EXPECT_EQ(l.GetPositionColonne(4), 3);
    EXPECT_EQ(l.GetPositionColonne(9), -1);
    // Unknown numbers, names, ranks and positions.
    EXPECT_EQ(l.GetNumeroColonneAffichee(4), -1);
    EXPECT_EQ(l.GetNumeroColonneParRang(0), -1);
    EXPECT_EQ(l.GetRangColonneParNom(u"Z"), -1);
    EXPECT_EQ(l.GetRangColonne(9), -1);
    EXPECT_EQ(l.GetNumeroColonne(u"Z"), -1);
    EXPECT_EQ(l.GetNomColonne(9), u"");
    EXPECT_EQ(l.GetNomColonneAffichee(0), u"");
    EXPECT_EQ(l.GetColonneParNom(u"Z"), nullptr);
    EXPECT_EQ(l.GetLargeurColonneAjusteeParNom(u"Z"), 0);
}

TEST(OperationsListe, UneColonneMasqueeNeChangeQueSaLargeur) {
    ColonnesEssai essai;
    // GetColWidth takes a grid column from 0, SetLargeurColonne a column number from 1. Grid
    // column 2 is D here, so giving number 3 a width must leave these three values alone.
    const std::vector<std::int32_t> avant{essai.Liste->GetColWidth(0), essai.Liste->GetColWidth(1),
                                          essai.Liste->GetColWidth(2)};
    essai.Liste->SetLargeurColonne(3, 120);
    EXPECT_EQ(essai.Liste->GetLargeurColonne(3), 120);
    EXPECT_EQ((std::vector<std::int32_t>{essai.Liste->GetColWidth(0), essai.Liste->GetColWidth(1),
                                         essai.Liste->GetColWidth(2)}),
              avant);
    // Shown again, it comes with the width it was given.
    essai.Liste->SetColonneVisibleParNom(u"C", true);
    EXPECT_EQ(essai.Liste->GetColWidth(2), 120);
}

TEST(OperationsListe, UnRangTropGrandMetLaColonneAuDernierRang) {
    ColonnesEssai essai;
    // Rank 99 is cut down to 4, the number of columns, which gives the order B C D A. With C
    // hidden, A is then the third shown.
    essai.Liste->SetRangColonneParNom(u"A", 99);
    EXPECT_EQ(essai.Liste->GetRangColonneParNom(u"A"), 4);
    EXPECT_EQ(essai.Liste->GetNomColonneAffichee(3), u"A");
    essai.Liste->SetRangColonneParNom(u"A", 0);
    EXPECT_EQ(essai.Liste->GetRangColonneParNom(u"A"), 4) << "rank 0 moves nothing";
}

TEST(OperationsListe, UneColonneToujoursVisibleResteAffichee) {
    ColonnesEssai essai;
    essai.Grille->GetColonneParNom(u"B")->ToujoursVisible = true;
    // The log may already hold calls from the fixture's constructor; emptying it makes the single
    // ZonesFixes below belong to this call.
    essai.Liste->Appels.clear();
    essai.Liste->SetColonneVisibleParNom(u"B", false);
    EXPECT_TRUE(essai.Liste->EstColonneVisibleParNom(u"B"));
    // The panel's column-dependent state is read again all the same.
    EXPECT_EQ(std::count(essai.Liste->Appels.begin(), essai.Liste->Appels.end(), "ZonesFixes"), 1);
}

TEST(OperationsListe, SupprimerColonneParNomRenumeroteLesAutres) {
    ColonnesEssai essai;
    essai.Liste->SupprimerColonne(u"A");
    essai.Liste->SupprimerColonne(u"Z");
    EXPECT_EQ(essai.Liste->GetNombreColonnes(), 3);
    EXPECT_EQ(essai.Liste->GetNumeroColonne(u"B"), 1);
    EXPECT_EQ(essai.Liste->ColCount(), 2) << "B and D shown";
}

TEST(OperationsListe, LesTaillesDeGrilleHorsLimitesLevent) {
    ColonnesEssai essai;
    TVXCustomSkinListe& l = *essai.Liste;
    // Grid indexes run from 0 to the count less 1, so ColCount() and RowCount() are the first
    // values past the end, and -1 the first before the start.
    tests::AttendreErreur<EInvalidListOperation>([&] { l.SetColWidth(l.ColCount(), 40); },
                                                 u"Indice de grille hors limites");
    tests::AttendreErreur<EInvalidListOperation>([&] { l.SetRowHeight(l.RowCount(), 40); },
                                                 u"Indice de grille hors limites");
    tests::AttendreErreur<EInvalidListOperation>([&] { l.SetColWidth(-1, 40); },
                                                 u"Indice de grille hors limites");
    l.SetColWidth(0, 1);
    EXPECT_EQ(l.GetColWidth(0), l.DefaultMinColWidth()) << "raised to the least width";
    l.SetRowHeight(3, 0);
    EXPECT_EQ(l.GetRowHeight(3), 0) << "a height is kept as given";
}

TEST(OperationsListe, GetXSansDefilementAjouteLesColonnesDefilees) {
    ColonnesEssai essai;
    TVXCustomSkinListe& l = *essai.Liste;
    l.SetFixedCols(0);
    // Narrower than its columns, so that the grid may scroll them.
    l.SetBounds(0, 0, 100, 200);
    // The line between A and B is measured, not assumed: B's left edge less A's width and one
    // pixel more. It is read before the scroll, while A is still in view.
    const std::int32_t ligne = l.GetXColonne(u"B") - l.GetColWidth(0) - 1;
    EXPECT_EQ(l.GetXSansDefilement(10), 10) << "nothing scrolled";
    l.SetLeftCol(1);
    ASSERT_EQ(l.GetLeftCol(), 1);
    // The width scrolled off is A plus its line. With A at 50 and a line of 1, x 10 becomes 61,
    // which falls in B.
    EXPECT_EQ(l.GetXSansDefilement(10), 10 + l.GetColWidth(0) + ligne);
    EXPECT_EQ(l.GetNomColonneEnX(l.GetXSansDefilement(10)), u"B");
}

TEST(OperationsListe, LaColonneDeCasesGardeUneColonneFixe) {
    ColonnesEssai essai;
    essai.Liste->SetFixedCols(0);
    essai.Liste->SetAvecColonneCoche(true);
    EXPECT_TRUE(essai.Liste->GetAvecColonneCoche());
    EXPECT_EQ(essai.Liste->FixedCols(), 1);
}

TEST(OperationsListe, LesColonnesFigeesNeDefilentPas) {
    ColonnesEssai essai;
    TVXCustomSkinListe& l = *essai.Liste;
    // Narrower than its columns A B D, so that the grid may scroll them.
    l.SetBounds(0, 0, 100, 200);
    l.SetNbColonnesFigees(1);
    EXPECT_EQ(l.FixedCols(), 1);
    EXPECT_EQ(l.NbColonnesFigees(), 1);
    // Grid column 0 is frozen, so the scrollable part starts at 1. A left column of 2 hides B and
    // leaves D right after A.
    l.SetLeftCol(2);
    ASSERT_EQ(l.GetLeftCol(), 2);
    // The grid columns under two points of the first row, left to right.
    const auto colonneEnX = [&](std::int32_t X) {
        // Y 5 falls in the first row, so X alone decides the column. A grid column with none
        // behind it gives "?", which fails the comparison without dereferencing null.
        const std::int32_t col = essai.Grille->CalcCoordFromPoint(X, 5).X;
        TAbstractInfoColonne* colonne = essai.Grille->GetColonneGrille(col);
        return colonne ? colonne->Nom : String(u"?");
    };
    EXPECT_EQ(colonneEnX(5), u"A") << "the frozen column stays in view";
    EXPECT_EQ(colonneEnX(l.GetColWidth(0) + 5), u"D") << "B scrolled away";

    l.SetNbColonnesFigees(0);
    EXPECT_EQ(l.FixedCols(), 0);
    l.SetNbColonnesFigees(-2);
    EXPECT_EQ(l.FixedCols(), 0) << "a negative count freezes nothing";
}

TEST(OperationsListe, LaColonneDeCasesNeComptePasParmiLesColonnesFigees) {
    ColonnesEssai essai;
    TVXCustomSkinListe& l = *essai.Liste;
    l.SetAvecColonneCoche(true);
    l.SetNbColonnesFigees(0);
    EXPECT_EQ(l.FixedCols(), 1) << "the check boxes never scroll away";
    EXPECT_EQ(l.NbColonnesFigees(), 0);
    l.SetNbColonnesFigees(2);
    EXPECT_EQ(l.FixedCols(), 3);
    EXPECT_EQ(l.NbColonnesFigees(), 2);
    // The fixed count of 3 survives the removal of the check column, so the frozen count grows
    // from 2 to 3 without a call to SetNbColonnesFigees.
    l.SetAvecColonneCoche(false);
    EXPECT_EQ(l.NbColonnesFigees(), 3) << "without the check column every fixed one is frozen";
}

// --- Sizes ------------------------------------------------------------------

// A panel whose bands stand at fixed sizes: the horizontal one 19 high, the
// vertical one's bar 17 wide.
struct TaillesEssai : ColonnesEssai {
    TaillesEssai() {
        Liste->SetDefaultRowHeight(22);
        Liste->SetListLineWidth(1);
        // The bands are given their bounds directly so that the sums in the tests rest on known
        // numbers: 19 is the band height they add, 17 the bar width behind the button heights.
        Liste->AscenseurHorizontal()->SetBounds(0, 181, 380, 19);
        Liste->AscenseurVertical()->SetBounds(380, 0, 19, 181);
        Liste->AscenseurVertical()->ScrollBar()->SetBounds(1, 1, 17, 100);
    }
};

TEST(OperationsListe, LaHauteurPourUneLigne) {
    TaillesEssai essai;
    EXPECT_EQ(essai.Liste->GetHauteurPourNombreLignes(1), 42) << "22 + 1 + 19";
    // Lines are counted between rows, so three rows have two: 66 + 2 + 1 + 19 = 88. The lone 1 is
    // there whatever the row count, as in the sum for one row.
    EXPECT_EQ(essai.Liste->GetHauteurPourNombreLignes(3), 3 * 22 + 2 + 1 + 19);
    // The counts keep a band showing: without them it goes.
    essai.Liste->AscenseurHorizontal()->LabelExtraction()->SetVisible(false);
    essai.Liste->AscenseurHorizontal()->LabelSelection()->SetVisible(false);
    essai.Liste->SetScrollBars(ssVertical);
    EXPECT_EQ(essai.Liste->GetHauteurPourNombreLignes(1), 22 + 1 + 1) << "a pixel for the border";
}

TEST(OperationsListe, LaHauteurMinimaleEstCelleDesBoutons) {
    TaillesEssai essai;
    // The button height takes the bar's width of 17 twice and adds what the vertical band reports
    // in HautSuivant, which is read from the band rather than written as a number.
    const std::int32_t boutons = 2 * 17 + essai.Liste->AscenseurVertical()->HautSuivant();
    EXPECT_EQ(essai.Liste->GetHauteurBoutons(), boutons);
    EXPECT_EQ(essai.Liste->GetHauteurMinimale(), boutons + 19) << "rows taller than the buttons";
    // Every row is shown when the list is tall enough for them.
    const std::int32_t lignes = essai.Liste->RowCount();
    std::int32_t hauteurs = 0;
    for (std::int32_t r = 0; r < lignes; ++r) hauteurs += essai.Liste->GetRowHeight(r);
    EXPECT_EQ(essai.Liste->GetHauteurIdeale(), 1 + (lignes - 1) + hauteurs + 19);
    // One row only: the buttons still need their room.
    essai.Liste->SetNombreLignes(0, 0, 0);
    EXPECT_EQ(essai.Liste->GetHauteurIdeale(), boutons + 19);
    // The export button keeps the band showing: without it the band goes.
    essai.Liste->SetAvecBoutonExportCSV(false);
    // ssHorizontal drops the vertical bar; together with the missing export button this leaves the
    // vertical band nothing to show, so the heights tied to it fall to 0.
    essai.Liste->SetScrollBars(ssHorizontal);
    EXPECT_EQ(essai.Liste->GetHauteurBoutons(), 0) << "no vertical band, no buttons";
    EXPECT_EQ(essai.Liste->GetHauteurFixedBottomRows(), 0);
}

// --- Rows and selection -----------------------------------------------------

TEST(OperationsListe, SetNombreLignesNeDefileQueSurDemande) {
    ColonnesEssai essai;
    TVXCustomSkinListe& l = *essai.Liste;
    l.SetNombreLignes(50, 0, 0);
    l.SetTopRow(20);
    l.SelectionnerLigne(2);
    essai.Liste->EtatsBoutons = 0;
    l.SetNombreLignes(60, 1, 0);
    EXPECT_EQ(l.GetTopRow(), 20) << "row 0 on top: the top row stays, mode 1 shows nothing";
    // Once as the row count changes, once more for the selection the call
    // leaves.
    EXPECT_EQ(essai.Liste->EtatsBoutons, 2) << "the buttons follow the rows";
    // Mode 0 does scroll. Data row 30 counts from 1 and comes after the fixed rows, so with one
    // fixed row it is grid row 30: 30 + 1 - 1.
    l.SetNombreLignes(60, 0, 30);
    EXPECT_EQ(l.GetTopRow(), 30 + l.FixedRows() - 1);
}

TEST(OperationsListe, SetNombreLignesSignaleALaRechercheAfficheeQueSesLignesOntChange) {
    // With a source the rows can be searched again; without one nothing
    // tells them apart any more and the search ends.
    const struct {
        bool Source;
        bool Visible;
        const char16_t* Texte;
        // Expected after SetNombreLignes: Relance when a shown search with a text has a source to
        // search again, ResteVisible when the search bar is still there.
        bool Relance;
        bool ResteVisible;
    } cas[] = {{true, true, u"abc", true, true},
               {true, true, u"", false, true},
               {true, false, u"", false, false},
               {false, true, u"abc", false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Source << c.Visible);
        ColonnesEssai essai;
        RefPtr<tests::TSourceLignesEssai> source = Creer<tests::TSourceLignesEssai>();
        if (c.Source) essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
        // The search is set up before the row count, since it is the row count call that asks for
        // a new search or closes the bar.
        essai.Liste->SetBarreRecherche(c.Visible, c.Texte);
        essai.Liste->SetNombreLignes(5, 0, 0);
        EXPECT_EQ(essai.Liste->RelanceRechercheActive(), c.Relance);
        EXPECT_EQ(essai.Liste->EstRechercheVisible(), c.ResteVisible);
        essai.Liste->SetInterfaceur(nullptr);
    }
}

TEST(OperationsListe, ViderSelectionNeNotifiePasMaisActualiseLesBoutons) {
    ColonnesEssai essai;
    essai.Liste->SelectionnerLigne(3);
    EXPECT_TRUE(essai.Liste->DeselectionnerLigne(3));
    // The result tells whether the call removed something: row 3 is out after the first call, so
    // the second returns false.
    EXPECT_FALSE(essai.Liste->DeselectionnerLigne(3)) << "no longer there";
    essai.Liste->SelectionnerLigne(4);
    essai.Selections = 0;
    essai.Liste->EtatsBoutons = 0;
    essai.Liste->ViderSelection();
    EXPECT_EQ(essai.Liste->GetNombreSelections(), 0);
    EXPECT_EQ(essai.Selections, 0);
    EXPECT_EQ(essai.Liste->EtatsBoutons, 1);
}

TEST(OperationsListe, SelectionnerToutSuitLesOptionsDeSelection) {
    const struct {
        TKlxOptions Options;
        // Expected selection size, 10 being the data rows without the header; a negative value
        // means comparing with the size before the call.
        std::int32_t Lignes;
        std::int32_t Notifications;
    } cas[] = {
        {TKlxOptions{AvecMultiSelec}, 10, 1},
        // -1: the selection stays as it was.
        {TKlxOptions{SansSelection}, -1, 0},
        {TKlxOptions{}, -1, 0},
    };
    for (const auto& c : cas) {
        ColonnesEssai essai;
        essai.Liste->SelectionnerLigne(1);
        essai.Liste->SetKlxOptions(c.Options);
        // Read after SetKlxOptions, not before, so that a change the options make to the selection
        // is not put down to SelectionnerTout.
        const std::int32_t avant = essai.Liste->GetNombreSelections();
        essai.Selections = 0;
        essai.Liste->SelectionnerTout();
        EXPECT_EQ(essai.Liste->GetNombreSelections(), c.Lignes < 0 ? avant : c.Lignes);
        EXPECT_EQ(essai.Selections, c.Notifications);
    }
}

TEST(OperationsListe, LePanneauSelectionneParClesCommeLeMoteur) {
    ColonnesEssai essai;
    // Row n shows key 100 + 10 n: no key is its row's number.
    tests::TSourceReordonnable source({110, 120, 130, 140, 150, 160, 170, 180, 190, 200});
    essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    // The row count comes after the source, whose keys the rows show: key 170 is then found at row
    // (170 - 100) / 10 = 7.
    essai.Liste->SetNombreLignes(source.NombreLignes(), 0, 0);
    essai.Liste->SelectionnerCle(170);
    EXPECT_EQ(essai.Liste->GetEnsembleSelection().Items(), (std::vector<std::uint32_t>{7}));
    EXPECT_EQ(essai.Liste->GetCleSelectionnee(), 170u);
    const std::uint32_t cles[] = {120, 150};
    essai.Liste->SelectionnerCles(cles);
    EXPECT_EQ(essai.Liste->GetEnsembleSelection().Items(), (std::vector<std::uint32_t>{2, 5}));
    EXPECT_EQ(essai.Liste->GetClesSelectionnees(), (TClesArticle{120, 150}));
    // Remembered by key, the selection follows its rows when they change
    // places: 120 and 150 come back at rows 9 and 6, not at rows 2 and 5.
    essai.Liste->MemoriserSelection();
    // Emptying the selection between the two calls proves that the restored rows come from the
    // remembered keys and not from what was still selected.
    essai.Liste->ViderSelection();
    source.Reordonner({200, 190, 180, 170, 160, 150, 140, 130, 120, 110});
    essai.Liste->RestaurerSelection();
    EXPECT_EQ(essai.Liste->GetEnsembleSelection().Items(), (std::vector<std::uint32_t>{6, 9}));
    // Keys come back in row order: 150 at row 6 goes before 120 at row 9, the reverse of the order
    // above.
    EXPECT_EQ(essai.Liste->GetClesSelectionnees(), (TClesArticle{150, 120}));
    essai.Liste->SetInterfaceur(nullptr);
}

// --- The copy to the clipboard ----------------------------------------------

class CopieMessageListe : public tests::GrilleFenetre {};

TEST_F(CopieMessageListe, UnTexteVideNeChangeRien) {
    Montrer();
    Clipboard().SetAsText(u"avant");
    Liste->CopierDansPressePapier(u"", u"Copié");
    EXPECT_EQ(Clipboard().AsText(), u"avant");
    EXPECT_FALSE(Liste->MessageTransitoireAffiche());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 0u);
}

TEST_F(CopieMessageListe, LeTexteVaAuPressePapiersEtSonMessageSeMasqueAuTimer5) {
    Montrer();
    Liste->CopierDansPressePapier(u"A\tB\r\n", u"La liste a été copiée dans le presse-papiers");
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\r\n");
    ASSERT_TRUE(Liste->MessageTransitoireAffiche());
    // Without a toast in this program, a caption over the grid says it.
    TVXLabel* libelle = Liste->LibelleMessageTransitoire();
    ASSERT_NE(libelle, nullptr);
    EXPECT_TRUE(libelle->Visible());
    EXPECT_EQ(libelle->Caption(), u"La liste a été copiée dans le presse-papiers");
    EXPECT_GE(libelle->Top(), Grille->Top());
    EXPECT_LE(libelle->Top() + libelle->Height(), Grille->Top() + Grille->Height());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 2500u);

    // The tick hides the label without destroying it, which is why the pointer taken above can
    // still be read afterwards. The timer stops too, so one message gets one tick.
    Tic(kTimerMessage);
    EXPECT_FALSE(Liste->MessageTransitoireAffiche());
    EXPECT_FALSE(libelle->Visible());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 0u);
}

TEST_F(CopieMessageListe, UnMessageDejaMasqueArreteSeulementLeTimer) {
    Montrer();
    Liste->CopierDansPressePapier(u"x", u"Copié");
    Liste->MasquerMessageTransitoire();
    // Hiding the message by hand leaves its timer running. The next tick finds nothing to hide and
    // still has to stop the timer.
    ASSERT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 2500u);
    Tic(kTimerMessage);
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 0u) << "no timer left ticking";
}

TEST_F(CopieMessageListe, UnAppuiDansLaGrilleMasqueLeMessage) {
    Montrer();
    Liste->CopierDansPressePapier(u"x", u"Copié");
    tests::Souris(Grille->Widget(), QEvent::MouseButtonPress, QPoint(40, 40), 1000, Qt::LeftButton);
    tests::Souris(Grille->Widget(), QEvent::MouseButtonRelease, QPoint(40, 40), 1100,
                  Qt::LeftButton);
    EXPECT_FALSE(Liste->MessageTransitoireAffiche());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 0u);
}

// A toast that notes what it is asked.
class TToastNote : public Implements<TObjetInterfacable, IToast> {
public:
    void Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas) override {
        Genre = AGenre;
        Texte = AText;
        EnBas = AEnBas;
        Visible = true;
    }
    void Masquer() override { Visible = false; }
    bool EstVisible() override { return Visible; }
    // Starts at 9 and not 0 because 0 is the kind the test expects: that value can then come from
    // Afficher alone.
    std::uint8_t Genre = 9;
    String Texte;
    bool EnBas = false;
    bool Visible = false;
};

class TFabriqueToastNote : public Implements<TObjetInterfacable, IInstanciateurToast> {
public:
    RefPtr<IToast> CreerToast(TControl*) override {
        // Dernier is a plain pointer for the test to look through; the returned RefPtr holds the
        // toast, so Dernier can be read as long as the panel keeps that reference.
        Dernier = Creer<TToastNote>();
        return RefPtr<IToast>(Dernier);
    }
    TToastNote* Dernier = nullptr;
};

// The toast factory is the program's: registered for the test, and taken
// away again however the test ends, so that no later test finds it.
class CopieMessageListeToast : public CopieMessageListe {
protected:
    // Members are initialised before the constructor's body runs, so Fabrique exists here although
    // it is declared further down.
    CopieMessageListeToast() { FabriqueToast = RefPtr<IInstanciateurToast>(Fabrique); }
    // This body runs before the base fixtures are torn down, so the factory is already
    // unregistered when the window goes. Fabrique must not be used past this point, as it holds no
    // reference itself.
    ~CopieMessageListeToast() override { FabriqueToast.reset(); }

    TFabriqueToastNote* Fabrique = Creer<TFabriqueToastNote>();
};

TEST_F(CopieMessageListeToast, LeMessageYEstMontreEnBas) {
    Montrer();
    Liste->CopierDansPressePapier(u"x", u"Copié");
    ASSERT_NE(Fabrique->Dernier, nullptr);
    EXPECT_TRUE(Fabrique->Dernier->Visible);
    EXPECT_EQ(Fabrique->Dernier->Texte, u"Copié");
    EXPECT_EQ(Fabrique->Dernier->Genre, 0);
    EXPECT_TRUE(Fabrique->Dernier->EnBas);
    EXPECT_EQ(Liste->LibelleMessageTransitoire(), nullptr) << "no caption besides the toast";
    // The toast is hidden by the same timer as the caption, so both ways of showing the message
    // end on the same tick.
    Tic(kTimerMessage);
    EXPECT_FALSE(Fabrique->Dernier->Visible);
}

}  // namespace
}  // namespace vx
