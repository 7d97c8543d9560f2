#pragma once
// TGroupeColonne: adjacent columns of a list under one title, with the
// drawn buttons of that title.

#include <cstdint>
#include <set>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/controls/dessines/DrawControls.h"

namespace vx {

class TObject;

struct TGroupeColonne {
    std::int32_t ID = 0;
    std::int32_t Index = 0;
    String Titre;
    TRect Rect;  // painted title area
    // The parameters, action and popup buttons drawn in the title (owned
    // by the grid that draws them); none when nil.
    TDrawControl* BtnParametres = nullptr;
    TDrawControl* BtnAction = nullptr;
    TDrawControl* BtnPopup = nullptr;
    std::set<String> NomsColonnes;  // names of the member columns
    std::int32_t Row = 0;           // title row
    bool PeintureOk = false;
    TObject* Data = nullptr;  // the owner's; never freed here
    std::int32_t Tag = 0;
    std::uint32_t Numero = 0;
};

}  // namespace vx
