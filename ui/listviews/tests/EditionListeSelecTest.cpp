// The selection list's in-place changes on a real list: which cells may be
// edited, a cell's edit that re-sorts its row, the edit of a row's cells,
// the pencil over several rows, the creation line's states, the deletion
// with its refusals and exceptions, the arrows' row moves and the exchange
// of two rows in a row set. The container's brackets and notices are read
// from the recording container.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/time/VXTickCount.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/listviews/tests/ListeSelecEssai.h"

namespace vx::tests {
namespace {

using Lignes = TLignesSelec;
// The row written as "MinInt" by Recu(). The deletion and move tests expect it where the container
// is told of a change that names no single row, as in "SurModificationLigne(2, MinInt)".
constexpr std::int32_t kMinInt = INT32_MIN;

// A content that edits, creates, deletes and moves as each test says, and
// notes what it was asked.
class TContenuEdition : public TContenuEssai {
public:
    // One question put to Editer. The row is the one received, before SurEditer may move it: a row
    // 3 sent to 9 is noted as 3. The defaulted comparison lets a test compare whole vectors of
    // calls at once.
    struct AppelEditer {
        TypeModeEditionSelec Mode;
        std::int32_t Colonne, Ligne;
        friend bool operator==(const AppelEditer&, const AppelEditer&) = default;
    };
    // Editer's answer (unset: stored); it may move the row.
    std::function<bool(TypeModeEditionSelec, std::int32_t, std::int32_t&)> SurEditer;
    std::vector<AppelEditer> Editions;
    // EditerPlusieurs's answer (unset: the start is accepted, the end
    // stored exactly when the cells were).
    std::function<bool(TypeEtatValidation, std::int32_t&)> SurEditerPlusieurs;
    // The row in each pair is likewise the one received, so a move answered at cValidationOk shows
    // only in the next edit, not in the pair itself.
    std::vector<std::pair<TypeEtatValidation, std::int32_t>> Phases;
    std::vector<TypeEtatValidation> Creations;
    // GererException's answer (unset: not handled); the contexts offered.
    std::function<bool(std::int32_t)> SurGererException;
    std::vector<std::int32_t> Exceptions;
    // Deletion: permission, the content's own answer, the rows each
    // question received.
    bool SuppressionAutorisee = true;
    // Left unset, the deletion is answered as done. A test sets it to throw from inside the
    // deletion.
    std::function<bool(const Lignes&)> SurSupprimer;
    std::vector<Lignes> Autorisations, Suppressions, Apres, Signalements;
    // The row DeplacerLigne answers, and the cells it received.
    std::int32_t NouvelleLigne = -1;
    std::vector<std::pair<TypeCoordListeSelec, TypeCoordListeSelec>> Deplacements;

    // The call is noted before SurEditer runs, so an edit that is refused or throws still appears
    // in Editions. ALigne is passed on by reference: what SurEditer writes there is the row's new
    // place, which the list reads when the call returns.
    bool Editer(TListeSelec*, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override {
        Journal.push_back("Editer");
        Editions.push_back({AMode, AColonne, ALigne});
        return SurEditer ? SurEditer(AMode, AColonne, ALigne) : true;
    }
    // With no answer set, cValidationDebut and cValidationOk give true and cValidationAbort gives
    // false. A row abandoned after a refused cell therefore counts as not stored unless a test
    // says otherwise.
    bool EditerPlusieurs(TListeSelec*, TypeEtatValidation APhase, std::int32_t& ALigne) override {
        Journal.push_back("EditerPlusieurs");
        Phases.emplace_back(APhase, ALigne);
        if (SurEditerPlusieurs) return SurEditerPlusieurs(APhase, ALigne);
        return APhase == cValidationDebut || APhase == cValidationOk;
    }
    void SurCreation(TListeSelec*, TypeEtatValidation APhase) override {
        Journal.push_back("SurCreation");
        Creations.push_back(APhase);
    }
    // The default false means "not handled", so a test that sets no answer sees the exception come
    // out of the list's method.
    bool GererException(std::int32_t AContexte, const std::exception&) override {
        Journal.push_back("GererException");
        Exceptions.push_back(AContexte);
        return SurGererException ? SurGererException(AContexte) : false;
    }
    // The message is filled in whatever the answer is, so permission rests on the returned value
    // alone.
    bool AutoriserSuppression(TListeSelec*, const Lignes& ALignes, String& AMessage) override {
        Journal.push_back("AutoriserSuppression");
        Autorisations.push_back(ALignes);
        AMessage = u"refusée";
        return SuppressionAutorisee;
    }
    void SignalerSuppressionImpossible(TListeSelec*, const Lignes& ALignes) override {
        Journal.push_back("SignalerSuppressionImpossible");
        Signalements.push_back(ALignes);
    }
    bool Supprimer(TListeSelec*, const Lignes& ALignes) override {
        Journal.push_back("Supprimer");
        Suppressions.push_back(ALignes);
        return SurSupprimer ? SurSupprimer(ALignes) : true;
    }
    void ApresSuppression(TListeSelec*, const Lignes& ALignes) override {
        Journal.push_back("ApresSuppression");
        Apres.push_back(ALignes);
    }
    // The default -1 stands for a row that was not moved. A test that wants a move sets
    // NouvelleLigne to the row's new place before the arrow is used.
    std::int32_t DeplacerLigne(TListeSelec*, const TypeCoordListeSelec& AOrigine,
                               const TypeCoordListeSelec& ADestination) override {
        Journal.push_back("DeplacerLigne");
        Deplacements.emplace_back(AOrigine, ADestination);
        return NouvelleLigne;
    }

    // The rows Editer was asked for, in order.
    Lignes LignesEditees() const {
        Lignes lignes;
        for (const AppelEditer& e : Editions) lignes.push_back(e.Ligne);
        return lignes;
    }
};

// The lists a test creates share one content, Edition, and one recording container. Answers set on
// Edition last until they are replaced, so a test that loops over cases sets them again for each
// case or sets them back to nullptr.
class EditionListeSelec : public ListeSelecEssai {
protected:
    EditionListeSelec() : Edition(Creer<TContenuEdition>()) {}
    // The test for an entry in progress is set on a singleton, not on the list. Clearing it here
    // keeps a lambda answering "in entry" from blocking the edits of the tests that run next, even
    // when the test stopped at a failed assertion.
    ~EditionListeSelec() override { TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr); }

