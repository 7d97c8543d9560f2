#pragma once
// TControleParesseuxBase: a control shown in a grid cell whose real control
// is made only when the cell needs it (an edit box, a combo box over a
// cell), so that a grid of many rows does not hold a window per cell.
//
// The cell's painter makes the object and asks the list that shows the
// grid, by a posted message, to create the real control; the list then
// owns the object until it releases it (Liberer, then delete), which it
// does whenever the cells move under the controls (a scroll, new row
// heights, a resize). While a scroll is in progress the control is told
// so: it may make a lighter control, or none.
//
//   class TMonCombo : public TControleParesseuxBase { ... };
//   liste->DemanderCreationControleParesseux(new TMonCombo(...), ligne);

#include <cstdint>

#include "foundation/objects/TObject.h"

namespace vx {

class TControl;
class TWinControl;

class TControleParesseuxBase : public TObject {
public:
    // Creates the real control inside AGrille (the grid's engine, the
    // parent window of its cells); AParametre is the value the request
    // carried (the painter's choice: a row, a kind).
    virtual void DoCreer(TWinControl* AGrille, std::intptr_t AParametre, bool AEnDefilement) = 0;
    // Moves the real control back over its cell.
    virtual void DoReplacer(bool AEnDefilement) = 0;
    // Frees the real control; the owner deletes this object just after.
    virtual void Liberer() = 0;
    // Hides the real control without freeing it.
    virtual void Cacher() = 0;
    // The real control (nil before DoCreer and after Liberer).
    virtual TControl* GetControle() = 0;
};

}  // namespace vx
