// Service proxies, the proxies list and the generic proxy: the bytes of
// requests and responses, the security check, unknown services and
// ordinals, and calls that go out through a generated interface and come
// back from an implementation.

#include <gtest/gtest.h>

#include "foundation/core/Guid.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "invocation/proxies/ServiceInvocable.h"
#include "invocation/tests/OutilsAppels.h"
#include "invocation/tests/OutilsProxies.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using essai::Contenu;
using essai::Ecrivain;
using essai::Lecteur;
using essai::TInvocateurBouclage;
using essai::TServiceAppels;

// A server holding TServiceAppels, and a client whose proxy was read back
// from the bytes of the server's proxy (a peer's proxy).
struct Bouclage {
    TListeProxiesServicesInvocables Serveur;
    RefPtr<TServiceAppels> Implementation = Creer<TServiceAppels>();
    RefPtr<TInvocateurBouclage> Invocateur = Creer<TInvocateurBouclage>(&Serveur);
    RefPtr<IProxyServiceInvocable> Client;

    Bouclage() {
        RefPtr<TProxyGeneriqueServiceInvocable> serveur = essai::ProxyServeur(
            TypeInfo_IServiceAppels(), RefPtr<IInterface>(Implementation->CommeInterface()));
        Serveur.AjouterProxy(serveur);
        DeclarerSerialisateursParametres();
        essai::TDeuxMethodes::Declarer();
        auto e = Ecrivain();
        e->WriteInterface(serveur->CommeInterface(), TFSTout::Classe());
        auto l = Lecteur(Contenu(*e));
        Client = Supports<IProxyServiceInvocable>(l->ReadInterface(TFSTout::Classe()));
        Client->SetInvocateur(Invocateur);
    }
    ~Bouclage() { Serveur.Vider(); }

    RefPtr<IServiceAppels> Service() {
        TListeProxiesServicesInvocables liste;
        liste.AjouterProxy(Client);
        return Supports<IServiceAppels>(liste.GetServiceDeGuid(IServiceAppels::IID));
    }
};

TEST(ProxyGenerique, UnProxyLuDUnPairAppelleEtRendChaqueGenreDeParametre) {
    Bouclage b;
    ASSERT_EQ(dynamic_cast<TObject*>(b.Client.get())->ClassType().Nom,
              u"TProxyGeneriqueServiceInvocable");
    RefPtr<IServiceAppels> s = b.Service();
    ASSERT_TRUE(s);
    essai::VerifierAppels(s.get());
    EXPECT_EQ(b.Implementation->NombreRien, 1);
}

TEST(ProxyGenerique, LInterfaceGenereeCompteSurLeProxy) {
    Bouclage b;
    auto* proxy = dynamic_cast<TObjetInterfacable*>(b.Client.get());
    const std::int32_t avant = proxy->CompteurReferences();
    RefPtr<IServiceAppels> s = b.Service();
    EXPECT_EQ(proxy->CompteurReferences(), avant + 1);
    RefPtr<IProxyServiceInvocable> retour = Supports<IProxyServiceInvocable>(s);
    EXPECT_EQ(retour.get(), b.Client.get()) << "the generated interface answers for its proxy";
    retour.reset();
    s.reset();
    EXPECT_EQ(proxy->CompteurReferences(), avant);
}

TEST(ProxyGenerique, OrdreDesParametresDansRequeteEtReponse) {
    Bouclage b;
    RefPtr<IServiceAppels> s = b.Service();

    String texte = u"aller";
    TypeFicheSimple fiche;
    s->Echanger(5, texte, fiche);  // (in A, var B, out C)
    EXPECT_EQ(b.Invocateur->Indice, 4);
    auto requete = Ecrivain();
    requete->WriteInteger(5);
    requete->WriteString(u"aller");
    EXPECT_EQ(b.Invocateur->Parametres, Contenu(*requete));
    auto reponse = Ecrivain();
    reponse->WriteInteger(5);
    reponse->WriteString(u"aller");
    reponse->WriteString(u"aller+retour");
    EXPECT_EQ(b.Invocateur->Reponse, Contenu(*reponse));

    std::int64_t grand = 3;
    s->Listes({9}, {1}, grand);  // the result comes after the var parameter
    auto attendue = Ecrivain();
    attendue->WriteInt64(7);
    attendue->WriteInteger(2);
    attendue->WriteByte(1);
    attendue->WriteByte(9);
    EXPECT_EQ(b.Invocateur->Reponse, Contenu(*attendue));

    s->Rien();
    EXPECT_TRUE(b.Invocateur->Parametres.empty());
    EXPECT_TRUE(b.Invocateur->Reponse.empty());
}

