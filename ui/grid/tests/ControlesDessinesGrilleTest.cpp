// The grid's drawn controls: what the grid answers the controls it
// registers (painting, moving, showing, font, zoom), where the controls of
// the panel's fixed areas stand, the control under a point, the hover
// passed to the controls shown only on hover, and the cell lists of the
// fixed areas.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/PompeQt.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/tests/DrawControlsFaux.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/colonnes/CelluleCombo.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::TControleFaux;

// A panel that can be told it paints its fixed areas, and counts the
// repaints of its own drawn controls.
class TListeControles : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    // Stands in for a fixed-area paint in progress. While it is true the grid refuses painting to
    // the panel's controls and still grants it to its own.
    bool PeintZones = false;
    int RepeinturesControles = 0;
    bool PeintureZonesFixesEnCours() const override { return PeintZones; }
    // Replaces the panel's own redraw, so no pixel changes here. The count is the one trace a test
    // can read of the grid having sent a control of the panel back to the panel.
    void RedessinerControlesDessines() override { ++RepeinturesControles; }
};

// A column that runs a probe whenever the grid asks it for a cell.
class TColonneSonde : public TInfoColonne {
public:
    using TInfoColonne::TInfoColonne;
    // Empty until a test sets it. It runs inside the grid's request for a cell, the one moment at
    // which the tests can observe that state from within.
    std::function<void()> Sonde;
    bool GetInfosCell(std::uint32_t, TListKlxDrawState&, TypeInfosCell&) override {
        // Calling an empty std::function throws, so the test guards the paints made before a probe
        // is set.
        if (Sonde) Sonde();
        return false;
    }
};

// Fixture shared by the tests of this file: a grid in a window with one probing column, a row
// source and four rows under the fixed ones. Tests add drawn controls with Ajouter, then either
// call the callbacks the grid put on them or drive the grid and look at the result.
class ControlesDessinesGrille : public tests::GrilleEnFenetre<TListeControles> {
protected:
    ControlesDessinesGrille() {
        auto colonne = std::make_unique<TColonneSonde>(u"A", 80, u"");
        colonne->TitreLong = u"A";
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards. The
        // grid owns the column, so Colonne must not be deleted here.
        Colonne = colonne.get();
        Grille->AjouterColonne(std::move(colonne));
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        // The row count includes the fixed rows, hence the sum: with 2 fixed rows the count would
        // be 6, for 4 rows of data.
        Grille->SetRowCount(Grille->FixedRows() + 4);
    }

    // A control of the grid (AHote nil) or of another host, registered
    // with the grid.
    template <class T = TControleFaux>
    T* Ajouter(TWinControl* AHote = nullptr) {
        // The host matters beyond ownership: the tests below get different answers from the same
        // callback depending on whether the host is the grid, the panel or the form.
        TWinControl* hote = AHote ? AHote : Grille;
        auto possede = CreerPossede<T>(hote, &Grille->Bitmap().Canvas(),
                                       Grille->GetCanvasControle(), false, crDefault);
        // Ownership passes to the grid on the next line. What the caller receives is a borrowed
        // pointer, to use while the grid keeps the control.
        T* controle = possede.get();
        Grille->AjouterControleDessine(std::move(possede));
        return controle;
    }
    static bool PeutPeindre(TDrawControl* AControl) {
        // A missing callback reads as a refusal, so an expected false alone does not prove that
        // the grid answered. The tests pair it with a true from another control or another moment.
        return AControl->FOnCanPaint && AControl->FOnCanPaint(AControl);
    }
    static bool PeutBouger(TDrawControl* AControl) {
        return AControl->FOnCanMove && AControl->FOnCanMove(AControl);
    }

    TColonneSonde* Colonne = nullptr;
    RefPtr<tests::TSourceLignesEssai> Source;
};

// --- Registration and what the grid answers -----------------------------------

