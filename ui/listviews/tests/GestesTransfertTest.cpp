// The user's gestures on a shown transfer list, as synthetic window
// events: clicks and double clicks on the lists, drags between them and
// inside the destination, led by the window layer's drag manager.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/listviews/tests/TransfertEssai.h"
#include "ui/window/Messages.h"
#include "ui/window/glisser/Glisser.h"

namespace vx::tests {
namespace {

using Elements = std::vector<std::uint32_t>;

// Origin rows hold the elements 3, 7, 9 and destination rows 10, 20, 30. Clicks go to the grid's
// widget as Qt events; drags begin with messages sent to the grid and are then led through the
// drag manager, so a test runs Commencer, Survoler, then EndDrag or CancelDrag. Row numbers count
// from 1, both in the helpers and in what Selection returns.
class GestesTransfert : public TransfertEssai {
protected:
    GestesTransfert() {
        Remplir({3, 7, 9}, {10, 20, 30});
        Montrer();
        // Tells the drag manager which grid lies under a screen point. The point is turned into
        // each grid's client coordinates and tested against its width and height, the far edges
        // excluded; outside both grids there is no target.
        Glisser().DefinirRecherche([this](TPoint P) -> ICibleGlisser* {
            for (TVXSkinListe* l : {Origine, Destination}) {
                TVelmontListe* g = l->Grille();
                const TPoint local = g->ScreenToClient(P);
                if (local.X >= 0 && local.Y >= 0 && local.X < g->Width() && local.Y < g->Height())
                    return g;
            }
            return nullptr;
        });
    }
    // The drag manager outlives the test. A drag left open by a failed ASSERT is cancelled first,
    // while the lists still exist, and then the search function is removed because it holds this
    // fixture's address.
    ~GestesTransfert() override {
        if (Glisser().Dragging()) Glisser().CancelDrag();
        Glisser().DefinirRecherche(nullptr);
    }

    // The middle of data row ADonnee (from 1) of a list, in its grid's
    // client coordinates.
    static TPoint Centre(TVXSkinListe* AListe, std::int32_t ADonnee) {
        TVelmontListe* g = AListe->Grille();
        // Grid rows include the fixed rows: with one title row, data row 2 is grid row 2.
        const TRect r = g->CellRect(0, g->FixedRows() - 1 + ADonnee);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static TPoint Ecran(TVXSkinListe* AListe, TPoint AClient) {
        return AListe->Grille()->ClientToScreen(AClient);
    }
    // A press on data row ADonnee and a move down past the click tolerance:
    // the drag starts there when it may.
    static void Commencer(TVXSkinListe* AListe, std::int32_t ADonnee, TShiftState AShift = 0) {
        // Nothing is checked here, so a test that needs the drag asserts Dragging() itself. AShift
        // adds to the left button, as when a shift press extends the selection.
        const TPoint p = Centre(AListe, ADonnee);
        AListe->Grille()->Perform(WM_LBUTTONDOWN, ssLeft | AShift, MakeLParam(p.X, p.Y));
        AListe->Grille()->Perform(WM_MOUSEMOVE, ssLeft | AShift, MakeLParam(p.X, p.Y + 12));
    }
    // Null when no drag is under way or when the object is of another type, so tests assert the
    // result before they read it.
    static TDragControlVelmont* Objet() {
        return dynamic_cast<TDragControlVelmont*>(Glisser().DragObject());
    }
    // The drag over data row ADonnee of AListe.
    static TDragControlVelmont* Survoler(TVXSkinListe* AListe, std::int32_t ADonnee) {
        // The drag manager works in screen coordinates, so the row's middle is converted first.
        Glisser().DragTo(Ecran(AListe, Centre(AListe, ADonnee)));
        return Objet();
    }
    static void Cliquer(TVXSkinListe* AListe, std::int32_t ADonnee) {
        QWidget* w = AListe->Grille()->Widget();
        const TPoint p = Centre(AListe, ADonnee);
        Souris(w, QEvent::MouseButtonPress, {p.X, p.Y}, Instant);
        Souris(w, QEvent::MouseButtonRelease, {p.X, p.Y}, Instant + 10);
        Instant += 2000;
    }
    static void DoubleCliquer(TVXSkinListe* AListe, std::int32_t ADonnee) {
        QWidget* w = AListe->Grille()->Widget();
        const TPoint p = Centre(AListe, ADonnee);
        Souris(w, QEvent::MouseButtonPress, {p.X, p.Y}, Instant);
        Souris(w, QEvent::MouseButtonRelease, {p.X, p.Y}, Instant + 10);
        // The second press arrives as a double-click event in place of a press, followed by its
        // own release, as Qt delivers it. The steps are 10 apart so that they belong to one
        // gesture.
        Souris(w, QEvent::MouseButtonDblClick, {p.X, p.Y}, Instant + 20);
        Souris(w, QEvent::MouseButtonRelease, {p.X, p.Y}, Instant + 30);
        Instant += 2000;
    }
    // Shared by the tests of the class and only increased, so event times do not go back from one
    // test to the next, and the gap of 2000 keeps separate gestures from merging.
    static inline std::uint64_t Instant = 100000;
};

TEST_F(GestesTransfert, UnClicSurLOrigineActiveLeBoutonEtVideLaDestination) {
    // Starts with a selection in the destination only, so the button towards it is disabled and
    // the click has something to clear.
    Selectionner(Destination, {1});
    EXPECT_FALSE(Transfert->BoutonVersDestination()->Enabled());
    int selections = 0;
    Transfert->SurSelectionOrigine = [&](TControl*) { ++selections; };
    Cliquer(Origine, 2);
    EXPECT_EQ(Selection(Origine), (Elements{2}));
    EXPECT_TRUE(Transfert->BoutonVersDestination()->Enabled());
    EXPECT_TRUE(Selection(Destination).empty()) << "one list's selection at a time";
    EXPECT_GE(selections, 1);
}

TEST_F(GestesTransfert, UnDoubleClicFaitPasserLaLigne) {
    // Row 2 of the origin is element 7. It goes to the end of the destination, where it becomes
    // row 4.
    DoubleCliquer(Origine, 2);
    EXPECT_EQ(ElementsOrigine(), (Elements{3, 9}));
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30, 7}));
    // The flag lasts until the next press; the release cleared the list
    // released on.
    EXPECT_TRUE(Transfert->DoubleClic());
    EXPECT_TRUE(Selection(Origine).empty());
    // The press's own selection did not clear the destination's meanwhile.
    EXPECT_EQ(Selection(Destination), (Elements{4})) << "the row that came";

