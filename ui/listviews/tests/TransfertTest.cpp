// The transfer list's transfers, its host operations on the sides, the
// moves inside the destination and the buttons' states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/boutons/VXButton.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/listviews/tests/TransfertEssai.h"

namespace vx::tests {
namespace {

using Elements = std::vector<std::uint32_t>;

// Gives the tests of the sides and buttons a suite of their own. The lists, the helpers such as
// Remplir and Selectionner, and the ListeChanges counter come from TransfertEssai.
class Transfert_ : public TransfertEssai {};

TEST_F(Transfert_, LaSelectionVaALaDestinationDansLOrdreCroissant) {
    Remplir({3, 7, 9}, {});
    std::vector<Elements> passages;
    Transfert->SurPassageVersDestination = [&](TComponent*, const TElementsTransfert& AElements) {
        passages.push_back(AElements);
    };
    // Rows count from 1, so row 3 is element 9 and row 1 is element 3. They are given highest
    // first to show that the order in the destination does not follow the order of selection.
    Selectionner(Origine, {3, 1});
    Transfert->BoutonVersDestination()->Click();

    EXPECT_EQ(ElementsDestination(), (Elements{3, 9}));
    // One event for the whole transfer, with both elements in it, rather than one event per
    // element.
    EXPECT_EQ(passages, (std::vector<Elements>{{3, 9}}));
    EXPECT_EQ(ElementsOrigine(), (Elements{7}));
    // The elements that arrived are selected on their new side: 3 in row 1 and 9 in row 2.
    EXPECT_EQ(Selection(Destination), (Elements{1, 2}));
    EXPECT_TRUE(Selection(Origine).empty());
    EXPECT_EQ(ListeChanges, 1);
    EXPECT_EQ(Lignes(Origine), 1);
    // The row counts are checked apart from the elements, because a list shows a new length only
    // once it has been given one.
    EXPECT_EQ(Lignes(Destination), 2);
}

TEST_F(Transfert_, UnElementRefuseResteSelectionneALOrigine) {
    Remplir({3, 7, 9}, {});
    std::vector<std::string> questions;
    Transfert->SurRequetePassage = [&](TComponent*, std::uint32_t AElement, TypeRequete ARequete) {
        // Notes the element and the direction asked about: "3>" when 3 is to go with the selection
        // to the destination, "3?" for another kind of request.
        questions.push_back(std::to_string(AElement) + (ARequete == SelecVersDest ? ">" : "?"));
        // 9 is refused, while 3 and 7 may pass.
        return AElement != 9;
    };
    Transfert->SurRequeteTransfert = [&](TComponent*, std::uint32_t ADemandes,
                                         std::uint32_t AAccordes) {
        questions.push_back(std::to_string(ADemandes) + "/" + std::to_string(AAccordes));
        return true;
    };
    Selectionner(Origine, {1, 3});
    // Drops the questions the selection itself may have raised, so that the entries checked below
    // begin with the transfer.
    questions.clear();
    Transfert->TransfererSelectionVersDestination();

    // The transfer's own questions come first; the buttons ask after.
    ASSERT_GE(questions.size(), 3u);
    // The host is asked about the elements one by one, then once about the transfer, with the
    // count asked and the count accepted: 3 and 9 make two, 9 is refused, hence "2/1".
    EXPECT_EQ(std::vector<std::string>(questions.begin(), questions.begin() + 3),
              (std::vector<std::string>{"3>", "9>", "2/1"}));
    EXPECT_EQ(ElementsDestination(), (Elements{3}));
    EXPECT_EQ(ElementsOrigine(), (Elements{7, 9}));
    // 9 was in row 3. With 3 gone the origin is {7, 9}, so the selection has to follow 9 to row 2.
    EXPECT_EQ(Selection(Origine), (Elements{2})) << "the row of 9";
    EXPECT_EQ(Selection(Destination), (Elements{1}));
}

TEST_F(Transfert_, UnTransfertRefuseNeDeplaceRienMaisSignaleLeChangement) {
    Remplir({3, 7, 9}, {4});
    bool passage = false;
    Transfert->SurPassageVersDestination = [&](TComponent*, const TElementsTransfert&) {
        passage = true;
    };
    // The refusal comes at the last question, when the elements themselves have been accepted: no
    // SurRequetePassage is set here.
    Transfert->SurRequeteTransfert = [](TComponent*, std::uint32_t, std::uint32_t) {
        return false;
    };
    Selectionner(Origine, {1});
    Transfert->TransfererSelectionVersDestination();
    Transfert->TransfererToutVersDestination();
    EXPECT_EQ(ElementsOrigine(), (Elements{3, 7, 9}));
    EXPECT_EQ(ElementsDestination(), (Elements{4}));
    EXPECT_FALSE(passage);
    // Two calls, two signals: a host that listens for list changes is told of a transfer even when
    // it was refused.
    EXPECT_EQ(ListeChanges, 2);
}

TEST_F(Transfert_, LaSelectionDeLaDestinationRevientALOrigine) {
    Remplir({1}, {5, 2, 8});
    Elements passage;
    Transfert->SurPassageVersOrigine = [&](TComponent*, const TElementsTransfert& AElements) {
        passage = AElements;
    };
    // Rows 1 and 3 of the destination are 5 and 8. The destination keeps its own order {5, 2, 8},
    // unlike the origin, which is sorted.
    Selectionner(Destination, {1, 3});
    Transfert->BoutonVersOrigine()->Click();
    EXPECT_EQ(ElementsOrigine(), (Elements{1, 5, 8}));
    EXPECT_EQ(ElementsDestination(), (Elements{2}));
    EXPECT_EQ(passage, (Elements{5, 8}));
    // The origin sorts what it receives: 5 and 8 land after 1, in rows 2 and 3.
    EXPECT_EQ(Selection(Origine), (Elements{2, 3}));
    EXPECT_TRUE(Selection(Destination).empty());
    EXPECT_EQ(ListeChanges, 1);
}

TEST_F(Transfert_, ToutVersLaDestination_AvecOuSansSelectionPrealable) {
    for (const bool selectionnerTout : {false, true}) {
        SCOPED_TRACE(selectionnerTout);
        Transfert->Vider();
        Remplir({3, 7}, {4});
        // The origin's selection as the host sees it when told of it.
        std::vector<Elements> selectionsOrigine;
        Transfert->SurSelectionOrigine = [&](TControl*) {
            selectionsOrigine.push_back(Selection(Origine));
        };
        Transfert->SurRequetePassage = [](TComponent*, std::uint32_t AElement, TypeRequete) {
            return AElement != 7;
        };
        Transfert->ToutSelectionnerSurToutTransferer = selectionnerTout;
        // 4 is selected beforehand so that the end of the test can tell whether the destination's
        // selection survived the transfer.
        Selectionner(Destination, {1});
        Transfert->BoutonToutVersDestination()->Click();
        // 3 is appended after 4: the destination does not sort its elements.
        EXPECT_EQ(ElementsDestination(), (Elements{4, 3}));
        EXPECT_EQ(ElementsOrigine(), (Elements{7}));
        // A refused element ends up selected even if the origin had no selection before: 7 moved
        // from row 2 to row 1 when 3 left.
        EXPECT_EQ(Selection(Origine), (Elements{1})) << "the refused 7";
        // Selecting every origin row first is a selection of the origin:
        // the destination's goes.
        const std::vector<Elements> attendues =
            selectionnerTout ? std::vector<Elements>{{1, 2}} : std::vector<Elements>{};
        EXPECT_EQ(selectionsOrigine, attendues);
        // Without the prior selection, 4 stays selected in row 1 and 3 joins it in row 2. With it,
        // the selection of 4 is lost and just the arrived 3 is left, in row 2.
        EXPECT_EQ(Selection(Destination), (selectionnerTout ? Elements{2} : Elements{1, 2}));
    }
}

TEST_F(Transfert_, UnElementPresentDeuxFoisQuitteLesDeuxLignes) {
    struct Cas {
        const char* Nom;
        TypeRequete Requete;
    };
    // Both ways back must give the same result: the selection with both rows of 5, and the whole
    // destination with 2 refused by the host.
    for (const Cas& c :
         {Cas{"<< with both rows selected", SelecVersOrig}, Cas{"< Aucun", ToutVersOrig}}) {
        SCOPED_TRACE(c.Nom);
        Transfert->Vider();
        Remplir({1}, {});
        // AjouterDestination is used because Ajouter would refuse the second 5.
        for (const std::uint32_t e : {5u, 2u, 5u}) Transfert->AjouterDestination(e);
        // AjouterDestination does not refresh, so the list learns of its three rows here, before
        // rows 1 and 3 are selected.
        Transfert->Actualiser();
        Elements passage;
        Transfert->SurPassageVersOrigine = [&](TComponent*, const TElementsTransfert& AElements) {
            passage = AElements;
        };
        // Needed for the second case, where 2 is asked about too and has to stay.
        Transfert->SurRequetePassage = [](TComponent*, std::uint32_t AElement, TypeRequete) {
            return AElement == 5;
        };
        Selectionner(Destination, {1, 3});
        if (c.Requete == SelecVersOrig)
            Transfert->TransfererSelectionVersOrigine();
        else
            Transfert->TransfererToutVersOrigine();
        EXPECT_EQ(ElementsDestination(), (Elements{2}));
        // The origin is a set: two rows of 5 left the destination, but 5 is held once here.
        EXPECT_EQ(ElementsOrigine(), (Elements{1, 5}));
        // The event counts rows rather than distinct elements, so 5 is reported twice.
        EXPECT_EQ(passage, (Elements{5, 5}));
        EXPECT_EQ(Lignes(Destination), 1);
    }
}

// Element 0 may be a real one: a selected row past the side's rows must
// not keep it selected.
TEST_F(Transfert_, UneLigneSelectionneeHorsDuCoteNeGardeAucunElement) {
    // Keeps 4 (row 2), the selected row 5 is past the two rows; 3 arrives.
    Remplir({3}, {0, 4});
    // ElementDeLigne answers 0 for row 5, which is also the real element in row 1.
    Selectionner(Destination, {2, 5});
    Transfert->TransfererToutVersDestination();
    EXPECT_EQ(ElementsDestination(), (Elements{0, 4, 3}));
    // 4 stays in row 2 and 3 arrives in row 3. Had row 5 been read as element 0, row 1 would be
    // selected as well.
    EXPECT_EQ(Selection(Destination), (Elements{2, 3}));

    // Back again: the origin keeps 6 (row 3), row 7 is past; 2 arrives.
    Transfert->Vider();
    Remplir({0, 6}, {2});
    Selectionner(Origine, {2, 7});
    Transfert->TransfererToutVersOrigine();
    EXPECT_EQ(ElementsOrigine(), (Elements{0, 2, 6}));
    // 2 is sorted in between 0 and 6, so the kept 6 stays in row 3 and the new 2 takes row 2. Row
    // 1, the real 0, must stay out.
    EXPECT_EQ(Selection(Origine), (Elements{2, 3}));
}

TEST_F(Transfert_, AucunRameneToutSaufPendantUneRecherche) {
    Remplir({5}, {9, 2});
    Transfert->ActualiserBoutons();
    EXPECT_TRUE(Transfert->BoutonToutVersOrigine()->Enabled());
    // The bar's text matches one of the two elements, yet the transfer is blocked as a whole
    // instead of being limited to the rows found.
    Destination->SetBarreRecherche(true, u"2");
    Transfert->ActualiserBoutons();
    EXPECT_FALSE(Transfert->BoutonToutVersOrigine()->Enabled());
    // Called directly, past the disabled button: the operation has to refuse by itself.
    Transfert->TransfererToutVersOrigine();
    EXPECT_EQ(ElementsDestination(), (Elements{9, 2})) << "nothing while the bar shows";
    // The change is signalled although no element moved, as for a transfer the host refuses.
    EXPECT_EQ(ListeChanges, 1);

    Destination->SetBarreRecherche(false, u"");
    // 5 is selected while it is in row 1. After the transfer it is in row 2, between 2 and 9, and
    // must still be selected.
    Selectionner(Origine, {1});
    Transfert->TransfererToutVersOrigine();
    EXPECT_TRUE(ElementsDestination().empty());
    EXPECT_EQ(ElementsOrigine(), (Elements{2, 5, 9}));
    EXPECT_EQ(Selection(Origine), (Elements{1, 2, 3})) << "5 kept, 2 and 9 arrived";
}

TEST_F(Transfert_, LesBoutonsSuiventLesCotesEtLesReponsesDeLHote) {
    Remplir({3, 7}, {});
    // The states are recomputed before they are read, here and after the changes of selection and
    // of host event below.
    Transfert->ActualiserBoutons();
    EXPECT_FALSE(Transfert->BoutonVersDestination()->Enabled()) << "no row selected";
    EXPECT_TRUE(Transfert->BoutonToutVersDestination()->Enabled());
    EXPECT_FALSE(Transfert->BoutonVersOrigine()->Enabled());
    EXPECT_FALSE(Transfert->BoutonToutVersOrigine()->Enabled()) << "empty destination";
    // Row 2 is element 7, the one the host refuses further down.
    Selectionner(Origine, {2});
    Transfert->ActualiserBoutons();
    EXPECT_TRUE(Transfert->BoutonVersDestination()->Enabled());

    Transfert->SurRequetePassage = [](TComponent*, std::uint32_t AElement, TypeRequete) {
        return AElement == 3;
    };
    Transfert->ActualiserBoutons();
    EXPECT_FALSE(Transfert->BoutonVersDestination()->Enabled()) << "7 may not go";
    // One acceptable element is enough for the whole-side button: 7 is refused, but 3 may still
    // go.
    EXPECT_TRUE(Transfert->BoutonToutVersDestination()->Enabled()) << "3 may";
    // Row 1 is element 3, which the host accepts, so the same button comes back on.
    Selectionner(Origine, {1});
    Transfert->ActualiserBoutons();
    EXPECT_TRUE(Transfert->BoutonVersDestination()->Enabled());
}

TEST_F(Transfert_, RetirerGardeLaSelectionSurLesMemesElements) {
    Remplir({1, 4}, {10, 20, 30, 40, 50});
    // Rows 2 and 4 are 20 and 40. Removing 30 from row 3 leaves 20 in place and brings 40 up to
    // row 3, hence {2, 3} below.
    Selectionner(Destination, {2, 4});
    Transfert->Retirer(30);
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 40, 50}));
    EXPECT_EQ(Selection(Destination), (Elements{2, 3}));
    EXPECT_EQ(Lignes(Destination), 4);

    // The selected row itself leaves the selection; the origin likewise.
    Selectionner(Origine, {1, 2});
    // 1 is not in the destination, so it is taken from the origin. Its row 1 leaves the selection
    // and 4, selected in row 2, becomes row 1.
    Transfert->Retirer(1);
    EXPECT_EQ(ElementsOrigine(), (Elements{4}));
    EXPECT_EQ(Selection(Origine), (Elements{1}));

    // An element that neither side holds changes nothing.
    Transfert->Retirer(99);
    EXPECT_EQ(ElementsOrigine(), (Elements{4}));
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 40, 50}));
}

