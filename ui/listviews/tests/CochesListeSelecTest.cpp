// The selection list's check model on a real list: what a toggle does from
// each initial state, the ticked and "counting as ticked" queries,
// exclusive ticks, setting the ticked rows at once, the general box through
// the content's defaults, the state queries over the snapshot of initial
// states (taken at set-up and again by each refill), the selection label
// after a toggle, the check box's pictures, validability and the
// validation request with its outcome for the container.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/ListeSmartSearch.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Bitmap.h"

namespace vx::tests {
namespace {

using Lignes = TLignesSelec;

Lignes Elements(const TypeEnsemble<std::int32_t>& AEnsemble) {
    return AEnsemble.Items();
}

class CochesListeSelec : public ListeSelecEssai {
protected:
    // A check list over the initial states given, one row each.
    TListeSelec* ListeCoches(std::vector<TypeEtatCoche> AEtats,
                             TypeOptionsListeSelec AOptions = {}) {
        Contenu->EtatsInitiaux = std::move(AEtats);
        Contenu->NbLignes = static_cast<std::int32_t>(Contenu->EtatsInitiaux.size());
        TListeSelec* liste = CreerListe();
        AOptions.Inclure(cSelecAvecCheck);
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), AOptions));
        Container.Appels.clear();
        Contenu->Journal.clear();
        return liste;
    }
    // What a click on the title's general box does.
    static void CliquerCocheGenerale(TListeSelec* AListe) {
        Lignes lignes = AListe->GetLignesCochees();
        const TypeEtatCoche general = AListe->GetContenu()->GetEtatCocheGeneral(AListe);
        if (AListe->GetContenu()->GetLignesCocheGenerale(AListe, general, lignes))
            AListe->SetLignesCochees(lignes);
    }
};

// --- Toggles ------------------------------------------------------------------

// Three user toggles of one row from each initial state: the sets the row
// lands in and the state it shows after each.
TEST_F(CochesListeSelec, TroisBasculesDepuisChaqueEtatInitial) {
    struct Pas {
        bool DansCoches, DansDecoches;
        TypeEtatCoche Etat;
    };
    struct Cas {
        TypeEtatCoche Initial;
        Pas Apres[3];
    };
    const Cas cas[] = {
        {cEtatCoche,
         {{false, true, cEtatDecoche}, {false, false, cEtatCoche}, {false, true, cEtatDecoche}}},
        {cEtatDecoche,
         {{true, false, cEtatCoche}, {false, false, cEtatDecoche}, {true, false, cEtatCoche}}},
        {cEtatMixte,
         {{true, false, cEtatCoche}, {false, true, cEtatDecoche}, {false, false, cEtatMixte}}},
        {cEtatPseudoCoche,
         {{false, false, cEtatPseudoCoche},
          {false, false, cEtatPseudoCoche},
          {false, false, cEtatPseudoCoche}}},
        {cEtatPseudoMixte,
         {{false, false, cEtatPseudoMixte},
          {false, false, cEtatPseudoMixte},
          {false, false, cEtatPseudoMixte}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Initial));
        TListeSelec* liste = ListeCoches({cEtatDecoche, c.Initial});
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            liste->InverserCoche(1, 0);
            EXPECT_EQ(liste->GetEnsembleCoches().Contains(1), c.Apres[i].DansCoches);
            EXPECT_EQ(liste->GetEnsembleDecoches().Contains(1), c.Apres[i].DansDecoches);
            EXPECT_EQ(liste->GetEtatCoche(1), c.Apres[i].Etat);
        }
        // Row 0 was never touched.
        EXPECT_FALSE(liste->GetEnsembleCoches().Contains(0));
        EXPECT_FALSE(liste->GetEnsembleDecoches().Contains(0));
    }
}

// Ticked: in FCoches, or proposed ticked and not unticked. A mixed row is
// not ticked until the user ticks it.
TEST_F(CochesListeSelec, LesLignesCocheesSuiventLaPropositionEtLesBascules) {
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatMixte, cEtatDecoche, cEtatCoche});
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 3}));
    liste->InverserCoche(0, 0);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{3}));
    EXPECT_FALSE(liste->EstCochee(0));
    liste->InverserCoche(1, 0);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{1, 3}));
    EXPECT_TRUE(liste->EstCochee(1));
    liste->InverserCoche(0, 0);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 1, 3}));
    // Rows the sets hold beyond the rows are no rows.
    liste->SetCoches({1, 9}, {});
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 1, 3}));
    EXPECT_FALSE(liste->EstCochee(9));
}

