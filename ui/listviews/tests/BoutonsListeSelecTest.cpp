// The selection list's sort row, the enabled state of its tool buttons, its
// context-menu procedure and its text search, on a real list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/listviews/tests/ListeSelecEssai.h"

namespace vx::tests {
namespace {

// The table content, also noting the sort notices and answering the
// content's own search.
class TContenuBoutons : public TContenuEssai {
public:
    // The answer given to the content's own text search. With -2 the search is handed back to the
    // list; any other value is set by a test, as 3 is in LaRechercheDuContenuPasseDAbord.
    std::int32_t LigneDeTexte = -2;
    void SurChangementTri(TListeSelec*) override { Journal.push_back("SurChangementTri"); }
    void ApresChangementTri(TListeSelec*) override { Journal.push_back("ApresChangementTri"); }
    std::int32_t GetLigneDeTexte(TListeSelec*, const String&) override { return LigneDeTexte; }

    // Editing, deletion and moves, noted; the rows a move may go to.
    std::vector<std::int32_t> DeplacementsRefuses;
    // Accepts the opening and the confirming phase and answers false to the others. It leaves no
    // trace in the journal, so the pencil is observed through Editer alone.
    bool EditerPlusieurs(TListeSelec*, TypeEtatValidation APhase, std::int32_t&) override {
        return APhase == cValidationDebut || APhase == cValidationOk;
    }
    bool Editer(TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&) override {
        Journal.push_back("Editer");
        return true;
    }
    // Has to agree, since the bin's case expects Supprimer to be asked right after this question.
    bool AutoriserSuppression(TListeSelec*, const TLignesSelec&, String&) override {
        Journal.push_back("AutoriserSuppression");
        return true;
    }
    // Notes the call and removes nothing. NbLignes stays as it was, so the arrow cases that run
    // after the bin still find row 2 with a neighbour on both sides.
    bool Supprimer(TListeSelec*, const TLignesSelec&) override {
        Journal.push_back("Supprimer");
        return false;
    }
    // Looks at the destination row alone: with DeplacementsRefuses at {3}, row 2 may not go down
    // to 3 but may still go up to 1.
    bool AutoriserDeplacement(TListeSelec*, const TypeCoordListeSelec&,
                              const TypeCoordListeSelec& ADestination, bool) override {
        return std::count(DeplacementsRefuses.begin(), DeplacementsRefuses.end(),
                          ADestination.Rang) == 0;
    }
    std::int32_t DeplacerLigne(TListeSelec*, const TypeCoordListeSelec&,
                               const TypeCoordListeSelec&) override {
        Journal.push_back("DeplacerLigne");
        return -1;
    }
};

// Keeps one content per test and attaches lists to it. Tests steer the list through the content's
// public fields and read back what the list asked from Journal.
class BoutonsListeSelecTest : public ListeSelecEssai {
protected:
    BoutonsListeSelecTest() : Boutons(Creer<TContenuBoutons>()) {}

    // Columns 1 and 3 of ALignes rows (texts of column 1: "Alpha", "Beta",
    // "Mu", "Zeta" for the first four) attached with AOptions.
    TListeSelec* ListeAttachee(const TypeOptionsListeSelec& AOptions, std::int32_t ALignes = 5) {
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({1, 3}, {80, 80});
        liste->SetColonnesEditables({3});
        // The rows and their texts are in place before SetContenu, so the list finds a complete
        // table when it attaches. Textes[1] gets at most the five names: 4 rows leave out "Zz", 0
        // rows leave the column empty, and rows past the fifth get no text here.
        Boutons->NbLignes = ALignes;
        const std::vector<String> noms{u"Alpha", u"Beta", u"Mu", u"Zeta", u"Zz"};
        Boutons->Textes[1].assign(noms.begin(),
                                  noms.begin() + std::min<std::size_t>(noms.size(), ALignes));
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(liste->SetContenu(Boutons.get(), AOptions));
        return liste;
    }