TEST_F(Transfert_, AjouterRefuseUnElementDejaPresent) {
    EXPECT_TRUE(Transfert->Ajouter(3, true, false));
    // The refusal holds even when a refresh is asked for.
    EXPECT_FALSE(Transfert->Ajouter(3, true, true));
    // The check covers just the side addressed: 3 is already in the destination, yet the origin
    // takes it.
    EXPECT_TRUE(Transfert->Ajouter(3, false, true));
    EXPECT_FALSE(Transfert->Ajouter(3, false, false));
    // The row is there because the accepted call asked for a refresh. The refused call after it
    // did not undo anything.
    EXPECT_EQ(Lignes(Origine), 1) << "refreshed when added and asked";
    EXPECT_FALSE(Transfert->AjouterOrigine(3));
    Transfert->AjouterDestination(3);
    // Unlike Ajouter, AjouterDestination appends without looking, which is how an element comes to
    // hold two rows.
    EXPECT_EQ(ElementsDestination(), (Elements{3, 3})) << "no check there";
}

TEST_F(Transfert_, LePremierHintDUnElementReste) {
    Remplir({3}, {});
    Transfert->AjouterHint(3, u"premier");
    // The second text is ignored rather than replacing the first. ViderHints, below, is what makes
    // room for another.
    Transfert->AjouterHint(3, u"second");
    EXPECT_EQ(Transfert->HintElement(3), u"premier");
    std::int32_t largeur = 0;
    // Hints are asked for by row, counted from 1: row 1 is element 3.
    EXPECT_EQ(Origine->DoAccederHint(1, 1, u"Nom", largeur), u"premier");
    EXPECT_EQ(Origine->DoAccederHint(1, 2, u"Nom", largeur), u"") << "no element there";
    Transfert->ViderHints();
    EXPECT_EQ(Transfert->HintElement(3), u"");

    // Element 0 is a real one: its hint shows on its row only.
    Transfert->Ajouter(0, false, true);
    Transfert->AjouterHint(0, u"zéro");
    EXPECT_EQ(Origine->DoAccederHint(1, 1, u"Nom", largeur), u"zéro");
    // ElementDeLigne gives 0 for row 3 as well, so the row has to be checked first, or the hint of
    // the real 0 would show here.
    EXPECT_EQ(Origine->DoAccederHint(1, 3, u"Nom", largeur), u"") << "past the two rows";
}

