#pragma once
// The transport of a local peer (a connector over a communication service
// or the network) and the factory of invokers bound to a peer that the
// connector hands out.

#include <cstdint>

#include "invocation/proxies/ProxyServiceInvocable.h"

namespace vx {

class IInterlocuteur;

class IFabriqueInvocateursInterlocuteurs : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{2C5A8E31-94B7-4D06-8F1A-7E3B6C0D9A25}");
    // An invoker that sends the calls of a proxy from APeer to ACible.
    virtual RefPtr<IInvocateurService> CreerInvocateur(IInterlocuteur* APeer, const TGUID& ACible,
                                                       std::uint32_t ANumero,
                                                       std::int32_t AAutorisations) = 0;

protected:
    ~IFabriqueInvocateursInterlocuteurs() = default;
};

class IConnecteurInterlocuteur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0481516F-EE93-4486-9FBB-4D8C77DC26AC}");
    virtual bool EstActif() = 0;
    virtual void Activer(bool AActif) = 0;
    virtual RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;

protected:
    ~IConnecteurInterlocuteur() = default;
};

}  // namespace vx
