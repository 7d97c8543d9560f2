// The selection list and its grid's selection on a shown list, driven by
// presses and keys sent to the grid: which cells may become current, what
// a new selection does to the choice, the refresh after a choice the
// content rewrote, how cells select, and the rows selected without asking
// the content.

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/listviews/tests/ListeMontreeEssai.h"
#include "ui/window/Messages.h"

namespace vx::tests {
namespace {

using Lignes = TLignesSelec;

// A content that notes the selection notices and the cells whose kind it
// was asked, and gives row 0's cells a row selection.
class TContenuSelection : public TContenuEssai {
public:
    std::vector<TypeCoordListeSelec> Genres;
    void SurSelection(TListeSelec*) override { Journal.push_back("SurSelection"); }
    void GetGenreSelectionCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                                  TypeCellSelectKind& AGenre) override {
        Genres.push_back({AColonne, ALigne});
        // For the other rows AGenre is left as it came in, so the kind proposed by the list holds.
        if (ALigne == 0) AGenre = ctkRow;
    }
};

// Compares two things that may differ: the rows selected in the grid, read by SelectionGrille, and
// the rows chosen in the list, read by GetLignesCochees. Genres is emptied along with the base's
// records, since a test may show a second list and expect that nothing was asked for it.
class SelectionListeSelec : public ListeMontreeEssai<TContenuSelection> {
protected:
    void Oublier() override {
        ListeMontreeEssai::Oublier();
        Donnees->Genres.clear();
    }
    // A click on the cell of column AColonne (-1: the check column) and data
    // row ALigne, as the grid gets it.
    void Cliquer(std::int32_t AColonne, std::int32_t ALigne, TShiftState AShift = 0) {
        const TPoint centre = Centre(AColonne, ALigne);
        const LPARAM point = MakeLParam(centre.X, centre.Y);
        // The button is in the state of the press but not of the release, while the modifier keys
        // are in both. The messages go straight to the grid, so AShift is what selects between a
        // plain, a Ctrl and a Shift click.
        Grille()->Perform(WM_LBUTTONDOWN, ssLeft | AShift, point);
        Grille()->Perform(WM_LBUTTONUP, AShift, point);
    }
    Lignes SelectionGrille() const { return Liste_->GetLignesSelectionGrille(); }
};

// --- The selection request -----------------------------------------------------------

TEST_F(SelectionListeSelec, UneCelluleDevientCouranteSiLeContenuLaRendEditable) {
    Donnees->SurEstEditable = [](TListeSelec*, std::int32_t ALigne, std::int32_t) {
        return ALigne != 2;
    };
    // The permission is an in-out flag: rows other than 4 leave it as it came. Row 4 is editable
    // according to the first hook, so its refusal can come from this one alone.
    Donnees->SurAutoriserEdition = [](TListeSelec*, std::int32_t ALigne, std::int32_t, bool& AOk) {
        if (ALigne == 4) AOk = false;
    };
    TListeSelec* liste = Liste({});
    Cliquer(1, 2);
    EXPECT_TRUE(SelectionGrille().empty());
    // A refused click still moves the list's current row and rank to the cell that was clicked; it
    // is the selection that stays empty.
    EXPECT_EQ(liste->GetLigneCourante(), 2);
    EXPECT_EQ(liste->GetRangCourant(), 1);
    Cliquer(0, 4);
    EXPECT_TRUE(SelectionGrille().empty()) << "the content's permission refused it";
    Cliquer(0, 3);
    EXPECT_EQ(SelectionGrille(), (Lignes{3}));
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{3}));
}

TEST_F(SelectionListeSelec, UneListeACochesCompteSesRangsApresLaCase) {
    std::vector<std::int32_t> colonnes;
    Donnees->SurEstEditable = [&](TListeSelec*, std::int32_t, std::int32_t AColonne) {
        colonnes.push_back(AColonne);
        return true;
    };
    // A row action keeps a row selection, so the grid asks the request.
    TListeSelec* liste = Liste({cSelecAvecCheck, cSelecSupprPoubelle});
    Touche(*Grille(), VK_DOWN);
    ASSERT_FALSE(colonnes.empty());
    EXPECT_EQ(liste->GetRangCourant(), 0) << "the first grid column after the check column";
    // Looks for column 0 among the questions instead of comparing the whole list, so that the grid
    // remains free to ask about other cells of the row.
    EXPECT_NE(std::find(colonnes.begin(), colonnes.end(), 0), colonnes.end())
        << "the current cell's column was asked";
    EXPECT_EQ(liste->GetLigneCourante(), Grille()->Current().Y - liste->ListeChoix->FixedRows());
}