TEST_F(Transfert_, SeulUnDescripteurDeColonneDevientUneColonne) {
    // A plain TObject is accepted by the call but adds no column: the count stays at the single
    // column the list started with.
    Transfert->AjouterColonne(true, std::make_unique<TObject>());
    EXPECT_EQ(Destination->GetNombreColonnes(), 1);
    Transfert->AjouterColonne(true, std::make_unique<TInfoColonne>(u"Autre", 40, u""));
    EXPECT_EQ(Destination->GetNombreColonnes(), 2);
    // The flag picks the list: the two calls for the destination left the origin's columns alone.
    EXPECT_EQ(Origine->GetNombreColonnes(), 1);
    Transfert->SupprimerColonnes();
    EXPECT_EQ(Destination->GetNombreColonnes(), 0);
    EXPECT_EQ(Origine->GetNombreColonnes(), 0);
}

TEST_F(Transfert_, LesGroupesDeColonnesPrennentLePremierTitreLong) {
    auto colonne = std::make_unique<TInfoColonne>(u"Autre", 40, u"");
    // The second column carries the long title, so the group's title cannot simply be that of the
    // first column.
    colonne->TitreLong = u"Colonnes choisies";
    Transfert->AjouterColonne(true, std::move(colonne));
    Transfert->DefinirGroupesColonnes();
    TGroupeColonne groupe;
    // ASSERT rather than EXPECT, since the group read below is filled in by this call.
    ASSERT_TRUE(Destination->Grille()->TrouverGroupeParId(1, groupe, 0));
    EXPECT_EQ(groupe.Titre, u"Colonnes choisies");
    EXPECT_EQ(groupe.NomsColonnes, (std::set<String>{u"Nom", u"Autre"}));
    EXPECT_FALSE(Origine->Grille()->TrouverGroupeParId(1, groupe, 0)) << "one column only";
}

