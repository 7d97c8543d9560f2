#pragma once
// TColonneTransfert: a column of one side of a transfer list that shows
// each row's element in the host's words (its text and, as the cell's
// hint, the same text).
//
//   t->AjouterColonne(true, std::make_unique<TColonneTransfert>(
//       u"Colonne", 120, *t, true, [](std::uint32_t e) { return NomColonne(e); }));

#include <cstdint>
#include <functional>

#include "ui/grid/colonnes/InfoColonne.h"

namespace vx {

class TVXSkinTransfert;

class TColonneTransfert : public TInfoColonne {
public:
    using TTexteElement = std::function<String(std::uint32_t AElement)>;

    TColonneTransfert(const String& ANom, std::int32_t ALargeur, const TVXSkinTransfert& ATransfert,
                      bool ADansDestination, TTexteElement ATexte);

    // The row's element (the row is the key) in the host's words; no cell
    // for a row without element.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                      TypeInfosCell& AInfos) override;

private:
    const TVXSkinTransfert& FTransfert;
    bool FDansDestination;
    TTexteElement FTexte;
};

}  // namespace vx
