#pragma once
// IGrilleColonnes: what a column descriptor asks of the grid it belongs
// to. The grid engine implements it; a descriptor reaches its grid only
// through it (KLXStringList), so that the descriptors stand below the
// engine that holds them.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/objects/Possede.h"
#include "ui/lists/GroupeColonne.h"

namespace vx {

class TCanvas;
class TDrawControl;
class TWinControl;

class IGrilleColonnes {
public:
    virtual ~IGrilleColonnes() = default;

    // The canvas painting goes to (the export canvas while exporting), and
    // the window's image for what is drawn outside painting.
    virtual TCanvas* GetCanvasDessin() = 0;
    virtual TCanvas* GetCanvasControle() = 0;
    // The window the grid's drawn controls live in.
    virtual TWinControl* FenetreGrille() = 0;
    // The grid's resolution, its cell margin (4 pixels at it) and the
    // extent of "0" in its font.
    virtual int ResolutionGrille() const = 0;
    virtual std::int32_t MargeCellule() = 0;
    virtual std::int32_t LargeurCaractere() const = 0;
    virtual std::int32_t HauteurCaractere() const = 0;
    // The drawing canvas's font back to the grid's font at its zoomed size,
    // without style.
    virtual void ReinitialiserPoliceCanvas() = 0;
    // Grid column 0 is the list's check column.
    virtual bool ColonneCoche() const = 0;
    virtual void SetColonneVisible(std::int32_t ANumero, bool AVisible) = 0;
    // Column groups: whether there are any, the group of a column on a
    // title row, and writing a group back.
    virtual bool AvecGroupesColonnes() = 0;
    virtual bool TrouverGroupeParNom(StringView ANomColonne, TGroupeColonne& AGroupe,
                                     std::int32_t ARow) = 0;
    virtual void MajGroupe(const TGroupeColonne& AGroupe) = 0;
    // Registers a drawn control (owned by the grid from then on); its index.
    virtual std::int32_t AjouterControleDessine(Possede<TDrawControl> AControl) = 0;
    // Frees a drawn control of the grid (nothing when it has no such
    // control): a column that goes takes its title buttons with it.
    virtual void RetirerControleDessine(TDrawControl* AControl) = 0;
};

}  // namespace vx