TEST_F(Transfert_, ViderVideLesDeuxCotesEtLeursColonnes) {
    Remplir({1, 2}, {3});
    // A selection is made first, so that the empty one below is the work of Vider.
    Selectionner(Origine, {1});
    Transfert->Vider();
    EXPECT_TRUE(ElementsOrigine().empty());
    EXPECT_TRUE(ElementsDestination().empty());
    EXPECT_TRUE(Selection(Origine).empty());
    EXPECT_EQ(Origine->GetNombreColonnes(), 0);
}

// --- Moves inside the destination ----------------------------------------------

class DeplacementTransfert : public TransfertEssai {
protected:
    // Starts from four destination rows and an empty origin, with a host that answers the move
    // event. Deplacements keeps the pairs in the order they were asked for, so the tests can check
    // the order as well as the result.
    DeplacementTransfert() {
        Remplir({}, {10, 20, 30, 40});
        // The host moves the element as it is asked to.
        Transfert->SetOnMoveItem([this](TComponent*, std::uint32_t AInf, std::uint32_t ASup) {
            Deplacements.push_back({AInf, ASup});
            // The event names elements while DeplacerDestination takes positions from 0, so both
            // are looked up in the list as it is at this call, after the earlier moves.
            const TypeListe<std::uint32_t> d = Transfert->GetDestination();
            Transfert->DeplacerDestination(d.IndexOf(AInf), d.IndexOf(ASup));
        });
    }
    std::vector<Elements> Deplacements;
};