    // Holds the content for the whole test, so it outlives a list that is deleted or detached and
    // can be attached again.
    RefPtr<TContenuBoutons> Boutons;
};

// --- The sort row ---------------------------------------------------------------------------

TEST_F(BoutonsListeSelecTest, LaLigneDeTriMontreSesChoixApresSonLibelle) {
    TListeSelec* liste = ListeAttachee({});
    EXPECT_EQ(liste->LabelPar->Caption(), u"Regrouper par :");
    liste->SetChoixTri({u"Nom", u"Ville"}, 1, [](TListeSelec*, std::int32_t) {});
    liste->Reorganiser();
    ASSERT_TRUE(liste->PanelTri->Visible());
    EXPECT_EQ(liste->ComboBoxTri->ItemIndex(), 1);
    EXPECT_EQ(liste->ComboBoxTri->Left(), liste->LabelPar->Left() + liste->LabelPar->Width() + 3);

    // A longer caption pushes the combo box along.
    const std::int32_t avant = liste->ComboBoxTri->Left();
    // No Reorganiser follows: setting the caption must itself measure the label and move the box.
    liste->SetLibelleTri(u"Regrouper les lignes selon :");
    EXPECT_GT(liste->ComboBoxTri->Left(), avant);
    EXPECT_EQ(liste->ComboBoxTri->Left(), liste->LabelPar->Left() + liste->LabelPar->Width() + 3);

    // With no choices left the whole row disappears, not just the box.
    liste->SetChoixTri({}, -1, nullptr);
    liste->Reorganiser();
    EXPECT_FALSE(liste->PanelTri->Visible());
}

// The sort box takes the width its items need, within what the grid leaves
// right of its left edge; a grid that leaves it nothing keeps its width.
TEST_F(BoutonsListeSelecTest, LaBoiteDeTriPrendLaLargeurDeSesChoixDansLaLargeurDeLaGrille) {
    TListeSelec* liste = ListeAttachee({});
    TVXComboBox& boite = *liste->ComboBoxTri;
    const std::vector<String> longs{u"Nom",
                                    u"Établissement scolaire de rattachement de l'élève inscrit"};
    struct Cas {
        const char* Nom;
        std::vector<String> Choix;
        // Stated by hand for each case and compared with the measured widths below, so a change of
        // font or grid size cannot quietly turn both cases into the same one.
        bool Coupee;  // the items need more than the grid leaves
    };
    for (const Cas& c : {Cas{"short items", {u"Nom", u"Ville"}, false},
                         Cas{"an item wider than the grid", longs, true}}) {
        SCOPED_TRACE(c.Nom);
        liste->SetChoixTri(c.Choix, 0, [](TListeSelec*, std::int32_t) {});
        liste->Reorganiser();
        // Read after Reorganiser, because the box's left edge depends on the layout of the caption
        // before it.
        const std::int32_t place = liste->ListeChoix->Width() - boite.Left();
        const std::int32_t besoin = boite.LargeurContenu();
        ASSERT_GT(place, 0);
        ASSERT_EQ(besoin > place, c.Coupee) << besoin << " for " << place;
        // A width that neither case expects, so the right one can only come from the MajBoutons
        // call that follows.
        boite.SetWidth(5);
        liste->MajBoutons();
        EXPECT_EQ(boite.Width(), std::min(place, besoin));
    }

    // A caption that pushes the box past the grid's right edge.
    boite.SetLeft(liste->ListeChoix->Width());
    boite.SetWidth(42);
    liste->MajBoutons();
    EXPECT_EQ(boite.Width(), 42) << "no room at all: the box is left as it is";
}

TEST_F(BoutonsListeSelecTest, UnChangementDeTriPrevientLeContenuAvantEtApresLaProcedure) {
    TListeSelec* liste = ListeAttachee({cSelecAvecCheck, cSelecSupprPoubelle});
    std::vector<std::int32_t> positions;
    // The lambda holds references to locals of this test, so it must not be called once the test
    // has returned. It writes into the content's journal to place itself between the two notices.
    liste->SetChoixTri({u"Nom", u"Ville", u"Code"}, 0, [&](TListeSelec* AListe, std::int32_t A) {
        EXPECT_EQ(AListe, liste);
        Boutons->Journal.push_back("procedure");
        positions.push_back(A);
    });
    liste->SelectionnerLignes({1, 2});
    ASSERT_EQ(liste->ListeChoix->GetNombreSelections(), 2);
    // Attaching and selecting may have left entries; the order checked below must start with the
    // sort change.
    Boutons->Journal.clear();

    // The user's choice in the box.
    liste->ComboBoxTri->SetItemIndex(2);
    // The handler is called by hand after the index is set. Finding exactly {2} in positions shows
    // that the procedure ran once and received the new index.
    liste->ComboBoxTri->OnChange(liste->ComboBoxTri);
    EXPECT_EQ(positions, (std::vector<std::int32_t>{2}));
    const std::vector<std::string> attendu{"SurChangementTri", "procedure", "ApresChangementTri"};
    EXPECT_EQ(std::vector<std::string>(Boutons->Journal.begin(), Boutons->Journal.begin() + 3),
              attendu);
    EXPECT_EQ(liste->ListeChoix->GetNombreSelections(), 0)
        << "the row selection of a check list named rows of the former order";
    EXPECT_TRUE(liste->PanelTri->Visible()) << "the layout pass ran";

    // Without a procedure the content still hears of it.
    liste->SetChoixTri({u"Nom"}, 0, nullptr);
    Boutons->Journal.clear();
    // Enters the handler directly, with no index change. The calls are counted rather than
    // ordered, as there is no procedure to stand between them.
    liste->ComboBoxTriChange();
    EXPECT_EQ(Boutons->Appels("SurChangementTri"), 1);
    EXPECT_EQ(Boutons->Appels("ApresChangementTri"), 1);
}

// --- Tool buttons ---------------------------------------------------------------------------

TEST_F(BoutonsListeSelecTest, LesBoutonsSuiventLesLignesSelectionnees) {
    struct Cas {
        const char* Nom;
        TLignesSelec Selection;
        // The rows whose column 3 the content keeps read-only.
        std::vector<std::int32_t> LectureSeule;
        bool Poubelle, Crayon;
    };
    // The bin needs a selection and nothing more, while the pencil needs one selected row whose
    // column 3 can be edited. With {2, 4} selected, freeing either row is enough, so the list may
    // not judge by the first or the last one alone; with all five rows read-only, the pencil goes
    // off and the bin stays on.
    const Cas cas[] = {
        {"no row selected", {}, {}, false, false},
        {"row 4 editable", {2, 4}, {0, 1, 2, 3}, true, true},
        {"row 2 editable", {2, 4}, {0, 1, 3, 4}, true, true},
        {"no editable cell", {2, 4}, {0, 1, 2, 3, 4}, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set before the list is attached, so that no answer from the previous case is used. Every
        // column but 3 is read-only, which leaves column 3 to decide the pencil.
        Boutons->SurEstEnLectureSeule = [&](TListeSelec*, std::int32_t AColonne,
                                            std::int32_t ALigne) {
            return AColonne != 3 ||
                   std::count(c.LectureSeule.begin(), c.LectureSeule.end(), ALigne) > 0;
        };
        TListeSelec* liste =
            ListeAttachee({cSelecAvecCheck, cSelecSupprPoubelle, cSelecEditableCrayon});
        liste->SelectionnerLignes(c.Selection);
        liste->MajBoutons();
        EXPECT_EQ(liste->ListeChoix->GetBouton(bPoubelle)->Enabled(), c.Poubelle);
        EXPECT_EQ(liste->ListeChoix->GetBouton(bCrayon)->Enabled(), c.Crayon);
        // Each case works on a fresh list; the content stays with the fixture and is attached to
        // the next one.
        delete liste;
    }
}

TEST_F(BoutonsListeSelecTest, LesBoutonsDEditionAppellentLeContenu) {
    struct Cas {
        TypeBoutonInterne Bouton;
        // The content calls expected from one click, in order. Other journal entries are ignored.
        std::vector<std::string> Questions;
    };
    const Cas cas[] = {
        {bCrayon, {"Editer"}},
        {bPoubelle, {"AutoriserSuppression", "Supprimer"}},
        {bFlecheBas, {"DeplacerLigne"}},
        {bFlecheHaut, {"DeplacerLigne"}},
    };
    // A check list with row actions: the buttons act on the grid's selection.
    TListeSelec* liste = ListeAttachee(
        {cSelecAvecCheck, cSelecEditableCrayon, cSelecSupprPoubelle, cSelecAvecBoutonsFleches});
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Bouton));
        // Row 2 is in the middle of five, so both arrows have somewhere to go. The selection is
        // made again for each button, since the click before may have changed it.
        liste->SelectionnerLignes({2});
        // Cleared after the selection, so that only what the click causes is compared.
        Boutons->Journal.clear();
        TVXSkinListeBoutonImage* bouton =
            liste->ListeChoix->AscenseurVertical()->GetBouton(c.Bouton);
        ASSERT_TRUE(bouton->Visible());
        bouton->Click();
        std::vector<std::string> questions;
        // Filtering keeps order and repeats: a Supprimer that came before AutoriserSuppression, or
        // came twice, would fail the comparison.
        for (const std::string& q : Boutons->Journal)
            if (std::count(c.Questions.begin(), c.Questions.end(), q) > 0) questions.push_back(q);
        EXPECT_EQ(questions, c.Questions);
    }

