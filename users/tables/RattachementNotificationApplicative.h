#pragma once
// The base of the tables whose records hang on one notification and point
// to users or to objects of the users base: a notification they point to
// cannot be deleted before them.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_NotificationApplicative.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

template <class TRecord>
class TXiRattacheNotificationApplicative : public TXiClientServeur<TRecord> {
public:
    // Not owned.
    TXiRattacheNotificationApplicative(TXiNotificationApplicative* ANotifications,
                                       TXiUtilisateur* AUtilisateurs)
        : FNotifications(ANotifications), FUtilisateurs(AUtilisateurs) {}

    void FinDeclarationReferences(std::int32_t ARang) override {
        TXiClientServeur<TRecord>::FinDeclarationReferences(ARang);
        this->DeclarerReferences(u"NumeroNotificationApplicative", FNotifications, false);
    }

protected:
    ~TXiRattacheNotificationApplicative() override = default;

    TXiNotificationApplicative* FNotifications;
    TXiUtilisateur* FUtilisateurs;
};

}  // namespace vx