TEST_F(ControlesDessinesGrille, LEnregistrementDonneLaPositionEtLesCinqRappels) {
    // Counts are compared with this starting value, so the test does not depend on the grid having
    // no drawn control yet.
    const std::int32_t avant = Grille->NombreControlesDessines();
    auto possede = CreerPossede<TControleFaux>(Grille, &Grille->Bitmap().Canvas(),
                                               Grille->GetCanvasControle(), false, crDefault);
    TControleFaux* c = possede.get();
    // The value returned is the new control's index in the list, equal to the count before the
    // addition. Ajouter drops it, which is why the control is built by hand here.
    EXPECT_EQ(Grille->AjouterControleDessine(std::move(possede)), avant);
    EXPECT_EQ(Grille->NombreControlesDessines(), avant + 1);
    EXPECT_TRUE(c->FOnCanPaint);
    EXPECT_TRUE(c->FOnCanMove);
    EXPECT_TRUE(c->FOnAfterPaint);
    EXPECT_TRUE(c->FOnGetZoom);
    EXPECT_TRUE(c->FOnPrepareFont);

    // The zoom the control reads is the grid's text zoom, as it changes.
    Grille->Zoom(2);
    // If the zoom had left the ratio at 1.0, a callback that returned a constant 1.0 would pass
    // the next check.
    ASSERT_NE(Grille->RapportZoomTexte(), 1.0);
    EXPECT_DOUBLE_EQ(c->FOnGetZoom(c), Grille->RapportZoomTexte());
}

TEST_F(ControlesDessinesGrille, QuandUnControlePeutPeindre) {
    Montrer();
    TControleFaux* grille = Ajouter();
    TControleFaux* panneau = Ajouter(Liste);
    // The form is neither the grid nor the panel, so this control stands for a host the grid does
    // not answer for.
    TControleFaux* etranger = Ajouter(Forme.get());

    EXPECT_TRUE(PeutPeindre(grille));
    EXPECT_TRUE(PeutPeindre(panneau));
    EXPECT_FALSE(PeutPeindre(etranger)) << "a control of no host of the grid";

    {
        SCOPED_TRACE("export");
        // An export silences the controls of both hosts, whereas each of the three blocks below
        // refuses just one of them.
        Grille->DebutExport(meCSV);
        EXPECT_FALSE(PeutPeindre(grille));
        EXPECT_FALSE(PeutPeindre(panneau));
        Grille->FinExport();
        EXPECT_TRUE(PeutPeindre(grille));
    }
    {
        SCOPED_TRACE("painting suspended while the owner modifies");
        // Filled from inside the callback. Had the callback not run, the vector would stay empty
        // and differ from the two expected values, so the comparison also proves that the call
        // took place.
        std::vector<bool> vus;
        Liste->SurModification = [&](TControl*) {
            vus = {PeutPeindre(grille), PeutPeindre(panneau)};
        };
        Grille->Modification();
        EXPECT_EQ(vus, (std::vector<bool>{false, true}));
    }
    {
        SCOPED_TRACE("paint pass");
        std::vector<bool> vus;
        Liste->OnDrawCell = [&](TComponent*, std::int32_t, std::int32_t, const TRect&,
                                TListKlxDrawState) {
            // The handler may run for many cells in one pass. The empty check keeps the first
            // answer, taken while the pass is still under way.
            if (vus.empty()) vus = {PeutPeindre(grille), PeutPeindre(panneau)};
        };
        Grille->Repaint();
        Pomper();
        EXPECT_EQ(vus, (std::vector<bool>{false, true}));
        EXPECT_TRUE(PeutPeindre(grille)) << "after the pass";
    }
    {
        SCOPED_TRACE("the panel paints its fixed areas");
        // The mirror image of the paint pass: here the panel's control must wait and the grid's
        // may paint.
        Liste->PeintZones = true;
        EXPECT_FALSE(PeutPeindre(panneau));
        EXPECT_TRUE(PeutPeindre(grille));
        Liste->PeintZones = false;
    }
}

