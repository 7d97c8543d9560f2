#pragma once
// TInfoColonneOVCommun: a column a screen draws itself with the grid's
// standard cell painting: a name, a width in 96-DPI pixels and whether it is
// edited in place. A derived column says what each cell reads
// (TexteCellule, TexteTitre); the grid paints it as it paints its own.
//
//   class TInfoColonneEtat : public TInfoColonneOVCommun {
//       String TexteCellule(std::int32_t ALigne) override { return Etats[ALigne]; }
//   };

#include <cstdint>

#include "ui/grid/colonnes/InfoColonne.h"

namespace vx {

class TVelmontListe;

class TInfoColonneOVCommun : public TInfoColonne {
public:
    TInfoColonneOVCommun(const String& ANom, std::int32_t ALargeur, bool AEditable);

    void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                              TListKlxDrawState AState) override;
    void DessinerCellule(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override;

    // ALigne counts the data rows from 0 (the grid's fixed rows left out).
    virtual String TexteCellule(std::int32_t ALigne) = 0;
    virtual String TexteTitre() = 0;

protected:
    // The grid the column was added to (nil before).
    TVelmontListe* Grille() const;
};

}  // namespace vx
