#pragma once
// The test server's user sessions: a sessions manager on its peer, whose
// calls then carry the login token in their annex data and run with the
// token's session current (refused without a token), and
// IServiceSessionsEssai to open sessions and see the current one.
//
// Identities: the application's own session, the anonymous server
// administrator (ident -2, only for a client of the server end of the pipe,
// with its stop right) and any other user of kind 0 as a super
// administrator of the server. Such a user is looked up by ident in the
// server's users database, whose rules give his security rights
// (IDroitGestionSecuriteUTI: his own user, and the users whose security he
// may manage there).

#include "invocation/interlocuteur/Interlocuteur.h"

namespace vx::essai {

class TBaseUtilisateursEssai;

// Sets APeer's annex-data handler and adds the service to its proxies. The
// peers of one server share the holder of the current session, which ABase
// then reads (TBaseUtilisateursEssai::Sessions).
void ActiverSessionsUtilisateursEssai(TInterlocuteur& APeer, TBaseUtilisateursEssai& ABase);

}  // namespace vx::essai
