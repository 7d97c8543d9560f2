#include "users/tables/TableUTI_RelationFamilleBU.h"

#include "database/tables/ParcoursIndexXi.h"

namespace vx {

namespace {

TypeRelationFamilleBU Cle(TypeGenreFamilleBU AGenre, std::uint32_t AElement,
                          std::uint32_t AFamille) {
    TypeRelationFamilleBU cle;
    cle.GenreElement = AGenre;
    cle.NumeroElement = AElement;
    cle.NumeroFamille = AFamille;
    return cle;
}

}  // namespace

TXiRelationFamilleBU_Base::TXiRelationFamilleBU_Base(TXiFamilleBU* AFamilles,
                                                     TXiGroupeUtilisateurs* AGroupes,
                                                     TXiSousFamilleBU* ASousFamilles,
                                                     TXiUtilisateur* AUtilisateurs)
    : FFamilles(AFamilles),
      FGroupes(AGroupes),
      FSousFamilles(ASousFamilles),
      FUtilisateurs(AUtilisateurs) {
    FIndexElement = CreerIndex(
        true, {u"GenreElement", u"NumeroElement", u"NumeroFamille", u"NumeroSousFamille"});
    FIndexFamille = CreerIndex(false, {u"NumeroFamille", u"GenreElement"});
    FIndexSousFamille = CreerIndex(false, {u"NumeroSousFamille"});
}

void TXiRelationFamilleBU_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeRelationFamilleBU>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroFamille", FFamilles, false);
    DeclarerReferences(u"NumeroSousFamille", FSousFamilles, false);
    // The element's table is the one the base associates with its kind.
    DeclarerReferencesParGenre(TypeInfoDe<TypeGenreFamilleBU>(), false, u"NumeroElement",
                               u"GenreElement", false);
}

std::uint32_t TXiRelationFamilleBU::GetNumeroRelation(TypeGenreFamilleBU AGenre,
                                                      std::uint32_t AElement,
                                                      std::uint32_t AFamille,
                                                      std::uint32_t ASousFamille) const {
    TypeRelationFamilleBU cle = Cle(AGenre, AElement, AFamille);
    cle.NumeroSousFamille = ASousFamille;
    return FIndexElement->RechercherPremier(&cle);
}

std::vector<std::uint32_t> TXiRelationFamilleBU::GetNumerosDeFamille(std::uint32_t AFamille) const {
    TypeRelationFamilleBU cle;
    cle.NumeroFamille = AFamille;
    return FIndexFamille->RechercherTous(&cle, 1);
}

std::vector<std::uint32_t> TXiRelationFamilleBU::GetNumerosDeSousFamille(
    std::uint32_t ASousFamille) const {
    TypeRelationFamilleBU cle;
    cle.NumeroSousFamille = ASousFamille;
    return FIndexSousFamille->RechercherTous(&cle);
}

std::vector<std::uint32_t> TXiRelationFamilleBU::GetNumerosDElement(
    std::uint32_t AFamille, std::uint32_t AElement, TypeGenreFamilleBU AGenre) const {
    const TypeRelationFamilleBU cle = Cle(AGenre, AElement, AFamille);
    return FIndexElement->RechercherTous(&cle, 3);
}

std::vector<std::uint32_t> TXiRelationFamilleBU::GetSousFamillesDElement(
    std::uint32_t AFamille, std::uint32_t AElement, TypeGenreFamilleBU AGenre) const {
    // The sub-family is the last key of the element index: the walk meets
    // them in ascending order.
    const TypeRelationFamilleBU cle = Cle(AGenre, AElement, AFamille);
    std::vector<std::uint32_t> r;
    TParcoursIndexXi parcours;
    parcours.DebuterSurCle(FIndexElement, &cle, 3);
    TypeRelationFamilleBU relation;
    while (parcours.SuivantLire(&relation) && parcours.CorrespondCle(&cle, 3))
        if (r.empty() || r.back() != relation.NumeroSousFamille)
            r.push_back(relation.NumeroSousFamille);
    return r;
}

}  // namespace vx