    // A list of 10 rows over columns 0 to 3, columns 1 and 3 editable
    // (then creation columns 1 and 4), the records emptied after the set-up.
    TListeSelec* Liste(TypeOptionsListeSelec AOptions, bool AMontrer = false) {
        Edition->NbLignes = 10;
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({0, 1, 2, 3, 4}, {40, 40, 40, 40, 40});
        liste->SetColonnesEditables({1, 3}, {1, 4});
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(liste->SetContenu(Edition.get(), AOptions));
        // Showing the form and running its events comes before Oublier(), so that the calls this
        // causes are not counted among those of the test.
        if (AMontrer) {
            Forme->Show();
            Pomper();
        }
        Oublier();
        return liste;
    }
    // Empties only what is listed here. Exceptions, Autorisations, Suppressions, Apres,
    // Signalements, Deplacements and the answer functions are kept: tests read the last entry,
    // clear the vector themselves, or count over several cases on purpose.
    void Oublier() {
        Container.Appels.clear();
        Edition->Journal.clear();
        Edition->Editions.clear();
        Edition->Phases.clear();
        Edition->Creations.clear();
    }
    // The container's calls, each written with its arguments.
    std::vector<std::string> Recu() const {
        // The first argument of SurModificationLigne is the kind of change: the tests expect 0 for
        // a created row, 1 for an edited one, 2 for a deletion and 3 for a move. Resizes and
        // selection changes are left out, so the expected sequences hold only edit brackets and
        // notices; tests that need those two calls ask Container directly.
        std::vector<std::string> recu;
        for (const TContainerEssai::Appel& a : Container.Appels) {
            if (a.Nom == "SurEdition")
                recu.push_back(a.EnCours ? "SurEdition(1)" : "SurEdition(0)");
            else if (a.Nom == "SurModificationLigne")
                recu.push_back(
                    "SurModificationLigne(" + std::to_string(a.Genre) + ", " +
                    (a.Ligne == kMinInt ? std::string("MinInt") : std::to_string(a.Ligne)) + ")");
            else if (a.Nom != "SurRedimensionnement" && a.Nom != "SurChangementSelection")
                recu.push_back(a.Nom);
        }
        return recu;
    }

