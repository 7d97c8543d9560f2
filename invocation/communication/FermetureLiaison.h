#pragma once
// Closing a link to a peer over a communication service: the connector
// stopped, the peer disconnected, and the proxies that hold the service's
// objects emptied, so that nothing of the link keeps them alive. A failure
// of the connector or of the peer is dropped (traced under AOu): the link
// is closing whatever they answer. Either may be nil.
//
//   FermerLiaison(FConnecteur.get(), FPeer.get(), u"TMaLiaison.Arreter");

#include "foundation/core/Types.h"

namespace vx {

class TConnecteurServiceCommunication;
class TInterlocuteurServiceCommunication;

void FermerLiaison(TConnecteurServiceCommunication* AConnecteur,
                   TInterlocuteurServiceCommunication* APeer, StringView AOu);

}  // namespace vx