    // The same gesture the other way: row 1 is element 10, added at the end of the origin rather
    // than put in order.
    DoubleCliquer(Destination, 1);
    EXPECT_EQ(ElementsOrigine(), (Elements{3, 9, 10}));
    EXPECT_EQ(ElementsDestination(), (Elements{20, 30, 7}));
}

// The host refuses the transfer: the rows stay where they were, and the
// release empties the list double-clicked, whose button must follow.
TEST_F(GestesTransfert, UnDoubleClicRefuseLaisseLeBoutonSuivreLaListeVidee) {
    // With the transfer refused, both lists keep their contents, so the second case can run on the
    // same data as the first.
    Transfert->SurRequeteTransfert = [](TComponent*, std::uint32_t, std::uint32_t) {
        return false;
    };
    struct Cas {
        TVXSkinListe* Liste;
        TVXButton* Bouton;
    };
    for (const Cas& c : {Cas{Origine, Transfert->BoutonVersDestination()},
                         Cas{Destination, Transfert->BoutonVersOrigine()}}) {
        SCOPED_TRACE(c.Liste == Origine ? ">>" : "<<");
        DoubleCliquer(c.Liste, 2);
        EXPECT_EQ(ElementsOrigine(), (Elements{3, 7, 9}));
        EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30}));
        EXPECT_TRUE(Selection(c.Liste).empty());
        EXPECT_FALSE(c.Bouton->Enabled()) << "nothing selected to send";
    }
}

TEST_F(GestesTransfert, DesLignesDeLOrigineSeDeposentSurLaDestination) {
    Commencer(Origine, 1);
    ASSERT_TRUE(Glisser().Dragging());
    // The row hovered does not decide where the element lands: over row 2, element 3 is still
    // added at the end.
    TDragControlVelmont* drag = Survoler(Destination, 2);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->DragAction(), dlaDeplacement);
    EXPECT_TRUE(drag->AcceptDrag());
    EXPECT_EQ(drag->Hint, u"Ajouter les lignes sélectionnées de la liste de gauche");
    Glisser().EndDrag(true);
    EXPECT_EQ(ElementsOrigine(), (Elements{7, 9}));
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30, 3}));
    // The drop touches both lists but is told once.
    EXPECT_EQ(ListeChanges, 1);
}