TEST_F(DeplacementTransfert, MonterLesLignesDeuxEtTrois) {
    Selectionner(Destination, {2, 3});
    // Up one row. 20 takes the place of 10, giving {20, 10, 30, 40}. Then 30, in row 3, finds 10
    // above it and takes its place, giving {20, 30, 10, 40}.
    Destination->DoBoutonFlecheClick(-1);
    // Each row's element as the host left the list: 10 went down once.
    EXPECT_EQ(Deplacements, (std::vector<Elements>{{20, 10}, {30, 10}}));
    EXPECT_EQ(ElementsDestination(), (Elements{20, 30, 10, 40}));
    EXPECT_EQ(Selection(Destination), (Elements{1, 2}));
    // One signal for the whole move, though the host was called twice.
    EXPECT_EQ(ListeChanges, 1);

    Destination->DoBoutonFlecheClick(1);
    // The third entry is read next, so a shorter list must stop the test here.
    ASSERT_EQ(Deplacements.size(), 4u);
    // From rows 1 and 2, 30 goes first, past 10, then 20 does the same. Starting with 20 would
    // have it swap with 30, which is moving too.
    EXPECT_EQ(Deplacements[2], (Elements{30, 10})) << "moving down, the last row first";
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30, 40}));
    EXPECT_EQ(Selection(Destination), (Elements{2, 3}));
}

