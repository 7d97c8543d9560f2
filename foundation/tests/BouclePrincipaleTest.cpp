#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SupportThreads.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/I_Attente.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/threads/VXThread.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

using test::TChienDeGarde;

class TConditionFonction : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionFonction(std::function<bool(bool, bool)> AReponse)
        : FReponse(std::move(AReponse)) {}
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override {
        Demandes.emplace_back(AArretEnCours, AAuRepos);
        return FReponse(AArretEnCours, AAuRepos);
    }
    std::vector<std::pair<bool, bool>> Demandes;

private:
    std::function<bool(bool, bool)> FReponse;
};

RefPtr<TConditionFonction> Condition(std::function<bool(bool, bool)> AReponse) {
    return Creer<TConditionFonction>(std::move(AReponse));
}

// A service whose step is given by the test.
class TServiceFonction : public TServiceVelmontNonReentrant {
public:
    explicit TServiceFonction(std::function<bool()> AEtape) : FEtape(std::move(AEtape)) {}
    bool Executer() override { return FEtape(); }

private:
    std::function<bool()> FEtape;
};

RefPtr<IServiceVelmont> Inscrire(std::function<bool()> AEtape,
                                 TypeDeclenchementServiceVelmont ADeclenchement = dsiIdle,
                                 TypePrioriteServiceVelmont APriorite = psiIndifferent) {
    RefPtr<IServiceVelmont> s(Creer<TServiceFonction>(std::move(AEtape)));
    TServicesApplication::Ajouter(s.get(), ADeclenchement, APriorite, true);
    return s;
}

class BouclePrincipale : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        Reinitialiser();
        Boucle = Creer<TBouclePrincipaleAutonome>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        Attente = Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser() {
        TServicesApplication::Arreter();
        TServicesApplication::SetBouclePrincipaleApp(false);
    }

    RefPtr<TBouclePrincipaleAutonome> Boucle;
    RefPtr<IAttente> Attente;
};

