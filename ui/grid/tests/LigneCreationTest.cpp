// The creation row: the requests to the owner, the creation sequence over
// scripted column editors (passes, steps, hidden columns, cancelling, a
// failing editor), the active-cell mark and the pop-up menu put aside while
// a cell is edited, and the band's pixels (none without captions; the
// glyph, the left line and the caption that fits), with a grab saved for
// review.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <stdexcept>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/tests/ColonneEditionEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::ListeEssai;
using tests::TColonneScriptee;
using tests::TReponseEdition;
using tests::TScriptEdition;

// An answer holds the key that closes the editor, then whether the edit is validated. A third
// member, left to its default here, makes the editor throw; the failing-editor test sets it.
constexpr TReponseEdition kValide{tvRetour, true};
constexpr TReponseEdition kTabulation{tvTabulationAvant, true};
constexpr TReponseEdition kAnnule{tvAucune, false};

// A list with scripted columns, one title row that is the creation row,
// and five data rows; nothing selected, the current cell on data row 3.
struct CreationEssai {
    // Declaration order matters: G is bound through Essai.Grille, so Essai must be initialised
    // before it.
    ListeEssai Essai;
    TScriptEdition Script;
    // Plain pointers for the tests to reach a column by its creation index. The grid takes
    // ownership in AjouterColonne, so they are valid only while it keeps the columns.
    std::vector<TColonneScriptee*> Colonnes;
    int Clics = 0;
    int Terminaisons = 0;
    TVelmontListe& G = *Essai.Grille;

    // The handlers set below capture this, so the fixture has to stay where it was built: a copy
    // or a move would leave them counting in the old object.
    explicit CreationEssai(std::initializer_list<const char16_t*> ANoms = {u"A", u"B", u"C"}) {
        Script.Grille = Essai.Grille;
        for (const char16_t* nom : ANoms) {
            auto colonne = std::make_unique<TColonneScriptee>(nom, Script);
            Colonnes.push_back(colonne.get());
            G.AjouterColonne(std::move(colonne));
        }
        // The option is added to those already set, whereas LesQuatreRequetes replaces the whole
        // set.
        G.SetKlxOptions(G.KlxOptions() + TKlxOptions{AvecCreation});
        // Counted from FixedRows so that there are five data rows whatever the titles take. With
        // one title row that is 6 rows, data on 1 to 5, and the cell focused next is (1, 3).
        G.SetRowCount(G.FixedRows() + 5);
        G.FocusCell(1, G.FixedRows() + 2, true);
        Essai.Liste->OnClick = [this](TControl*) { ++Clics; };
        Essai.Liste->SurTerminerEdition = [this](TComponent*) { ++Terminaisons; };
    }
    // The creation row is the last fixed row, just above the data: with one title row, 1 - 1 = 0.
    std::int32_t LigneCreation() const { return G.FixedRows() - 1; }
    // Answers go to the end of the queue and each edit uses one up. What is left in
    // Script.Reponses afterwards therefore tells how many edits did not take place.
    void Repondre(std::initializer_list<TReponseEdition> AReponses) {
        Script.Reponses.insert(Script.Reponses.end(), AReponses);
    }
};

TEST(LigneCreation, LaSeuleLigneDeTitreEstLaLigneDeCreation) {
    CreationEssai essai;
    ASSERT_EQ(essai.G.FixedRows(), 1);
    EXPECT_EQ(essai.LigneCreation(), 0);
    // No request handler is set, so acceptance comes from the grid's own checks: the option is on
    // and the cell is on the creation row.
    EXPECT_TRUE(essai.G.DemanderCreation({1, 0}));
    EXPECT_FALSE(essai.G.DemanderCreation({1, 1})) << "the first data row";
}

TEST(LigneCreation, UnClicPendantQueLaBarreDeRechercheSAfficheNeCreeRien) {
    CreationEssai essai;
    // The owner would accept, so the refusal can only come from the search bar being shown.
    essai.Essai.Liste->SurRequeteCreation = [](TComponent*, TListCoord) { return true; };
    essai.Essai.Liste->SetBarreRecherche(true, u"dup");
    // Answers are ready although none should be used: a sequence started by mistake would run and
    // leave notes, which the empty Notes check would catch.
    essai.Repondre({kValide, kValide, kValide});
    const TListCoord avant = essai.G.Current();

    essai.G.EntrerLigneCreation(1);

    EXPECT_TRUE(essai.Script.Notes.empty());
    EXPECT_EQ(essai.G.ActionsEnAttente(), 0);
    EXPECT_EQ(essai.G.Current(), avant);
    EXPECT_EQ(essai.Clics, 1) << "a refused click is still the panel's click";
    EXPECT_EQ(essai.Terminaisons, 0);
}

