// The table view of a list's data source: opened through the application's
// factory (none: nothing happens), following the panel's selection, and
// selecting in the panel the row picked in the window.

#include <gtest/gtest.h>

#include "ui/grid/panneau/I_FabriqueVisuTableAff.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

// A window that notes what the panel tells it.
class TFicheNote : public Implements<TObjetInterfacable, IFicheVisuTableAff> {
public:
    void AmenerAuPremierPlan() override { ++PremiersPlans; }
    void SignalerCleSelectionnee(std::uint32_t ACle) override { Cles.push_back(ACle); }
    void SetSurFermeture(std::function<void()> A) override { SurFermeture = std::move(A); }
    void Liberer() override { Liberee = true; }
    std::int32_t PremiersPlans = 0;
    std::vector<std::uint32_t> Cles;
    std::function<void()> SurFermeture;
    bool Liberee = false;
};

class TFabriqueNote : public Implements<TObjetInterfacable, IInstanciateurFicheVisuTableAff> {
public:
    RefPtr<IFicheVisuTableAff> CreerFiche(TControl* APanneau, const TRect& ARectEcran,
                                          RefPtr<IInterfaceurListe> AInterfaceur,
                                          RefPtr<IHandlerEventFicheVisuTableAff> AHandler,
                                          bool AOption) override {
        Panneau = APanneau;
        Rect = ARectEcran;
        Interfaceur = AInterfaceur.get();
        Handler = std::move(AHandler);
        Option = AOption;
        Derniere = Creer<TFicheNote>();
        ++Fiches;
        return RefPtr<IFicheVisuTableAff>(Derniere);
    }
    TControl* Panneau = nullptr;
    TRect Rect;
    IInterfaceurListe* Interfaceur = nullptr;
    RefPtr<IHandlerEventFicheVisuTableAff> Handler;
    bool Option = false;
    TFicheNote* Derniere = nullptr;
    std::int32_t Fiches = 0;
};

// A panel over a source whose data row n is key n (keys above 10 are
// unknown), with the factory registered while the test runs.
class VisuTableListe : public ::testing::Test {
protected:
    VisuTableListe() {
        Source->Rappels.LigneDeCle = [](std::uint32_t ACle) {
            return ACle <= 10 ? static_cast<std::int32_t>(ACle) : 0;
        };
        Essai.AjouterColonnes({u"A", u"B"});
        Essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Essai.Liste->SetNombreLignes(10, 0, 0);
        Essai.Liste->SurSelection = [this](TComponent*) { ++Selections; };
        FabriqueVisuTableAff = RefPtr<IInstanciateurFicheVisuTableAff>(Fabrique);
    }
    ~VisuTableListe() override {
        if (Essai.Liste) {
            Essai.Liste->FermerVisuTableAff();
            Essai.Liste->SetInterfaceur(nullptr);
        }
        FabriqueVisuTableAff.reset();
    }

    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
    ListeEssai Essai;
    TFabriqueNote* Fabrique = Creer<TFabriqueNote>();
    std::int32_t Selections = 0;
};

TEST_F(VisuTableListe, SansFabriqueRienNeSOuvre) {
    FabriqueVisuTableAff.reset();
    Essai.Liste->AfficherVisuTableAff();
    EXPECT_EQ(Essai.Liste->FicheVisuTableAff(), nullptr);
}

