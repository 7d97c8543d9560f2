// The table view of a list's data source: opened through the application's
// factory (none: nothing happens), following the panel's selection, and
// selecting in the panel the row picked in the window.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/services/BouclePrincipaleAutonome.h"
#include "ui/grid/panneau/I_FabriqueVisuTableAff.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/BouclePrincipaleEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

// What outlives a window: whether it is gone, and what the panel did with
// it while its close notice ran.
struct TTemoinFiche {
    bool Detruite = false;
    std::int32_t Liberations = 0;
    // Its callback still set when the panel freed it (it must be reset).
    bool SurFermetureALaLiberation = false;
    // Calls of SetSurFermeture or Liberer made while the notice ran.
    std::int32_t AppelsPendantNotice = 0;
    // Once the notice returned, the window was still there, not freed.
    bool EntiereApresNotice = false;
};

// A window that notes what the panel tells it. It is counted: the panel's
// reference may be the last one.
class TFicheNote : public Implements<TObjetInterfacable, IFicheVisuTableAff> {
public:
    explicit TFicheNote(std::shared_ptr<TTemoinFiche> ATemoin) : Temoin(std::move(ATemoin)) {}
    ~TFicheNote() override { Temoin->Detruite = true; }

    void AmenerAuPremierPlan() override { ++PremiersPlans; }
    void SignalerCleSelectionnee(std::uint32_t ACle) override { Cles.push_back(ACle); }
    void SetSurFermeture(std::function<void()> A) override {
        if (EnNotice) ++Temoin->AppelsPendantNotice;
        SurFermeture = std::move(A);
    }
    void Liberer() override {
        if (EnNotice) ++Temoin->AppelsPendantNotice;
        ++Temoin->Liberations;
        Temoin->SurFermetureALaLiberation = static_cast<bool>(SurFermeture);
        Liberee = true;
    }
    // The user closes the window: it tells whoever listens, then goes on
    // with its own close, which reads the window.
    void FermerParLUtilisateur() {
        const std::shared_ptr<TTemoinFiche> temoin = Temoin;
        EnNotice = true;
        if (SurFermeture) SurFermeture();
        if (temoin->Detruite) return;  // the window is gone: nothing of it to read
        EnNotice = false;
        temoin->EntiereApresNotice = !Liberee;
    }

    std::shared_ptr<TTemoinFiche> Temoin;
    std::int32_t PremiersPlans = 0;
    std::vector<std::uint32_t> Cles;
    std::function<void()> SurFermeture;
    bool Liberee = false;
    bool EnNotice = false;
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
        Temoins.push_back(std::make_shared<TTemoinFiche>());
        Derniere = Creer<TFicheNote>(Temoins.back());
        ++Fiches;
        return RefPtr<IFicheVisuTableAff>(Derniere);
    }
    TControl* Panneau = nullptr;
    TRect Rect;
    IInterfaceurListe* Interfaceur = nullptr;
    RefPtr<IHandlerEventFicheVisuTableAff> Handler;
    bool Option = false;
    // Not held: gone once the panel lets it go.
    TFicheNote* Derniere = nullptr;
    std::vector<std::shared_ptr<TTemoinFiche>> Temoins;
    std::int32_t Fiches = 0;
};

// A panel over a source whose data row n is key n (keys above 10 are
// unknown), with the factory registered while it lives.
struct TPanneauVisuTable {
    TPanneauVisuTable() {
        Source->Rappels.LigneDeCle = [](std::uint32_t ACle) {
            return ACle <= 10 ? static_cast<std::int32_t>(ACle) : 0;
        };
        Essai.AjouterColonnes({u"A", u"B"});
        Essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Essai.Liste->SetNombreLignes(10, 0, 0);
        Essai.Liste->SurSelection = [this](TComponent*) { ++Selections; };
        FabriqueVisuTableAff = RefPtr<IInstanciateurFicheVisuTableAff>(Fabrique);
    }
    ~TPanneauVisuTable() {
        if (Essai.Liste) {
            Essai.Liste->FermerVisuTableAff();
            Essai.Liste->SetInterfaceur(nullptr);
        }
        FabriqueVisuTableAff.reset();
    }
    void DetruirePanneau() {
        Essai.Liste->SetInterfaceur(nullptr);
        delete Essai.Liste;
        Essai.Liste = nullptr;
    }

    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
    ListeEssai Essai;
    TFabriqueNote* Fabrique = Creer<TFabriqueNote>();
    std::int32_t Selections = 0;
};

class VisuTableListe : public ::testing::Test, protected TPanneauVisuTable {};

using tests::TBoucleDefinie;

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