    // Attached again without the options: the hidden buttons keep no
    // handler into the list.
    ASSERT_TRUE(liste->SetContenu(Boutons.get(), {}));
    EXPECT_FALSE(liste->ListeChoix->OnBoutonCrayonClick);
    EXPECT_FALSE(liste->ListeChoix->OnBoutonPoubelleClick);
    EXPECT_FALSE(liste->ListeChoix->OnBoutonFlecheClick);
    EXPECT_FALSE(liste->ListeChoix->SurUpdateEtatBoutonsFleches);
}

TEST_F(BoutonsListeSelecTest, LesFlechesSuiventLaLigneEtLesDeplacementsPermis) {
    struct Cas {
        const char* Nom;
        TLignesSelec Selection;
        std::vector<std::int32_t> Refuses;
        bool Haut, Bas;
    };
    // The list has five rows, 0 to 4, so row 0 has nothing above it and row 4 nothing below. In
    // the refused case row 2 would go down to 3, which the content rejects, while 1 stays open.
    // Two selected rows turn both arrows off even though each could move alone.
    const Cas cas[] = {
        {"first row", {0}, {}, false, true},    {"last row", {4}, {}, true, false},
        {"middle row", {2}, {}, true, true},    {"move down refused", {2}, {3}, true, false},
        {"two rows", {1, 2}, {}, false, false}, {"no row", {}, {}, false, false},
    };
    TListeSelec* liste = ListeAttachee({cSelecAvecCheck, cSelecAvecBoutonsFleches});
    TVXAscenseurVListe* bande = liste->ListeChoix->AscenseurVertical();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set before ActualiserEtatBoutons, which asks the content again whether the moves are
        // allowed.
        Boutons->DeplacementsRefuses = c.Refuses;
        liste->SelectionnerLignes(c.Selection);
        liste->ListeChoix->ActualiserEtatBoutons();
        EXPECT_EQ(bande->GetBouton(bFlecheHaut)->Enabled(), c.Haut);
        EXPECT_EQ(bande->GetBouton(bFlecheBas)->Enabled(), c.Bas);
    }
}

