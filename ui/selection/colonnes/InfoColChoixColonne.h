#pragma once
// TInfoColonneChoixColonne: a column of one side of the column chooser.
// Each row stands for one column of the list being customised; the cell
// asks the chooser which one and what its descriptor says. A side shows
// either one column "2" (the long titles) or "1" (picture and short
// title) and "2".
//
// Column "1": the short title, bold when the column is cumulated, grey
// $808080 when hidden by the screen (Cachee), else red $0000FF when always
// visible, else black. Column "2": the Sigma picture when the list offers
// cumuls (lit for a cumulated row), the long title in red when always
// visible, else grey when Cachee (the reverse priority of column "1"), and
// at the right end the level picture of a cumulated row
// ("DeployerPourListe1" to "DeployerPourListe9", "CumulSans" for 10).
//
//   t->AjouterColonne(true, std::make_unique<TInfoColonneChoixColonne>(
//       fiche, Destination, u"2", u"Colonnes affichées", 180));

#include <cstdint>

#include "foundation/values/TypesTransfertVelmont.h"
#include "ui/grid/colonnes/InfoColonne.h"

namespace vx {

class TFicheCPChoixColonne;

VX_RESOURCESTRING(InfoColChoixColonne_Sigma, u"Sigma");
VX_RESOURCESTRING(InfoColChoixColonne_SigmaInactif, u"SigmaInactif");
VX_RESOURCESTRING(InfoColChoixColonne_PaletteDesCouleurs, u"PaletteDesCouleurs");

class TInfoColonneChoixColonne : public TInfoColonne {
public:
    // AFiche owns the transfer list that owns the column: it outlives it.
    TInfoColonneChoixColonne(const TFicheCPChoixColonne& AFiche, TypeListeSelection AZone,
                             const String& ANom, const String& ATitre, std::int32_t ALargeur);

    // The row's column (ANumero: the data row, from 1); no cell past the
    // side's rows.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                      TypeInfosCell& AInfos) override;

    TypeListeSelection Zone() const { return FZone; }

private:
    const TFicheCPChoixColonne& FFiche;
    TypeListeSelection FZone;
};

}  // namespace vx
