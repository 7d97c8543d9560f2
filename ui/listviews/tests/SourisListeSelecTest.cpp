// The selection list under the user's mouse and keys, on a shown list: the
// presses and double clicks go through the window layer as Qt delivers
// them (so that the layer finds the double clicks and where the mouse is),
// the keys through the grid's own key handling. The modifier keys a
// handler reads from the window system are given by the test.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testing/EvenementsQt.h"
#include "ui/listviews/tests/ListeMontreeEssai.h"
#include "ui/window/Application.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx::tests {
namespace {

using Lignes = TLignesSelec;

// A content that notes the clicks, keys, edits and deletions it hears.
class TContenuSouris : public TContenuEssai {
public:
    // One click as the content hears it. For a title, Ligne holds the title's number, which can
    // equal the row number of the creation line: both are -1 in the tests below, and Titre is what
    // tells them apart.
    struct Clic {
        std::int32_t Ligne, Colonne;
        bool Titre;
        friend bool operator==(const Clic&, const Clic&) = default;
    };
    std::vector<Clic> Clics;
    std::vector<WORD> Touches;
    std::vector<std::int32_t> LignesEditees;
    std::vector<Lignes> Suppressions;
    // The rows of each Shift range.
    std::vector<Lignes> Plages;
    // The two hooks replace the content's answer when they are set; when empty, the base class
    // answers. A hook that refers to a test's local variable must be removed before that variable
    // goes.
    std::function<bool(std::int32_t)> SurEstLigneCumul;
    std::function<bool(TypeEtatCoche, TLignesSelec&)> SurGetLignesCocheGenerale;
    bool LeverSurClic = false;

    void SurClicCellule(TListeSelec*, std::int32_t ALigne, std::int32_t AColonne, TShiftState,
                        TPoint) override {
        Clics.push_back({ALigne, AColonne, false});
        // Thrown after the click has been noted, so a failing click still appears in Clics.
        if (LeverSurClic) throw std::runtime_error("clic en échec");
    }
    void SurClicTitre(TListeSelec*, std::int32_t ATitre, std::int32_t AColonne, TPoint) override {
        Clics.push_back({ATitre, AColonne, true});
    }
    void SurToucheEnfoncee(TListeSelec*, WORD& AKey, TShiftState) override {
        Touches.push_back(AKey);
    }
    bool Editer(TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t& ALigne) override {
        // Notes the row and answers false; the tests look at which row was sent for editing, not
        // at an edit. Supprimer does the same with its rows and removes nothing, so NbLignes stays
        // as the test set it.
        LignesEditees.push_back(ALigne);
        return false;
    }
    bool EditerPlusieurs(TListeSelec*, TypeEtatValidation, std::int32_t&) override { return true; }
    bool Supprimer(TListeSelec*, const Lignes& ALignes) override {
        Suppressions.push_back(ALignes);
        return false;
    }
    // Notes the rows, then lets the base class change the states, so that a test can check the
    // range that was asked for as well as the ticks that result.
    void CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat, const Lignes& ALignes) override {
        Plages.push_back(ALignes);
        TContenuSelec::CocherLignes(AListe, AEtat, ALignes);
    }
    bool EstLigneCumul(TListeSelec* AListe, std::int32_t ALigne) override {
        return SurEstLigneCumul ? SurEstLigneCumul(ALigne)
                                : TContenuSelec::EstLigneCumul(AListe, ALigne);
    }
    bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat,
                                TLignesSelec& ALignes) override {
        // Noted before any answer is given, so that a test can prove the question was not put.
        Journal.push_back("GetLignesCocheGenerale");
        return SurGetLignesCocheGenerale
                   ? SurGetLignesCocheGenerale(AEtat, ALignes)
                   : TContenuSelec::GetLignesCocheGenerale(AListe, AEtat, ALignes);
    }
};

class SourisListeSelec : public ListeMontreeEssai<TContenuSouris> {
protected:
    // The application outlives the test, and the handler installed by the failure test writes into
    // a local vector, so it must not stay in place.
    ~SourisListeSelec() override { Application().DefinirTraitementException(nullptr); }

