#include "users/tables/TableUTI_ContexteNotificationApplicative.h"

namespace vx {

TXiContexteNotificationApplicative_Base::TXiContexteNotificationApplicative_Base(
    TXiNotificationApplicative* ANotifications, TXiUtilisateur* AUtilisateurs)
    : TXiRattacheNotificationApplicative(ANotifications, AUtilisateurs) {
    FIndexNotification = CreerIndex(false, {u"NumeroNotificationApplicative"});
    FIndexContexte = CreerIndex(false, {u"GenreContexte", u"NumeroContexte"});
}

void TXiContexteNotificationApplicative_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiRattacheNotificationApplicative::FinDeclarationReferences(ARang);
    DeclarerReferencesParGenre(TypeInfoDe<TypeGenreContexteNotifApp>(), false, u"NumeroContexte",
                               u"GenreContexte", false);
}

}  // namespace vx