    RefPtr<TContenuEdition> Edition;
};

using Recus = std::vector<std::string>;

// The names of AJournal among ANoms, in their order.
std::vector<std::string> Parmi(const std::vector<std::string>& AJournal,
                               const std::vector<std::string>& ANoms) {
    // The order and the repeats come from AJournal; the order of ANoms has no effect. A name put
    // in ANoms but absent from the expected result is thereby checked not to have occurred.
    std::vector<std::string> retenus;
    for (const std::string& nom : AJournal)
        if (std::find(ANoms.begin(), ANoms.end(), nom) != ANoms.end()) retenus.push_back(nom);
    return retenus;
}

// --- Editability ------------------------------------------------------------------

TEST_F(EditionListeSelec, UneCelluleEstEditableSelonLesOptionsLaColonneEtLeContenu) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        std::int32_t Colonne;
        bool Desactivee, LectureSeuleContenu, Attendu;
    };
    // The first two cases show that either editing option is enough; each of the others has one
    // reason to refuse. Column 2 is refused because Liste() makes only columns 1 and 3 editable.
    const Cas cas[] = {
        {"double clic", {cSelecEditableDoubleClic}, 1, false, false, true},
        {"crayon", {cSelecEditableCrayon}, 3, false, false, true},
        {"colonne non editable", {cSelecEditableCrayon}, 2, false, false, false},
        {"ni crayon ni double clic", {cSelecSupprPoubelle}, 1, false, false, false},
        {"lecture seule", {cSelecEditableCrayon, cSelecLectureSeule}, 1, false, false, false},
        {"cadre desactive", {cSelecEditableCrayon}, 1, true, false, false},
        {"cellule du contenu en lecture seule", {cSelecEditableCrayon}, 1, false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = Liste(c.Options);
        liste->SetEnabled(!c.Desactivee);
        Edition->SurEstEnLectureSeule = [&](TListeSelec*, std::int32_t AColonne,
                                            std::int32_t ALigne) {
            // Only the cell at row 2 is read-only, and only in the last case, so that refusal
            // comes from the content's answer about that very cell.
            return c.LectureSeuleContenu && AColonne == c.Colonne && ALigne == 2;
        };
        EXPECT_EQ(liste->EstCelluleEditable(c.Colonne, 2), c.Attendu);
    }
}

TEST_F(EditionListeSelec, LesLignesEditablesDUneColonneSuiventLaSelectionOuLeChoix) {
    Edition->SurEstEnLectureSeule = [](TListeSelec*, std::int32_t, std::int32_t ALigne) {
        return ALigne == 3;
    };
    // A check list keeping a row selection: the grid's selected rows.
    TListeSelec* coches = Liste({cSelecAvecCheck, cSelecEditableCrayon, cSelecAvecMultiSelection});
    // The tick on row 6 is there to be ignored: as this list keeps a row selection, the answer
    // starts from the selected rows 1, 3 and 5, and loses 3, which the content keeps read-only.
    coches->SetCoches({6}, {});
    coches->SelectionnerLignes({1, 3, 5});
    EXPECT_EQ(coches->GetLignesEditablesColonne(1), (Lignes{1, 5}));
    // Column 2 is not among the editable columns, so it has no editable row whatever the selection
    // is.
    EXPECT_TRUE(coches->GetLignesEditablesColonne(2).empty());
    // A plain list: its chosen rows.
    TListeSelec* simple = Liste({cSelecEditableCrayon, cSelecAvecMultiSelection});
    // Here the chosen rows are the source: 0, 3 and 7, less the read-only 3, give 0 and 7.
    simple->SetCoches({0, 3, 7}, {});
    EXPECT_EQ(simple->GetLignesEditablesColonne(3), (Lignes{0, 7}));
}

// --- One cell ---------------------------------------------------------------------------

// Row 3 edited and re-sorted by the content: beyond the next row the edited
// row becomes the only choice; onto the next row the sets stay.
TEST_F(EditionListeSelec, UneCelluleDeplaceeAuDelaDeLaSuivanteDevientLeSeulChoix) {
    struct Cas {
        std::int32_t Nouvelle;
        Lignes Coches, Decoches;
    };
    // From row 3, a move to 9 goes past row 4: the ticks become {9} and the unticked set is
    // emptied. A move to 4 is the next row, so {1} and {5} stay as they were set.
    for (const Cas& c : {Cas{9, {9}, {}}, Cas{4, {1}, {5}}}) {
        SCOPED_TRACE(c.Nouvelle);
        TListeSelec* liste = Liste({cSelecAvecCheck, cSelecEditableDoubleClic});
        liste->SetCoches({1}, {5});
        Edition->SurEditer = [&](TypeModeEditionSelec, std::int32_t, std::int32_t& ALigne) {
            ALigne = c.Nouvelle;
            return true;
        };
        std::int32_t ligne = 3;
        EXPECT_TRUE(liste->ModifierCellule(ligne, 1, true));
        // The caller's variable follows the row, so code that goes on with it works on the edited
        // row at its new place.
        EXPECT_EQ(ligne, c.Nouvelle);
        EXPECT_EQ(Edition->Editions,
                  (std::vector<TContenuEdition::AppelEditer>{{cEditSelecCellule, 1, 3}}));
        // The container is told of row 3, where the edit began, and not of the row the content
        // moved it to.
        EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurModificationLigne(1, 3)", "SurEdition(0)"}));
        Lignes coches, decoches;
        liste->GetCoches(coches, decoches);
        EXPECT_EQ(coches, c.Coches);
        EXPECT_EQ(decoches, c.Decoches);
    }
}

TEST_F(EditionListeSelec, UneCelluleModifieeNoteLInstantEtRafraichitLaListeMontree) {
    // A fixed clock makes the noted instant predictable. The call gives back the former source,
    // which is kept to be put back at the end.
    const auto source =
        VXTickCount::DefinirSourceTickCount([]() -> std::int64_t { return 987654; });
    TListeSelec* cachee = Liste({cSelecEditableDoubleClic});
    std::int32_t ligne = 2;
    EXPECT_TRUE(cachee->ModifierCellule(ligne, 3, false));
    EXPECT_EQ(cachee->GetInstantEdition(), 987654);
    // The list is on a form not yet shown, so a stored edit does not refill it; the shown list
    // below is refilled once.
    EXPECT_EQ(Edition->Appels("Remplir"), 0);
    // The bracket stays open for a caller that chains edits.
    EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurModificationLigne(1, 2)"}));

    TListeSelec* montree = Liste({cSelecEditableDoubleClic}, true);
    EXPECT_TRUE(montree->ModifierCellule(ligne, 3, true));
    // The refill asks to keep the selection, so that the edit does not lose the user's place in
    // the list.
    EXPECT_EQ(Edition->Remplissages.back().GarderSelection, true);
    EXPECT_EQ(Edition->Appels("Remplir"), 1);
    // The source outlives this test: left in place, every later reading of the clock in the same
    // run would give 987654.
    VXTickCount::DefinirSourceTickCount(source);
}

TEST_F(EditionListeSelec, UneCelluleRefuseeOuHorsDesColonnesEditablesNEstPasEnregistree) {
    TListeSelec* liste = Liste({cSelecEditableDoubleClic, cSelecAvecLigneNouveau});
    // Row -1 is the creation line, which ModifierCellule refuses even though the option for that
    // line is set. Column 2 is refused on an ordinary row because it is not editable. In both
    // cases the content is not asked and no bracket opens.
    std::int32_t ligne = -1;
    EXPECT_FALSE(liste->ModifierCellule(ligne, 1, true));
    ligne = 2;
    EXPECT_FALSE(liste->ModifierCellule(ligne, 2, true));
    EXPECT_TRUE(Edition->Editions.empty());
    EXPECT_TRUE(Recu().empty());

    // This refusal comes from the content itself, after the bracket was opened: the bracket is
    // closed again, and no changed row is told in between.
    Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t, std::int32_t&) { return false; };
    EXPECT_FALSE(liste->ModifierCellule(ligne, 1, true));
    EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurEdition(0)"}));
}

// An exception from the content's edit: handled, the edit answers False;
// not handled, it reaches the caller; the bracket closes either way.
TEST_F(EditionListeSelec, UneExceptionDeLEditionDUneCelluleFermeLeCrochet) {
    for (const bool geree : {true, false}) {
        SCOPED_TRACE(geree);
        TListeSelec* liste = Liste({cSelecEditableDoubleClic});
        Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t, std::int32_t&) -> bool {
            throw std::runtime_error("disque plein");
        };
        Edition->SurGererException = [&](std::int32_t) { return geree; };
        std::int32_t ligne = 2;
        if (geree)
            EXPECT_FALSE(liste->ModifierCellule(ligne, 1, true));
        else
            EXPECT_THROW(liste->ModifierCellule(ligne, 1, true), std::runtime_error);
        // 0 is the context given for the edit of a cell; the tests on creation and deletion expect
        // 2 and 3.
        EXPECT_EQ(Edition->Exceptions.back(), 0);
        EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurEdition(0)"}));
        // Oublier() leaves this vector alone, so it is emptied here for the next turn to read only
        // its own exception.
        Edition->Exceptions.clear();
    }
}

// --- A row's cells -----------------------------------------------------------------------

