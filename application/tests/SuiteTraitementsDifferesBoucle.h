#pragma once
// How a running main loop serves the two queues of the deferred-treatment
// manager, as a typed test suite: each loop's test program instantiates it
// with its class.
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Autonome, SuiteTraitementsDifferesBoucle,
//                                  ::testing::Types<TBouclePrincipaleAutonome>);
//
// The idle queue drains one ready treatment per idle moment; the main-loop
// queue is served at the main loop's moment at rest, which comes only once
// every idle service is done, so never between two ready idle treatments
// nor inside a nested wait; a nested wait's own moment at rest also waits
// for the idle services.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/tests/SupportThreads.h"
#include "testing/ReglagesRestaures.h"

namespace vx::suitetraitements {

// A treatment that notes its name in the journal, then does its part.
class TTraitementNote : public TTraitementDiffere {
public:
    TTraitementNote(std::vector<std::string>& AJournal, std::string AId,
                    std::function<void()> AAction)
        : FJournal(AJournal), FId(std::move(AId)), FAction(std::move(AAction)) {}
    void Executer() override {
        FJournal.push_back(FId);
        if (FAction) FAction();
    }

private:
    std::vector<std::string>& FJournal;
    std::string FId;
    std::function<void()> FAction;
};

// A service of its own, beside the manager's: its step runs the action.
class TServiceAction : public TServiceVelmontNonReentrant {
public:
    explicit TServiceAction(std::function<void()> AAction) : FAction(std::move(AAction)) {}
    bool Executer() override {
        FAction();
        return true;
    }

private:
    std::function<void()> FAction;
};

// Ends once its wait has come to a moment at rest (or the loop ends).
class TConditionAuRepos : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override {
        FReposVu = FReposVu || AAuRepos;
        return FReposVu || AArretEnCours;
    }

private:
    bool FReposVu = false;
};

template <class TBoucle>
class SuiteTraitementsDifferesBoucle : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        TServicesApplication::Arreter();
        Regler(&TServicesApplication::SetBouclePrincipaleApp,
               &TServicesApplication::GetBouclePrincipaleApp, true);
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>());
    }
    void TearDown() override {
        Gestion = nullptr;
        TServicesApplication::Arreter();
    }

    // A new run: a loop registered as the process's, its manager, nothing
    // queued.
    void NouvelleBoucle() {
        Gestion = nullptr;
        TServicesApplication::Arreter();
        Journal.clear();
        Boucle = Creer<TBoucle>();
        DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(Boucle.get()));
        Attente = Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
        Gestion = Creer<TGestionTraitementDiffere>(RefPtr<IBouclePrincipale>(Boucle.get()));
    }

    void Ajouter(std::string AId, bool ABouclePrincipale, std::function<void()> AAction = {}) {
        RefPtr<ITraitementDiffere> traitement(
            Creer<TTraitementNote>(Journal, std::move(AId), std::move(AAction)));
        Gestion->AjouterTraitement(traitement.get(), ABouclePrincipale);
    }
    // A wait nested in the running loop, noted "(" and ")".
    void AttendreImbrique() {
        Journal.push_back("(");
        RefPtr<IConditionFinDAttente> auRepos(Creer<TConditionAuRepos>());
        Attente->Attendre(auRepos.get(), 0);
        Journal.push_back(")");
    }

    RefPtr<TBoucle> Boucle;
    RefPtr<IAttente> Attente;
    RefPtr<TGestionTraitementDiffere> Gestion;
    std::vector<std::string> Journal;
};

TYPED_TEST_SUITE_P(SuiteTraitementsDifferesBoucle);

// The application's run: one main-loop treatment queued first, then three
// ready idle treatments; the run ends at the main loop's moment at rest once
// both queues are empty.
TYPED_TEST_P(SuiteTraitementsDifferesBoucle,
             LesTraitementsIdlePretsPassentAvantLaBouclePrincipale) {
    enum class Imbrication { Aucune, DansUnTraitement, DansUnServiceIdle };
    struct Cas {
        const char* Nom;
        Imbrication Ou;
        std::vector<std::string> Attendu;
    };
    const Cas cas[] = {
        {"sans attente imbriquee", Imbrication::Aucune, {"I1", "I2", "I3", "M"}},
        // The manager is busy inside its treatment: neither queue is served.
        {"attente dans I1", Imbrication::DansUnTraitement, {"I1", "(", ")", "I2", "I3", "M"}},
        // Inside the wait the idle queue drains; the wait's own moment at
        // rest comes after it, and the main-loop queue is never served there.
        {"attente dans un service idle",
         Imbrication::DansUnServiceIdle,
         {"I1", "(", "I2", "I3", ")", "M"}},
    };
    for (const Cas& c : cas) {
        this->NouvelleBoucle();
        this->Ajouter("M", true);
        this->Ajouter("I1", false, [&] {
            if (c.Ou == Imbrication::DansUnTraitement) this->AttendreImbrique();
        });
        this->Ajouter("I2", false);
        this->Ajouter("I3", false);
        bool attenduUneFois = false;
        RefPtr<IServiceVelmont> imbriquant(Creer<TServiceAction>([&] {
            if (c.Ou == Imbrication::DansUnServiceIdle && !std::exchange(attenduUneFois, true))
                this->AttendreImbrique();
        }));
        TServicesApplication::Ajouter(imbriquant.get(), dsiIdle, psiIndifferent, true);
        RefPtr<IServiceVelmont> fin(Creer<TServiceAction>([&] {
            if (!this->Gestion->ExisteTraitementEnAttente()) this->Boucle->Terminer();
        }));
        TServicesApplication::Ajouter(fin.get(), dsiBouclePrincApp, psiEnDernier, true);

        test::TChienDeGarde garde([&] { this->Boucle->Terminer(); });
        this->Boucle->Executer(CreerConditionAttenteBouclePrincipale().get());
        EXPECT_EQ(this->Journal, c.Attendu) << c.Nom;
    }
}

REGISTER_TYPED_TEST_SUITE_P(SuiteTraitementsDifferesBoucle,
                            LesTraitementsIdlePretsPassentAvantLaBouclePrincipale);

}  // namespace vx::suitetraitements
