#pragma once
// IGestionExportCSVMultiListes: a CSV export shared by the lists of one
// screen. A list bound to one hands its whole-list copy over to it, so that
// a screen made of several lists copies them all at once; while one is
// bound the grid does not zoom (the lists must keep the sizes the export
// reads).

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TComponent;

class IGestionExportCSVMultiListes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{319927A3-9A49-45B0-83EF-A3C4A8AD8A54}");

    // The text of the shared copy, asked by the list ACible, its fields
    // separated by ADelimiteur.
    virtual String CopierListes(TComponent* ACible, Char ADelimiteur) = 0;
};

}  // namespace vx
