#pragma once
// The sub-families, each in one family (required). A name is unique within
// its family (ignoring case), a GUID everywhere.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_FamilleBU.h"
#include "users/tables/TableUTI_SousFamilleBU.vxd.h"

namespace vx {

class TXiSousFamilleBU_Base : public TXiClientServeur<TypeSousFamilleBU> {
public:
    // AFamilles: not owned.
    explicit TXiSousFamilleBU_Base(TXiFamilleBU* AFamilles);

    void FinDeclarationReferences(std::int32_t ARang) override;
    // The order of the sub-families: by family number, then by name.
    TIndexComparaison_* GetIndexFamilleNom() const { return FIndexFamilleNom; }

protected:
    ~TXiSousFamilleBU_Base() override = default;

    TXiFamilleBU* FFamilles;
    TIndexComparaison_* FIndexFamilleNom = nullptr;
    TIndexComparaison_* FIndexGUID = nullptr;
};

class TXiSousFamilleBU : public TXiSousFamilleBU_Base {
public:
    using TXiSousFamilleBU_Base::TXiSousFamilleBU_Base;

    // The family's sub-families, by name.
    std::vector<std::uint32_t> GetNumerosDeFamille(std::uint32_t AFamille) const;

protected:
    ~TXiSousFamilleBU() override = default;
};

}  // namespace vx
