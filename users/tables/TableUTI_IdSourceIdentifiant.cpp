#include "users/tables/TableUTI_IdSourceIdentifiant.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

PTypeInfo TypeInfo_TypeIdSourceIdentifiant() {
    using T = TypeIdSourceIdentifiant;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeIdSourceIdentifiant",
        {
            {u"Ident", offsetof(T, Ident), TypeInfoCardinal(), {}},
            {u"NumeroUtilisateur", offsetof(T, NumeroUtilisateur), TypeInfoCardinal(), {}},
            {u"SourceIdentifiant",
             offsetof(T, SourceIdentifiant),
             TypeInfoDe<TypeSrcIdentifiant>(),
             {}},
            {u"Identifiant", offsetof(T, Identifiant), TypeInfo_TypeLoginChiffre(), {}},
        });
    return &t;
}

TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base(TXiUtilisateur* AUtilisateurs)
    : FUtilisateurs(AUtilisateurs) {
    // Before the indexes, which take the field's comparer when made. What a
    // source returns may differ from what was stored in letter case or
    // accents: both are ignored, whatever the options the values carry.
    GetInfosChamps().GetInfoChamp(u"Identifiant")->FComparateur =
        CreerComparateur(&TypeLoginChiffre::ComparerLoginsPourTriParAdresse);
    FIndexSourceIdentifiant = CreerIndex(true, {u"SourceIdentifiant", u"Identifiant"});
    FIndexUtilisateurSource = CreerIndex(true, {u"NumeroUtilisateur", u"SourceIdentifiant"});
}

void TXiIdSourceIdentifiant_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeIdSourceIdentifiant>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroUtilisateur", FUtilisateurs, false);
}

std::uint32_t TXiIdSourceIdentifiant::GetNumeroDIdentifiant(
    TypeSrcIdentifiant ASource, const TypeLoginChiffre& AIdentifiant) const {
    TypeIdSourceIdentifiant cle;
    cle.SourceIdentifiant = ASource;
    cle.Identifiant = AIdentifiant;
    return FIndexSourceIdentifiant->RechercherPremier(&cle);
}

std::uint32_t TXiIdSourceIdentifiant::GetNumeroDeUtilisateurEtSource(
    std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource) const {
    TypeIdSourceIdentifiant cle;
    cle.NumeroUtilisateur = AUtilisateur;
    cle.SourceIdentifiant = ASource;
    return FIndexUtilisateurSource->RechercherPremier(&cle);
}

std::uint32_t TXiIdSourceIdentifiant::GetNumeroUtilisateurDIdentifiant(
    TypeSrcIdentifiant ASource, const TypeLoginChiffre& AIdentifiant) const {
    const std::uint32_t numero = GetNumeroDIdentifiant(ASource, AIdentifiant);
    if (numero == 0) return 0;
    return Contenu(numero)->NumeroUtilisateur;
}

}  // namespace vx
