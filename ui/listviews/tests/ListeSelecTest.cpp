/*
 * Drives a real selection list on a test form with a scripted content and a recording container,
 * and checks the state it reaches. A typical test declares columns or answers on the content,
 * attaches it with SetContenu, then reads the tick sets, the grid and the journals of calls.
 * Attachment asks the content to fill first and sets up the grid afterwards, so declarations such
 * as columns, sort, title rows or a layout store come before it. Rows and columns are numbered by
 * the content, and several tests check their translation to grid positions, which title rows, the
 * creation line and the check column shift. Tests that loop over cases delete each list before
 * building the next.
 */
#include <gtest/gtest.h>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/listviews/tests/ControleParesseuxEssai.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx::tests {
namespace {

using Options = TypeOptionsListeSelec;

// --- Options -----------------------------------------------------------------------

// A check list keeps a row selection only with a row action; without one it
// loses multi-selection and does not colour its selection.
TEST_F(ListeSelecEssai, UneListeACocherSansActionDeLigneNeSelectionnePasDeLignes) {
    // One list serves all the cases, with no content attached. SetOptions must therefore start
    // afresh at each call: the first cases lose multi-selection, and the later ones must get it
    // back.
    TListeSelec* liste = CreerListe();
    struct Cas {
        const char* Nom;
        Options Donnees;
        bool AvecSelectionLignes;
        bool MultiSelection;
        bool SansColorier;
    };
    const Cas cas[] = {
        {"coches seules", {cSelecAvecCheck, cSelecAvecMultiSelection}, false, false, true},
        {"coches et centrage",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecCentrer},
         false,
         false,
         true},
        {"double clic",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecEditableDoubleClic},
         true,
         true,
         false},
        {"crayon",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecEditableCrayon},
         true,
         true,
         false},
        {"poubelle",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecSupprPoubelle},
         true,
         true,
         false},
        {"fantôme",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecSupprAvecInfoFantome},
         true,
         true,
         false},
        {"sans fantôme",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecSupprSansInfoFantome},
         true,
         true,
         false},
        {"lecture seule",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecLectureSeule},
         true,
         true,
         false},
        {"flèches",
         {cSelecAvecCheck, cSelecAvecMultiSelection, cSelecAvecBoutonsFleches},
         true,
         true,
         false},
        {"liste simple", {cSelecAvecMultiSelection, cSelecSupprPoubelle}, false, true, false},
    };
    // The centring case shows that an option which is no row action changes nothing. In the last
    // case the bin does not give AvecSelectionLignes, which stays false for a list without ticks,
    // yet multi-selection is kept there.
    for (const Cas& c : cas) {
        liste->SetOptions(c.Donnees);
        EXPECT_EQ(liste->AvecSelectionLignes(), c.AvecSelectionLignes) << c.Nom;
        EXPECT_EQ(liste->AOption(cSelecAvecMultiSelection), c.MultiSelection) << c.Nom;
        EXPECT_EQ(liste->AOption(cSelecSansColorierSelection), c.SansColorier) << c.Nom;
        EXPECT_TRUE(liste->AOption(cSelecAvecCheck) == c.Donnees.Contient(cSelecAvecCheck))
            << c.Nom;
    }
}

// --- Construction -------------------------------------------------------------------

TEST_F(ListeSelecEssai, LaConstructionDonneLesValeursParDefaut) {
    TListeSelec* liste = CreerListe();
    EXPECT_EQ(liste->GetContenu(), nullptr);
    EXPECT_FALSE(liste->EstInitialisee());
    EXPECT_EQ(liste->GetNbLignesMaxAffichees(), 25);
    // INT32_MAX means no ceiling on the height, and the -1 of the sort column below means that no
    // sort is declared. The default column set is the single column 0.
    EXPECT_EQ(liste->GetHauteurMaximale(), INT32_MAX);
    EXPECT_EQ(liste->GetColonnes(), (TLignesSelec{0}));
    EXPECT_EQ(liste->GetColonneTri1(), -1);
    EXPECT_EQ(liste->FLibelleCreationCourt, u"Nouveau");
    EXPECT_EQ(liste->FLibelleCreationLong, u"Nouveau");
    EXPECT_EQ(liste->LabelPar->Caption(), u"Regrouper par :");
    EXPECT_FALSE(liste->AvecChoixTri());
    EXPECT_EQ(liste->ListeChoix->DefaultRowHeight(), 18);
    EXPECT_EQ(liste->ListeChoix->ScrollBars(), ssBoth);
    EXPECT_FALSE(liste->ListeChoix->AvecBoutonExportCSV());
    EXPECT_EQ(liste->Align(), alNone);
}

TEST_F(ListeSelecEssai, LaListeAvecExportCSVNeLimitePasSesLignes) {
    TListeSelec* liste = CreerListeExportCSV();
    // Two differences from the plain list: the limit of 25 displayed rows is lifted, and the grid
    // starts with a vertical scroll bar alone.
    EXPECT_EQ(liste->GetNbLignesMaxAffichees(), INT32_MAX);
    EXPECT_EQ(liste->Constraints().MinWidth, 0);
    EXPECT_TRUE(liste->ListeChoix->AvecBoutonExportCSV());
    EXPECT_EQ(liste->ListeChoix->ScrollBars(), ssVertical);
}

TEST_F(ListeSelecEssai, LaListeRepondIListeSelecSansCompterNiSeDetruire) {
    TListeSelec* liste = CreerListe();
    IListeSelec* interface = nullptr;
    ASSERT_EQ(liste->QueryInterface(IListeSelec::IID, reinterpret_cast<void**>(&interface)), S_OK);
    EXPECT_EQ(interface->GetListeSelec(), liste);
    // The -1 shows that references are not counted: releasing the interface cannot destroy a list
    // that belongs to its form.
    EXPECT_EQ(interface->_Release(), -1);
    // Casting across from the component side must reach the same interface pointer as
    // QueryInterface, so both ways of finding the list agree.
    EXPECT_EQ(dynamic_cast<IListeSelec*>(static_cast<TComponent*>(liste)), interface);
}

// --- Attachment ---------------------------------------------------------------------

