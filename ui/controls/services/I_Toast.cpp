#include "ui/controls/services/I_Toast.h"

namespace vx {

RefPtr<IInstanciateurToast> FabriqueToast;

bool TDetenteurToast::Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas) {
    if (!FToast) {
        if (!FabriqueToast) return false;
        FToast = FabriqueToast->CreerToast(FProprietaire);
        if (!FToast) return false;
    }
    FToast->Afficher(AGenre, AText, AEnBas);
    return true;
}

void TDetenteurToast::Masquer() {
    if (FToast) FToast->Masquer();
}

bool TDetenteurToast::EstVisible() const {
    return FToast && FToast->EstVisible();
}

}  // namespace vx
