// The reconnection state of the connection state machine: when an attempt
// is due, the episodes of restoring a connection and their subscribers.
// Time is a counter moved by hand.

#include <gtest/gtest.h>

#include <vector>

#include "testing/VerificationExceptions.h"
#include "users/login/InformationsMachineAEtats.h"

namespace vx::tests {
namespace {

// Drives TInformationsMachineAEtats with a clock in milliseconds and checks its answers just
// before and just after its limits. The fixture builds the machine around Maintenant and can
// attach a subscriber that records the entries and exits it hears, and that throws on exit when
// asked to. Tests ask whether an attempt is due, record it with NoterTentativeReconnexion, move
// the clock and ask again. TObjetConserve, stored in an episode's information, shows when the
// episode lets go of what it holds.
class TAbonneRetablissement
    : public Implements<TObjetInterfacable, IAbonneGestionRetablissementConnexion_> {
public:
    void SurEntreeModeRetablissementConnexion(const RefPtr<IInfosRetablissementConnexion>& AInfos,
                                              std::int32_t ANbMaxSecondes) override {
        Entrees.push_back(ANbMaxSecondes);
        // A counted reference, so the information outlives the episode here. An object freed while
        // Infos is still held was therefore let go by the end of the episode, not by the death of
        // the information.
        Infos = AInfos;
    }
    void SurSortieModeRetablissementConnexion(
        TypeRaisonSortieModeRetablissementConnexion ARaison,
        const RefPtr<IInfosRetablissementConnexion>& AInfos) override {
        Sorties.push_back(ARaison);
        MemeInfosEnSortie = AInfos == Infos;
        // The null test comes first because a single test sets Machine; in the others the flag
        // stays false.
        EnModePendantSortie = Machine && Machine->EstEnModeRetablissementConnexion();
        // Thrown last, so the exit is already recorded when the exception goes back to the
        // machine.
        if (LeverEnSortie) throw Exception(String(u"refus de l'abonné"));
    }

    std::vector<std::int32_t> Entrees;
    std::vector<TypeRaisonSortieModeRetablissementConnexion> Sorties;
    RefPtr<IInfosRetablissementConnexion> Infos;
    bool MemeInfosEnSortie = false;
    bool LeverEnSortie = false;
    IInformationsMachineAEtats* Machine = nullptr;  // not counted
    bool EnModePendantSortie = false;
};

// An object a party keeps in the episode's information; counts its frees.
class TObjetConserve : public TObject {
    VX_CLASSE(TObjetConserve, TObject)

public:
    explicit TObjetConserve(int& ALiberations) : FLiberations(ALiberations) {}
    ~TObjetConserve() override { ++FLiberations; }

private:
    // Refers to a local of the test, which must outlive the object. The tests declare that counter
    // after the machine, so it goes out of scope first: the episode has to end before the test
    // returns.
    int& FLiberations;
};

class MachineAEtats : public ::testing::Test {
protected:
    // The lambda captures the fixture and reads Maintenant at each call, so assigning Maintenant
    // is enough to move time. AAvecAbonnes decides whether GetAbonnes gives a subscriber list or
    // null.
    RefPtr<TInformationsMachineAEtats> Creer(bool AAvecAbonnes) {
        return RefPtr<TInformationsMachineAEtats>(
            vx::Creer<TInformationsMachineAEtats>(AAvecAbonnes, [this] { return Maintenant; }));
    }
    // Needs a machine made with Creer(true), since GetAbonnes is dereferenced without a test.
    RefPtr<TAbonneRetablissement> Abonner(TInformationsMachineAEtats& AInfos) {
        RefPtr<TAbonneRetablissement> abonne(vx::Creer<TAbonneRetablissement>());
        EXPECT_TRUE(AInfos.GetAbonnes()->Abonner(abonne->CommeInterface(), false));
        return abonne;
    }

    std::int64_t Maintenant = 0;
};

TEST_F(MachineAEtats, UneTentativeToutesLesQuinzeSecondesSansLimite) {
    auto infos = Creer(false);
    EXPECT_FALSE(infos->EstReconnexionActive());
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 0, false));

