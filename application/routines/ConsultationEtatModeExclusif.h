#pragma once
// The exclusive-mode declarations live with the database, which checks
// them before server calls; kept here for the application's own users.

#include "database/base/ConsultationEtatModeExclusif.h"
