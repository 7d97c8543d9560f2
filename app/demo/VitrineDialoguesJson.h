#pragma once
// The help sheet described by a JSON resource, for the dialogs' showcase.

namespace vx {

class TComponent;
class TCustomForm;

// The help sheet of the showcase's own resource, built and sized but not
// shown; the caller frees it (a box is a TCustomForm, not a TForm). The
// object that built it is owned by AOwner (the form in front's owner when
// nullptr) and forgets the sheet once it is freed.
TCustomForm* CreerVitrineFicheJson(TComponent* AOwner);

}  // namespace vx
