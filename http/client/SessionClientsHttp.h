#pragma once
// TSessionClientsHttp: one session of the HTTP service (user agent, proxy
// settings, TLS versions) that clients (ClientHttp.h) and their requests
// (RequeteHttp.h) are made on. Clients and requests go before their
// session.
//
// Its four virtual operations are how a subclass takes part in each
// request: it hears of a request being made and gone (DebutRequete,
// FinRequete, on the thread that makes and frees the request), names a
// proxy for it (TryGetProxy, which may wait through the request's waiter)
// and gives credentials for a proxy (TryGetInfoAuthProxy: before the first
// send with the schemes 0, 0; after a 407 with the schemes the proxy
// offered and the credentials that were last sent, so that it can tell a
// refusal). The base session names no proxy and gives no credentials.
//
// A session may serve several requests at once, on several threads: past
// its creation only Reconfigurer changes it.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/services/I_Attente.h"
#include "http/client/CoucheWinhttp.h"
#include "http/proxy/AuthProxy.h"
#include "http/proxy/InfoProxyHttp.h"

namespace vx {

struct TypeInfoCreationSessionClientsHttp {
    String UserAgent;
    TypeInfoProxyHttp InfoProxy;
    // True: the TLS versions are the system's; the next two flags are then
    // not read.
    bool UtiliserVersionsTLSDuSysteme = false;
    bool SansSupportTls1_3 = false;
    // TLS 1.0 and 1.1 as well (less secure; for old servers).
    bool AnciennesVersionsTLS = false;
};

class TSessionClientsHttp {
public:
    // Opens the session (WinHttpOpen, asynchronous), gives it the
    // authorities of the system's "ROOT" stores as they are now (servers'
    // certificates are checked against them) and applies the TLS versions;
    // raises EExceptionWinhttp naming the call that failed.
    explicit TSessionClientsHttp(const TypeInfoCreationSessionClientsHttp& AInfoCreation);
    virtual ~TSessionClientsHttp();
    TSessionClientsHttp(const TSessionClientsHttp&) = delete;
    TSessionClientsHttp& operator=(const TSessionClientsHttp&) = delete;

    // Sets the proxy settings and the old TLS versions anew, each only when
    // it differs from what the session holds.
    void Reconfigurer(const TypeInfoProxyHttp& AInfoProxy, bool AAnciennesVersionsTLS);

    virtual void DebutRequete() {}
    virtual void FinRequete() {}
    // True when the request to (ANomServeur, APortTcp) must go through the
    // proxy AProxy; False leaves AProxy as it is.
    virtual bool TryGetProxy(const String& /*ANomServeur*/, std::uint16_t /*APortTcp*/,
                             bool /*AHttps*/, IAttente* /*AAttente*/, String& /*AProxy*/) {
        return false;
    }
    // True when AInfoAuth now holds the credentials to send to AProxy.
    virtual bool TryGetInfoAuthProxy(const String& /*AProxy*/, std::uint32_t /*ASchemas*/,
                                     std::uint32_t /*APremierSchema*/,
                                     TypeInfoAuthHttp& /*AInfoAuth*/) {
        return false;
    }

    const TypeInfoCreationSessionClientsHttp& InfoCreation() const { return FInfoCreation; }
    winhttp::HINTERNET Handle() const { return FHandle; }
    // The HTTP service the session was opened on; its clients and requests
    // use the same.
    ICoucheWinhttp& Couche() const { return FCouche; }

    // The protocol mask the session gives the service (option 84) with
    // these settings; 0 when the system's versions are kept.
    static std::uint32_t ProtocolesTls(const TypeInfoCreationSessionClientsHttp& AInfo,
                                       bool AAnciennesVersions);

private:
    void AppliquerVersionsTls(bool AAnciennes);

    TypeInfoCreationSessionClientsHttp FInfoCreation;
    ICoucheWinhttp& FCouche;
    winhttp::HINTERNET FHandle = nullptr;
};

}  // namespace vx
