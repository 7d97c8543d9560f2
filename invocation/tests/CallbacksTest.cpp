// Proxies of a remote peer, activated through its proxies-management
// service, and interfaces passed to a remote service that call their
// caller back.

#include <gtest/gtest.h>

#include "foundation/progression/FabriqueProgression.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/callbacks/SerialisateurFabriqueProgression.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/servicesintegres/InterfacesServicesIntegres.vxd.h"
#include "invocation/servicesintegres/TypesClientCanal.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/tests/TypesCallbacks.vxd.h"
#include "invocation/tests/TypesMultiples.vxd.h"
#include "invocation/trames/TramesEchange.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::TBoucleEssai;
using essai::TExtremiteBoucle;

constexpr std::int32_t kClient = 0x40;

class TConnecteurEssai : public Implements<TObjetInterfacable, IConnecteurInterlocuteur> {
public:
    explicit TConnecteurEssai(RefPtr<IFabriqueInvocateursInterlocuteurs> AFabrique)
        : FFabrique(std::move(AFabrique)) {}
    bool EstActif() override { return true; }
    void Activer(bool) override {}
    RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override {
        return FFabrique;
    }

private:
    RefPtr<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

// A channel end whose party was authenticated for clients of kind 0x40.
class TExtremiteAuthentifiee : public Implements<TExtremiteBoucle, ITypesClientCanal> {
public:
    using Implements::Implements;
    std::uint32_t GetTypesClientAutorises() override { return kClient; }
};

class TRappelEssai
    : public Implements<TObjetInterfacable, IRappelEssai, ICallbackServiceAsynchrone> {
public:
    std::vector<String> Recus;
    std::vector<String> Fins;
    void Signaler(const String& ATexte) override { Recus.push_back(ATexte); }
    void FinCallback(bool AInterrompu, const String& AMessage) override {
        Fins.push_back((AInterrompu ? u"interrompu " : u"fini ") + AMessage);
    }
};

class TNotifie : public Implements<TObjetInterfacable, INotificationEssai> {
public:
    std::vector<std::string> Recues;
    void Notifier(std::int32_t ANumero, const String& ATexte) override {
        Recues.push_back(std::to_string(ANumero) + Utf16VersUtf8(ATexte));
    }
};

class TServiceAvecRappel : public Implements<TObjetInterfacable, IServiceAvecRappel> {
public:
    std::vector<RefPtr<IRappelEssai>> Gardes;
    bool RecuNil = false;
    void Travailler(const RefPtr<IRappelEssai>& ARappel, std::int32_t ANombre,
                    bool AGarder) override {
        RecuNil = !ARappel;
        for (std::int32_t i = 0; i < ANombre; ++i) ARappel->Signaler(u"appel " + IntToStr(i + 1));
        if (AGarder) Gardes.push_back(ARappel);
    }
    void Lacher() override { Gardes.clear(); }
    void Suivre(const RefPtr<IFabriqueProgression>& AFabrique, const String& ATitre) override {
        RefPtr<IProgression> p = AFabrique->CreerProgression({VXPOInfinie}, ATitre);
        p->SetTexteInfo(u"étape 1");
    }
};

// The caller's progress windows, as the calls they get.
class TFenetresProgression : public Implements<TObjetInterfacable, IFabriqueProgressionAsync> {
public:
    std::vector<String> Appels;
    void Instancier(const TGUID&, const TVXPatienceOptions& AOptions,
                    const String& ACaption) override {
        Appels.push_back(u"Instancier " + ACaption +
                         (AOptions.Contient(VXPOInfinie) ? u" infinie" : u""));
    }
    void Liberer(const TGUID&) override { Appels.push_back(u"Liberer"); }
    void Afficher(const TGUID&) override {}
    void Masquer(const TGUID&) override {}
    void SetChangeTitre(const TGUID&, const String&) override {}
    void SetTexteInfo(const TGUID&, const String& ATexte) override {
        Appels.push_back(u"SetTexteInfo " + ATexte);
    }
    void SetValeur(const TGUID&, std::int32_t) override {}
    void SetValeurMin(const TGUID&, std::int32_t) override {}
    void SetValeurMax(const TGUID&, std::int32_t) override {}
    void SetOptions(const TGUID&, const TVXPatienceOptions&) override {}
};

// The description of IServiceAvecRappel as both sides know it: its
// interfaces travel as callbacks.
RefPtr<IInfoServiceInvocable> DescriptionAvecRappel() {
    RefPtr<TInfoServiceInvocableAuto> info =
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceAvecRappel());
    info->GetMethodeParNom(u"Suivre")->GetParametre(0)->SetSerialisateur(
        RefPtr<ISerialisateurParametre>(
            Creer<TSerialisateurFabriqueProgression>(RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IFabriqueProgressionAsync())))));
    info->GetMethodeParNom(u"Travailler")
        ->GetParametre(0)
        ->SetSerialisateur(RefPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(
            IRappelEssai::IID, RefPtr<IInfoServiceInvocable>(
                                   Creer<TInfoServiceInvocableAuto>(TypeInfo_IRappelEssai())))));
    return RefPtr<IInfoServiceInvocable>(info.get());
}

