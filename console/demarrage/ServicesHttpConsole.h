#pragma once
// The console's HTTP services, registered at its start and taken back at
// its end, for the program's whole life:
// - its sessions object, under ISessionsClientsHttp in the process's
//   dictionary of extensions, on the configuration file of the product's
//   folder "Commun", its user agent ending with the machine's name. It is
//   the base class for now, which never asks the user for a proxy's
//   credentials (stored ones are used);
// - the request thread's maker, so that the layers below the HTTP client
//   (the language module's update, error reports) send their requests
//   through those sessions.
//
//   TServicesHttpConsole http(*information, *dossiers);  // raises when the
//                                                        // file cannot be read
//
// Main thread only, as the dictionary is.

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "http/sessions/SessionsClientsHttp.h"

namespace vx {

class TServicesHttpConsole {
public:
    // Raises what making the sessions raises (an unreadable configuration),
    // registering nothing then.
    TServicesHttpConsole(IInformationApplication& AInformation, IDossierSpecial& ADossierSpecial);
    ~TServicesHttpConsole();
    TServicesHttpConsole(const TServicesHttpConsole&) = delete;
    TServicesHttpConsole& operator=(const TServicesHttpConsole&) = delete;

    ISessionsClientsHttp* Sessions() const { return FSessions.get(); }

private:
    RefPtr<ISessionsClientsHttp> FSessions;
};

}  // namespace vx