TEST(LigneCreation, TroisColonnesValideesSontEditeesDansLOrdrePuisLeProprietaireDecide) {
    CreationEssai essai;
    int demandes = 0;
    // Called once at the end of each pass, with the grid as sender. Three notes exist at the first
    // call and six at the second; returning true asks for another pass over the same columns.
    essai.Essai.Liste->SurTerminerCreation = [&](TComponent* ASender) {
        EXPECT_EQ(ASender, &essai.G);
        EXPECT_EQ(essai.Script.Notes.size(), demandes == 0 ? 3u : 6u);
        return ++demandes == 1;  // one more row, then no more
    };
    // A data row is selected beforehand; otherwise the zero count checked at the end would hold
    // without the creation clearing anything.
    essai.G.SelectionnerLignes(std::vector<std::int32_t>{2});
    const TListCoord avant = essai.G.Current();
    ASSERT_GE(avant.Y, essai.G.FixedRows());
    // Two passes of three columns need six answers. The seventh is a spare that must remain, and
    // the Tab in second place shows that it leads from B to C as Enter would.
    essai.Repondre({kValide, kTabulation, kValide, kValide, kValide, kValide, kValide});

    // The column clicked does not choose the start: the click is on column 1, yet the first edit
    // is in column 0, where the sequence begins.
    essai.G.EntrerLigneCreation(1);

    EXPECT_EQ(essai.Script.Cellules(),
              (std::vector<std::string>{"A@0,0", "B@1,0", "C@2,0", "A@0,0", "B@1,0", "C@2,0"}));
    EXPECT_EQ(demandes, 2);
    EXPECT_EQ(essai.Script.Reponses.size(), 1u) << "no seventh edit";
    // Each note is a snapshot taken while its editor was open. The state has to be read there,
    // since the pending action, the edited cell and the current cell are all put back before
    // EntrerLigneCreation returns.
    for (const auto& note : essai.Script.Notes) {
        EXPECT_EQ(note.ActionsEnAttente, kActionCreation);
        EXPECT_TRUE(note.EnEdition);
        EXPECT_EQ(note.CelluleEditee, (TListCoord{note.Col, note.Row}));
        EXPECT_EQ(note.Courante, (TListCoord{note.Col, note.Row}));
    }
    EXPECT_EQ(essai.G.LignesSelectionnees().Count(), 0) << "a new row starts unselected";
    EXPECT_EQ(essai.G.Current(), avant) << "the cell current before";
    EXPECT_EQ(essai.G.ActionsEnAttente(), 0);
    EXPECT_FALSE(essai.G.EnEdition());
    EXPECT_FALSE(essai.G.EnSaisie());
    // (-1, -1) stands for no edited cell.
    EXPECT_EQ(essai.G.CelluleEditee(), (TListCoord{-1, -1}));
    // The end-of-edit notice comes once for the whole sequence, not once for each of the six
    // edits.
    EXPECT_EQ(essai.Terminaisons, 1);
    EXPECT_EQ(essai.Clics, 0) << "no click notice after a creation sequence";
}

TEST(LigneCreation, AnnulerLePremierEditeurTermineLaCreation) {
    CreationEssai essai;
    int demandes = 0;
    // Returns true whenever it is called, so if a cancelled edit did reach the owner, a second
    // pass would start and show up as further notes.
    essai.Essai.Liste->SurTerminerCreation = [&](TComponent*) { return ++demandes > 0; };
    essai.Repondre({kAnnule, kValide, kValide});

    essai.G.EntrerLigneCreation(2);

    EXPECT_EQ(essai.Script.Cellules(), (std::vector<std::string>{"A@0,0"}));
    EXPECT_EQ(demandes, 0) << "the owner is not asked for another row";
    // The cell focused by the fixture, column 1 and row 1 + 2, is current again after a cancelled
    // creation too.
    EXPECT_EQ(essai.G.Current(), (TListCoord{1, 3}));
    EXPECT_EQ(essai.G.ActionsEnAttente(), 0);
    EXPECT_EQ(essai.Terminaisons, 1);
}

TEST(LigneCreation, LesColonnesMasqueesOuNonEditablesSontSauteesSansFinirLaPasse) {
    CreationEssai essai({u"A", u"B", u"C", u"D"});
    // Columns are hidden by their Numero, not by their place in the grid, which changes as others
    // are hidden.
    essai.G.SetColonneVisible(essai.Colonnes[1]->Numero, false);
    // C stays visible and keeps its grid column; only its editing is refused. The two ways of
    // being skipped are thus tested side by side.
    essai.Colonnes[2]->SetEditableParProcedure(false);
    essai.Essai.Liste->SurTerminerCreation = [](TComponent*) { return false; };
    // One answer more than the two edits expected, so that an edit wrongly opened on B or C would
    // be answered and noted.
    essai.Repondre({kValide, kValide, kValide});

    essai.G.EntrerLigneCreation(1);

    // B hidden: C and D move one grid column left.
    EXPECT_EQ(essai.Script.Cellules(), (std::vector<std::string>{"A@0,0", "D@2,0"}));
}