// The user closes the window: it tells the panel, then goes on with its
// own close. The panel forgets it at once and cuts its handler, but neither
// resets the callback that runs nor frees the window inside the notice,
// even when its reference is the window's last. AGarde, when given, holds
// the window besides the panel.
void FermerParLUtilisateur(TPanneauVisuTable& T, RefPtr<IFicheVisuTableAff>* AGarde = nullptr) {
    T.Essai.Liste->AfficherVisuTableAff();
    TFicheNote* fiche = T.Fabrique->Derniere;
    if (AGarde) *AGarde = RefPtr<IFicheVisuTableAff>(fiche);
    const std::shared_ptr<TTemoinFiche> temoin = fiche->Temoin;
    ASSERT_TRUE(fiche->SurFermeture);
    fiche->FermerParLUtilisateur();
    ASSERT_FALSE(temoin->Detruite) << "freed inside its own notice";
    EXPECT_EQ(temoin->AppelsPendantNotice, 0) << "callback reset or window freed in the notice";
    EXPECT_TRUE(temoin->EntiereApresNotice);
    EXPECT_EQ(temoin->Liberations, 0);
    EXPECT_EQ(T.Essai.Liste->FicheVisuTableAff(), nullptr);
    EXPECT_FALSE(T.Fabrique->Handler->SurLigneVisuTableAff(3)) << "the panel no longer answers";
    EXPECT_EQ(T.Essai.Liste->GetNombreSelections(), 0);
    // A second notice of the forgotten window changes nothing.
    fiche->FermerParLUtilisateur();
    EXPECT_EQ(temoin->AppelsPendantNotice, 0);
    EXPECT_EQ(temoin->Liberations, 0);
}

void VerifierLiberee(const TTemoinFiche& ATemoin) {
    EXPECT_EQ(ATemoin.Liberations, 1);
    EXPECT_FALSE(ATemoin.SurFermetureALaLiberation) << "freed with its callback still set";
    EXPECT_TRUE(ATemoin.Detruite) << "the panel's reference was the last one";
}

// A window also held elsewhere: the panel still leaves its callback alone
// during the notice, and frees it later without destroying it.
TEST(VisuTableFermeture, UneFenetreTenueAilleursGardeSonRappelPendantSaNotice) {
    const TBoucleDefinie sansBoucle(nullptr);
    TPanneauVisuTable T;
    RefPtr<IFicheVisuTableAff> garde;
    FermerParLUtilisateur(T, &garde);
    if (::testing::Test::HasFatalFailure()) return;
    const std::shared_ptr<TTemoinFiche> temoin = T.Fabrique->Temoins.front();
    T.Essai.Liste->FermerVisuTableAff();
    EXPECT_EQ(temoin->Liberations, 1);
    EXPECT_FALSE(temoin->SurFermetureALaLiberation);
    EXPECT_FALSE(temoin->Detruite) << "still held";
    garde.reset();
    EXPECT_TRUE(temoin->Detruite);
}

// Without a main loop the window is freed by the panel's next step: the
// next window opened, the window closed, or the panel going.
TEST(VisuTableFermeture, SansBoucleLaFenetreEstLibereeAuPasSuivantDuPanneau) {
    const TBoucleDefinie sansBoucle(nullptr);
    const std::function<void(TPanneauVisuTable&)> pas[] = {
        [](TPanneauVisuTable& T) {
            T.Essai.Liste->AfficherVisuTableAff();
            EXPECT_EQ(T.Fabrique->Fiches, 2) << "opened again, a new window comes";
            EXPECT_NE(T.Essai.Liste->FicheVisuTableAff(), nullptr);
        },
        [](TPanneauVisuTable& T) { T.Essai.Liste->FermerVisuTableAff(); },
        [](TPanneauVisuTable& T) { T.DetruirePanneau(); },
    };
    for (std::size_t n = 0; n < std::size(pas); ++n) {
        SCOPED_TRACE(n);
        TPanneauVisuTable T;
        FermerParLUtilisateur(T);
        if (::testing::Test::HasFatalFailure()) return;
        const std::shared_ptr<TTemoinFiche> temoin = T.Fabrique->Temoins.front();
        pas[n](T);
        VerifierLiberee(*temoin);
    }
}

// With a main loop a task of the loop frees it once the notice is over; a
// panel that goes first frees it itself, and the task finds nothing left.
TEST(VisuTableFermeture, AvecUneBoucleLaFenetreEstLibereeParUneTache) {
    for (const bool panneauDAbord : {false, true}) {
        SCOPED_TRACE(panneauDAbord);
        auto boucle = RefPtr<TBouclePrincipaleAutonome>(Creer<TBouclePrincipaleAutonome>());
        const TBoucleDefinie definie(RefPtr<IBouclePrincipale>(boucle.get()));
        TPanneauVisuTable T;
        FermerParLUtilisateur(T);
        if (::testing::Test::HasFatalFailure()) return;
        const std::shared_ptr<TTemoinFiche> temoin = T.Fabrique->Temoins.front();
        if (panneauDAbord) {
            T.DetruirePanneau();
            VerifierLiberee(*temoin);
        }
        boucle->TraiterUnTour(nullptr, 1);
        VerifierLiberee(*temoin);
    }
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
