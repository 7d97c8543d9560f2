#pragma once
// The data source of a showcase's list without groups: row n shows key n,
// for ALignes rows. It answers the keys of the rows and the rows of the
// keys, which is all a list selected by keys asks; the operations left
// unset answer as a flat list.

#include <cstdint>

#include "foundation/core/Interface.h"

namespace vx {

class IInterfaceurListe;
class TInterfaceurListe;

RefPtr<IInterfaceurListe> CreerSourcePlateVitrine(std::uint32_t ALignes);
// The same source as the object itself, for a showcase that adds
// operations of its own (a tree's parents).
RefPtr<TInterfaceurListe> CreerInterfaceurPlateVitrine(std::uint32_t ALignes);

}  // namespace vx