TEST(LigneCreation, UneEntreeNulleDeLaSequenceFinitLaPasse) {
    CreationEssai essai;
    // The zero takes the place where B would come second. The pass stops there instead of skipping
    // on to C, unlike a hidden or read-only column, which is stepped over.
    essai.G.DefinirSequenceCreation(0, 2);
    int demandes = 0;
    // The count never falls below zero, so this returns false and allows one pass only, while
    // still recording that the question was asked.
    essai.Essai.Liste->SurTerminerCreation = [&](TComponent*) { return ++demandes < 0; };
    essai.Repondre({kValide, kValide, kValide});

    essai.G.EntrerLigneCreation(1);

    EXPECT_EQ(essai.Script.Cellules(), (std::vector<std::string>{"A@0,0"}));
    EXPECT_EQ(demandes, 1) << "the pass went through: the owner decides";
}

TEST(LigneCreation, LePasSuitLaToucheOuLeProprietaire) {
    {
        SCOPED_TRACE("without handler: Enter and Tab go on, an arrow stays on the column");
        CreationEssai essai;
        essai.Essai.Liste->SurTerminerCreation = [](TComponent*) { return false; };
        // Four answers for three columns: the down arrow validates A but gives no step, so A opens
        // again; Tab then leads to B, Enter to C, and the last Enter ends the pass.
        essai.Repondre({{tvFlecheBas, true}, kTabulation, kValide, kValide});
        essai.G.EntrerLigneCreation(1);
        EXPECT_EQ(essai.Script.Cellules(),
                  (std::vector<std::string>{"A@0,0", "A@0,0", "B@1,0", "C@2,0"}));
    }
    {
        SCOPED_TRACE("the owner's step");
        CreationEssai essai;
        essai.Essai.Liste->SurTerminerCreation = [](TComponent*) { return false; };
        std::vector<std::pair<TListCoord, TypeToucheDeValidation>> vus;
        // The owner writes its step into AOffset. It arrives as (0, 0) for the arrow and for Enter
        // alike, so the handler starts from no step rather than from the one the key would give.
        essai.Essai.Liste->SurContinuerEdition = [&](TComponent*, const TListCoord& ACellule,
                                                     TypeToucheDeValidation ATouche,
                                                     TListCoord& AOffset) {
            vus.emplace_back(ACellule, ATouche);
            EXPECT_EQ(AOffset, (TListCoord{0, 0}));
            // From column 0 a step of 2 lands on C and passes over B. From C the same step goes
            // beyond the last column and the pass ends.
            AOffset.X = 2;
        };
        essai.Repondre({{tvFlecheHaut, true}, kValide});
        essai.G.EntrerLigneCreation(1);
        EXPECT_EQ(essai.Script.Cellules(), (std::vector<std::string>{"A@0,0", "C@2,0"}));
        // The handler is asked after the last column too: one call for A and one for C.
        ASSERT_EQ(vus.size(), 2u);
        EXPECT_EQ(vus[0].first, (TListCoord{0, 0}));
        // An up arrow would leave the row on A without a handler; here the owner's step prevails
        // over the key.
        EXPECT_EQ(vus[0].second, tvFlecheHaut);
    }
}

// Without the owner's step a created row goes on to the next column of
// the sequence only on Enter or Tab; every other key gives no step and
// edits the same column again. The grid's own step says so while the row
// is created.
TEST(LigneCreation, SansGestionnaireSeulesEntreeEtTabulationPassentALaColonneSuivante) {
    const TypeToucheDeValidation avance[] = {tvRetour, tvTabulationAvant};
    const TypeToucheDeValidation reste[] = {
        tvAucune,     tvFlecheBas, tvPageBas,           tvFin,   tvFlecheDroite,
        tvFlecheHaut, tvPageHaut,  tvTabulationArriere, tvDebut, tvFlecheGauche,
    };
    // One key with its two expected effects: the cell of the second edit, and the step the grid
    // gives for that key during the creation.
    struct TCas {
        TypeToucheDeValidation Touche;
        std::string Suivante;
        TPoint Pas;
    };
    std::vector<TCas> cas;
    for (const TypeToucheDeValidation t : avance) cas.push_back({t, "B@1,0", {1, 0}});
    for (const TypeToucheDeValidation t : reste) cas.push_back({t, "A@0,0", {0, 0}});
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Touche);
        CreationEssai essai;
        essai.Essai.Liste->SurTerminerCreation = [](TComponent*) { return false; };
        std::vector<TPoint> pas;
        // The step is asked for from inside the edit because DeplacementApresSaisie depends on the
        // creation being under way. It is called once per edit, hence two equal entries in pas.
        essai.Script.PendantEdition = [&](const tests::TEditionNotee&) {
            pas.push_back(essai.G.DeplacementApresSaisie(c.Touche));
        };
        // The key under test closes the first edit, and the cancel closes the second. The second
        // note shows where the key led, and the cancel keeps a key that stays on A from opening A
        // again.
        essai.Repondre({{c.Touche, true}, kAnnule});
        essai.G.EntrerLigneCreation(1);
        EXPECT_EQ(essai.Script.Cellules(), (std::vector<std::string>{"A@0,0", c.Suivante}));
        EXPECT_EQ(pas, (std::vector<TPoint>{c.Pas, c.Pas}));
        // Outside a creation Enter moves one row down, (0, 1), instead of one column on.
        EXPECT_EQ(essai.G.DeplacementApresSaisie(tvRetour), (TPoint{0, 1}))
            << "the creation over, the editing loop's table is back";
    }
}

