// The service invoker bound to a peer: a synchronous call waits in the main
// loop for the response that the channel delivers in a later task; an
// asynchronous one registers nothing; the wait ends with the response, its
// exception, the disconnection or the application's stop.

#include <gtest/gtest.h>

#include "foundation/text/Format.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/invocateurs/AbonneReponseServiceInvocableSynchrone.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/trames/TramesEchange.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::CanalBoucle;
using essai::Deconnexions;
using essai::MessageRecu;
using essai::TBoucleEssai;
using tests::AttendreErreur;

// A service nobody serves: the server answers with an exception.
constexpr TGUID kServiceInconnu = Guid("{5B2E8D17-3C4A-4F69-8E0B-7A1D2C3E4F5F}");

class InvocateurServiceInterlocuteurTest : public ::testing::Test {
protected:
    InvocateurServiceInterlocuteurTest() {
        B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
            TypeInfo_IServiceCalcul(), RefPtr<IServiceCalcul>(Creer<essai::TServiceCalcul>())));
    }

    // A using-side proxy of IServiceCalcul whose calls go from A to B.
    RefPtr<IServiceCalcul> Calcul() {
        RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceCalcul())),
            -1, false);
        proxy->SetInvocateur(Invocateur());
        return Supports<IServiceCalcul>(proxy);
    }
    RefPtr<IInvocateurService> Invocateur() {
        return Fabrique->CreerInvocateur(A.get(), B->GetIdentifiant(), 0, 0);
    }
    // A raw call of a service B does not serve.
    Octets AppelerInconnu(std::int32_t AAutorisations, bool AAsynchrone = false) {
        Octets resultat{1, 2, 3};
        Octets parametres{9};
        Invocateur()->Invoquer(resultat, kServiceInconnu, 3, parametres, AAutorisations,
                               AAsynchrone);
        return resultat;
    }
    bool AucuneAttente() { return A->GetGestionnaireReponses()->EstVide(); }
    const MessageRecu& DerniereRequete() { return Canal.CoteA->Envoyes.back(); }

    TBoucleEssai Boucle;
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    Deconnexions Fin{A.get(), B.get()};
    CanalBoucle Canal = essai::RelierParBoucle(A.get(), B.get());
    RefPtr<IFabriqueInvocateursInterlocuteurs> Fabrique =
        Creer<TFabriqueInvocateursInterlocuteurs>(0x80, Boucle.Attente(), nullptr);
};

TEST_F(InvocateurServiceInterlocuteurTest, AttendLaReponseDansLaBouclePrincipale) {
    // The response arrives in a later task of the loop: only a wait that
    // runs the loop gets it.
    EXPECT_EQ(Calcul()->Doubler(21), 42);
    EXPECT_NE(DerniereRequete().Numero, 0u);
    EXPECT_EQ(DerniereRequete().Destination, B->GetIdentifiant());
    EXPECT_TRUE(AucuneAttente());
    EXPECT_FALSE(Boucle.Attente()->AttenteEnCours());
}

TEST_F(InvocateurServiceInterlocuteurTest, SansAttenteDonneeLaBouclePrincipaleSert) {
    Fabrique = Creer<TFabriqueInvocateursInterlocuteurs>(0x80, nullptr, nullptr);
    EXPECT_EQ(Calcul()->Doubler(4), 8);
}

TEST_F(InvocateurServiceInterlocuteurTest, RelanceLExceptionDeLaReponse) {
    AttendreErreur([&] { Calcul()->Echouer(u"Refusé par le serveur"); }, u"Refusé par le serveur");
    EXPECT_TRUE(AucuneAttente());
}

TEST_F(InvocateurServiceInterlocuteurTest, AppelAsynchroneSansAbonnementNiNumero) {
    EXPECT_TRUE(AppelerInconnu(0, true).empty());
    EXPECT_TRUE(AucuneAttente());
    EXPECT_EQ(DerniereRequete().Numero, 0u);
    // Numbered 0, the request gets no response, not even its error.
    const std::size_t envoyesParB = Canal.CoteB->Envoyes.size();
    Boucle.Vider();
    Boucle.Vider();
    EXPECT_EQ(Canal.CoteB->Envoyes.size(), envoyesParB);
}