// A move is made whole or not at all. Row 1 has nothing above it. With rows 2 and 4 moving down,
// row 4 would leave the list, so row 2 stays put too, although it has room.
TEST_F(DeplacementTransfert, UnDeplacementQuiSortiraitNeFaitRien) {
    for (const auto& [lignes, decalage] :
         std::vector<std::pair<std::initializer_list<std::uint32_t>, int>>{{{1}, -1},
                                                                           {{2, 4}, 1}}) {
        Selectionner(Destination, lignes);
        const Elements avant = Selection(Destination);
        Transfert->DeplacerSelection(decalage);
        EXPECT_TRUE(Deplacements.empty());
        EXPECT_EQ(Selection(Destination), avant);
        EXPECT_EQ(ListeChanges, 0);
    }
}

TEST_F(DeplacementTransfert, LesFlechesSuiventLaSelectionEtLHote) {
    // Both start as true, so a false read afterwards was written by the transfer list.
    bool bas = true, haut = true;
    ASSERT_TRUE(Destination->DoUpdateEtatBoutonsFleches(bas, haut));
    EXPECT_FALSE(haut);
    EXPECT_FALSE(bas) << "nothing selected";
    Selectionner(Destination, {1, 3});
    Destination->DoUpdateEtatBoutonsFleches(bas, haut);
    // Row 1 is at the top, so the selection cannot go up, while row 3 still has row 4 below it.
    // Rows 2 and 4 give the opposite.
    EXPECT_FALSE(haut);
    EXPECT_TRUE(bas);
    Selectionner(Destination, {2, 4});
    Destination->DoUpdateEtatBoutonsFleches(bas, haut);
    EXPECT_TRUE(haut);
    EXPECT_FALSE(bas);
    // The host's condition comes on top of the positions: rows 2 and 4 could go up, and its
    // refusal alone turns the arrow off.
    Transfert->SurAutoriserBoutonHaut = [](TComponent*) { return false; };
    Destination->DoUpdateEtatBoutonsFleches(bas, haut);
    EXPECT_FALSE(haut);

    // The arrows show exactly while the host moves elements.
    EXPECT_TRUE(Destination->AvecBoutonsFleches());
    Transfert->SetOnMoveItem(nullptr);
    EXPECT_FALSE(Destination->AvecBoutonsFleches());
}

