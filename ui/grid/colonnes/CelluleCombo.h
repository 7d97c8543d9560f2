#pragma once
// TCellComboBox: a drawn combo box inside a grid cell. It keeps the cell
// look in a title cell too: what it shows is a value of the cells (a
// filter, a choice), not a title.

#include "ui/controls/dessines/DrawCombobox.h"
#include "ui/lists/I_RejetterLookTitre.h"

namespace vx {

class TCellComboBox : public Implements<TDrawCombobox, IRejetterLookTitre> {
public:
    using Implements::Implements;
};

}  // namespace vx