    // Column 1 is edited in place.
    TListeSelec* Liste(const TypeOptionsListeSelec& AOptions) {
        return ListeMontreeEssai::Liste(AOptions, {1});
    }
    void Oublier() override {
        ListeMontreeEssai::Oublier();
        // Only the clicks are emptied here. A test that shows several lists and looks at
        // Suppressions, LignesEditees or Touches has to empty those itself.
        Donnees->Clics.clear();
    }
    // AInstant becomes the event's own time stamp. The window layer finds double clicks from these
    // stamps, so the tests can place two presses near or far apart without waiting.
    void Envoyer(QEvent::Type AType, TPoint AP, std::uint64_t AInstant,
                 Qt::KeyboardModifiers AMod = Qt::NoModifier) {
        Souris(Grille()->Widget(), AType, {AP.X, AP.Y}, AInstant, Qt::LeftButton, AMod);
    }
    // A click, then time enough for the next press not to be a double one.
    void Cliquer(std::int32_t AColonne, std::int32_t ALigne,
                 Qt::KeyboardModifiers AMod = Qt::NoModifier) {
        const TPoint p = Centre(AColonne, ALigne);
        Envoyer(QEvent::MouseButtonPress, p, Instant, AMod);
        Envoyer(QEvent::MouseButtonRelease, p, Instant + 10, AMod);
        Instant += 2000;
    }
    // A click and a second press soon after on the same cell: the window
    // layer makes the second one a double click.
    void DoubleCliquer(std::int32_t AColonne, std::int32_t ALigne,
                       Qt::KeyboardModifiers AModSecond = Qt::NoModifier) {
        const TPoint p = Centre(AColonne, ALigne);
        Envoyer(QEvent::MouseButtonPress, p, Instant);
        // Instant is not moved on after this release, because SecondePression counts from the same
        // start. The stamps are then 0, 10, 20 and 30 after Instant. The first click carries no
        // modifier key; AModSecond applies to the second one.
        Envoyer(QEvent::MouseButtonRelease, p, Instant + 10);
        SecondePression(p, AModSecond);
    }
    // To be called after a press and a release stamped Instant and Instant + 10, as in
    // DoubleCliquer. After a call to Cliquer, which moves Instant on by 2000, the press would come
    // too late to be a double one.
    void SecondePression(TPoint AP, Qt::KeyboardModifiers AMod = Qt::NoModifier) {
        Envoyer(QEvent::MouseButtonPress, AP, Instant + 20, AMod);
        Envoyer(QEvent::MouseButtonRelease, AP, Instant + 30, AMod);
        Instant += 2000;
    }
    Lignes Cochees() const { return Liste_->GetLignesCochees(); }
    std::int32_t Validations() const { return Container.Compte("SurValidation"); }

    // Shared by all the tests of the program, so that the stamps keep growing from one test to the
    // next and the first press of a test cannot pair with the last press of the one before.
    static inline std::uint64_t Instant = 500000;
};

// --- Where a point falls ----------------------------------------------------------------

TEST_F(SourisListeSelec, LaCelluleSousLaSourisDonneLigneTitreEtColonne) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        std::int32_t Colonne, Ligne;  // the cell pointed at
        std::int32_t LigneAttendue, TitreAttendu, ColonneAttendue;
    };
    // Row -1 is the line just above the data. Without a creation line it is a title, and the title
    // number is -1 too. With one, row -1 is the creation line, whose title number 0 means that it
    // is not a title, and the title moves up to row -2 while keeping the number -1.
    const Cas cas[] = {
        {"data row", {cSelecAvecCheck}, 1, 2, 2, 0, 1},
        {"check column", {cSelecAvecCheck}, -1, 0, 0, 0, -1},
        {"title without creation line", {cSelecAvecCheck}, 0, -1, -1, -1, 0},
        {"creation line", {cSelecAvecCheck, cSelecAvecLigneNouveau}, 0, -1, -1, 0, 0},
        {"title above the creation line",
         {cSelecAvecCheck, cSelecAvecLigneNouveau},
         0,
         -2,
         -2,
         -1,
         0},
        {"plain list", {}, 0, 3, 3, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = Liste(c.Options);
        const TPoint p = Centre(c.Colonne, c.Ligne);
        // The value 99 is expected nowhere, so an output that the call forgot to write shows up in
        // the comparisons.
        std::int32_t colonne = 99, ligne = 99, titre = 99;
        ASSERT_TRUE(liste->GetCelluleSouris(Grille(), p.X, p.Y, colonne, ligne, titre));
        EXPECT_EQ(ligne, c.LigneAttendue);
        EXPECT_EQ(titre, c.TitreAttendu);
        EXPECT_EQ(colonne, c.ColonneAttendue);
        // The panel's coordinates give the same cell.
        std::int32_t colonne2, ligne2, titre2;
        // The method takes the point relative to the control it is given. In the panel the grid is
        // offset by Left and Top, so these are added to reach the same cell.
        ASSERT_TRUE(liste->GetCelluleSouris(liste->ListeChoix, p.X + Grille()->Left(),
                                            p.Y + Grille()->Top(), colonne2, ligne2, titre2));
        EXPECT_EQ(std::vector<std::int32_t>({colonne2, ligne2, titre2}),
                  std::vector<std::int32_t>({colonne, ligne, titre}));
    }
}

