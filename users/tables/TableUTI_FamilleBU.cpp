#include "users/tables/TableUTI_FamilleBU.h"

namespace vx {

TXiFamilleBU_Base::TXiFamilleBU_Base() {
    FIndexGUID = CreerIndex(true, {u"GUID"});
    FIndexNom = CreerIndex(true, {u"Nom"});
}

std::vector<std::uint32_t> TXiFamilleBU::GetNumerosDuGenre(TypeGenreFamilleBU AGenre) const {
    std::vector<std::uint32_t> r;
    TypeFamilleBU famille;
    for (std::uint32_t n : FIndexNom->GetNumeros()) {
        LireExistant(n, famille);
        if (famille.GenresFamilles.Contient(AGenre)) r.push_back(n);
    }
    return r;
}

}  // namespace vx