TEST_F(ListeSelecEssai, SetContenuRemplitPuisInitialise) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 4;
    // This answer replaces the content's own. Returning false means that the rows were filled, and
    // the ticks are given out of order on purpose: 3 then 1 must come back from the set as 1, 3.
    Contenu->SurRemplir = [&](TListeSelec*, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                              std::int32_t& ANbLignes, bool) {
        ACoches = {3, 1};
        ADecoches = {2};
        ANbLignes = 4;
        return false;
    };
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    EXPECT_TRUE(liste->EstInitialisee());
    EXPECT_EQ(liste->GetNbLignes(), 4);
    EXPECT_EQ(LignesGrille(liste), 4);
    EXPECT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{1, 3}));
    EXPECT_EQ(liste->GetEnsembleDecoches().Items(), (TLignesSelec{2}));
    // The content noted its arguments before answering, so this entry shows what the list passed
    // in: no ticks and no selection to keep on a first fill.
    ASSERT_EQ(Contenu->Remplissages.size(), 1u);
    EXPECT_TRUE(Contenu->Remplissages[0].Coches.empty());
    EXPECT_FALSE(Contenu->Remplissages[0].GarderSelection);
    // The check column exists and the initial states were asked once per
    // row.
    EXPECT_NE(liste->ListeChoix->GetColonneParNom(u"Check"), nullptr);
    // Each of the four rows answers unticked here, and yet rows 1 and 3 stay in the tick set: the
    // initial states do not overwrite what the fill returned.
    EXPECT_EQ(Contenu->Appels("GetEtatCocheInitial"), 4);
    EXPECT_EQ(Contenu->Journal.front(), "GetInterfaceurListe");
    EXPECT_EQ(Contenu->Journal.back(), "ApresInitialisationListe");
}

// A content with nothing to fill leaves the list attached but not set up.
TEST_F(ListeSelecEssai, UnRemplissageVideLaisseLaGrilleSansMiseEnPlace) {
    TListeSelec* liste = CreerListe();
    Contenu->RemplirRien = true;
    // A fill that answers true has filled nothing, and SetContenu reports it as false. The content
    // remains attached, but the check column, the bin button, the initial states and the size
    // request to the container are all skipped.
    EXPECT_FALSE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck, cSelecSupprPoubelle}));
    EXPECT_EQ(liste->GetContenu(), Contenu.get());
    EXPECT_FALSE(liste->EstInitialisee());
    EXPECT_EQ(liste->ListeChoix->GetColonneParNom(u"Check"), nullptr);
    EXPECT_FALSE(liste->ListeChoix->AvecBoutonPoubelle());
    EXPECT_EQ(Contenu->Appels("GetEtatCocheInitial"), 0);
    EXPECT_EQ(Contenu->Appels("ApresInitialisationListe"), 0);
    EXPECT_EQ(Container.Compte("SurRedimensionnement"), 0);
}

TEST_F(ListeSelecEssai, LaPremiereColonneDeTriVaAuContenuSansPuisAvecLaListe) {
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({0, 1}, {100, 80});
    liste->DefinirColonnesTri(1);
    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    // The sort is sent twice: once without a list, while the content is being attached, then again
    // with the list. A content has to accept the null pointer in the first call. The second column
    // stays -1 because one sort column was declared.
    ASSERT_EQ(Contenu->Tris.size(), 2u);
    EXPECT_EQ(Contenu->Tris[0].Liste, nullptr);
    EXPECT_EQ(Contenu->Tris[1].Liste, liste);
    for (const auto& tri : Contenu->Tris) {
        EXPECT_EQ(tri.Colonne1, 1);
        EXPECT_EQ(tri.Colonne2, -1);
    }
    // At attachment the content hears of the sort before it fills.
    const auto tri = std::find(Contenu->Journal.begin(), Contenu->Journal.end(), "SetColonnesTri");
    const auto remplir = std::find(Contenu->Journal.begin(), Contenu->Journal.end(), "Remplir");
    EXPECT_LT(tri, remplir);
}

TEST_F(ListeSelecEssai, SansColonneDeTriLeContenuNEntendRienDuTri) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 2;
    // The option is requested here, and the list must remove it by itself when no sort column is
    // declared.
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecParseurSurColonneDeTri}));
    EXPECT_TRUE(Contenu->Tris.empty());
    // The search on the sort column has no column to search.
    EXPECT_FALSE(liste->AOption(cSelecParseurSurColonneDeTri));
}

// A single-choice list: the caller counts the rows and names the chosen
// one; it is never a check list nor a multi-selection list.
TEST_F(ListeSelecEssai, SetContenuSimpleChoisitUneSeuleLigne) {
    TListeSelec* liste = CreerListe();
    RefPtr<TContenuSelecSimple> simple = Creer<TContenuSelecSimple>();
    // Six rows with row 4 chosen. The tick and multi-selection options are passed in to show that
    // they are removed; the choice still lives in the tick set and appears as the grid selection.
    liste->SetContenuSimple(simple.get(), 6, 4, {cSelecAvecCheck, cSelecAvecMultiSelection}, 0);
    EXPECT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{4}));
    EXPECT_TRUE(liste->GetEnsembleDecoches().IsEmpty());
    EXPECT_FALSE(liste->AOption(cSelecAvecCheck));
    EXPECT_FALSE(liste->AOption(cSelecAvecMultiSelection));
    EXPECT_TRUE(liste->EstInitialisee());
    EXPECT_EQ(LignesGrille(liste), 6);
    EXPECT_EQ(liste->GetLignesSelectionnees(), (TLignesSelec{4}));
    EXPECT_EQ(liste->GetLignesSelectionGrille(), (TLignesSelec{4}));

    // Row -1 means no choice. The same list is used again, so the previous row 4 must disappear
    // from both the set and the grid.
    liste->SetContenuSimple(simple.get(), 6, -1, {}, 0);
    EXPECT_TRUE(liste->GetEnsembleCoches().IsEmpty());
    EXPECT_TRUE(liste->GetLignesSelectionGrille().empty());
}

// The width given is the whole list's: the single column takes it less
// what is not columns, in 96-DPI pixels; below 96 DPI a pixel stays a
// pixel.
TEST_F(ListeSelecEssai, SetContenuSimpleDonneSaLargeurALaColonne) {
    for (const int dpi : {96, 72}) {
        RouvrirFormeA(dpi);
        TListeSelec* liste = CreerListe();
        RefPtr<TContenuSelecSimple> simple = Creer<TContenuSelecSimple>();
        // Read before the attachment, because this is the part that the list takes off the 200
        // pixels it is given.
        const std::int32_t horsColonnes = liste->GetLargeurHorsColonnes();
        liste->SetContenuSimple(simple.get(), 3, 0, {}, 200);
        EXPECT_EQ(liste->GetColonnes(), (TLignesSelec{0})) << dpi;
        // At 72 DPI a conversion to 96 would turn 200 pixels into 267; the expected value is the
        // same for both resolutions, so nothing is scaled up.
        EXPECT_EQ(liste->GetLargeurDeclaree(0), 200 - horsColonnes) << dpi;
        delete liste;
    }
    // The loop ends at 72 DPI, so the resolution is put back for the tests that follow.
    DefinirDpi(96);
}

TEST_F(ListeSelecEssai, SetContenuSimpleNeDemandePasDeRemplir) {
    TListeSelec* liste = CreerListe();
    // Nine rows would come from Remplir, three from the caller. Ending with three proves that the
    // caller's count is used, although the content is still initialised once.
    Contenu->NbLignes = 9;
    liste->SetContenuSimple(Contenu.get(), 3, 0, {}, 0);
    EXPECT_EQ(Contenu->Appels("Remplir"), 0);
    EXPECT_EQ(Contenu->Appels("Initialiser"), 1);
    EXPECT_EQ(liste->GetNbLignes(), 3);
}