// A (client) and B (server) in two processes, their channel delivering
// through the main loop; B serves IServiceAvecRappel to clients of kind
// 0x40, which is what A's connection is.
class ProxiesDistantsTest : public ::testing::Test {
protected:
    ProxiesDistantsTest() {
        B->GetListeProxies().AjouterProxy(ProxyServeurAvecRappel());
        IA->Joindre(*IB);
        A->DeclarerInterlocuteursConnectes(IA.get());
        B->DeclarerInterlocuteursConnectes(IB.get());
        IA->Differee = IB->Differee = true;
        for (const TypeInfoInterlocuteurConnecte& info :
             A->GetInfoInterlocuteursConnectes(nullptr, false))
            if (info.Identifiant == B->GetIdentifiant()) RB = info.Cible;
    }
    ~ProxiesDistantsTest() override {
        Service->Gardes.clear();
        B->GetListeProxies().Vider();
    }

    RefPtr<IProxyServiceInvocable> ProxyServeurAvecRappel() {
        RefPtr<TProxyGeneriqueServiceInvocable> p =
            Creer<TProxyGeneriqueServiceInvocable>(DescriptionAvecRappel(), kClient, false);
        p->SetService(RefPtr<IInterface>(Service->CommeInterface()));
        return p;
    }
    static RefPtr<TInterlocuteur> Peer(TBoucleEssai& ABoucle) {
        return Creer<TInterlocuteur>(
            kClient,
            RefPtr<IInterface>(
                Creer<TConnecteurEssai>(Creer<TFabriqueInvocateursInterlocuteurs>(
                                            kClient | static_cast<std::int32_t>(0x80000000u),
                                            ABoucle.Attente(), nullptr))
                    ->CommeInterface()),
            nullptr, false, nullptr, nullptr, false);
    }
    RefPtr<IServiceAvecRappel> Distant() {
        return Supports<IServiceAvecRappel>(
            RB->GetListeProxies().GetProxy(IServiceAvecRappel::IID));
    }

    TBoucleEssai Boucle;
    RefPtr<TServiceAvecRappel> Service = Creer<TServiceAvecRappel>();
    RefPtr<TInterlocuteur> A = Peer(Boucle);
    RefPtr<TInterlocuteur> B = Peer(Boucle);
    essai::Deconnexions Fin{A.get(), B.get()};
    RefPtr<TExtremiteAuthentifiee> IA = Creer<TExtremiteAuthentifiee>(String(u"IA"), A.get());
    RefPtr<TExtremiteAuthentifiee> IB = Creer<TExtremiteAuthentifiee>(String(u"IB"), B.get());
    RefPtr<IInterlocuteur> RB;
};