// A row toggled by the user is not ticked again by a list without boxes:
// there only the chosen rows count.
TEST_F(CochesListeSelec, UneListeSimpleNeCompteQueLesLignesChoisies) {
    Contenu->EtatsInitiaux = {cEtatCoche, cEtatMixte, cEtatDecoche};
    Contenu->NbLignes = 3;
    TListeSelec* liste = CreerListe();
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecMultiSelection}));
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    EXPECT_FALSE(liste->AuMoinsUneCoche());
    liste->SetCoches({2, 5}, {});
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{2}));
    EXPECT_TRUE(liste->AuMoinsUneCoche());
}

TEST_F(CochesListeSelec, LesPseudoEtatsComptentPourAuMoinsUneCocheSeulement) {
    TListeSelec* liste = ListeCoches({cEtatPseudoCoche, cEtatDecoche, cEtatPseudoMixte});
    EXPECT_TRUE(liste->AuMoinsUneCoche());
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    EXPECT_EQ(liste->GetLibelleSelectionAvecCheck(), u"2");

    // A mixed row unticked by the user no longer counts; a tick beyond the
    // rows never does.
    TListeSelec* autre = ListeCoches({cEtatDecoche, cEtatMixte, cEtatDecoche});
    EXPECT_TRUE(autre->AuMoinsUneCoche());
    autre->InverserCoche(1, 0);
    autre->InverserCoche(1, 0);
    EXPECT_EQ(autre->GetEtatCoche(1), cEtatDecoche);
    EXPECT_FALSE(autre->AuMoinsUneCoche());
    autre->SetCoches({3}, {1});
    EXPECT_FALSE(autre->AuMoinsUneCoche());
    EXPECT_EQ(autre->GetLibelleSelectionAvecCheck(), u"0");
}

// A toggle of a row changes its linked rows with it; a locked row and a row
// without a box never change.
TEST_F(CochesListeSelec, UneBasculeEntraineLesLignesLieesEtIgnoreLesBloquees) {
    Contenu->SurGetLignesLiees = [](std::int32_t ALigne) {
        return ALigne == 1 ? Lignes{1, 2} : Lignes{ALigne};
    };
    Contenu->SurEstCocheBloquee = [](std::int32_t ALigne) { return ALigne == 3; };
    Contenu->SurAvecCoche = [](std::int32_t ALigne) { return ALigne != 4; };
    TListeSelec* liste = ListeCoches(std::vector<TypeEtatCoche>(5, cEtatDecoche));
    liste->InverserCoche(1, 0);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{1, 2}));
    // Each linked row is one display update, each telling the container.
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 2);
    liste->InverserCoche(1, 0);
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    liste->InverserCoche(3, 0);
    liste->InverserCoche(4, 0);
    EXPECT_TRUE(liste->EstSansModification());
}

// One row set by each mode from each initial state: the sets it lands in.
// Unticking a row proposed unticked or pseudo-ticked records nothing.
TEST_F(CochesListeSelec, ChangerEtatCocheSelonLeModeEtLEtatInitial) {
    struct Cas {
        TypeEtatCoche Initial;
        std::int32_t Mode;
        bool DansCoches, DansDecoches;
    };
    const Cas cas[] = {
        {cEtatDecoche, 0, false, false},     {cEtatDecoche, 1, true, false},
        {cEtatCoche, 0, false, true},        {cEtatCoche, 1, false, false},
        {cEtatMixte, 0, false, true},        {cEtatMixte, 1, true, false},
        {cEtatPseudoCoche, 0, false, false}, {cEtatPseudoCoche, 1, true, false},
        {cEtatPseudoMixte, 0, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Initial) << " mode " << c.Mode);
        TListeSelec* liste = ListeCoches({c.Initial});
        // From the opposite user change, so that each mode has something
        // to undo.
        liste->SetCoches(c.Mode == 0 ? Lignes{0} : Lignes{}, c.Mode == 1 ? Lignes{0} : Lignes{});
        liste->ChangerEtatCoche(0, c.Mode, 2, false);
        EXPECT_EQ(liste->GetEnsembleCoches().Contains(0), c.DansCoches);
        EXPECT_EQ(liste->GetEnsembleDecoches().Contains(0), c.DansDecoches);
        // Mode 2 puts the row back to its proposal from either change.
        liste->ChangerEtatCoche(0, 2, 2, false);
        EXPECT_TRUE(liste->EstSansModification());
        EXPECT_EQ(liste->GetEtatCoche(0), c.Initial);
    }
    // No display update asked: the container heard nothing.
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 0);
}

