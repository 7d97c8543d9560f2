#pragma once
// The descriptions of the controller's login-side services whose methods
// carry more than their types say (flags, callbacks): the serving side
// builds them (a type description cannot say that an interface parameter
// is to be called back) and sends them to its clients.

#include "invocation/descriptions/InfoServiceInvocable.h"

namespace vx {

// The login's challenge, identification and proof go under the default
// channel key and read no annex data: no one is authenticated yet. The
// rest comes under the key the proof's answer gives.
RefPtr<IInfoServiceInvocable> DescriptionServiceLoginVelmont();
RefPtr<IInfoServiceInvocable> DescriptionServiceRecupBaseUtilisateurs();
RefPtr<IInfoServiceInvocable> DescriptionServiceSignalementCallbackRaisonDeconnexion();

}  // namespace vx
