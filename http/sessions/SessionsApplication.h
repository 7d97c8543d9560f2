#pragma once
// The application's sessions object, made from what the program knows of
// itself: the user agent from its identity and the system's description,
// the configuration file in the product's shared folder "Commun".

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "http/sessions/SessionsClientsHttp.h"

namespace vx {

// The user agent of the program's sessions; with AAvecNomMachine, the
// machine's full name ends it.
String UserAgentApplication(IInformationApplication& AInformation, bool AAvecNomMachine);

// The folder of the configuration file every program of the product
// shares (created when missing), ending with the path separator.
String DossierConfigClientsHttp(IDossierSpecial& ADossierSpecial);

// Starts the configuration thread (raising its exception when the file
// cannot be read) and returns the new object, which the caller registers.
RefPtr<ISessionsClientsHttp> CreerSessionsPourApplication(IInformationApplication& AInformation,
                                                          IDossierSpecial& ADossierSpecial,
                                                          bool AAvecNomMachine);

}  // namespace vx
