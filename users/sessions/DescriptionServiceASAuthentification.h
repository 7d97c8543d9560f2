#pragma once
// The description of the administration server's authentication service
// that the serving proxy and the client's proxy share (their flags must be
// equal, or the call is refused).
//
// Every method but the login goes under the default channel key and reads
// no annex data: a client calls them before anyone authenticated it, and
// a channel hands the service out to such a client (the methods' flags say
// so). The login comes under the key the authentication's answer gives.

#include "invocation/descriptions/InfoServiceInvocable.h"

namespace vx {

RefPtr<IInfoServiceInvocable> DescriptionServiceASAuthentification();

}  // namespace vx
