// Drags over the selection list, through the grid's drag events on a real,
// shown list: the cells the content is given, the line that shows where a
// moved row goes, a drop that moves a row (its ticks and the selection go
// with it) or that the content refuses (nothing changes), and the
// container's edit bracket around a row move, closed whichever way the
// drag ends.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/listviews/tests/ContenuEvenementsEssai.h"
#include "ui/window/glisser/Glisser.h"

namespace vx::tests {
namespace {

// Rows moved by dragging them.
const TypeOptionsListeSelec kDeplacement{cSelecAvecCheck, cSelecDropAvecInfoFantome,
                                         cSelecAvecBoutonsFleches};

// Calls the panel's drag events directly, without the drag manager. A test follows the grid's
// order: Debuter, Survoler if the hover matters, Deposer for a drop, and Terminer, which comes
// after a drop as well as after an abandoned drag.
class GlisserListeSelec : public EvenementsListeSelec {
protected:
    GlisserListeSelec() = default;

    // Made on first use and then kept, so that what one event writes into it can be read after the
    // next. A test that prepares another list resets FDrag to get an object made from the current
    // grid.
    TDragControlVelmont* Drag() {
        if (!FDrag)
            FDrag = std::make_unique<TDragControlVelmont>(static_cast<ISourceGlisser*>(Grille()),
                                                          dlaAucun);
        return FDrag.get();
    }
    // The result says whether the drag may begin, which the content can refuse. In a list whose
    // rows can be moved, an accepted start also opens the container's edit bracket.
    bool Debuter(TListCoord AOrigine) {
        return Panneau()->OnDragCreate(Grille(), AOrigine, Drag());
    }
    void Survoler(TListCoord AOrigine, TListCoord ADestination) {
        Panneau()->OnDragInfos(Panneau(), Drag(), dsDragMove, AOrigine, ADestination);
    }
    void Deposer(TListCoord AOrigine, TListCoord ADestination,
                 TDropTargetInfo AInfo = dtiExchangePos) {
        Panneau()->OnDropInfos(Panneau(), Drag(), AInfo, AOrigine, ADestination);
    }
    void Terminer() { Panneau()->OnEndDrag(Panneau(), nullptr, 0, 0); }
    // GetCoches fills both lists in one call; this helper and the next each keep one of them.
    TLignesSelec Coches() const {
        TLignesSelec coches, decoches;
        Liste->GetCoches(coches, decoches);
        return coches;
    }
    TLignesSelec Decoches() const {
        TLignesSelec coches, decoches;
        Liste->GetCoches(coches, decoches);
        return decoches;
    }
    void SelectionnerGrille(std::int32_t ALigne) {
        const std::int32_t numero = ALigne + 1;
        Grille()->SelectionnerLignes(std::span<const std::int32_t>(&numero, 1));
    }

