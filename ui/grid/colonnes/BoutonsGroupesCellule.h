#pragma once
// TCellGroupedButton: a row of grouped buttons inside a grid cell or the
// panel's fixed bottom rows, as high as the grid makes it (its standard
// button) rather than one line of text: beside the cells' other buttons it
// lines up with them. A class of its own also tells the lists' grouped
// buttons apart from other ones (lookups and removals by class).

#include "ui/controls/dessines/DrawGroupButtons.h"

namespace vx {

class TCellGroupedButton : public TDrawGroupButtons {
public:
    using TDrawGroupButtons::TDrawGroupButtons;

    // The height given, else one line.
    int GetHeight() override { return FHeight > 0 ? FHeight : TDrawGroupButtons::GetHeight(); }
};

}  // namespace vx