// The set-up gives the grid the options' buttons, grid options and scroll
// bars.
TEST_F(ListeSelecEssai, LaMiseEnPlaceDonneALaGrilleSesOptions) {
    struct Cas {
        const char* Nom;
        Options Donnees;
        std::function<void(TVXSkinListe&)> Verifier;
    };
    const Cas cas[] = {
        {"défaut",
         {},
         [](TVXSkinListe& g) {
             EXPECT_TRUE(g.AvecBoutonRecherche());
             EXPECT_FALSE(g.AvecBoutonCrayon());
             EXPECT_FALSE(g.AvecBoutonPoubelle());
             EXPECT_FALSE(g.AvecBoutonsFleches());
             // The comparison can be exact because the loop below takes AvecSelectionFixedCol out
             // before calling the check.
             EXPECT_TRUE(g.KlxOptions().EstVide());
             EXPECT_TRUE(g.Options().Contient(goVertLine));
             EXPECT_TRUE(g.Options().Contient(goFixedVertLine));
             EXPECT_FALSE(g.Options().Contient(goCellSelect));
             EXPECT_FALSE(g.Options().Contient(goColSizing));
             EXPECT_EQ(g.ScrollBars(), ssBoth);
         }},
        {"boutons",
         {cSelecSansBoutonRecherche, cSelecEditableCrayon, cSelecSupprPoubelle,
          cSelecAvecBoutonsFleches},
         [](TVXSkinListe& g) {
             EXPECT_FALSE(g.AvecBoutonRecherche());
             EXPECT_TRUE(g.AvecBoutonCrayon());
             EXPECT_TRUE(g.AvecBoutonPoubelle());
             EXPECT_TRUE(g.AvecBoutonsFleches());
         }},
        {"grille",
         {cSelecAvecMultiSelection, cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome,
          cSelecDropAvecInfoFantome, cSelecAvecLigneNouveau, cSelecSelectionCellule},
         [](TVXSkinListe& g) {
             // Five list options map to five grid options, and equality rather than containment
             // shows that nothing else was switched on. Multi-selection survives because this is
             // not a check list.
             EXPECT_TRUE(g.KlxOptions() ==
                         (TKlxOptions{AvecMultiSelec, AvecModification, AvecSuppression,
                                      AvecDragDrop, AvecCreation}));
             EXPECT_TRUE(g.Options().Contient(goCellSelect));
         }},
        // A check list is not edited by double click in the grid's way.
        {"coches",
         {cSelecAvecCheck, cSelecEditableDoubleClic},
         [](TVXSkinListe& g) { EXPECT_FALSE(g.KlxOptions().Contient(AvecModification)); }},
        {"sans séparateur",
         {cSelecSansSeparateurColonne},
         [](TVXSkinListe& g) {
             EXPECT_FALSE(g.Options().Contient(goVertLine));
             EXPECT_FALSE(g.Options().Contient(goFixedVertLine));
         }},
        {"colonnes manuelles",
         {cSelecAvecColonnesManuelles},
         [](TVXSkinListe& g) {
             // Manual columns let the user resize in the grid, but the grid's own column moving
             // stays off.
             EXPECT_TRUE(g.Options().Contient(goColSizing));
             EXPECT_FALSE(g.Options().Contient(goColMoving));
         }},
        // No scroll bar wins over the widths' own.
        {"sans barres",
         {cSansAjusterLargeurAuto, cSelecSansScrollBars},
         [](TVXSkinListe& g) { EXPECT_EQ(g.ScrollBars(), ssNone); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = CreerListe();
        TKlxOptions klx = liste->ListeChoix->KlxOptions();
        // Switched on before the attachment to see whether the set-up keeps an option it does not
        // manage. It is removed again after that check, so that each case can compare the
        // remaining options exactly.
        klx.Inclure(AvecSelectionFixedCol);
        liste->ListeChoix->SetKlxOptions(klx);
        Contenu->NbLignes = 2;
        ASSERT_TRUE(liste->SetContenu(Contenu.get(), c.Donnees));
        // The fixed-column selection is the grid's own: it stays.
        EXPECT_TRUE(liste->ListeChoix->KlxOptions().Contient(AvecSelectionFixedCol));
        TKlxOptions sansColonneFixe = liste->ListeChoix->KlxOptions();
        sansColonneFixe.Exclure(AvecSelectionFixedCol);
        liste->ListeChoix->SetKlxOptions(sansColonneFixe);
        c.Verifier(*liste->ListeChoix);
        delete liste;
    }
}

TEST_F(ListeSelecEssai, SansAjusterLesLargeursLaListeADeuxBarres) {
    TListeSelec* liste = CreerListeExportCSV();
    ASSERT_EQ(liste->ListeChoix->ScrollBars(), ssVertical);
    // The negative sign marks a column of fixed width, and the positive one a column that may
    // stretch. With the fitting switched off both keep their size, so the grid shows 120 and 40.
    liste->DefinirColonnes({0, 1}, {120, -40});
    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSansAjusterLargeurAuto}));
    EXPECT_EQ(liste->ListeChoix->ScrollBars(), ssBoth);
    // The declared widths, as they are.
    EXPECT_EQ(liste->ListeChoix->GetLargeurColonneParNom(liste->GetNomColonne(0)), 120);
    EXPECT_EQ(liste->ListeChoix->GetLargeurColonneParNom(liste->GetNomColonne(1)), 40);
}

// --- Title rows and the creation line --------------------------------------------------

TEST_F(ListeSelecEssai, LaLigneDeCreationEstUneLigneFixeDePlus) {
    struct Cas {
        Options Donnees;
        std::int32_t FixedRows;
        bool Nouveau, Invalide;
    };
    for (const Cas& c : {Cas{{cSelecAvecLigneNouveau}, 3, true, false}, Cas{{}, 2, false, true}}) {
        TListeSelec* liste = CreerListe();
        // Two title rows, so the grid has two fixed rows, or three with the creation line.
        liste->SetHauteursLignesTitre({1, 1});
        Contenu->NbLignes = 5;
        ASSERT_TRUE(liste->SetContenu(Contenu.get(), c.Donnees));
        EXPECT_EQ(liste->ListeChoix->FixedRows(), c.FixedRows);
        EXPECT_EQ(LignesGrille(liste), 5);
        // Content row -1 is the creation line when there is one and an invalid row otherwise. Row
        // -2 is invalid in both cases, and content row 0 sits just below the fixed rows.
        EXPECT_EQ(liste->EstLigneNouveau(-1), c.Nouveau);
        EXPECT_EQ(liste->EstLigneInvalide(-1), c.Invalide);
        EXPECT_FALSE(liste->EstLigneNouveau(0));
        EXPECT_TRUE(liste->EstLigneInvalide(-2));
        EXPECT_FALSE(liste->EstLigneInvalide(0));
        EXPECT_EQ(liste->GetLigneGrille(0), c.FixedRows);
        delete liste;
    }
}

