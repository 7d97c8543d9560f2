#pragma once
// The countries of the users' postal addresses. Names and nationalities are
// unique keys, compared ignoring case in the user's locale: two countries
// without a nationality are duplicates too. The code is not indexed.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_PaysBU.vxd.h"

namespace vx {

class TXiPaysBU_Base : public TXiClientServeur<TypePaysBU> {
public:
    TXiPaysBU_Base();

    // 0 when no country has that name (that nationality).
    std::uint32_t GetNumeroDeNom(const String& ANom) const;
    std::uint32_t GetNumeroDeNationalite(const String& ANationalite) const;

protected:
    ~TXiPaysBU_Base() override = default;

private:
    TIndexComparaison_* FIndexNom = nullptr;
    TIndexComparaison_* FIndexNationalite = nullptr;
};

class TXiPaysBU : public TXiPaysBU_Base {
protected:
    ~TXiPaysBU() override = default;
};

}  // namespace vx
