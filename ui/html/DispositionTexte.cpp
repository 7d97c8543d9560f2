// Text runs: cut into pieces (a word and the breaking characters after
// it), each piece placed on the line or moved to the next, measured,
// painted and recorded.

#include <algorithm>

#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// A line may break after these: an opening bracket stays with its word,
// "a-b" breaks after the hyphen.
bool EstCoupure(char16_t C) {
    switch (C) {
        // Null counts as a break and u'\r' is listed so that the second scan in DrawText can reach
        // it: a carriage return ends its piece there and forces a new line.
        case 0:
        case u'\r':
        case u' ':
        case u'!':
        case u')':
        case u',':
        case u'-':
        case u'.':
        case u':':
        case u'?':
        case u']':
        case u'}':
        case 161:
        case 187:
        case 191:
            return true;
        default:
            return false;
    }
}

// Narrower than EstCoupure and not a subset of it: a tab is blank but not a break, so "a\tb" stays
// one piece.
bool EstBlanc(char16_t C) {
    return C == u' ' || C == u'\t';
}

bool QueDesBlancs(StringView ATexte) {
    return std::all_of(ATexte.begin(), ATexte.end(), EstBlanc);
}

}  // namespace

bool THtmlDocument::DrawHiText(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                               int& AMaxX) {
    auto& texte = static_cast<THtmlInLine&>(ANode);
    if (texte.FTextAngle != 0) return DrawRotatedText(texte, ARect, APos, AMaxX);
    return DrawText(texte, ARect, APos, AMaxX);
}

bool THtmlDocument::DrawText(THtmlInLine& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    // DrawWord only appends to these lists while painting. Without the clearing, a second paint
    // would record every piece twice.
    ANode.FRects.clear();
    ANode.FCalcRects.clear();
    ANode.FTextArray.clear();
    if (ANode.FParent) SelectNodeStyle(*ANode.FParent);
    // FCurrTxtSize is measured again because DrawWord takes the text height and the width of a
    // space from it; it has to follow the font size.
    if (ANode.FCumulDeltaFtSize) {
        const int taille = GetNodeFontSize(ANode);
        if (taille != FPolice.Taille) {
            FPolice.Taille = taille;
            FCurrTxtSize = FHote->MesurerTexte(u" ", FPolice);
        }
    }
    // DrawWord paints the shadow before the background, so a filled background would cover the
    // shadow.
    if (ANode.FShadowText == SetOn) FBrushColor = clNone;
    THtmlBlock* justifie = nullptr;
    if (auto* b = dynamic_cast<THtmlBlock*>(ANode.GetParentBlock()); b && b->FHAlign == haJustify)
        justifie = b;

    // The pieces are views into this local copy, so it has to live as long as the loop.
    const String texte = ANode.FClearText;
    const StringView t(texte);
    bool nouvelleLigne = false;
    bool arret = false;
    std::size_t i = 0;
    // "Hello, big world" is cut into "Hello, ", "big " and "world". Each turn consumes at least
    // one character, so the loop ends.
    while (i < t.size() && !arret) {
        const std::size_t debut = i;
        while (i < t.size() && !EstCoupure(t[i])) ++i;
        bool retour = false;
        // One carriage return at most is taken per turn, so "a\r\rb" gives "a", an empty piece and
        // "b", with a new line after each of the first two.
        while (i < t.size() && EstCoupure(t[i])) {
            if (t[i] == u'\r') {
                retour = true;
                ++i;
                break;
            }
            ++i;
        }
        StringView morceau = t.substr(debut, i - debut - (retour ? 1 : 0));
        // The new line DrawWord asks for waits until another piece follows, so a text that ends
        // with a full line does not open an empty one from here.
        if (nouvelleLigne) {
            nouvelleLigne = false;
            if (!NewLine(ARect, APos, AMaxX)) return false;
        }
        if (FIgnoreSpace && ANode.FPreStyle) FIgnoreSpace = false;
        bool dessiner = true;
        if (FIgnoreSpace) {
            // A lone space is kept: it is the one between two inlines,
            // as in "<b>a</b><i> b</i>".
            if (QueDesBlancs(morceau)) {
                dessiner = morceau == u" ";
            } else {
                while (!morceau.empty() && EstBlanc(morceau.front())) morceau.remove_prefix(1);
                // Only a piece with something visible ends the skipping. Dropped blanks leave the
                // flag set for the piece after them.
                FIgnoreSpace = false;
            }
        }
        if (dessiner && !morceau.empty() &&
            !DrawWord(ANode, morceau, ARect, APos, AMaxX, justifie, nouvelleLigne, arret))
            return false;
        if (retour && !arret && !NewLine(ARect, APos, AMaxX)) return false;
    }
    return true;
}