TEST_F(ListeSelecEssai, UneLigneDeTitreRelativeSuitLaHauteurDesLignes) {
    TListeSelec* liste = CreerListe();
    liste->ListeChoix->SetDefaultRowHeight(22);
    // Title heights are multiples of the data row height: 1.5 * 22 = 33 pixels. A zero leaves the
    // height that the grid already had, which is why it is read before the attachment.
    liste->SetHauteursLignesTitre({1.5, 0});
    const std::int32_t hauteurGrille = liste->ListeChoix->GetRowHeight(1);
    Contenu->NbLignes = 3;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    EXPECT_EQ(liste->ListeChoix->GetRowHeight(0), 33);
    EXPECT_EQ(liste->ListeChoix->GetRowHeight(1), hauteurGrille);
}

// --- Refresh --------------------------------------------------------------------------

class ListeSelecActualisation : public ListeSelecEssai {
protected:
    // A check list of 6 rows keeping a row selection (the bin), rows 1
    // and 2 selected and one cell selected in the grid.
    TListeSelec* Preparer() {
        TListeSelec* liste = CreerListe();
        Contenu->NbLignes = 6;
        EXPECT_TRUE(liste->SetContenu(
            Contenu.get(), {cSelecAvecCheck, cSelecSupprPoubelle, cSelecAvecMultiSelection}));
        liste->SelectionnerLignes({1, 2});
        TVelmontListe::TGridCellsSelection cellules;
        cellules.push_back(TListCoord{1, 2});
        liste->ListeChoix->Grille()->SetCellulesSelectionnees(cellules);
        // Installed after the first fill, so it records what the content finds in the grid during
        // the next refresh. Looking from inside the fill is what tells a selection cleared
        // beforehand from one cleared afterwards.
        Contenu->SurRemplir = [this](TListeSelec* AListe, TLignesSelec&, TLignesSelec&,
                                     std::int32_t& ANbLignes, bool) {
            LignesVuesAuRemplissage = AListe->GetLignesSelectionGrille();
            CellulesVuesAuRemplissage =
                AListe->ListeChoix->Grille()->CellulesSelectionnees().size();
            ANbLignes = 6;
            return false;
        };
        return liste;
    }
    TLignesSelec LignesVuesAuRemplissage;
    // The starting value 99 cannot come from the test's own selection. Finding 0 later therefore
    // proves that the fill ran and saw no selected cell, which an empty row list alone would not
    // show.
    std::size_t CellulesVuesAuRemplissage = 99;
};

TEST_F(ListeSelecActualisation, ActualiserSansGarderVideLesSelectionsAvantLeRemplissage) {
    TListeSelec* liste = Preparer();
    ASSERT_EQ(liste->GetLignesSelectionGrille(), (TLignesSelec{1, 2}));
    EXPECT_TRUE(liste->Actualiser(false));
    // Checked through what the fill saw: a content may look at the grid while filling, and must
    // not find rows selected under the old numbering.
    EXPECT_TRUE(LignesVuesAuRemplissage.empty());
    EXPECT_EQ(CellulesVuesAuRemplissage, 0u);
    EXPECT_FALSE(Contenu->Remplissages.back().GarderSelection);
}

TEST_F(ListeSelecActualisation, ActualiserEnGardantLaissePasserLesSelections) {
    TListeSelec* liste = Preparer();
    EXPECT_TRUE(liste->Actualiser(true));
    // The flag reaches the content and the selections are still in place during the fill; the rows
    // are selected afterwards as well.
    EXPECT_EQ(LignesVuesAuRemplissage, (TLignesSelec{1, 2}));
    EXPECT_EQ(CellulesVuesAuRemplissage, 1u);
    EXPECT_TRUE(Contenu->Remplissages.back().GarderSelection);
    EXPECT_EQ(liste->GetLignesSelectionnees(), (TLignesSelec{1, 2}));
}

TEST_F(ListeSelecEssai, ActualiserEnGardantAjouteLesLignesUneSeuleFois) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 5;
    Contenu->SurRemplir = [](TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                             std::int32_t& ANbLignes, bool) {
        // Ticks row 3 on the first fill. On the refresh the list arrives non-empty and is left
        // alone, so the result shows what the list itself passed.
        if (ACoches.empty()) ACoches = {3};
        ANbLignes = 5;
        return false;
    };
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    ASSERT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{3}));
    EXPECT_TRUE(liste->ActualiserEnGardant({3, 0}, {4}));
    // The content receives the current tick 3 followed by the requested 3 and 0, duplicate
    // included. The set then drops the repeat and sorts, which gives 0, 3.
    EXPECT_EQ(Contenu->Remplissages.back().Coches, (TLignesSelec{3, 3, 0}));
    EXPECT_EQ(Contenu->Remplissages.back().Decoches, (TLignesSelec{4}));
    EXPECT_TRUE(Contenu->Remplissages.back().GarderSelection);
    EXPECT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{0, 3}));
    EXPECT_EQ(liste->GetEnsembleDecoches().Items(), (TLignesSelec{4}));
}

// A refill that fills nothing keeps the sets and runs no layout pass.
TEST_F(ListeSelecEssai, UnRafraichissementVideGardeLesCoches) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 5;
    Contenu->SurRemplir = [](TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                             std::int32_t& ANbLignes, bool) {
        ACoches = {1};
        ANbLignes = 5;
        return false;
    };
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    const std::int32_t redimensionnements = Container.Compte("SurRedimensionnement");
    // The new answer writes ticks 2 and 4 and then says that nothing was filled. Both these ticks
    // and the requested row 0 must be discarded, leaving row 1 from the first fill.
    Contenu->SurRemplir = [](TListeSelec*, TLignesSelec& ACoches, TLignesSelec&, std::int32_t&,
                             bool) {
        ACoches = {2, 4};
        return true;
    };
    EXPECT_FALSE(liste->ActualiserEnGardant({0}, {}));
    EXPECT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{1}));
    EXPECT_EQ(Container.Compte("SurRedimensionnement"), redimensionnements);
}

// --- Choice after a change ---------------------------------------------------------------

TEST_F(ListeSelecEssai, LeContenuCorrigeLeChoixEtLeContainerLApprend) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 5;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    liste->SetCoches({1}, {});
    // The two hooks run one after the other on the same choice: row 1 is set, the adjustment adds
    // 2, the correction adds 4, and the list ends with 1, 2, 4.
    Contenu->SurAjusterChoix = [](TListeSelec*, bool, bool, TLignesSelec& ACoches, TLignesSelec&) {
        ACoches.push_back(2);
        return true;
    };
    Contenu->SurCorrigerChoix = [](TListeSelec*, TLignesSelec& ACoches, TLignesSelec&) {
        ACoches.push_back(4);
        return true;
    };
    // Emptied after the set-up so that the count below concerns this change alone. Two corrections
    // must still give a single notice.
    Container.Appels.clear();
    EXPECT_TRUE(liste->SurChangementCoches(true, true));
    EXPECT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{1, 2, 4}));
    // A plain list shows its choice as the grid selection.
    EXPECT_EQ(liste->GetLignesSelectionGrille(), (TLignesSelec{1, 2, 4}));
    ASSERT_EQ(Container.Compte("SurChangementSelection"), 1);
    EXPECT_EQ(Container.Dernier("SurChangementSelection")->Liste, static_cast<IListeSelec*>(liste));
}