TEST_F(DeplacementTransfert, SansOnMoveItemLaSelectionBougeSeule) {
    Transfert->SetOnMoveItem(nullptr);
    Selectionner(Destination, {3});
    // A shift may exceed one row: row 3 goes straight to row 1. With no host to move the elements,
    // the list keeps its order and the selection alone changes.
    Transfert->DeplacerSelection(-2);
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30, 40}));
    EXPECT_EQ(Selection(Destination), (Elements{1}));
    // Moving the selection counts as a change of the list even though the elements stayed in
    // place.
    EXPECT_EQ(ListeChanges, 1);
}

}  // namespace
}  // namespace vx::tests

namespace vx::tests {
namespace {

// A host that knows the transfer list only by its interface, as the
// column chooser and the print dialog do.
TEST_F(Transfert_, UnHotePiloteLaListeParSonInterface) {
    // The cast picks the interface among the bases of the control. From here on the host's
    // operations go through t.
    RefPtr<ITransfertOrigineDestination> t = Supports<ITransfertOrigineDestination>(
        static_cast<ITransfertOrigineDestination*>(Transfert));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetControle(), Transfert);
    t->Vider();
    // Vider has removed the columns, so the host brings its own, one for each side, both reading
    // their elements from the transfer list.
    t->AjouterColonne(
        false, std::make_unique<TColonneTransfert>(u"Nom", 80, *Transfert, false, TexteElement));
    t->AjouterColonne(
        true, std::make_unique<TColonneTransfert>(u"Nom", 80, *Transfert, true, TexteElement));
    int changes = 0;
    t->SetOnListeChange([&](TControl*) { ++changes; });
    // The choice is e != 8: 4 and 15 go to the destination and 8 to the origin. No refresh is
    // asked for here, as one Actualiser after the loop serves all three.
    for (const std::uint32_t e : {4u, 8u, 15u}) EXPECT_TRUE(t->Ajouter(e, e != 8, false));
    t->Actualiser();
    EXPECT_EQ(Lignes(Origine), 1);
    EXPECT_EQ(Lignes(Destination), 2);
    EXPECT_EQ(t->GetOrigine().Items(), (Elements{8}));

    // Sorted by the host's order, then one element moved back to its place.
    t->TrierDestination([](std::uint32_t A, std::uint32_t B) {
        return A > B ? -1 : A < B ? 1 : 0;
    });
    EXPECT_EQ(t->GetDestination().Items(), (Elements{15, 4}));
    // Positions count from 0 here, while selected rows count from 1: position 1 is 4, which goes
    // to the front.
    t->DeplacerDestination(1, 0);
    EXPECT_EQ(t->GetDestination().Items(), (Elements{4, 15}));

    // Row 2 is 15 after the move above. It then leaves for the origin, where it is sorted after 8.
    Selectionner(Destination, {2});
    EXPECT_EQ(t->GetSelectionDestination().Items(), (Elements{2}));
    Transfert->TransfererSelectionVersOrigine();
    EXPECT_EQ(t->GetOrigine().Items(), (Elements{8, 15}));
    // The transfer is the one signal: adding, refreshing, sorting and moving through the interface
    // did not raise the event.
    EXPECT_EQ(changes, 1);

    t->SetLibellesBoutonsTout(u"Toutes >", u"< Aucune");
    EXPECT_EQ(Transfert->BoutonToutVersDestination()->Caption(), u"Toutes >");
    EXPECT_EQ(Transfert->BoutonToutVersOrigine()->Caption(), u"< Aucune");
}

}  // namespace
}  // namespace vx::tests
