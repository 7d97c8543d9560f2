#include "console/demarrage/ServicesHttpConsole.h"

#include "http/sessions/SessionsApplication.h"
#include "http/thread/RequetesHttpThreadApplication.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

// The console names its machine in its user agent: the servers' logs then
// tell which workstation asked.
TServicesHttpConsole::TServicesHttpConsole(IInformationApplication& AInformation,
                                           IDossierSpecial& ADossierSpecial)
    : FSessions(CreerSessionsPourApplication(AInformation, ADossierSpecial, true)) {
    TSingletonDictionnaireExtensions::AjouterExtensions({ISessionsClientsHttp::IID},
                                                        FSessions.get());
    InscrireFabriqueRequetesHttpThread();
}

// The maker goes first: no request starts on sessions about to go.
TServicesHttpConsole::~TServicesHttpConsole() {
    RetirerFabriqueRequetesHttpThread();
    TSingletonDictionnaireExtensions::SupprimerExtension(ISessionsClientsHttp::IID);
}

}  // namespace vx