TEST_F(ListeSelecEssai, SansCorrectionLeChoixResteEtEditionPureNeDitRien) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 5;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecEditionPure}));
    liste->SetCoches({3}, {});
    Container.Appels.clear();
    // Neither hook changes the choice, so the answer is false. The silence of the container comes
    // from cSelecEditionPure, set at the attachment.
    EXPECT_FALSE(liste->SurChangementCoches(true, false));
    EXPECT_EQ(liste->GetEnsembleCoches().Items(), (TLignesSelec{3}));
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 0);
}

// --- Selection queries -------------------------------------------------------------------

TEST_F(ListeSelecEssai, LesActionsDeLigneSuiventLaSelectionOuLesCoches) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 5;
    // Row 1 starts ticked. With no row action the list has no separate row selection, so queries
    // about the chosen rows fall back on the ticks.
    Contenu->EtatsInitiaux = {cEtatDecoche, cEtatCoche};
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    // A pure check list: the ticks, and the grid selection cannot be set.
    liste->SelectionnerLignes({3});
    EXPECT_TRUE(liste->GetLignesSelectionGrille().empty());
    EXPECT_EQ(liste->GetLignesSelectionnees(), (TLignesSelec{1}));

    // Attached again with the pencil, which is a row action. From here the grid selection can be
    // set and takes precedence over the ticks, and its rows come back sorted.
    ASSERT_TRUE(liste->SetContenu(
        Contenu.get(), {cSelecAvecCheck, cSelecEditableCrayon, cSelecAvecMultiSelection}));
    liste->SelectionnerLignes({3, 0});
    EXPECT_EQ(liste->GetLignesSelectionGrille(), (TLignesSelec{0, 3}));
    EXPECT_EQ(liste->GetLignesSelectionnees(), (TLignesSelec{0, 3}));
}

TEST_F(ListeSelecEssai, LaTailleDUnTexteSeMesureSurLaGrille) {
    TListeSelec* liste = CreerListe();
    const TPoint court = liste->GetTailleTexte(u"Nom");
    const TPoint long_ = liste->GetTailleTexte(u"Nom nettement plus long");
    EXPECT_GT(court.X, 0);
    EXPECT_GT(court.Y, 0);
    EXPECT_GT(long_.X, court.X);
    // Both texts fit on one line, so the length may change the width but not the height.
    EXPECT_EQ(long_.Y, court.Y);
}

// --- Coordinates ---------------------------------------------------------------------------

TEST_F(ListeSelecEssai, LesColonnesDuContenuDeviennentDesColonnesDeGrille) {
    struct Cas {
        Options Donnees;
        std::int32_t Decalage;
    };
    for (const Cas& c : {Cas{{}, 0}, Cas{{cSelecAvecCheck}, 1}}) {
        TListeSelec* liste = CreerListe();
        // Column 7 is declared but hidden. It counts in GetNbColonnes and has no rank, so 5 and 9
        // get the ranks 0 and 1.
        liste->DefinirColonnes({5, 7, 9}, {50, 50, 50}, {7});
        Contenu->NbLignes = 2;
        ASSERT_TRUE(liste->SetContenu(Contenu.get(), c.Donnees));
        EXPECT_EQ(liste->GetColonnesAffichees(), (TLignesSelec{5, 9}));
        EXPECT_EQ(liste->GetNbColonnes(), 3);
        EXPECT_EQ(liste->GetNbColonnesAffichees(), 2);
        EXPECT_EQ(liste->GetRangColonne(5), 0);
        EXPECT_EQ(liste->GetRangColonne(9), 1);
        EXPECT_EQ(liste->GetRangColonne(42), -1);
        EXPECT_EQ(liste->GetRangColonne(7), -1);
        EXPECT_FALSE(liste->EstColonneAffichee(7));
        EXPECT_EQ(liste->GetColonneGrille(5), 0 + c.Decalage);
        EXPECT_EQ(liste->GetColonneGrille(9), 1 + c.Decalage);
        // A hidden column has no grid column, not even the check column.
        EXPECT_EQ(liste->GetColonneGrille(7), -1);
        EXPECT_EQ(liste->GetColonneDeColonneGrille(c.Decalage), 5);
        EXPECT_EQ(liste->GetColonneDeColonneGrille(1 + c.Decalage), 9);
        EXPECT_EQ(liste->GetColonneDeColonneGrille(2 + c.Decalage), -1);
        EXPECT_EQ(liste->GetColonneDeColonneGrille(-1), -1);
        // Grid column 0 is the check column in this case and belongs to no content column; without
        // ticks the same position is column 5.
        if (c.Decalage) {
            EXPECT_EQ(liste->GetColonneDeColonneGrille(0), -1);
        }
        // The cell's rectangle is the grid's for its grid column and row.
        EXPECT_EQ(liste->GetRectCellule(1, 9),
                  liste->ListeChoix->Grille()->CellRect(1 + c.Decalage, 1));
        delete liste;
    }
}

// --- Sizes ------------------------------------------------------------------------------------

class ListeSelecTailles : public ListeSelecEssai {
protected:
    // A list of ALignes rows under one title row.
    std::int32_t HauteurIdeale(bool AExportCSV, std::int32_t ALignes) {
        TListeSelec* liste = AExportCSV ? CreerListeExportCSV() : CreerListe();
        liste->SetHauteursLignesTitre({1});
        Contenu->NbLignes = ALignes;
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), {}));
        EXPECT_EQ(LignesGrille(liste), ALignes);
        const std::int32_t hauteur = liste->GetHauteurIdeale();
        delete liste;
        return hauteur;
    }
};

TEST_F(ListeSelecTailles, LaHauteurIdealeCompteAuPlus25Lignes) {
    // 40 rows ask for no more height than 25, while 24 ask for less, which places the limit
    // exactly at 25.
    EXPECT_EQ(HauteurIdeale(false, 40), HauteurIdeale(false, 25));
    EXPECT_LT(HauteurIdeale(false, 24), HauteurIdeale(false, 25));
}

TEST_F(ListeSelecTailles, LaListeAvecExportCSVCompteToutesSesLignes) {
    const std::int32_t quarante = HauteurIdeale(true, 40);
    const std::int32_t vingtCinq = HauteurIdeale(true, 25);
    // 15 rows of 22 pixels and their lines.
    EXPECT_EQ(quarante - vingtCinq, 15 * (22 + 1));
}

