// The client/server manager: a local broadcast leaves through a proxy, a
// remote notification executed by a proxy becomes a local broadcast, and
// untying stops both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/multiples/GestionGlobaleEvenements.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/tests/TypesMultiples.vxd.h"

namespace vx {
namespace {

using Journal = std::vector<std::string>;

class TNotifie : public Implements<TObjetInterfacable, INotificationEssai> {
public:
    explicit TNotifie(Journal& AJournal) : FJournal(AJournal) {}
    void Notifier(std::int32_t ANumero, const String& ATexte) override {
        FJournal.push_back(std::to_string(ANumero) + Utf16VersUtf8(ATexte));
    }

private:
    Journal& FJournal;
};

RefPtr<IProxyServiceInvocable> ProxyNotification() {
    return RefPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(
            Creer<TInfoServiceInvocableAuto>(TypeInfoDe<INotificationEssai>())),
        -1, true));
}

// The sending side declares its notification proxies this way.
class TDeclNotificationEssai : public TDeclProxyNotification {
public:
    using TDeclProxyNotification::TDeclProxyNotification;
    void DefinirProxies() override { AjouterProxyNotification(ProxyNotification()); }
};

// A receiving side (its proxy delivers to its invoker) and a sending side
// (its invoker's broadcasts go out through its proxy to the receiver).
struct DeuxCotes {
    Journal J;
    TGestionnaireInvocateursMultiplesCS Recepteur;
    TGestionnaireInvocateursMultiplesCS Emetteur;
    RefPtr<essai::TInvocateurBouclage> Bouclage =
        Creer<essai::TInvocateurBouclage>(&Recepteur.GetListeProxies());
    RefPtr<TNotifie> Local = Creer<TNotifie>(J);

    DeuxCotes() {
        Recepteur.AjouterProxy(ProxyNotification(), apiProxyDelencheInvocateur);
        Recepteur.GetInvocateurMultiple<INotificationEssai>().Abonner(Local.get());
        TDeclProxyNotification::Declarer<TDeclNotificationEssai>(Emetteur, Bouclage);
    }
    void Emettre(std::int32_t ANumero) {
        Emetteur.GetDiffuseur<INotificationEssai>()->Notifier(ANumero, u"é");
    }
};

TEST(InvocateursMultiplesCS, UneDiffusionLocaleSortParLeProxyEtArriveAuxAbonnesDistants) {
    DeuxCotes c;
    EXPECT_EQ(c.Emetteur.GetInvocateurMultiple<INotificationEssai>()->NombreAbonnes(), 1);
    c.Emettre(7);
    EXPECT_EQ(c.Bouclage->Indice, 3);
    EXPECT_EQ(c.J, (Journal{"7é"}));
}

TEST(InvocateursMultiplesCS, DelierLesProxiesArreteLesDeuxSens) {
    DeuxCotes c;
    c.Recepteur.ViderListeProxies();
    EXPECT_TRUE(c.Recepteur.TableauProxies(0xFFFFFFFFu).empty());
    // The sending proxy still sends, but the receiver no longer knows it.
    EXPECT_THROW(c.Emettre(1), EProxyNonRecense_GraveNePasIgnorer);
    EXPECT_TRUE(c.J.empty());

    c.Emetteur.DesabonnerProxies(c.Emetteur);
    EXPECT_EQ(c.Emetteur.GetInvocateurMultiple<INotificationEssai>()->NombreAbonnes(), 0);
    c.Bouclage->Indice = -1;
    EXPECT_NO_THROW(c.Emettre(2));
    EXPECT_EQ(c.Bouclage->Indice, -1);
    c.Emetteur.AbonnerProxies(c.Emetteur, apiInvocateurDelencheProxy);
    EXPECT_EQ(c.Emetteur.GetInvocateurMultiple<INotificationEssai>()->NombreAbonnes(), 1);
}

TEST(InvocateursMultiplesCS, UnProxyLieAuDiffuseurLeRendAuDeliement) {
    TGestionnaireInvocateursMultiplesCS gestionnaire;
    RefPtr<IProxyServiceInvocable> proxy = ProxyNotification();
    gestionnaire.AjouterProxy(proxy, apiProxyDelencheInvocateur);
    EXPECT_EQ(proxy->GetService(),
              gestionnaire.GetInvocateurMultiple(TypeInfoDe<INotificationEssai>())->GetDiffuseur());
    gestionnaire.ViderListeProxies();
    EXPECT_FALSE(proxy->GetService());
}

TEST(InvocateursMultiplesCS, LaGestionGlobaleAbandonneALaPremiereException) {
    RefPtr<IGestionGlobaleEvenements> globale = Creer<TGestionGlobaleEvenements>();
    EXPECT_EQ(globale->GetGestionnaire().GetGestionException(), geiAbandonner);
    RefPtr<IGestionGlobaleEvenements> trouvee = Supports<IGestionGlobaleEvenements>(globale);
    EXPECT_EQ(&trouvee->GetGestionnaire(), &globale->GetGestionnaire());
}

}  // namespace
}  // namespace vx