    Maintenant = 5000;
    // Asking for reconnection makes attempts possible without opening an episode, hence the two
    // opposite answers below.
    infos->SetReconnexionDemandee(true);
    EXPECT_TRUE(infos->EstReconnexionActive());
    EXPECT_FALSE(infos->EstEnModeRetablissementConnexion());
    // The first attempt is due at once, even recorded in the same millisecond.
    EXPECT_TRUE(infos->TentativeReconnexionDue(0.25, 0, false));
    infos->NoterTentativeReconnexion();
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 0, false));

    // The delay is in minutes: 0.25 x 60000 = 15000 ms, counted from the attempt recorded at 5000.
    // It must be exceeded, not just reached: 20000 is refused and 20001 accepted.
    Maintenant = 5000 + 15000;
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 0, false));
    Maintenant = 5000 + 15001;
    EXPECT_TRUE(infos->TentativeReconnexionDue(0.25, 0, false));
    infos->NoterTentativeReconnexion();
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 0, false));
    // No limit: an hour later attempts are still due.
    Maintenant += 3600000;
    // The clock stands at 20001 + 3600000 = 3620001. The second argument, 0, is what stands for no
    // limit.
    EXPECT_TRUE(infos->TentativeReconnexionDue(0.25, 0, false));

    // Without a delay, only the first attempt is ever due.
    EXPECT_FALSE(infos->TentativeReconnexionDue(0, 0, false));

    // No longer wanted: nothing is due, nothing is recorded.
    infos->SetReconnexionDemandee(false);
    EXPECT_FALSE(infos->EstReconnexionActive());
    // Read after the request is withdrawn, so the comparison holds whatever value the withdrawal
    // leaves. The clock has moved far past the attempt at 20001, so a new recording would show.
    const std::int64_t derniere = infos->GetDerniereTentative();
    infos->NoterTentativeReconnexion();
    EXPECT_EQ(infos->GetDerniereTentative(), derniere);
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 0, false));
}

TEST_F(MachineAEtats, EnModeProgressifLesAttentesDoublent) {
    auto infos = Creer(false);
    infos->EntrerModeRetablissementConnexion(0);  // start at 0
    Maintenant = 1000;
    // In progressive mode the wait is the time from the episode's start to the last attempt. Here
    // it is 1000 - 0 = 1000 ms, so 2000 is refused and 2001 accepted. The fixed delay of 0 does
    // not block the retry, as it does when the last argument is false.
    infos->NoterTentativeReconnexion();
    Maintenant = 2000;
    EXPECT_FALSE(infos->TentativeReconnexionDue(0, 0, true));
    Maintenant = 2001;
    EXPECT_TRUE(infos->TentativeReconnexionDue(0, 0, true));
    infos->NoterTentativeReconnexion();
    // Next wait: the 2001 ms from the start to that attempt.
    Maintenant = 4002;
    // 2001 + 2001 = 4002 only reaches the wait; 4003 is the first millisecond beyond it.
    EXPECT_FALSE(infos->TentativeReconnexionDue(0, 0, true));
    Maintenant = 4003;
    EXPECT_TRUE(infos->TentativeReconnexionDue(0, 0, true));
}

TEST_F(MachineAEtats, LaDureeMaximaleDepasseeTermineLEpisode) {
    auto infos = Creer(true);
    auto abonne = Abonner(*infos);
    infos->EntrerModeRetablissementConnexion(60);
    // Braces make a list holding the single value 60; parentheses would make sixty zeros.
    EXPECT_EQ(abonne->Entrees, std::vector<std::int32_t>{60});
    // Fatal on failure, because the following steps dereference Infos.
    ASSERT_TRUE(abonne->Infos);
    int liberations = 0;
    abonne->Infos->GetObjets().EnregistrerObjet(&TObjetConserve::ClasseStatique(),
                                                ObjetTenu(new TObjetConserve(liberations)));
    // Entering the episode is enough to make a first attempt due; SetReconnexionDemandee is not
    // called in this test.
    EXPECT_TRUE(infos->TentativeReconnexionDue(0.25, 1, false));
    infos->NoterTentativeReconnexion();

    Maintenant = 60000;
    EXPECT_TRUE(infos->EstEnModeRetablissementConnexion());
    EXPECT_TRUE(abonne->Sorties.empty());
    // One millisecond past the minute. The due question is put first after the clock moves, and
    // the end of the episode, the dropped request and the notification are checked after it, so
    // keep this order.
    Maintenant = 60001;
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 1, false));
    EXPECT_FALSE(infos->EstEnModeRetablissementConnexion());
    EXPECT_FALSE(infos->EstReconnexionActive());
    EXPECT_EQ(abonne->Sorties, std::vector<TypeRaisonSortieModeRetablissementConnexion>{
                                   RSMRC_ReconnexionImpossible});
    EXPECT_TRUE(abonne->MemeInfosEnSortie);
    // The episode's objects were freed with it.
    EXPECT_EQ(liberations, 1);
    // Once ended, the episode is not ended twice.
    EXPECT_FALSE(infos->TentativeReconnexionDue(0.25, 1, false));
    EXPECT_EQ(abonne->Sorties.size(), 1u);
}

