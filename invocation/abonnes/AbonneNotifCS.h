#pragma once
// The notifiers of a peer subscriber (AbonneurInterlocuteur.h): told when a
// peer offering their server function connects or disconnects.
// TAbonneNotifCS remembers the last peer announced as connected, so that
// the end of the subscriber (a connection change without peer) reaches its
// descendant with that peer.

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class IAbonneNotifCS : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{2F6A9D41-7B3E-4C85-A0D2-5E8F1B7C3A96}");
    // AInterlocuteur nil with AConnecte False: the subscriber has ended.
    virtual void SurChangementConnexion(bool AConnecte,
                                        const RefPtr<IInterlocuteur>& AInterlocuteur) = 0;

protected:
    ~IAbonneNotifCS() = default;
};

class TAbonneNotifCS : public Implements<TObjetInterfacable, IAbonneNotifCS> {
public:
    using Implements::Implements;

    void SurChangementConnexion(bool AConnecte,
                                const RefPtr<IInterlocuteur>& AInterlocuteur) override;

    const RefPtr<IInterlocuteur>& InterlocuteurMemorise() const { return FInterlocuteur; }

protected:
    // Always with a peer: the one connected, or the one gone.
    virtual void TraiterChangementConnexion(bool AConnecte,
                                            const RefPtr<IInterlocuteur>& AInterlocuteur) = 0;

private:
    RefPtr<IInterlocuteur> FInterlocuteur;
};

}  // namespace vx
