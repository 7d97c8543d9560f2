#pragma once
// TClientHttp: a session's connection to one server and TCP port, which the
// requests to that server are made on. It passes the session's four
// operations on for its requests, naming its own server and port to
// TryGetProxy. It goes before its session and after its requests.

#include <cstdint>

#include "foundation/core/Types.h"
#include "http/client/SessionClientsHttp.h"

namespace vx {

class TClientHttp {
public:
    // Raises EExceptionWinhttp naming "WinHttpConnect".
    TClientHttp(TSessionClientsHttp& ASession, const String& ANomServeur, std::uint16_t APortTcp);
    ~TClientHttp();
    TClientHttp(const TClientHttp&) = delete;
    TClientHttp& operator=(const TClientHttp&) = delete;

    void DebutRequete() { FSession.DebutRequete(); }
    void FinRequete() { FSession.FinRequete(); }
    bool TryGetProxy(bool AHttps, IAttente* AAttente, String& AProxy) {
        return FSession.TryGetProxy(FNomServeur, FPortTcp, AHttps, AAttente, AProxy);
    }
    bool TryGetInfoAuthProxy(const String& AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, TypeInfoAuthHttp& AInfoAuth) {
        return FSession.TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, AInfoAuth);
    }

    TSessionClientsHttp& Session() const { return FSession; }
    const String& NomServeur() const { return FNomServeur; }
    std::uint16_t PortTcp() const { return FPortTcp; }
    winhttp::HINTERNET Connexion() const { return FConnexion; }

private:
    TSessionClientsHttp& FSession;
    String FNomServeur;
    std::uint16_t FPortTcp;
    winhttp::HINTERNET FConnexion = nullptr;
};

}  // namespace vx
