// What a peer checks and gives for its invokers: whether a notification
// may leave, the annex data of an outgoing request, and who the request
// being executed comes from.

#include <gtest/gtest.h>

#include "invocation/erreurs/ArretCommunicationNecessaire.h"
#include "invocation/interlocuteur/ServicesIntegres.h"
#include "invocation/tests/OutilsAppels.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/trames/TramesEchange.h"
#include "serialisation/formats/IFormatter.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::Deconnexions;
using essai::NouvelInterlocuteur;
using essai::TAbonneInterlocuteurEssai;
using essai::TAbonneReponseEssai;

TEST(VerificationsInterlocuteur, UneNotificationCibleeNePartQueVersLaCible) {
    RefPtr<TInterlocuteur> p = NouvelInterlocuteur();
    Deconnexions fin{p.get()};
    RefPtr<TAbonneInterlocuteurEssai> abonnes = Creer<TAbonneInterlocuteurEssai>();
    p->GetInvocateurAbonnes()->Abonner(abonnes->CommeInterface(), false);
    const TGUID cible = NouveauGuid();
    const TGUID autre = NouveauGuid();
    p->SetIdCibleNotifications(cible);
    EXPECT_FALSE(p->VerifierEnvoiNotification(autre, AUT_NOTIFICATION_CIBLEE));
    EXPECT_TRUE(p->VerifierEnvoiNotification(cible, AUT_NOTIFICATION_CIBLEE));
    // Without the flag the target does not count.
    EXPECT_TRUE(p->VerifierEnvoiNotification(autre, AUT_NOTIFICATION_CS));
    abonnes->RefuserNotifications = true;
    EXPECT_FALSE(p->VerifierEnvoiNotification(cible, AUT_NOTIFICATION_CIBLEE));
}

// Writes a fixed annex block, or fails.
class TGestionAnnexesEssai : public Implements<TObjetInterfacable, IGestionDonneesAnnexes> {
public:
    bool Echouer = false;
    std::int32_t AutorisationsVues = 0;

    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override {
        AutorisationsVues = AAutorisations;
        if (Echouer) throw Exception(String(u"Jeton expiré"));
        AFormateur->WriteInteger(42);
    }
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>&, IFormatter*,
                            std::int32_t) override {}
};

TEST(VerificationsInterlocuteur, LesDonneesAnnexesEchoueesTerminentLesAttentesRecentes) {
    RefPtr<TInterlocuteur> p = NouvelInterlocuteur();
    Deconnexions fin{p.get()};
    EXPECT_TRUE(p->GetDonneesAnnexes(0).empty());
    RefPtr<TGestionAnnexesEssai> gestion = Creer<TGestionAnnexesEssai>();
    p->SetGestionDonneesAnnexes(gestion);
    RefPtr<TAbonneReponseEssai> ancien = Creer<TAbonneReponseEssai>();
    p->GetGestionnaireReponses()->Abonner(ancien);
    EXPECT_EQ(p->GetDonneesAnnexes(0x8000), (Octets{42, 0, 0, 0}));
    EXPECT_EQ(gestion->AutorisationsVues, 0x8000);
    // A wait registered for the next request ends with the failure; the
    // one whose request already left keeps waiting.
    RefPtr<TAbonneReponseEssai> recent = Creer<TAbonneReponseEssai>();
    p->GetGestionnaireReponses()->Abonner(recent);
    gestion->Echouer = true;
    tests::AttendreErreur<Exception>([&] { p->GetDonneesAnnexes(0); }, u"Jeton expiré");
    EXPECT_TRUE(recent->Fini);
    EXPECT_TRUE(recent->Interrompu);
    EXPECT_EQ(recent->Message, u"Jeton expiré");
    EXPECT_FALSE(ancien->Fini);
}

