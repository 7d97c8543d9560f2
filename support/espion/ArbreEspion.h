#pragma once
// The structure spy's tree: one node per control of a window, depth first
// in child order, with the marks of layouts that are likely wrong, and the
// subtree metrics of every node that has descendants.
//
// A node's caption is "<name or [PAS DE NOM]>: <class>", after the prefixes
// of its marks ("DELEGATE - ", "MASQUE - ", "INVISIBLE - ") and before
// " [ <descendants> - <depth>/<greatest depth below> ]". Its left pictures:
//   0  a form or a frame
//   1  a windowed control whose only child is aligned alClient
//   2  a control that sticks out of its parent's visible area
//   3  a control in a title bar that does not lay it out
// A control that is not shown is listed only with ShowInvisibles, and then
// with its whole subtree; without it, the subtree is left out.
//
// The nodes know their control through a table of this object (the tree's
// data field holds interfaced objects only): NumeroData is the control's
// place in it, plus one.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TControl;
class TVXTreeviewListe;
class TWinControl;

// The name, or "[PAS DE NOM]" for a control without one.
String NomOuPasDeNom(const TControl* AControle);
// "<name or [PAS DE NOM]>: <class>".
String LibelleControle(const TControl* AControle);
// The control's own class name (dynamic type).
String NomClasseControle(const TControl* AControle);
// A windowed control whose one child is aligned alClient.
bool SeulFilsAlClient(const TControl* AControle);
// A windowed control whose window disagrees with its Enabled or Visible;
// the enabled state compared is the window's own, not the one a modal
// wait imposes.
bool EtatDesynchronise(TControl* AControle);
// A control in a title bar that leaves its place to its owner.
bool ControleDelegue(const TControl* AControle);
// " RAM: %.fMo - Handles: %d/%d - Handles GDI: %d/%d ": the process memory,
// our live windows and bitmaps; no quota applies here, so 0 after each
// slash.
String TexteRessources();

class TArbreEspion {
public:
    enum : std::int32_t {
        kImageFiche = 0,
        kImageSeulAlClient = 1,
        kImageMasque = 2,
        kImageDelegue = 3
    };

    // The nodes of the three remembered controls, 0 when absent.
    struct TNumeros {
        std::uint32_t Curseur = 0;
        std::uint32_t Focus = 0;
        std::uint32_t Memorise = 0;
    };

    explicit TArbreEspion(TVXTreeviewListe& AArbre);

    // The four pictures of the marks, in the tree's glyph table.
    static void InitialiserImages(TVXTreeviewListe& AArbre);

    // Empties the tree and lists the window of ACurseur (its topmost
    // parent) with every descendant, then the metrics.
    TNumeros Construire(TControl* ACurseur, TControl* AFocus, TControl* AMemorise,
                        bool AShowInvisibles);

    // The control of a node (nullptr for none), and the node of a control.
    TControl* Controle(std::uint32_t ANoeud) const;
    std::uint32_t NoeudDeControle(const TControl* AControle) const;

    // Every node marked with something other than the form picture alone.
    std::vector<std::uint32_t> NoeudsAnomalies() const;
    // The first node, in node-number order, at the tree's greatest depth.
    std::uint32_t NoeudLePlusProfond() const;
    // The node's subtree, the node first, depth first: four spaces per
    // level below the node's, then the caption.
    std::vector<String> LignesExport(std::uint32_t ANoeud) const;
    // The node's hint: its metrics as a table, then the advice about a
    // lone alClient child; marked as HTML 640 pixels wide; empty for a
    // node without metrics and without advice.
    String Hint(std::uint32_t ANoeud) const;

private:
    std::uint32_t Ajouter(std::uint32_t APere, TControl* AControle, bool AShowInvisibles);
    void Metriques(std::uint32_t ANoeud, std::int32_t& ATotal, std::int32_t& AMax);

    TVXTreeviewListe& FArbre;
    std::vector<TControl*> FControles;
    TControl* FCurseur = nullptr;
    TControl* FFocus = nullptr;
    TControl* FMemorise = nullptr;
    TNumeros FNumeros;
};

}  // namespace vx
