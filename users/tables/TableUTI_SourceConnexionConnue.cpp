#include "users/tables/TableUTI_SourceConnexionConnue.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

PTypeInfo TypeInfo_TypeSourceConnexionConnue() {
    using T = TypeSourceConnexionConnue;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeSourceConnexionConnue",
        {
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
        });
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
