#pragma once
// The service operations a server entity asks of the Windows
// administration: creating (and starting) a server's service, starting,
// stopping and removing one by name. The Windows-administration tools,
// which run them with the rights they need, register their own
// implementation in the dictionary of extensions; without it the console
// calls the service manager itself, with the rights it has.

#include "application/services/ParametresServicesNT.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"

namespace vx {

class IConfigAdminServicesWindows : public IInterface {
public:
    // This project's own GUID: the interface is internal to a process.
    static constexpr TGUID IID = Guid("{0B7E5D3A-6C21-4F9E-8A47-2D95C1E3F608}");
    // True when the service is installed (and running, with ADemarrer).
    virtual bool CreerServiceWindows(IParametresServicesNT& AParametres, bool ADemarrer) = 0;
    // True when the service got to the state asked for.
    virtual bool DemarrerServiceWindowsParNom(const String& ANom) = 0;
    virtual bool ArreterServiceWindowsParNom(const String& ANom) = 0;
    virtual bool SupprimerServiceWindowsParNom(const String& ANom) = 0;

protected:
    ~IConfigAdminServicesWindows() = default;
};

// The least build: the service manager called directly, its waits through
// AAttente.
class TConfigAdminServicesWindowsDirecte
    : public Implements<TObjetInterfacable, IConfigAdminServicesWindows> {
public:
    explicit TConfigAdminServicesWindowsDirecte(RefPtr<IAttente> AAttente)
        : FAttente(std::move(AAttente)) {}
    bool CreerServiceWindows(IParametresServicesNT& AParametres, bool ADemarrer) override;
    bool DemarrerServiceWindowsParNom(const String& ANom) override;
    bool ArreterServiceWindowsParNom(const String& ANom) override;
    bool SupprimerServiceWindowsParNom(const String& ANom) override;

private:
    bool ChangerEtat(const String& ANom, std::uint32_t AEtat);

    RefPtr<IAttente> FAttente;
};

// The registered implementation, else the least build over AAttente.
RefPtr<IConfigAdminServicesWindows> ConfigAdminServicesWindows(const RefPtr<IAttente>& AAttente);

}  // namespace vx
