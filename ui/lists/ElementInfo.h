#pragma once
// TElementInfo: one picture placed in a list cell (an icon-font glyph, a
// drawn shape, a resource PNG or a control drawn inside the cell), and the
// words it contributes to the cell's text for statistics and CSV export.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/icones/InfoChar.h"
#include "ui/lists/TypesListeVelmont.vxd.h"

namespace vx {

struct TElementInfo {
    TypeInfoChar FInfoChar;  // glyph of pkOrna and pkShapeEF
    TShapeInfos FInfoShape;  // shape of pkShapeTxt and pkShapeEF
    String FText;            // pkPng: the resource name
    String FHint;
    TElementInfoKind FKind = pkEmpty;
    TVerticalAlignment FVAlign = vaTop;
    TDrawControl* FDrawCtrl = nullptr;  // pkDrawCtrl; its host owns it

    // Each starts from the cleared element (kind pkEmpty, glyph reset).
    static TElementInfo CreatePng(StringView AResName, StringView AHint,
                                  TVerticalAlignment AVAlign);
    static TElementInfo CreateOrnafont(const TypeInfoChar& AInfoChar, TVerticalAlignment AVAlign);
    static TElementInfo CreateShapeText(const TShapeInfos& AInfoShape, TVerticalAlignment AVAlign);
    // A shape with a glyph drawn inside it.
    static TElementInfo CreateShapeOrnafont(const TShapeInfos& AInfoShape,
                                            const TypeInfoChar& AInfoChar,
                                            TVerticalAlignment AVAlign);
    static TElementInfo CreateDrawControl(TDrawControl* ADC, TVerticalAlignment AVAlign);

    // Copies the glyph only into a pkOrna or pkShapeEF element: the others
    // have no glyph to show.
    void SetInfoChar(const TypeInfoChar& AInfoChar);

    // The words the element adds to a cell's text: only statistics and CSV
    // export get any (see the table in ElementInfo.cpp); display and search
    // get none, so that a picture never changes what is typed to find a row.
    String ToString(TypeInfoCellExport AType) const;
};

using TElementInfos = std::vector<TElementInfo>;

}  // namespace vx
