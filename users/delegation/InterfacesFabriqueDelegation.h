#pragma once
// What the protocol modules register with the delegation factory. Only the
// settings instantiator has a fixed operation here; the delegation, its
// client and its common settings are run by the server's modules, so the
// console knows them by name and GUID alone.

#include "foundation/objects/ObjetInterfacable.h"
#include "users/delegation/InterfacesParametresDelegation.h"

namespace vx {

class IParametresCommunDelegationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B4035756-3F48-4267-9DED-628A7E92AF36}");
};

class IDelegationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C8491CAD-9969-4F18-9D0D-D489FA65766D}");
};

// The client side of a delegation; no operation of its own here.
class TClientAuthentification : public TObjetInterfacable {
    VX_CLASSE(TClientAuthentification, TObjetInterfacable)

public:
    using TObjetInterfacable::TObjetInterfacable;
};

class IInstanciateurParametresDelegationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C87CD92E-C09B-4B97-9FEC-B5555B904604}");
    virtual PParametresDelegationAuthentification Instancier(const TGUID& AIdParametres,
                                                             const String& ANom,
                                                             const TGUID& AIdSourceIdentifiant) = 0;
};

class IInstanciateurDelegationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{691D0665-D94A-4D20-B2DA-7EAD5E4B6173}");
    virtual RefPtr<IDelegationAuthentification> Instancier(
        TypeDelegationClient ADelegationClient, IParametresDelegationAuthentification* AParametres,
        IParametresCommunDelegationAuthentification* AParametresCommuns) = 0;
};

class IInstanciateurClientAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C9510DF8-C67C-4343-A043-9D0BC20204F8}");
    // The new client belongs to the caller.
    virtual TClientAuthentification* Instancier(IParametresDelegationAuthentification* AParametres,
                                                ICustomJournal* ACustomJournal) = 0;
};

class IAccesseurEspacesModesDeLogin : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E1EB1BB1-B770-4598-9B95-FB9F4B4397F7}");
    virtual TypeModesDeLogin GetModesDeLogin() = 0;
    virtual TypeOrdinauxEspaces GetEspaces() = 0;
};

}  // namespace vx