// SetCoches replaces both sets; SetEtatsCoches also tells the change.
TEST_F(CochesListeSelec, SetCochesRemplaceLesEnsemblesEtSetEtatsCochesLeSignale) {
    TListeSelec* liste = ListeCoches(std::vector<TypeEtatCoche>(4, cEtatCoche));
    liste->SetCoches({3, 1, 3}, {0});
    Lignes coches, decoches;
    liste->GetCoches(coches, decoches);
    EXPECT_EQ(coches, (Lignes{1, 3}));
    EXPECT_EQ(decoches, (Lignes{0}));
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 0);
    liste->SetEtatsCoches({2}, {});
    liste->GetCoches(coches, decoches);
    EXPECT_EQ(coches, (Lignes{2}));
    EXPECT_TRUE(decoches.empty());
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 1);
    EXPECT_EQ(Contenu->Appels("CorrigerChoix"), 1);
}

// --- Exclusive ticks ---------------------------------------------------------------

// A content that notes, when it is told a row is about to be unticked,
// whether that row was still ticked.
class TContenuIncompatible : public TContenuEssai {
public:
    TListeSelec* Liste = nullptr;
    std::vector<bool> EncoreCochees;
    void SurDecocherLigneIncompatible(TListeSelec* AListe, std::int32_t ALigne) override {
        EncoreCochees.push_back(AListe->GetEtatCoche(ALigne) == cEtatCoche);
        TContenuEssai::SurDecocherLigneIncompatible(AListe, ALigne);
    }
};

TEST_F(CochesListeSelec, CocherUneLigneDecocheLesIncompatibles) {
    RefPtr<TContenuIncompatible> contenu = Creer<TContenuIncompatible>();
    contenu->SurSontCompatibles = [](TListeSelec*, std::int32_t, std::int32_t) { return false; };
    contenu->EtatsInitiaux = {cEtatCoche,   cEtatDecoche, cEtatDecoche,
                              cEtatDecoche, cEtatDecoche, cEtatDecoche};
    contenu->NbLignes = 6;
    TListeSelec* liste = CreerListe();
    ASSERT_TRUE(liste->SetContenu(contenu.get(), {cSelecAvecCheck}));
    // Row 0 proposed ticked, row 5 ticked by the user.
    liste->SetCoches({5}, {});
    liste->InverserCoche(2, 0);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{2}));
    EXPECT_EQ(contenu->Incompatibles, (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(contenu->EncoreCochees, (std::vector<bool>{true, true}));
    EXPECT_EQ(Elements(liste->GetEnsembleDecoches()), (Lignes{0}));

    // Setting the ticked rows at once applies no exclusivity.
    contenu->Incompatibles.clear();
    liste->SetLignesCochees({2, 3, 4});
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{2, 3, 4}));
    EXPECT_TRUE(contenu->Incompatibles.empty());
}

// Only incompatible rows go; compatible ones stay ticked.
TEST_F(CochesListeSelec, LesLignesCompatiblesRestentCochees) {
    Contenu->SurSontCompatibles = [](TListeSelec*, std::int32_t ACochee, std::int32_t) {
        return ACochee % 2 == 0;
    };
    TListeSelec* liste = ListeCoches(std::vector<TypeEtatCoche>(5, cEtatCoche));
    liste->ChangerEtatCoche(4, 0, 2, false);
    liste->ChangerEtatCoche(4, 1, 1, true);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 2, 4}));
    EXPECT_EQ(Contenu->Incompatibles, (std::vector<std::int32_t>{1, 3}));
}

// --- Setting the ticked rows ---------------------------------------------------------

