// The two services every local peer serves itself, and what a caller on a
// channel gets of them before and after its authentication.

#include <gtest/gtest.h>

#include <algorithm>

#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/servicesintegres/ServiceGestionProxies.h"
#include "invocation/servicesintegres/ServiceVerificationContraintesApplicatives.h"
#include "invocation/servicesintegres/TypesClientCanal.h"
#include "invocation/tests/OutilsAppels.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/tests/TypesMultiples.vxd.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::DeuxProcessus;

constexpr std::uint32_t kTypeApplication = 0x40;
constexpr std::uint32_t kTypeSysteme = 0x80000000u;

std::set<TGUID> Services(const TypeTableauProxies& AProxies) {
    std::set<TGUID> guids;
    for (const auto& p : AProxies) guids.insert(p->GetGuidService());
    return guids;
}

RefPtr<IInfoServiceInvocable> Description(const RefPtr<IProxyServiceInvocable>& AProxy) {
    RefPtr<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(AProxy);
    return avec ? avec->GetInfoService() : nullptr;
}

RefPtr<TProxyGeneriqueServiceInvocable> ProxyClient(const RefPtr<IInfoServiceInvocable>& AInfo,
                                                    IInterlocuteur* ADepuis, const TGUID& ACible) {
    RefPtr<TProxyGeneriqueServiceInvocable> p =
        Creer<TProxyGeneriqueServiceInvocable>(AInfo, -1, false);
    p->SetInvocateur(
        Creer<essai::TInvocateurInterlocuteurEssai>(static_cast<TInterlocuteur*>(ADepuis), ACible));
    return p;
}

// B serves an application service for clients of kind 0x40 and sends a
// notification to the same kind; A calls B's built-in services from RB.
struct ServeurEtClient : DeuxProcessus {
    RefPtr<essai::TServiceAppels> Service = Creer<essai::TServiceAppels>();

    ServeurEtClient() {
        B->GetListeProxies().AjouterProxy(
            essai::ProxyServeur(TypeInfo_IServiceAppels(),
                                RefPtr<IInterface>(Service->CommeInterface()), kTypeApplication));
        B->GetGestionnaireInvocateursMultiples().AjouterProxy(
            essai::ProxyServeur(TypeInfo_INotificationEssai(), nullptr, kTypeApplication),
            apiInvocateurDelencheProxy);
    }

    RefPtr<IServiceGestionProxies> Distant() {
        return Supports<IServiceGestionProxies>(
            ProxyClient(DescriptionServiceGestionProxies(), RB.get(), B->GetIdentifiant()));
    }
    RefPtr<IServiceGestionProxies> Local() {
        return Supports<IServiceGestionProxies>(
            B->GetListeProxies().GetServiceDeGuid(IServiceGestionProxies::IID));
    }
};

TEST(ServicesIntegres, UnInterlocuteurLocalLesSertUneRepresentationNon) {
    DeuxProcessus t;
    for (const TGUID& guid :
         {IServiceGestionProxies::IID, IServiceVerificationContraintesApplicatives::IID}) {
        EXPECT_TRUE(t.A->GetListeProxies().ProxyRecense(guid));
        EXPECT_FALSE(t.RB->GetListeProxies().ProxyRecense(guid));
    }
    RefPtr<IProxyServiceInvocable> gestion =
        t.A->GetListeProxies().GetProxy(IServiceGestionProxies::IID);
    EXPECT_EQ(static_cast<std::uint32_t>(gestion->GetTypesClient()), kTypeSysteme);
    EXPECT_EQ(Description(gestion)->GetAutorisationsSpeciales(), 0x8100);
    RefPtr<IProxyServiceInvocable> contraintes =
        t.A->GetListeProxies().GetProxy(IServiceVerificationContraintesApplicatives::IID);
    EXPECT_EQ(contraintes->GetTypesClient(), -1);
    EXPECT_EQ(Description(contraintes)
                  ->GetMethodeParNom(u"VerifierContraintesApplicatives")
                  ->AutorisationsSpeciales,
              0x100);
    // Disconnected, the peer's list loses them; connected again, it has them.
    t.A->SetConnecte(false);
    EXPECT_FALSE(t.A->GetListeProxies().ProxyRecense(IServiceGestionProxies::IID));
    t.A->SetConnecte(true);
    EXPECT_TRUE(t.A->GetListeProxies().ProxyRecense(IServiceGestionProxies::IID));
}