TEST(LigneCreation, SansSequenceLeClicPlaceLaCelluleSurLaLigneDeCreation) {
    ListeEssai essai;  // no columns: no creation sequence
    TVelmontListe& g = *essai.Grille;
    g.SetKlxOptions(g.KlxOptions() + TKlxOptions{AvecCreation});
    g.SetRowCount(g.FixedRows() + 3);
    // The current cell starts on a data row and in another column, so both coordinates have to
    // change for the check on (3, 0) to pass.
    g.FocusCell(2, 2, true);
    int clics = 0;
    essai.Liste->OnClick = [&](TControl*) { ++clics; };

    g.EntrerLigneCreation(3);

    EXPECT_EQ(g.Current(), (TListCoord{3, 0}));
    // With no sequence to run, the creation stays pending after the call returns, whereas a
    // finished, cancelled or failed sequence brings the pending actions back to 0.
    EXPECT_EQ(g.ActionsEnAttente(), kActionCreation) << "the row is being created";
    EXPECT_EQ(clics, 1);
}

TEST(LigneCreation, UnEditeurQuiEchoueLaisseLaGrilleHorsCreationEtRendLeMenu) {
    CreationEssai essai;
    // The test keeps its own reference, so the menu outlives the time it is taken off the list and
    // can be compared afterwards.
    RefPtr<TPopupMenu> menu(Creer<TPopupMenu>());
    essai.Essai.Liste->SetMenuSurgissant(menu);
    // A is validated first, so the second editor throws in the middle of a sequence, with the menu
    // already put aside and the creation pending.
    essai.Repondre({kValide, {tvAucune, false, true}});

    // The exception reaches the caller. The checks below show that the grid's state and the menu
    // are put back on that way out as well.
    EXPECT_THROW(essai.G.EntrerLigneCreation(1), std::runtime_error);

    EXPECT_EQ(essai.Script.Cellules(), (std::vector<std::string>{"A@0,0", "B@1,0"}));
    EXPECT_EQ(essai.Essai.Liste->MenuSurgissant(), menu.get());
    EXPECT_EQ(essai.G.ActionsEnAttente(), 0);
    EXPECT_FALSE(essai.G.EnEdition());
    EXPECT_FALSE(essai.G.EnSaisie());
}

TEST(LigneCreation, LaCelluleActiveOffreSonRectangleEtPrendLeMenu) {
    CreationEssai essai;
    RefPtr<TPopupMenu> menu(Creer<TPopupMenu>());
    essai.Essai.Liste->SetMenuSurgissant(menu);
    essai.Essai.Liste->SurTerminerCreation = [](TComponent*) { return false; };
    // Holds the rectangle as the grid offered it, copied before the handler widens it, so the
    // offer and the result can be checked apart.
    TRect offert;
    // ARect is both input and output: what the handler leaves in it becomes the editing rectangle.
    // The sender is the list here, while the creation handlers receive the grid.
    essai.Essai.Liste->OnEditCustomRect = [&](TComponent* ASender, std::int32_t ACol,
                                              std::int32_t ARow, TRect& ARect) {
        EXPECT_EQ(ASender, essai.Essai.Liste);
        EXPECT_EQ(ACol, 0);
        EXPECT_EQ(ARow, 0);
        offert = ARect;
        ARect.Right += 30;  // the owner's editor is wider than the cell
    };
    // Starts as the menu, not as null: if the callback never ran, the null check below would fail
    // instead of passing by accident.
    TPopupMenu* menuPendant = menu.get();
    essai.Script.PendantEdition = [&](const tests::TEditionNotee&) {
        menuPendant = essai.Essai.Liste->MenuSurgissant();
    };
    essai.Repondre({kAnnule});

    essai.G.EntrerLigneCreation(1);

    ASSERT_EQ(essai.Script.Notes.size(), 1u);
    EXPECT_EQ(offert, essai.G.RectTexteCellule(0, 0, 0, false));
    EXPECT_EQ(essai.Script.Notes[0].RectEdition,
              (TRect{offert.Left, offert.Top, offert.Right + 30, offert.Bottom}));
    EXPECT_EQ(menuPendant, nullptr) << "no list menu over the editor";
    EXPECT_EQ(essai.Essai.Liste->MenuSurgissant(), menu.get());
    // Both rectangles are emptied once the edit is over, so a stale one cannot be taken for an
    // open editor.
    EXPECT_EQ(essai.G.RectEdition(), TRect{});
    EXPECT_EQ(essai.G.RectEditionEcran(), TRect{});
}