TEST_F(ListeSelecEssai, LaHauteurImposeeResteEntreLeMinimumEtLeMaximum) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 3;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    struct Cas {
        std::int32_t Minimum, Maximum, Attendue;
    };
    // A request for 500 pixels passes unchanged between 100 and 800, rises to a minimum of 600 and
    // drops to a maximum of 300. Setting the minimum before the maximum keeps the pair consistent
    // at each step of this sequence.
    for (const Cas& c : {Cas{100, 800, 500}, Cas{600, 800, 600}, Cas{100, 300, 300}}) {
        liste->SetHauteurMinimale(c.Minimum);
        liste->SetHauteurMaximale(c.Maximum);
        liste->ReorganiserAvecHauteur(500);
        const auto* appel = Container.Dernier("SurRedimensionnement");
        ASSERT_NE(appel, nullptr);
        EXPECT_EQ(appel->Hauteur, c.Attendue) << c.Minimum << ", " << c.Maximum;
        // The imposed height does not affect the width, which remains the ideal one.
        EXPECT_EQ(appel->Largeur, liste->GetLargeurIdeale());
    }
}

// With a container the list asks for its size; without one it takes it
// (the width only when aligned left, nothing when it fills its parent).
TEST_F(ListeSelecEssai, LaTailleIdealeVaAuContainerOuALaListe) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 3;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    const auto* appel = Container.Dernier("SurRedimensionnement");
    ASSERT_NE(appel, nullptr);
    EXPECT_EQ(appel->Liste, static_cast<IListeSelec*>(liste));
    EXPECT_EQ(appel->Hauteur, liste->GetHauteurIdeale());
    // The height is still the 400 pixels given by CreerListe: the list has asked its container for
    // a size and has not resized itself.
    EXPECT_EQ(liste->Height(), 400);

    TListeSelec* seule = CreerListe(false);
    ASSERT_TRUE(seule->SetContenu(Contenu.get(), {}));
    EXPECT_EQ(seule->Width(), seule->GetLargeurIdeale());
    EXPECT_EQ(seule->Height(), seule->GetHauteurIdeale());
    seule->SetAlign(alLeft);
    seule->SetBounds(0, 0, 300, 250);
    // Read back after the alignment, because Reorganiser must then change the width and leave this
    // height alone.
    const std::int32_t hauteur = seule->Height();
    seule->Reorganiser();
    EXPECT_EQ(seule->Width(), seule->GetLargeurIdeale());
    EXPECT_EQ(seule->Height(), hauteur);
}

TEST_F(ListeSelecEssai, LeMinimumCompteLesTitresEtDeuxLignes) {
    // No title row: two rows of 18 and their lines, and the horizontal bar
    // when the grid has one.
    struct Cas {
        TScrollStyle Barres;
        std::int32_t Attendu;
    };
    // Two rows of 18 pixels with a line of 1 each make 38, to which the horizontal bar is added
    // when the grid has one. The content has no row at all, so the minimum does not depend on the
    // number of rows.
    for (const Cas& c : {Cas{ssVertical, 2 * (18 + 1)},
                         Cas{ssBoth, 2 * (18 + 1) + GetSystemMetricsForDpi(SM_CYHSCROLL, 96)}}) {
        TListeSelec* liste = CreerListe();
        liste->ListeChoix->SetScrollBars(c.Barres);
        Contenu->NbLignes = 0;
        ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
        EXPECT_EQ(liste->GetHauteurMinimale(), c.Attendu) << c.Barres;
        delete liste;
    }
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 0;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    liste->SetHauteurMinimale(450);
    EXPECT_EQ(liste->GetHauteurMinimale(), 450);
    // The list was 400 pixels high. A larger minimum is applied to the list at once, even though
    // it has a container that decides its ideal size.
    EXPECT_EQ(liste->Height(), 450);
}

TEST_F(ListeSelecEssai, LaLargeurHorsColonnesCompteLignesBarreEtCoche) {
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({0, 1, 2}, {50, 50, 50});
    // Scroll bars are switched off so that the lines and the fixed margin are measured alone:
    // three columns give three lines, plus 2 pixels.
    liste->ListeChoix->SetScrollBars(ssNone);
    liste->SetOptions({});
    const std::int32_t simple = liste->GetLargeurHorsColonnes();
    EXPECT_EQ(simple, 3 * liste->ListeChoix->ListLineWidth() + 2);
    liste->SetOptions({cSelecSansSeparateurColonne});
    // Removing the separators takes off a single pixel, not one line for each column.
    EXPECT_EQ(liste->GetLargeurHorsColonnes(), simple - 1);
    Contenu->NbLignes = 1;
    // Without the search button the vertical band stays hidden.
    ASSERT_TRUE(liste->SetContenu(
        Contenu.get(), {cSelecAvecCheck, cSelecSansScrollBars, cSelecSansBoutonRecherche}));
    ASSERT_FALSE(liste->ListeChoix->EstAscenseurVVisible());
    // The check column's own width and its line.
    EXPECT_EQ(liste->GetLargeurHorsColonnes(),
              simple + liste->ListeChoix->GetLargeurColonneParNom(u"Check") +
                  liste->ListeChoix->ListLineWidth());
}

TEST_F(ListeSelecEssai, LesLignesQueTientLaHauteurSontAuMoinsDeux) {
    TListeSelec* liste = CreerListe();
    liste->ListeChoix->SetScrollBars(ssNone);
    liste->ListeChoix->SetDefaultRowHeight(20);
    liste->SetBounds(0, 0, 300, 230);
    const std::int32_t lignes = liste->AjusterNbLignesAHauteur();
    // Each row needs 20 pixels and a line of 1, and the integer division drops a row that would be
    // cut off. A grid 230 pixels high would hold 10 rows.
    EXPECT_EQ(lignes, liste->ListeChoix->Height() / 21);
    EXPECT_GT(lignes, 2);
    // The result is also kept as the new limit on displayed rows, so the call changes the ideal
    // height that follows.
    EXPECT_EQ(liste->GetNbLignesMaxAffichees(), lignes);
    liste->SetBounds(0, 0, 300, 20);
    // 20 pixels would hold no complete row; the floor of two applies instead.
    EXPECT_EQ(liste->AjusterNbLignesAHauteur(), 2);
}

TEST_F(ListeSelecEssai, PlacerMetLaListeDansLePanneau) {
    TListeSelec* liste = CreerListe();
    auto* panneau = new TVXSkinPanel(Forme.get());
    panneau->SetParent(Forme.get());
    // Set before the placement and different from what the list is given elsewhere in the test:
    // finding the same anchors on the list shows that Placer aligns them with the panel's.
    panneau->SetAnchors(akLeft | akTop | akRight);
    liste->Placer(panneau, 7, 11);
    EXPECT_EQ(liste->Parent(), panneau);
    EXPECT_EQ(liste->Left(), 7);
    EXPECT_EQ(liste->Top(), 11);
    EXPECT_EQ(liste->Anchors(), akLeft | akTop | akRight);
}

// --- The sort row ---------------------------------------------------------------------------

