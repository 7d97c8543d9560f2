#pragma once
// The delegation services of a web server as a console calls them: the
// management of the configurations and the checks of an identity
// provider's metadata address with the notifications that answer them
// (ServicesDelegationAS.vxd; the check services and their notifications
// have this system's own identifiers).

#include "http/delegation/ParametresDelegationCas.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"
#include "http/delegation/ServicesDelegationAS.vxd.h"
#include "http/delegation/Type_ParamAuthWsFed.h"
#include "users/delegation/RecordsDelegationAS.h"