TEST(LigneCreation, LesQuatreRequetes) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B", u"C"});
    g.SetRowCount(g.FixedRows() + 3);
    std::vector<std::string> demandes;
    // Read by the handlers at each call through a reference, so the loop changes the owner's
    // answer without setting the handlers again.
    bool reponse = true;
    // Builds one handler per request. ANom is captured by value because it is a parameter and is
    // gone once requete returns; the rest are locals of the test that outlive the calls.
    const auto requete = [&](const char* ANom) {
        return [&, ANom](TComponent* ASender, TListCoord ACellule) {
            EXPECT_EQ(ASender, &g);
            demandes.push_back(std::string(ANom) + " " + std::to_string(ACellule.X) + "," +
                               std::to_string(ACellule.Y));
            return reponse;
        };
    };
    using TDemande = bool (TVelmontListe::*)(const TListCoord&);
    // Reponse is what the owner would answer, Attendu what the request must return. They differ
    // when the grid refuses by itself, and then Demandee is false: the owner is not consulted.
    struct TCas {
        const char* Nom;
        TDemande Demande;
        TKlxOptions Options;
        TListCoord Cellule;
        bool Reponse;
        bool Attendu;
        bool Demandee;  // the owner's handler was asked
    };
    // A missing option refuses each request. Creation wants the title row; deletion and moving
    // refuse it. In fixed column 0 a deletion passes only with AvecSelectionFixedCol, and a move
    // is refused even with that option. Where these checks pass, the owner's answer is the result.
    const TCas cas[] = {
        {"creation", &TVelmontListe::DemanderCreation, {}, {1, 0}, true, false, false},
        {"creation", &TVelmontListe::DemanderCreation, {AvecCreation}, {1, 0}, true, true, true},
        {"creation", &TVelmontListe::DemanderCreation, {AvecCreation}, {1, 0}, false, false, true},
        {"creation", &TVelmontListe::DemanderCreation, {AvecCreation}, {1, 1}, true, false, false},
        {"modification", &TVelmontListe::DemanderModification, {}, {1, 1}, true, false, false},
        {"modification",
         &TVelmontListe::DemanderModification,
         {AvecModification},
         {1, 2},
         false,
         false,
         true},
        {"modification",
         &TVelmontListe::DemanderModification,
         {AvecModification},
         {1, 2},
         true,
         true,
         true},
        {"suppression", &TVelmontListe::DemanderSuppression, {}, {1, 1}, true, false, false},
        {"suppression",
         &TVelmontListe::DemanderSuppression,
         {AvecSuppression},
         {1, 0},
         true,
         false,
         false},
        {"suppression",
         &TVelmontListe::DemanderSuppression,
         {AvecSuppression},
         {0, 1},
         true,
         false,
         false},
        {"suppression",
         &TVelmontListe::DemanderSuppression,
         {AvecSuppression, AvecSelectionFixedCol},
         {0, 1},
         true,
         true,
         true},
        {"suppression",
         &TVelmontListe::DemanderSuppression,
         {AvecSuppression},
         {2, 3},
         false,
         false,
         true},
        {"deplacement", &TVelmontListe::DemanderDeplacement, {}, {1, 1}, true, false, false},
        {"deplacement",
         &TVelmontListe::DemanderDeplacement,
         {AvecDragDrop},
         {1, 0},
         true,
         false,
         false},
        {"deplacement",
         &TVelmontListe::DemanderDeplacement,
         {AvecDragDrop, AvecSelectionFixedCol},
         {0, 1},
         true,
         false,
         false},
        {"deplacement",
         &TVelmontListe::DemanderDeplacement,
         {AvecDragDrop},
         {2, 1},
         false,
         false,
         true},
        {"deplacement",
         &TVelmontListe::DemanderDeplacement,
         {AvecDragDrop},
         {2, 1},
         true,
         true,
         true},
    };
    essai.Liste->SurRequeteCreation = requete("creation");
    essai.Liste->SurRequeteModification = requete("modification");
    essai.Liste->SurRequeteSuppression = requete("suppression");
    essai.Liste->SurRequeteDeplacement = requete("deplacement");
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.Nom) + " at " + std::to_string(c.Cellule.X) + "," +
                     std::to_string(c.Cellule.Y));
        // Replaces all the options, so no case inherits one from the case before.
        g.SetKlxOptions(c.Options);
        demandes.clear();
        reponse = c.Reponse;
        EXPECT_EQ((g.*c.Demande)(c.Cellule), c.Attendu);
        const std::string attendue = std::string(c.Nom) + " " + std::to_string(c.Cellule.X) + "," +
                                     std::to_string(c.Cellule.Y);
        // The whole list is compared: a handler called twice, with another cell or for another
        // request would fail as well as one not called.
        EXPECT_EQ(demandes,
                  c.Demandee ? std::vector<std::string>{attendue} : std::vector<std::string>{});
    }
}

