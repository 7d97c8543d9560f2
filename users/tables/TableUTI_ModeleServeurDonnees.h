#pragma once
// The named models of data servers; names are unique, ignoring case.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_ModeleServeurDonnees.vxd.h"

namespace vx {

class TXiModeleServeurDonnees_Base : public TXiClientServeur<TypeModeleServeurDonnees> {
public:
    TXiModeleServeurDonnees_Base();

    // 0 when no model has that name.
    std::uint32_t GetNumeroDeNom(const String& ANom) const;

protected:
    ~TXiModeleServeurDonnees_Base() override = default;

    TIndexComparaison_* FIndexNom = nullptr;
};

class TXiModeleServeurDonnees : public TXiModeleServeurDonnees_Base {
protected:
    ~TXiModeleServeurDonnees() override = default;
};

}  // namespace vx
