#include "users/tables/TableUTI_NotificationApplicative.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

PTypeInfo TypeInfo_TypeNotificationApplicativeCP() {
    using N = TypeNotificationApplicativeCP;
    static const TTypeInfo t = DescriptionEnregistrement<N>(
        u"TypeNotificationApplicativeCP",
        {
            {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
            {u"GenreNotifApp",
             offsetof(N, GenreNotifApp),
             TypeInfo_TypeGenreNotificationApplicative(),
             {}},
            {u"Titre", offsetof(N, Titre), TypeInfoDe<TypeChaineChiffree>(), {}},
            {u"Message", offsetof(N, Message), TypeInfoDe<TypeChaineChiffree>(), {}},
            {u"DateExpiration", offsetof(N, DateExpiration), TypeInfoTDateTime(), {}},
            {u"DateCreation", offsetof(N, DateCreation), TypeInfoTDateTime(), {}},
        });
    return &t;
}

TXiNotificationApplicativeCP_Base::TXiNotificationApplicativeCP_Base() {
    FIndexGenreTitre = CreerIndex(false, {u"GenreNotifApp", u"Titre"});
    FIndexDateCreation = CreerIndex(false, {u"DateCreation"});
}

}  // namespace vx