TEST(LigneCreation, SansGestionnaireLesRequetesAcceptentEtLaSuppressionRelaieLePanneau) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B"});
    g.SetRowCount(g.FixedRows() + 2);
    // The options still have to be on: without a handler it is the owner's part that counts as a
    // yes, not the grid's checks.
    g.SetKlxOptions({AvecCreation, AvecModification, AvecSuppression, AvecDragDrop});
    EXPECT_TRUE(g.DemanderCreation({1, 0}));
    EXPECT_TRUE(g.DemanderModification({1, 1}));
    EXPECT_TRUE(g.DemanderDeplacement({1, 1}));
    // Clears what the set-up and the three requests above recorded, so that the single entry
    // expected comes from the deletion request.
    essai.Liste->Appels.clear();
    EXPECT_TRUE(g.DemanderSuppression({1, 1}));
    EXPECT_EQ(essai.Liste->Appels, std::vector<std::string>{"ZonesFixes"})
        << "the panel is laid out again after a deletion request";
}

TEST(LigneCreation, LaZoneReactiveCommenceSelonLaCocheEtLaPremiereColonne) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J"}, 60);
    g.SetKlxOptions({AvecCreation});
    const std::int32_t trait = g.ListLineWidth();
    // The zone starts on the line before the column, hence one line width left of its cell.
    // Evaluated at each call, so the result follows the scroll position at that moment.
    const auto gauche = [&](std::int32_t ACol) { return g.CellRect(ACol, 0, false).Left - trait; };
    struct TCas {
        const char* Nom;
        bool Coche;
        std::int32_t Premiere;
        std::int32_t Defilement;  // the left column
        std::int32_t Attendu;
    };
    // The expected values are computed before the loop scrolls. Column 10 is past the last of the
    // ten, 0 to 9, and counts as no first column: the zone starts at 0. With the check column, it
    // starts after column 0 and its line.
    const TCas cas[] = {
        {"from the grid's left", false, 0, 1, 0},
        {"from a first creation column", false, 2, 1, gauche(2)},
        {"past the last column", false, 10, 1, 0},
        {"after the check column", true, 0, 1, g.GetColWidths(0) + trait},
        {"after the check column, first column 1", true, 1, 1, g.GetColWidths(0) + trait},
        {"the first creation column scrolled away", false, 2, 4, -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        g.SetColonneCoche(c.Coche);
        g.SetPremiereColonneCreation(c.Premiere);
        g.MoveTopLeft(c.Defilement, g.TopRow());
        // Makes sure that the grid really scrolled as far as asked; stopped earlier, it would make
        // the comparison below meaningless.
        ASSERT_EQ(g.LeftCol(), c.Defilement);
        // Scrolled away, the zone starts at the first column shown.
        EXPECT_EQ(g.DebutZoneCreation(), c.Attendu >= 0 ? c.Attendu : gauche(c.Defilement));
    }
}

// --- The band's pixels -------------------------------------------------------

constexpr TColor kCouleurCreation{0xE8F4FF};

// Each test sets the captions or options it needs, then calls Montrer, and only then reads pixels:
// the helpers look at the grid's bitmap and do not paint.
class BandeCreation : public GrilleFenetre {
protected:
    BandeCreation() {
        AjouterColonnes({u"Nom", u"Prénom", u"Classe", u"Âge"}, 90);
        Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation});
        Grille->SetCouleurLigneCreation(kCouleurCreation);
        Grille->SetRowCount(Grille->FixedRows() + 4);
    }
    // Computed afresh at each call, so it follows changes made to the layout since the last one.
    TRect Bande() {
        const TypeInfosDessin info = Info();
        return Grille->RectLibelleCreation(info);
    }
    // Pixels of ARect on the bitmap in exactly ACouleur.
    int Compter(const TRect& ARect, TColor ACouleur) const {
        // Right and bottom are excluded, so adjoining rectangles share no pixel and an empty one
        // gives 0. The match is exact: smoothed edges of a glyph or a letter do not count.
        const TCanvas& canvas = Grille->Bitmap().Canvas();
        int n = 0;
        for (int y = ARect.Top; y < ARect.Bottom; ++y)
            for (int x = ARect.Left; x < ARect.Right; ++x)
                if (canvas.Pixel(x, y) == ACouleur) ++n;
        return n;
    }
    // A square with the band's height as its side, one cell margin in. A band at 0 of height 21
    // with a margin of 2 gives x from 2 up to, not including, 23.
    TRect CarreGlyphe(const TRect& ABande) const {
        const int marge = Grille->GetMargeCellule();
        return {ABande.Left + marge, ABande.Top, ABande.Left + marge + ABande.Hauteur(),
                ABande.Bottom};
    }
    // The x where the caption's text starts, and the width of ATexte in
    // the caption's face.
    int DebutTexte(const TRect& ABande) const {
        // The text starts 1.4 band heights after the margin, with the fraction dropped. For a
        // height of 21 and a margin of 2: 29.4 becomes 29, so x = 31, clear of the glyph's square
        // ending at 23.
        return ABande.Left + Grille->GetMargeCellule() + static_cast<int>(1.4 * ABande.Hauteur());
    }
    // The font is reset before, so that only the face differs from the grid's own font, and again
    // after, so that the measuring face does not stay on the canvas.
    int LargeurTexte(const String& ATexte) {
        Grille->ReinitialiserPoliceCanvas();
        TCanvas& canvas = *Grille->GetCanvasDessin();
        canvas.Font.SetName(u"Arial");
        const int largeur = canvas.TextWidth(ATexte);
        Grille->ReinitialiserPoliceCanvas();
        return largeur;
    }
    // The column lines of the creation row that the band would cover.
    int LignesVisibles(const TRect& ABande) const {
        // Samples one pixel per column boundary, on the row just under the band's top. The last
        // column is left out, and so are boundaries on the band's own edges; a pixel that differs
        // from the background counts as a visible line.
        const TCanvas& canvas = Grille->Bitmap().Canvas();
        const int y = ABande.Top + 1;
        int n = 0;
        for (std::int32_t c = 0; c + 1 < Grille->ColCount(); ++c) {
            const int x = Grille->CellRect(c, Grille->FixedRows() - 1).Right;
            if (x > ABande.Left && x < ABande.Right && canvas.Pixel(x, y) != kCouleurCreation) ++n;
        }
        return n;
    }
};