// The editable columns in their order, skipping a hidden column and a cell
// the content keeps read-only; every stored cell is told, then the row.
TEST_F(EditionListeSelec, UneLigneEditeSesCellulesEditablesDansLOrdreDesColonnes) {
    Edition->NbLignes = 10;
    TListeSelec* liste = CreerListe();
    // Built by hand and not through Liste(), since the test needs a hidden column: the third
    // argument hides column 2.
    liste->DefinirColonnes({0, 1, 2, 3}, {40, 40, 40, 40}, {2});
    // The order given here, and not the columns' numbers, is the order of the edits. From {3, 2,
    // 0, 1}, the hidden 2 and the read-only 0 drop out, which leaves 3 and then 1.
    liste->SetColonnesEditables({3, 2, 0, 1});
    ASSERT_TRUE(liste->SetContenu(Edition.get(), {cSelecEditableCrayon}));
    Edition->SurEstEnLectureSeule = [](TListeSelec*, std::int32_t AColonne, std::int32_t) {
        return AColonne == 0;
    };
    Oublier();
    std::int32_t ligne = 4;
    EXPECT_TRUE(liste->ModifierLigne(ligne));
    EXPECT_EQ(Edition->Editions, (std::vector<TContenuEdition::AppelEditer>{
                                     {cEditSelecLigne, 3, 4}, {cEditSelecLigne, 1, 4}}));
    EXPECT_EQ(Edition->Phases, (std::vector<std::pair<TypeEtatValidation, std::int32_t>>{
                                   {cValidationDebut, 4}, {cValidationOk, 4}}));
    // Two stored cells and then the row itself make three identical notices, all inside a single
    // bracket.
    EXPECT_EQ(Recu(),
              (Recus{"SurEdition(1)", "SurModificationLigne(1, 4)", "SurModificationLigne(1, 4)",
                     "SurModificationLigne(1, 4)", "SurEdition(0)"}));
}

// A refused cell ends the row's loop as abandoned; a content that still
// stores the abandoned row is answered, but no row edit is told.
TEST_F(EditionListeSelec, UneCelluleRefuseeArreteLaLigneQuiFinitEnAbandon) {
    for (const bool stockeAbandon : {false, true}) {
        SCOPED_TRACE(stockeAbandon);
        TListeSelec* liste = Liste({cSelecEditableCrayon});
        // Column 1 comes first among the editable columns, so its refusal must leave column 3
        // unasked: Editions holds one call.
        Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t AColonne, std::int32_t&) {
            return AColonne != 1;
        };
        Edition->SurEditerPlusieurs = [&](TypeEtatValidation APhase, std::int32_t&) {
            return APhase != cValidationAbort || stockeAbandon;
        };
        std::int32_t ligne = 2;
        // Once the row is abandoned, ModifierLigne returns the content's own answer to
        // cValidationAbort, so it can be true although a cell was refused.
        EXPECT_EQ(liste->ModifierLigne(ligne), stockeAbandon);
        EXPECT_EQ(Edition->Editions,
                  (std::vector<TContenuEdition::AppelEditer>{{cEditSelecLigne, 1, 2}}));
        EXPECT_EQ(Edition->Phases.back().first, cValidationAbort);
        EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurEdition(0)"}));
    }
}

TEST_F(EditionListeSelec, UneLigneQueLeContenuRefuseOuGardeEnLectureSeuleNEditeRien) {
    // The start refused: nothing else, no bracket.
    TListeSelec* liste = Liste({cSelecEditableCrayon});
    Edition->SurEditerPlusieurs = [](TypeEtatValidation, std::int32_t&) { return false; };
    std::int32_t ligne = 2;
    EXPECT_FALSE(liste->ModifierLigne(ligne));
    // The only phase asked is the start. After a refused start there is nothing to abandon, so no
    // cValidationAbort follows.
    EXPECT_EQ(Edition->Phases.size(), 1u);
    EXPECT_TRUE(Recu().empty());
    // The whole row read-only: no cell tried, the row ends as abandoned.
    Edition->SurEditerPlusieurs = nullptr;
    // Column -1 is how the list asks about the row as a whole; the cells themselves would be
    // answered as editable.
    Edition->SurEstEnLectureSeule = [](TListeSelec*, std::int32_t AColonne, std::int32_t) {
        return AColonne == -1;
    };
    EXPECT_FALSE(liste->ModifierLigne(ligne));
    EXPECT_TRUE(Edition->Editions.empty());
    // The start was accepted this time, so the phase has to be ended. The default answer to
    // cValidationAbort is false, which is also what ModifierLigne returns.
    EXPECT_EQ(Edition->Phases.back().first, cValidationAbort);
}

TEST_F(EditionListeSelec, UneExceptionDansUneLigneFermeLaPhaseEtLeCrochet) {
    TListeSelec* liste = Liste({cSelecEditableCrayon});
    Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t, std::int32_t&) -> bool {
        throw std::runtime_error("verrou");
    };
    std::int32_t ligne = 2;
    // No answer is set for GererException, so the exception is not handled and reaches the caller.
    // Before that, the content must have heard cValidationAbort and the container the end of its
    // bracket, or both would stay in an edit that is over.
    EXPECT_THROW(liste->ModifierLigne(ligne), std::runtime_error);
    EXPECT_EQ(Edition->Phases.back().first, cValidationAbort);
    EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurEdition(0)"}));
}

// --- Pencil button ------------------------------------------------------------------------

TEST_F(EditionListeSelec, LeCrayonEditeLesLignesChoisiesJusquAuPremierRefus) {
    TListeSelec* liste = Liste({cSelecEditableCrayon, cSelecAvecMultiSelection}, true);
    // With a single editable column, each row gives one call to Editer, so LignesEditees() reads
    // directly as the list of rows visited.
    liste->SetColonnesEditables({1});
    liste->SetCoches({2, 5, 8}, {});
    Oublier();
    // Row 2 is stored, row 5 is refused and row 8 is not tried.
    Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t, std::int32_t& ALigne) {
        return ALigne != 5;
    };
    liste->BoutonCrayonClick(nullptr);
    EXPECT_EQ(Edition->LignesEditees(), (Lignes{2, 5}));
    // The refresh after row 2 only.
    EXPECT_EQ(Edition->Appels("Remplir"), 1);

    Edition->SurEditer = nullptr;
    Oublier();
    liste->BoutonCrayonClick(nullptr);
    EXPECT_EQ(Edition->LignesEditees(), (Lignes{2, 5, 8}));
    // One refresh for each stored row, so three for rows 2, 5 and 8.
    EXPECT_EQ(Edition->Appels("Remplir"), 3);
}