TEST_F(ProxiesDistantsTest, LActivationInstalleLesServicesDuPairDistant) {
    ASSERT_TRUE(RB);
    RefPtr<essai::TAbonneInterlocuteurEssai> abonnesB = Creer<essai::TAbonneInterlocuteurEssai>();
    B->GetInvocateurAbonnes()->Abonner(abonnesB->CommeInterface(), false);
    EXPECT_FALSE(RB->ProxiesActifs());
    RB->ActiverProxies(nullptr);
    EXPECT_TRUE(RB->ProxiesActifs());
    // Once installed, B was asked to check its constraints for the caller.
    EXPECT_EQ(abonnesB->Evenements,
              std::vector<std::string>{"contraintes " +
                                       Utf16VersUtf8(GuidEnTexte(RB->GetIdentifiant()))});
    EXPECT_TRUE(RB->GetListeProxies().ProxyRecense(IServiceAvecRappel::IID));
    // Read with its description, the proxy gives the compiled interface.
    EXPECT_TRUE(Distant());
    EXPECT_TRUE(
        RB->GetListeProxies().ProxyRecense(IServiceVerificationContraintesApplicatives::IID));
    // Kind 0x40 only: the proxies-management service is not handed out.
    EXPECT_FALSE(RB->GetListeProxies().ProxyRecense(IServiceGestionProxies::IID));
    // Active: a second activation changes nothing.
    RB->ActiverProxies(nullptr);
    EXPECT_TRUE(RB->ProxiesActifs());
    RB->DesactiverProxies(nullptr);
    EXPECT_FALSE(RB->ProxiesActifs());
    EXPECT_FALSE(RB->GetListeProxies().ProxyRecense(IServiceAvecRappel::IID));
}

TEST_F(ProxiesDistantsTest, LesNotificationsRecuesAvantLActivationSontJoueesUneFoisDansLOrdre) {
    B->GetGestionnaireInvocateursMultiples().AjouterProxy(
        essai::ProxyServeur(TypeInfo_INotificationEssai(), nullptr, kClient),
        apiInvocateurDelencheProxy);
    // Two notifications of B reach A before RB's proxies are active: RB
    // keeps them.
    for (const char* texte : {"a", "b"}) {
        // ANumero 7, then ATexte: its length and its one UTF-8 byte.
        const Octets parametres{7, 0, 0, 0, 1, 0, 0, 0, static_cast<Octet>(*texte)};
        IB->TraiterMessageRecu(nullptr, B->GetIdentifiant(), RB->GetIdentifiant(), 0,
                               AUT_REQUETE | AUT_NOTIFICATION_CS,
                               EcrireTrameRequete({INotificationEssai::IID, 3, parametres, {}}));
    }
    Boucle.Vider();
    RefPtr<TNotifie> notifie = Creer<TNotifie>();
    RB->GetGestionnaireInvocateursMultiples()
        .GetInvocateurMultiple(TypeInfo_INotificationEssai())
        ->Abonner(notifie->CommeInterface(), false);
    EXPECT_TRUE(notifie->Recues.empty());
    RB->ActiverProxies(nullptr);
    EXPECT_EQ(notifie->Recues, (std::vector<std::string>{"7a", "7b"}));
    // Played once: a second activation finds the queue empty.
    RB->DesactiverProxies(nullptr);
    RB->ActiverProxies(nullptr);
    EXPECT_EQ(notifie->Recues.size(), 2u);
}