TEST_F(CochesListeSelec, SetLignesCocheesNeBasculeQueLesDifferences) {
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatDecoche, cEtatDecoche, cEtatDecoche});
    liste->SetCoches({1}, {});
    ASSERT_EQ(liste->GetLignesCochees(), (Lignes{0, 1}));
    Contenu->Journal.clear();
    liste->SetLignesCochees({1, 3});
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{1, 3}));
    EXPECT_EQ(Elements(liste->GetEnsembleCoches()), (Lignes{1, 3}));
    EXPECT_EQ(Elements(liste->GetEnsembleDecoches()), (Lignes{0}));
    // One change notification at the end, one word to the container.
    EXPECT_EQ(Contenu->Appels("AjusterChoix"), 1);
    EXPECT_EQ(Container.Compte("SurChangementSelection"), 1);
    // Row 1 was neither asked about nor toggled.
    EXPECT_EQ(Contenu->Appels("EstEditable"), 2);
}

TEST_F(CochesListeSelec, SetLignesCocheesSauteLesRefusEtLesLieesDejaReglees) {
    Contenu->SurAutoriserEdition = [](TListeSelec*, std::int32_t ALigne, std::int32_t,
                                      bool& AAutorise) {
        if (ALigne == 0) AAutorise = false;
    };
    Contenu->SurGetLignesLiees = [](std::int32_t ALigne) {
        return ALigne == 2 || ALigne == 3 ? Lignes{2, 3} : Lignes{ALigne};
    };
    TListeSelec* liste = ListeCoches(std::vector<TypeEtatCoche>(4, cEtatDecoche));
    liste->SetLignesCochees({0, 2, 3});
    // Row 3 came with row 2: toggled again it would have left with it.
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{2, 3}));
    // Row 3, settled by its link, was not even asked about: rows 0 and 2
    // were.
    EXPECT_EQ(Contenu->Appels("EstEditable"), 2);
}

// Rank -1 (no current cell) asks about the last shown column.
TEST_F(CochesListeSelec, ChoisirToutCocheLesLignesEditablesDeLaDerniereColonne) {
    std::vector<std::int32_t> colonnesDemandees;
    Contenu->SurEstEditable = [&](TListeSelec*, std::int32_t ALigne, std::int32_t AColonne) {
        if (AColonne >= 0) colonnesDemandees.push_back(AColonne);
        return AColonne != 7 || ALigne % 2 == 1;
    };
    Contenu->EtatsInitiaux = std::vector<TypeEtatCoche>(5, cEtatDecoche);
    Contenu->NbLignes = 5;
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({3, 7}, {100, 100});
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    ASSERT_EQ(liste->GetRangCourant(), -1);
    EXPECT_EQ(liste->GetLignesChoisissables(), (Lignes{1, 3}));
    EXPECT_EQ(colonnesDemandees, (std::vector<std::int32_t>(5, 7)));
    liste->ChoisirTout();
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{1, 3}));
}

// --- The general box -------------------------------------------------------------

// Through the content's defaults: nothing proposed -> every row that may
// change (the locked ticked row kept) -> only the locked row -> every row.
TEST_F(CochesListeSelec, LaCocheGeneraleCycleEntreToutEtLesLignesBloquees) {
    Contenu->SurEstCocheBloquee = [](std::int32_t ALigne) { return ALigne == 2; };
    TListeSelec* liste =
        ListeCoches({cEtatDecoche, cEtatDecoche, cEtatCoche, cEtatDecoche, cEtatDecoche});
    // The locked row's tick makes the general state mixed from the start.
    EXPECT_EQ(liste->GetEtatCoche(-1), cEtatMixte);
    CliquerCocheGenerale(liste);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 1, 2, 3, 4}));
    EXPECT_EQ(liste->GetEtatCoche(-1), cEtatCoche);
    CliquerCocheGenerale(liste);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{2}));
    CliquerCocheGenerale(liste);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 1, 2, 3, 4}));
}

TEST_F(CochesListeSelec, SansRienCocheLaCocheGeneraleRepriseLaProposition) {
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatDecoche, cEtatCoche, cEtatDecoche});
    liste->SetLignesCochees({});
    ASSERT_EQ(liste->GetEtatCoche(-1), cEtatDecoche);
    CliquerCocheGenerale(liste);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 2}));
}