TEST_F(VisuTableListe, LaFenetreSOuvreUneFoisPuisPasseAuPremierPlan) {
    Essai.Liste->SelectionnerLigne(4);
    Essai.Liste->AfficherVisuTableAff();
    ASSERT_EQ(Fabrique->Fiches, 1);
    EXPECT_EQ(Fabrique->Panneau, Essai.Liste);
    EXPECT_EQ(Fabrique->Interfaceur, Source.get());
    EXPECT_TRUE(Fabrique->Option);
    // Right of the grid and of its vertical band, at the panel's top.
    const TVXAscenseurVListe* bande = Essai.Liste->AscenseurVertical();
    const std::int32_t droite = bande->Left() + bande->Width();
    ASSERT_GT(droite, Essai.Grille->Width()) << "the band stands right of the grid";
    const TPoint origine = Essai.Liste->ClientToScreen(TPoint{droite, 0});
    EXPECT_EQ(Fabrique->Rect.Left, origine.X);
    EXPECT_EQ(Fabrique->Rect.Top, origine.Y);
    EXPECT_EQ(Fabrique->Derniere->Cles, (std::vector<std::uint32_t>{4})) << "told at once";

    Essai.Liste->AfficherVisuTableAff();
    EXPECT_EQ(Fabrique->Fiches, 1);
    EXPECT_EQ(Fabrique->Derniere->PremiersPlans, 1);
}

TEST_F(VisuTableListe, LaFenetreSuitLaSelection) {
    Essai.Liste->AfficherVisuTableAff();
    TFicheNote* fiche = Fabrique->Derniere;
    fiche->Cles.clear();
    Essai.Grille->SelectionnerUniquementLigne(
        {Essai.Liste->FixedCols(), Essai.Liste->FixedRows() + 6});
    EXPECT_EQ(fiche->Cles, (std::vector<std::uint32_t>{7}));
}

TEST_F(VisuTableListe, UneLigneChoisieDansLaFenetreDevientLaSeuleSelectionnee) {
    Essai.Liste->SelectionnerLigne(2);
    Essai.Liste->SelectionnerLigne(3);
    Essai.Liste->AfficherVisuTableAff();
    IHandlerEventFicheVisuTableAff& handler = *Fabrique->Handler;
    Selections = 0;
    EXPECT_TRUE(handler.SurLigneVisuTableAff(9));
    EXPECT_EQ(Essai.Liste->GetEnsembleSelection().Items(), (std::vector<std::uint32_t>{9}));
    EXPECT_EQ(Selections, 1);

    EXPECT_FALSE(handler.SurLigneVisuTableAff(42)) << "no row of that key";
    EXPECT_EQ(Essai.Liste->GetEnsembleSelection().Items(), (std::vector<std::uint32_t>{9}));
}

TEST_F(VisuTableListe, FermerLaFenetreLaLibereEtCoupeSonHandler) {
    Essai.Liste->AfficherVisuTableAff();
    TFicheNote* fiche = Fabrique->Derniere;
    RefPtr<IFicheVisuTableAff> garde(fiche);
    ASSERT_TRUE(fiche->SurFermeture);
    // The user closes the window.
    fiche->SurFermeture();
    EXPECT_TRUE(fiche->Liberee);
    EXPECT_FALSE(fiche->SurFermeture) << "nothing bound to a freed window";
    EXPECT_EQ(Essai.Liste->FicheVisuTableAff(), nullptr);
    EXPECT_FALSE(Fabrique->Handler->SurLigneVisuTableAff(3)) << "the panel no longer answers";
    EXPECT_EQ(Essai.Liste->GetNombreSelections(), 0);
    // Opened again, a new window comes.
    Essai.Liste->AfficherVisuTableAff();
    EXPECT_EQ(Fabrique->Fiches, 2);
}

TEST_F(VisuTableListe, LePanneauQuiSeDetruitFermeLaFenetre) {
    Essai.Liste->AfficherVisuTableAff();
    RefPtr<IFicheVisuTableAff> garde(Fabrique->Derniere);
    RefPtr<IHandlerEventFicheVisuTableAff> handler = Fabrique->Handler;
    Essai.Liste->SetInterfaceur(nullptr);
    delete Essai.Liste;
    Essai.Liste = nullptr;
    EXPECT_TRUE(Fabrique->Derniere->Liberee);
    EXPECT_FALSE(handler->SurLigneVisuTableAff(3));
}

}  // namespace
}  // namespace vx