TEST_F(SelectionListeSelec, SansColorierLaSelectionLaRequeteAccepteSansDemander) {
    // Refuses every cell, so that the move below can succeed only if the question is not put.
    Donnees->SurEstEditable = [](TListeSelec*, std::int32_t, std::int32_t) { return false; };
    Liste({cSelecAvecCheck});
    Touche(*Grille(), VK_DOWN);
    Touche(*Grille(), VK_DOWN);
    EXPECT_EQ(Donnees->Appels("EstEditable"), 0);
    EXPECT_EQ(Grille()->Current().Y, Liste_->GetLigneGrille(1)) << "the cell became current";
    EXPECT_TRUE(SelectionGrille().empty()) << "the list empties what the grid selected";
}

TEST_F(SelectionListeSelec, ShiftEtendSansDemanderLaPermissionDuContenu) {
    for (const TShiftState tenues : {TShiftState{0}, TShiftState{ssShift}}) {
        SCOPED_TRACE(tenues);
        Liste({cSelecAvecMultiSelection});
        // The grid reads the held keys through this reader, not from the key message. It is taken
        // away again before the checks, so that it does not remain in place after the turn of the
        // loop.
        DefinirLecteurModificateurs([tenues] { return tenues; });
        Touche(*Grille(), VK_DOWN);
        DefinirLecteurModificateurs(nullptr);
        EXPECT_GE(Donnees->Appels("EstEditable"), 1);
        // Editability is asked in both turns; the permission is asked in the turn without Shift
        // and skipped in the other.
        EXPECT_EQ(Donnees->Appels("AutoriserEdition") > 0, tenues == 0);
    }
}

TEST_F(SelectionListeSelec, LesGenresDeListe) {
    struct Cas {
        TypeOptionsListeSelec Options;
        TShiftState Tenues;
        bool Unique, Extension;
    };
    // Without the multiple selection option a list selects one row, whatever key is held.
    // Extending with Shift takes the option and the key together, and the last case shows that a
    // check list does not extend even with both.
    const Cas cas[] = {
        {{}, ssShift, true, false},
        {{cSelecAvecMultiSelection}, ssShift, false, true},
        {{cSelecAvecMultiSelection}, 0, false, false},
        {{cSelecAvecCheck, cSelecSupprPoubelle, cSelecAvecMultiSelection}, ssShift, false, false},
    };
    for (const Cas& c : cas) {
        TListeSelec* liste = Liste(c.Options);
        DefinirLecteurModificateurs([&c] { return c.Tenues; });
        EXPECT_EQ(liste->EstSelectionUnique(), c.Unique);
        EXPECT_EQ(liste->EstExtensionSelectionShift(), c.Extension);
    }
}

// --- The selection changed -----------------------------------------------------------

TEST_F(SelectionListeSelec, LaSelectionDeLaGrilleDevientLeChoix) {
    TListeSelec* liste = Liste({cSelecAvecMultiSelection});
    Cliquer(0, 1);
    Cliquer(0, 3, ssCtrl);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{1, 3}));
    // The notices have a lower bound, one for each of the two clicks, because their exact number
    // is not part of the rule.
    EXPECT_GE(Donnees->Appels("SurSelection"), 2);
    EXPECT_GE(Container.Compte("SurChangementSelection"), 2);
    Cliquer(0, 5);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{5})) << "the former choice went";
}