// The search bar hides the rows it does not match (no height): the box
// then ticks only the rows shown.
TEST_F(CochesListeSelec, LaCocheGeneraleNeCocheQueLesLignesAffichees) {
    Contenu->Textes[0] = {u"Alpha", u"Bravo", u"Alpine", u"Delta"};
    TListeSelec* liste = ListeCoches(std::vector<TypeEtatCoche>(4, cEtatDecoche));
    Forme->Show();
    Pomper();
    liste->ListeChoix->OuvrirRecherche();
    ASSERT_TRUE(liste->ListeChoix->EstRechercheVisible());
    liste->ListeChoix->BoiteRecherche()->SetText(u"alp");
    for (int i = 0; i < 4; ++i) Pomper();
    ASSERT_EQ(liste->FiltrerLignesVisibles({0, 1, 2, 3}), (Lignes{0, 2}));
    CliquerCocheGenerale(liste);
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 2}));
    // Every shown row with a box is ticked: the box says so.
    EXPECT_EQ(liste->GetEtatCoche(-1), cEtatCoche);
}

// --- State queries ----------------------------------------------------------------

// Row 1 has no box, row 2 is locked and proposed ticked, row 3 locked and
// proposed unticked, row 4 proposed mixed.
TEST_F(CochesListeSelec, LesRequetesDEtatsSuiventBoiteVerrouEtEtat) {
    Contenu->SurAvecCoche = [](std::int32_t ALigne) { return ALigne != 1; };
    Contenu->SurEstCocheBloquee = [](std::int32_t ALigne) { return ALigne == 2 || ALigne == 3; };
    TListeSelec* liste =
        ListeCoches({cEtatCoche, cEtatCoche, cEtatCoche, cEtatDecoche, cEtatMixte, cEtatDecoche});
    EXPECT_EQ(liste->GetLignesAvecCoche(), (Lignes{0, 2, 3, 4, 5}));
    EXPECT_EQ(liste->GetLignesCochesEditables(), (Lignes{0, 4, 5}));
    EXPECT_EQ(liste->GetNbChoix(), 3);
    EXPECT_EQ(liste->GetLignesCocheesNonEditables(), (Lignes{2}));
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatCoche), (Lignes{0, 2}));
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatMixte), (Lignes{4}));
    EXPECT_EQ(liste->GetLignesDEtatsCoches({cEtatCoche, cEtatMixte}), (Lignes{0, 2, 4}));
    liste->InverserCoche(0, 0);
    liste->InverserCoche(5, 0);
    // Current states move; initial ones do not.
    EXPECT_EQ(liste->GetLignesDEtatsCoches({cEtatCoche}), (Lignes{2, 5}));
    EXPECT_EQ(liste->GetLignesDEtatsCoches({cEtatDecoche}), (Lignes{0, 3}));
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatCoche), (Lignes{0, 2}));
    EXPECT_EQ(liste->GetLignesFiltrees([](std::int32_t ALigne) { return ALigne % 3 == 0; }),
              (Lignes{0, 3}));
}

// A refill may move the records (a re-sort refills in the new order): the
// initial states are taken again, so that the proposed tick follows its
// record instead of staying on the row the record had. Each way of
// refilling a set-up list, the refused validation's included.
TEST_F(CochesListeSelec, UnRemplissageQuiDeplaceLesLignesReprendLesEtatsInitiaux) {
    struct Cas {
        const char* Nom;
        std::function<void(TListeSelec*)> Remplir;
    };
    const Cas cas[] = {
        {"Actualiser", [](TListeSelec* AListe) { ASSERT_TRUE(AListe->Actualiser(true)); }},
        {"ActualiserAvecAjouts",
         [](TListeSelec* AListe) { ASSERT_TRUE(AListe->ActualiserAvecAjouts(false, {}, {})); }},
        {"ActualiserEnGardant",
         [](TListeSelec* AListe) { ASSERT_TRUE(AListe->ActualiserEnGardant({}, {})); }},
        {"validation refusee",
         [this](TListeSelec* AListe) {
             Contenu->SurValider = [](TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
                 return false;
             };
             AListe->DemanderValidation();
             ASSERT_EQ(Container.Compte("SurValidation"), 1);
             ASSERT_EQ(Container.Dernier("SurValidation")->Etat, cValidationDebut);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The record proposed ticked first, then last once the rows are
        // reversed; the mixed one moves from row 1 to row 2 of four.
        TListeSelec* liste = ListeCoches({cEtatCoche, cEtatMixte, cEtatDecoche, cEtatDecoche});
        ASSERT_EQ(liste->GetLignesCochees(), (Lignes{0}));
        Contenu->EtatsInitiaux = {cEtatDecoche, cEtatDecoche, cEtatMixte, cEtatCoche};
        c.Remplir(liste);
        EXPECT_EQ(liste->GetLignesCochees(), (Lignes{3}));
        EXPECT_EQ(liste->GetEtatCoche(3), cEtatCoche);
        EXPECT_EQ(liste->GetEtatCoche(0), cEtatDecoche);
        EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatCoche), (Lignes{3}));
        EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatMixte), (Lignes{2}));
        EXPECT_TRUE(liste->EstCochee(3));
        EXPECT_FALSE(liste->EstCochee(0));
        // The states are read from the new snapshot, not asked again.
        Contenu->Journal.clear();
        EXPECT_EQ(liste->GetLignesCochees(), (Lignes{3}));
        EXPECT_EQ(Contenu->Appels("GetEtatCocheInitial"), 0);
        Contenu->SurValider = nullptr;
        Container.Appels.clear();
    }
}

