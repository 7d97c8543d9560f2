#pragma once
// The regions of the users' postal addresses: the name is a unique key,
// compared ignoring case in the user's locale.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_RegionBU.vxd.h"

namespace vx {

class TXiRegionBU_Base : public TXiClientServeur<TypeRegionBU> {
public:
    TXiRegionBU_Base();

    // 0 when no region has that name.
    std::uint32_t GetNumeroDeNom(const String& ANom) const;

protected:
    ~TXiRegionBU_Base() override = default;

private:
    TIndexComparaison_* FIndexNom = nullptr;
};

class TXiRegionBU : public TXiRegionBU_Base {
protected:
    ~TXiRegionBU() override = default;
};

}  // namespace vx
