#pragma once
// What a screen of the users database's security needs of the console's
// link to a server: the console's copy of the server's users database
// (whose peer offers the server's services) and the session the console
// works under there.
//
// TContexteSessionBaseUTI holds both; without a session of its own it
// answers the base's current one. It follows the base's life: once the
// console frees the base, it answers no base (and no session of the base),
// so a screen still open over it reports the base as not loaded.

#include <memory>

#include "database/base/SessionsUtilisateurs.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TBaseXiUTI;

class IContexteSessionBaseUTI : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E5B18372-70E6-4E40-86F0-97627097B169}");
    // Nil when the console holds no base of that server.
    virtual TBaseXiUTI* GetBaseUTI() = 0;
    // Nil without a session.
    virtual RefPtr<ISessionUtilisateur> GetSession() = 0;

protected:
    ~IContexteSessionBaseUTI() = default;
};

class TContexteSessionBaseUTI : public Implements<TObjetInterfacable, IContexteSessionBaseUTI> {
public:
    explicit TContexteSessionBaseUTI(TBaseXiUTI* ABase,
                                     RefPtr<ISessionUtilisateur> ASession = nullptr);

    TBaseXiUTI* GetBaseUTI() override { return *FBase; }
    RefPtr<ISessionUtilisateur> GetSession() override;

private:
    // The base while it lives; emptied as the base is freed.
    std::shared_ptr<TBaseXiUTI*> FBase;
    RefPtr<ISessionUtilisateur> FSession;
};

}  // namespace vx
