#pragma once
// The towns of the users' postal addresses: the name is a unique key,
// compared ignoring case in the user's locale.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_VilleBU.vxd.h"

namespace vx {

class TXiVilleBU_Base : public TXiClientServeur<TypeVilleBU> {
public:
    TXiVilleBU_Base();

    // 0 when no town has that name.
    std::uint32_t GetNumeroDeNom(const String& ANom) const;

protected:
    ~TXiVilleBU_Base() override = default;

private:
    TIndexComparaison_* FIndexNom = nullptr;
};

class TXiVilleBU : public TXiVilleBU_Base {
protected:
    ~TXiVilleBU() override = default;
};

}  // namespace vx