// The rows a refill adds join the snapshot with the others (until the next
// set-up they used to be absent from it, their proposals unseen by the
// initial-state queries); a row without a box stays out of it.
TEST_F(CochesListeSelec, LesLignesAjouteesParUnRemplissageEntrentDansLInstantane) {
    Contenu->SurAvecCoche = [](std::int32_t ALigne) { return ALigne != 1; };
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatCoche, cEtatCoche});
    Contenu->EtatsInitiaux = {cEtatCoche, cEtatCoche, cEtatCoche, cEtatCoche, cEtatMixte};
    Contenu->NbLignes = 5;
    ASSERT_TRUE(liste->Actualiser(true));
    ASSERT_EQ(liste->GetNbLignes(), 5);
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatCoche), (Lignes{0, 2, 3}));
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatMixte), (Lignes{4}));
    // Row 1, boxless, is not in the snapshot: its tick is the content's
    // proposal, asked again.
    Contenu->Journal.clear();
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 1, 2, 3}));
    EXPECT_EQ(Contenu->Appels("GetEtatCocheInitial"), 1);
    // A refill that fills nothing leaves the snapshot as it was.
    Contenu->EtatsInitiaux = {cEtatDecoche, cEtatDecoche, cEtatDecoche, cEtatDecoche, cEtatDecoche};
    Contenu->RemplirRien = true;
    ASSERT_FALSE(liste->Actualiser(true));
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatCoche), (Lignes{0, 2, 3}));
}

// The snapshot, not the content, answers the initial-state queries.
TEST_F(CochesListeSelec, LesRequetesLisentLInstantaneSansDemanderLeContenu) {
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatMixte, cEtatDecoche, cEtatCoche});
    EXPECT_EQ(liste->GetLignesCochees(), (Lignes{0, 3}));
    EXPECT_TRUE(liste->AuMoinsUneCoche());
    EXPECT_EQ(liste->GetLignesDEtatCocheInitial(cEtatMixte), (Lignes{1}));
    EXPECT_EQ(Contenu->Appels("GetEtatCocheInitial"), 0);
}

// --- The selection label ----------------------------------------------------------

// Once the label is the list's (not counted by the panel), a toggle writes
// what its provider gives: the rows counting as ticked, the proposed ones
// included, or the content's own text.
TEST_F(CochesListeSelec, LeLibelleDeSelectionSuitSonFournisseurApresUneBascule) {
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatDecoche, cEtatMixte, cEtatDecoche});
    TInfosLibelle* libelle = liste->ListeChoix->GetLibelleSelection();
    ASSERT_NE(libelle, nullptr);
    libelle->SetVisible(true);
    libelle->SetAutomatique(false);
    liste->InverserCoche(1, 0);
    EXPECT_EQ(libelle->Caption(), u"3");
    // Row 0 unticked, row 1 untouched, the mixed row still counting.
    liste->SetLignesCochees({3});
    EXPECT_EQ(libelle->Caption(), u"2");
    Contenu->FLibelleSelection = [] { return String(u"2 sur 4"); };
    liste->InverserCoche(0, 0);
    EXPECT_EQ(libelle->Caption(), u"2 sur 4");
}

// A plain list whose content gives no caption leaves the label to the
// panel, which counts the selected rows.
TEST_F(CochesListeSelec, UnLibelleAutomatiqueResteAuPanneau) {
    Contenu->NbLignes = 3;
    TListeSelec* liste = CreerListe();
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecMultiSelection}));
    TInfosLibelle* libelle = liste->ListeChoix->GetLibelleSelection();
    ASSERT_NE(libelle, nullptr);
    libelle->SetVisible(true);
    liste->SetLignesCochees({0, 2});
    liste->ListeChoix->AfficherInfos();
    EXPECT_TRUE(libelle->Automatique());
    EXPECT_EQ(libelle->Caption(), u"2");
}