TEST_F(SelectionListeSelec, UneListeACochesAvecSelectionGardeSesCoches) {
    // Row 0 starts ticked and the click goes to row 2, so a selection that leaked into the ticks
    // would show either as a lost 0 or as an added 2.
    Donnees->EtatsInitiaux = {cEtatCoche};
    TListeSelec* liste = Liste({cSelecAvecCheck, cSelecEditableCrayon});
    Cliquer(0, 2);
    EXPECT_EQ(SelectionGrille(), (Lignes{2}));
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0})) << "selecting is not ticking";
    EXPECT_GE(Container.Compte("SurChangementSelection"), 1);
}

// In cell-selection mode the selected cells are the selection: each is
// kept as (column number, data row), and no row becomes chosen.
TEST_F(SelectionListeSelec, EnSelectionParCellulesLesCellulesSontLaSelection) {
    TListeSelec* liste = Liste({cSelecSelectionCellule, cSelecAvecMultiSelection});
    // Column 1 stands first, so that a rank and a column number differ.
    liste->DefinirColonnes({1, 0}, {60, 60});
    // The rest of the test depends on this swap: if column 0 still stood at rank 0, ranks and
    // column numbers would be equal and the check below would accept either.
    ASSERT_EQ(liste->GetColonneGrille(0), 1);
    Cliquer(0, 2);
    Cliquer(1, 4, ssCtrl);
    // With column 1 shown first, ranks would have given {1, 2} and {0, 4}; the expected pairs are
    // the column numbers.
    EXPECT_EQ(liste->GetCellulesSelectionnees(),
              (std::vector<TypeCoordListeSelec>{{0, 2}, {1, 4}}));
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    Cliquer(1, 3);
    EXPECT_EQ(liste->GetCellulesSelectionnees(), (std::vector<TypeCoordListeSelec>{{1, 3}}))
        << "the former cells went";
}

// --- The refresh after a rewritten choice ------------------------------------------------

class SelectionActualisation : public SelectionListeSelec {
protected:
    // The content rewrites the choice once, at the next selection.
    void Reecrire() {
        // Answers true the first time and false afterwards, as std::exchange reads the flag and
        // clears it in one step. The two row lists are not touched: the answer alone makes the
        // list plan its refresh.
        Donnees->SurCorrigerChoix = [this](TListeSelec*, TLignesSelec&, TLignesSelec&) {
            return std::exchange(Correction, false);
        };
        Correction = true;
    }
    // True while the rewrite is still to come; back to false, it proves that the content was
    // consulted.
    bool Correction = false;
};

TEST_F(SelectionActualisation, LaListeSeRafraichitApresLeDelaiSansBloquer) {
    Liste({});
    Reecrire();
    Cliquer(0, 2);
    EXPECT_FALSE(Correction) << "the content was asked";
    EXPECT_EQ(Donnees->Appels("Remplir"), 0) << "the refresh waits, it is not done in the click";
    // Runs the event loop until the delayed refill arrives. The later call to Pomper gives a
    // second refill the chance to show itself, which the final count would catch.
    ASSERT_TRUE(PomperJusqua([&] { return Donnees->Appels("Remplir") == 1; }));
    ASSERT_FALSE(Donnees->Remplissages.empty());
    EXPECT_TRUE(Donnees->Remplissages.back().GarderSelection);
    Pomper();
    EXPECT_EQ(Donnees->Appels("Remplir"), 1) << "once";
}

TEST_F(SelectionActualisation, UnRemplissageEntreTempsAbandonneLeRafraichissement) {
    TListeSelec* liste = Liste({});
    Reecrire();
    Cliquer(0, 2);
    // This refill takes place at once and counts as the one expected. It also has to cancel the
    // pending refresh, otherwise the count would reach 2 after the wait.
    liste->Actualiser(true);
    ASSERT_EQ(Donnees->Appels("Remplir"), 1);
    // Sleeps past the delay without handling events, with a margin of 100 ms, so that a refresh
    // still pending would be due when Pomper runs.
    QThread::msleep(OptionsLibrairies().GuiVelmont.DelaiEditabiliteDoubleClicMultilignes + 100);
    Pomper();
    EXPECT_EQ(Donnees->Appels("Remplir"), 1);
}

