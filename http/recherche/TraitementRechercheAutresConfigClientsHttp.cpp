#include "http/recherche/TraitementRechercheAutresConfigClientsHttp.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "http/configuration/ListeTriee.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

struct UrlTest {
    String Url;
    String NomServeur;
    bool Https = false;
};

std::optional<std::size_t> Position(const TypeListeNoms& AProxies, StringView AProxy) {
    for (std::size_t i = 0; i < AProxies.size(); ++i)
        if (ListeTriee::Egaux(AProxies[i], AProxy)) return i;
    return std::nullopt;
}

}  // namespace

TTraitementRechercheAutresConfigClientsHttp::TTraitementRechercheAutresConfigClientsHttp(
    RefPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
    winhttp::HINTERNET AHandleSession, const TypeConfigClientsHttp& AConfigInit)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)),
      FTraitementsAutoProxy(AThreadConfig, AHandleSession),
      FTraitementsTest(AThreadConfig, AConfigInit) {}

void TTraitementRechercheAutresConfigClientsHttp::Traiter(TypeConfigClientsHttp& AConfig) {
    if (GetAcheve()) return;
    // Read afresh at each pass: discoveries and the user may have added to
    // the lists meanwhile.
    TypeListeNoms urlsConfig = AConfig.GetTabUrlConfigProxiesConnues();
    urlsConfig.emplace_back();  // detection
    TypeListeNoms urlsTest;
    for (const String& url : AConfig.GetTabUrlTestPlusBuiltIn()) {
        TypeUrlDecomposee decomposee;
        if (decomposee.TrySetUrlComplete(url)) urlsTest.push_back(url);
    }
    const bool decouvertesAchevees =
        FTraitementsAutoProxy.EffectuerTraitements(urlsConfig, urlsTest, AConfig);
    // After the discoveries, so that the proxies they found are tested too.
    TypeListeNoms proxies{String()};  // direct access
    for (const String& p : AConfig.GetTabProxiesConnus()) proxies.push_back(p);
    const bool testsAcheves = FTraitementsTest.EffectuerTraitements(proxies, urlsTest, AConfig);
    if (!decouvertesAchevees || !testsAcheves) return;
    Conclure(AConfig, urlsConfig, urlsTest, proxies);
    Achever();
}

