#include "http/client/ClientHttp.h"

#include "http/erreurs/AppelsWinhttpVerifies.h"

namespace vx {

TClientHttp::TClientHttp(TSessionClientsHttp& ASession, const String& ANomServeur,
                         std::uint16_t APortTcp)
    : FSession(ASession), FNomServeur(ANomServeur), FPortTcp(APortTcp) {
    FConnexion = AppelsWinhttp::VerifierHandle(
        FSession.Couche().Connect(FSession.Handle(), FNomServeur.c_str(), FPortTcp),
        u"WinHttpConnect");
}

TClientHttp::~TClientHttp() {
    if (FConnexion) FSession.Couche().CloseHandle(FConnexion);
}

}  // namespace vx
