#include "users/tables/TableUTI_RegionBU.h"

namespace vx {

TXiRegionBU_Base::TXiRegionBU_Base() {
    FIndexNom = CreerIndex(true, {u"Nom"});
}

std::uint32_t TXiRegionBU_Base::GetNumeroDeNom(const String& ANom) const {
    TypeRegionBU cle;
    cle.Nom = ANom;
    return FIndexNom->RechercherPremier(&cle);
}

}  // namespace vx
