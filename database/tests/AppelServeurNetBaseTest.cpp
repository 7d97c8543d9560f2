// A call from one process to a server's service that changes the server's
// base, through two peers joined by an in-memory channel: the call runs in
// a transaction of the base whose commands leave once it returned, a call
// that fails leaves nothing, and exclusive use refuses it on the server
// whatever the caller claims.

#include <gtest/gtest.h>

#include "database/annexes/GestionDonneesAnnexesNetBase.h"
#include "database/tests/OutilsNetBaseTrans.h"
#include "database/tests/ServiceBaseEssai.vxd.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

using Noms = std::vector<std::string>;

class TServiceBaseEssai : public Implements<TObjetInterfacable, IServiceBaseEssai> {
public:
    explicit TServiceBaseEssai(TMoteurTransEssai& ABase) : FBase(ABase) {}
    void Ajouter(const String& ANom) override {
        FBase.Creer(ANom);
        if (EchouerApres) throw Exception(String(u"échec après l'ajout"));
    }
    bool EchouerApres = false;

private:
    TMoteurTransEssai& FBase;
};

class TSessionModeAcces : public Implements<TObjetInterfacable, ISessionUtilisateur> {
public:
    TQui* GetQui() override { return nullptr; }
    TDictionnaireExtensions* GetExtensions() override { return nullptr; }
    std::int32_t GetModeAcces() override { return ModeAcces; }
    std::int32_t ModeAcces = 0;
};

// The server's current session, none until one is given.
class TSessionsServeur : public Implements<TObjetInterfacable, IGestionSessionsUtilisateurs> {
public:
    RefPtr<ISessionUtilisateur> GetSessionCourante() override { return Session; }
    RefPtr<ISessionUtilisateur> Session;
};

// A (the caller, with its own base) calls B's service, which changes the
// server's base.
struct TAppelServeurEssai : essai::DeuxProcessus {
    TMoteurTransEssai Serveur;
    TMoteurTransEssai Appelant;
    RefPtr<TServiceBaseEssai> Service{Creer<TServiceBaseEssai>(Serveur)};
    RefPtr<TModeExclusifEssai> Mode{Creer<TModeExclusifEssai>()};
    RefPtr<TSessionsServeur> Sessions{Creer<TSessionsServeur>()};
    RefPtr<TProxyGeneriqueServiceInvocable> Proxy;
    RefPtr<TProxyGeneriqueServiceInvocable> Client;

    TAppelServeurEssai() {
        // The server's base is served by B: its commands name the requester.
        Serveur.Base->SetInterlocuteur(RefPtr<IInterlocuteur>(B.get()));
        B->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesNetBase>(
            Serveur.Base.get(), Serveur.BaseXi.get(),
            RefPtr<IGestionSessionsUtilisateurs>(Sessions.get()),
            RefPtr<IConsultationEtatModeExclusif>(Mode.get())));
        // Calls go out through A's representation of B, which writes their annex data.
        RB->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesNetBase>(
            Appelant.Base.get(), Appelant.BaseXi.get(), nullptr, nullptr));
        Proxy = essai::ProxyServeur(TypeInfo_IServiceBaseEssai(),
                                    RefPtr<IInterface>(Service->CommeInterface()));
        B->GetListeProxies().AjouterProxy(Proxy);
        Client = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceBaseEssai())),
            -1, false);
        Client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
    }
    ~TAppelServeurEssai() {
        B->GetListeProxies().Vider();
        Serveur.Base->SetInterlocuteur(nullptr);
    }
    void Ajouter(const String& ANom) { Supports<IServiceBaseEssai>(Client)->Ajouter(ANom); }
};

TEST(AppelServeurNetBase, LAppelTourneDansUneTransactionDeLaBase) {
    TAppelServeurEssai t;
    t.Ajouter(u"x");
    EXPECT_EQ(t.Serveur.Noms(), (Noms{"x"}));
    ASSERT_EQ(t.Serveur.Destinataires->Diffuses.size(), 1u);
    EXPECT_EQ(t.Serveur.Destinataires->Diffuses[0].size(), 1u);
    // Sent with the identity of the requester: the peer the call came from.
    EXPECT_EQ(t.Serveur.Destinataires->Sources[0], t.RB->GetIdentifiant());
    EXPECT_FALSE(t.Serveur.Base->GetTransactionCourante());
    EXPECT_TRUE(t.Serveur.Base->DebuterFlush());
}

TEST(AppelServeurNetBase, UnAppelQuiEchoueNeLaisseRien) {
    TAppelServeurEssai t;
    t.Service->EchouerApres = true;
    EXPECT_EQ(MessageDe([&] { t.Ajouter(u"x"); }), "échec après l'ajout");
    EXPECT_TRUE(t.Serveur.Noms().empty());
    EXPECT_TRUE(t.Serveur.Destinataires->Locaux.empty());
}

TEST(AppelServeurNetBase, LeModeExclusifDuServeurSeDecideChezLui) {
    TAppelServeurEssai t;
    t.Mode->Serveur = true;
    const std::string refus = "Opération interdite lorsque le serveur est en mode usage exclusif.";
    EXPECT_EQ(MessageDe([&] { t.Ajouter(u"x"); }), refus);
    // The caller claims the permission: the server's description has it not.
    t.Client->GetInfoService()->SetAutorisationsSpeciales(0x80);
    EXPECT_EQ(MessageDe([&] { t.Ajouter(u"x"); }), refus);
    EXPECT_TRUE(t.Serveur.Noms().empty());
    // The server declares it: allowed.
    t.Proxy->GetInfoService()->SetAutorisationsSpeciales(0x80);
    t.Ajouter(u"y");
    EXPECT_EQ(t.Serveur.Noms(), (Noms{"y"}));
}

// Whatever permission the caller claims, the server checks with its own
// description of the method: a claim it does not declare is refused by
// the check itself, before any transaction starts; one it declares is
// honoured.
TEST(AppelServeurNetBase, LesPermissionsRevendiqueesSeDecidentChezLeServeur) {
    struct Cas {
        std::int32_t Permission;
        bool ClientExclusif;
        bool Consultation;
        const char* Refus;
    };
    const Cas cas[] = {
        {0x200, true, false, "Opération interdite en mode usage exclusif."},
        {0x10000, false, true, "Opération interdite en mode consultation."},
        {0x100, true, false, "Opération interdite en mode usage exclusif."},
        {0x100, false, true, "Opération interdite en mode consultation."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Permission);
        TAppelServeurEssai t;
        t.Mode->Serveur = t.Mode->Client = c.ClientExclusif;
        RefPtr<TSessionModeAcces> session = Creer<TSessionModeAcces>();
        session->ModeAcces = c.Consultation ? kModeAccesConsultation : 0;
        t.Sessions->Session = session;
        EXPECT_EQ(MessageDe([&] { t.Ajouter(u"x"); }), c.Refus);
        t.Client->GetInfoService()->SetAutorisationsSpeciales(c.Permission);
        EXPECT_EQ(MessageDe([&] { t.Ajouter(u"x"); }), c.Refus);
        EXPECT_TRUE(t.Serveur.Noms().empty());
        // Refused before the call's transaction took the flush guard.
        EXPECT_TRUE(t.Serveur.Base->DebuterFlush());
        t.Serveur.Base->TerminerFlush();
        t.Proxy->GetInfoService()->SetAutorisationsSpeciales(c.Permission);
        t.Ajouter(u"y");
        EXPECT_EQ(t.Serveur.Noms(), (Noms{"y"}));
    }
}

}  // namespace
}  // namespace vx::tests