TEST_F(BandeCreation, SansLibellesAucuneBandeNEstDessinee) {
    Montrer();
    const TRect bande = Bande();
    // The band's rectangle exists even when nothing is drawn in it. Without this check an empty
    // rectangle would make the glyph count 0 for the wrong reason.
    ASSERT_GT(bande.Hauteur(), 0);
    EXPECT_EQ(Compter(CarreGlyphe(bande), Grille->CouleurGlypheCreation()), 0);
    // Four columns have three boundaries between them, and all three must show.
    EXPECT_EQ(LignesVisibles(bande), Grille->ColCount() - 1)
        << "the creation row's cells show their own lines";
    // The creation row shows no column titles: its cells hold only their
    // background and lines.
    const TRect cellule = Grille->CellRect(1, 0);
    // Two pixels are left out on each side to avoid the lines, hence the 4 taken off width and
    // height. The count equals the whole area, so a single pixel of text would fail it.
    EXPECT_EQ(Compter({cellule.Left + 2, cellule.Top + 2, cellule.Right - 2, cellule.Bottom - 2},
                      kCouleurCreation),
              (cellule.Largeur() - 4) * (cellule.Hauteur() - 4));
}

TEST_F(BandeCreation, LaBandeLeGlypheEtLeLibelleSontDessines) {
    Grille->SetLibellesCreation(u"Nouveau", u"Cliquer ici pour ajouter un élève");
    Montrer();
    const TRect bande = Bande();
    ASSERT_GT(bande.Hauteur(), 0);
    EXPECT_EQ(bande.Left, 0);
    EXPECT_EQ(bande.Right, Info().GrilleX - 1);

    EXPECT_GT(Compter(CarreGlyphe(bande), Grille->CouleurGlypheCreation()), 4)
        << "the plus sign's bars";
    EXPECT_EQ(LignesVisibles(bande), 0) << "the band covers the row";
    const int debut = DebutTexte(bande);
    const int longue = LargeurTexte(u"Cliquer ici pour ajouter un élève");
    const int courte = LargeurTexte(u"Nouveau");
    // Requires room for the long caption; without it the short one could rightly be drawn and the
    // checks below would prove nothing.
    ASSERT_LT(debut + longue, bande.Right);
    const int encre =
        DerniereColonneEncre({debut, bande.Top, bande.Right, bande.Bottom}, kCouleurCreation);
    // Ink beyond the end of the short caption can only be the long one; the next check bounds it
    // by the long caption's own width, with a pixel of tolerance.
    EXPECT_GT(encre, debut + courte + 2) << "the long caption fits: it is the one drawn";
    EXPECT_LE(encre, debut + longue + 1);
    // Searched from the glyph square's right edge, so the plus sign is not taken for the first
    // letter.
    EXPECT_GE(PremiereColonneEncre({CarreGlyphe(bande).Right, bande.Top, bande.Right, bande.Bottom},
                                   kCouleurCreation),
              debut - 1);
    // No row is being created: the band is the paint pass's.
    EXPECT_EQ(Grille->ActionsEnAttente(), 0);

    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Creates missing parent folders and also succeeds when the folder is already there, so the
    // test can be run again.
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/ligne-creation.png");
    EXPECT_TRUE(Grille->ImageSurface().save(fichier)) << fichier.toStdString();
}

