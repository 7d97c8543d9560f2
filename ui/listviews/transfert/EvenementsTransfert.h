#pragma once
// The events of the transfer lists: may an element go in that direction,
// does a transfer take place, moves inside the destination, the elements
// that went to a side, the further condition on the arrows.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/values/TypesTransfertVelmont.h"

namespace vx {

class TComponent;

using TElementsTransfert = std::vector<std::uint32_t>;

// May AElement go in the direction of ATypeRequete?
using TRequetePassage =
    std::function<bool(TComponent* Sender, std::uint32_t AElement, TypeRequete ATypeRequete)>;
// Does the transfer take place, ADemandes elements being asked and
// AAccordes of them accepted?
using TRequeteTransfert =
    std::function<bool(TComponent* Sender, std::uint32_t ADemandes, std::uint32_t AAccordes)>;
// The host moves the destination's element NouvelElementInf to the place
// of NouvelElementSup.
using TTriEvent = std::function<void(TComponent* Sender, std::uint32_t NouvelElementInf,
                                     std::uint32_t NouvelElementSup)>;
// May the destination row at AOldPos be dragged to ANewPos (rows from 0)?
using TTriAcceptEvent =
    std::function<bool(TComponent* Sender, std::int32_t AOldPos, std::int32_t ANewPos)>;
// The elements that have just gone to a side, in increasing order.
using TPassageEvent =
    std::function<void(TComponent* Sender, const TElementsTransfert& AListeElements)>;
using TRequeteAutoriser = std::function<bool(TComponent* Sender)>;

}  // namespace vx