// --- The check box's picture -----------------------------------------------------------

// Each state is drawn as the engine draws its picture kind: the same pixels
// as the engine's own painter given the expected kind, in a cell (normal or
// small) and in the title.
TEST_F(CochesListeSelec, ChaqueEtatSeDessineAvecSonImageDeCoche) {
    TInscriptionCacheImages images;
    TListeSelec* liste = ListeCoches({cEtatDecoche});
    Forme->Show();
    Pomper();
    TVelmontListe* moteur = liste->ListeChoix->Grille();
    TCanvas& canvas = moteur->Bitmap().Canvas();
    // Taller than a row: a cell keeps its box at the top, a title centres it.
    const std::int32_t hauteur = 2 * moteur->DefaultRowHeight();
    const TRect dessine{100, 0, 140, hauteur};
    const TRect attendu{160, 0, 200, hauteur};
    auto effacer = [&] {
        canvas.Brush.Color = clWhite;
        canvas.Brush.Style = bsSolid;
        canvas.FillRect({dessine.Left, 0, attendu.Right, hauteur});
    };
    auto memesPixels = [&] {
        for (std::int32_t y = 0; y < hauteur; ++y)
            for (std::int32_t x = 0; x < dessine.Largeur(); ++x)
                if (canvas.Pixel(dessine.Left + x, y) != canvas.Pixel(attendu.Left + x, y))
                    return false;
        return true;
    };
    struct Cas {
        TypeEtatCoche Etat;
        bool Inactif;
        TypeCocheSelec Image;
    };
    const Cas cas[] = {
        {cEtatDecoche, false, csCocheVideAvecCadre},
        {cEtatDecoche, true, csCocheVideInactiveAvecCadre},
        {cEtatCoche, false, csCocheVerteAvecCadre},
        {cEtatCoche, true, csCocheVerteInactiveAvecCadre},
        {cEtatPseudoCoche, false, csCocheVerteAvecCadre},
        {cEtatPseudoCoche, true, csCocheVerteInactiveAvecCadre},
        {cEtatMixte, false, csCocheGriseAvecCadre},
        {cEtatMixte, true, csCocheGriseInactiveAvecCadre},
        {cEtatPseudoMixte, false, csCocheGriseAvecCadre},
        {cEtatPseudoMixte, true, csCocheGriseInactiveAvecCadre},
        {static_cast<TypeEtatCoche>(5), false, csPasDeCoche},
    };
    for (const Cas& c : cas) {
        for (const int mode : {0, 1, 2}) {  // cell, small cell, title
            SCOPED_TRACE(testing::Message()
                         << int(c.Etat) << (c.Inactif ? " inactive" : "") << " mode " << mode);
            effacer();
            liste->DessinerCoche(dessine, c.Etat, mode == 1, c.Inactif, mode == 2);
            if (mode == 2)
                moteur->DrawStdCocheTitle(attendu, c.Image);
            else
                moteur->DrawStdCoche(attendu, c.Image, mode == 1);
            EXPECT_TRUE(memesPixels());
        }
    }
    // The comparison tells the pictures and the placements apart.
    effacer();
    liste->DessinerCoche(dessine, cEtatCoche, false, false, false);
    moteur->DrawStdCoche(attendu, csCocheVideAvecCadre, false);
    EXPECT_FALSE(memesPixels());
    effacer();
    liste->DessinerCoche(dessine, cEtatCoche, false, false, true);
    moteur->DrawStdCoche(attendu, csCocheVerteAvecCadre, false);
    EXPECT_FALSE(memesPixels());
}

// --- Validation -------------------------------------------------------------------

