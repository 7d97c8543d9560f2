#pragma once
// The background refresh of the OAuth access token before a send: one
// request at a time on a secondary thread, its answer handled on the UI
// thread, the new tokens written back through the store.

#include <cstdint>

#include "foundation/core/Interface.h"

namespace vx {

class IStockageParametresInternet;
class ISessionsClientsHttp;

// What Actualiser answers.
enum TypeEtatActualisationJetonsOAuth : std::uint8_t {
    eajServeurEnvoie = 0,  // the server sends the mails: nothing to do
    eajIncomplet = 1,      // the SMTP settings are incomplete
    eajSansOAuth = 2,      // the account does not use OAuth
    eajJetonValide = 3,    // the token is valid (a refresh may have started)
    eajEnCours = 4,        // a refresh is running
    eajArretOuRefuse = 5,  // stopped, or the same request failed and waits
};

class IServiceVelmontActualisationJetonsOAuthSmtp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F2F6C1E-85CF-4EB5-BC6E-1D04B867370C}");
    virtual TypeEtatActualisationJetonsOAuth Actualiser(IStockageParametresInternet* AStockage,
                                                        ISessionsClientsHttp* ASessions) = 0;
    // The running request is not interrupted; none starts any more.
    virtual void Arreter() = 0;
    // A request thread exists.
    virtual bool EnCours() = 0;

protected:
    ~IServiceVelmontActualisationJetonsOAuthSmtp() = default;
};

}  // namespace vx