TEST_F(InvocateurServiceInterlocuteurTest, LArretDeLApplicationInterromptLAttente) {
    Boucle->Poster([this] { Boucle->Terminer(); });
    AttendreErreur<EAbort>([&] { AppelerInconnu(0); },
                           u"L'attente a été interrompue avant d'obtenir une réponse.");
    // Nothing will wait for that number any more: it is gone at once, and
    // the late response finds no one.
    EXPECT_TRUE(AucuneAttente());
    Boucle.Vider();
    Boucle.Vider();
    EXPECT_TRUE(AucuneAttente());
}

TEST_F(InvocateurServiceInterlocuteurTest, UnAppelNonInterruptibleAttendSaReponse) {
    Boucle->Poster([this] { Boucle->Terminer(); });
    // Only the response ends it: here, the server's refusal of the service.
    AttendreErreur<EExceptionSerialisable>(
        [&] { AppelerInconnu(AUT_NON_INTERRUPTIBLE); },
        Format(ChargerChaineRessource(ListeProxiesServicesInvocables_RS_ServiceNonRecense),
               {GuidEnTexte(kServiceInconnu)}));
    EXPECT_TRUE(AucuneAttente());
}

TEST_F(InvocateurServiceInterlocuteurTest, LaDeconnexionTermineLAttente) {
    Canal.CoteA->Muette = true;
    Boucle->Poster([this] { A->SetConnecte(false); });
    AttendreErreur([&] { AppelerInconnu(0); }, u"Le canal de communication a été fermé.");
}

TEST_F(InvocateurServiceInterlocuteurTest, UneRequeteQuiNePeutPartirNeLaisseRienEnAttente) {
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>(5000);
    Fabrique = Creer<TFabriqueInvocateursInterlocuteurs>(0x80, Boucle.Attente(), garde);
    A->SetConnecte(false);
    AttendreErreur([&] { AppelerInconnu(0); }, u"Le canal de communication a été fermé.");
    EXPECT_TRUE(AucuneAttente());
    EXPECT_EQ(garde->NombreEchanges(), 0u);
}

TEST_F(InvocateurServiceInterlocuteurTest, UnAutrePairNePeutPasRepondreALaPlaceDeLaCible) {
    RefPtr<TInterlocuteur> C = essai::NouvelInterlocuteur();
    Deconnexions finC{C.get()};
    CanalBoucle versC = essai::RelierParBoucle(A.get(), C.get());
    Canal.CoteA->Muette = true;
    // C answers the pending number as itself, then the application stops.
    Boucle->Poster([&] {
        versC.CoteB->Injecter({C->GetIdentifiant(), A->GetIdentifiant(), DerniereRequete().Numero,
                               AUT_REPONSE, EcrireTrameReponse({0, Octets{1, 0, 0, 0}})});
        Boucle->Poster([this] { Boucle->Terminer(); });
    });
    AttendreErreur<EAbort>([&] { AppelerInconnu(0); },
                           u"L'attente a été interrompue avant d'obtenir une réponse.");
}

TEST_F(InvocateurServiceInterlocuteurTest, LaFabriqueDonneUnInvocateurParNumero) {
    RefPtr<IInvocateurService> service = Invocateur();
    EXPECT_EQ(service->EstSansReponse(), 0);
    EXPECT_EQ(service->GetFonctions(), 0x80);
    RefPtr<IInvocateurService> callback =
        Fabrique->CreerInvocateur(B.get(), A->GetIdentifiant(), 7, AUT_RAPPEL);
    EXPECT_EQ(callback->EstSansReponse(), 1);
    EXPECT_EQ(callback->GetFonctions(), 0x80);
    // The peer's own context, where a callback parameter finds its peer.
    auto contexte = Supports<IContexteSerialisation>(service->GetContexteSerialisation());
    ASSERT_TRUE(contexte);
    EXPECT_EQ(contexte->GetObjet(u"Interlocuteur"), static_cast<TObject*>(A.get()));
}

// SurFin after an exception keeps the exception; a second SurFin changes
// nothing.
TEST(AbonneReponseServiceInvocableSynchrone, LaPremiereFinCompte) {
    TBoucleEssai boucle;
    RefPtr<TAbonneReponseServiceInvocableSynchrone> abonne =
        Creer<TAbonneReponseServiceInvocableSynchrone>(true);
    abonne->SurException(std::make_exception_ptr(Exception(String(u"première"))));
    abonne->SurFin(true, u"seconde");
    abonne->SurFin(true, u"troisième");
    Octets resultat;
    AttendreErreur([&] { abonne->Attendre(resultat, boucle.Attente().get(), 0); }, u"première");
}

}  // namespace
}  // namespace vx