// One selected row: edited again as long as the content moves it.
TEST_F(EditionListeSelec, LeCrayonSurUneLigneLaSuitTantQueLeContenuLaDeplace) {
    TListeSelec* liste = Liste({cSelecEditableCrayon}, true);
    liste->SetColonnesEditables({1});
    liste->SetCoches({1}, {});
    Oublier();
    // Row 1 is edited and its end moves it to 6, so the pencil edits row 6; that edit leaves the
    // row where it is, and the loop ends with rows 1 and 6.
    Edition->SurEditerPlusieurs = [](TypeEtatValidation APhase, std::int32_t& ALigne) {
        if (APhase == cValidationOk && ALigne == 1) ALigne = 6;
        return APhase != cValidationAbort;
    };
    liste->BoutonCrayonClick(nullptr);
    EXPECT_EQ(Edition->LignesEditees(), (Lignes{1, 6}));
}

TEST_F(EditionListeSelec, LeCrayonNeFaitRienPendantUneSaisieNiSurUneListeCachee) {
    TListeSelec* liste = Liste({cSelecEditableCrayon, cSelecAvecMultiSelection});
    liste->SetColonnesEditables({1});
    liste->SetCoches({2, 5}, {});
    Oublier();
    // Hidden: the first row is edited, then the loop stops.
    liste->BoutonCrayonClick(nullptr);
    EXPECT_EQ(Edition->LignesEditees(), (Lignes{2}));
    EXPECT_EQ(Edition->Appels("Remplir"), 0);
    Oublier();
    // The fixture's destructor removes this answer. While it holds, the pencil stops before its
    // first question to the content, hence the empty journal.
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    liste->BoutonCrayonClick(nullptr);
    EXPECT_TRUE(Edition->Journal.empty());
}

// --- Creation line ---------------------------------------------------------------------------

