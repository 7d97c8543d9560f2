#pragma once
// What a tree list decides from its nodes alone, apart from its window:
// the path its title row shows, the counter drawn after a node with
// children, and whether a dragged node may go where it is held.

#include <cstdint>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/selection/arbre/I_TreeTabAffList.h"

namespace vx {

VX_RESOURCESTRING(VXTreeviewListe_RS_ParentError, u"Cette action n'est pas possible");

// Whether AAncetre is a strict ancestor of ANumero (the root 0 is no one's).
bool EstAncetreNoeud(ITreeTabAffList& AArbre, std::uint32_t ANumero, std::uint32_t AAncetre);

// A node's caption as a path shows it: up to its first line break,
// trimmed; an HTML node gives its document's plain text.
String LibelleCheminNoeud(const TypeTreeNode& ANoeud);

// The title row's text for ANumero: " \" and the captions from the top
// level down to the node, joined by "\". When the path is wider than
// ALargeur (AMesurer gives a text's width), every ancestor caption longer
// than 12 characters keeps its first 9 and "..."; the node's own caption
// stays whole. Empty for a node that does not exist.
String TitreCheminNoeud(ITreeTabAffList& AArbre, std::uint32_t ANumero,
                        const std::function<int(const String&)>& AMesurer, int ALargeur);

// Over every descendant of ANumero: those with a check, and the checked
// ones among them.
void CompterCochesDescendants(ITreeTabAffList& AArbre, std::uint32_t ANumero, std::int32_t& ACoches,
                              std::int32_t& ATotal);

// The counter after a node with children: "(checked/total)" when
// AAvecCoches (whatever AAvecFils says), else "(children)" when AAvecFils;
// empty for a node without children or with neither.
String TexteCompteurNoeud(ITreeTabAffList& AArbre, std::uint32_t ANumero, bool AAvecCoches,
                          bool AAvecFils);

// Where a dragged node would go, and how the drag shows it.
struct TypeDecisionDepot {
    bool Accepte = false;
    TDragAction Action = dlaChangerPosition;
    TDragControlVelmont::TDropLinePosition Ligne = TDragControlVelmont::dlpNone;
    // The grid is to evaluate again at every move inside the target row
    // (the answer depends on the half of the row under the cursor).
    bool ParMouvement = false;
    // The refusal's text; empty when accepted.
    String Hint;
};

// AOrigine, dragged from data row ALigneOrigine, held over ADestination's
// row ALigneCible (ARectCible, cursor at AY). A node never goes into its
// own branch, nor "into" the parent it is already in; with both drop-in
// and move allowed, the half of the row past its middle (in the drag's
// direction) moves next to it and the other half drops inside.
TypeDecisionDepot EvaluerDepot(ITreeTabAffList& AArbre, std::uint32_t AOrigine,
                               std::int32_t ALigneOrigine, std::uint32_t ADestination,
                               std::int32_t ALigneCible, const TRect& ARectCible, int AY);

}  // namespace vx