// Notes who the request it executes comes from.
class TServiceTemoin : public essai::TServiceAppels {
public:
    IInterlocuteur* Peer = nullptr;
    TGUID Demandeur;
    std::uint32_t Numero = 0;
    void Rien() override {
        Demandeur = Peer->GetIdDemandeurCourant();
        Numero = Peer->GetNumeroRequeteCourante();
    }
};

TEST(VerificationsInterlocuteur, LeDemandeurCourantNeVautQuePendantLExecution) {
    essai::DeuxProcessus p;
    RefPtr<TServiceTemoin> service = Creer<TServiceTemoin>();
    service->Peer = p.B.get();
    p.B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
        TypeInfo_IServiceAppels(), RefPtr<IInterface>(service->CommeInterface())));
    p.C.CoteA->Injecter(p.RB->GetIdentifiant(), p.B->GetIdentifiant(), 11, AUT_REQUETE,
                        EcrireTrameRequete({IServiceAppels::IID, 5, {}, {}}));
    p.B->GetListeProxies().Vider();
    EXPECT_EQ(service->Demandeur, p.RB->GetIdentifiant());
    EXPECT_EQ(service->Numero, 11u);
    EXPECT_EQ(p.B->GetIdDemandeurCourant(), TGUID{});
    EXPECT_EQ(p.B->GetNumeroRequeteCourante(), 0u);
}

// An exception after which the connection must stop.
class EArretEssai : public Implements<EExceptionSerialisable, IArretCommunicationNecessaire> {
public:
    using Implements::Implements;
};

class TServiceArret : public essai::TServiceAppels {
public:
    void Rien() override { throw EArretEssai(String(u"Base fermée")); }
};

TEST(VerificationsInterlocuteur, UneErreurQuiArreteLaCommunicationRemonteAuCanal) {
    essai::DeuxProcessus p;
    RefPtr<TServiceArret> service = Creer<TServiceArret>();
    p.B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
        TypeInfo_IServiceAppels(), RefPtr<IInterface>(service->CommeInterface())));
    const Octets rien = EcrireTrameRequete({IServiceAppels::IID, 5, {}, {}});
    tests::AttendreErreur<EArretEssai>(
        [&] {
            p.C.CoteA->Injecter(p.RB->GetIdentifiant(), p.B->GetIdentifiant(), 11, AUT_REQUETE,
                                rien);
        },
        u"Base fermée");
    p.B->GetListeProxies().Vider();
    // Not answered: the channel closes instead.
    for (const essai::MessageRecu& m : p.C.CoteB->Envoyes)
        EXPECT_EQ(m.Autorisations & AUT_REPONSE, 0);
}

// The built-in services a connecting local peer gets: here one proxy.
void CreerServiceIntegreEssai(IInterlocuteur& AInterlocuteur, TypeClasseFormatSerialisation) {
    AInterlocuteur.GetListeProxies().AjouterProxy(
        essai::ProxyServeur(TypeInfo_IServiceAppels(),
                            RefPtr<IInterface>(Creer<essai::TServiceAppels>()->CommeInterface())));
}

TEST(VerificationsInterlocuteur, UnPairLocalQuiSeConnecteCreeSesServicesIntegres) {
    const TCreationServicesIntegres precedente =
        DefinirCreationServicesIntegres(&CreerServiceIntegreEssai);
    RefPtr<TInterlocuteur> local = NouvelInterlocuteur();
    RefPtr<TInterlocuteur> distant =
        Creer<TInterlocuteur>(0, nullptr, nullptr, false, nullptr, nullptr, true);
    DefinirCreationServicesIntegres(precedente);
    Deconnexions fin{local.get(), distant.get()};
    EXPECT_TRUE(local->GetListeProxies().ProxyRecense(IServiceAppels::IID));
    EXPECT_FALSE(distant->GetListeProxies().ProxyRecense(IServiceAppels::IID));
    // Disconnecting empties the list; connecting again makes them anew.
    local->SetConnecte(false);
    EXPECT_FALSE(local->GetListeProxies().ProxyRecense(IServiceAppels::IID));
}

}  // namespace
}  // namespace vx
