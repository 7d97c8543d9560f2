#include "users/tables/TableUTI_PaysBU.h"

namespace vx {

TXiPaysBU_Base::TXiPaysBU_Base() {
    FIndexNom = CreerIndex(true, {u"Nom"});
    FIndexNationalite = CreerIndex(true, {u"Nationalite"});
}

std::uint32_t TXiPaysBU_Base::GetNumeroDeNom(const String& ANom) const {
    TypePaysBU cle;
    cle.Nom = ANom;
    return FIndexNom->RechercherPremier(&cle);
}

std::uint32_t TXiPaysBU_Base::GetNumeroDeNationalite(const String& ANationalite) const {
    TypePaysBU cle;
    cle.Nationalite = ANationalite;
    return FIndexNationalite->RechercherPremier(&cle);
}

}  // namespace vx