TEST_F(CochesListeSelec, EstValidableSelonLesOptionsEtLesChangements) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        bool Cocher;
        std::function<bool(TListeSelec*, const TLignesSelec&, const TLignesSelec&)> EstModifie;
        bool Attendu;
    };
    const auto modifie = [](TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
        return true;
    };
    const Cas cas[] = {
        {"rien change", {}, false, nullptr, false},
        {"une coche", {}, true, nullptr, true},
        {"le contenu dit modifie", {}, false, modifie, true},
        {"toujours validable", {cSelecToujoursValidable}, false, nullptr, true},
        {"vide non validable et rien",
         {cSelecSelectionVideNonValidable, cSelecToujoursValidable},
         false,
         modifie,
         false},
        {"vide non validable et une coche",
         {cSelecSelectionVideNonValidable, cSelecToujoursValidable},
         true,
         nullptr,
         true},
        {"lecture seule", {cSelecLectureSeule, cSelecToujoursValidable}, true, modifie, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Contenu->SurEstModifie = c.EstModifie;
        TListeSelec* liste = ListeCoches({cEtatDecoche, cEtatDecoche}, c.Options);
        if (c.Cocher) liste->InverserCoche(1, 0);
        EXPECT_EQ(liste->EstValidable(), c.Attendu);
    }
}

// Each outcome of a validation request as the container hears it; a
// content that raises makes it an abort, and the exception still reaches
// the caller.
TEST_F(CochesListeSelec, LaValidationDitSonIssueAuContainer) {
    struct Cas {
        const char* Nom;
        bool Valide;
        bool RemplitRien;
        bool LeveDansValider;
        bool LeveDansRemplir;
        TypeEtatValidation Attendu;
    };
    const Cas cas[] = {
        {"acceptee", true, false, false, false, cValidationOk},
        {"refusee puis remplie", false, false, false, false, cValidationDebut},
        {"refusee sans rien a remplir", false, true, false, false, cValidationAbort},
        {"Valider leve", false, false, true, false, cValidationAbort},
        {"Remplir leve", false, false, false, true, cValidationAbort},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = ListeCoches({cEtatDecoche, cEtatDecoche, cEtatCoche});
        liste->InverserCoche(0, 0);
        Container.Appels.clear();
        Contenu->SurValider = [&](TListeSelec*, const TLignesSelec& ACoches, const TLignesSelec&) {
            EXPECT_EQ(ACoches, (Lignes{0}));
            if (c.LeveDansValider) throw std::runtime_error("Valider");
            return c.Valide;
        };
        Contenu->SurRemplir = [&](TListeSelec*, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                                  std::int32_t& ANbLignes, bool) {
            if (c.LeveDansRemplir) throw std::runtime_error("Remplir");
            if (c.RemplitRien) return true;
            ACoches = {1};
            ADecoches = {2};
            ANbLignes = 3;
            return false;
        };
        if (c.LeveDansValider || c.LeveDansRemplir)
            EXPECT_THROW(liste->DemanderValidation(), std::runtime_error);
        else
            liste->DemanderValidation();
        ASSERT_EQ(Container.Compte("SurValidation"), 1);
        EXPECT_EQ(Container.Dernier("SurValidation")->Etat, c.Attendu);
        EXPECT_EQ(Container.Dernier("SurValidation")->Liste, static_cast<IListeSelec*>(liste));
        if (c.Attendu == cValidationDebut) {
            // The user goes on choosing in the refilled list.
            EXPECT_EQ(Elements(liste->GetEnsembleCoches()), (Lignes{1}));
            EXPECT_EQ(Elements(liste->GetEnsembleDecoches()), (Lignes{2}));
            EXPECT_EQ(liste->GetLignesCochees(), (Lignes{1}));
        }
        Contenu->SurValider = nullptr;
        Contenu->SurRemplir = nullptr;
    }
}

TEST_F(CochesListeSelec, EnEditionPureLeContainerNApprendPasLIssue) {
    TListeSelec* liste = ListeCoches({cEtatDecoche}, {cSelecEditionPure});
    liste->DemanderValidation();
    EXPECT_EQ(Contenu->Appels("Valider"), 1);
    EXPECT_EQ(Container.Compte("SurValidation"), 0);
}

// --- Detached ----------------------------------------------------------------------

TEST_F(CochesListeSelec, SansContenuRienNEstDemande) {
    TListeSelec* liste = ListeCoches({cEtatCoche, cEtatDecoche});
    liste->DetacherContenu();
    Contenu->Journal.clear();
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    EXPECT_FALSE(liste->AuMoinsUneCoche());
    EXPECT_EQ(liste->GetEtatCoche(0), cEtatDecoche);
    liste->InverserCoche(1, 0);
    liste->DemanderValidation();
    EXPECT_TRUE(Contenu->Journal.empty());
    EXPECT_EQ(Container.Compte("SurValidation"), 0);
}

}  // namespace
}  // namespace vx::tests
