// The laid-out tree as text: what tests compare after a Draw.

#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

String Entier(int AValeur) {
    // Decimal digits and the minus sign are ASCII, so widening char by char is enough.
    const std::string s = std::to_string(AValeur);
    return String(s.begin(), s.end());
}

String Rect(const TRect& R) {
    return u"[" + Entier(R.Left) + u"," + Entier(R.Top) + u"," + Entier(R.Right) + u"," +
           Entier(R.Bottom) + u"]";
}

// Only reads the tree: positions are shown as the last layout left them.
void Ecrire(const THtmlContent& N, int AProfondeur, String& R) {
    const String retrait(static_cast<std::size_t>(AProfondeur * 2), u' ');
    R += retrait + N.TypeToString();
    const auto* inl = dynamic_cast<const THtmlInLine*>(&N);
    // A text node puts each rectangle on its own line, and returns before the line records and
    // children below.
    if (inl && inl->FInLineType == hiText) {
        if (!N.FFullyVisible) R += u" cut";
        R += u'\n';
        // Words are shown only when there is exactly one per rectangle. This also keeps the index
        // into FTextArray within bounds.
        const bool mots = inl->FTextArray.size() == N.FRects.size();
        for (std::size_t i = 0; i < N.FRects.size(); ++i) {
            R += retrait + u"  " + Rect(N.FRects[i]);
            if (mots) R += u" \"" + inl->FTextArray[i] + u"\"";
            R += u'\n';
        }
        return;
    }
    for (const TRect& r : N.FRects) R += u" " + Rect(r);
    if (!N.FFullyVisible) R += u" cut";
    R += u'\n';
    // The line records of an aligned block: shift, extra pixels per gap and
    // pixels left over, per line.
    if (const auto* b = dynamic_cast<const THtmlBlock*>(&N);
        b && b->FLinesInfo && !b->FLinesInfo->empty()) {
        R += retrait + u"  lines";
        for (const TypeLineInfo& l : *b->FLinesInfo)
            R += u" (" + Entier(l.LineOffsetX) + u"," + Entier(l.WordSpacingX) + u"," +
                 Entier(l.LineModulo) + u")";
        R += u'\n';
    }
    for (const auto& e : N.FChildNodes) Ecrire(*e, AProfondeur + 1, R);
}

}  // namespace

// The root here is the document itself, at depth 0, so its own rectangles are shown and its
// children are indented by two spaces.
String DumpDisposition(const THtmlDocument& ADocument) {
    String r;
    Ecrire(ADocument, 0, r);
    return r;
}

}  // namespace vx
