#pragma once
// The list layer's shared vocabulary in one include: the option sets and
// kinds (TypesListeVelmont.vxd), cell coordinates, column groups, cell
// descriptions with their picture elements, grouping rows, the list's
// events and its exception.

#include "ui/lists/ElementInfo.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/lists/ExceptionsListe.h"
#include "ui/lists/GroupeColonne.h"
#include "ui/lists/InfoCumul.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/ListCoord.h"
#include "ui/lists/TypesListeVelmont.vxd.h"

namespace vx {

// The grid's Options by default: the four kinds of grid lines and live
// scrolling (4111 as stored).
inline const TListOptions kListOptionsDefaut{goFixedVertLine, goFixedHorzLine, goVertLine,
                                             goHorzLine, goThumbTracking};
// The grid's KlxOptions by default.
inline const TKlxOptions kKlxOptionsDefaut{AvecMultiSelec};

}  // namespace vx