TEST_F(SourisListeSelec, HorsDesCellulesIlNYAPasDeCellule) {
    TListeSelec* liste = Liste({cSelecAvecCheck});
    // Left without a value on purpose, as nothing reads them when the answer is false.
    std::int32_t colonne, ligne, titre;
    // Below the last row of a grid taller than its rows.
    EXPECT_FALSE(
        liste->GetCelluleSouris(Grille(), 5, Grille()->ClientHeight() - 2, colonne, ligne, titre));
}

// --- Presses in a check list ---------------------------------------------------------------

TEST_F(SourisListeSelec, UnClicCocheEtLeContenuEnEstAverti) {
    Liste({cSelecAvecCheck});
    Cliquer(-1, 2);
    EXPECT_EQ(Cochees(), (Lignes{2}));
    EXPECT_EQ(Donnees->Clics, (std::vector<TContenuSouris::Clic>{{2, -1, false}}));
    EXPECT_GE(Container.Compte("SurChangementSelection"), 1);
    // The row is already ticked, so this click unticks it, and it does so from a data column
    // instead of the box.
    Cliquer(0, 2);
    EXPECT_TRUE(Cochees().empty()) << "a pure check list ticks from any of its cells";
}

TEST_F(SourisListeSelec, UnClicQuiNeDoitPasCocherNeCocheRien) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        std::int32_t Colonne;
        bool Cumul, Editable;
    };
    const Cas cas[] = {
        // With a row action the data cells select; only the box ticks.
        {"data cell of a list with a row selection",
         {cSelecAvecCheck, cSelecSupprPoubelle},
         0,
         false,
         true},
        {"grouping row", {cSelecAvecCheck}, 0, true, true},
        {"cell the content keeps", {cSelecAvecCheck}, -1, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Donnees->SurEstLigneCumul = [&c](std::int32_t) { return c.Cumul; };
        // Stands for the content's refusal of the cell. Both hooks are set before the list is
        // shown and give the current case's answers.
        Donnees->SurEstEditable = [&c](TListeSelec*, std::int32_t, std::int32_t) {
            return c.Editable;
        };
        Liste(c.Options);
        Cliquer(c.Colonne, 1);
        EXPECT_TRUE(Cochees().empty());
        EXPECT_EQ(Donnees->Clics.size(), 1u) << "the content still hears of the click";
    }
    // The box of a list with a row selection does tick.
    Donnees->SurEstLigneCumul = nullptr;
    // The hooks refer to the case of the loop, which no longer exists, so they are removed before
    // another list is shown.
    Donnees->SurEstEditable = nullptr;
    Liste({cSelecAvecCheck, cSelecSupprPoubelle});
    Cliquer(-1, 1);
    EXPECT_EQ(Cochees(), (Lignes{1}));
}