TEST_F(ListeSelecEssai, LaLigneDeTriParaitAvecSesChoix) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    EXPECT_FALSE(liste->PanelTri->Visible());
    liste->SetChoixTri({u"Nom", u"Ville"}, 1, [](TListeSelec*, std::int32_t) {});
    EXPECT_EQ(liste->ComboBoxTri->Count(), 2);
    EXPECT_EQ(liste->ComboBoxTri->ItemIndex(), 1);
    // Setting the choices fills the combo box; the row's visibility is checked after a layout
    // pass, both when it appears and when an empty set of choices removes it.
    liste->Reorganiser();
    EXPECT_TRUE(liste->PanelTri->Visible());
    liste->SetChoixTri({u"Nom"}, 3, nullptr);
    // Index 3 is outside a list of one choice, so nothing is selected instead of the nearest
    // entry.
    EXPECT_EQ(liste->ComboBoxTri->ItemIndex(), -1);
    liste->SetChoixTri({}, -1, nullptr);
    liste->Reorganiser();
    EXPECT_FALSE(liste->PanelTri->Visible());
}

// --- Column layouts ---------------------------------------------------------------------------

// A list with manual columns and the key button saves its columns' order
// and which are shown; a list set up later on the same store finds them.
TEST_F(ListeSelecEssai, LaDispositionEnregistreeRevientALaMiseEnPlace) {
    RefPtr<IPersistanceColonnes> stock = Creer<TImplPersistanceColonnes>();
    // Both lists are declared in the same original order 1, 2, 3. Any other order found in the
    // second one can therefore come only from the store, which must be given before SetContenu
    // because the set-up loads it.
    auto preparer = [&] {
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({1, 2, 3}, {60, 60, 60}, {}, {u"Nom", u"Ville", u"Code"});
        liste->SetPersistanceColonnes(stock, true, u"Colonnes", false);
        Contenu->NbLignes = 2;
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecColonnesManuelles}));
        return liste;
    };
    TListeSelec* premiere = preparer();
    EXPECT_EQ(premiere->GetOptionsDisposition(), 5 | 2);
    // Code is column 3 and goes to the first place; Ville is column 2 and is hidden. The first
    // list is deleted after saving, so the store is the only link with the second.
    premiere->ListeChoix->SetRangColonneParNom(u"Code", 1);
    premiere->ListeChoix->SetColonneVisibleParNom(u"Ville", false);
    premiere->EnregistrerDisposition();
    delete premiere;

    TListeSelec* seconde = preparer();
    EXPECT_EQ(seconde->GetColonnes(), (TLignesSelec{3, 1, 2}));
    // The hidden column keeps its place in the order, where it can be shown again later, but it is
    // left out of the displayed columns.
    EXPECT_EQ(seconde->GetColonnesAffichees(), (TLignesSelec{3, 1}));
    EXPECT_EQ(seconde->GetColonneGrille(3), 0);
}

TEST_F(ListeSelecEssai, SansStockLaDispositionNeSeChargePas) {
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({1, 2}, {60, 60});
    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecColonnesManuelles}));
    EXPECT_FALSE(liste->ChargerDisposition());
    // Saving without a store has to be harmless: the declared order is unchanged afterwards.
    liste->EnregistrerDisposition();
    EXPECT_EQ(liste->GetColonnes(), (TLignesSelec{1, 2}));
}

// The sort row adds its height to the ideal height, and its combo box's
// right edge bounds the ideal width from below.
TEST_F(ListeSelecEssai, LaLigneDeTriCompteDansLaTailleIdeale) {
    TListeSelec* liste = CreerListe();
    // A single fixed column of 20 pixels keeps the list narrower than the combo box. The ASSERT_GT
    // below confirms it, since otherwise the width check would not show the effect of the sort
    // row.
    liste->DefinirColonnes({0}, {-20});
    Contenu->NbLignes = 3;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSansAjusterLargeurAuto}));
    const std::int32_t hauteur = liste->GetHauteurIdeale();
    const std::int32_t largeur = liste->GetLargeurIdeale();
    liste->SetChoixTri({u"Par nom de famille et prénom"}, 0, nullptr);
    liste->Reorganiser();
    ASSERT_TRUE(liste->PanelTri->Visible());
    EXPECT_EQ(liste->GetHauteurIdeale(), hauteur + liste->PanelTri->Height());
    const std::int32_t bordCombo = liste->ComboBoxTri->Left() + liste->ComboBoxTri->Width();
    ASSERT_GT(bordCombo, largeur);
    EXPECT_EQ(liste->GetLargeurIdeale(), bordCombo);
}

// --- Without a content ------------------------------------------------------------------------

// Before the first attachment and after a detachment the list asks its
// content nothing: events are ignored and the queries answer empty.
TEST_F(ListeSelecEssai, SansContenuLaListeNeDemandeRien) {
    for (const bool detachee : {false, true}) {
        TListeSelec* liste = CreerListe();
        if (detachee) {
            Contenu->NbLignes = 4;
            ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
            EXPECT_EQ(liste->DetacherContenu(), Contenu.get());
        }
        // The attachment of the second case has filled the journal, so it is emptied to catch only
        // the questions asked without a content.
        Contenu->Journal.clear();
        EXPECT_EQ(liste->GetContenu(), nullptr);
        EXPECT_FALSE(liste->Actualiser(true));
        EXPECT_FALSE(liste->ActualiserEnGardant({1}, {}));
        EXPECT_FALSE(liste->SurChangementCoches(true, true));
        EXPECT_TRUE(liste->GetLignesSelectionnees().empty());
        liste->InitialiserListe();
        liste->Reorganiser();
        liste->PurgerControlesParesseux();
        liste->DessinerTitreContenu(-1, 0, nullptr, {});
        // The message after the check is evaluated only on failure, when the journal has at least
        // one entry; front() is thus not called on an empty vector.
        EXPECT_TRUE(Contenu->Journal.empty()) << Contenu->Journal.front();
        // There is nothing left to detach, either because there never was a content or because it
        // has already been returned, and the answer is null.
        EXPECT_EQ(liste->DetacherContenu(), nullptr);
        delete liste;
    }
}

// The list stops the data source's notices to it when it lets the content
// go (the content's source may outlive the attachment).
TEST_F(ListeSelecEssai, DetacherLeContenuCoupeLesNoticesDeSaSource) {
    TListeSelec* liste = CreerListe();
    RefPtr<TInterfaceurListe> source = Creer<TInterfaceurListe>(nullptr);
    Contenu->Interfaceur = source;
    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    EXPECT_EQ(liste->ListeChoix->GetInterfaceur(), source.get());
    // Handlers are put on the source after the attachment, so that both are known to be set before
    // the detachment. The source itself survives, held by the test, and can be questioned
    // afterwards.
    source->SetSurModification([](auto&&...) {});
    source->SetSurLiberation([](TCustomXi*) {});
    EXPECT_EQ(liste->DetacherContenu(), Contenu.get());
    EXPECT_FALSE(source->GetSurModification());
    EXPECT_FALSE(source->GetSurLiberation());
}