TEST_F(ControlesDessinesGrille, UnControleNeBougePasPendantQuUneColonneDecritUneCellule) {
    Montrer();
    TControleFaux* grille = Ajouter();
    TControleFaux* panneau = Ajouter(Liste);
    TControleFaux* etranger = Ajouter(Forme.get());
    EXPECT_TRUE(PeutBouger(grille));
    EXPECT_TRUE(PeutBouger(panneau));
    EXPECT_FALSE(PeutBouger(etranger));

    std::vector<bool> vus;
    Colonne->Sonde = [&] {
        // Both hosts are refused here, unlike in painting, where a pass of the grid holds back the
        // grid's controls alone.
        if (vus.empty()) vus = {PeutBouger(grille), PeutBouger(panneau)};
    };
    Grille->Repaint();
    Pomper();
    EXPECT_EQ(vus, (std::vector<bool>{false, false}));

    // The refusal is the control's: SetPosition keeps its place.
    grille->SetPosition({10, 40});
    // Replaces the earlier probe, so each cell asked for now tries the move. The check of vus
    // above has shown that a repaint does reach the probe.
    Colonne->Sonde = [&] { grille->SetPosition({90, 90}); };
    Grille->Repaint();
    Pomper();
    EXPECT_EQ(grille->GetPosition(), (TPoint{10, 40}));
}

TEST_F(ControlesDessinesGrille, ApresSaPeintureLeControleEstMontre) {
    Montrer();
    TControleFaux* grille = Ajouter();
    TControleFaux* panneau = Ajouter(Liste);

    // A control of the grid: the grid's picture reaches its window.
    TCanvas& bitmap = Grille->Bitmap().Canvas();
    // The colour goes into the grid's off-screen picture alone. The pixel read below, (305, 155),
    // lies inside the rectangle filled from (300, 150) to (310, 160).
    bitmap.Brush.Color = TColor{0x123456};
    bitmap.Brush.Style = bsSolid;
    bitmap.FillRect({300, 150, 310, 160});
    // Without this precondition the check after the callback could pass on a window that already
    // showed the colour.
    ASSERT_NE(Grille->GetCanvasControle()->Pixel(305, 155), TColor{0x123456});
    grille->FOnAfterPaint(grille);
    EXPECT_EQ(Grille->GetCanvasControle()->Pixel(305, 155), TColor{0x123456});
    // Still zero: showing a control of the grid must not cost a repaint of the panel's controls.
    EXPECT_EQ(Liste->RepeinturesControles, 0);

    // A control of the panel: the panel repaints its own.
    panneau->FOnAfterPaint(panneau);
    EXPECT_EQ(Liste->RepeinturesControles, 1);
}

// --- The font ---------------------------------------------------------------------

