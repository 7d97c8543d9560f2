#pragma once
// Requests of the two-list transfer dialogs.

namespace vx {

// The two lists of a transfer dialog.
enum TypeListeSelection { Origine, Destination };
// Move the selected items, or all items, to the origin or the destination list.
enum TypeRequete { SelecVersOrig, SelecVersDest, ToutVersOrig, ToutVersDest };

namespace TypesTransfertVelmont {

// True for the requests that move only the selected items.
constexpr bool EstRequeteSelection(TypeRequete ARequete) {
    return ARequete == SelecVersOrig || ARequete == SelecVersDest;
}

}  // namespace TypesTransfertVelmont

}  // namespace vx