TEST_F(BouclePrincipale, LesTachesPosteesTournentSurLaBoucleDansLOrdre) {
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    std::vector<int> ordre;
    std::vector<std::thread::id> threads;
    std::thread posteur([&] {
        for (int i = 1; i <= 3; ++i)
            Boucle->Poster([&, i] {
                ordre.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        Boucle->Poster([&] { Boucle->Terminer(); });
    });
    Boucle->Executer(nullptr);
    posteur.join();
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(Boucle->EstTermine());
}

// A worker with no wake-up interface reaches the registered loop through
// the main-thread hook; the loop, asleep until then, runs its idle services.
TEST_F(BouclePrincipale, LeReveilDUnThreadFaitTournerLesServicesIdle) {
    std::atomic<bool> travailPret{false};
    int tours = 0;
    auto service = Inscrire([&] {
        ++tours;
        if (travailPret) Boucle->Terminer();
        return true;
    });
    class TTravail : public TVXThread {
    public:
        explicit TTravail(std::atomic<bool>& APret) : TVXThread(nullptr, false), FPret(APret) {}
        ~TTravail() override { WaitFor(); }

    protected:
        void Execute() override {
            FPret = true;
            ReveillerThreadControle();
        }

    private:
        std::atomic<bool>& FPret;
    } travail(travailPret);

    TChienDeGarde garde([&] { Boucle->Terminer(); });
    Boucle->Poster([&] { travail.Start(); });
    Boucle->Executer(nullptr);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_TRUE(travailPret);
    EXPECT_GE(tours, 1);
}

// The application's run: the main-loop services keep the loop awake while
// they have work, and run once more after the loop has ended.
TEST_F(BouclePrincipale, LaConditionDeBoucleEmpecheLeSommeilEtTourneUneDerniereFois) {
    TServicesApplication::SetBouclePrincipaleApp(true);
    int passages = 0;
    auto service = Inscrire(
        [&] {
            ++passages;
            if (passages == 3) Boucle->Terminer();
            return passages >= 3;
        },
        dsiBouclePrincApp);
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    Boucle->Executer(CreerConditionAttenteBouclePrincipale().get());
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(passages, 4);
}

TEST_F(BouclePrincipale, UneExceptionDUnTourVaAuTraitementEtLaBoucleContinue) {
    std::vector<String> messages;
    Boucle->DefinirTraitementException(
        [&](const Exception& e) { messages.push_back(e.Message()); });
    Boucle->Poster([] { throw EConvertError(u"valeur incorrecte"); });
    Boucle->Poster([] { throw I_Attente::ExceptionArretApplication(); });
    Boucle->Poster([&] { Boucle->Terminer(); });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    Boucle->Executer(nullptr);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(messages, (std::vector<String>{u"valeur incorrecte"}));
}

TEST_F(BouclePrincipale, UnReveilEstUnMessageQuiPasseAvantLeRepos) {
    int idle = 0;
    auto service = Inscrire([&] {
        ++idle;
        return true;
    });
    ReveillerThreadPrincipal(nullptr);
    Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(idle, 0);
    Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(idle, 1);

    // Unregistered, the loop is no longer what the hook wakes.
    EXPECT_EQ(DefinirBouclePrincipale(nullptr).get(),
              static_cast<IBouclePrincipale*>(Boucle.get()));
    EXPECT_EQ(vx::BouclePrincipale().get(), nullptr);
    ReveillerThreadPrincipal(nullptr);
    Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(idle, 2);
}

TEST_F(BouclePrincipale, AttendreDelaiFaitTournerLaBoucle) {
    int idle = 0;
    auto service = Inscrire([&] {
        ++idle;
        return true;
    });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    I_Attente::AttendreDelai(Attente.get(), 20, 5);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_GE(idle, 1);
    EXPECT_FALSE(Attente->AttenteEnCours());
}

// A non-reentrant service that waits (a modal wait): the wait is a nested
// run of the loop, in which the other services go on and it is skipped.
TEST_F(BouclePrincipale, UneAttenteImbriqueeFaitTournerLesAutresServicesSansReentrer) {
    std::string journal;
    int autres = 0;
    bool enCours = false;
    auto autre = Inscrire(
        [&] {
            ++autres;
            journal += "x";
            return true;
        },
        dsiIdle, psiEnPremier);
    bool fini = false;
    auto modal = Inscrire([&] {
        journal += "(";
        const int depart = autres;
        auto interieure = Condition([&](bool, bool) {
            enCours = enCours || Attente->AttenteEnCours();
            return autres >= depart + 2;
        });
        Attente->Attendre(interieure.get(), 1);
        journal += ")";
        fini = true;
        return true;
    });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    auto exterieure = Condition([&](bool, bool) { return fini; });
    Attente->Attendre(exterieure.get(), 0);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(journal, "x(xx)");
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(Attente->AttenteEnCours());
}

TEST_F(BouclePrincipale, LArretDeLApplicationTermineLesAttentes) {
    RefPtr<TConditionFonction> condition;
    RefPtr<IConditionFinDAttente> delai(Creer<TConditionAttenteDelai>(3600000));
    condition =
        Condition([&](bool AArret, bool ARepos) { return delai->AttenteTerminee(AArret, ARepos); });
    Boucle->Poster([&] { Boucle->Terminer(); });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    bool abandon = false;
    try {
        Attente->Attendre(condition.get(), 0);
        // The caller turns a wait ended by the stop into the silent abort.
        if (Boucle->EstTermine()) throw I_Attente::ExceptionArretApplication();
    } catch (const EAbort&) {
        abandon = true;
    }
    EXPECT_FALSE(garde.Declenche());
    EXPECT_TRUE(abandon);
    ASSERT_FALSE(condition->Demandes.empty());
    EXPECT_EQ(condition->Demandes.back(), std::make_pair(true, false));
}

TEST_F(BouclePrincipale, LeReveilDeLAttenteTermineUnSommeilSansLimite) {
    std::atomic<bool> resultat{false};
    class TTravail : public TVXThread {
    public:
        TTravail(RefPtr<IReveilThread> AReveil, std::atomic<bool>& AResultat)
            : TVXThread(std::move(AReveil), true), FResultat(AResultat) {}
        ~TTravail() override { WaitFor(); }

    protected:
        void Execute() override {
            SignalerFinInitialisation();
            FResultat = true;
            ReveillerThreadControle();
        }

    private:
        std::atomic<bool>& FResultat;
    } travail(RefPtr<IReveilThread>(Attente.get()), resultat);
    // Not through the hook: the waiter was given to the worker.
    ReglerEchange(&DefinirCrochetReveilThreadPrincipal, nullptr);

    TChienDeGarde garde([&] {
        resultat = true;
        Boucle->Reveiller();
    });
    travail.Start();
    travail.AttendreFinInitialisation();
    auto condition = Condition([&](bool, bool) { return resultat.load(); });
    Attente->Attendre(condition.get(), 0);
    EXPECT_FALSE(garde.Declenche());
}

// Records the sleep limit of each turn, and lets the test act in a turn.
class TBoucleEnregistreuse : public Implements<TObjetInterfacable, IBouclePrincipale> {
public:
    void TraiterUnTour(IConditionFinDAttente*, std::uint64_t ADelai) override {
        Delais.push_back(ADelai);
        if (Action) {
            auto action = std::exchange(Action, nullptr);
            action();
        }
    }
    void Executer(IConditionFinDAttente*) override {}
    void Terminer() override { Termine = true; }
    bool EstTermine() override { return Termine; }
    void Reveiller() override {}
    void Poster(std::function<void()>) override {}
    void* DesactiverFenetres() override { return &Delais; }
    void ReactiverFenetres(void* AFenetres) override { Reactivees = AFenetres; }

    std::vector<std::uint64_t> Delais;
    std::function<void()> Action;
    bool Termine = false;
    void* Reactivees = nullptr;
};

// Waits for ATours turns of its loop, running AAction in the first.
void AttendreTours(IAttente* AAttente, std::uint64_t ADelai, int ATours,
                   std::function<void()> AAction, TBoucleEnregistreuse& ABoucle) {
    ABoucle.Action = std::move(AAction);
    int demandes = 0;
    auto condition = Condition([&](bool, bool) { return demandes++ >= ATours; });
    AAttente->Attendre(condition.get(), ADelai);
}

TEST(AttenteBouclePrincipale, UneAttenteImbriqueeNePeutQueRaccourcirLaPeriode) {
    RefPtr<TBoucleEnregistreuse> boucle(Creer<TBoucleEnregistreuse>());
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    auto imbriquee = [&](std::uint64_t ADelai) {
        return [&, ADelai] { AttendreTours(attente.get(), ADelai, 1, nullptr, *boucle); };
    };
    // Outer wait of 100 ms: nested waits of 50, 200 and 0 ms in turn.
    AttendreTours(attente.get(), 100, 2, imbriquee(50), *boucle);
    AttendreTours(attente.get(), 100, 2, imbriquee(200), *boucle);
    AttendreTours(attente.get(), 100, 2, imbriquee(0), *boucle);
    EXPECT_EQ(boucle->Delais, (std::vector<std::uint64_t>{100, 50, 100,   //
                                                          100, 100, 100,  //
                                                          100, 100, 100}));
    // Without a wait around, a wait without delay sleeps without limit.
    boucle->Delais.clear();
    AttendreTours(attente.get(), 0, 1, nullptr, *boucle);
    EXPECT_EQ(boucle->Delais, (std::vector<std::uint64_t>{0}));
}

TEST(AttenteBouclePrincipale, UneBoucleQuiSeTermineNeBornePlusLesSommeils) {
    RefPtr<TBoucleEnregistreuse> boucle(Creer<TBoucleEnregistreuse>());
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    boucle->Terminer();
    AttendreTours(attente.get(), 100, 1, nullptr, *boucle);
    EXPECT_EQ(boucle->Delais, (std::vector<std::uint64_t>{0}));
}

TEST(AttenteBouclePrincipale, LesFenetresPassentParLaBoucle) {
    RefPtr<TBoucleEnregistreuse> boucle(Creer<TBoucleEnregistreuse>());
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    void* liste = attente->DesactiverFenetres();
    EXPECT_EQ(liste, &boucle->Delais);
    attente->ReactiverFenetres(liste);
    EXPECT_EQ(boucle->Reactivees, liste);
}

}  // namespace
}  // namespace vx
