#pragma once
// TServicesApplication: the process-wide registry of application services.
//
// Six lists, one per (kind, priority), made on first use and freed by the
// early class finalisers. Invoquer runs the services of one kind once, the
// priorities in order and each list in registration order, over a copy of
// the lists: a service may add or remove services (itself included) while
// it runs, and the change counts from the next invocation.
//
// Until the application says that its main loop runs the main-loop
// services (SetBouclePrincipaleApp), a service registered or invoked for
// dsiBouclePrincApp is taken as dsiIdle.
//
// Everything here runs on the main thread; nothing is locked.

#include "foundation/core/Interface.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/services/ServiceVelmont.h"

namespace vx {

class TServicesApplication : public TClasseFinalisableDe<TServicesApplication> {
public:
    TServicesApplication() = delete;

    // Registers the service (moving it when it was registered before) and,
    // with AActiverService, switches it on. True when it was not registered.
    static bool Ajouter(IServiceVelmont* AService, TypeDeclenchementServiceVelmont ADeclenchement,
                        TypePrioriteServiceVelmont APriorite, bool AActiverService);
    // Removes the service from every kind; True when it was registered.
    static bool Enlever(IServiceVelmont* AService);
    // Runs the active services of the kind once; True when every service
    // that ran answered True. An Exception raised by a service is swallowed
    // (that run counts for nothing); other exceptions go up. Sortir follows
    // every successful Entrer.
    static bool Invoquer(TypeDeclenchementServiceVelmont ADeclenchement);
    // How many runs of Invoquer are in progress on the main thread (nested
    // when a service waits): 0 outside the idle moments, where anything a
    // service will take at its next run is taken before the loop sleeps.
    static int ProfondeurInvocation();
    // Switches every service off and empties every list.
    static void Arreter();

    // Set by the application whose main loop runs the main-loop services.
    static void SetBouclePrincipaleApp(bool AActive);
    static bool GetBouclePrincipaleApp();

    // Frees the lists (registered with the early finalisers when they are made).
    static void Finaliser();
};

}  // namespace vx
