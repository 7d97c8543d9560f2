#pragma once
// The texts of the list panel that follow its data source: the sort menu's
// entries (one per sort key, "%d" being the key's number) and the search
// bar's relaunch button.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListe_RS_TriCroissant_D, u"Tri %d croissant");
VX_RESOURCESTRING(VXSkinListe_RS_TriDecroissant_D, u"Tri %d décroissant");
VX_RESOURCESTRING(VXSkinListe_RS_Tri_D, u"Tri %d");
VX_RESOURCESTRING(VXSkinListe_RS_SearchRefresh, u"Relancer la recherche");

}  // namespace vx