TEST_F(ListeSelecEssai, UnAutreContenuRemetLesLibellesEnAutomatique) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    TInfosLibelle* libelle = liste->ListeChoix->GetLibelleSelection();
    // Plays the part of a label fixed by hand. Attaching the same content must respect it, whereas
    // a different content brings other data and returns the label to automatic.
    libelle->SetAutomatique(false);
    // The same content again: options and refill only.
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    EXPECT_FALSE(libelle->Automatique());
    RefPtr<TContenuEssai> autre = Creer<TContenuEssai>();
    autre->NbLignes = 5;
    ASSERT_TRUE(liste->SetContenu(autre.get(), {}));
    EXPECT_TRUE(libelle->Automatique());
    EXPECT_EQ(liste->GetNbLignes(), 5);
    EXPECT_EQ(autre->Appels("Initialiser"), 1);
}

TEST_F(ListeSelecEssai, LaPoubelleSuitLesLignesSelectionnees) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 4;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck, cSelecSupprPoubelle}));
    ASSERT_TRUE(liste->ListeChoix->AvecBoutonPoubelle());
    EXPECT_FALSE(liste->ListeChoix->GetBouton(bPoubelle)->Enabled());
    liste->SelectionnerLignes({2});
    // The bin is disabled while no row is selected. The buttons are refreshed explicitly here
    // after the selection.
    liste->MajBoutons();
    EXPECT_TRUE(liste->ListeChoix->GetBouton(bPoubelle)->Enabled());
}

// --- Rectangles ---------------------------------------------------------------------------

TEST_F(ListeSelecEssai, LeRectangleDeLigneVaDeLaPremiereColonneDeDonneesALaDerniere) {
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({0, 1}, {-60, -70});
    Contenu->NbLignes = 3;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck, cSansAjusterLargeurAuto}));
    TVelmontListe* grille = liste->ListeChoix->Grille();
    const std::int32_t ligne = liste->GetLigneGrille(1);
    // Grid column 0 is the check column, so the data columns are 1 and 2. The row's rectangle must
    // leave the check column out.
    const TRect premiere = grille->CellRect(1, ligne);
    const TRect derniere = grille->CellRect(2, ligne);
    const TRect rect = liste->GetRectLigne(1);
    EXPECT_EQ(rect.Left, premiere.Left);
    EXPECT_EQ(rect.Right, derniere.Right);
    EXPECT_EQ(rect.Top, premiere.Top);
    EXPECT_EQ(rect.Bottom, premiere.Bottom);
}

TEST_F(ListeSelecEssai, LaCelluleDemandeeDevientVisible) {
    TListeSelec* liste = CreerListe(false);
    Contenu->NbLignes = 60;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    // Done after the attachment: a list without a container takes its ideal size there, which
    // would undo smaller bounds set earlier. At about 19 pixels a row, row 45 lies far below these
    // 200 pixels.
    liste->SetBounds(0, 0, 300, 200);
    Forme->Show();
    Pomper();
    const std::int32_t ligne = liste->GetLigneGrille(45);
    const TRect rect = liste->GetRectCelluleVisible(0, ligne);
    // A first visible row beyond the fixed ones proves that the call scrolled the grid; the
    // rectangle is then the one after scrolling.
    EXPECT_GT(liste->ListeChoix->GetTopRow(), liste->ListeChoix->FixedRows());
    EXPECT_FALSE(rect.EstVide());
    EXPECT_GE(rect.Top, 0);
    EXPECT_LE(rect.Bottom, liste->ClientHeight());
}

// --- Resizing -----------------------------------------------------------------------------

// After a resize the stretchable columns take the new width, unless the
// list does not fit its widths.
TEST_F(ListeSelecEssai, UnRedimensionnementRajusteLesColonnes) {
    for (const bool ajuster : {true, false}) {
        TListeSelec* liste = CreerListe(false);
        liste->DefinirColonnes({0, 1}, {100, -40});
        Contenu->NbLignes = 2;
        const Options options = ajuster ? Options{} : Options{cSansAjusterLargeurAuto};
        ASSERT_TRUE(liste->SetContenu(Contenu.get(), options));
        liste->SetAlign(alClient);
        Forme->Show();
        Pomper();
        // Taken while the list fills the form. The alignment is then removed, since it would
        // otherwise dictate the width that the next line changes.
        const std::int32_t avant = liste->GetLargeurCourante(0);
        liste->SetAlign(alNone);
        liste->SetBounds(0, 0, liste->Width() + 120, liste->Height());
        // The refit is deferred after a resize, so reading the widths at once would give the old
        // ones. The test waits until no pass is pending.
        ASSERT_TRUE(PomperJusqua([&] { return !liste->PostResizeEnAttente(); }));
        Pomper();
        // Refitted: the column of declared width takes what the fixed one
        // leaves of the new width.
        EXPECT_EQ(liste->GetLargeurCourante(0),
                  ajuster ? liste->Width() - liste->GetLargeurHorsColonnes() - 40 : avant);
        // The fixed column keeps its negative value in both cases, so its 40 pixels are what the
        // stretchable one has to leave.
        EXPECT_EQ(liste->GetLargeurCourante(1), -40);
        Forme->Hide();
        delete liste;
    }
}

TEST_F(ListeSelecEssai, PurgerLesControlesParesseuxPrevientLeContenu) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 1;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    Contenu->Journal.clear();
    liste->PurgerControlesParesseux();
    // The whole journal is compared: a purge asks the content nothing else and tells it once.
    EXPECT_EQ(Contenu->Journal, (std::vector<std::string>{"ApresPurgeControlesParesseux"}));
}

TEST_F(ListeSelecEssai, PurgerLibereLesControlesParesseuxAvantDePrevenirLeContenu) {
    // The lazy controls write into this vector when released and destroyed. The form outlives the
    // test's locals, so a list still holding a control must be deleted before the vector goes
    // away.
    std::vector<std::string> liberes;
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 1;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {}));
    liste->InscrireControleParesseux(new TControleParesseuxEssai(liberes, 1));
    liste->InscrireControleParesseux(new TControleParesseuxEssai(liberes, 2));

    // A hidden list keeps them.
    liste->SetVisible(false);
    liste->PurgerControlesParesseux();
    EXPECT_TRUE(liberes.empty());

    liste->SetVisible(true);
    Contenu->Journal.clear();
    liste->PurgerControlesParesseux();
    // Each control is released and destroyed before the next one is touched, in the order of
    // registration, and the content is told although it had no part in it.
    EXPECT_EQ(liberes,
              (std::vector<std::string>{"liberer 1", "detruit 1", "liberer 2", "detruit 2"}));
    EXPECT_EQ(Contenu->Journal, (std::vector<std::string>{"ApresPurgeControlesParesseux"}));
    // Released once: a second purge finds none.
    liste->PurgerControlesParesseux();
    EXPECT_EQ(liberes.size(), 4u);

    // Those left go with the list.
    liste->InscrireControleParesseux(new TControleParesseuxEssai(liberes, 3));
    delete liste;
    // Deleting the list destroys the control that was never purged, so registering a control hands
    // its ownership to the list.
    EXPECT_EQ(liberes.back(), "detruit 3");
}

}  // namespace
}  // namespace vx::tests
