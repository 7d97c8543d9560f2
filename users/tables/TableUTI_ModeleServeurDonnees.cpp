#include "users/tables/TableUTI_ModeleServeurDonnees.h"

namespace vx {

TXiModeleServeurDonnees_Base::TXiModeleServeurDonnees_Base() {
    FIndexNom = CreerIndex(true, {u"NomModeleServeurDonnees"});
}

std::uint32_t TXiModeleServeurDonnees_Base::GetNumeroDeNom(const String& ANom) const {
    TypeModeleServeurDonnees cle;
    cle.NomModeleServeurDonnees = ANom;
    return FIndexNom->RechercherPremier(&cle);
}

}  // namespace vx