TEST(ProxyGenerique, ControleDeSecuriteAvantToutParametre) {
    Bouclage b;
    const Octets illisibles = {0xFF, 0xFF, 0xFF};
    struct Cas {
        std::int32_t Autorisations;
        bool Execute;
    };
    for (const Cas& c :
         {Cas{0, true}, Cas{0x1000 | 0x80000, true}, Cas{0x10 | 0x80 | 0x100000, true},
          Cas{0x100, false}, Cas{0x8100, false}}) {
        SCOPED_TRACE(c.Autorisations);
        const std::int32_t avant = b.Implementation->NombreRien;
        if (c.Execute) {
            b.Serveur.InvoquerService(IServiceAppels::IID, 5, {}, {}, nullptr, nullptr,
                                      c.Autorisations);
            EXPECT_EQ(b.Implementation->NombreRien, avant + 1);
        } else {
            essai::AttendreErreur(
                [&] {
                    b.Serveur.InvoquerService(IServiceAppels::IID, 6, illisibles, {}, nullptr,
                                              nullptr, c.Autorisations);
                },
                u"Accès refusé, les options de sécurité de communication n'ont pas les valeurs "
                u"attendues.");
        }
    }
}

TEST(ProxyGenerique, LesAttributsDuServiceEtDeLaMethodeVoyagentEtSontAttendus) {
    TListeProxiesServicesInvocables serveur;
    RefPtr<TServiceAppels> impl = Creer<TServiceAppels>();
    RefPtr<TProxyGeneriqueServiceInvocable> p =
        essai::ProxyServeur(TypeInfo_IServiceAppels(), RefPtr<IInterface>(impl->CommeInterface()));
    p->GetInfoService()->SetAutorisationsSpeciales(0x8000);
    p->GetInfoService()->GetMethode(5)->AutorisationsSpeciales = 0x100;
    serveur.AjouterProxy(p);
    RefPtr<TInvocateurBouclage> invocateur = Creer<TInvocateurBouclage>(&serveur);
    // The same proxy used from the other side: its description gives the flags.
    RefPtr<TProxyGeneriqueServiceInvocable> client =
        Creer<TProxyGeneriqueServiceInvocable>(p->GetInfoService(), -1, false);
    client->SetInvocateur(invocateur);
    Supports<IServiceAppels>(client)->Rien();
    EXPECT_EQ(invocateur->Autorisations, 0x8100);
    EXPECT_EQ(impl->NombreRien, 1);
    serveur.Vider();
}

TEST(ListeProxies, ServiceNonRecenseEtOrdinalInconnu) {
    Bouclage b;
    const TGUID inconnu = Guid("{12345678-9ABC-DEF0-1234-56789ABCDEF0}");
    const String message = u"Service non recensé {12345678-9ABC-DEF0-1234-56789ABCDEF0}";
    essai::AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { b.Serveur.InvoquerService(inconnu, 3, {}, {}, nullptr, nullptr, 0); }, message);
    essai::AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>([&] { b.Serveur.GetProxy(inconnu); },
                                                              message);
    essai::AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { b.Serveur.GetServiceDeGuid(inconnu); }, message);
    RefPtr<IInterface> service = b.Implementation->CommeInterface();
    EXPECT_FALSE(b.Serveur.TryGetServiceDeGuid(inconnu, service));
    EXPECT_FALSE(service);

    for (std::int32_t indice : {0, 1, 2, 14}) {
        SCOPED_TRACE(indice);
        EXPECT_THROW(
            b.Serveur.InvoquerService(IServiceAppels::IID, indice, {0xFF}, {}, nullptr, nullptr, 0),
            Exception);
    }
    EXPECT_EQ(b.Implementation->NombreRien, 0);
}

// A request that reaches a proxy without implementation (the using side's
// copy of a peer's proxy) is refused, not run through nothing.
TEST(ListeProxies, UneRequeteVersUnProxySansImplementationEstRefusee) {
    Bouclage b;
    TListeProxiesServicesInvocables client;
    client.AjouterProxy(b.Client);
    essai::AttendreErreur(
        [&] { client.InvoquerService(IServiceAppels::IID, 5, {}, {}, nullptr, nullptr, 0); },
        u"Le service {4E0F2A51-6B1C-4D7E-9A83-1C2D3E4F5A63} n'a pas d'implémentation ici : la "
        u"requête ne peut être exécutée.");
}

