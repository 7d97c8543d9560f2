/*
 * Builds the pictures a list cell shows and turns them into words for the cell's text. Each
 * factory starts from a default element and fills just the fields its kind uses, so FKind must be
 * consulted before another field is read. SetInfoChar and ToString both choose by FKind; a new
 * kind needs a factory and a branch in ToString.
 */
#include "ui/lists/ElementInfo.h"

namespace vx {

TElementInfo TElementInfo::CreatePng(StringView AResName, StringView AHint,
                                     TVerticalAlignment AVAlign) {
    TElementInfo e;
    e.FKind = pkPng;
    e.FText = String(AResName);
    e.FHint = String(AHint);
    e.FVAlign = AVAlign;
    return e;
}

TElementInfo TElementInfo::CreateOrnafont(const TypeInfoChar& AInfoChar,
                                          TVerticalAlignment AVAlign) {
    TElementInfo e;
    e.FKind = pkOrna;
    e.FInfoChar = AInfoChar;
    e.FVAlign = AVAlign;
    return e;
}

TElementInfo TElementInfo::CreateShapeText(const TShapeInfos& AInfoShape,
                                           TVerticalAlignment AVAlign) {
    TElementInfo e;
    e.FKind = pkShapeTxt;
    e.FInfoShape = AInfoShape;
    e.FVAlign = AVAlign;
    return e;
}

TElementInfo TElementInfo::CreateShapeOrnafont(const TShapeInfos& AInfoShape,
                                               const TypeInfoChar& AInfoChar,
                                               TVerticalAlignment AVAlign) {
    TElementInfo e;
    e.FKind = pkShapeEF;
    e.FInfoShape = AInfoShape;
    e.FInfoChar = AInfoChar;
    e.FVAlign = AVAlign;
    return e;
}

// The element keeps the bare pointer, so copies of it refer to the same control and must not be
// used to draw once the host has freed it.
TElementInfo TElementInfo::CreateDrawControl(TDrawControl* ADC, TVerticalAlignment AVAlign) {
    TElementInfo e;
    e.FKind = pkDrawCtrl;
    e.FDrawCtrl = ADC;
    e.FVAlign = AVAlign;
    return e;
}

void TElementInfo::SetInfoChar(const TypeInfoChar& AInfoChar) {
    if (FKind == pkOrna || FKind == pkShapeEF) FInfoChar = AInfoChar;
}

// Statistics get what the picture shows (the glyph, the shape's hint, the
// resource's name); CSV export gets what it means (the glyph's comment, the
// shape's text and hint, the picture's hint).
String TElementInfo::ToString(TypeInfoCellExport AType) const {
    // From here on, a false stat can only mean CSV.
    if (AType != iceStat && AType != iceCsv) return {};
    const bool stat = AType == iceStat;
    switch (FKind) {
        case pkOrna:
        case pkShapeEF:
            return u" " + (stat ? FInfoChar.CharsString() : FInfoChar.HintCommentaire);
        // For CSV, text "A" and hint "B" give " [A] B"; an empty part leaves out its own space and
        // brackets, so two empty parts give an empty string.
        case pkShapeTxt: {
            if (stat) return u" " + FInfoShape.FHint;
            String t;
            if (!FInfoShape.FText.empty()) t += u" [" + FInfoShape.FText + u"]";
            if (!FInfoShape.FHint.empty()) t += u" " + FInfoShape.FHint;
            return t;
        }
        case pkPng:
            return stat ? u" " + FText : FHint;
        case pkEmpty:
        case pkDrawCtrl:
            break;
    }
    return {};
}

}  // namespace vx
