#pragma once
// The families that classify users and groups of users. GUIDs and names
// (ignoring case) are unique.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_FamilleBU.vxd.h"

namespace vx {

class TXiFamilleBU_Base : public TXiClientServeur<TypeFamilleBU> {
public:
    TXiFamilleBU_Base();

protected:
    ~TXiFamilleBU_Base() override = default;

    TIndexComparaison_* FIndexGUID = nullptr;
    TIndexComparaison_* FIndexNom = nullptr;
};

class TXiFamilleBU : public TXiFamilleBU_Base {
public:
    // The families that classify that kind of element, by name; a family
    // without kind is never one of them.
    std::vector<std::uint32_t> GetNumerosDuGenre(TypeGenreFamilleBU AGenre) const;

protected:
    ~TXiFamilleBU() override = default;
};

}  // namespace vx
