#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActualisableEssai.h"
#include "SystemeFenetresEssai.h"
#include "application/actualisation/ServiceVelmontActualisation.h"
#include "foundation/core/Exception.h"
#include "foundation/services/ServicesApplication.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"

namespace vx {
namespace {

using tests::TActualisableEssai;

class ActualisationTest : public tests::TestReglagesRestaures {
protected:
    // The service starts inactive, so nothing is refreshed until a test calls SetActif(true).
    void SetUp() override {
        FSysteme = Creer<tests::TSystemeFenetresEssai>();
        ReglerEchange(&DefinirSystemeFenetres, RefPtr<ISystemeFenetres>(FSysteme));
        FComplet = Objet("complet");
        FChaque = Objet("chaque");
        FService->AjouterActualisable(FComplet.get(), true);
        FService->AjouterActualisable(FChaque.get(), false);
    }
    RefPtr<TActualisableEssai> Objet(std::string ANom) {
        return Creer<TActualisableEssai>(FJournal, std::move(ANom));
    }
    // Clears the journal first, so the result holds only the calls of this idle notification; a
    // direct Actualiser needs its own clearing.
    std::vector<std::string> Passe() {
        FJournal.clear();
        TServicesApplication::Invoquer(dsiIdle);
        return FJournal;
    }

    // Declared before the service, so the manual clock exists when the service is created and
    // outlives it.
    tests::TTickCountManuel FTicks;
    RefPtr<tests::TSystemeFenetresEssai> FSysteme;
    // The period is 10 seconds, that is 10000 ticks of the manual clock.
    PossedeServiceActualisation FService = CreerServiceActualisation(10);
    std::vector<std::string> FJournal;
    RefPtr<TActualisableEssai> FComplet;
    RefPtr<TActualisableEssai> FChaque;
};

using Noms = std::vector<std::string>;

// Even a forced full pass does nothing while the service is inactive.
TEST_F(ActualisationTest, InactifRienNEstActualise) {
    EXPECT_EQ(Passe(), Noms{});
    FService->Actualiser(true);
    EXPECT_EQ(FJournal, Noms{});
}

TEST_F(ActualisationTest, ActiveLaPasseSuivanteActualiseToutPuisUnePeriodePlusTard) {
    FService->SetActif(true);
    EXPECT_EQ(Passe(), (Noms{"complet", "chaque"}));
    EXPECT_EQ(Passe(), Noms{});
    // One tick short of the period: 9999 gives nothing, and the next single tick reaches 10000 and
    // gives a full pass.
    FTicks.Avancer(9999);
    EXPECT_EQ(Passe(), Noms{});
    FTicks.Avancer(1);
    EXPECT_EQ(Passe(), (Noms{"complet", "chaque"}));
    // A forced pass that is not full leaves the full-pass list alone.
    FJournal.clear();
    FService->Actualiser(false);
    EXPECT_EQ(FJournal, Noms{"chaque"});
    // Off and on again: refreshed at the next pass.
    FService->SetActif(false);
    FService->SetActif(true);
    EXPECT_EQ(Passe(), (Noms{"complet", "chaque"}));
}

// The open list holds back the forced pass as well as the idle one.
TEST_F(ActualisationTest, UneListeDeroulanteOuverteBloqueToutRafraichissement) {
    FService->SetActif(true);
    FSysteme->ListeDeroulante = true;
    EXPECT_EQ(Passe(), Noms{});
    FService->Actualiser(true);
    EXPECT_EQ(FJournal, Noms{});
}

TEST_F(ActualisationTest, UnRafraichissementDuListeOuverteAttendSaFermeture) {
    FService->SetActif(true);
    EXPECT_EQ(Passe(), (Noms{"complet", "chaque"}));
    FSysteme->ListeDeroulante = true;
    // The period runs out while the list is open. The refresh stays due, so closing the list is
    // enough and the clock need not move again.
    FTicks.Avancer(10000);
    EXPECT_EQ(Passe(), Noms{});
    FSysteme->ListeDeroulante = false;
    EXPECT_EQ(Passe(), (Noms{"complet", "chaque"})) << "not a period later";
    EXPECT_EQ(Passe(), Noms{});
}

TEST_F(ActualisationTest, EAbortArreteSaListeSeulementEtLesDoublonsNeComptentPas) {
    auto suivantComplet = Objet("suivant complet");
    auto fautif = Objet("fautif");
    auto suivantChaque = Objet("suivant chaque");
    // An object notes its name before raising, so both raising objects appear in the journal.
    // EAbort ends the full list, so "suivant complet" is missing, yet the other list still runs;
    // the ordinary exception of "fautif" is swallowed and "suivant chaque" follows it, once
    // despite two registrations.
    FComplet->Lever = [] { throw EAbort(u""); };
    fautif->Lever = [] { throw Exception(u"ignorée"); };
    FService->AjouterActualisable(suivantComplet.get(), true);
    FService->AjouterActualisable(fautif.get(), false);
    FService->AjouterActualisable(suivantChaque.get(), false);
    FService->AjouterActualisable(suivantChaque.get(), false);
    FService->SetActif(true);
    FService->Actualiser(true);
    EXPECT_EQ(FJournal, (Noms{"complet", "chaque", "fautif", "suivant chaque"}));
    FService->EnleverActualisable(fautif.get(), false);
    FJournal.clear();
    FService->Actualiser(false);
    EXPECT_EQ(FJournal, (Noms{"chaque", "suivant chaque"}));
}

TEST_F(ActualisationTest, UnObjetEnleveEnCoursDePasseNEstPlusAppele) {
    // A window holds no count of itself: once an earlier object's refresh
    // has removed it (its window freed meanwhile), the pass must not call it.
    auto retire = Objet("retiré");
    auto ajoute = Objet("ajouté");
    FService->AjouterActualisable(retire.get(), false);
    // Changes the list from inside the pass that is walking it, which is the case the service has
    // to survive.
    FChaque->Lever = [&] {
        FService->EnleverActualisable(retire.get(), false);
        FService->AjouterActualisable(ajoute.get(), false);
    };
    FService->SetActif(true);
    FService->Actualiser(false);
    // Removed: skipped; added during the pass: from the next pass on.
    EXPECT_EQ(FJournal, (Noms{"chaque"}));
    // Without this, the next pass would repeat the removal and the addition.
    FChaque->Lever = nullptr;
    FJournal.clear();
    FService->Actualiser(false);
    EXPECT_EQ(FJournal, (Noms{"chaque", "ajouté"}));
}

TEST_F(ActualisationTest, LibereLeServiceNEstPlusAppele) {
    FService->SetActif(true);
    // Freeing the service must also end its idle subscription, or the notification would reach a
    // freed object.
    FService.reset();
    EXPECT_EQ(Passe(), Noms{});
}

}  // namespace
}  // namespace vx
