#include "users/tables/TableUTI_SourceConnexionConnue.h"

#include <cstddef>

namespace vx {

PTypeInfo TypeInfo_TypeSourceConnexionConnue() {
    static const TTypeInfo t = [] {
        using T = TypeSourceConnexionConnue;
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeSourceConnexionConnue";
        r.Taille = sizeof(T);
        r.Champs = {
            {u"Ident", offsetof(T, Ident), TypeInfoCardinal(), {}},
            {u"NumeroUtilisateur", offsetof(T, NumeroUtilisateur), TypeInfoCardinal(), {}},
            {u"Genre", offsetof(T, Genre), TypeInfoDe<TypeGenreSourceConnexion>(), {}},
            {u"IdentifiantSysteme",
             offsetof(T, IdentifiantSysteme),
             TypeInfo_TypeChaineChiffree(),
             {}},
            {u"LibelleSysteme", offsetof(T, LibelleSysteme), TypeInfo_TypeChaineChiffree(), {}},
            {u"LibelleSaisi", offsetof(T, LibelleSaisi), TypeInfo_TypeChaineChiffree(), {}},
            {u"DatePremiereConnexion", offsetof(T, DatePremiereConnexion), TypeInfoTDateTime(), {}},
            {u"DateDerniereConnexion", offsetof(T, DateDerniereConnexion), TypeInfoTDateTime(), {}},
        };
        r.Operations = OperationsValeurDe<T>();
        return r;
    }();
    return &t;
}

TXiSourceConnexionConnue_Base::TXiSourceConnexionConnue_Base(TXiUtilisateur* AUtilisateurs)
    : FUtilisateurs(AUtilisateurs) {
    FIndexIdentifiantSysteme =
        CreerIndex(true, {u"NumeroUtilisateur", u"Genre", u"IdentifiantSysteme"});
    FIndexLibelles =
        CreerIndex(true, {u"NumeroUtilisateur", u"Genre", u"LibelleSysteme", u"LibelleSaisi"});
}

void TXiSourceConnexionConnue_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeSourceConnexionConnue>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroUtilisateur", FUtilisateurs, false);
}

}  // namespace vx
