/*
 * Makes the cell of a row by asking the transfer list for the row's element and the host's
 * function for its text. The transfer list is held by reference and must outlive the column.
 */
#include "ui/listviews/transfert/ColonneTransfert.h"

#include <utility>

#include "ui/lists/InfosCell.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"

namespace vx {

TColonneTransfert::TColonneTransfert(const String& ANom, std::int32_t ALargeur,
                                     const TVXSkinTransfert& ATransfert, bool ADansDestination,
                                     TTexteElement ATexte)
    : TInfoColonne(ANom, ALargeur, u""),
      FTransfert(ATransfert),
      FDansDestination(ADansDestination),
      FTexte(std::move(ATexte)) {}

bool TColonneTransfert::GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& /*AState*/,
                                     TypeInfosCell& AInfos) {
    const auto ligne = static_cast<std::int32_t>(ANumero);
    // The row is checked first because ElementDeLigne answers 0 past the end, and 0 may be a real
    // element.
    if (!FTexte || !FTransfert.EstLigneDElement(FDansDestination, ligne)) return false;
    const String texte = FTexte(FTransfert.ElementDeLigne(FDansDestination, ligne));
    AInfos = TypeInfosCell::CreateStd(texte, taLeftJustify, texte);
    return true;
}

}  // namespace vx
