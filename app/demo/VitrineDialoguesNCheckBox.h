#pragma once
// The boxes with check boxes in the dialogs' showcase, made filled and
// ready but not shown (the showcase shows, grabs and frees them).

namespace vx {

class TComponent;
class TCustomForm;

// A confirmation with a title, a message, two check boxes (one indented),
// a pair of radio buttons and the bottom check box.
TCustomForm* CreerVitrineNCheckBox(TComponent* AOwner);
// An information box offering to send the error report.
TCustomForm* CreerVitrineInformationRapport(TComponent* AOwner);

}  // namespace vx