TEST(ServicesIntegres, DansLeProcessusLeTypeDeClientDemandeDecide) {
    ServeurEtClient t;
    RefPtr<IGestionDonneesAnnexes> gestionB(Creer<TGestionDonneesAnnexesComposee>());
    t.B->SetGestionDonneesAnnexes(gestionB);
    const TGUID gestion = IServiceGestionProxies::IID;
    const TGUID contraintes = IServiceVerificationContraintesApplicatives::IID;
    const struct {
        std::uint32_t Type;
        std::set<TGUID> Proxies, Notifications;
    } cas[] = {
        {0, {}, {}},
        {kTypeSysteme, {gestion, contraintes}, {}},
        {1, {contraintes}, {}},
        {kTypeApplication, {contraintes, IServiceAppels::IID}, {INotificationEssai::IID}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Type);
        TypeTableauProxies proxies, notifications{nullptr};
        RefPtr<IGestionDonneesAnnexes> annexes;
        t.Local()->RecupererProxies(c.Type, proxies, annexes, notifications);
        EXPECT_EQ(Services(proxies), c.Proxies);
        EXPECT_EQ(Services(notifications), c.Notifications);
        // Whatever the kind, the manager of the peer's annex data.
        EXPECT_EQ(annexes.get(), gestionB.get());
    }
}

TEST(ServicesIntegres, PasDeNotificationsSansGestionnaire) {
    TListeProxiesServicesInvocables liste;
    RefPtr<TInterlocuteur> p = essai::NouvelInterlocuteur();
    essai::Deconnexions fin{p.get()};
    Creer<TServiceGestionProxies>(&liste, nullptr, p.get(), nullptr);
    TypeTableauProxies proxies, notifications;
    RefPtr<IGestionDonneesAnnexes> annexes;
    Supports<IServiceGestionProxies>(liste.GetServiceDeGuid(IServiceGestionProxies::IID))
        ->RecupererProxies(0xFFFFFFFFu, proxies, annexes, notifications);
    EXPECT_EQ(Services(proxies), std::set<TGUID>{IServiceGestionProxies::IID});
    EXPECT_TRUE(notifications.empty());
    liste.Vider();
}

TEST(ServicesIntegres, UnAppelantNonAuthentifieNeRecoitQueLesServicesIntegres) {
    ServeurEtClient t;
    TypeTableauProxies proxies, notifications;
    RefPtr<IGestionDonneesAnnexes> annexes;
    // Whatever kind it claims, a caller on a channel that vouches for
    // nothing gets only what lets it authenticate.
    t.Distant()->RecupererProxies(0xFFFFFFFFu, proxies, annexes, notifications);
    EXPECT_EQ(Services(proxies),
              (std::set<TGUID>{IServiceGestionProxies::IID,
                               IServiceVerificationContraintesApplicatives::IID}));
    EXPECT_TRUE(notifications.empty());
    // The proxies arrive with their descriptions.
    for (const auto& p : proxies) {
        ASSERT_TRUE(Description(p));
        EXPECT_EQ(Description(p)->GetGuidService(), p->GetGuidService());
    }
}

TEST(ServicesIntegres, UnRelaisDuProcessusNeRendPasLAppelantDigneDeConfiance) {
    // B2 lives in B's process and is reached from A through B: the caller
    // is followed from relay to relay up to the channel it came through.
    ServeurEtClient t;
    RefPtr<TInterlocuteur> B2 = essai::NouvelInterlocuteur();
    essai::Deconnexions fin{B2.get()};
    ConnecterInterlocuteurs(t.B.get(), B2.get());
    B2->GetListeProxies().AjouterProxy(
        essai::ProxyServeur(TypeInfo_IServiceAppels(),
                            RefPtr<IInterface>(t.Service->CommeInterface()), kTypeApplication));
    TypeTableauProxies proxies, notifications;
    RefPtr<IGestionDonneesAnnexes> annexes;
    Supports<IServiceGestionProxies>(
        ProxyClient(DescriptionServiceGestionProxies(), t.A.get(), B2->GetIdentifiant()))
        ->RecupererProxies(kTypeApplication | kTypeSysteme, proxies, annexes, notifications);
    EXPECT_EQ(Services(proxies),
              (std::set<TGUID>{IServiceGestionProxies::IID,
                               IServiceVerificationContraintesApplicatives::IID}));
    B2->GetListeProxies().Vider();
}

// A channel end that tells which kinds of client its party may use.
class TExtremiteAuthentifiee : public Implements<essai::TExtremiteMemoire, ITypesClientCanal> {
public:
    using Implements::Implements;
    std::uint32_t Autorises = 0;
    std::uint32_t GetTypesClientAutorises() override { return Autorises; }
};

