// The setters of the grid's expand, families and CSV export buttons, and
// the families button's click, on a real list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/listviews/tests/ListeSelecEssai.h"

namespace vx::tests {
namespace {

// The table content, also noting the sort notices.
class TContenuTri : public TContenuEssai {
public:
    void SurChangementTri(TListeSelec*) override { Journal.push_back("SurChangementTri"); }
    void ApresChangementTri(TListeSelec*) override { Journal.push_back("ApresChangementTri"); }
};

class OutilsListeSelec : public ListeSelecEssai {
protected:
    OutilsListeSelec() : Tri(Creer<TContenuTri>()) {}
    ~OutilsListeSelec() override {
        TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
        TSingletonGestionSaisies::SetEtatSaisie(esInit);
    }
    TListeSelec* Liste() {
        Tri->NbLignes = 2;
        TListeSelec* liste = CreerListe();
        EXPECT_TRUE(liste->SetContenu(Tri.get(), {}));
        Tri->Journal.clear();
        return liste;
    }
    static TVXFlatBoutonImage* Bouton(TListeSelec* AListe, TypeBoutonInterne ABouton) {
        return AListe->ListeChoix->GetBouton(ABouton);
    }

    RefPtr<TContenuTri> Tri;
};

TEST_F(OutilsListeSelec, LeBoutonDeDeploiementSeMontreEnfonceSansClic) {
    TListeSelec* liste = Liste();
    int clics = 0;
    liste->ListeChoix->OnBoutonDeploiementClick = [&](TControl*) { ++clics; };
    liste->SetBoutonDeploiement(true, true, u"Tout déployer");
    EXPECT_TRUE(liste->ListeChoix->AvecBoutonDeploiement());
    EXPECT_TRUE(Bouton(liste, bDeploiement)->GetDown());
    EXPECT_EQ(Bouton(liste, bDeploiement)->Hint, u"Tout déployer");
    // No hint given: the former one stays.
    liste->SetBoutonDeploiement(false, false, u"");
    EXPECT_FALSE(liste->ListeChoix->AvecBoutonDeploiement());
    EXPECT_FALSE(Bouton(liste, bDeploiement)->GetDown());
    EXPECT_EQ(Bouton(liste, bDeploiement)->Hint, u"Tout déployer");
    EXPECT_EQ(clics, 0);
}

// The button shows exactly with a procedure; its click reaches the
// procedure with the new down state, between the content's sort notices.
TEST_F(OutilsListeSelec, LeBoutonFamillesAppelleSaProcedureEntreLesAvisDeTri) {
    TListeSelec* liste = Liste();
    std::vector<bool> appels;
    liste->SetBoutonFamilles(true, false, [&](TListeSelec* AListe, bool ADown) {
        EXPECT_EQ(AListe, liste);
        Tri->Journal.push_back("procedure");
        appels.push_back(ADown);
    });
    TVXFlatBoutonImage* bouton = Bouton(liste, bCumulEnListe);
    EXPECT_TRUE(liste->ListeChoix->AvecBoutonFamilles());
    EXPECT_TRUE(bouton->GetDown());
    EXPECT_FALSE(bouton->Enabled());
    liste->SetBoutonFamillesActif(true);
    EXPECT_TRUE(bouton->Enabled());

    bouton->Click();
    EXPECT_EQ(Tri->Journal,
              (std::vector<std::string>{"SurChangementTri", "procedure", "ApresChangementTri"}));
    EXPECT_EQ(appels, std::vector<bool>{false});
    bouton->Click();
    EXPECT_EQ(appels, (std::vector<bool>{false, true}));

    liste->SetBoutonFamilles(false, true, nullptr);
    EXPECT_FALSE(liste->ListeChoix->AvecBoutonFamilles());
    EXPECT_FALSE(liste->ListeChoix->OnBoutonFamillesClick);
}

// An in-place entry open elsewhere is closed by the click, which then
// counts for nothing: the button is back as it was, nobody is told.
TEST_F(OutilsListeSelec, UneSaisieOuverteEstFermeeEtLeClicAnnule) {
    TListeSelec* liste = Liste();
    int appels = 0;
    liste->SetBoutonFamilles(false, true, [&](TListeSelec*, bool) { ++appels; });
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    Bouton(liste, bCumulEnListe)->Click();
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParSortirSiEnSaisie);
    EXPECT_FALSE(Bouton(liste, bCumulEnListe)->GetDown());
    EXPECT_EQ(appels, 0);
    EXPECT_TRUE(Tri->Journal.empty());
}

TEST_F(OutilsListeSelec, LExportCSVSeMontreEtSeCache) {
    TListeSelec* liste = Liste();
    liste->SetAvecExportCSV(true);
    EXPECT_TRUE(liste->ListeChoix->AvecBoutonExportCSV());
    liste->SetAvecExportCSV(false);
    EXPECT_FALSE(liste->ListeChoix->AvecBoutonExportCSV());
}

}  // namespace
}  // namespace vx::tests