TEST_F(GestesTransfert, DesLignesRefuseesNeSeDeposentPas) {
    Transfert->SurRequetePassage = [](TComponent*, std::uint32_t, TypeRequete) { return false; };
    struct Cas {
        TVXSkinListe* Source;
        TVXSkinListe* Cible;
        const char16_t* Hint;
    };
    for (const Cas& c : {Cas{Origine, Destination, u"Ces lignes ne peuvent pas être ajoutées"},
                         Cas{Destination, Origine,
                             u"Ces lignes ne peuvent pas être retirées de la liste de droite"}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Hint));
        Commencer(c.Source, 1);
        ASSERT_TRUE(Glisser().Dragging());
        TDragControlVelmont* drag = Survoler(c.Cible, 2);
        ASSERT_NE(drag, nullptr);
        // The action and the acceptance are separate answers. A refused transfer still shows as a
        // move, with the hint giving the reason, whereas a place that means nothing gives
        // dlaAucun.
        EXPECT_EQ(drag->DragAction(), dlaDeplacement);
        EXPECT_FALSE(drag->AcceptDrag());
        EXPECT_EQ(drag->Hint, c.Hint);
        // This is a real drop, not a cancel, so the unchanged lists prove that the refusal holds
        // at the end of the drag too.
        Glisser().EndDrag(true);
        EXPECT_EQ(ElementsOrigine(), (Elements{3, 7, 9}));
        EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30}));
    }
}

TEST_F(GestesTransfert, LeTitreDuGlisserVientDeLHoteSansLesLignesDeTitre) {
    std::vector<std::int32_t> lignes;
    Transfert->SurInfoDragOrigine = [&](TComponent* S, std::int32_t, std::int32_t ARow) {
        EXPECT_EQ(S, Transfert);
        lignes.push_back(ARow);
        return String(u"Origine");
    };
    Commencer(Origine, 2);
    ASSERT_TRUE(Glisser().Dragging());
    ASSERT_NE(Objet(), nullptr);
    EXPECT_EQ(Objet()->Title, u"Origine");
    // The host gets the row counted from 0 without the title row, so data row 2 arrives as 1. A
    // single entry also shows that the title is asked once.
    EXPECT_EQ(lignes, (std::vector<std::int32_t>{1})) << "the second data row";
    Glisser().CancelDrag();
}

TEST_F(GestesTransfert, LOrigineRefuseSesPropresLignes) {
    Commencer(Origine, 1);
    ASSERT_TRUE(Glisser().Dragging());
    TDragControlVelmont* drag = Survoler(Origine, 3);
    ASSERT_NE(drag, nullptr);
    // Unlike a transfer refused by the host, a drag within the origin has no action at all.
    EXPECT_EQ(drag->DragAction(), dlaAucun);
    EXPECT_FALSE(drag->AcceptDrag());
    Glisser().EndDrag(true);
    EXPECT_EQ(ElementsOrigine(), (Elements{3, 7, 9}));
    EXPECT_EQ(ListeChanges, 0);
}

TEST_F(GestesTransfert, DesLignesDeLaDestinationRetournentALOrigine) {
    Commencer(Destination, 2);
    ASSERT_TRUE(Glisser().Dragging());
    TDragControlVelmont* drag = Survoler(Origine, 1);
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->AcceptDrag());
    EXPECT_EQ(drag->Hint, u"Retirer les lignes sélectionnées de la liste de droite");
    Glisser().EndDrag(true);
    // Row 2 of the destination is element 20, which goes to the end of the origin although the
    // cursor was over row 1.
    EXPECT_EQ(ElementsDestination(), (Elements{10, 30}));
    EXPECT_EQ(ElementsOrigine(), (Elements{3, 7, 9, 20}));
}

