// The selection list's check model on a real list: what a toggle does from
// each initial state, the ticked and "counting as ticked" queries,
// exclusive ticks, setting the ticked rows at once, the general box through
// the content's defaults, the state queries over the set-up's snapshot, the
// selection label after a toggle, the check box's pictures, validability
// and the validation request with its outcome for the container.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/panneau/InfosLibelle.h"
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
    TListeSelec* ListeCoches(std::vector<TypeEtatCoche> AEtats, TypeOptionsListeSelec AOptions = {}) {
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
    contenu->EtatsInitiaux = {cEtatCoche, cEtatDecoche, cEtatDecoche, cEtatDecoche,
                              cEtatDecoche, cEtatDecoche};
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
}

}  // namespace
}  // namespace vx::tests
