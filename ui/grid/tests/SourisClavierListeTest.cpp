// The list panel's Ctrl shortcuts (copy, select all, search, zoom), the
// selection kind a press sets, and the drags over the list that reach the
// panel's own events.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/grid/tests/ColonneEditionEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/glisser/Glisser.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

using tests::ListePlateEssai;
using tests::Pomper;
using tests::Raccourci;

// Looks for a fragment instead of comparing whole texts, so the copy tests hold whatever titles or
// separators surround the cell texts.
bool Contient(const String& ATexte, const char16_t* AMorceau) {
    return ATexte.find(AMorceau) != String::npos;
}

// --- Copy ------------------------------------------------------------------

TEST(RaccourcisCopie, CtrlCCopieLaSelectionCtrlMajCLaListeEtCSeulRien) {
    ListePlateEssai essai(3);
    TVelmontListe& g = *essai.Grille;
    // The middle row of three is selected, so that A-1 and A-3, on either side of it, tell a copy
    // of the whole list from a copy of the selection.
    ASSERT_TRUE(essai.Liste->SelectionnerLigne(2));

    struct Cas {
        const char* Nom;
        TShiftState Shift;
        bool Copie;
        bool ToutesLesLignes;
    };
    const Cas cas[] = {
        {"Ctrl+C: the selection", ssCtrl, true, false},
        {"Ctrl+Shift+C: the whole list", ssCtrl | ssShift, true, true},
        {"C alone: nothing", 0, false, false},
        {"Shift+C: nothing", ssShift, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The clipboard is reset before every case: "avant" still there afterwards proves that
        // nothing was copied, and the text of the preceding case cannot pass for a new copy.
        Clipboard().SetAsText(u"avant");
        Raccourci(g, 'C', c.Shift);
        const String texte = Clipboard().AsText();
        if (!c.Copie) {
            EXPECT_EQ(texte, u"avant");
            continue;
        }
        // Row 2 belongs to both kinds of copy, so it is expected whenever something is copied;
        // rows 1 and 3 follow ToutesLesLignes.
        EXPECT_TRUE(Contient(texte, u"A-2")) << Utf16VersUtf8(texte);
        EXPECT_EQ(Contient(texte, u"A-1"), c.ToutesLesLignes) << Utf16VersUtf8(texte);
        EXPECT_EQ(Contient(texte, u"A-3"), c.ToutesLesLignes) << Utf16VersUtf8(texte);
    }
}

TEST(RaccourcisCopie, LaCopieAttendQueLaToucheSoitRelachee) {
    ListePlateEssai essai(3);
    ASSERT_TRUE(essai.Liste->SelectionnerLigne(1));
    Clipboard().SetAsText(u"avant");
    // The two halves of the keystroke are sent by hand rather than through Raccourci, so that the
    // clipboard can be read between them.
    WORD c = 'C';
    essai.Grille->DoKeyDown(c, ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), u"avant") << "copied on the key going down";
    essai.Grille->DoKeyUp(c, ssCtrl);
    EXPECT_TRUE(Contient(Clipboard().AsText(), u"A-1"));
}

// --- Select all --------------------------------------------------------------

TEST(RaccourcisSelection, CtrlANeSelectionneToutQuEnModeTableur) {
    ListePlateEssai essai(4);
    TVelmontListe& g = *essai.Grille;
    // Looks at both kinds of selection, since select all could fill either the rows or the cells.
    // It reads the grid anew at each call.
    const auto rienDeSelectionne = [&] {
        return g.LignesSelectionnees().IsEmpty() && g.CellulesSelectionnees().empty();
    };
    Raccourci(g, 'A', ssCtrl);
    EXPECT_TRUE(rienDeSelectionne()) << "outside the spreadsheet mode";

    // The mode selects by cells.
    essai.Liste->SetModeTableurStatistiques(true);
    Raccourci(g, 'A', 0);
    EXPECT_TRUE(rienDeSelectionne()) << "A without Ctrl";
    Raccourci(g, 'A', ssCtrl);
    // The cells of all columns over the 4 data rows: a grid of 2 columns would give 8.
    EXPECT_EQ(g.CellulesSelectionnees().size(), static_cast<std::size_t>(g.ColCount() * 4));
}

// --- Search ------------------------------------------------------------------

