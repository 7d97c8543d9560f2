#include "users/tables/TableUTI_CibleNotificationApplicative.h"

namespace vx {

TXiCibleNotificationApplicative_Base::TXiCibleNotificationApplicative_Base(
    TXiNotificationApplicative* ANotifications, TXiUtilisateur* AUtilisateurs)
    : TXiRattacheNotificationApplicative(ANotifications, AUtilisateurs) {
    FIndexNotificationUtilisateur =
        CreerIndex(true, {u"NumeroNotificationApplicative", u"NumeroUtilisateur"});
    FIndexUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"});
}

void TXiCibleNotificationApplicative_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiRattacheNotificationApplicative::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroUtilisateur", FUtilisateurs, false);
}

}  // namespace vx