TEST_F(SourisListeSelec, LaCaseGeneraleCocheCeQueLeContenuDonne) {
    Donnees->SurGetLignesCocheGenerale = [](TypeEtatCoche AEtat, TLignesSelec& ALignes) {
        // Nothing is ticked yet and the question comes with cEtatDecoche, but the rows given back
        // end up ticked: the state handed over is not the one that will be applied.
        EXPECT_EQ(AEtat, cEtatDecoche);
        ALignes = {0, 3};
        return true;
    };
    Liste({cSelecAvecCheck});
    Cliquer(-1, -1);
    EXPECT_EQ(Cochees(), (Lignes{0, 3}));
    EXPECT_EQ(Donnees->Clics, (std::vector<TContenuSouris::Clic>{{-1, -1, true}}));

    // Without a general box the content is not even asked.
    Donnees->Journal.clear();
    TListeSelec* sans = Liste({cSelecAvecCheck, cSelecSansCocheGenerale});
    // The same cell as above, now without the general box. The count is taken from a journal
    // emptied just before, since the first half of the test did ask the question.
    Cliquer(-1, -1);
    EXPECT_TRUE(sans->GetLignesCochees().empty());
    EXPECT_EQ(Donnees->Appels("GetLignesCocheGenerale"), 0);
}

TEST_F(SourisListeSelec, LaLigneDeCreationNeCochePas) {
    Liste({cSelecAvecCheck, cSelecAvecLigneNouveau});
    // These coordinates reach the general box in a list without a creation line. Here they fall on
    // the creation line, which has no tick of its own and must not act as the general box either.
    Cliquer(-1, -1);
    EXPECT_TRUE(Cochees().empty());
    ASSERT_FALSE(Donnees->Clics.empty());
    EXPECT_TRUE(Donnees->Clics.front() == (TContenuSouris::Clic{-1, -1, false}))
        << "the creation line is a row of the content, not a title";
}

TEST_F(SourisListeSelec, UnClicDroitNeCochePas) {
    Liste({cSelecAvecCheck});
    const TPoint p = Centre(-1, 2);
    // Sent without Envoyer, which uses the left button. For the same reason Instant is moved on by
    // hand afterwards, as Cliquer would do.
    Souris(Grille()->Widget(), QEvent::MouseButtonPress, {p.X, p.Y}, Instant, Qt::RightButton);
    Souris(Grille()->Widget(), QEvent::MouseButtonRelease, {p.X, p.Y}, Instant + 10,
           Qt::RightButton);
    Instant += 2000;
    EXPECT_TRUE(Cochees().empty());
    // The right click changes no tick but is still reported to the content.
    EXPECT_EQ(Donnees->Clics.size(), 1u);
}

// --- Shift ranges ----------------------------------------------------------------------------

