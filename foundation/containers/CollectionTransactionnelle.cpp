/*
 * Keeps an array of numbers strictly increasing by bisecting it before each change. Additions and
 * removals go through the base class's insertion and deletion, which journal them while a
 * transaction is open, and rollback comes back in through AnnulerOperation.
 */
#include "foundation/containers/CollectionTransactionnelle.h"

namespace vx {

void TCollection_Transactionnelle_Cardinal::AnnulerOperation(TypeGenreRollback AGenre,
                                                             const TypeOpRollback& AOp) {
    DefaireOperation(AGenre, AOp);
}

bool TEnsemble_Transactionnel::ChercherPosition(std::uint32_t AVal, std::int32_t& APos) const {
    std::int32_t bas = 0, haut = FCount - 1;
    while (bas <= haut) {
        // Written this way, the midpoint cannot overflow as bas + haut could.
        std::int32_t milieu = bas + (haut - bas) / 2;
        if (FItems[milieu] < AVal) {
            bas = milieu + 1;
        } else if (FItems[milieu] > AVal) {
            haut = milieu - 1;
        } else {
            APos = milieu;
            return true;
        }
    }
    // Here bas counts the values below AVal: seeking 25 in 10, 20, 30 ends with 2, the index of
    // 30.
    APos = bas;
    return false;
}

bool TEnsemble_Transactionnel::Add(std::uint32_t AVal) {
    std::int32_t pos;
    if (ChercherPosition(AVal, pos)) return false;
    InsererA(pos, AVal);
    return true;
}

bool TEnsemble_Transactionnel::Remove(std::uint32_t AVal) {
    std::int32_t pos;
    if (FCount == 0 || !ChercherPosition(AVal, pos)) return false;
    Delete(pos);
    return true;
}

bool TEnsemble_Transactionnel::Contains(std::uint32_t AVal) const {
    std::int32_t pos;
    return ChercherPosition(AVal, pos);
}

std::int32_t TEnsemble_Transactionnel::Find(std::uint32_t AVal) const {
    std::int32_t pos;
    return ChercherPosition(AVal, pos) ? pos : -1;
}

}  // namespace vx