// Measuring and painting share this path, so both passes break lines alike. False means there is
// no height left; ANewLineAfter and AStop are only ever set here, and DrawText acts on them.
bool THtmlDocument::DrawWord(THtmlInLine& ANode, StringView APiece, const TRect& ARect,
                             TPosHtml& APos, int& AMaxX, THtmlBlock* AJustify, bool& ANewLineAfter,
                             bool& AStop) {
    int w = FHote->MesurerTexte(APiece, FPolice).cx;
    const bool coupe = ANode.FWhiteSpace != whsNoWrap;
    const bool masque = ANode.FOverflowAttribute == oaHidden;

    const bool debutLigne = AuDebutDeLigne(ARect, APos);
    // With a line from 0 to 100, a piece of 30 at X = 80 would end at 110 and moves. A piece of
    // 120 moves only if the line is already begun, since a new line gives it no more room.
    if ((w > ARect.Largeur() && !debutLigne) ||
        (w <= ARect.Largeur() && ARect.Right < APos.X + w)) {
        if (!TestOverflow(APos.Y, APos.Y + FLineSize) &&
            TestOverflow(APos.Y, APos.Y + 2 * FLineSize)) {
            // The last line that fits keeps the piece (cut or ended by an
            // ellipsis); the next line fails.
            ANewLineAfter = true;
        } else if (coupe) {
            if (!NewLine(ARect, APos, AMaxX) && (FDrawOptions.Contient(doMultiPages) || !masque))
                return false;
        }
    }
    if (!coupe && masque && APos.X > ARect.Right) {
        MarkNotFullyVisible(&ANode);
        return true;
    }
    NoterSeuilBas(std::int64_t{APos.Y} + FCurrTxtSize.cy, ARect);
    if (ARect.Bottom < APos.Y + FCurrTxtSize.cy && TestOverflow(APos.Y, APos.Y + FCurrTxtSize.cy))
        return false;

    const int espace = FCurrTxtSize.cx;
    TRect r{APos.X, APos.Y, 0, APos.Y + FCurrTxtSize.cy};
    // Text that wraps gets one extra space of room, capped at the right edge: X = 10, w = 30 and a
    // space of 4 give 44.
    if (!coupe && masque)
        r.Right = ARect.Right;
    else if (!coupe)
        r.Right = FDestRect.Right;
    else
        r.Right = std::min(APos.X + w + espace, ARect.Right);
    if (r.Largeur() < w) MarkNotFullyVisible(&ANode);
    if (!QueDesBlancs(APiece)) FTextHappened = true;

    if (ANode.FVAlign == vaAlignTop || ANode.FVAlign == vaAlignBottom) {
        const int d = std::abs(FHote->InterligneInterne(FPolice));
        if (ANode.FVAlign == vaAlignTop) {
            // With d = 5 the text rises by 2 (whole division) or, in the other branch, drops by 5.
            // Only the drop enlarges the line, so that the next line starts below it.
            r.Top -= d / 2;
            r.Bottom -= d / 2;
        } else {
            r.Top += d;
            r.Bottom += d;
            FLineSize = std::max(FLineSize, d + FCurrTxtSize.cy);
        }
    }

    if (IsPainting()) {
        const bool ellipse = (coupe || masque) && ANode.FTxtOverflowAttribute == toaEllipsis;
        if (ANode.FShadowText == SetOn) {
            const int dx = ANode.RealDPISize(ANode.FShadowSize.cx);
            const int dy = ANode.RealDPISize(ANode.FShadowSize.cy);
            FHote->DessinerTexte({r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}, APiece,
                                 FPolice, ANode.FShadowClr, ellipse);
        }
        if (FBrushColor != clNone)
            FHote->RemplirRect({r.Left, r.Top, std::min(r.Left + w, ARect.Right), r.Bottom},
                               FBrushColor);
        FHote->DessinerTexte(r, APiece, FPolice, FCouleurPolice, ellipse);
        // The recorded rectangle leaves out the extra space of r. It relies on APos.X not having
        // advanced yet.
        TRect note = r;
        note.Right = std::min(r.Right, APos.X + w);
        ANode.FRects.push_back(note);
        if (FDrawOptions.Contient(doViewerMode)) ANode.FTextArray.emplace_back(APiece);
    }

    // The measuring pass counts the words, the painting pass uses up the line's figures. With 3
    // words, a spacing of 4 and a modulo of 1, the pieces gain 5, 4 and 0. FLinesIndex counts from
    // 1, hence the subtraction.
    if (AJustify) {
        if (IsPainting()) {
            if (AJustify->FLinesInfo && AJustify->FLinesIndex > 0 &&
                static_cast<std::size_t>(AJustify->FLinesIndex) <= AJustify->FLinesInfo->size()) {
                TypeLineInfo& ligne =
                    (*AJustify->FLinesInfo)[static_cast<std::size_t>(AJustify->FLinesIndex - 1)];
                // The room is spread between the words: the last one ends
                // the line where the measure ended it, so that what
                // follows on the line (a container's closing edge) still
                // fits.
                if (ligne.TmpWordsCount > 1) {
                    w += ligne.WordSpacingX;
                    if (ligne.TmpLineModulo > 0) {
                        ++w;
                        --ligne.TmpLineModulo;
                    }
                }
                if (ligne.TmpWordsCount > 0) --ligne.TmpWordsCount;
            }
        } else {
            ++AJustify->FWordsCount;
        }
    }

    // The cursor stops at the edge and AStop drops the rest of the text, which could not be seen.
    // A piece wider than a whole line fills it instead, and what follows starts on the next.
    if (!coupe && masque && APos.X + w > ARect.Right) {
        APos.X = ARect.Right;
        AStop = true;
    } else if (w > ARect.Largeur()) {
        MoveX(APos, ARect.Right, AMaxX);
        ANewLineAfter = true;
    } else {
        MoveX(APos, APos.X + w, AMaxX);
    }
    return true;
}

}  // namespace vx
