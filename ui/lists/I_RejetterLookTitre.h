#pragma once
// IRejetterLookTitre: a drawn control that keeps the cell look wherever it
// stands. The grid gives the title font to a control drawn over its title
// rows; a control that edits a value (a combo box placed in a title cell
// to filter the column) must read like the cells it acts on instead.

#include "foundation/core/Interface.h"

namespace vx {

class IRejetterLookTitre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6B1E0C52-3F0A-4D8E-9A7C-2E5D4B81F3A6}");
};

}  // namespace vx
