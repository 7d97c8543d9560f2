#include "users/tables/TableUTI_VilleBU.h"

namespace vx {

TXiVilleBU_Base::TXiVilleBU_Base() {
    FIndexNom = CreerIndex(true, {u"Nom"});
}

std::uint32_t TXiVilleBU_Base::GetNumeroDeNom(const String& ANom) const {
    TypeVilleBU cle;
    cle.Nom = ANom;
    return FIndexNom->RechercherPremier(&cle);
}

}  // namespace vx
