#pragma once
// What the layout-tree debugger shows of an HTML document, apart from the
// window that shows it: the tree's captions in document order, a node's
// details with the rects where its painting left its measure, the check
// that finds the nodes painted elsewhere than measured, the rows' hints,
// and bringing a node into a viewer's view with its outline.
//
//   ParcourirArbreDebug(viewer.Document(),
//       [&](std::uint32_t APere, const String& ALegende, THtmlContent& ANoeud) {
//           const std::uint32_t n = arbre.AjouterFils(
//               APere, 3, TypeTreeNode::DefaultHtmlTreeNode(ALegende, nullptr));
//           noeuds[n] = &ANoeud;  // the HTML node of each tree node
//           return n;
//       });

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

class THtmlContent;
class THtmlDocument;
class TVXCustomHTMLViewer;
class ITreeTabAffList;
struct TypeTreeNode;

// The font colour of a node the rectangle check marked.
inline constexpr TColor kCouleurNoeudDeplace{0x0000FF};

// The caption of a node below the root: its tag name in bold red Courier
// New, a chip "F" in the node's background, font and frame colours, then
// its debug line. HTML.
String LegendeNoeudDebug(const THtmlContent& ANoeud);

// Adds one tree node under APere (0: the top) and answers its number.
using TAjoutNoeudDebug =
    std::function<std::uint32_t(std::uint32_t APere, const String& ALegende, THtmlContent& ANoeud)>;

// Calls AAjouter for the document (caption "html", under 0), then for every
// node under it in document order, each under the number its parent got.
// Walks with a stack of its own: the depth of the tree costs no recursion.
void ParcourirArbreDebug(THtmlDocument& ADocument, const TAjoutNoeudDebug& AAjouter);

// The lines the details pane shows for a node: its debug line, its
// information line, then for every measured rect whose painted rect at the
// same position differs, the two rects ("Calc rect ..." and "Draw rect ...",
// one entry of two lines).
std::vector<String> DetailsNoeudDebug(const THtmlContent& ANoeud);

// Whether the rectangle check marks the node: a measured rect painted
// elsewhere, or at another size; a table cell only when its height changed
// (cells are widened to their column).
bool NoeudDeplaceDebug(const THtmlContent& ANoeud);

// The mark of the rectangle check on a tree node: a ticked check box in red.
void MarquerNoeudDebug(TypeTreeNode& ANoeud);

// The rectangle check over a tree: within one update of the tree, every
// node whose HTML node (AContenu; nil: none) NoeudDeplaceDebug marks is
// marked and written back. Answers the marked nodes in storage order, for
// the window to make them visible.
std::vector<std::uint32_t> VerifierRectanglesDebug(
    ITreeTabAffList& AArbre, const std::function<THtmlContent*(std::uint32_t ANumero)>& AContenu);

// The hint of a row: AText with the node's title appended, when it has one.
String BulleNoeudDebug(const THtmlContent* ANoeud, const String& AText);

// The scroll position that brings the node's first painted rect (an inline
// without any: its zone) into a view of AHauteur pixels scrolled at
// APosition; APosition itself when it is already in view or the node has
// nothing to show.
int PositionDefilementDebug(const THtmlContent& ANoeud, int APosition, int AHauteur);

// Scrolls the viewer to the node when it is out of view, and outlines it.
void MontrerNoeudDebug(TVXCustomHTMLViewer& AViewer, THtmlContent& ANoeud);

}  // namespace vx
