#pragma once
// The wait windows of the dialogs showcase: made and filled, not shown.
// A wait window is a skinned form, not a plain TForm: hence TCustomForm.

namespace vx {

class TComponent;
class TCustomForm;

// A wait window with a title, a secondary text, the bar at 40 % and the
// "&Interrompre" button.
TCustomForm* CreerVitrinePatience(TComponent* AOwner);
// The indeterminate kind: the animated gauge, no button.
TCustomForm* CreerVitrinePatienceInfinie(TComponent* AOwner);

}  // namespace vx