TEST_F(ControlesDessinesGrille, LaPoliceDuControleSelonSaPlace) {
    Montrer();
    TypeInfosDessin info;
    Grille->CalcDrawInfo(info);
    const std::int32_t titres = Grille->HauteurTitres(info);
    // Keeps the case at titres - 1 distinct from the case at 0.
    ASSERT_GT(titres, 4);
    struct TCas {
        const char* Nom;
        TDrawControl* Controle;
        std::int32_t Y;
        // A combo box writes its item in bold whatever font it is given.
        std::optional<bool> Gras;
        TColor Couleur;
    };
    TControleFaux* grille = Ajouter();
    TCellComboBox* combo = Ajouter<TCellComboBox>();
    TDrawCombobox* comboSimple = Ajouter<TDrawCombobox>();
    TControleFaux* panneau = Ajouter(Liste);
    const TColor titre = Grille->CouleurPoliceTitre();
    const TColor texte = VXJeuxCouleurs::CouleurTexte(true);
    // With equal colours, the table could not tell a control treated as a title from one treated
    // as ordinary text.
    ASSERT_NE(titre, texte);
    // Y is the control's top, and the title area ends just before titres: with a height of 40, a
    // control at 39 takes the title font and one at 40 the text font. The two combo boxes share Y
    // = 0 and differ by class alone, the one of a cell keeping the text colour.
    const TCas cas[] = {
        {"in the title rows", grille, 0, true, titre},
        {"just above the titles' bottom", grille, titres - 1, true, titre},
        {"at the titles' bottom", grille, titres, false, texte},
        {"a plain combo box in the title rows", comboSimple, 0, std::nullopt, titre},
        {"a combo box of a title cell", combo, 0, std::nullopt, texte},
        {"a control of the panel", panneau, 0, false, texte},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Controle->SetPosition({4, c.Y});
        // Without colours of its own (placing it took the background under
        // it): the text colour is the grid's.
        c.Controle->SetCouleurs(TCtrlColors::CreateOne(clNone));
        c.Controle->PreparerCanvas();
        const TFont& police = c.Controle->GetCanvas()->Font;
        // Tests whether a value is present, not whether it is true: an expected false is still
        // compared, and nullopt alone skips the check.
        if (c.Gras) EXPECT_EQ(police.Style().Contient(fsBold), *c.Gras);
        EXPECT_EQ(police.Color(), c.Couleur);
        EXPECT_EQ(police.Name(), Grille->Font().Name());
    }
}

TEST_F(ControlesDessinesGrille, LesBoutonsRadioDUnGroupeSontUnSeulChoix) {
    auto radio = [this](int AGroupe, TWinControl* AHote = nullptr) {
        TDrawRadioButton* r = Ajouter<TDrawRadioButton>(AHote);
        r->SetGroupe(AGroupe);
        return r;
    };
    TDrawRadioButton* a = radio(1);
    // Same group number but hosted by the panel, so the exclusion has to work across hosts.
    TDrawRadioButton* b = radio(1, Liste);
    TDrawRadioButton* autreGroupe = radio(2);
    a->SetChecked(true);
    autreGroupe->SetChecked(true);
    // Checking a button of group 2 has just happened, and the first one must have survived it.
    // Otherwise its being unchecked later would prove nothing.
    ASSERT_TRUE(a->Checked());

    b->SetChecked(true);

    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked()) << "same group, though in the grid and b in the panel";
    EXPECT_TRUE(autreGroupe->Checked());
}

// --- Placement in the fixed areas, the control under a point ------------------

TEST_F(ControlesDessinesGrille, LesControlesDesZonesFixesSontDecalesDeLeurOrigine) {
    // The first origin is the bottom area's and the second the right area's. From {10, 20}, the
    // bottom gives {10 + 3, 20 + 150} = {13, 170} and the right {10 + 320, 20 + 7} = {330, 27}.
    // The inner kinds get no offset.
    Liste->SetOriginesZonesFixes({3, 150}, {320, 7});
    struct TCas {
        TypeDrawCtrlKind Genre;
        TPoint Attendu;
    };
    const TCas cas[] = {
        {dckInnerCells, {10, 20}},
        {dckInnerCellsOverlay, {10, 20}},
        {dckFixedBottomCells, {13, 170}},
        {dckFixedRightCells, {330, 27}},
    };
    TControleFaux* c = Ajouter(Liste);
    for (const TCas& k : cas) {
        SCOPED_TRACE(static_cast<int>(k.Genre));
        c->SetKind(static_cast<std::uint8_t>(k.Genre));
        // The point is shifted in place, so it starts afresh for each kind. Declared outside the
        // loop, it would accumulate the offsets.
        TPoint p{10, 20};
        Grille->DecalageControle(c, p);
        EXPECT_EQ(p, k.Attendu);
    }
}