TEST_F(GestesTransfert, UnDeplacementDansLaDestinationSuitOnAcceptMove) {
    std::vector<Elements> deplacements;
    Transfert->SetOnMoveItem([&](TComponent*, std::uint32_t AInf, std::uint32_t ASup) {
        deplacements.push_back({AInf, ASup});
    });
    std::vector<Elements> questions;
    bool fixe = false, refuse = false;
    // Two questions go through this one event, with rows counted from 0. Equal rows ask whether
    // the row may leave its place, answered by fixe; different rows ask whether it may go there,
    // answered by refuse.
    Transfert->OnAcceptMove = [&](TComponent*, std::int32_t A, std::int32_t B) {
        questions.push_back({static_cast<std::uint32_t>(A), static_cast<std::uint32_t>(B)});
        return A == B ? !fixe : !refuse;
    };

    // Accepted: the line below the target row (it lies after the dragged one).
    Commencer(Destination, 1);
    ASSERT_TRUE(Glisser().Dragging());
    TDragControlVelmont* drag = Survoler(Destination, 3);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->DragAction(), dlaChangerPosition);
    EXPECT_TRUE(drag->AcceptDrag());
    EXPECT_EQ(drag->OverlayLine, TDragControlVelmont::dlpBottom);
    ASSERT_GE(questions.size(), 2u);
    // Only the last two questions are compared, as earlier moves of the drag may have asked some
    // too. Row 1 dragged over row 3 asks {0, 0}, then {0, 2}.
    EXPECT_EQ(std::vector<Elements>(questions.end() - 2, questions.end()),
              (std::vector<Elements>{{0, 0}, {0, 2}}));
    Glisser().EndDrag(true);
    // The move is told with elements, 10 and 30, while the questions were asked with rows. The
    // selection then follows to row 3.
    EXPECT_EQ(deplacements, (std::vector<Elements>{{10, 30}}));
    EXPECT_EQ(Selection(Destination), (Elements{3}));

    // Refused by the second question with one row, by the first, then by
    // the second with two rows.
    refuse = true;
    Commencer(Destination, 3);
    drag = Survoler(Destination, 1);
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->AcceptDrag());
    EXPECT_EQ(drag->Hint, u"Cette ligne ne peut pas être déposée ici");
    Glisser().CancelDrag();
    refuse = false;

    fixe = true;
    Commencer(Destination, 3);
    drag = Survoler(Destination, 1);
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->AcceptDrag());
    // The hint depends on which question was refused: the first says the row cannot be moved, the
    // second that it cannot be dropped here.
    EXPECT_EQ(drag->Hint, u"Cette ligne ne peut pas être déplacée");
    Glisser().CancelDrag();

    fixe = false;
    refuse = true;
    // The click sets the row from which the shift press on row 3 extends, so rows 2 and 3 are
    // selected and the hint turns to the plural.
    Cliquer(Destination, 2);
    Commencer(Destination, 3, ssShift);
    ASSERT_TRUE(Glisser().Dragging());
    ASSERT_EQ(Destination->GetNombreSelections(), 2);
    drag = Survoler(Destination, 1);
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->AcceptDrag());
    EXPECT_EQ(drag->Hint, u"Ces lignes ne peuvent pas être déposées ici");
    Glisser().EndDrag(true);
    EXPECT_EQ(deplacements.size(), 1u) << "a refused place moves nothing";
}

// Coming back from the origin, the drag enters the destination with the
// cursor's point still in the origin's grid (here far below its rows):
// the entry is answered for the row under the cursor.
TEST_F(GestesTransfert, EnRevenantSurLaDestinationLaReponseEstCelleDeLaLigneSurvolee) {
    const TDragInfosEvent deTransfert = Destination->OnDragInfos;
    std::vector<bool> acceptationsEntree;
    Destination->OnDragInfos = [&](TComponent* S, TDragControlVelmont* ADrag, TDragState AEtat,
                                   TListCoord AOrigine, TListCoord ACible) {
        // The transfer's own handler runs first, so that the drag already carries its answer when
        // it is recorded.
        deTransfert(S, ADrag, AEtat, AOrigine, ACible);
        if (AEtat == dsDragEnter && ADrag) acceptationsEntree.push_back(ADrag->AcceptDrag());
    };
    Commencer(Destination, 1);
    ASSERT_TRUE(Glisser().Dragging());
    TVelmontListe* o = Origine->Grille();
    Glisser().DragTo(o->ClientToScreen(TPoint{Centre(Origine, 1).X, o->ClientHeight() - 3}));
    // Forgets the entries made so far, leaving just the return to the destination, which must give
    // exactly one accepted entry.
    acceptationsEntree.clear();
    TDragControlVelmont* drag = Survoler(Destination, 3);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(acceptationsEntree, (std::vector<bool>{true}));
    EXPECT_TRUE(drag->AcceptDrag());
    Glisser().CancelDrag();
}

TEST_F(GestesTransfert, SousLaDerniereLigneRienNeSeDepose) {
    Transfert->SetOnMoveItem(
        [](TComponent*, std::uint32_t, std::uint32_t) { ADD_FAILURE() << "nothing moves"; });
    Commencer(Destination, 1);
    ASSERT_TRUE(Glisser().Dragging());
    // Far below the three rows, inside the grid; then above the first.
    TVelmontListe* g = Destination->Grille();
    Glisser().DragTo(g->ClientToScreen(TPoint{Centre(Destination, 1).X, g->ClientHeight() - 3}));
    TDragControlVelmont* drag = Objet();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->DragAction(), dlaAucun);
    EXPECT_FALSE(drag->AcceptDrag());
    EXPECT_EQ(drag->Hint, u"");
    Glisser().DragTo(g->ClientToScreen(TPoint{Centre(Destination, 1).X, 2}));
    // The same drag object is read again, since it lasts for the whole drag. The point 2 pixels
    // from the top is in the title row, where nothing can be dropped either.
    EXPECT_EQ(drag->DragAction(), dlaAucun);
    EXPECT_FALSE(drag->AcceptDrag());
    Glisser().EndDrag(true);
    EXPECT_EQ(ElementsDestination(), (Elements{10, 20, 30}));
}

}  // namespace
}  // namespace vx::tests
