#pragma once
// The users each notification is addressed to, once per user. A user or a
// notification that targets point to cannot be deleted before them.

#include <cstdint>

#include "users/tables/RattachementNotificationApplicative.h"
#include "users/tables/TableUTI_CibleNotificationApplicative.vxd.h"

namespace vx {

class TXiCibleNotificationApplicative_Base
    : public TXiRattacheNotificationApplicative<TypeCibleNotificationApplicative> {
public:
    // Not owned.
    TXiCibleNotificationApplicative_Base(TXiNotificationApplicative* ANotifications,
                                         TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiCibleNotificationApplicative_Base() override = default;

    TIndexComparaison_* FIndexNotificationUtilisateur = nullptr;
    TIndexComparaison_* FIndexUtilisateur = nullptr;
};

class TXiCibleNotificationApplicative : public TXiCibleNotificationApplicative_Base {
public:
    using TXiCibleNotificationApplicative_Base::TXiCibleNotificationApplicative_Base;

protected:
    ~TXiCibleNotificationApplicative() override = default;
};

}  // namespace vx