TEST_F(ControlesDessinesGrille, LeControleSousUnPointSelonSonGenreEtSonSurvol) {
    auto placer = [](TDrawControl* AControl, TypeDrawCtrlKind AGenre, bool ASurvol) {
        // All the controls share these bounds, x from 10 to 50 and y from 10 to 30. Kind, hover,
        // visibility and order of registration are then what decides which one is found.
        AControl->SetBounds(10, 10, 40, 20);
        AControl->SetKind(static_cast<std::uint8_t>(AGenre));
        AControl->SetAvecSurvol(ASurvol);
        AControl->SetVisible(true);
    };
    TControleFaux* sansSurvol = Ajouter();
    placer(sansSurvol, dckInnerCells, false);
    TControleFaux* cellule = Ajouter();
    placer(cellule, dckInnerCells, true);
    TControleFaux* bas = Ajouter();
    placer(bas, dckFixedBottomCells, true);
    TControleFaux* cache = Ajouter();
    placer(cache, dckFixedRightCells, true);
    // Comes after placer, which makes every control visible.
    cache->SetVisible(false);

    const TypeDrawCtrlKinds tous{dckInnerCells, dckInnerCellsOverlay, dckFixedBottomCells,
                                 dckFixedRightCells};
    EXPECT_EQ(Grille->ControleSousPoint(20, 20, tous, true), sansSurvol) << "list order";
    // With false as last argument, the first control registered is skipped for having no hover,
    // and the next one in the list answers.
    EXPECT_EQ(Grille->ControleSousPoint(20, 20, tous, false), cellule) << "hover-aware only";
    // The set of kinds filters too: cellule comes earlier in the list and accepts the hover, but
    // its kind is not asked for.
    EXPECT_EQ(Grille->ControleSousPoint(20, 20, {dckFixedBottomCells}, false), bas);
    EXPECT_EQ(Grille->ControleSousPoint(20, 20, {dckFixedRightCells}, true), nullptr)
        << "an invisible control";
    EXPECT_EQ(Grille->ControleSousPoint(60, 20, tous, true), nullptr) << "outside every bounds";
}

TEST_F(ControlesDessinesGrille, LeSurvolPasseAuxSeulsControlesMontresAuSurvol) {
    Montrer();
    auto placer = [this](TPoint APosition) {
        TControleFaux* c = Ajouter();
        c->SetBounds(APosition.X, APosition.Y, 30, 16);
        c->SetVisible(true);
        c->SetVisibleAuSurvolSeul(true);
        return c;
    };
    // Covers x from 20 to 50 and y from 60 to 76, so the point {25, 65} used below falls inside.
    // The two others placed at {20, 60} differ from it by a single setting each.
    TControleFaux* dessous = placer({20, 60});
    TControleFaux* ailleurs = placer({120, 60});
    TControleFaux* toujours = placer({20, 60});
    toujours->SetVisibleAuSurvolSeul(false);
    TControleFaux* sansSurvol = placer({20, 60});
    sansSurvol->SetAvecSurvol(false);
    // Spans x from -40 to -10, entirely left of the client area.
    TControleFaux* horsClient = placer({-40, 60});
    // Hot before: a control the hover must not reach keeps its look.
    ailleurs->SetEtatSurvol(true, {8, 16});
    horsClient->SetEtatSurvol(true, {8, 16});

    Grille->TransmettreSurvolControles({25, 65});

    EXPECT_TRUE(dessous->Hot());
    EXPECT_FALSE(ailleurs->Hot()) << "off the point: the normal look";
    EXPECT_FALSE(toujours->Hot()) << "always shown: not this hover's";
    EXPECT_FALSE(sansSurvol->Hot());
    EXPECT_TRUE(horsClient->Hot()) << "placed off the client area: left alone";
    // Guards the call to back() on the next line, which is undefined on an empty vector. It also
    // shows that the hover led to a paint, not just to a change of state.
    ASSERT_FALSE(dessous->Peintures.empty());
    EXPECT_TRUE(dessous->Peintures.back().Hot);
    EXPECT_EQ(dessous->CharSize(), (TSize{Grille->LargeurCaractere(), Grille->HauteurCaractere()}));
}

