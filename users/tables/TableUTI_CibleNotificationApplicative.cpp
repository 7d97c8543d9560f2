#include "users/tables/TableUTI_CibleNotificationApplicative.h"

namespace vx {

TXiCibleNotificationApplicative_Base::TXiCibleNotificationApplicative_Base(
    TXiNotificationApplicative* ANotifications, TXiUtilisateur* AUtilisateurs)
    : FNotifications(ANotifications), FUtilisateurs(AUtilisateurs) {
    FIndexNotificationUtilisateur =
        CreerIndex(true, {u"NumeroNotificationApplicative", u"NumeroUtilisateur"});
    FIndexUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"});
}

void TXiCibleNotificationApplicative_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeCibleNotificationApplicative>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroNotificationApplicative", FNotifications, false);
    DeclarerReferences(u"NumeroUtilisateur", FUtilisateurs, false);
}

}  // namespace vx
