#include "http/autoproxy/TraitementAutoProxy.h"

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/http/AutoProxy.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

String SansBlancs(StringView ATexte) {
    const auto blanc = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!ATexte.empty() && blanc(ATexte.front())) ATexte.remove_prefix(1);
    while (!ATexte.empty() && blanc(ATexte.back())) ATexte.remove_suffix(1);
    return String(ATexte);
}

}  // namespace

TThreadAutoProxy::TThreadAutoProxy(TThreadConfigClientsHttp* AThreadConfig,
                                   winhttp::HINTERNET AHandleSession, const String& AUrlConfig,
                                   const String& AUrl)
    : TThreadTraitementConfigClientsHttp(AThreadConfig),
      FHandleSession(AHandleSession),
      FUrl(AUrl),
      FUrlConfig(AUrlConfig) {}

void TThreadAutoProxy::Tracer(const String& ALigne) {
    FTraces += ALigne;
    FTraces += u"\r\n";
}

void TThreadAutoProxy::Executer() {
    try {
        winhttp::WINHTTP_AUTOPROXY_OPTIONS options;
        if (!FUrlConfig.empty()) {
            Tracer(Format(ChargerChaineRessource(TraitementAutoProxy_RS_AutoProxyUrl_S),
                          {FUrlConfig}));
            options.dwFlags = winhttp::WINHTTP_AUTOPROXY_CONFIG_URL;
            options.lpszAutoConfigUrl = FUrlConfig.c_str();
        } else {
            Tracer(ChargerChaineRessource(TraitementAutoProxy_RS_AutoProxyWpad));
            options.dwFlags = winhttp::WINHTTP_AUTOPROXY_AUTO_DETECT;
            options.dwAutoDetectFlags =
                winhttp::WINHTTP_AUTO_DETECT_TYPE_DHCP | winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A;
        }
        // The script's server may be whoever answered WPAD: it never gets
        // the user's credentials.
        options.fAutoLogonIfChallenged = false;
        Tracer(Format(ChargerChaineRessource(TraitementAutoProxy_RS_UrlEvaluee_S), {FUrl}));
        winhttp::RESULTAT_PROXY_POUR_URL info;
        if (winhttp::WinHttpGetProxyForUrl(FHandleSession, FUrl.c_str(), &options, &info)) {
            if (info.dwAccessType != winhttp::WINHTTP_ACCESS_TYPE_NO_PROXY)
                FProxies = info.lpszProxy;
            Tracer(Format(ChargerChaineRessource(TraitementAutoProxy_RS_ProxiesObtenus_S),
                          {FProxies}));
            FSucces = true;
        } else {
            Tracer(MessageExceptionWinhttp(plateforme::DerniereErreur(), u"WinHttpGetProxyForUrl"));
        }
    } catch (const Exception& e) {
        Tracer(e.Message());
    } catch (const std::exception& e) {
        Tracer(Utf8VersUtf16(e.what()));
    }
}

TTraitementAutoProxy::TTraitementAutoProxy(RefPtr<IReveilThread> AReveilThread,
                                           TThreadConfigClientsHttp* AThreadConfig,
                                           winhttp::HINTERNET AHandleSession,
                                           const String& AUrlConfig, const String& AUrl)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)), FUrl(AUrl) {
    FThread = std::make_unique<TThreadAutoProxy>(AThreadConfig, AHandleSession, AUrlConfig, AUrl);
    FThread->Start();
}

TTraitementAutoProxy* TTraitementAutoProxy::CreateCompUrl(RefPtr<IReveilThread> AReveilThread,
                                                          TThreadConfigClientsHttp* AThreadConfig,
                                                          winhttp::HINTERNET AHandleSession,
                                                          const String& AUrlConfig,
                                                          const String& ANomServeur,
                                                          std::uint16_t APortTcp, bool AHttps) {
    TypeUrlDecomposee u;
    u.Https = AHttps;
    u.NomServeur = ANomServeur;
    u.PortTcp = APortTcp;
    return Creer<TTraitementAutoProxy>(std::move(AReveilThread), AThreadConfig, AHandleSession,
                                       AUrlConfig, u.GetUrlComplete());
}

TTraitementAutoProxy::~TTraitementAutoProxy() {
    if (FThread) FThread->WaitFor();
}

void TTraitementAutoProxy::Traiter(TypeConfigClientsHttp& AConfig) {
    if (GetAcheve() || !FThread->GetTermine()) return;
    FSucces = FThread->GetSucces();
    const String& proxies = FThread->GetProxies();
    std::size_t debut = 0;
    while (debut <= proxies.size()) {
        std::size_t fin = proxies.find(u';', debut);
        if (fin == String::npos) fin = proxies.size();
        const String piece = SansBlancs(StringView(proxies).substr(debut, fin - debut));
        if (!piece.empty()) {
            AConfig.AjouterProxyConnu(piece);
            if (FProxy.empty()) FProxy = piece;
        }
        debut = fin + 1;
    }
    FTraces = FThread->GetTraces();
    Achever();
}

std::unique_ptr<ITraitementAutoProxy> CreerTraitementAutoProxy(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET ASession,
    const String& AUrlAutoProxy, const String& ANomServeur, std::uint16_t APortTcp, bool AHttps) {
    RefPtr<TTraitementAutoProxy> t(TTraitementAutoProxy::CreateCompUrl(
        RefPtr<IReveilThread>(AAttente.get()), AThreadConfig, ASession, AUrlAutoProxy, ANomServeur,
        APortTcp, AHttps));
    return std::make_unique<TTraitementAutoProxyFabrique>(std::move(t));
}

}  // namespace vx
