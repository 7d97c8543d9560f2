// The security-parameters cache of an administered server, refreshed from
// the server's security service through the entity's peer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "testing/VerificationExceptions.h"
#include "users/securite/GestionCacheParametresSecurite.h"

namespace vx {
namespace {

// The server's security service: answers from its fields, records the
// calls, and fails where it is told to.
class TServiceSecuriteEssai : public Implements<TObjetInterfacable, IServiceSecuriteServeurTCP> {
public:
    std::vector<std::string> Appels;
    std::int32_t Niveau = 3;
    std::vector<TypeIPPosteConnecte> Postes;
    std::vector<TDateTime> Dates;
    bool EchecPostes = false;

    bool GetModePasDeBlackListage() override { return Appel("GetModePasDeBlackListage"), false; }
    bool GetModeBlackListageMachine() override {
        return Appel("GetModeBlackListageMachine"), false;
    }
    std::vector<TypeIPPosteConnecte> GetListePostesConnectes() override {
        Appel("GetListePostesConnectes");
        if (EchecPostes) throw Exception(String(u"postes indisponibles"));
        return Postes;
    }
    std::vector<TDateTime> GetDatesSaturation() override {
        Appel("GetDatesSaturation");
        return Dates;
    }
    std::int32_t GetNiveauSecurite() override { return Appel("GetNiveauSecurite"), Niveau; }
    void GetParametres(std::int32_t& ANiveau, bool& AFiltrage, bool& AInterdiction,
                       TypeParametreInterdictionApplication& AApplication,
                       TypePlagesIpBlacklistage& APlages) override {
        Appel("GetParametres");
        ANiveau = Niveau;
        AFiltrage = true;
        AInterdiction = true;
        AApplication.FValeur = 0x0F;
        APlages = {};
        APlages[2].PlagesIpv4 = {{{10, 0, 0, 1}, {10, 0, 0, 9}}};
    }
    void SetModePasDeBlackListage(bool) override { Appel("SetModePasDeBlackListage"); }
    void SetModeBlackListageMachine(bool) override { Appel("SetModeBlackListageMachine"); }
    void SetNiveauSecurite(std::int32_t) override { Appel("SetNiveauSecurite"); }
    void SetOptionsSecurite(bool, bool) override { Appel("SetOptionsSecurite"); }
    void SetInterdictionApplication(const TypeParametreInterdictionApplication&) override {
        Appel("SetInterdictionApplication");
    }
    void SetPlagesIpBlacklistage(const TypePlagesIpBlacklistage&) override {
        Appel("SetPlagesIpBlacklistage");
    }
    void EffacerBlackList() override { Appel("EffacerBlackList"); }

private:
    void Appel(const char* ANom) { Appels.emplace_back(ANom); }
};

TypeIPPosteConnecte Poste(Octet ADernier, const char16_t* AMachine) {
    TypeIPPosteConnecte p;
    p.IP = {192, 168, 1, ADernier};
    p.IdentifiantMachine = AMachine;
    p.NombreSuspension = ADernier;
    p.TickcountDernierEvenement = 1000 + ADernier;
    return p;
}

// The console (A) and the server (B, offering the capability 256) in one
// process; the cache looks for the server among A's peers.
struct ConsoleEtServeur {
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur(kCapaciteInterlocuteurSecurite);
    essai::Deconnexions Fin{A.get(), B.get()};
    essai::Canal C;
    RefPtr<IInterlocuteur> RB;
    RefPtr<TServiceSecuriteEssai> Service = Creer<TServiceSecuriteEssai>();
    RefPtr<TGestionASCacheParametresSecurite> Cache = Creer<TGestionASCacheParametresSecurite>(
        RefPtr<IFournisseurInterlocuteur>(Creer<TFournisseurInterlocuteur>(A)));

    ConsoleEtServeur(bool AConnecter, bool AServir) {
        if (!AConnecter) return;
        C = essai::Relier(A.get(), B.get(), u"IA", u"IB");
        RB = essai::DeuxProcessus::Representation(*A, B->GetIdentifiant());
        if (!AServir) return;
        B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
            TypeInfo_IServiceSecuriteServeurTCP(), RefPtr<IInterface>(Service->CommeInterface())));
        RefPtr<TProxyGeneriqueServiceInvocable> client = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceSecuriteServeurTCP())),
            -1, false);
        client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
        RB->GetListeProxies().AjouterProxy(client);
    }
    ~ConsoleEtServeur() {
        if (RB) RB->GetListeProxies().Vider();
        B->GetListeProxies().Vider();
        Cache->Liberer();
    }
};

