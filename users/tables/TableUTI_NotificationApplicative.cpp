#include "users/tables/TableUTI_NotificationApplicative.h"

#include <cstddef>

namespace vx {

PTypeInfo TypeInfo_TypeNotificationApplicativeCP() {
    static const TTypeInfo t = [] {
        using N = TypeNotificationApplicativeCP;
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeNotificationApplicativeCP";
        r.Taille = sizeof(N);
        r.Operations = OperationsValeurDe<N>();
        r.Champs = {
            {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
            {u"GenreNotifApp",
             offsetof(N, GenreNotifApp),
             TypeInfo_TypeGenreNotificationApplicative(),
             {}},
            {u"Titre", offsetof(N, Titre), TypeInfoDe<TypeChaineChiffree>(), {}},
            {u"Message", offsetof(N, Message), TypeInfoDe<TypeChaineChiffree>(), {}},
            {u"DateExpiration", offsetof(N, DateExpiration), TypeInfoTDateTime(), {}},
            {u"DateCreation", offsetof(N, DateCreation), TypeInfoTDateTime(), {}},
        };
        return r;
    }();
    return &t;
}

TXiNotificationApplicativeCP_Base::TXiNotificationApplicativeCP_Base() {
    FIndexGenreTitre = CreerIndex(false, {u"GenreNotifApp", u"Titre"});
    FIndexDateCreation = CreerIndex(false, {u"DateCreation"});
}

}  // namespace vx
