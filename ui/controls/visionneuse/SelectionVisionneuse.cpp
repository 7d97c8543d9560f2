/*
 * Picks, orders and joins the pieces of text that lie between two points of a laid-out document.
 * ConstruireSelection refills the list from the text inlines, using Toucher to see how each
 * rectangle meets the first and last lines, then sorts it; TexteSelection reads that sorted list
 * to build the text to copy. The rectangles must come from a finished layout, since pieces without
 * one are not found.
 */
#include "ui/controls/visionneuse/SelectionVisionneuse.h"

#include <algorithm>

#include "foundation/text/ChainesBase.h"
#include "ui/html/DrawHTML.h"

namespace vx {

// The rectangle is the identity of a piece: on a duplicate the first text is kept.
void TListTxtInfo::Ajouter(const String& ATexte, const TRect& ARect) {
    for (const TRectTextInfo& i : FItems)
        if (i.FTxtRect == ARect) return;
    FItems.push_back({ATexte, ARect});
}

void TListTxtInfo::Trier() {
    // Stable, so pieces with the same top and left keep the order of the document.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TRectTextInfo& A, const TRectTextInfo& B) {
                         if (A.FTxtRect.Top != B.FTxtRect.Top)
                             return A.FTxtRect.Top < B.FTxtRect.Top;
                         return A.FTxtRect.Left < B.FTxtRect.Left;
                     });
}

bool TListTxtInfo::MemesRectangles(const TListTxtInfo& AAutre) const {
    if (FItems.size() != AAutre.FItems.size()) return false;
    // Compared index by index, which works because both lists have been sorted the same way.
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (!(FItems[i].FTxtRect == AAutre.FItems[i].FTxtRect)) return false;
    return true;
}

namespace {

// What a scan of the band's columns [0, ALargeur] on the line AY finds in
// R: whether R holds a point of that line, and whether it holds one at or
// right of ADebutX (ADroite) or at or left of AFinX (AGauche). Computed
// from the ends of the interval rather than column by column.
struct TLigneTouchee {
    bool Touche = false;
    bool Droite = false;
    bool Gauche = false;
};

// R covers the columns Left to Right - 1, cut to 0 and ALargeur. For Left 10 and Right 50 these
// are 10 to 49: AX 30 gives both Droite and Gauche, AX 60 gives only Gauche, AX 5 only Droite. A
// line outside R leaves all three false.
TLigneTouchee Toucher(const TRect& R, int AY, int ALargeur, int AX) {
    TLigneTouchee t;
    if (AY < R.Top || AY >= R.Bottom) return t;
    const int gauche = std::max(R.Left, 0);
    const int droite = std::min(R.Right - 1, ALargeur);
    if (gauche > droite) return t;
    t.Touche = true;
    t.Droite = std::max(gauche, AX) <= droite;
    t.Gauche = gauche <= std::min(droite, AX);
    return t;
}

}  // namespace

void ConstruireSelection(const THtmlDocument& ADocument, TPoint AFrom, TPoint ATo, int ALargeur,
                         TListTxtInfo& AList) {
    AList.Clear();
    // S is the upper point. On equal heights S is ATo, which may be the right-hand one, so the
    // one-line case orders the columns itself.
    const TPoint S = ATo.Y > AFrom.Y ? AFrom : ATo;
    const TPoint E = ATo.Y > AFrom.Y ? ATo : AFrom;
    // The bottom is exclusive, hence the added 1, which keeps the band one row high when both
    // points share a line.
    const TRect bande{0, S.Y, ALargeur, E.Y + 1};
    bool multi = false;
    for (const THtmlContent* n : ADocument.FFlatChildNodes) {
        const auto* texte = dynamic_cast<const THtmlInLine*>(n);
        if (!texte || texte->FInLineType != hiText || texte->FTextAngle != 0) continue;
        if (Trim(texte->GetClearText()).empty()) continue;
        for (std::size_t i = 0; i < texte->FRects.size(); ++i) {
            const TRect& R = texte->FRects[i];
            if (!(R.Left < bande.Right && R.Right > bande.Left && R.Top < bande.Bottom &&
                  R.Bottom > bande.Top))
                continue;
            const TLigneTouchee debut = Toucher(R, S.Y, ALargeur, S.X);
            const TLigneTouchee fin = Toucher(R, E.Y, ALargeur, E.X);
            const bool entre = R.Top > bande.Top && R.Bottom < bande.Bottom;
            const bool etait = multi;
            // Once a piece proves that the points are on different lines, the rule stays
            // multi-line for all later pieces. A piece touching only one of the two lines, or
            // lying strictly between them, is that proof.
            multi =
                multi || entre || (debut.Touche && !fin.Touche) || (fin.Touche && !debut.Touche);
            // Pieces taken under the one-line rule no longer count.
            if (multi && !etait) AList.Clear();
            bool prendre;
            if (multi) {
                prendre = debut.Droite || fin.Gauche || entre;
            } else {
                const int a = std::min(S.X, E.X);
                const int b = std::max(S.X, E.X);
                prendre = R.Right >= a && R.Left <= b;
            }
            if (!prendre) continue;
            // A rectangle with no matching text is still taken, with an empty text: it is
            // highlighted but adds nothing to the copy.
            const String piece = i < texte->FTextArray.size() ? texte->FTextArray[i] : String();
            AList.Ajouter(piece, R);
        }
    }
    AList.Trier();
}

String TexteSelection(const TListTxtInfo& AList) {
    String texte;
    bool premier = true;
    int hautPrecedent = 0;
    for (const TRectTextInfo& i : AList) {
        if (i.FTxtInfo.empty()) continue;
        // Pieces of the same top are joined with no separator; skipped pieces do not count as a
        // previous line.
        if (!premier && i.FTxtRect.Top != hautPrecedent) texte += u"\r\n";
        texte += i.FTxtInfo;
        premier = false;
        hautPrecedent = i.FTxtRect.Top;
    }
    return texte;
}

}  // namespace vx
