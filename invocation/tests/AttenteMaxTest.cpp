// Guards of synchronous calls: a time-out interrupts every waiting exchange
// once its deadline (set by the first exchange, shared by the others) has
// passed, and refuses new exchanges until the interrupted ones have ended.
// Time is the hand-driven tick count: no test sleeps.

#include <gtest/gtest.h>

#include <limits>

#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsProxies.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::Deconnexions;
using essai::TAbonneReponseEssai;
using tests::AttendreErreur;
using tests::TTickCountManuel;

constexpr char16_t kMessageTimeout[] = u"La durée d'exécution maximale est dépassée.";

// Exchanges of one peer with itself: an interruption goes out and comes
// straight back to the peer's pending responses, as the interruption of a
// remote call comes back through its route.
class TimeoutInterlocuteurTest : public ::testing::Test {
protected:
    // A waiting exchange: its number, and who receives how it ends.
    struct Echange {
        std::uint32_t Numero;
        RefPtr<TAbonneReponseEssai> Abonne;
    };

    Echange Debuter(TGestionAttenteMaxInterlocuteur& AGarde) {
        RefPtr<TAbonneReponseEssai> abonne = Creer<TAbonneReponseEssai>();
        const auto numero =
            static_cast<std::uint32_t>(A->GetGestionnaireReponses()->Abonner(abonne));
        AGarde.DebutEchange(A.get(), A->GetIdentifiant(), A->GetIdentifiant(), numero, 0);
        return {numero, abonne};
    }
    static void TourDeRepos() { TServicesApplication::Invoquer(dsiIdle); }
    static String Fin(const Echange& AEchange) {
        if (!AEchange.Abonne->Fini) return u"en attente";
        try {
            if (AEchange.Abonne->Erreur) std::rethrow_exception(AEchange.Abonne->Erreur);
        } catch (const EInterruptionAttenteReponse& e) {
            return e.Message();
        } catch (...) {
            return u"autre fin";
        }
        return u"réponse";
    }

    TTickCountManuel Horloge;
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    Deconnexions FinA{A.get()};
};

TEST_F(TimeoutInterlocuteurTest, InterromptApresSaDureePuisRefuseJusquALaFinDesEchanges) {
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>(5000);
    const Echange echange = Debuter(*garde);
    EXPECT_EQ(garde->Echeance(), Horloge.Maintenant() + 5000);
    Horloge.Avancer(5000);
    TourDeRepos();
    EXPECT_EQ(Fin(echange), u"en attente");
    Horloge.Avancer(1);
    TourDeRepos();
    EXPECT_EQ(Fin(echange), kMessageTimeout);
    EXPECT_TRUE(garde->EstEnInterruption());

    // Until the interrupted call has ended, no new call is watched.
    AttendreErreur([&] { Debuter(*garde); }, u"Interruption en cours.");
    // An exchange it does not watch changes nothing.
    garde->FinEchange(A.get(), echange.Numero + 100);
    EXPECT_TRUE(garde->EstEnInterruption());
    garde->FinEchange(A.get(), echange.Numero);
    EXPECT_FALSE(garde->EstEnInterruption());

    // The next call starts a new deadline.
    const Echange suivant = Debuter(*garde);
    EXPECT_EQ(garde->Echeance(), Horloge.Maintenant() + 5000);
    TourDeRepos();
    EXPECT_EQ(Fin(suivant), u"en attente");
    garde->FinEchange(A.get(), suivant.Numero);
}

TEST_F(TimeoutInterlocuteurTest, LesEchangesImbriquesPartagentLaPremiereEcheance) {
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>(5000);
    const std::int64_t debut = Horloge.Maintenant();
    const Echange premier = Debuter(*garde);
    Horloge.Avancer(3000);
    const Echange imbrique = Debuter(*garde);
    EXPECT_EQ(garde->Echeance(), debut + 5000);
    Horloge.Avancer(2001);
    TourDeRepos();
    EXPECT_EQ(Fin(premier), kMessageTimeout);
    EXPECT_EQ(Fin(imbrique), kMessageTimeout);
    garde->FinEchange(A.get(), imbrique.Numero);
    EXPECT_TRUE(garde->EstEnInterruption());
    garde->FinEchange(A.get(), premier.Numero);
    EXPECT_EQ(garde->NombreEchanges(), 0u);
}

TEST_F(TimeoutInterlocuteurTest, UneDureeNulleNInterromptJamais) {
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>(0);
    const Echange echange = Debuter(*garde);
    EXPECT_EQ(garde->Echeance(), std::numeric_limits<std::int64_t>::max());
    Horloge.Avancer(std::int64_t{1} << 40);
    TourDeRepos();
    EXPECT_EQ(Fin(echange), u"en attente");
    garde->FinEchange(A.get(), echange.Numero);
}

TEST_F(TimeoutInterlocuteurTest, LaDureeParDefautVientDeLOption) {
    auto reglage = tests::ReglageTemporaire(
        [](std::int32_t AValeur) { OptionsLibrairies().Interlocuteur.DelaiAttenteMax = AValeur; },
        [] { return OptionsLibrairies().Interlocuteur.DelaiAttenteMax; }, 1234);
    EXPECT_EQ(RefPtr<TTimeoutInterlocuteur>(Creer<TTimeoutInterlocuteur>())->Duree(), 1234);
}

// A guarded call through the service invoker to a peer that never answers:
// the main loop turns, the tick count passes the deadline, the
// interruption comes back through the channel and ends the call.
TEST(AppelSurveille, UnPairMuetEstInterrompuParLeDelai) {
    TTickCountManuel horloge;
    essai::TBoucleEssai boucle;
    essai::TServiceInscrit avance(Creer<essai::TServiceAvanceHorloge>(horloge, 500));
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    Deconnexions fin{A.get(), B.get()};
    B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
        TypeInfo_IServiceCalcul(), RefPtr<IServiceCalcul>(Creer<essai::TServiceCalcul>())));
    essai::CanalBoucle canal = essai::RelierParBoucle(A.get(), B.get());
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>(5000);
    RefPtr<IFabriqueInvocateursInterlocuteurs> fabrique =
        Creer<TFabriqueInvocateursInterlocuteurs>(0x80, boucle.Attente(), garde);
    RefPtr<IInvocateurService> invocateur =
        fabrique->CreerInvocateur(A.get(), B->GetIdentifiant(), 0, 0);
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceCalcul())),
        -1, false);
    proxy->SetInvocateur(invocateur);
    RefPtr<IServiceCalcul> calcul = Supports<IServiceCalcul>(proxy);

    canal.CoteA->Muette = true;
    const std::int64_t debut = horloge.Maintenant();
    AttendreErreur<EInterruptionAttenteReponse>([&] { calcul->Doubler(1); }, kMessageTimeout);
    EXPECT_GT(horloge.Maintenant() - debut, 5000);
    EXPECT_LE(horloge.Maintenant() - debut, 6000);
    EXPECT_EQ(garde->NombreEchanges(), 0u);
    EXPECT_FALSE(garde->EstEnInterruption());
    EXPECT_TRUE(A->GetGestionnaireReponses()->EstVide());

    // Once every exchange has ended, the guard watches new calls again.
    canal.CoteA->Muette = false;
    EXPECT_EQ(calcul->Doubler(21), 42);
}

}  // namespace
}  // namespace vx