    std::unique_ptr<TDragControlVelmont> FDrag;
};

// The content's cells keep the content's column number in a check list
// too (the check column is -1); past the grid's end is (0, the row after
// the last).
TEST_F(GlisserListeSelec, UnGlisserDonneAuContenuLaColonneEtLaLigneDeLaCellule) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        bool CelluleDonnees;  // a data cell of column 2 on row 1, else past the end
        Cellule Attendue;
    };
    const Cas cas[] = {
        {"plain list", {}, true, {2, 1}},
        {"check list", {cSelecAvecCheck}, true, {2, 1}},
        {"check list, past the end", {cSelecAvecCheck}, false, {0, 4}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(c.Options, 4);
        Evenements->Glissers.clear();
        FDrag.reset();
        // A point outside the cells is given as {-1, -1}. With four rows, numbered 0 to 3, the
        // content receives {0, 4}.
        const TListCoord origine = c.CelluleDonnees ? Grid(2, 1) : TListCoord{-1, -1};
        EXPECT_TRUE(Debuter(origine));
        EXPECT_EQ(Evenements->Glissers, std::vector<Cellule>{c.Attendue});
        EXPECT_EQ(Liste->CoordonneesEnCellule(origine), c.Attendue);
        // Detached at the end of the turn, because the next one calls Preparer again with other
        // options.
        Liste->DetacherContenu();
    }
}

TEST_F(GlisserListeSelec, LeCheckDUneListeACochesEstLaColonneMoinsUn) {
    Preparer({cSelecAvecCheck}, 4);
    // In a check list the boxes take grid column 0, so the content's columns begin one further and
    // the box column becomes -1.
    EXPECT_EQ(Liste->CoordonneesEnCellule({0, Row(2)}), (Cellule{-1, 2}));
    EXPECT_EQ(Liste->CoordonneesEnCellule(Grid(0, 2)), (Cellule{0, 2}));
}

TEST_F(GlisserListeSelec, UnGlisserQueLeContenuRefuseNeCommencePas) {
    Preparer({cSelecAvecCheck}, 4);
    Evenements->SurAutoriserGlisser = [](const Cellule&) { return false; };
    EXPECT_FALSE(Debuter(Grid(1, 1)));
    // Crochets() gives the bracket calls in order, "1" for an opening and "0" for a closing, so an
    // empty text means that none was opened.
    EXPECT_EQ(Crochets(), "") << "a drag that deletes is no edit bracket";
}

TEST_F(GlisserListeSelec, LaLigneDeDepotSeMetOuIraLaLigneDeplacee) {
    Preparer(kDeplacement, 6);
    // Only row 5 is refused, so one table covers both accepted and refused places.
    Evenements->SurAutoriserDeplacement = [](const Cellule&, const Cellule& ADestination, bool) {
        return ADestination.Rang != 5;
    };
    struct Cas {
        const char* Nom;
        std::int32_t Origine, Destination;
        TDragControlVelmont::TDropLinePosition Ligne;
        bool Accepte;
    };
    const Cas cas[] = {
        {"dragged up: above the destination", 3, 1, TDragControlVelmont::dlpTop, true},
        {"dragged down: below the destination", 1, 3, TDragControlVelmont::dlpBottom, true},
        {"on its own row", 2, 2, TDragControlVelmont::dlpBottom, true},
        {"refused by the content", 1, 5, TDragControlVelmont::dlpBottom, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Evenements->InfosGlisser.clear();
        Survoler(Grid(0, c.Origine), Grid(0, c.Destination));
        // The line is at the top only when the destination is above the origin, as from 3 to 1. On
        // its own row or further down it is at the bottom, and a refusal changes the acceptance
        // but not the line.
        EXPECT_EQ(Drag()->OverlayLine, c.Ligne);
        EXPECT_EQ(Drag()->DragAction(), dlaChangerPosition);
        EXPECT_EQ(Drag()->AcceptDrag(), c.Accepte);
        EXPECT_EQ(Evenements->InfosGlisser,
                  (Cellules{{Cellule{0, c.Origine}, Cellule{0, c.Destination}}}));
    }
}

TEST_F(GlisserListeSelec, SansDeplacementParGlisserLaLigneDeDepotResteCelleDeLaGrille) {
    // These are the options of kDeplacement without cSelecAvecBoutonsFleches. The content still
    // accepts the drag, but there is no change of position to show.
    Preparer({cSelecAvecCheck, cSelecDropAvecInfoFantome}, 4);
    Survoler(Grid(0, 3), Grid(0, 1));
    EXPECT_EQ(Drag()->OverlayLine, TDragControlVelmont::dlpNone);
    EXPECT_EQ(Drag()->DragAction(), dlaAucun);
    EXPECT_TRUE(Drag()->AcceptDrag());
}

TEST_F(GlisserListeSelec, UnDeplacementRefuseGardeLesCochesEtLaSelection) {
    Preparer(kDeplacement, 6);
    // Marks are set on rows 1 and 4, which are also the origin and the destination of the drop, so
    // that a partial move would show.
    Liste->SetCoches({1, 4}, {2});
    SelectionnerGrille(1);
    Evenements->SurAutoriserDeplacement = [](const Cellule&, const Cellule&, bool) {
        return false;
    };
    ASSERT_TRUE(Debuter(Grid(0, 1)));
    Deposer(Grid(0, 1), Grid(0, 4));
    Terminer();
    EXPECT_EQ(Coches(), (TLignesSelec{1, 4}));
    EXPECT_EQ(Decoches(), TLignesSelec{2});
    EXPECT_EQ(Liste->GetLignesSelectionGrille(), TLignesSelec{1});
    // The refusal comes before any work: the content is not asked to move the row, nothing is
    // refilled and the container is told of no change.
    EXPECT_EQ(Evenements->Appels("DeplacerLigne"), 0);
    EXPECT_EQ(Evenements->Appels("Remplir"), 0);
    EXPECT_EQ(Evenements->Depots, (Cellules{{Cellule{0, 1}, Cellule{0, 4}}}));
    EXPECT_EQ(Container.Compte("SurModificationLigne"), 0);
    EXPECT_EQ(Crochets(), "10") << "the move that did not happen still ends the edit";
}

TEST_F(GlisserListeSelec, UnDeplacementAccepteEmmeneLesCochesEtLaSelection) {
    Preparer(kDeplacement, 6);
    Liste->SetCoches({1}, {4});
    SelectionnerGrille(1);
    // The content answers with the row where the moved one ended up, which is where the selection
    // is expected afterwards.
    Evenements->SurDeplacerLigne = [](const Cellule&, const Cellule& ADestination) {
        return ADestination.Rang;
    };
    ASSERT_TRUE(Debuter(Grid(0, 1)));
    // Emptied after the start, so that the journal holds the drop alone and its last entry can be
    // checked.
    Evenements->Journal.clear();
    Deposer(Grid(0, 1), Grid(0, 4));
    // The two rows exchange their marks: the tick of row 1 goes to row 4, and the unticked mark of
    // row 4 goes to row 1.
    EXPECT_EQ(Coches(), TLignesSelec{4});
    EXPECT_EQ(Decoches(), TLignesSelec{1});
    EXPECT_EQ(Liste->GetLignesSelectionGrille(), TLignesSelec{4});
    EXPECT_EQ(Evenements->Deplacements, (Cellules{{Cellule{0, 1}, Cellule{0, 4}}}));
    ASSERT_FALSE(Evenements->Remplissages.empty());
    EXPECT_TRUE(Evenements->Remplissages.back().GarderSelection);
    // The bracket closes before the refresh, the move is told after it,
    // the content hears of the drop last.
    const TContainerEssai::Appel* notice = Container.Dernier("SurModificationLigne");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Genre, 3);
    EXPECT_EQ(notice->Ligne, INT32_MIN);
    EXPECT_EQ(Evenements->Journal.back(), "SurDepot");
    Terminer();
    EXPECT_EQ(Crochets(), "10") << "closed once";
}

TEST_F(GlisserListeSelec, UnDeplacementQuiEchoueFermeLeCrochet) {
    Preparer(kDeplacement, 6);
    Evenements->SurDeplacerLigne = [](const Cellule&, const Cellule&) -> std::int32_t {
        throw std::runtime_error("déplacement impossible");
    };
    ASSERT_TRUE(Debuter(Grid(0, 1)));
    EXPECT_EQ(Crochets(), "1");
    // The exception reaches the caller, yet the bracket is already closed at that point. The end
    // of the drag that follows must not close it again, so the text stays "10".
    EXPECT_THROW(Deposer(Grid(0, 1), Grid(0, 3)), std::runtime_error);
    EXPECT_EQ(Crochets(), "10");
    Terminer();
    EXPECT_EQ(Crochets(), "10");
}

TEST_F(GlisserListeSelec, UnGlisserAbandonneOuDeposeAilleursFermeLeCrochet) {
    for (const bool ailleurs : {false, true}) {
        SCOPED_TRACE(ailleurs ? "dropped on another control" : "abandoned");
        Preparer(kDeplacement, 4);
        ASSERT_TRUE(Debuter(Grid(0, 1)));
        // Without this drop the turn is a plain abandon. With it, the row goes to another control,
        // which is no move inside the list, so DeplacerLigne is not called in either case.
        if (ailleurs) Deposer(Grid(0, 1), {-1, -1}, dtiOuterDrop);
        Terminer();
        EXPECT_EQ(Crochets(), "10");
        EXPECT_EQ(Evenements->Appels("DeplacerLigne"), 0);
        Liste->DetacherContenu();
    }
}

// The whole way, on the window layer's drag manager: a press on row 1 and
// a move start the drag, the manager leads it over row 3, then drops it or
// the user abandons it.
class GlisserSourisListeSelec : public GlisserListeSelec {
protected:
    GlisserSourisListeSelec() {
        Glisser().DefinirRecherche([this](TPoint AEcran) -> ICibleGlisser* {
            // The search function is set before the test calls Preparer, so there may be no list
            // yet, and its grid must not be asked for.
            if (!Liste) return nullptr;
            const TPoint p = Grille()->ScreenToClient(AEcran);
            return Grille()->ClientRect().Contient(p) ? Grille() : nullptr;
        });
    }
    // A drag still open is cancelled while the list exists, so that its end can reach it; then the
    // function that captures this fixture is taken out of the shared drag manager.
    ~GlisserSourisListeSelec() override {
        if (Glisser().Dragging()) Glisser().CancelDrag();
        Glisser().DefinirRecherche(nullptr);
    }
    // ALigne counts from 0 as in the content, and Row turns it into a grid row. The move of 12
    // pixels down is what starts the drag.
    void Commencer(std::int32_t ALigne) {
        const TPoint p = Centre(Col(0), Row(ALigne));
        Grille()->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(p.X, p.Y));
        Grille()->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(p.X, p.Y + 12));
    }
    void Amener(std::int32_t ALigne) {
        Glisser().DragTo(Grille()->ClientToScreen(Centre(Col(0), Row(ALigne))));
    }
};

