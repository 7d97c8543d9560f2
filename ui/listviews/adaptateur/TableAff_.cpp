#include "ui/listviews/adaptateur/TableAff_.h"

#include <cstring>

#include "foundation/types/TypeInfo.h"
#include "serialisation/champs/InfoChamp.h"
#include "ui/listviews/adaptateur/XiTableAffListeSelec_.h"

namespace vx {

namespace {

// The field of that name, when it is of type AType (any type for nullptr).
const TInfoChamp* ChampNomme(const TXiTableAffListeSelec_* AXi, const String& ANom,
                             PTypeInfo AType) {
    if (!AXi || ANom.empty()) return nullptr;
    const TInfoChamp* champ = AXi->GetInfosChamps().GetInfoChamp(ANom);
    if (!champ || (AType && champ->FTypeInfo != AType)) return nullptr;
    return champ;
}

// A whole number stored in one to four bytes: what can be read and written
// as a Cardinal without touching anything but the field.
bool EstEntierCourt(const TInfoChamp& AChamp) {
    const bool ordinal = AChamp.FTypeKind == tkInteger || AChamp.FTypeKind == tkEnumeration ||
                         AChamp.FTypeKind == tkChar || AChamp.FTypeKind == tkWChar;
    return ordinal && (AChamp.FSize == 1 || AChamp.FSize == 2 || AChamp.FSize == 4);
}

}  // namespace

TTableAff_::TTableAff_(const String& AChampDeploiement, const std::vector<String>& AChampsRef,
                       const String& AChampParente, const String& AChampVisibilite,
                       TXiTableAffListeSelec_* AXi)
    : FXi(AXi) {
    FChampDeploiement = ChampNomme(AXi, AChampDeploiement, TypeInfoBoolean());
    FChampVisible = ChampNomme(AXi, AChampVisibilite, TypeInfoBoolean());
    FChampParent = ChampNomme(AXi, AChampParente, TypeInfoCardinal());
    // Several keys make no single reference.
    if (AChampsRef.size() == 1) FChampRef = ChampNomme(AXi, AChampsRef.front(), nullptr);
}

bool TTableAff_::EstToutDeploye() {
    return FXi && FXi->EstToutDeployeStd();
}

bool TTableAff_::ToutDeployer(bool AValeur) {
    return FXi && FXi->ToutDeployerStd(AValeur);
}

void TTableAff_::SetNumeroRef(void* AContenu, std::uint32_t AValeur) const {
    if (!FChampRef || !AContenu || !EstEntierCourt(*FChampRef)) return;
    auto* champ = static_cast<std::uint8_t*>(AContenu) + FChampRef->FOffset;
    // The low bytes of the value, as a smaller field keeps them.
    switch (FChampRef->FSize) {
        case 1: {
            // A Boolean holds 0 or 1 and nothing else; any other byte in a
            // bool is undefined behaviour on reading.
            const auto v = FChampRef->FTypeInfo == TypeInfoBoolean()
                               ? static_cast<std::uint8_t>(AValeur != 0)
                               : static_cast<std::uint8_t>(AValeur);
            std::memcpy(champ, &v, 1);
            break;
        }
        case 2: {
            const auto v = static_cast<std::uint16_t>(AValeur);
            std::memcpy(champ, &v, 2);
            break;
        }
        default:
            std::memcpy(champ, &AValeur, 4);
    }
}

std::uint32_t TTableAff_::GetNumeroRef(const void* AContenu) const {
    if (!FChampRef || !AContenu || !EstEntierCourt(*FChampRef)) return 0;
    const auto* champ = static_cast<const std::uint8_t*>(AContenu) + FChampRef->FOffset;
    switch (FChampRef->FSize) {
        case 1:
            return *champ;
        case 2: {
            std::uint16_t v = 0;
            std::memcpy(&v, champ, 2);
            return v;
        }
        default: {
            std::uint32_t v = 0;
            std::memcpy(&v, champ, 4);
            return v;
        }
    }
}

std::uint32_t TTableAff_::GetNumeroParentArticle(const void* AContenu) const {
    return FChampParent && AContenu ? FChampParent->GetCardinal(AContenu) : 0;
}

bool TTableAff_::EstDeploye(const void* AContenu) const {
    return FChampDeploiement && AContenu && FChampDeploiement->GetBoolean(AContenu);
}

TNumerosXi TTableAff_::GetListeFils(std::uint32_t ANumeroPere, bool AFilsDirects) {
    return FXi ? FXi->GetNumerosFils(ANumeroPere, AFilsDirects, false) : TNumerosXi{};
}

std::uint32_t TTableAff_::GetNumeroParent(std::uint32_t ANumeroArticle) {
    return FXi ? FXi->GetNumeroPere(ANumeroArticle) : 0;
}

void TTableAff_::DeployerNumero(std::uint32_t ANumero, bool AValeur) {
    if (!FXi) return;
    bool etatSelection = false;
    TNumerosXi numeros;
    FXi->ModifierDeploiement(ANumero, AValeur, etatSelection, numeros);
}

}  // namespace vx
