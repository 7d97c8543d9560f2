#include "users/tables/TableUTI_SousFamilleBU.h"

namespace vx {

TXiSousFamilleBU_Base::TXiSousFamilleBU_Base(TXiFamilleBU* AFamilles) : FFamilles(AFamilles) {
    FIndexFamilleNom = CreerIndex(true, {u"NumeroFamille", u"Nom"});
    FIndexGUID = CreerIndex(true, {u"GUID"});
}

void TXiSousFamilleBU_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeSousFamilleBU>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroFamille", FFamilles, false);
}

std::vector<std::uint32_t> TXiSousFamilleBU::GetNumerosDeFamille(std::uint32_t AFamille) const {
    TypeSousFamilleBU cle;
    cle.NumeroFamille = AFamille;
    return FIndexFamilleNom->RechercherTous(&cle, 1);
}

}  // namespace vx