TEST_F(SourisListeSelec, UnePlageAuShiftSuitLEtatDeLAncre) {
    struct Cas {
        const char* Nom;
        std::vector<TypeEtatCoche> Etats;
        std::int32_t Ancre, Fin;
        Lignes Attendues;
    };
    const TypeEtatCoche D = cEtatDecoche, C = cEtatCoche, M = cEtatMixte;
    // In the first case rows 2 to 4 lose their ticks and row 0, outside the range, keeps its own.
    // In the second the range runs upwards from row 3, and rows 1 and 2 join the anchor, already
    // ticked. In the third the anchor, row 1, goes from mixed to ticked together with rows 2 and
    // 3.
    const Cas cas[] = {
        // The unticked anchor unticks the range, itself aside.
        {"unticked anchor", {C, D, C, C, C, D}, 1, 4, {0}},
        {"ticked anchor, upwards", {D, D, D, C, D, D}, 3, 1, {1, 2, 3}},
        // A mixed anchor is ticked with the range.
        {"mixed anchor", {D, M, D, D, D, D}, 1, 3, {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set before the list is shown, so that the filling already carries these states when the
        // first press arrives.
        Donnees->EtatsInitiaux = c.Etats;
        TListeSelec* liste = Liste({cSelecAvecCheck});
        // The first Shift press has no anchor: it only sets it.
        Cliquer(-1, c.Ancre, Qt::ShiftModifier);
        EXPECT_EQ(liste->GetEtatCoche(c.Ancre), c.Etats[c.Ancre]) << "the anchor kept its state";
        // The second Shift press is the one that applies the range, between the anchor left by the
        // first press and this row.
        Cliquer(-1, c.Fin, Qt::ShiftModifier);
        EXPECT_EQ(Cochees(), c.Attendues);
    }
}

TEST_F(SourisListeSelec, UnClicSansShiftPoseLAncreEtUnShiftSurLeTitreNeFaitRien) {
    Liste({cSelecAvecCheck});
    Cliquer(-1, 4);  // ticks 4, the anchor
    ASSERT_EQ(Cochees(), (Lignes{4}));
    Cliquer(-1, -1, Qt::ShiftModifier);
    EXPECT_EQ(Cochees(), (Lignes{4})) << "a Shift press on a title changes nothing";
    // The range still starts at row 4, so the Shift press on the title has neither moved nor
    // cleared the anchor.
    Cliquer(-1, 2, Qt::ShiftModifier);
    EXPECT_EQ(Cochees(), (Lignes{2, 3, 4}));
}

// The anchor names a row of the filling it was set in: a new content
// drops it, and a refill with fewer rows keeps the range to the rows the
// content still has.
TEST_F(SourisListeSelec, UneAncreNeDepassePasLesLignesDuRemplissage) {
    TListeSelec* liste = Liste({cSelecAvecCheck});
    Cliquer(-1, 4);
    // Giving the same content again counts as a new content: the anchor set at row 4 is dropped
    // all the same, and the press at row 2 has nothing to extend from.
    ASSERT_TRUE(liste->SetContenu(Donnees.get(), {cSelecAvecCheck}));
    Cliquer(-1, 2, Qt::ShiftModifier);
    EXPECT_TRUE(Donnees->Plages.empty())
        << "the first Shift press of a new content sets the anchor";

    liste = Liste({cSelecAvecCheck});
    Cliquer(-1, 5);
    // The anchor, row 5, no longer exists once three rows are left, and the range then starts from
    // row 2. As the rows concerned are already unticked, the ticks would show no difference, which
    // is why the test looks at Plages.
    Donnees->NbLignes = 3;
    ASSERT_TRUE(liste->Actualiser(true));
    Cliquer(-1, 0, Qt::ShiftModifier);
    // From the last row left, unticked: the rows up to it, itself aside.
    EXPECT_EQ(Donnees->Plages, (std::vector<Lignes>{{0, 1}}));
}

// --- Double clicks -----------------------------------------------------------------------

TEST_F(SourisListeSelec, UnDoubleClicValideLaLigneChoisieDUneListeSimple) {
    struct Cas {
        const char* Nom;
        // The held keys come by two ways that have to agree: Tenues is what a handler reads from
        // the window system, Mod is what the second press carries.
        TShiftState Tenues;
        Qt::KeyboardModifiers Mod;
        bool Valide;
    };
    const Cas cas[] = {
        {"no key held", 0, Qt::NoModifier, true},
        {"Shift held", ssShift, Qt::ShiftModifier, false},
        {"Ctrl held", ssCtrl, Qt::ControlModifier, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Liste({});
        // The first click chooses the row; the keys are held for the second.
        DefinirLecteurModificateurs([&c] { return c.Tenues; });
        DoubleCliquer(0, 3, c.Mod);
        // The reader refers to the case of the loop, so it is removed before the case goes.
        DefinirLecteurModificateurs(nullptr);
        EXPECT_EQ(Validations(), c.Valide ? 1 : 0);
        EXPECT_EQ(Donnees->Appels("Valider"), c.Valide ? 1 : 0);
    }
}

TEST_F(SourisListeSelec, UnDoubleClicSurUneLigneNonChoisieNeValidePas) {
    // The double click lands on a row the click did not choose: the
    // content refuses the selection request, so the choice stays empty.
    Donnees->SurEstEditable = [](TListeSelec*, std::int32_t ALigne, std::int32_t) {
        return ALigne != 2;
    };
    Liste({});
    DoubleCliquer(0, 2);
    EXPECT_EQ(Validations(), 0);
}

TEST_F(SourisListeSelec, UnPremierChoixPuisUneSecondePressionValidentUneListeACoches) {
    TListeSelec* liste = Liste({cSelecAvecCheck});
    // The first press ticks row 2 and the second validates. If the second were handled as an
    // ordinary press it would untick the row, and an empty choice would be validated.
    DoubleCliquer(-1, 2);
    EXPECT_EQ(Validations(), 1);
    // Dernier answers with a pointer, so the test stops here if there was no validation instead of
    // reading through null.
    ASSERT_NE(Container.Dernier("SurValidation"), nullptr);
    EXPECT_EQ(Container.Dernier("SurValidation")->Etat, cValidationOk);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{2})) << "the double press did not untick";
}

TEST_F(SourisListeSelec, UnDoubleClicApresUnAutreChoixOuTropTardNeValidePas) {
    Liste({cSelecAvecCheck});
    // Leaves one tick, made well before the double click. When the double click then starts on row
    // 3, its first press is no longer the first choice in the list, which is what a validation
    // requires.
    Cliquer(-1, 0);
    DoubleCliquer(-1, 3);
    EXPECT_EQ(Validations(), 0) << "the list already had a tick of the user's";

    Liste({cSelecAvecCheck});
    const TPoint p = Centre(-1, 4);
    // The first click is sent in pieces, not with DoubleCliquer, so that real time can pass before
    // the second press.
    Envoyer(QEvent::MouseButtonPress, p, Instant);
    Envoyer(QEvent::MouseButtonRelease, p, Instant + 10);
    // The window layer still sees a double click (the events' own stamps),
    // but the list's clock has gone past the double-click time.
    std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 100));
    SecondePression(p);
    EXPECT_EQ(Validations(), 0);
    // The late second press does not validate, and it does not untick the row that the first one
    // ticked.
    EXPECT_EQ(Cochees(), (Lignes{4}));
}

