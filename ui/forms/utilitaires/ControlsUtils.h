#pragma once
// Routines many windows and controls share: find the form in front, move
// the focus without raising, scroll a control into view through every
// scrolling container, size a container by its children's alignment and
// stack controls of one alignment. They keep no state. UI thread only.

#include <span>

#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"

namespace vx::VXControlsUtils {

// Focuses AControl when it is not focused, has its window, is neither
// being destroyed nor designed, its window is visible and enabled and it
// can take the focus; a refusal of the window layer (EInvalidOperation) is
// dropped. Whether the control is focused afterwards.
bool EssayerDonnerFocus(TWinControl* AControl);

// The form in front for the user: the top-most visible modal form above
// the main form (AExclure left out), else the main form, visible or not;
// without a main form window, the active form when it is visible and modal,
// else the main form when visible, else nullptr.
TCustomForm* GetFormePremierPlan(TCustomForm* AExclure = nullptr);
// The owner of boxes made without one: the form in front, else the
// application's owner of forms.
TComponent* ProprietairePremierPlan();

// Scrolls AControl into view inside every visible scrolling container
// that holds it, innermost first.
void RendreVisibleDansParents(TControl* AControl);

// The client size AConteneur needs to show its visible children as they
// are aligned (margins counted when AlignWithMargins); with ARecursif, what
// windowed children need for their own children counts too.
TSize CalculerTailleSelonAlign(TWinControl* AConteneur, bool ARecursif);

// Stacks controls of one alignment (top, bottom, left or right) in the
// order given from the edge of their parent's usable area, giving the
// windowed ones consecutive tab orders; the edge where the next one would
// go. Nothing moves and 0 comes back for an empty list, mixed parents or
// alignments, alNone or alClient.
int EmpilerControles(std::span<TControl* const> AControles);

}  // namespace vx::VXControlsUtils