TEST_F(BoutonsListeSelecTest, UneListeSimpleActiveLaPoubelleSurSonChoix) {
    TListeSelec* liste = ListeAttachee({cSelecSupprPoubelle});
    EXPECT_FALSE(liste->ListeChoix->GetBouton(bPoubelle)->Enabled()) << "nothing chosen";
    // Without cSelecAvecCheck the choice is set through the checked state. No MajBoutons call
    // follows: the bin has to be updated by the change itself.
    liste->SetEtatsCoches({3}, {});
    EXPECT_TRUE(liste->ListeChoix->GetBouton(bPoubelle)->Enabled());
}

TEST_F(BoutonsListeSelecTest, LeBoutonDeDeploiementSEnfonceSansClic) {
    TListeSelec* liste = ListeAttachee({});
    std::int32_t clics = 0;
    // Counts clicks on the button, so that a state change made by simulating a click would show
    // up.
    liste->ListeChoix->OnBoutonDeploiementClick = [&](TControl*) { ++clics; };
    TVXFlatBoutonImage* bouton = liste->ListeChoix->GetBouton(bDeploiement);
    liste->SetDeploye(true);
    EXPECT_TRUE(bouton->GetDown());
    liste->SetDeploye(false);
    EXPECT_FALSE(bouton->GetDown());
    EXPECT_EQ(clics, 0);
}

// --- Context menu ---------------------------------------------------------------------------

TEST_F(BoutonsListeSelecTest, LeMenuContextuelRecoitLesLignesSelectionnees) {
    TListeSelec* liste = ListeAttachee({cSelecAvecCheck, cSelecSupprPoubelle});
    liste->SelectionnerLignes({1, 3});
    std::vector<TLignesSelec> recues;
    TVXPopupMenu* menuRecu = nullptr;
    liste->SetPopupMenuProc(
        [&](TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes) {
            EXPECT_EQ(AListe, liste);
            // Kept for the checks after the openings. The assertion on the size of recues comes
            // first and stops the test if the procedure never ran and this pointer is still null.
            menuRecu = AMenu;
            recues.push_back(ALignes);
            RefPtr<TMenuItem> item(Creer<TMenuItem>());
            item->Caption = u"Dupliquer";
            AMenu->Items().Add(item);
        });
    TMenuContextuel* modele = liste->ListeChoix->GetMenuContextuel();
    // Each opening empties the menu, then the procedure fills it.
    modele->Construire();
    // The second opening is what proves the emptying: without it the menu would hold two
    // "Dupliquer" items instead of one.
    modele->Construire();
    ASSERT_EQ(recues.size(), 2u);
    EXPECT_EQ(recues[0], (TLignesSelec{1, 3}));
    EXPECT_EQ(menuRecu, liste->ListeChoix->GetPopupMenu());
    ASSERT_EQ(menuRecu->Items().Count(), 1);
    EXPECT_EQ(menuRecu->Items().Items(0)->Caption, u"Dupliquer");

    // An emptied procedure leaves the grid's own menu.
    liste->SetPopupMenuProc(nullptr);
    modele->Construire();
    // Still two calls, so the removed procedure was not run, and the item it had added at the
    // previous opening is gone.
    EXPECT_EQ(recues.size(), 2u);
    EXPECT_EQ(menuRecu->Items().Count(), 0);
}

