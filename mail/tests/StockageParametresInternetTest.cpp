// The store itself: its change counter, the objects of a send, the
// strategies it may be given, and the wait for a token refresh.

#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "mail/tests/EnvoiEssai.h"
#include "mail/tests/StockageParametresEssai.h"

namespace vx {
namespace {

using tests::ComptesEssai;
using tests::ConfigMotDePasse;
using tests::ConfigOAuth;

// Notes the order in which the three objects of a send are asked for.
class TGestionnaireEnregistreur
    : public Implements<TObjetInterfacable, IGestionnaireMethodeEnvoiEMail> {
public:
    void GetMethodeEnvoiEMail(RefPtr<IMethodeEnvoiEMail>& AMethode,
                              const TypeParametresSmtp& AParametres) override {
        Appels.push_back("methode " + Utf16VersUtf8(AParametres.ConfigSmtp.NomServeur));
        AMethode = RefPtr<IMethodeEnvoiEMail>(Creer<tests::TMethodeEnregistreuse>());
    }
    void GetConvertisseurEMail(RefPtr<IConvertisseurEMail>& AConvertisseur,
                               const TypeParametresSmtp& AParametres) override {
        Appels.push_back("convertisseur");
        AConvertisseur = RefPtr<IConvertisseurEMail>(
            Creer<tests::TConvertisseurEssai>(AParametres.GetInfoExpediteur()));
    }
    void GetProtectionEnvoi(RefPtr<IProtectionEnvoi>&, const TypeParametresSmtp&) override {
        Appels.push_back("protection");
    }
    void AjouterConstructeur(const RefPtr<IConstructeurMethodeEnvoiEMail>&) override {}
    std::vector<std::string> Appels;
};

// A strategy held in memory.
class TConfigEnMemoire : public Implements<TObjetInterfacable, IStrategieConfigSmtp> {
public:
    TypeConfigSmtp Lire() override { return Config; }
    void Ecrire(const TypeConfigSmtp& AConfig) override { Config = AConfig; }
    TypeConfigSmtp Config = kConfigSmtpParDefaut;
};

class TNotificationComptee : public Implements<TObjetInterfacable, INotificationComptesExpediteur> {
public:
    void ComptesExpediteurEcrits() override { ++Appels; }
    int Appels = 0;
};

class StockageParametresInternet : public tests::TestStockageParametres {
protected:
    // Settings that can be sent with: the workstation sends (option 4, as
    // the console builds its store).
    RefPtr<TStockageParametresInternet> StockageComplet(const TypeConfigSmtp& AConfig) {
        auto stockage = Stockage(kStockageFichier, kOptionSansEnvoiParLeServeur);
        TypeParametresSmtp parametres;
        parametres.ComptesExpediteur = ComptesEssai();
        parametres.ConfigSmtp = AConfig;
        stockage->SetParametresSmtp(parametres);
        stockage->SetGestionnaireMethodeEnvoiEMail(FGestionnaire.get());
        return stockage;
    }
    RefPtr<TGestionnaireEnregistreur> FGestionnaire{Creer<TGestionnaireEnregistreur>()};
};

TEST_F(StockageParametresInternet, LeCompteurNeBougeQueSiLaConfigurationChange) {
    auto stockage = Stockage();
    stockage->SetConfigSmtp(ConfigMotDePasse());
    EXPECT_EQ(stockage->GetNumeroModification(), 1u);
    stockage->GetConfigSmtp();
    stockage->GetConfigSmtp();
    EXPECT_EQ(stockage->GetNumeroModification(), 1u);
    TypeConfigSmtp autre = ConfigMotDePasse();
    autre.NomServeur = u"smtp.autre.fr";
    stockage->SetConfigSmtp(autre);
    EXPECT_EQ(stockage->GetNumeroModification(), 2u);
    stockage->GetConfigSmtp();
    EXPECT_EQ(stockage->GetNumeroModification(), 2u);
}

TEST_F(StockageParametresInternet, DesParametresIncompletsSontUnAbandonSilencieux) {
    auto stockage = Stockage();
    stockage->SetGestionnaireMethodeEnvoiEMail(FGestionnaire.get());
    try {
        stockage->GetParametresEmail();
        ADD_FAILURE() << "no exception";
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), u"Les paramètres d'envoi des e-mails sont incomplets.");
    }
    EXPECT_TRUE(FGestionnaire->Appels.empty());
}

TEST_F(StockageParametresInternet, UnJetonExpireDoitEtreActualiseAvantDEnvoyer) {
    TypeConfigSmtp expire = ConfigOAuth();
    expire.ConfigOAuth.ExpirationJetonAcces = VXTickCount::TickCount64() - 1000;
    auto stockage = StockageComplet(expire);
    try {
        stockage->GetParametresEmail();
        ADD_FAILURE() << "no exception";
    } catch (const EAbort&) {
        ADD_FAILURE() << "a silent abort";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Les jetons OAuth pour l'envoi des e-mails doivent d'abord être actualisés.");
    }
    EXPECT_TRUE(FGestionnaire->Appels.empty());
}

