#pragma once
// TSauvegardeur: the abstract saver of a property tree on some medium (a
// TLV stream, an XML file).

#include <cstdint>

#include "serialisation/proprietes/Proprietes.h"

namespace vx {

class TSauvegardeur {
public:
    virtual ~TSauvegardeur() = default;
    // Empties AProps and fills it from the medium; answers the number of
    // properties whose kind was not known (and so were passed over).
    virtual std::int32_t Lire(TProprietes& AProps) = 0;
    // Writes the tree; nothing at all for a null tree.
    virtual void Ecrire(const TProprietes* AProps) = 0;
    // Puts the medium back at its start.
    virtual void Rewind() = 0;
};

}  // namespace vx
