#pragma once
// What the tests of configurations and the search share: a treatment maker
// made of the real test and search treatments and of scripted discoveries
// (the script's answer given by the test), registered for the test's life;
// the built-in test page on a loopback HTTPS server; a sessions object on
// its own configuration thread, with no test URL and no own exception.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/configuration/SitesTestConfigClientsHttp.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "http/recherche/TraitementRechercheAutresConfigClientsHttp.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "http/testconfig/TraitementTestConfigClientsHttp.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurHttpsEssai.h"

namespace vx::tests {

// A discovery that ends at its first pass with the answer it was given;
// like a real one, it adds the proxy it found to the known proxies.
class TDecouverteEssai : public TTraitementConfigClientsHttp {
public:
    TDecouverteEssai(RefPtr<IReveilThread> AReveil, std::optional<String> AProxy)
        : TTraitementConfigClientsHttp(std::move(AReveil)), FProxy(std::move(AProxy)) {}
    void Traiter(TypeConfigClientsHttp& AConfig) override {
        if (FProxy && !FProxy->empty()) AConfig.AjouterProxyConnu(*FProxy);
        Achever();
    }
    String GetProxy() const { return FProxy.value_or(String()); }
    bool GetSucces() const { return FProxy.has_value(); }
    String GetTraces() const {
        return FProxy ? u"Trouvé : " + *FProxy + u"\r\n" : String(u"Échec\r\n");
    }

private:
    std::optional<String> FProxy;
};

class TFabriqueTraitementsEssai : public IFabriqueTraitementsSessions {
public:
    // The script's answer for a URL of a server: a proxy ("" for direct),
    // or nothing for a failure. Without one every discovery fails. Called
    // under a lock of the maker.
    using TReponse = std::function<std::optional<String>(const String& AUrlAutoProxy,
                                                         const String& ANomServeur, bool AHttps)>;

    TFabriqueTraitementsEssai() { SetFabriqueTraitementsSessions(this); }
    ~TFabriqueTraitementsEssai() override { SetFabriqueTraitementsSessions(nullptr); }

    std::unique_ptr<ITraitementAutoProxy> CreerAutoProxy(RefPtr<IAttente> AAttente,
                                                         TThreadConfigClientsHttp*,
                                                         winhttp::HINTERNET,
                                                         const String& AUrlAutoProxy,
                                                         const String& ANomServeur, std::uint16_t,
                                                         bool AHttps) override {
        // Owned by the caller through the returned holder, which keeps a
        // reference: the configuration thread may still hold one.
        struct Porteur : ITraitementAutoProxy {
            RefPtr<TDecouverteEssai> D;
            RefPtr<ITraitementConfigClientsHttp> Traitement() override {
                return RefPtr<ITraitementConfigClientsHttp>(D.get());
            }
            String GetProxy() override { return D->GetProxy(); }
            bool GetSucces() override { return D->GetSucces(); }
            String GetTraces() override { return D->GetTraces(); }
        };
        std::optional<String> reponse;
        {
            // Element tests ask from their own threads, all at once.
            std::lock_guard verrou(FVerrou);
            if (Reponse) reponse = Reponse(AUrlAutoProxy, ANomServeur, AHttps);
        }
        auto p = std::make_unique<Porteur>();
        p->D = RefPtr<TDecouverteEssai>(
            Creer<TDecouverteEssai>(RefPtr<IReveilThread>(AAttente.get()), std::move(reponse)));
        return p;
    }
    std::unique_ptr<ITraitementTestConfigClientsHttp> CreerTest(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        const TypeConfigClientsHttp& AConfig) override {
        return CreerTraitementTestConfig(std::move(AAttente), AThreadConfig, AConfig);
    }
    std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerRecherche(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        winhttp::HINTERNET ASession, const TypeConfigClientsHttp& AConfig) override {
        return CreerTraitementRechercheAutresConfig(std::move(AAttente), AThreadConfig, ASession,
                                                    AConfig);
    }

    TReponse Reponse;

private:
    std::mutex FVerrou;
};

// The built-in page served at "https://127.0.0.1:<port>/trs.html" for the
// test's life.
class TPageIntegreeEssai {
public:
    TPageIntegreeEssai() : FServeur(FPki.Serveur) {
        FServeur.Servir("/trs.html", {200, "<html>page de test</html>"});
        SitesTestConfigClientsHttp::SetHotePageTestIntegree(
            Utf8VersUtf16("127.0.0.1:" + std::to_string(FServeur.Port())));
    }
    ~TPageIntegreeEssai() { SitesTestConfigClientsHttp::SetHotePageTestIntegree(u""); }
    String Url() const { return SitesTestConfigClientsHttp::GetUrlPageTestIntegree(); }
    TServeurHttpsEssai& Serveur() { return FServeur; }
    TPkiHttpsEssai& Pki() { return FPki; }

private:
    TPkiHttpsEssai FPki;
    TServeurHttpsEssai FServeur;
};

// Runs a treatment on the configuration thread until it has ended.
inline void ExecuterTraitement(TThreadConfigClientsHttp& AThread,
                               const RefPtr<ITraitementConfigClientsHttp>& ATraitement) {
    RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
    AThread.AjouterTraitement(ATraitement.get());
    RefPtr<IConditionFinDAttente> condition(
        Creer<TConditionFinDAttenteTraitementConfigClientsHttp>(&AThread, ATraitement));
    attente->Attendre(condition.get(), 50);
}

// A sessions object (TSessionsClientsHttp or a subclass) whose
// configuration holds no test URL and no own exception (the seeded ones
// would keep loopback out of the proxies).
template <class T = TSessionsClientsHttp>
class TSessionsTestConfigEssai {
public:
    TSessionsTestConfigEssai() {
        FSessions = RefPtr<T>(Creer<T>(FEnv.DossierCommun(), String(u"Essai/1.0")));
        FSessions->SupprimerTabUrlTest(FSessions->GetTabUrlTestPlusBuiltIn());
        FSessions->SetTabExceptionsProxiesVelmont({});
    }
    T& Sessions() { return *FSessions; }
    TThreadConfigClientsHttp& Thread() { return *FSessions->ThreadConfig(); }
    TypeConfigClientsHttp Copie() { return Thread().GetCopieConfig(); }

private:
    TEnvironnementSessionsHttp FEnv;
    RefPtr<T> FSessions;
};

}  // namespace vx::tests