TEST(ListeProxies, ImplementationQuiNeSupportePasSonGuid) {
    TListeProxiesServicesInvocables liste;
    RefPtr<essai::TDeuxMethodes> autre = Creer<essai::TDeuxMethodes>(1);
    liste.AjouterProxy(essai::ProxyServeur(TypeInfo_IServiceAppels(),
                                           RefPtr<IInterface>(autre->CommeInterface())));
    RefPtr<IInterface> service;
    EXPECT_FALSE(liste.TryGetServiceDeGuid(IServiceAppels::IID, service));
    essai::AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { liste.GetServiceDeGuid(IServiceAppels::IID); },
        u"Service non recensé {4E0F2A51-6B1C-4D7E-9A83-1C2D3E4F5A63}");
    liste.Vider();
}

TEST(ListeProxies, TableauProxiesParGenreDeClientEtRemplacement) {
    TListeProxiesServicesInvocables liste;
    RefPtr<TServiceAppels> impl = Creer<TServiceAppels>();
    RefPtr<TProxyGeneriqueServiceInvocable> p512 = essai::ProxyServeur(
        TypeInfo_IServiceAppels(), RefPtr<IInterface>(impl->CommeInterface()), 512);
    RefPtr<TProxyGeneriqueServiceInvocable> p64 =
        essai::ProxyServeur(TypeInfo_IServiceDeuxMethodes(), nullptr, 64);
    liste.AjouterProxy(p512);
    liste.AjouterProxy(p64);
    auto nombre = [&](std::uint32_t AGenre) { return liste.TableauProxies(AGenre).size(); };
    EXPECT_EQ(nombre(512), 1u);
    EXPECT_EQ(liste.TableauProxies(512 + 64).size(), 2u);
    EXPECT_EQ(liste.TableauProxies(64).front().get(),
              static_cast<IProxyServiceInvocable*>(p64.get()));
    EXPECT_EQ(nombre(0), 0u);
    EXPECT_EQ(nombre(0xFFFFFFFFu), 2u);
    EXPECT_EQ(nombre(2048), 0u);

    RefPtr<TProxyGeneriqueServiceInvocable> second = essai::ProxyServeur(
        TypeInfo_IServiceAppels(), RefPtr<IInterface>(impl->CommeInterface()), 2048);
    liste.AjouterProxy(second);
    EXPECT_EQ(liste.GetProxy(IServiceAppels::IID).get(),
              static_cast<IProxyServiceInvocable*>(second.get()));
    liste.SetProxy(IServiceAppels::IID, nullptr);
    EXPECT_FALSE(liste.ProxyRecense(IServiceAppels::IID));
    liste.Vider();
    EXPECT_FALSE(liste.ProxyRecense(IServiceDeuxMethodes::IID));
}

TEST(ListeProxies, UnProxyAsynchroneRendLaMainSansReponse) {
    TListeProxiesServicesInvocables serveur;
    RefPtr<TServiceAppels> impl = Creer<TServiceAppels>();
    serveur.AjouterProxy(
        essai::ProxyServeur(TypeInfo_IServiceAppels(), RefPtr<IInterface>(impl->CommeInterface())));
    RefPtr<TInvocateurBouclage> invocateur = Creer<TInvocateurBouclage>(&serveur);
    RefPtr<TProxyGeneriqueServiceInvocable> client = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceAppels())),
        -1, true);
    client->SetInvocateur(invocateur);
    EXPECT_FALSE(client->ToutesMethodesSansSortie());
    Supports<IServiceAppels>(client)->Rien();
    EXPECT_EQ(impl->NombreRien, 1);
    serveur.Vider();
}

class TServiceCompteur : public Implements<TServiceInvocable, IServiceDeuxMethodes> {
public:
    using Implements::Implements;
    std::int32_t Compter(std::int32_t AValeur) override { return AValeur * 3; }
    void Envoyer(const String&, double) override {}

protected:
    void DefinirProxies() override {
        RefPtr<IInfoServiceInvocable> d =
            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceDeuxMethodes());
        EnregistrerProxy(Creer<TProxyGeneriqueServiceInvocable>(d, 64, false));
    }
};

TEST(ServiceInvocable, SesProxiesSontEnregistresAvecLuiPourImplementation) {
    TListeProxiesServicesInvocables liste;
    Creer<TServiceCompteur>(&liste);
    ASSERT_TRUE(liste.ProxyRecense(IServiceDeuxMethodes::IID));
    EXPECT_EQ(liste.GetProxy(IServiceDeuxMethodes::IID)->GetTypesClient(), 64);
    RefPtr<IServiceDeuxMethodes> s =
        Supports<IServiceDeuxMethodes>(liste.GetServiceDeGuid(IServiceDeuxMethodes::IID));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Compter(5), 15);
    s.reset();
    liste.Vider();
}

}  // namespace
}  // namespace vx