TEST_F(StockageParametresInternet, DesParametresCompletsDonnentLesTroisObjetsDansLOrdre) {
    auto stockage = StockageComplet(ConfigOAuth());
    const TypeParametresEmail envoi = stockage->GetParametresEmail();
    EXPECT_EQ(FGestionnaire->Appels,
              (std::vector<std::string>{"methode smtp.exemple.fr", "convertisseur", "protection"}));
    EXPECT_TRUE(envoi.MethodeEnvoiEMail);
    EXPECT_TRUE(envoi.ConvertisseurEMail);
}

TEST_F(StockageParametresInternet, UneStrategieDonneeRemplaceLeFichierJusquAuRetourParDefaut) {
    auto stockage = Stockage();
    stockage->SetConfigSmtp(ConfigMotDePasse());
    auto memoire = RefPtr<TConfigEnMemoire>(Creer<TConfigEnMemoire>());
    stockage->SetStrategieConfigSmtp(memoire.get());
    TypeConfigSmtp autre = ConfigMotDePasse();
    autre.NomServeur = u"smtp.memoire.fr";
    stockage->SetConfigSmtp(autre);
    EXPECT_EQ(memoire->Config.NomServeur, u"smtp.memoire.fr");
    stockage->SetStrategieConfigSmtp(nullptr);
    EXPECT_EQ(stockage->GetConfigSmtp().NomServeur, u"smtp.exemple.fr");
}

TEST_F(StockageParametresInternet, LaNotificationSuitLEcritureDesComptes) {
    auto stockage = Stockage();
    auto notification = RefPtr<TNotificationComptee>(Creer<TNotificationComptee>());
    stockage->SetNotificationComptesExpediteur(notification.get());
    stockage->SetComptesExpediteur(ComptesEssai());
    EXPECT_EQ(notification->Appels, 1);
    EXPECT_EQ(stockage->GetInfoExpediteur().NomEtAdresse.Adresse, u"jean@exemple.fr");
}

// A refresh service whose answers the test gives, running while Restants > 0.
class TServiceScripte
    : public Implements<TObjetInterfacable, IServiceVelmontActualisationJetonsOAuthSmtp> {
public:
    TypeEtatActualisationJetonsOAuth Actualiser(IStockageParametresInternet*,
                                                ISessionsClientsHttp*) override {
        ++Demandes;
        return Restants > 0 ? eajEnCours : Final;
    }
    void Arreter() override { ++Arrets; }
    bool EnCours() override { return Restants > 0; }
    int Restants = 0;
    int Demandes = 0;
    int Arrets = 0;
    TypeEtatActualisationJetonsOAuth Final = eajJetonValide;
};

// A waiter that asks its condition once per pass, the request ending after
// a given number of passes; with Arret, the application is stopping.
class TAttenteComptee : public Implements<TObjetInterfacable, IAttente> {
public:
    explicit TAttenteComptee(TServiceScripte& AService) : FService(AService) {}
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t) override {
        ++Attentes;
        while (!ACondition->AttenteTerminee(Arret, true)) --FService.Restants;
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    void Reveiller(TThread*) override {}
    int Attentes = 0;
    bool Arret = false;

private:
    TServiceScripte& FService;
};

TEST_F(StockageParametresInternet, AttendreUneActualisationRedemandeLEtatALaFin) {
    auto service = RefPtr<TServiceScripte>(Creer<TServiceScripte>());
    auto attente = RefPtr<TAttenteComptee>(Creer<TAttenteComptee>(*service));
    auto stockage = RefPtr<TStockageParametresInternet>(
        Creer<TStockageParametresInternet>(kStockageFichier, 0, FDossiers.get(), nullptr,
                                           attente.get(), nullptr, nullptr, service.get()));
    service->Restants = 3;
    EXPECT_EQ(stockage->ActualiserJetonsOAuth(false), eajEnCours);
    EXPECT_EQ(attente->Attentes, 0);
    EXPECT_EQ(stockage->ActualiserJetonsOAuth(true), eajJetonValide);
    EXPECT_EQ(attente->Attentes, 1);
    EXPECT_EQ(stockage->GetEtatActualisationJetonsOAuth(), eajJetonValide);
    EXPECT_EQ(service->Arrets, 0);

    // The application stops during the wait: the refresh is asked to stop, once.
    service->Restants = 2;
    service->Final = eajArretOuRefuse;
    attente->Arret = true;
    EXPECT_EQ(stockage->ActualiserJetonsOAuth(true), eajArretOuRefuse);
    EXPECT_EQ(service->Arrets, 1);
}

}  // namespace
}  // namespace vx