TEST_F(GlisserSourisListeSelec, UneLigneGlisseeEtDeposeeSeDeplaceDansLeCrochetDuContainer) {
    Preparer(kDeplacement, 6);
    Evenements->SurDeplacerLigne = [](const Cellule&, const Cellule& ADestination) {
        return ADestination.Rang;
    };
    Commencer(1);
    ASSERT_TRUE(Glisser().Dragging());
    // The bracket opens when the drag starts, before any target is known, and stays open until the
    // drop.
    EXPECT_EQ(Crochets(), "1");
    Amener(3);
    Glisser().EndDrag(true);
    EXPECT_EQ(Evenements->Deplacements, (Cellules{{Cellule{0, 1}, Cellule{0, 3}}}));
    // The test selects nothing itself: the press took row 1, and the selection went with it to row
    // 3.
    EXPECT_EQ(Liste->GetLignesSelectionGrille(), TLignesSelec{3});
    EXPECT_EQ(Crochets(), "10");
}

TEST_F(GlisserSourisListeSelec, UnGlisserAbandonneNeDeplaceRienEtFermeLeCrochet) {
    Preparer(kDeplacement, 6);
    Commencer(1);
    ASSERT_TRUE(Glisser().Dragging());
    // The cursor is brought over a valid row first, so that the cancel is what prevents the move
    // and not the lack of a target.
    Amener(3);
    Glisser().CancelDrag();
    EXPECT_FALSE(Glisser().Dragging());
    EXPECT_EQ(Evenements->Appels("DeplacerLigne"), 0);
    EXPECT_EQ(Crochets(), "10");
}

TEST_F(GlisserListeSelec, LeTitreDuGlisserEstCeluiDuContenuSurSaCellule) {
    Preparer({cSelecAvecCheck}, 4);
    Evenements->TitreGlisser = u"Deux lignes";
    // The panel is called with grid coordinates, and the content receives its own cell, column 1
    // and row 2, without the box column or the title row.
    EXPECT_EQ(Panneau()->OnDragTitle(Grille(), Col(1), Row(2)), u"Deux lignes");
    EXPECT_EQ(Evenements->TitresGlisser, (std::vector<Cellule>{Cellule{1, 2}}));
}

}  // namespace
}  // namespace vx::tests