TEST_F(ProxiesDistantsTest, SansFabriqueLActivationEchoueEtLaisseLeRepresentantInactif) {
    RefPtr<TInterlocuteur> seul = essai::NouvelInterlocuteur();
    essai::Deconnexions fin{seul.get()};
    essai::Canal c = essai::Relier(seul.get(), B.get(), u"IS", u"IBS");
    RefPtr<IInterlocuteur> rb;
    for (const TypeInfoInterlocuteurConnecte& info :
         seul->GetInfoInterlocuteursConnectes(nullptr, false))
        if (info.Identifiant == B->GetIdentifiant()) rb = info.Cible;
    ASSERT_TRUE(rb);
    EXPECT_THROW(rb->ActiverProxies(nullptr), Exception);
    EXPECT_FALSE(rb->ProxiesActifs());
    EXPECT_TRUE(rb->GetListeProxies().TableauProxies(0xFFFFFFFFu).empty());
}

TEST_F(ProxiesDistantsTest, UnRappelRevientALObjetDeLAppelantPuisSeTermine) {
    RB->ActiverProxies(nullptr);
    RefPtr<TRappelEssai> rappel = Creer<TRappelEssai>();
    Distant()->Travailler(RefPtr<IRappelEssai>(rappel.get()), 2, false);
    EXPECT_EQ(rappel->Recus, (std::vector<String>{u"appel 1", u"appel 2"}));
    // The server let the proxy go: the end of the callbacks reaches the
    // caller's peer and ends the subscription.
    Boucle.Vider();
    EXPECT_EQ(rappel->Fins, std::vector<String>{u"fini "});
    EXPECT_TRUE(RB->GetGestionnaireReponses()->EstVide());
}

TEST_F(ProxiesDistantsTest, ChaqueAppelDonneSonPropreAbonnementEtNilVoyageCommeZero) {
    RB->ActiverProxies(nullptr);
    RefPtr<TRappelEssai> rappel = Creer<TRappelEssai>();
    Distant()->Travailler(RefPtr<IRappelEssai>(rappel.get()), 0, true);
    Distant()->Travailler(RefPtr<IRappelEssai>(rappel.get()), 0, true);
    ASSERT_EQ(Service->Gardes.size(), 2u);
    // Kept by the server, each call back goes to the caller's object.
    Service->Gardes[1]->Signaler(u"plus tard");
    Boucle.Vider();
    EXPECT_EQ(rappel->Recus, std::vector<String>{u"plus tard"});
    EXPECT_FALSE(RB->GetGestionnaireReponses()->EstVide());
    Distant()->Lacher();
    Boucle.Vider();
    EXPECT_EQ(rappel->Fins.size(), 2u);
    EXPECT_TRUE(RB->GetGestionnaireReponses()->EstVide());

    Distant()->Travailler(nullptr, 0, false);
    EXPECT_TRUE(Service->RecuNil);
    EXPECT_TRUE(RB->GetGestionnaireReponses()->EstVide());
}

TEST_F(ProxiesDistantsTest, UneProgressionDuServiceSAfficheChezLAppelant) {
    RB->ActiverProxies(nullptr);
    RefPtr<TFenetresProgression> fenetres = Creer<TFenetresProgression>();
    Distant()->Suivre(CreerFabriqueProgression(RefPtr<IFabriqueProgressionAsync>(fenetres.get())),
                      u"Copie");
    Boucle.Vider();
    EXPECT_EQ(fenetres->Appels, (std::vector<String>{u"Instancier Copie infinie",
                                                     u"SetTexteInfo étape 1", u"Liberer"}));
    EXPECT_TRUE(RB->GetGestionnaireReponses()->EstVide());
}

TEST_F(ProxiesDistantsTest, LaDeconnexionTermineLesRappelsEnCours) {
    RB->ActiverProxies(nullptr);
    RefPtr<TRappelEssai> rappel = Creer<TRappelEssai>();
    Distant()->Travailler(RefPtr<IRappelEssai>(rappel.get()), 0, true);
    RB->SetConnecte(false);
    EXPECT_EQ(rappel->Fins,
              std::vector<String>{u"interrompu Le canal de communication a été fermé."});
}

}  // namespace
}  // namespace vx
