#pragma once
// TServiceVelmontActualisationJetonsOAuthSmtp: before each send, renews
// the access token when it expires within five minutes, on a secondary
// thread, and writes the new tokens back through the store on the UI thread
// (at idle time, once the thread has ended).
//
// A request is identified by the token endpoint and the SHA-256 of its
// body. After a network failure the same request waits ten minutes; after a
// refusal it is never sent again until the settings change (another client
// secret or refresh token makes another body). One request at a time.

#include <array>
#include <cstdint>
#include <limits>

#include "http/thread/ThreadRequeteHttpSessions.h"
#include "mail/stockage/I_ServiceActualisationJetonsOAuthSmtp.h"
#include "mail/stockage/I_StockageParametresInternet.h"

namespace vx {

class TServiceVelmontActualisationJetonsOAuthSmtp
    : public Implements<http::TServiceRequeteHttpThreadSecondaire,
                        IServiceVelmontActualisationJetonsOAuthSmtp> {
public:
    // A token that expires within this delay is renewed.
    static constexpr std::int64_t kAvanceActualisationMs = 300000;
    // After a network failure, the same request waits this long.
    static constexpr std::int64_t kDelaiApresEchecReseauMs = 600000;
    static constexpr std::int64_t kJamais = std::numeric_limits<std::int64_t>::max();

    TypeEtatActualisationJetonsOAuth Actualiser(IStockageParametresInternet* AStockage,
                                                ISessionsClientsHttp* ASessions) override;
    void Arreter() override { FArret = true; }
    bool EnCours() override { return EstActif(); }

protected:
    void SurFinRequete(const Octets& AReponse, const String& AStatut, const String& AStrStatut,
                       const String& ATypeMime, std::exception_ptr& AErreur) override;
    void ApresTraitement() override;

private:
    using Empreinte = std::array<std::uint8_t, 32>;
    static Empreinte EmpreinteCorps(const String& ACorps);

    RefPtr<IStockageParametresInternet> FStockage;
    RefPtr<ISessionsClientsHttp> FSessions;
    String FUrl;
    Empreinte FEmpreinte{};
    // The same request is not sent again before this tick.
    std::int64_t FPasAvant = 0;
    bool FArret = false;
};

RefPtr<IServiceVelmontActualisationJetonsOAuthSmtp> CreerServiceActualisationJetonsOAuthSmtp();

}  // namespace vx