// --- The fixed areas' cells --------------------------------------------------------

TEST_F(ControlesDessinesGrille, LesZonesFixesOntUneCelluleParColonneEtParLigne) {
    TZonesFixesPanneau& zones = Liste->ZonesFixes();
    // Creates the two bottom rows, which must exist before they are indexed below. Their cell
    // counts, 1 and 5, are then made wrong on both sides of the 3 columns to come.
    Liste->SetNombreFixedBottomRows(2);
    zones.LignesBas[0]->Cells.resize(1);
    zones.LignesBas[1]->Cells.resize(5);
    // The last value is the number of footer cells at the end of the list. With 1, four rows give
    // 4 + 1 = 5 cells and the filling goes in before the footer. With 0, as for the next column,
    // the six cells are simply cut to four.
    zones.ColonnesDroite.push_back({u"Somme", {u"s1", u"s2", u"pied"}, 1});
    zones.ColonnesDroite.push_back({u"Nb", {u"n1", u"n2", u"n3", u"n4", u"n5", u"n6"}, 0});

    // Changing the counts sizes them: 3 columns, 4 rows under the titles.
    Grille->SetColCount(3);
    Grille->SetRowCount(Grille->FixedRows() + 4);

    EXPECT_EQ(zones.LignesBas[0]->Cells.size(), 3u) << "one missing cell added";
    EXPECT_EQ(zones.LignesBas[1]->Cells.size(), 3u) << "two extra cells cut";
    EXPECT_EQ(zones.ColonnesDroite[0].Cells, (std::vector<String>{u"s1", u"s2", u"", u"", u"pied"}))
        << "the footer stays last, after one cell per row";
    EXPECT_EQ(zones.ColonnesDroite[1].Cells, (std::vector<String>{u"n1", u"n2", u"n3", u"n4"}));

    // With a creation row, it is the first row under the titles: it has
    // its cell too.
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation});
    Grille->SynchroniserZonesFixes();
    // Four rows plus the creation row. This column has no footer, so its size is exactly the
    // number of rows under the titles.
    EXPECT_EQ(zones.ColonnesDroite[1].Cells.size(), 5u);
    EXPECT_EQ(zones.ColonnesDroite[0].Cells.back(), u"pied");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// The grid's own hover tracking reaches the controls shown only under the
// mouse: a move over one makes it hot, a move elsewhere cold again.
TEST_F(ControlesDessinesGrille, UnMouvementDeLaSourisChauffeLeControleMontreAuSurvol) {
    Montrer();
    const TRect cellule = Grille->CellRect(0, Grille->FixedRows() + 1);
    TControleFaux* c = Ajouter();
    // Sits 2 pixels inside the cell and covers offsets 2 to 32 across and 2 to 14 down. The mouse
    // point sent below, at offsets 10 and 6, is therefore over the control as well as the cell.
    c->SetBounds(cellule.Left + 2, cellule.Top + 2, 30, 12);
    c->SetVisible(true);
    c->SetVisibleAuSurvolSeul(true);
    // Perform hands the message straight to the grid and returns once it is handled, so the state
    // can be read without pumping the queue.
    Grille->Perform(WM_MOUSEMOVE, 0, MakeLParam(cellule.Left + 10, cellule.Top + 6));
    EXPECT_TRUE(c->Hot());
    // Two rows lower, the last of the four data rows, well clear of the control's bounds.
    const TRect autre = Grille->CellRect(0, Grille->FixedRows() + 3);
    Grille->Perform(WM_MOUSEMOVE, 0, MakeLParam(autre.Left + 10, autre.Top + 6));
    EXPECT_FALSE(c->Hot());
}

}  // namespace
}  // namespace vx