TEST_F(BandeCreation, UnLibelleLongQuiNeTientPasLaissePlaceAuCourt) {
    // Eighty wide letters exceed the room in the band, which forces the choice of the short
    // caption.
    Grille->SetLibellesCreation(u"Nouveau", String(80, u'W'));
    Montrer();
    const TRect bande = Bande();
    const int debut = DebutTexte(bande);
    const int courte = LargeurTexte(u"Nouveau");
    const int encre =
        DerniereColonneEncre({debut, bande.Top, bande.Right, bande.Bottom}, kCouleurCreation);
    EXPECT_GT(encre, debut);
    // A long caption merely cut off would leave ink far beyond this bound, so the check tells
    // replacing from clipping.
    EXPECT_LE(encre, debut + courte + 1);
}

TEST_F(BandeCreation, UneGrilleDesactiveEcritLeLibelleEnTexteSecondaire) {
    Grille->SetLibellesCreation(u"Nouveau", u"");
    const TColor secondaire = VXJeuxCouleurs::CouleurTexte(false);
    // Both states run on the same grid and Montrer is called in each, so that the pixels read
    // belong to the state just set.
    for (const bool actif : {true, false}) {
        SCOPED_TRACE(actif ? "enabled" : "disabled");
        Grille->SetEnabled(actif);
        Montrer();
        const TRect bande = Bande();
        // Starts at the text, which leaves the plus sign out of the count.
        const TRect texte{DebutTexte(bande), bande.Top, bande.Right, bande.Bottom};
        EXPECT_EQ(Compter(texte, secondaire) > 0, !actif);
    }
}

TEST_F(BandeCreation, LaZoneCommenceALaPremiereColonneDeCreationAvecUnTrait) {
    Grille->SetLibellesCreation(u"Nouveau", u"");
    Grille->SetPremiereColonneCreation(1);
    Montrer();
    const TRect bande = Bande();
    // The zone begins on the line before column 1, so the band's first pixel column is that line
    // and its background starts one pixel further, as the pixels below show.
    EXPECT_EQ(bande.Left, Grille->CellRect(1, 0).Left - Grille->ListLineWidth());
    const TCanvas& canvas = Grille->Bitmap().Canvas();
    const int y = (bande.Top + bande.Bottom) / 2;
    EXPECT_EQ(canvas.Pixel(bande.Left, y), Grille->CouleurLignes());
    EXPECT_EQ(canvas.Pixel(bande.Left + 1, bande.Top + 1), kCouleurCreation);
    // Halfway between the grid's left and the zone, in column 0: the plain background there shows
    // that the creation colour does not spread left.
    EXPECT_EQ(canvas.Pixel(bande.Left / 2, y), Grille->CouleurFond())
        << "left of the creation zone the row is plain";
}

TEST_F(BandeCreation, PendantUneCreationLaBandeNEstPasDessinee) {
    Grille->SetLibellesCreation(u"Nouveau", u"Nouvel élève");
    TScriptEdition script;
    script.Grille = Grille;
    // The fixture's four columns are replaced by a single scripted one, because the band has to be
    // looked at from inside an edit.
    Grille->ViderColonnes();
    auto colonne = std::make_unique<TColonneScriptee>(u"Nom", script);
    Grille->AjouterColonne(std::move(colonne));
    Grille->SetRowCount(Grille->FixedRows() + 2);
    Montrer();
    // The plus sign's middle, clear of the active cell's frame (drawn in
    // the same grey when the list has not the focus).
    const auto centreGlyphe = [this] {
        const TRect carre = CarreGlyphe(Bande());
        return TRect{carre.Left + 4, carre.Top + 4, carre.Right - 4, carre.Bottom - 4};
    };
    // Shows that the sampled area does contain the glyph's colour when the band is drawn;
    // otherwise the zero expected during the edit would mean nothing.
    ASSERT_GT(Compter(centreGlyphe(), Grille->CouleurGlypheCreation()), 0)
        << "the band shows before the creation";
    // -1 cannot come out of Compter, so it shows that the callback never took its measure.
    int glyphePendant = -1;
    int passes = 0;
    Grille->SurEtapePeinture = [&](TComponent*, std::int32_t AEtape, bool&) {
        // Counts only step 1 of a paint, so that a pass is not counted again at its other steps.
        if (AEtape == 1) ++passes;
    };
    script.PendantEdition = [&](const tests::TEditionNotee&) {
        // The edit runs inside EntrerLigneCreation, so the grid has to be repainted from here,
        // before the pixels are read. Without it the bitmap could still hold the band painted
        // before the creation.
        Grille->Invalidate();
        Grille->Update();
        tests::Pomper();
        glyphePendant = Compter(centreGlyphe(), Grille->CouleurGlypheCreation());
    };
    // Sets the whole queue: one cancelled edit, after which the sequence ends.
    script.Reponses = {kAnnule};
    Grille->EntrerLigneCreation(0);
    ASSERT_EQ(script.Notes.size(), 1u);
    // Without a pass during the edit, the glyph count would describe an older picture.
    EXPECT_GT(passes, 0) << "the grid was painted during the edit";
    EXPECT_EQ(glyphePendant, 0);
}

}  // namespace
}  // namespace vx
