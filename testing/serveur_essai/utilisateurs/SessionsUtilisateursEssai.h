#pragma once
// The test server's user sessions: a sessions manager on its peer, whose
// calls then carry the login token in their annex data and run with the
// token's session current (refused without a token), and
// IServiceSessionsEssai to open sessions and see the current one.
//
// Identities: the application's own session, the anonymous server
// administrator (ident -2, only for a client of the server end of the pipe,
// with its stop right) and any other user of kind 0 as a super
// administrator of the server.

#include "invocation/interlocuteur/Interlocuteur.h"

namespace vx::essai {

// Sets APeer's annex-data handler and adds the service to its proxies.
void ActiverSessionsUtilisateursEssai(TInterlocuteur& APeer);

}  // namespace vx::essai