TEST_F(SourisListeSelec, UneDoublePressionSurUneColonneEditeeParDoubleClicEditeLaCellule) {
    Liste({cSelecAvecCheck, cSelecEditableDoubleClic});
    // Column 1 is the one that Liste declares editable in place. The double click opens the edit
    // of row 2 and must not also validate the list.
    DoubleCliquer(1, 2);
    EXPECT_EQ(Donnees->LignesEditees, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Validations(), 0);
    EXPECT_TRUE(Cochees().empty()) << "the cells of a list with a row selection do not tick";
}

TEST_F(SourisListeSelec, UneListeSimpleQuiNeColorePasSaSelectionMontreLeClicAuContenu) {
    // The expected count is the same in both turns although a different step puts the question.
    // Checking for exactly one catches a click that asks twice as well as one that does not ask.
    for (const bool sansColorier : {false, true}) {
        SCOPED_TRACE(sansColorier);
        TypeOptionsListeSelec options;
        if (sansColorier) options.Inclure(cSelecSansColorierSelection);
        Liste(options);
        Cliquer(0, 2);
        // Without colouring, the request does not ask: the press does.
        EXPECT_EQ(Donnees->Appels("AutoriserEdition"), 1);
    }
}

// --- Failures -----------------------------------------------------------------------------

TEST_F(SourisListeSelec, UneExceptionDuContenuAuClicVaAuTraitementDeLApplication) {
    std::vector<std::string> erreurs;
    // Rethrowing is how the message is read, as a std::exception_ptr gives no direct access to the
    // exception it holds.
    Application().DefinirTraitementException([&](const std::exception_ptr& AErreur) {
        try {
            std::rethrow_exception(AErreur);
        } catch (const std::exception& e) {
            erreurs.emplace_back(e.what());
        }
    });
    Liste({cSelecAvecCheck});
    // Set after the list is shown, so the failure can come only from the click.
    Donnees->LeverSurClic = true;
    Cliquer(-1, 1);
    EXPECT_EQ(erreurs, (std::vector<std::string>{"clic en échec"}));
    Donnees->LeverSurClic = false;
    // A click reverses the tick of the row, so finding row 1 ticked after this one also shows that
    // the failed click had left it unticked.
    Cliquer(-1, 1);
    EXPECT_EQ(Cochees(), (Lignes{1})) << "the grid takes the next click";
}

// --- Hover ---------------------------------------------------------------------------------