TEST_F(MachineAEtats, UnEpisodeALaFois) {
    auto infos = Creer(true);
    auto abonne = Abonner(*infos);
    // Leaving without an episode tells nobody.
    infos->SortirModeRetablissementConnexion(RSMRC_Connecte);
    EXPECT_TRUE(abonne->Sorties.empty());

    Maintenant = 100;
    infos->EntrerModeRetablissementConnexion(30);
    const RefPtr<IInfosRetablissementConnexion> premiere = abonne->Infos;
    // The clock moves and the duration differs, so a second entry that restarted the episode would
    // show as a start of 900 or an extra 45 in Entrees. The first episode wins: start 100, same
    // information object.
    Maintenant = 900;
    infos->EntrerModeRetablissementConnexion(45);
    EXPECT_EQ(abonne->Entrees, std::vector<std::int32_t>{30});
    EXPECT_EQ(infos->GetDebutRetablissement(), 100);
    EXPECT_EQ(abonne->Infos, premiere);
    EXPECT_TRUE(infos->EstReconnexionActive());
    EXPECT_TRUE(infos->GetIndicateurRetablissement());

    // Subscribers hear the end while the episode is still under way.
    abonne->Machine = infos.get();
    infos->SortirModeRetablissementConnexion(RSMRC_AbandonUtilisateur);
    EXPECT_TRUE(abonne->EnModePendantSortie);
    EXPECT_FALSE(infos->EstEnModeRetablissementConnexion());
    EXPECT_EQ(abonne->Sorties,
              std::vector<TypeRaisonSortieModeRetablissementConnexion>{RSMRC_AbandonUtilisateur});
    // The indicator follows the episode: set on entry, cleared on exit.
    EXPECT_FALSE(infos->GetIndicateurRetablissement());
    // A class nobody registered.
    AttendreErreur([&] { premiere->GetObjets().Get_(&TObjetConserve::ClasseStatique()); },
                   u"Classe non recensée TObjetConserve");
}

TEST_F(MachineAEtats, UnAbonneQuiEchoueNEmpechePasLaFinDeLEpisode) {
    auto infos = Creer(true);
    auto abonne = Abonner(*infos);
    infos->EntrerModeRetablissementConnexion(10);
    int liberations = 0;
    abonne->Infos->GetObjets().EnregistrerObjet(&TObjetConserve::ClasseStatique(),
                                                ObjetTenu(new TObjetConserve(liberations)));
    abonne->LeverEnSortie = true;
    // The subscriber's exception reaches the caller, yet the episode must be closed and its
    // objects freed all the same. An exit that skipped its cleanup on an exception would leave the
    // machine in restoring mode.
    AttendreErreur([&] { infos->SortirModeRetablissementConnexion(RSMRC_Connecte); },
                   u"refus de l'abonné");
    EXPECT_FALSE(infos->EstEnModeRetablissementConnexion());
    EXPECT_EQ(liberations, 1);
}

TEST_F(MachineAEtats, SansAbonnesEtValeursStockees) {
    auto infos = Creer(false);
    EXPECT_FALSE(infos->GetAbonnes());
    // Episodes work without subscribers.
    infos->EntrerModeRetablissementConnexion(5);
    EXPECT_TRUE(infos->EstEnModeRetablissementConnexion());
    infos->SortirModeRetablissementConnexion(RSMRC_Connecte);
    EXPECT_FALSE(infos->EstEnModeRetablissementConnexion());

    EXPECT_TRUE(infos->GetIndicateurInitial());
    EXPECT_TRUE(infos->GetVersion().Numeros().empty());
    EXPECT_FALSE(infos->GetInfosLogin());
    // Set by hand with no episode under way, so the indicator can also be true outside restoring
    // mode.
    infos->SetIndicateurRetablissement(true);
    EXPECT_TRUE(infos->GetIndicateurRetablissement());
    const RefPtr<IInfosLogin> login(vx::Creer<TInfosLogin>());
    infos->SetInfosLogin(login);
    // Compares pointers: the machine gives back the same object, not a copy.
    EXPECT_EQ(infos->GetInfosLogin(), login);
}

}  // namespace
}  // namespace vx::tests
