#pragma once
// Why the server closes a client connection, and what a deactivation asks.
//
// TypeModeDeconnexionApplicatif and TypeContexteDesactivation are declared
// in Types_ClientServeur.vxd so that they travel with their descriptions; a
// context is built as TypeContexteDesactivation{AMotif, AVerifierClients}.

#include "foundation/values/Types_ClientServeur.vxd.h"
