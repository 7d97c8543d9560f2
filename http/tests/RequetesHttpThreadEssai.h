#pragma once
// What the program's start-up gives the lower layers' requests, for one
// test: a sessions object on a configuration folder of its own, registered
// under ISessionsClientsHttp, and the request thread's maker. Both are taken
// back at the end.

#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "http/thread/RequetesHttpThreadApplication.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/EnvironnementSessionsHttp.h"

namespace vx::tests {

class TRequetesHttpThreadInscrites {
public:
    TRequetesHttpThreadInscrites()
        : FObjet(Creer<TSessionsClientsHttp>(FEnv.DossierCommun(), String(u"Essai/1.0"))),
          FSessions(FObjet) {
        TSingletonDictionnaireExtensions::AjouterExtensions({ISessionsClientsHttp::IID},
                                                            FSessions.get());
        InscrireFabriqueRequetesHttpThread();
    }
    ~TRequetesHttpThreadInscrites() {
        RetirerFabriqueRequetesHttpThread();
        TSingletonDictionnaireExtensions::SupprimerExtension(ISessionsClientsHttp::IID);
    }
    TSessionsClientsHttp& Sessions() { return *FObjet; }

private:
    TEnvironnementSessionsHttp FEnv;
    TSessionsClientsHttp* FObjet;
    RefPtr<ISessionsClientsHttp> FSessions;
};

}  // namespace vx::tests
