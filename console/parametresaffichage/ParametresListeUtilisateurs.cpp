/*
 * Keeps a family as its Ident and translates to and from the article number that the current users
 * base gives it. The base is looked up at each call, so the same Ident can yield another number
 * after the base is replaced.
 */
#include "console/parametresaffichage/ParametresListeUtilisateurs.h"

#include "users/base/BaseXiUTI.h"

namespace vx {

TParametresListeUtilisateurs::TParametresListeUtilisateurs(
    RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs)
    : Implements(false), FBaseUtilisateurs(std::move(ABaseUtilisateurs)) {}

// Gives 0 when there is no base or no families table.
std::uint32_t TParametresListeUtilisateurs::NumeroDeFamille(std::uint32_t AIdent) const {
    TBaseXiUTI* base = FBaseUtilisateurs ? FBaseUtilisateurs->GetBaseUTI() : nullptr;
    return base && base->FamilleBU ? base->FamilleBU->GetNumeroDIdent(AIdent) : 0;
}

std::uint32_t TParametresListeUtilisateurs::IdentDeFamille(std::uint32_t ANumero) const {
    TBaseXiUTI* base = FBaseUtilisateurs ? FBaseUtilisateurs->GetBaseUTI() : nullptr;
    // The article is tested before its Ident is asked, so an unknown number stores 0, the value
    // for none.
    if (!base || !base->FamilleBU || ANumero == 0 || !base->FamilleBU->ArticleExiste(ANumero))
        return 0;
    return base->FamilleBU->GetIdentDeNumero(ANumero);
}

std::uint32_t TParametresListeUtilisateurs::GetNumeroFamilleCumul() {
    return NumeroDeFamille(FIdentFamilleCumul);
}

void TParametresListeUtilisateurs::SetNumeroFamilleCumul(std::uint32_t ANumero) {
    FIdentFamilleCumul = IdentDeFamille(ANumero);
}

std::uint32_t TParametresListeUtilisateurs::GetNumeroFamilleCourante() {
    return NumeroDeFamille(FIdentFamilleCourante);
}

void TParametresListeUtilisateurs::SetNumeroFamilleCourante(std::uint32_t ANumero) {
    FIdentFamilleCourante = IdentDeFamille(ANumero);
}

void TParametresListeUtilisateurs::Reinitialiser() {
    FIdentFamilleCumul = 0;
    FIdentFamilleCourante = 0;
    FAffichageParCumul = false;
}

}  // namespace vx
