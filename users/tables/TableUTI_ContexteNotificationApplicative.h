#pragma once
// The contexts of the notifications: the object each is about, in the
// table its kind designates (the base associates GContexteNotif_Utilisateur
// with the users table), with opaque data.

#include <cstdint>

#include "users/tables/RattachementNotificationApplicative.h"
#include "users/tables/TableUTI_ContexteNotificationApplicative.vxd.h"

namespace vx {

class TXiContexteNotificationApplicative_Base
    : public TXiRattacheNotificationApplicative<TypeContexteNotificationApplicative> {
public:
    // Not owned.
    TXiContexteNotificationApplicative_Base(TXiNotificationApplicative* ANotifications,
                                            TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiContexteNotificationApplicative_Base() override = default;

    TIndexComparaison_* FIndexNotification = nullptr;
    TIndexComparaison_* FIndexContexte = nullptr;
};

class TXiContexteNotificationApplicative : public TXiContexteNotificationApplicative_Base {
public:
    using TXiContexteNotificationApplicative_Base::TXiContexteNotificationApplicative_Base;

protected:
    ~TXiContexteNotificationApplicative() override = default;
};

}  // namespace vx