void VerifierCacheVide(const TGestionCacheParametresSecurite& ACache) {
    EXPECT_EQ(ACache.NiveauSecurite(), 0);
    EXPECT_FALSE(ACache.FiltrageDesApplications());
    EXPECT_FALSE(ACache.GererParInterdiction());
    EXPECT_EQ(ACache.InterdictionApplication().FValeur, 0u);
    EXPECT_TRUE(ACache.PlagesIpBlacklistage()[2].PlagesIpv4.empty());
    EXPECT_TRUE(ACache.PostesConnectes().empty());
    EXPECT_TRUE(ACache.DatesSaturation().empty());
}

TEST(CacheParametresSecurite, SansInterlocuteurOuSansServiceRienNeChangeNiNestAppele) {
    for (const bool connecte : {false, true}) {
        SCOPED_TRACE(connecte);
        ConsoleEtServeur t(connecte, false);
        RefPtr<IServiceSecuriteServeurTCP> service;
        EXPECT_FALSE(t.Cache->GetServiceSecurite(service));
        EXPECT_FALSE(service);
        t.Cache->Actualiser();
        VerifierCacheVide(*t.Cache);
        EXPECT_TRUE(t.Service->Appels.empty());
    }
}

TEST(CacheParametresSecurite, UneActualisationLitLesTroisPartiesDansLOrdre) {
    ConsoleEtServeur t(true, true);
    t.Service->Postes = {Poste(5, u"poste-5"), Poste(6, u"poste-6")};
    t.Service->Dates = {45000.25, 45001.5};
    RefPtr<IActualisable> actualisable = Supports<IActualisable>(t.Cache->CommeInterface());
    ASSERT_TRUE(actualisable);
    actualisable->Actualiser();
    EXPECT_EQ(t.Service->Appels,
              (std::vector<std::string>{"GetParametres", "GetListePostesConnectes",
                                        "GetDatesSaturation"}));
    EXPECT_EQ(t.Cache->NiveauSecurite(), 3);
    EXPECT_TRUE(t.Cache->FiltrageDesApplications());
    EXPECT_TRUE(t.Cache->GererParInterdiction());
    EXPECT_EQ(t.Cache->InterdictionApplication().FValeur, 0x0Fu);
    ASSERT_EQ(t.Cache->PlagesIpBlacklistage()[2].PlagesIpv4.size(), 1u);
    EXPECT_EQ(t.Cache->PlagesIpBlacklistage()[2].PlagesIpv4[0].Fin[3], 9);
    ASSERT_EQ(t.Cache->PostesConnectes().size(), 2u);
    EXPECT_EQ(t.Cache->PostesConnectes()[1].IdentifiantMachine, u"poste-6");
    EXPECT_EQ(t.Cache->PostesConnectes()[1].IP, (Octets{192, 168, 1, 6}));
    EXPECT_EQ(t.Cache->PostesConnectes()[1].TickcountDernierEvenement, 1006);
    EXPECT_EQ(t.Cache->DatesSaturation(), (std::vector<TDateTime>{45000.25, 45001.5}));

    // A station gone from the server is gone from the cache.
    t.Service->Postes = {Poste(6, u"poste-6")};
    t.Service->Dates = {};
    t.Cache->Actualiser();
    ASSERT_EQ(t.Cache->PostesConnectes().size(), 1u);
    EXPECT_EQ(t.Cache->PostesConnectes()[0].IdentifiantMachine, u"poste-6");
    EXPECT_TRUE(t.Cache->DatesSaturation().empty());
}

TEST(CacheParametresSecurite, UnEchecGardeCeQueLesAppelsPrecedentsOntRemplace) {
    ConsoleEtServeur t(true, true);
    t.Service->Postes = {Poste(5, u"poste-5")};
    t.Service->Dates = {45000.0};
    t.Cache->Actualiser();
    t.Service->Niveau = 7;
    t.Service->Postes = {};
    t.Service->Dates = {};
    t.Service->EchecPostes = true;
    EXPECT_THROW(t.Cache->Actualiser(), Exception);
    EXPECT_EQ(t.Cache->NiveauSecurite(), 7);
    EXPECT_EQ(t.Cache->PostesConnectes().size(), 1u);
    EXPECT_EQ(t.Cache->DatesSaturation().size(), 1u);
}

}  // namespace
}  // namespace vx