TEST_F(SourisListeSelec, LeFiltreDeSurvolChoisitLeCurseur) {
    TListeSelec* liste = Liste({cSelecAvecCheck});
    struct Vu {
        std::int32_t Ligne, Colonne;
        bool Hors;
    };
    std::vector<Vu> vus;
    liste->SetFiltreSurvolCellule([&](TListeSelec*, std::int32_t ALigne, std::int32_t AColonne,
                                      bool AHors, TCursor& ACurseur) {
        vus.push_back({ALigne, AColonne, AHors});
        // The filter decides through the reference it receives. A different cursor for each side
        // lets the test see that the value written here is the one the grid takes.
        ACurseur = AHors ? crDefault : crHandPoint;
    });
    const TPoint donnee = Centre(1, 2);
    Grille()->Perform(WM_MOUSEMOVE, 0, MakeLParam(donnee.X, donnee.Y));
    // One move makes one call. The test stops if that is not so, because the lines below read the
    // first entry.
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].Ligne, 2);
    EXPECT_EQ(vus[0].Colonne, 1);
    EXPECT_FALSE(vus[0].Hors);
    EXPECT_EQ(liste->ListeChoix->CurseurGrille(), crHandPoint);

    const TPoint coche = Centre(-1, 2);
    // Goes from a data cell to the box of the same row, so the cursor has to change back: the hand
    // must not remain from the previous move.
    Grille()->Perform(WM_MOUSEMOVE, 0, MakeLParam(coche.X, coche.Y));
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_TRUE(vus[1].Hors) << "the check column is no data cell";
    EXPECT_EQ(liste->ListeChoix->CurseurGrille(), crDefault);
}

// --- Keys -----------------------------------------------------------------------------------

TEST_F(SourisListeSelec, SupprEtF2SuiventLesOptionsEtToutesLesTouchesVontAuContenu) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        WORD Touche;
        bool Supprime, Edite;
    };
    // The list acts on Delete when cSelecSupprSansInfoFantome is present and the list is not
    // read-only; neither the bin nor the ghost deletion is enough. F2 needs the pencil. The key is
    // expected in Touches in every case, including those where the list does nothing with it.
    const Cas cas[] = {
        {"Delete without ghost",
         {cSelecAvecCheck, cSelecSupprSansInfoFantome},
         VK_DELETE,
         true,
         false},
        {"Delete with the bin only",
         {cSelecAvecCheck, cSelecSupprPoubelle},
         VK_DELETE,
         false,
         false},
        // The grid's own Delete, on with the ghost deletion, must not ask
        // again after the list's.
        {"Delete with both deletions",
         {cSelecAvecCheck, cSelecSupprSansInfoFantome, cSelecSupprAvecInfoFantome},
         VK_DELETE,
         true,
         false},
        {"Delete with the ghost deletion only",
         {cSelecAvecCheck, cSelecSupprAvecInfoFantome},
         VK_DELETE,
         false,
         false},
        {"Delete in a read-only list",
         {cSelecAvecCheck, cSelecSupprSansInfoFantome, cSelecLectureSeule},
         VK_DELETE,
         false,
         false},
        {"F2 with the pencil", {cSelecAvecCheck, cSelecEditableCrayon}, VK_F2, false, true},
        {"F2 without the pencil", {cSelecAvecCheck, cSelecSupprPoubelle}, VK_F2, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Donnees->Suppressions.clear();
        Donnees->LignesEditees.clear();
        Donnees->Touches.clear();
        TListeSelec* liste = Liste(c.Options);
        // Gives both keys a row to act on, so that an empty result means the option stopped the
        // key and not that nothing was selected.
        liste->SelectionnerLignes({1});
        // DoKeyDown takes the key by reference and may change it, so it works on a copy and the
        // case keeps the value to compare with.
        WORD touche = c.Touche;
        Grille()->DoKeyDown(touche, 0);
        // Compares the whole list of deletions, so a second request for the same key would fail
        // here even if the first one was right.
        EXPECT_EQ(Donnees->Suppressions,
                  c.Supprime ? std::vector<Lignes>{{1}} : std::vector<Lignes>{});
        EXPECT_EQ(Donnees->LignesEditees,
                  c.Edite ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
        EXPECT_EQ(Donnees->Touches, std::vector<WORD>{c.Touche});
    }
}

}  // namespace
}  // namespace vx::tests