TEST(ServicesIntegres, UnAppelantAuthentifieRecoitCeQueSonCanalAutorise) {
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    essai::Deconnexions fin{A.get(), B.get()};
    RefPtr<TExtremiteAuthentifiee> IA = Creer<TExtremiteAuthentifiee>(String(u"IA"));
    RefPtr<TExtremiteAuthentifiee> IB = Creer<TExtremiteAuthentifiee>(String(u"IB"));
    essai::RelierExtremites(A.get(), B.get(), IA.get(), IB.get());
    RefPtr<essai::TServiceAppels> service = Creer<essai::TServiceAppels>();
    B->GetListeProxies().AjouterProxy(
        essai::ProxyServeur(TypeInfo_IServiceAppels(),
                            RefPtr<IInterface>(service->CommeInterface()), kTypeApplication));
    RefPtr<IServiceGestionProxies> distant = Supports<IServiceGestionProxies>(
        ProxyClient(DescriptionServiceGestionProxies(), A.get(), B->GetIdentifiant()));

    TypeTableauProxies proxies, notifications;
    RefPtr<IGestionDonneesAnnexes> annexes;
    IB->Autorises = kTypeApplication;
    // The kind claimed is cut down to what the channel authenticated.
    distant->RecupererProxies(kTypeApplication | kTypeSysteme, proxies, annexes, notifications);
    EXPECT_EQ(
        Services(proxies),
        (std::set<TGUID>{IServiceAppels::IID, IServiceVerificationContraintesApplicatives::IID}));
    distant->RecupererProxies(1, proxies, annexes, notifications);
    EXPECT_TRUE(proxies.empty());
    B->GetListeProxies().Vider();
}

// A party may build the proxy of any service whose GUID it knows: the peer
// checks the kinds its channel granted on the call itself, by the rule the
// proxies are handed out by.
TEST(ServicesIntegres, UnAppelDirectNePasseQueSiLeCanalAccordeLeService) {
    const struct {
        const char* Cas;
        bool CanalGarant;  // the channel end answers for its party's kinds
        std::uint32_t Accordes;
        bool Passe;
        bool Remis;  // handed out by the proxies-management service
    } cas[] = {
        {"nothing granted", true, 0, false, false},
        {"another kind granted", true, kTypeSysteme, false, false},
        {"the service's kind granted", true, kTypeApplication, true, true},
        // Such an intermediary is trusted with calls (the order layer's
        // network peers check their callers themselves), not with the list.
        {"a channel end that answers for nothing", false, 0, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
        RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
        essai::Deconnexions fin{A.get(), B.get()};
        RefPtr<essai::TExtremiteMemoire> IA = Creer<essai::TExtremiteMemoire>(String(u"IA"));
        RefPtr<essai::TExtremiteMemoire> IB;
        if (c.CanalGarant) {
            RefPtr<TExtremiteAuthentifiee> garant = Creer<TExtremiteAuthentifiee>(String(u"IB"));
            garant->Autorises = c.Accordes;
            IB = RefPtr<essai::TExtremiteMemoire>(garant.get());
        } else {
            IB = Creer<essai::TExtremiteMemoire>(String(u"IB"));
        }
        essai::RelierExtremites(A.get(), B.get(), IA.get(), IB.get());
        RefPtr<essai::TServiceAppels> service = Creer<essai::TServiceAppels>();
        B->GetListeProxies().AjouterProxy(
            essai::ProxyServeur(TypeInfo_IServiceAppels(),
                                RefPtr<IInterface>(service->CommeInterface()), kTypeApplication));
        RefPtr<IServiceAppels> appels = Supports<IServiceAppels>(
            ProxyClient(RefPtr<IInfoServiceInvocable>(
                            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceAppels())),
                        A.get(), B->GetIdentifiant()));
        if (c.Passe) {
            appels->Rien();
            EXPECT_EQ(service->NombreRien, 1);
        } else {
            tests::AttendreErreur<Exception>([&] { appels->Rien(); },
                                             u"Service non autorisé sur ce canal.");
            EXPECT_EQ(service->NombreRien, 0);
        }
        TypeTableauProxies proxies, notifications;
        RefPtr<IGestionDonneesAnnexes> annexes;
        Supports<IServiceGestionProxies>(
            ProxyClient(DescriptionServiceGestionProxies(), A.get(), B->GetIdentifiant()))
            ->RecupererProxies(kTypeApplication, proxies, annexes, notifications);
        EXPECT_EQ(Services(proxies).count(IServiceAppels::IID), c.Remis ? 1u : 0u);
        B->GetListeProxies().Vider();
    }
}

TEST(ServicesIntegres, LesContraintesSontVerifieesPourLAppelant) {
    DeuxProcessus t;
    RefPtr<essai::TAbonneInterlocuteurEssai> abonnes = Creer<essai::TAbonneInterlocuteurEssai>();
    t.B->GetInvocateurAbonnes()->Abonner(abonnes->CommeInterface(), false);
    Supports<IServiceVerificationContraintesApplicatives>(
        ProxyClient(DescriptionServiceVerificationContraintesApplicatives(), t.RB.get(),
                    t.B->GetIdentifiant()))
        ->VerifierContraintesApplicatives();
    EXPECT_EQ(abonnes->Evenements,
              std::vector<std::string>{"contraintes " +
                                       Utf16VersUtf8(GuidEnTexte(t.RB->GetIdentifiant()))});
}

}  // namespace
}  // namespace vx