TEST_F(SelectionActualisation, UneListeDetruiteNeSeRafraichitPlus) {
    Liste({});
    Reecrire();
    Cliquer(0, 2);
    delete Liste_;
    // The fixture must not keep the address of a deleted list. The content is held apart from the
    // list, so its journal can still be read after the deletion.
    Liste_ = nullptr;
    QThread::msleep(OptionsLibrairies().GuiVelmont.DelaiEditabiliteDoubleClicMultilignes + 100);
    Pomper();
    EXPECT_EQ(Donnees->Appels("Remplir"), 0);
}

// --- How cells select -------------------------------------------------------------------

TEST_F(SelectionListeSelec, LeContenuChoisitLeGenreDeSelectionDesLignesDeDonnees) {
    TListeSelec* liste = Liste({cSelecSelectionCellule});
    const std::int32_t premiere = liste->ListeChoix->FixedRows();
    EXPECT_EQ(liste->ListeChoix->DoSelectKind(1, premiere), ctkRow) << "row 0 is asked too";
    EXPECT_EQ(liste->ListeChoix->DoSelectKind(0, premiere + 3), ctkCell);
    // The grid's rows are turned into data rows by taking off the title rows, and the pairs hold
    // the column first: the second question, for grid row premiere + 3, is noted as {0, 3}.
    EXPECT_EQ(Donnees->Genres, (std::vector<TypeCoordListeSelec>{{1, 0}, {0, 3}}));
    // A grid without title rows has no row above the first data row to try.
    if (premiere > 0) {
        liste->ListeChoix->DoSelectKind(0, premiere - 1);
        EXPECT_EQ(Donnees->Genres.size(), 2u) << "a title row is not the content's";
    }

    // Without the option the grid's own kind holds.
    Liste({});
    EXPECT_EQ(Liste_->ListeChoix->DoSelectKind(0, Liste_->ListeChoix->FixedRows()), ctkRow);
    EXPECT_TRUE(Donnees->Genres.empty());
}

TEST_F(SelectionListeSelec, UnBlocSelectionneOublieLElementHtml) {
    TListeSelec* liste = Liste({cSelecAvecMultiSelection});
    int marque = 0;
    // Never read: only the pointer is kept.
    liste->SetContenuHtmlSelectionne(reinterpret_cast<THtmlContent*>(&marque));
    Cliquer(0, 1);
    Cliquer(0, 4, ssShift);
    // The block holds both ends, the row of the first click and the row of the Shift click.
    EXPECT_EQ(SelectionGrille(), (Lignes{1, 2, 3, 4}));
    EXPECT_EQ(liste->GetContenuHtmlSelectionne(), nullptr);
}

// --- Selecting without a request ----------------------------------------------------------

TEST_F(SelectionListeSelec, SansRequeteLeContenuNEstPasDemande) {
    // Every cell would be refused, so the selections below can exist only if the request is
    // bypassed.
    Donnees->SurEstEditable = [](TListeSelec*, std::int32_t, std::int32_t) { return false; };
    TListeSelec* liste = Liste({cSelecAvecMultiSelection});
    liste->SelectionnerLignesGrilleSansRequete({1, 4});
    EXPECT_EQ(SelectionGrille(), (Lignes{1, 4}));
    liste->SelectionnerLigneGrilleSansRequete(2);
    EXPECT_EQ(SelectionGrille(), (Lignes{1, 2, 4})) << "one more row";
    EXPECT_EQ(Donnees->Appels("EstEditable"), 0);
    // The bypass must last no longer than the call: with the hook left off, the user's next click
    // would select rows without the content's agreement.
    EXPECT_TRUE(liste->ListeChoix->SurRequeteSelection) << "the request is hooked again";

    liste->ReselectionnerLignes({0});
    EXPECT_EQ(SelectionGrille(), (Lignes{0}));
    // Counts from the start of the test, so it also shows that the two calls above told the
    // container nothing: the single notice comes from ReselectionnerLignes, which replaced {1, 2,
    // 4} by {0}.
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 1);
    EXPECT_EQ(Donnees->Appels("EstEditable"), 0);

    // A pure edit list tells its container nothing.
    Liste({cSelecAvecMultiSelection, cSelecEditionPure})->ReselectionnerLignes({3});
    EXPECT_EQ(SelectionGrille(), (Lignes{3}));
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 0);
}

}  // namespace
}  // namespace vx::tests