// --- Text search ----------------------------------------------------------------------------

TEST_F(BoutonsListeSelecTest, RechercheParOrdreOuParDebutDeTexte) {
    TListeSelec* liste = ListeAttachee({}, 4);
    // Left empty, a filter accepts every row.
    const TFiltreLigneSelec tout;
    const TFiltreLigneSelec sans2 = [](std::int32_t ALigne) { return ALigne != 2; };
    const TFiltreLigneSelec sans3 = [](std::int32_t ALigne) { return ALigne != 3; };
    const TFiltreLigneSelec aucune = [](std::int32_t) { return false; };
    struct Cas {
        const char16_t* Texte;
        bool ParOrdre;
        std::int32_t Debut;
        const TFiltreLigneSelec* Filtre;
        std::int32_t Ligne;
    };
    // The rows are 0 "Alpha", 1 "Beta", 2 "Mu", 3 "Zeta". By order, "m" passes over Alpha and Beta
    // and stops at 2; with row 2 filtered out it goes on to 3. "zz" sorts after all four and falls
    // back on the last accepted row: 3, or 2 when row 3 is refused. By prefix there is no such
    // fallback, and a miss gives -1.
    const Cas cas[] = {
        {u"m", true, 0, &tout, 2},           // the first row not sorting before "m"
        {u"zz", true, 0, &tout, 3},          // everything sorts before: the last row
        {u"MU", true, 0, &tout, 2},          // case ignored
        {u"be", false, 0, &tout, 1},         // prefix
        {u"BE", false, 0, &tout, 1},         //
        {u"x", false, 0, &tout, -1},         // no prefix matches
        {u"Alphabet", false, 0, &tout, -1},  // longer than the text
        {u"be", false, 2, &tout, -1},        // rows before the start are not looked at
        {u"a", true, 2, &tout, 2},           //
        {u"m", true, 0, &sans2, 3},          // a filtered row is passed over
        {u"zz", true, 0, &sans3, 2},         // the last accepted row
        {u"zz", true, 9, &tout, 3},          // a start past the rows still ends on the last
        {u"zz", true, 0, &aucune, -1},       //
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.ParOrdre ? "by order, start " : "by prefix, start ")
                                        << c.Debut << ", row expected " << c.Ligne);
        EXPECT_EQ(liste->RechercherLigne(c.Texte, c.ParOrdre, c.Debut, 1, *c.Filtre), c.Ligne);
    }
}

TEST_F(BoutonsListeSelecTest, UneListeVideNeTrouveRien) {
    TListeSelec* liste = ListeAttachee({}, 0);
    // The fallback on the last row needs a row to exist, so an empty list gives -1 by order too.
    EXPECT_EQ(liste->RechercherLigne(u"a", true, 0, 1, {}), -1);
    EXPECT_EQ(liste->RechercherLigne(u"a", false, 0, 1, {}), -1);
}

TEST_F(BoutonsListeSelecTest, LaRechercheDuContenuPasseDAbord) {
    TListeSelec* liste = ListeAttachee({}, 4);
    EXPECT_EQ(liste->ChercherLigneDeTexte(u"be"), -2) << "the content leaves it to the list";
    // Row 3 is "Zeta" and does not start with "be", so getting 3 back shows that the content's
    // answer is taken as it is, ahead of any comparison of texts.
    Boutons->LigneDeTexte = 3;
    EXPECT_EQ(liste->ChercherLigneDeTexte(u"be"), 3);
    // Detached, the list asks no content.
    liste->DetacherContenu();
    // LigneDeTexte is still 3 and the content still holds "Beta", so both -1 results come from the
    // detachment and not from a lack of data.
    EXPECT_EQ(liste->ChercherLigneDeTexte(u"be"), -1);
    EXPECT_EQ(liste->RechercherLigne(u"be", false, 0, 1, {}), -1);
}

}  // namespace
}  // namespace vx::tests
