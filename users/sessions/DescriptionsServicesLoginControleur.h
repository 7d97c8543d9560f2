#pragma once
// The descriptions of the controller's login-side services that take a
// callback: the serving side builds them (a type description cannot say
// that an interface parameter is to be called back) and sends them to its
// clients, and tests that serve them in-process use the same ones.

#include "invocation/descriptions/InfoServiceInvocable.h"

namespace vx {

RefPtr<IInfoServiceInvocable> DescriptionServiceRecupBaseUtilisateurs();
RefPtr<IInfoServiceInvocable> DescriptionServiceSignalementCallbackRaisonDeconnexion();

}  // namespace vx