class TListeRechercheNotee : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    int Ouvertures = 0;
    // Counts the request without calling the base class, so the shortcut changes nothing in the
    // panel and the bar stays as the case set it.
    void OuvrirRecherche() override { ++Ouvertures; }
};

class RaccourciRecherche : public tests::GrilleEnFenetre<TListeRechercheNotee> {
protected:
    RaccourciRecherche() {
        AjouterColonnes({u"A", u"B"});
        Grille->SetRowCount(Grille->FixedRows() + 3);
    }
};

TEST_F(RaccourciRecherche, CtrlFOuvreLaRechercheQuandSonBoutonSeMontreActif) {
    struct Cas {
        const char* Nom;
        bool Bouton;
        bool Actif;
        bool BarreOuverte;
        TShiftState Shift;
        int Ouvertures;
    };
    const Cas cas[] = {
        {"button shown and enabled", true, true, false, ssCtrl, 1},
        {"without Ctrl", true, true, false, 0, 0},
        {"button hidden", false, true, false, ssCtrl, 0},
        {"button disabled", true, false, false, ssCtrl, 0},
        {"bar already open", true, true, true, ssCtrl, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one panel, so the counter, the button and the bar are all set again
        // here. The button is reached through GetBouton even when it is hidden: the test relies on
        // the object existing in both states.
        Liste->Ouvertures = 0;
        Liste->SetAvecBouton(bRecherche, c.Bouton);
        Liste->GetBouton(bRecherche)->SetEnabled(c.Actif);
        Liste->SetBarreRecherche(c.BarreOuverte, u"");
        Raccourci(*Grille, 'F', c.Shift);
        EXPECT_EQ(Liste->Ouvertures, c.Ouvertures);
    }
}

// --- Zoom --------------------------------------------------------------------

class RaccourcisZoom : public tests::GrilleFenetre {
protected:
    RaccourcisZoom() {
        // The script gets its grid before the column built on it joins that grid.
        Script.Grille = Grille;
        auto colonne = std::make_unique<tests::TColonneScriptee>(u"A", Script);
        Grille->AjouterColonne(std::move(colonne));
        Grille->SetKlxOptions({AvecModification});
        Grille->SetRowCount(Grille->FixedRows() + 3);
        Liste->SetZoomAutorise(true);
        Montrer();
    }
    // A raw level below 1 reads as 1, so a grid that was not zoomed yet and one brought back to
    // the first level compare equal: 0 gives 1, 3 gives 3.
    std::int32_t Niveau() const { return std::max(Grille->NiveauZoom(), 1); }
    tests::TScriptEdition Script;
};

TEST_F(RaccourcisZoom, CtrlPaveNumeriquePlusEtMoinsRestentEntre1Et6) {
    // Eight presses are more than the five steps from 1 to 6, so the level meets its upper limit
    // and stays there; the eight presses down likewise go past the first level.
    for (int i = 0; i < 8; ++i) Raccourci(*Grille, VK_ADD, ssCtrl);
    EXPECT_EQ(Niveau(), 6);
    for (int i = 0; i < 8; ++i) Raccourci(*Grille, VK_SUBTRACT, ssCtrl);
    EXPECT_EQ(Niveau(), 1);
    Raccourci(*Grille, VK_ADD, 0);
    EXPECT_EQ(Niveau(), 1) << "plus without Ctrl";
}

TEST_F(RaccourcisZoom, CtrlZeroRevientAuPremierNiveau) {
    // Zero exists on the main keyboard and on the numeric pad, with two key codes. The second
    // round starts from level 1 because the first one ended there, hence 3 again after two presses
    // of plus.
    for (WORD zero : {WORD('0'), VK_NUMPAD0}) {
        SCOPED_TRACE(zero);
        Raccourci(*Grille, VK_ADD, ssCtrl);
        Raccourci(*Grille, VK_ADD, ssCtrl);
        ASSERT_EQ(Niveau(), 3);
        Raccourci(*Grille, zero, ssCtrl);
        EXPECT_EQ(Niveau(), 1);
    }
}

TEST_F(RaccourcisZoom, AucunRaccourciDeZoomPendantUneSaisie) {
    // Level 2 has room on both sides: plus would give 3, minus and zero would give 1, so a
    // shortcut that acted during the edit would show.
    Raccourci(*Grille, VK_ADD, ssCtrl);
    ASSERT_EQ(Niveau(), 2);
    std::vector<std::int32_t> niveaux;
    // Runs inside EditerCellule, while the cell is being edited. The levels are noted there and
    // compared once the edit has returned.
    Script.PendantEdition = [&](const tests::TEditionNotee&) {
        for (WORD touche : {VK_ADD, VK_SUBTRACT, WORD('0')}) {
            Raccourci(*Grille, touche, ssCtrl);
            niveaux.push_back(Niveau());
        }
    };
    // One answer that asks for no further cell: a single edit takes place and niveaux receives
    // three values.
    Script.Reponses = {{tvAucune, false}};
    Grille->EditerCellule({0, Grille->FixedRows()});
    EXPECT_EQ(niveaux, (std::vector<std::int32_t>{2, 2, 2}));
    Raccourci(*Grille, VK_ADD, ssCtrl);
    EXPECT_EQ(Niveau(), 3) << "the edit over, the keys zoom again";
}

TEST_F(RaccourcisZoom, LaMoletteSurLePanneauPasseALaGrille) {
    // Ctrl and a notch up over the panel's frame, outside the grid.
    Liste->Perform(WM_MOUSEWHEEL, MakeWParam(ssCtrl, 120), MakeLParam(0, 0));
    // A notch is 120 in the high word of the parameter and counts for one level, from 1 to 2. The
    // message went to the panel, the level is read on the grid.
    EXPECT_EQ(Niveau(), 2);
}

// --- Selection kind of a press -------------------------------------------------

class GenreSelection : public tests::GrilleFenetre {
protected:
    GenreSelection() {
        AjouterColonnes({u"A", u"B", u"C"});
        // Without fixed columns, column 0 is an ordinary one that the last clicks of the test can
        // use.
        Grille->SetFixedCols(0);
        Grille->SetRowCount(Grille->FixedRows() + 4);
        Montrer();
    }
    // Sends real Qt events to the grid's widget. The time advances by 1000 before a press and by
    // 10 before a release, so it only grows and two clicks in a row stand well apart instead of
    // pairing as a double click.
    void Cliquer(std::int32_t ACol, std::int32_t ARow) {
        const TRect r = Grille->CellRect(ACol, ARow);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        tests::Souris(Grille->Widget(), QEvent::MouseButtonPress, p, FInstant += 1000);
        tests::Souris(Grille->Widget(), QEvent::MouseButtonRelease, p, FInstant += 10);
        Pomper();
    }
    std::uint64_t FInstant = 1'000'000;
};

TEST_F(GenreSelection, OnSelectKindAllumePuisEteintLaSelectionParCellule) {
    // Captured by reference: changing it between two clicks changes the panel's answer without
    // setting the handler again.
    TypeCellSelectKind reponse = ctkCell;
    std::vector<bool> parCelluleAvantLaGrille;
    Liste->OnSelectKind = [&](TComponent*, std::int32_t, std::int32_t, TypeCellSelectKind& AKind) {
        AKind = reponse;
    };
    Liste->OnBeforeMouseDown = [&](TComponent*, TMouseButton, TShiftState, int, int) {
        parCelluleAvantLaGrille.push_back(Grille->Options().Contient(goCellSelect));
    };
    // Grid rows count from 0 with the fixed ones first, so this is data row 2, the one expected in
    // the row selection below.
    const std::int32_t ligne = Grille->FixedRows() + 1;

    Cliquer(1, ligne);
    EXPECT_TRUE(Grille->Options().Contient(goCellSelect));
    EXPECT_EQ(Grille->CellulesSelectionnees().size(), 1u) << "the click selected one cell";

    reponse = ctkRow;
    Cliquer(2, ligne);
    EXPECT_FALSE(Grille->Options().Contient(goCellSelect));
    EXPECT_EQ(Grille->LignesSelectionnees().Items(), (std::vector<std::uint32_t>{2}));

    // Neither a column nor "no selection" changes the option.
    for (TypeCellSelectKind genre : {ctkCol, ctkNoSelection}) {
        reponse = genre;
        Cliquer(0, ligne);
        EXPECT_FALSE(Grille->Options().Contient(goCellSelect));
    }
    // One entry per click. The second is the telling one: the option was still on when that press
    // began, and it is already off when OnBeforeMouseDown runs, so OnSelectKind is asked first.
    EXPECT_EQ(parCelluleAvantLaGrille, (std::vector<bool>{true, false, false, false}))
        << "OnBeforeMouseDown sees the option already set";
}

// --- Drags over the list -------------------------------------------------------

// A caption of the panel's that can begin a drag, like a label a screen
// places on a list.
class TLibelleGlissable : public TCustomControl, public ISourceGlisser {
public:
    using TCustomControl::TCustomControl;
    // The three overrides do nothing: the label serves as the origin of a drag, and what is
    // checked is what the panel receives.
    void DoStartDrag(std::shared_ptr<TDragObject>&) override {}
    void DoEndDrag(ICibleGlisser*, int, int) override {}
    void DragCanceled() override {}
};

class GlisserSurListe : public tests::GrilleFenetre {
protected:
    GlisserSurListe() {
        AjouterColonnes({u"A", u"B"});
        Grille->SetRowCount(Grille->FixedRows() + 3);
        Liste->OnDragOver = [this](TComponent*, TDragObject*, TComponent* ASource, int X, int Y,
                                   TDragState AState, bool& AAccept) {
            // A leave event carries no position of interest; skipping it keeps the last entry of
            // Sources and Points that of the last move over the panel. The two lists grow
            // together, one entry each per event.
            if (AState == dsDragLeave) return;
            Sources.push_back(ASource);
            Points.push_back({X, Y});
            AAccept = true;
        };
    }
    // A drag from ASource moved over the panel's client point APoint.
    void GlisserVers(ISourceGlisser* ASource, TPoint APoint) {
        const TPoint ecran = Liste->ClientToScreen(APoint);
        Glisser().BeginDrag(ASource, ecran, true);
        // The first move stops one pixel to the right, so that the second is a real change of
        // position and the last point noted is APoint itself.
        Glisser().DragTo(TPoint{ecran.X + 1, ecran.Y});
        Glisser().DragTo(ecran);
        Glisser().EndDrag(false);
        Pomper();
    }
    std::vector<TComponent*> Sources;
    std::vector<TPoint> Points;
};

TEST_F(GlisserSurListe, UnGlisserDepuisUnLibelleDeLaListeADonneLaListeCommeSource) {
    auto* libelle = new TLibelleGlissable(Liste);
    libelle->SetParent(Liste);
    // Placed 12 pixels above the panel's bottom and 10 high, the label ends 2 pixels before that
    // edge.
    libelle->SetBounds(2, Liste->Height() - 12, 40, 10);
    Montrer();
    // Over the grid, then over the label itself (which has no target of
    // its own: the panel answers for it).
    const TPoint surGrille{Grille->Left() + 30, Grille->Top() + 30};
    GlisserVers(libelle, surGrille);
    ASSERT_FALSE(Sources.empty());
    for (TComponent* source : Sources) EXPECT_EQ(source, Liste);
    // The same point is (30, 30) for the grid. With the grid at (1, 1) in the panel, (31, 31) is
    // expected, so a point passed on without conversion would fail here.
    EXPECT_EQ(Points.back(), surGrille) << "the grid's point given in the panel's coordinates";

    // Points keeps its older entries: only its last one is read, and Sources not being empty shows
    // that a new one came.
    Sources.clear();
    const TPoint surLibelle{libelle->Left() + 5, libelle->Top() + 5};
    GlisserVers(libelle, surLibelle);
    ASSERT_FALSE(Sources.empty()) << "a drag over a child reaches the panel";
    EXPECT_EQ(Sources.back(), Liste);
    EXPECT_EQ(Points.back(), surLibelle);
}

TEST_F(GlisserSurListe, UneSourceHorsDeLaListeResteElleMeme) {
    auto* dehors = new TLibelleGlissable(Forme.get());
    dehors->SetParent(Forme.get());
    // Two pixels below the panel's height, on the form. The drag goes to the same point of the
    // grid as in the test above, so only the place of the source differs.
    dehors->SetBounds(0, Liste->Height() + 2, 40, 10);
    Montrer();
    GlisserVers(dehors, TPoint{Grille->Left() + 30, Grille->Top() + 30});
    ASSERT_FALSE(Sources.empty());
    EXPECT_EQ(Sources.back(), dehors);
}

}  // namespace
}  // namespace vx
