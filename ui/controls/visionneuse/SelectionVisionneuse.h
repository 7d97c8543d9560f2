#pragma once
// The viewer's selection: not a range of characters but the laid-out
// pieces of text between two points, each with its rectangle, kept sorted
// by top, then left. ConstruireSelection picks them from the document's
// text inlines; TexteSelection joins them, one line per top.

#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"

namespace vx {

class THtmlDocument;

struct TRectTextInfo {
    String FTxtInfo;
    TRect FTxtRect;
};

class TListTxtInfo {
public:
    void Clear() { FItems.clear(); }
    bool Empty() const { return FItems.empty(); }
    std::size_t Count() const { return FItems.size(); }
    const TRectTextInfo& operator[](std::size_t I) const { return FItems[I]; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // Adds the piece unless one of the same rectangle is there.
    void Ajouter(const String& ATexte, const TRect& ARect);
    void Trier();
    // Same pieces at the same places (texts aside).
    bool MemesRectangles(const TListTxtInfo& AAutre) const;

private:
    std::vector<TRectTextInfo> FItems;
};

// Fills AList with the pieces between AFrom and ATo (coordinates of the
// document's rects), ALargeur being the viewer's width: on one line, the
// pieces overlapping the span between the two points; over several, the
// first line from the start point on, every piece between, the last line
// up to the end point. Rotated and blank texts are never taken.
void ConstruireSelection(const THtmlDocument& ADocument, TPoint AFrom, TPoint ATo, int ALargeur,
                         TListTxtInfo& AList);

// The pieces' texts, a CR LF before each piece whose top differs from the
// previous taken piece's; empty pieces skipped; no break at the end.
String TexteSelection(const TListTxtInfo& AList);

}  // namespace vx