void TTraitementRechercheAutresConfigClientsHttp::Conclure(const TypeConfigClientsHttp& AConfig,
                                                           const TypeListeNoms& ATabUrlConfig,
                                                           const TypeListeNoms& ATabUrlTest,
                                                           const TypeListeNoms& ATabProxies) {
    std::vector<UrlTest> urls;
    for (const String& url : ATabUrlTest) {
        TypeUrlDecomposee d;
        d.TrySetUrlComplete(url);
        urls.push_back({url, d.NomServeur, d.Https});
    }
    const std::size_t nbP = ATabProxies.size();
    const std::size_t nbU = urls.size();

    // What reached its server, per proxy and URL.
    std::vector<std::vector<bool>> marche(nbP, std::vector<bool>(nbU, false));
    for (std::size_t p = 0; p < nbP; ++p) {
        const TypeTabResultatsTestsConfigClientsHttp resultats =
            FTraitementsTest.GetTabResultatsDeProxy(ATabProxies[p]);
        for (std::size_t u = 0; u < nbU; ++u) {
            TypeResultatTestConfigClientsHttp r;
            marche[p][u] = TryGetResultatTestConfigClientsHttp(resultats, urls[u].Url, r) &&
                           (r.Etat == etcErreurServeur || r.Etat == etcSucces);
        }
    }

    FTabPropositions.clear();
    bool systemeMarche = true;
    for (std::size_t u = 0; u < nbU && systemeMarche; ++u) {
        const auto p = Position(
            ATabProxies, AConfig.GetProxyEffectifConfigSysteme(urls[u].NomServeur, urls[u].Https));
        if (p && !marche[*p][u]) systemeMarche = false;
    }
    if (systemeMarche) {
        TypePropositionModifConfigClientsHttp proposition;
        proposition.GenreConfigProxy = gcpConfigSysteme;
        FTabPropositions.push_back(proposition);
    }

    // Which proxy serves which protocol (0 HTTP, 1 HTTPS). Where direct
    // access fails for some URLs of a protocol, a proxy serves it when it
    // reaches all of those; elsewhere, when it reaches one.
    std::vector<std::array<bool, 2>> sert(nbP, {false, false});
    for (int r = 0; r < 2; ++r) {
        const bool https = r == 1;
        bool echecDirect = false;
        for (std::size_t u = 0; u < nbU; ++u)
            if (urls[u].Https == https && !marche[0][u]) echecDirect = true;
        for (std::size_t p = 0; p < nbP; ++p) {
            bool s = echecDirect;
            for (std::size_t u = 0; u < nbU; ++u) {
                if (urls[u].Https != https) continue;
                if (echecDirect) {
                    if (!marche[0][u] && !marche[p][u]) s = false;
                } else if (marche[p][u]) {
                    s = true;
                }
            }
            sert[p][r] = s;
        }
    }

    for (std::size_t p1 = 0; p1 < nbP; ++p1) {
        if (!sert[p1][0]) continue;
        for (std::size_t p2 = 0; p2 < nbP; ++p2) {
            if (!sert[p2][1]) continue;
            // A proxy that serves both protocols goes with itself only.
            if (p1 != p2 && (sert[p1][1] || sert[p2][0])) continue;
            if (systemeMarche &&
                ListeTriee::Egaux(ATabProxies[p1], AConfig.GetProxyHttpSysteme()) &&
                ListeTriee::Egaux(ATabProxies[p2], AConfig.GetProxyHttpsSysteme()))
                continue;
            TypePropositionModifConfigClientsHttp proposition;
            proposition.GenreConfigProxy = gcpConfigVelmont;
            proposition.ProxyHttpVelmont = ATabProxies[p1];
            proposition.ProxyHttpsVelmont = ATabProxies[p2];
            for (std::size_t u = 0; u < nbU; ++u) {
                const std::size_t q = urls[u].Https ? p2 : p1;
                if (marche[0][u] && !marche[q][u])
                    TypeConfigClientsHttp::InsererDansTabExceptions(
                        urls[u].NomServeur, proposition.TabExceptionsProxiesVelmont);
            }
            FTabPropositions.push_back(std::move(proposition));
        }
    }

    for (const String& urlConfig : ATabUrlConfig) {
        const TypeListeNoms trouves =
            FTraitementsAutoProxy.GetProxiesTrouves(urlConfig, ATabUrlTest);
        if (trouves.empty()) continue;
        bool marcheTout = true;
        for (std::size_t u = 0; u < nbU && marcheTout; ++u) {
            const auto p = Position(ATabProxies, trouves[u]);
            marcheTout = p && marche[*p][u];
        }
        if (!marcheTout) continue;
        TypePropositionModifConfigClientsHttp proposition;
        if (urlConfig.empty()) {
            proposition.GenreConfigProxy = gcpWpad;
        } else {
            proposition.GenreConfigProxy = gcpUrlConfig;
            proposition.UrlConfigProxies = urlConfig;
        }
        FTabPropositions.push_back(std::move(proposition));
    }

    FTabDemandesAuthProxy = FTraitementsTest.GetTabDemandesAuthProxy();
}

namespace {

class TRecherche : public ITraitementRechercheAutresConfigClientsHttp {
public:
    explicit TRecherche(RefPtr<TTraitementRechercheAutresConfigClientsHttp> ATraitement)
        : FTraitement(std::move(ATraitement)) {}
    RefPtr<ITraitementConfigClientsHttp> Traitement() override {
        return RefPtr<ITraitementConfigClientsHttp>(FTraitement.get());
    }
    TypeTabPropositionsModifConfigClientsHttp GetTabPropositions() override {
        return FTraitement->GetTabPropositions();
    }
    TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override {
        return FTraitement->GetTabDemandesAuthProxy();
    }

private:
    RefPtr<TTraitementRechercheAutresConfigClientsHttp> FTraitement;
};

}  // namespace

std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerTraitementRechercheAutresConfig(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET ASession,
    const TypeConfigClientsHttp& AConfig) {
    return std::make_unique<TRecherche>(RefPtr<TTraitementRechercheAutresConfigClientsHttp>(
        Creer<TTraitementRechercheAutresConfigClientsHttp>(RefPtr<IReveilThread>(AAttente.get()),
                                                           AThreadConfig, ASession, AConfig)));
}

}  // namespace vx
