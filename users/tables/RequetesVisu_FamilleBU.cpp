/*
 * Turns family and sub-family numbers into names, singly or as one sorted, joined string.
 */
#include "users/tables/RequetesVisu_FamilleBU.h"

namespace vx {

String TRequetesVisuFamilleBU::GetNomFamille(std::uint32_t ANumero) const {
    const TypeFamilleBU* famille = FFamilles->Contenu(ANumero);
    return famille ? famille->Nom : String();
}

String TRequetesVisuFamilleBU::GetNomSousFamille(std::uint32_t ANumero) const {
    const TypeSousFamilleBU* sousFamille = FSousFamilles->Contenu(ANumero);
    return sousFamille ? sousFamille->Nom : String();
}

String TRequetesVisuFamilleBU::GetNomsSousFamilles(std::span<const std::uint32_t> ANumeros) const {
    String r;
    // A flag rather than a test for an empty result, so an empty first name still gets its
    // separator.
    bool premier = true;
    for (std::uint32_t n : FSousFamilles->GetIndexFamilleNom()->TrierNumeros(ANumeros, false)) {
        if (!premier) r += u", ";
        premier = false;
        // No null test is needed because the sort leaves out numbers without a sub-family.
        r += FSousFamilles->Contenu(n)->Nom;
    }
    return r;
}

}  // namespace vx