// Creation columns [1, 4]: each entry's answer, the state it leaves, what
// the content and the container hear.
TEST_F(EditionListeSelec, LaLigneDeCreationPasseParSesEtats) {
    TListeSelec* liste = Liste({cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
    // The steps run in order on one list, each starting from the creation state the former one
    // left: 0 when no new row is under way, 1 when one waits for its next column, 2 after a
    // refusal.
    struct Pas {
        std::int32_t Colonne;
        bool Resultat;
        std::uint8_t Etat;
        std::vector<TypeEtatValidation> Phases;
        Recus Container;
        std::int32_t Remplissages;
        // Editer was asked for the column, as a new row.
        bool Demandee;
    };
    // Column 1 starts a row and leaves it waiting. Column 4, the last, finishes it without a
    // second cValidationDebut, and the list is refilled. Column 2 is not a creation column: the
    // row is started and abandoned without Editer being asked. From that refusal, column 4 alone
    // starts a new row and completes it, though column 1 was not entered.
    const Pas pas[] = {
        {1,
         true,
         1,
         {cValidationDebut, cValidationEnAttente},
         {"SurEdition(1)", "SurEdition(0)"},
         0,
         true},
        {4,
         true,
         0,
         {cValidationEnAttente, cValidationOk},
         {"SurEdition(1)", "SurModificationLigne(0, -1)", "SurEdition(0)"},
         1,
         true},
        {2,
         false,
         2,
         {cValidationDebut, cValidationAbort},
         {"SurEdition(1)", "SurEdition(0)"},
         0,
         false},
        {4,
         true,
         0,
         {cValidationDebut, cValidationOk},
         {"SurEdition(1)", "SurModificationLigne(0, -1)", "SurEdition(0)"},
         1,
         true},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.Colonne);
        // Only the records are emptied; the creation state belongs to the list and must carry over
        // from step to step.
        Oublier();
        EXPECT_EQ(liste->SaisirCelluleCreation(p.Colonne, true), p.Resultat);
        EXPECT_EQ(liste->GetEtatCreation(), p.Etat);
        EXPECT_EQ(Edition->Creations, p.Phases);
        EXPECT_EQ(Recu(), p.Container);
        EXPECT_EQ(Edition->Appels("Remplir"), p.Remplissages);
        // The new row has no place in the list yet, so the content is asked for row -1.
        const auto demandes =
            p.Demandee
                ? std::vector<TContenuEdition::AppelEditer>{{cEditSelecNouveau, p.Colonne, -1}}
                : std::vector<TContenuEdition::AppelEditer>{};
        EXPECT_EQ(Edition->Editions, demandes);
    }
}

TEST_F(EditionListeSelec, UneCreationRefuseeRepartDeZeroALaSaisieSuivante) {
    TListeSelec* liste = Liste({cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
    Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t, std::int32_t&) { return false; };
    EXPECT_FALSE(liste->SaisirCelluleCreation(1, false));
    // State 2 marks the refused row. It makes the next entry begin again with cValidationDebut,
    // where state 1 would have gone on with the same row.
    EXPECT_EQ(liste->GetEtatCreation(), 2);
    // The bracket is left open for the caller.
    EXPECT_EQ(Recu(), (Recus{"SurEdition(1)"}));
    Edition->SurEditer = nullptr;
    Oublier();
    EXPECT_TRUE(liste->SaisirCelluleCreation(1, false));
    EXPECT_EQ(Edition->Creations,
              (std::vector<TypeEtatValidation>{cValidationDebut, cValidationEnAttente}));
}

TEST_F(EditionListeSelec, UneExceptionALaCreationEstOffferteAuContenu) {
    for (const bool geree : {true, false}) {
        SCOPED_TRACE(geree);
        TListeSelec* liste = Liste({cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
        Edition->SurEditer = [](TypeModeEditionSelec, std::int32_t, std::int32_t&) -> bool {
            throw std::runtime_error("doublon");
        };
        Edition->SurGererException = [&](std::int32_t) { return geree; };
        if (geree)
            EXPECT_FALSE(liste->SaisirCelluleCreation(4, true));
        else
            EXPECT_THROW(liste->SaisirCelluleCreation(4, true), std::runtime_error);
        // 2 is the context given for a creation. Column 4 is entered first so that the exception
        // strikes on the last column, the one that would have completed the row.
        EXPECT_EQ(Edition->Exceptions.back(), 2);
        EXPECT_EQ(Recu(), (Recus{"SurEdition(1)", "SurEdition(0)"}));
        Edition->Exceptions.clear();
    }
}

TEST_F(EditionListeSelec, RienNEstSaisiSurLaLigneDeCreationPendantUneSaisie) {
    TListeSelec* liste = Liste({cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
    // The entry is refused before the creation phases begin: neither the content nor the container
    // hears anything.
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    EXPECT_FALSE(liste->SaisirCelluleCreation(1, true));
    EXPECT_TRUE(Edition->Journal.empty());
    EXPECT_TRUE(Recu().empty());
}

// A pure check list tells its container of the grid's selection again
// before a new row is entered.
TEST_F(EditionListeSelec, UneListeACochesRedonneSaSelectionAvantLaCreation) {
    TListeSelec* liste = Liste({cSelecAvecCheck, cSelecAvecLigneNouveau});
    ASSERT_FALSE(liste->AvecSelectionLignes());
    liste->SaisirCelluleCreation(1, true);
    // Nothing is selected in the grid yet, so there is no selection to tell again.
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 0);
    liste->ListeChoix->SelectionnerLigne(3);
    // Selecting a row may itself notify the container. Emptying the records here leaves only the
    // notice sent by the creation.
    Oublier();
    liste->SaisirCelluleCreation(1, true);
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 1);
    // The grid counts its own rows: its row 3 is the content's row 2 in this list.
    EXPECT_EQ(liste->GetLignesSelectionGrille(), (Lignes{2}));
}

// --- The end of an in-place entry ------------------------------------------------------------

// The grid column descriptor of content column AColonne of AListe.
TAbstractInfoColonne* ColonneDe(TListeSelec& AListe, std::int32_t AColonne) {
    // The descriptor is looked up by the column's name, which spares the caller from turning a
    // content column into a grid position.
    return AListe.ListeChoix->GetColonneParNom(AListe.GetNomColonne(AColonne));
}

// Column 1 of row 3 is entered; the content stores it and may re-sort the
// row on its first edit: the entry goes on down the column only when the
// row moved onto the next one; a row moved further is followed, made the
// only choice and entered again there; one moved up is entered again
// where it was.
TEST_F(EditionListeSelec, LaFinDUneSaisieEnregistreLaCelluleEtSuitLaLigne) {
    using Appels = std::vector<TContenuEdition::AppelEditer>;
    struct Cas {
        const char* Nom;
        bool Stocke;
        std::int32_t Deplacee;  // the row after the first edit
        bool Continuer;
        Appels Editions;
        Lignes Coches;
    };
    // The row starts at 3. Moved to 4, it is the next row, so the entry goes on. Moved to 9, it is
    // followed and edited there, and the ticks become {9}. Moved to 0, the second edit is asked
    // for row 3 again, and the ticks stay at {1}. A refusal gives one edit and stops.
    const Cas cas[] = {
        {"stored in place", true, 3, false, {{cEditSelecCellule, 1, 3}}, {1}},
        {"onto the next row", true, 4, true, {{cEditSelecCellule, 1, 3}}, {1}},
        {"refused", false, 3, false, {{cEditSelecCellule, 1, 3}}, {1}},
        {"sorted further down",
         true,
         9,
         false,
         {{cEditSelecCellule, 1, 3}, {cEditSelecCellule, 1, 9}},
         {9}},
        {"sorted up", true, 0, false, {{cEditSelecCellule, 1, 3}, {cEditSelecCellule, 1, 3}}, {1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = Liste({cSelecAvecCheck, cSelecEditableDoubleClic}, true);
        liste->SetCoches({1}, {5});
        Oublier();
        // Only the first edit moves the row. The second leaves it in place; otherwise the row sent
        // to 9 would be asked to move again.
        bool premiere = true;
        Edition->SurEditer = [&](TypeModeEditionSelec, std::int32_t, std::int32_t& ALigne) {
            if (std::exchange(premiere, false)) ALigne = c.Deplacee;
            return c.Stocke;
        };
        TypeToucheDeValidation touche = tvAucune;
        // Set to the opposite of the expected answer, so that the check fails if the procedure
        // leaves the variable untouched.
        bool continuer = !c.Continuer;
        // This is the step the grid runs when an entry ends, called directly with the grid's
        // column and row, so the content's numbers are converted first.
        ColonneDe(*liste, 1)->AppliquerProcedureEdition(
            liste->GetColonneGrille(1), liste->GetLigneGrille(3), touche, continuer);
        EXPECT_EQ(continuer, c.Continuer);
        EXPECT_EQ(touche, c.Continuer ? tvRetour : tvAucune);
        EXPECT_EQ(Edition->Editions, c.Editions);
        Lignes coches, decoches;
        liste->GetCoches(coches, decoches);
        EXPECT_EQ(coches, c.Coches);
        // Each edit opens the container's bracket and reports its stored
        // row; the grid closes the bracket once its entry is over.
        Recus attendus;
        // Built from the edits expected: for the row sorted to 9, an opening and a notice for row
        // 3, then the same for row 9. A refused edit leaves the opening alone.
        for (const auto& e : c.Editions) {
            attendus.push_back("SurEdition(1)");
            if (c.Stocke)
                attendus.push_back("SurModificationLigne(1, " + std::to_string(e.Ligne) + ")");
        }
        // "SurEdition(0)" is among the names kept although it is not expected: the comparison then
        // fails if the list closes the bracket itself.
        EXPECT_EQ(Parmi(Recu(), {"SurEdition(1)", "SurEdition(0)", "SurModificationLigne(1, 3)",
                                 "SurModificationLigne(1, 9)"}),
                  attendus);
    }
}

// Creation columns [1, 4]: the entry goes on after column 1, ends after
// column 4 unless the list creates row after row, and stops on a refusal.
TEST_F(EditionListeSelec, LaFinDUneSaisieSurLaLigneDeCreationEntreLaColonne) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        std::int32_t Colonne;
        bool Stocke, Continuer;
    };
    // Column 4 is the last creation column, so it shows the effect of cSelecItererCreation:
    // without it the entry ends, with it the entry goes on to another new row.
    const Cas cas[] = {
        {"first column", {}, 1, true, true},
        {"last column", {}, 4, true, false},
        {"last column, row after row", {cSelecItererCreation}, 4, true, true},
        {"refused", {}, 1, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The case is constant, so its options are copied before the two that each case needs are
        // added.
        TypeOptionsListeSelec options = c.Options;
        options.Inclure(cSelecAvecLigneNouveau);
        options.Inclure(cSelecEditableDoubleClic);
        TListeSelec* liste = Liste(options, true);
        Edition->SurEditer = [&](TypeModeEditionSelec, std::int32_t, std::int32_t&) {
            return c.Stocke;
        };
        TypeToucheDeValidation touche = tvAucune;
        bool continuer = !c.Continuer;
        // Content row -1 gives the grid row of the creation line.
        ColonneDe(*liste, c.Colonne)
            ->AppliquerProcedureEdition(liste->GetColonneGrille(c.Colonne),
                                        liste->GetLigneGrille(-1), touche, continuer);
        EXPECT_EQ(continuer, c.Continuer);
        EXPECT_EQ(touche, c.Continuer ? tvRetour : tvAucune);
        EXPECT_EQ(Edition->Editions,
                  (std::vector<TContenuEdition::AppelEditer>{{cEditSelecNouveau, c.Colonne, -1}}));
        // The bracket stays open for the grid's next column.
        EXPECT_EQ(Parmi(Recu(), {"SurEdition(1)", "SurEdition(0)"}), (Recus{"SurEdition(1)"}));
    }
}

// --- Deletion ----------------------------------------------------------------------------------

TEST_F(EditionListeSelec, UneSuppressionAccepteeSupprimePuisRafraichit) {
    TListeSelec* liste = Liste({cSelecSupprPoubelle, cSelecAvecMultiSelection});
    liste->SetCoches({1, 4}, {});
    Oublier();
    liste->BoutonPoubelleClick(nullptr);
    // The order matters as much as the calls: permission first, then the deletion, then the notice
    // that it is done, and the refill last, when the content has its new rows.
    EXPECT_EQ(Parmi(Edition->Journal, {"AutoriserSuppression", "SignalerSuppressionImpossible",
                                       "Supprimer", "ApresSuppression", "Remplir"}),
              (std::vector<std::string>{"AutoriserSuppression", "Supprimer", "ApresSuppression",
                                        "Remplir"}));
    EXPECT_EQ(Edition->Suppressions.back(), (Lignes{1, 4}));
    EXPECT_EQ(Edition->Apres.back(), (Lignes{1, 4}));
    // One notice covers both rows, so it names none. The deletion closes the container's bracket
    // without having opened one.
    EXPECT_EQ(Recu(), (Recus{"SurModificationLigne(2, MinInt)", "SurEdition(0)"}));
}

TEST_F(EditionListeSelec, UneSuppressionRefuseeOuSansLigneNeSupprimeRien) {
    struct Cas {
        const char* Nom;
        bool Autorisee;
        Lignes Choix;
        std::vector<std::string> Journal;
    };
    // In the second case the content would allow the deletion, but there is no row to delete:
    // Supprimer is not called, and no refusal is reported either.
    const Cas cas[] = {
        {"refusee", false, {3}, {"AutoriserSuppression", "SignalerSuppressionImpossible"}},
        {"sans ligne", true, {}, {"AutoriserSuppression"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = Liste({cSelecSupprPoubelle});
        liste->SetCoches(c.Choix, {});
        Oublier();
        Edition->SuppressionAutorisee = c.Autorisee;
        liste->SupprimerLignes();
        // The whole journal is compared, so this also checks that the list is not refilled when
        // nothing was deleted.
        EXPECT_EQ(Edition->Journal, c.Journal);
        EXPECT_EQ(Edition->Autorisations.back(), c.Choix);
        EXPECT_EQ(Recu(), (Recus{"SurEdition(0)"}));
    }
    // The vector adds up over both cases, since Oublier() does not empty it: its single entry
    // shows that only the refused deletion was reported.
    EXPECT_EQ(Edition->Signalements, (std::vector<Lignes>{{3}}));
}

// The content's GererException(3) swallowing the exception or not, the
// container's bracket is closed.
TEST_F(EditionListeSelec, UneExceptionALaSuppressionFermeToujoursLeCrochet) {
    for (const bool geree : {true, false}) {
        SCOPED_TRACE(geree);
        TListeSelec* liste = Liste({cSelecSupprPoubelle});
        liste->SetCoches({2}, {});
        Oublier();
        Edition->SurSupprimer = [](const Lignes&) -> bool {
            throw std::runtime_error("ligne utilisée");
        };
        Edition->SurGererException = [&](std::int32_t) { return geree; };
        if (geree)
            EXPECT_NO_THROW(liste->SupprimerLignes());
        else
            EXPECT_THROW(liste->SupprimerLignes(), std::runtime_error);
        EXPECT_EQ(Edition->Exceptions.back(), 3);
        // The notice that follows a deletion must not be sent for rows the content failed to
        // delete, even when it handled the exception.
        EXPECT_EQ(Edition->Appels("ApresSuppression"), 0);
        EXPECT_EQ(Recu(), (Recus{"SurEdition(0)"}));
        Edition->Exceptions.clear();
    }
}

TEST_F(EditionListeSelec, UneListeEnLectureSeuleNEditeNiNeSupprime) {
    // The pencil and the bin are both asked for, so only cSelecLectureSeule can account for the
    // absence of edits and deletions.
    TListeSelec* liste = Liste(
        {cSelecLectureSeule, cSelecEditableCrayon, cSelecSupprPoubelle, cSelecAvecMultiSelection},
        true);
    liste->SetCoches({2, 5}, {});
    Oublier();
    liste->BoutonPoubelleClick(nullptr);
    liste->BoutonCrayonClick(nullptr);
    EXPECT_EQ(Edition->Appels("Supprimer"), 0);
    // The content is not even asked for permission: the list stops before its first question.
    EXPECT_EQ(Edition->Appels("AutoriserSuppression"), 0);
    EXPECT_TRUE(Edition->Editions.empty());
    EXPECT_FALSE(liste->EstCelluleEditable(1, 2));
}

// --- Row moves
// -------------------------------------------------------------------------------------

TEST_F(EditionListeSelec, UneLigneDeplaceeEmporteSesCochesEtSaSelection) {
    TListeSelec* liste = Liste({cSelecAvecCheck, cSelecAvecBoutonsFleches});
    // With the arrow buttons, a check list also has a row selection, which tells the arrows which
    // row to move.
    ASSERT_TRUE(liste->AvecSelectionLignes());
    liste->SetCoches({4, 8}, {5, 7});
    liste->SelectionnerLignes({4});
    Oublier();
    // The content agrees to the move from 4 to 5. The two rows then trade their marks: the ticks
    // {4, 8} become {5, 8} and the unticked {5, 7} become {4, 7}, while rows 7 and 8 keep theirs.
    Edition->NouvelleLigne = 5;
    liste->BoutonFlecheClick(nullptr, 1);
    ASSERT_EQ(Edition->Deplacements.size(), 1u);
    EXPECT_EQ(Edition->Deplacements[0].first, TypeCoordListeSelec::Create(0, 4));
    EXPECT_EQ(Edition->Deplacements[0].second, TypeCoordListeSelec::Create(0, 5));
    Lignes coches, decoches;
    liste->GetCoches(coches, decoches);
    EXPECT_EQ(coches, (Lignes{5, 8}));
    EXPECT_EQ(decoches, (Lignes{4, 7}));
    EXPECT_EQ(liste->GetLignesSelectionGrille(), (Lignes{5}));
    EXPECT_EQ(Edition->Appels("Remplir"), 1);
    EXPECT_EQ(Recu(), (Recus{"SurModificationLigne(3, MinInt)"}));
}

// Up (any direction not above 0) goes to the content's previous row; a
// row the content does not move keeps its ticks, and the container still
// hears of a move.
TEST_F(EditionListeSelec, UneLigneNonDeplaceeGardeSesCoches) {
    struct Cas {
        std::int32_t Direction, Destination;
    };
    // From row 4, directions -1 and 0 both ask for row 3, and 1 asks for row 5. The unticked mark
    // on row 3 would show an exchange made by mistake when going up.
    for (const Cas& c : {Cas{-1, 3}, Cas{0, 3}, Cas{1, 5}}) {
        SCOPED_TRACE(c.Direction);
        TListeSelec* liste = Liste({cSelecAvecCheck, cSelecAvecBoutonsFleches});
        liste->SetCoches({4}, {3});
        liste->SelectionnerLignes({4});
        Oublier();
        // Oublier() does not empty the moves, and the check below counts exactly one for each
        // case.
        Edition->Deplacements.clear();
        Edition->NouvelleLigne = -1;
        liste->BoutonFlecheClick(nullptr, c.Direction);
        ASSERT_EQ(Edition->Deplacements.size(), 1u);
        EXPECT_EQ(Edition->Deplacements[0].second, TypeCoordListeSelec::Create(0, c.Destination));
        Lignes coches, decoches;
        liste->GetCoches(coches, decoches);
        EXPECT_EQ(coches, (Lignes{4}));
        EXPECT_EQ(decoches, (Lignes{3}));
        EXPECT_EQ(Recu(), (Recus{"SurModificationLigne(3, MinInt)"}));
    }
}

TEST_F(EditionListeSelec, SansColonneAfficheeLesFlechesNeDemandentRien) {
    TListeSelec* liste = Liste({cSelecAvecCheck, cSelecAvecBoutonsFleches});
    // The only column is also given as hidden. The cells sent to DeplacerLigne need a displayed
    // column, so without one neither the content nor the container is called.
    liste->DefinirColonnes({0}, {40}, {0});
    liste->SelectionnerLignes({4});
    Oublier();
    liste->BoutonFlecheClick(nullptr, 1);
    EXPECT_TRUE(Edition->Deplacements.empty());
    EXPECT_TRUE(Recu().empty());
}

TEST(EchangerDansEnsemble, SeulUnDesDeuxPresentChangeDePlace) {
    struct Cas {
        TypeEnsemble<std::int32_t> Avant;
        std::int32_t Ligne1, Ligne2;
        Lignes Apres;
    };
    // With rows 4 and 5, a set holding just one of them gets the other in its place, in either
    // direction. Holding both or neither, it is already what the exchange would give, and row 9 is
    // not concerned.
    const Cas cas[] = {
        {{4, 9}, 4, 5, {5, 9}},
        {{5, 9}, 4, 5, {4, 9}},
        {{4, 5}, 4, 5, {4, 5}},
        {{9}, 4, 5, {9}},
    };
    for (const Cas& c : cas) {
        // The exchange changes the set it is given, so it works on a copy of the constant case.
        TypeEnsemble<std::int32_t> ensemble = c.Avant;
        TListeSelec::EchangerDansEnsemble(ensemble, c.Ligne1, c.Ligne2);
        EXPECT_EQ(ensemble.Items(), c.Apres) << c.Ligne1 << " " << c.Ligne2;
    }
}

}  // namespace
}  // namespace vx::tests
