#pragma once
// The builders the print panel makes its controls with: each takes the
// owner, the control's fixed name (which the host finds it by), its parent
// and its geometry. Inside a group box most of them move the top down by
// the caption's band (kDecalageGroupe); the forms taking a rectangle or an
// alignment place the control as given.

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/controles/Geometrie.h"

namespace vx {

class TComponent;
class TWinControl;
class TVXRadioButton;
class TVXComboBox;
class TVXEdit;
class TVXNumericEdit;
class TVXPanelTitre;
class TVXSkinPanel;
class TVXLabel;
class TVXGroupBox;
class TVXCheckBox;
class TVXButton;
class TVXFlatBoutonImage;
class TImageLogo;

namespace ConstructionImpression {

inline constexpr int kDecalageGroupe = 17;

// kDecalageGroupe inside a group box, 0 elsewhere.
int Decalage(const TWinControl* AParent);

TVXRadioButton* Radio(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                      const String& ACaption, bool AVisible = true);
TVXComboBox* Combo(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                   int ALargeur, bool ATrie);
TVXComboBox* Combo(TComponent* AOwner, const String& ANom, TWinControl* AParent, TAlign AAlign,
                   const TMargins& AMarges, int ALargeur, bool ATrie);
TVXEdit* Edit(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
              int ALargeur);
TVXEdit* Edit(TComponent* AOwner, const String& ANom, TWinControl* AParent, const TRect& ARect,
              TAlign AAlign, const TMargins& AMarges);
// Decimal values from 0 to 99 with 2 decimals, digits shown.
TVXNumericEdit* EditNumerique(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X,
                              int Y, int ALargeur, bool AVisible = true);
TVXPanelTitre* PanelTitre(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                          const String& ACaption, TAlign AAlign, const TRect& ABornes,
                          const TMargins& AMarges);
// The caption is shown only when not empty.
TVXSkinPanel* Panel(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                    const String& ACaption, TAlign AAlign, const TRect& ABornes,
                    const TMargins& AMarges);
TVXLabel* Label(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                const String& ACaption, bool AVisible = true);
// The width is kept when ARect has none.
TVXLabel* Label(TComponent* AOwner, const String& ANom, TWinControl* AParent, const TRect& ARect,
                TAlign AAlign, const TMargins& AMarges, const String& ACaption);
TVXGroupBox* GroupBox(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                      const String& ACaption, TAlign AAlign, const TRect& ABornes,
                      const TMargins& AMarges);
// Aligned with the margins (6, 0, 0, 0).
TVXCheckBox* Case(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                  const String& ACaption, TAlign AAlign = alNone);
// Sized from ARect, then to its caption, words wrapped within ARect's
// width when it has one.
TVXCheckBox* Case(TComponent* AOwner, const String& ANom, TWinControl* AParent, const TRect& ARect,
                  const String& ACaption, TAlign AAlign);
TVXButton* Bouton(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                  const String& ACaption, TAlign AAlign, const TMargins& AMarges,
                  const TRect* ARect = nullptr);
TVXFlatBoutonImage* BoutonImage(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                                TAlign AAlign, int X, int Y);
// The PNG resource at its natural size, not stretched.
TImageLogo* Image(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                  const String& ARessource, int X, int Y);

}  // namespace ConstructionImpression
}  // namespace vx
