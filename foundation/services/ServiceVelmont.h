#pragma once
// Application services: small objects that the main thread runs again and
// again at its idle moments (TServicesApplication holds them), and the base
// of a service that is never run inside itself.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IServiceVelmont : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
    // The service wants to be run.
    virtual bool EstActif() = 0;
    virtual void SetActif(bool AActif) = 0;
    // One step: True when the service has no more immediate work, False when
    // it wants to be run again at once.
    virtual bool Executer() = 0;
    // True when the service may be run now, and marks it as running.
    virtual bool Entrer() = 0;
    // Ends a run that a successful Entrer began.
    virtual void Sortir() = 0;
};

// When a service is run: at each idle moment of the main loop, or from the
// application's idle handler.
enum TypeDeclenchementServiceVelmont : std::uint8_t { dsiBouclePrincApp = 0, dsiIdle = 1 };
// Order within one kind.
enum TypePrioriteServiceVelmont : std::uint8_t {
    psiEnPremier = 0,
    psiIndifferent = 1,
    psiEnDernier = 2
};

// A service that a run of the main loop inside its own Executer (a modal
// wait) does not run again: the inner invocation skips it, silently.
class TServiceVelmontNonReentrant : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    using Implements::Implements;

    bool EstActif() override { return FActif; }
    void SetActif(bool AActif) override { FActif = AActif; }
    bool Executer() override = 0;
    bool Entrer() override;
    void Sortir() override { --FCompteurEntrees; }

private:
    bool FActif = false;
    int FCompteurEntrees = 0;
};

}  // namespace vx
