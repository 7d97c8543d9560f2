#include "http/client/SessionClientsHttp.h"

#include "http/erreurs/AppelsWinhttpVerifies.h"
#include "transport/tls/ContexteSecuriteTLS.h"

namespace vx {

namespace {

// The service reads "no text" as absent, not as an empty list.
const char16_t* TexteOuRien(const String& ATexte) {
    return ATexte.empty() ? nullptr : ATexte.c_str();
}

// The authorities the system trusts (its "ROOT" stores), which servers'
// certificates are checked against.
std::string AutoritesDeConfiancePem() {
    std::string pem;
    for (const PCertificat& c : CertificatsDesMagasins("ROOT")) pem += c->PEM();
    return pem;
}

}  // namespace

TSessionClientsHttp::TSessionClientsHttp(const TypeInfoCreationSessionClientsHttp& AInfoCreation)
    : FInfoCreation(AInfoCreation), FCouche(CoucheWinhttp()) {
    const TypeInfoProxyHttp& proxy = FInfoCreation.InfoProxy;
    FHandle = AppelsWinhttp::VerifierHandle(
        FCouche.Open(FInfoCreation.UserAgent.c_str(), proxy.GenreConfig,
                     TexteOuRien(proxy.ServeurProxy), TexteOuRien(proxy.PasDeProxyPour),
                     winhttp::WINHTTP_FLAG_ASYNC),
        u"WinHttpOpen");
    try {
        const std::string autorites = AutoritesDeConfiancePem();
        AppelsWinhttp::Verifier(
            FCouche.SetOption(FHandle, winhttp::WINHTTP_OPTION_AUTORITES_PEM, autorites.data(),
                              static_cast<std::uint32_t>(autorites.size())),
            AppelsWinhttp::NomAppelSetOption(winhttp::WINHTTP_OPTION_AUTORITES_PEM));
        AppliquerVersionsTls(FInfoCreation.AnciennesVersionsTLS);
    } catch (...) {
        FCouche.CloseHandle(FHandle);
        throw;
    }
}

TSessionClientsHttp::~TSessionClientsHttp() {
    if (FHandle) FCouche.CloseHandle(FHandle);
}

std::uint32_t TSessionClientsHttp::ProtocolesTls(const TypeInfoCreationSessionClientsHttp& AInfo,
                                                 bool AAnciennesVersions) {
    if (AInfo.UtiliserVersionsTLSDuSysteme) return 0;
    std::uint32_t protocoles = winhttp::WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
    if (!AInfo.SansSupportTls1_3) protocoles |= winhttp::WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
    if (AAnciennesVersions)
        protocoles |= winhttp::WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 |
                      winhttp::WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1;
    return protocoles;
}

void TSessionClientsHttp::AppliquerVersionsTls(bool AAnciennes) {
    if (FInfoCreation.UtiliserVersionsTLSDuSysteme) return;
    const std::uint32_t protocoles = ProtocolesTls(FInfoCreation, AAnciennes);
    AppelsWinhttp::Verifier(
        FCouche.SetOption(FHandle, winhttp::WINHTTP_OPTION_SECURE_PROTOCOLS, &protocoles,
                          sizeof protocoles),
        AppelsWinhttp::NomAppelSetOption(winhttp::WINHTTP_OPTION_SECURE_PROTOCOLS));
}

void TSessionClientsHttp::Reconfigurer(const TypeInfoProxyHttp& AInfoProxy,
                                       bool AAnciennesVersionsTLS) {
    if (!(AInfoProxy == FInfoCreation.InfoProxy)) {
        const winhttp::WINHTTP_PROXY_INFO info{AInfoProxy.GenreConfig,
                                               TexteOuRien(AInfoProxy.ServeurProxy),
                                               TexteOuRien(AInfoProxy.PasDeProxyPour)};
        AppelsWinhttp::Verifier(
            FCouche.SetOption(FHandle, winhttp::WINHTTP_OPTION_PROXY, &info, sizeof info),
            AppelsWinhttp::NomAppelSetOption(winhttp::WINHTTP_OPTION_PROXY));
        FInfoCreation.InfoProxy = AInfoProxy;
    }
    if (AAnciennesVersionsTLS != FInfoCreation.AnciennesVersionsTLS) {
        AppliquerVersionsTls(AAnciennesVersionsTLS);
        FInfoCreation.AnciennesVersionsTLS = AAnciennesVersionsTLS;
    }
}

}  // namespace vx
