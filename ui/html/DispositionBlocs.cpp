// The routines of the blocks (div, p, headings, blockquote, caption,
// fieldset) and of br, hr and the inline containers; lists are in
// DispositionListes.cpp.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// Zero means that no height was given, which is how CloseBlockRects reads it. The node's own
// height wins over a percentage. With 50 per cent of a reference height that scales to 300, the
// result is 150.
int HauteurExplicite(const THtmlContent& ANode) {
    if (ANode.FHeight > 0) return ANode.RealSize(ANode.FHeight);
    if (ANode.FRelativeHCHeight)
        return TronquerTaille(ANode.FHeightPerCent / 100.0 *
                              ANode.RealSize(ANode.FRelativeHCHeight->FHeight));
    return 0;
}

// Inside these parents ParagraphBreak adds no blank line, neither before nor after the block.
bool ParentSansBlanc(const THtmlContent& ANode) {
    return THtmlDocument::TestBlockType(ANode.FParent, {hbP, hbLi, hbBlockquote});
}

}  // namespace

// ---------------------------------------------------------------- shared steps

TRect THtmlDocument::InitBlockRects(THtmlBlock& ANode, const TRect& ARect, TPosHtml& APos) {
    const int l = ARect.Largeur();
    // FRects[0] is the margin box and FRects[1] the border box. Both start with no height at
    // APos.Y; CloseBlockRects fills in the bottoms once the content has been laid out, and relies
    // on this order.
    ANode.FRects = {TRect{ARect.Left, APos.Y, ARect.Right, APos.Y},
                    TRect{ARect.Left + ANode.MarginLeft(l), APos.Y + ANode.MarginTop(),
                          ARect.Right - ANode.MarginRight(l), APos.Y}};
    if (!IsPainting()) ANode.FCalcRects = {ANode.FRects[0]};
    // Taken before APos moves, since the inner rect is derived from the block's starting position.
    // APos then goes to the inner top left corner, where the content begins.
    const TRect inner = ANode.GetInnerRect(ARect, APos);
    APos = {inner.Left, inner.Top};
    return inner;
}

// Called once the content is laid out, with APos where it ended. AInner must be the rect the
// content was laid out in, because the right edge and the explicit height are counted from it.
void THtmlDocument::CloseBlockRects(THtmlBlock& ANode, const TRect& ARect, const TRect& AInner,
                                    TPosHtml& APos) {
    if (ANode.FRects.size() < 2) return;
    TRect& marge = ANode.FRects[0];
    TRect& bord = ANode.FRects[1];
    const int b = ANode.BorderMaxSize();
    // A clipped block ends at the bottom it was given, however far its content went.
    // NoterDependanceBas is called in the two branches whose result comes from AInner.Bottom
    // instead of from the content.
    if (ANode.IsClipped()) {
        marge.Bottom = AInner.Bottom;
        NoterDependanceBas();
    } else {
        // An explicit height acts as a minimum. With AInner.Top at 100 and a height of 50, content
        // ending at 120 gives a bottom of 150, while content ending at 180 keeps 180.
        const int h = HauteurExplicite(ANode);
        if (h > 0 && AInner.Top + h > APos.Y) {
            marge.Bottom = AInner.Top + h;
        } else if (FSizeOverflow && APos.Y <= AInner.Top) {
            marge.Bottom = AInner.Bottom;
            NoterDependanceBas();
        } else {
            marge.Bottom = APos.Y;
        }
    }
    // Until the next line marge.Bottom is still the content's bottom, so the border box must be
    // computed first. Content ending at 200 with a padding of 5 and a border of 2 puts the border
    // box at 207, before LostBottom is added to the margin box.
    bord.Bottom = marge.Bottom + ANode.PaddingBottom() + b;
    marge.Bottom += ANode.LostBottom();
    bord.Right = AInner.Right + ANode.PaddingRight(ARect.Largeur()) + b;
    // Borders are drawn centred on the box.
    bord.Left += b / 2;
    // The halves are integer divisions: a border of 3 moves each edge inwards by 1.
    bord.Top += b / 2;
    bord.Right -= b / 2;
    bord.Bottom -= b / 2;
    // The next block starts at the left of the enclosing rect, below the bottom margin.
    APos = {ARect.Left, marge.Bottom};
    if (!IsPainting()) {
        ANode.FCalcRects = {marge};
        ANode.FMesureValide = true;
        ANode.FMesureGauche = ARect.Left;
        ANode.FMesureDroite = ARect.Right;
        // Left and right are kept as they are, top and bottom relative to the margin box, so the
        // measure can serve at another height. A box from 104 to 160 in a block starting at 100 is
        // stored as 4 and 60; painted at 300 it becomes 304 to 360.
        ANode.FMesureBord = {bord.Left, bord.Top - marge.Top, bord.Right, bord.Bottom - marge.Top};
    }
}

// True means that the caller's next pass over the children is a measure and that
// PaintNodeBackground must follow, to take the saved state back and paint for real. False means
// that the caller's own pass is the final one: there is no background to paint, or it has just
// been filled here.
bool THtmlDocument::MustPaintBackground(THtmlBlock& ANode, const TRect& ARect, TPosHtml APos) {
    if (!IsPainting() || ANode.ColorBack() == clNone) return false;
    // The stored left and right edges are absolute, so the measure is reused only between the same
    // two edges.
    if (ANode.FMesureValide && ANode.FMesureGauche == ARect.Left &&
        ANode.FMesureDroite == ARect.Right && !ANode.FRects.empty()) {
        // Measured already (by an enclosing block's measure): nested
        // backgrounds cost one measure in all, not one per level.
        TRect r = ANode.FMesureBord;
        r.Top += ANode.FRects[0].Top;
        r.Bottom += ANode.FRects[0].Top;
        FHote->RemplirRect(r, ANode.ColorBack());
        return false;
    }
    // Saved before doCalcSize is set, so the state taken back later is that of the painting. It is
    // a stack because children with backgrounds of their own can come through here before this
    // block is finished.
    FFondsEnAttente.push_back(SauverEtat(APos));
    FDrawOptions.Inclure(doCalcSize);
    return true;
}

// Second pass of a block for which MustPaintBackground returned true. It fills the measured border
// box, goes back to the saved start and draws the children over it. AFirstChild lets a fieldset
// leave out its legend, which it paints itself.
void THtmlDocument::PaintNodeBackground(THtmlBlock& ANode, const TRect& ARect, const TRect& AInner,
                                        std::size_t AFirstChild, int& AMaxX) {
    if (FFondsEnAttente.empty()) return;
    const TEtatMarche debut = FFondsEnAttente.back();
    FFondsEnAttente.pop_back();
    FDrawOptions.Exclure(doCalcSize);
    if (ANode.FRects.size() >= 2) FHote->RemplirRect(ANode.FRects[1], ANode.ColorBack());
    // The state after the measure is what the rest of the document must continue from, so it is
    // kept here and put back once the children are painted. The repaint moves its own copy of the
    // position, never the caller's.
    const TEtatMarche fin = SauverEtat(debut.Pos);
    RestaurerEtat(debut);
    TPosHtml pos = debut.Pos;
    // From the rect's left, as the block's routine counts: an empty block
    // is as wide painted over its background as measured.
    int maxX = ARect.Left;
    ANode.FDroiteLignes = AInner.Right;
    // Content that did not fit leaves the right edge where the block's
    // routine left it, as on a measure.
    bool complet = AInner.Largeur() > 0;
    // A standard exception ends this block's repaint but not the function: the restore below must
    // still run, or the walk would go on from the middle of the block.
    try {
        SelectNodeStyle(ANode);
        FIgnoreSpace = true;
        for (std::size_t i = AFirstChild; i < ANode.FChildNodes.size() && complet; ++i) {
            complet = DrawNode(*ANode.FChildNodes[i], AInner, pos, maxX, false);
            maxX = std::max(maxX, pos.X);
        }
    } catch (const std::exception&) {
        complet = false;
    }
    if (complet) UpdateMaxRight(ARect, AInner, maxX, AMaxX);
    RestaurerEtat(fin);
    SelectNodeStyle(ANode);
}

// Opens (AStart) or closes a paragraph-like block. The opening call also creates the block's
// rects, so its callers do not call InitBlockRects themselves.
bool THtmlDocument::ParagraphBreak(THtmlBlock& ANode, bool AStart, const TRect& ARect,
                                   TPosHtml& APos, int& AMaxX) {
    const bool compact = FDrawOptions.Contient(doCompactMode);
    if (AStart) {
        if (!EnsureLineStart(ARect, APos, AMaxX)) return false;
        // The rects are created before the blank line is added, so that line lies inside the
        // margin box.
        const TRect inner = InitBlockRects(ANode, ARect, APos);
        const bool apresParagraphe = TestBlockType(FLastBlock, {hbP, hbBlockquote});
        // A preceding paragraph or blockquote has normally left its own blank line, and a second
        // one would double the gap.
        if (!apresParagraphe && !ParentSansBlanc(ANode) && !compact) {
            if (!NewLine(ARect, APos, AMaxX)) return false;
            APos.X = inner.Left;
        }
        return true;
    }
    // In compact mode a block without text ends no line and takes no blank one; only the
    // horizontal position goes back.
    if (compact && !FTextHappened) {
        APos.X = ARect.Left;
        return true;
    }
    if (!EndBlockLine(ANode, ARect, APos, AMaxX)) return false;
    // The blank line after a paragraph is none of its text lines: recorded
    // as one, an aligned empty inline took its offset when painted and
    // started a line the measure never had.
    FCurrInline = nullptr;
    if (!ParentSansBlanc(ANode) && !compact) return NewLine(ARect, APos, AMaxX);
    return true;
}

// ---------------------------------------------------------------- blocks

bool THtmlDocument::DrawHbDiv(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    auto& bloc = static_cast<THtmlBlock&>(ANode);
    const bool paragraphe = bloc.FBlockType == hbP;
    TRect inner;
    if (paragraphe) {
        if (!ParagraphBreak(bloc, true, ARect, APos, AMaxX)) return false;
        // ParagraphBreak may have added a blank line after creating the rects, so the inner rect
        // is computed again. Its top is then set to APos.Y, which is already past the top margin,
        // so that the margin is not counted twice.
        inner = bloc.GetInnerRect(ARect, {ARect.Left, APos.Y});
        inner.Top = APos.Y;
    } else {
        if (!EnsureLineStart(ARect, APos, AMaxX)) return false;
        inner = InitBlockRects(bloc, ARect, APos);
    }
    // Cleared here so that, after the children, it tells whether this block produced text. A div
    // without any does not end a line.
    FTextHappened = false;
    // Tested before MustPaintBackground, so that leaving here cannot strand a saved state on the
    // stack.
    if (TestOverflow(inner.Top, inner.Top + bloc.CalcSize(ARect, false).cy + bloc.LostBottom()))
        return false;
    int maxX = ARect.Left;
    const bool fond = MustPaintBackground(bloc, ARect, APos);
    bloc.ClearLinesInfo();
    bool ok = DrawChildren(bloc, inner, APos, maxX);
    if (ok) {
        UpdateMaxRight(ARect, inner, maxX, AMaxX);
        // The start of a line in the inner rect may lie to the right of ARect.Left. The position
        // is moved out because the closing steps work with ARect, where an indented position would
        // look like a line already begun.
        if (AuDebutDeLigne(inner, APos)) APos.X = ARect.Left;
        if (paragraphe)
            ok = ParagraphBreak(bloc, false, ARect, APos, AMaxX);
        else if (FTextHappened)
            ok = EndBlockLine(bloc, ARect, APos, AMaxX);
    }
    // Done even when the children stopped early, so that the rects cover what was laid out and the
    // pending background can be painted.
    CloseBlockRects(bloc, ARect, inner, APos);
    if (fond) PaintNodeBackground(bloc, ARect, inner, 0, AMaxX);
    // Borders come after the background, which would otherwise cover them.
    bloc.DrawNodeBorders();
    return ok;
}

bool THtmlDocument::DrawHbHeading(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                  int& AMaxX) {
    auto& bloc = static_cast<THtmlBlock&>(ANode);
    // A heading is always preceded by a line, even at the top.
    if (!NewLine(ARect, APos, AMaxX)) return false;
    // The line before the heading was added ahead of the rects and stays outside them. The one
    // after it is added before CloseBlockRects and so counts in the block's height.
    const TRect inner = InitBlockRects(bloc, ARect, APos);
    int maxX = ARect.Left;
    const bool fond = MustPaintBackground(bloc, ARect, APos);
    bloc.ClearLinesInfo();
    bool ok = DrawChildren(bloc, inner, APos, maxX);
    if (ok) {
        UpdateMaxRight(ARect, inner, maxX, AMaxX);
        ok = NewLine(ARect, APos, AMaxX);
    }
    CloseBlockRects(bloc, ARect, inner, APos);
    if (fond) PaintNodeBackground(bloc, ARect, inner, 0, AMaxX);
    bloc.DrawNodeBorders();
    return ok;
}

bool THtmlDocument::DrawHbBlockquote(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                     int& AMaxX) {
    auto& bloc = static_cast<THtmlBlock&>(ANode);
    if (!ParagraphBreak(bloc, true, ARect, APos, AMaxX)) return false;
    // Indented by the same amount on both sides.
    const int retrait = 3 * GetLineHeight();
    APos.X = ARect.Left + retrait;
    const TSizeHtml s = bloc.CalcSize(ARect, true);
    // With ARect.Left at 0, a line height of 20 and a computed width of 500, the indent is 60 and
    // the content runs from 60 to 440.
    const TRect contenu{APos.X, APos.Y, ARect.Left + s.cx - retrait, APos.Y + s.cy};
    int maxX = contenu.Left;
    const bool fond = MustPaintBackground(bloc, ARect, APos);
    // A measure records the lines anew (the background's measure too).
    bloc.ClearLinesInfo();
    bool ok = DrawChildren(bloc, contenu, APos, maxX);
    if (ok) {
        UpdateMaxRight(ARect, contenu, maxX, AMaxX);
        if (AuDebutDeLigne(contenu, APos)) APos.X = ARect.Left;
        ok = ParagraphBreak(bloc, false, ARect, APos, AMaxX);
    }
    CloseBlockRects(bloc, ARect, contenu, APos);
    if (fond) PaintNodeBackground(bloc, ARect, contenu, 0, AMaxX);
    bloc.DrawNodeBorders();
    return ok;
}

bool THtmlDocument::DrawHbCaption(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                  int& AMaxX) {
    auto& bloc = static_cast<THtmlBlock&>(ANode);
    FTextHappened = false;
    InitBlockRects(bloc, ARect, APos);
    bloc.ClearLinesInfo();
    // The content is laid out in ARect itself and reports straight into AMaxX, so there is no
    // inner maximum to carry over with UpdateMaxRight.
    bool ok = DrawChildren(bloc, ARect, APos, AMaxX);
    if (ok && FTextHappened) ok = EndBlockLine(bloc, ARect, APos, AMaxX);
    CloseBlockRects(bloc, ARect, ARect, APos);
    return ok;
}

// A legend is laid out apart from the page cuts: it is never split between
// pages. AEntiere: the rect is bounded by the page only, and the legend is
// laid out whole past it (where it goes is the page's decision).
bool THtmlDocument::DrawLegende(THtmlBlock& ALegende, TRect ARect, bool AMesure, bool AEntiere,
                                TPosHtml& APos, int& AMaxX) {
    // The options and the page bottom belong to the document and must be put back after the
    // legend. ARect is a copy, so changing it does not reach the caller.
    const TypeDrawOptions options = FDrawOptions;
    const int basPage = FDestRect.Bottom;
    if (AMesure) FDrawOptions.Inclure(doCalcSize);
    FDrawOptions.Exclure(doMultiPages);
    if (AEntiere) {
        FDestRect.Bottom = kCoordonneeMaxDessin;
        ARect.Bottom = kCoordonneeMaxDessin;
    }
    TGardeSortie retour([&] {
        FDestRect.Bottom = basPage;
        FDrawOptions = options;
    });
    SelectNodeStyle(ALegende);
    // From here on a legend is laid out as a div, so changes to DrawHbDiv affect it as well.
    return DrawHbDiv(ALegende, ARect, APos, AMaxX);
}

bool THtmlDocument::DrawHbFieldSet(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                   int& AMaxX) {
    auto& bloc = static_cast<THtmlBlock&>(ANode);
    if (!EnsureLineStart(ARect, APos, AMaxX)) return false;
    TRect inner = InitBlockRects(bloc, ARect, APos);
    const int l = ARect.Largeur();
    THtmlBlock* legende = nullptr;
    // Only a legend that is the first child is treated as one; further down it is drawn like other
    // content.
    if (!bloc.FChildNodes.empty() && TestBlockType(bloc.FChildNodes.front().get(), {hbLegend}))
        legende = static_cast<THtmlBlock*>(bloc.FChildNodes.front().get());
    // Paged, the rects end at the page's bottom only.
    const bool entiere = FDrawOptions.Contient(doMultiPages) && ARect.Bottom >= FDestRect.Bottom;
    TRect rectLegende;
    // Top of the content area for the overflow test; without a legend it is simply the inner top.
    int haut = inner.Top;
    if (legende) {
        // The legend is measured first: the frame's top line runs through
        // its middle and the content starts below it.
        const TEtatMarche etat = SauverEtat(APos);
        rectLegende = {inner.Left + FButtonSpace, bloc.FRects[0].Top, inner.Right - FButtonSpace,
                       ARect.Bottom};
        TPosHtml pos{rectLegende.Left, rectLegende.Top};
        int maxX = 0;
        const bool mesure = DrawLegende(*legende, rectLegende, true, entiere, pos, maxX);
        // The measure must leave no trace: the legend is drawn again later from the same corner.
        RestaurerEtat(etat);
        if (!mesure) {
            BreakPage(rectLegende.Top);
            return false;
        }
        // A legend that does not fit in what is left of the page opens the
        // next one, frame and all; the measure of the pages and each page's
        // painting decide it alike.
        BreakPageBefore(rectLegende.Top, pos.Y);
        // The rect is narrowed to the measured size, and the painting below reuses it.
        rectLegende.Right = maxX;
        rectLegende.Bottom = pos.Y;
        const int hauteur = rectLegende.Hauteur();
        // With a legend 20 high, a border box starting at 100 and an inner top at 108, haut
        // becomes 120, the frame's top line moves to 110 and the content starts at 128. haut must
        // be read before the frame's top is moved.
        haut = bloc.FRects[1].Top + hauteur;
        bloc.FRects[1].Top += hauteur / 2;
        inner.Top += hauteur;
    }
    const auto peindreLegende = [&] {
        if (!legende || !IsPainting()) return;
        TPosHtml pos{rectLegende.Left, rectLegende.Top};
        int maxLegende = 0;
        DrawLegende(*legende, rectLegende, false, entiere, pos, maxLegende);
        // Replaces the rects left by DrawHbDiv with a single one as wide as the legend's content.
        legende->FRects = {TRect{rectLegende.Left + legende->MarginLeft(l), rectLegende.Top,
                                 maxLegende - legende->MarginRight(l), haut}};
    };
    int maxX = inner.Left;
    bool ok = true;
    bool fond = false;
    try {
        // Inside the try, so that a page cut raised by this test also gets the legend painted.
        if (TestOverflow(haut, haut + bloc.CalcSize(ARect, false).cy + bloc.LostBottom()))
            return false;
        APos = {inner.Left, inner.Top};
        fond = MustPaintBackground(bloc, ARect, APos);
        bloc.ClearLinesInfo();
        // The children are walked here instead of through DrawChildren, so that the legend can be
        // skipped; the right edge for the lines is therefore set by hand.
        bloc.FDroiteLignes = inner.Right;
        for (std::size_t i = legende ? 1 : 0; i < bloc.FChildNodes.size(); ++i) {
            ok = DrawNode(*bloc.FChildNodes[i], inner, APos, maxX, false);
            maxX = std::max(maxX, APos.X);
            UpdateMaxRight(ARect, inner, maxX, AMaxX);
        }
        if (ok) {
            if (AuDebutDeLigne(inner, APos)) APos.X = ARect.Left;
            ok = EndBlockLine(bloc, ARect, APos, AMaxX);
        }
    } catch (const EMultiPageException&) {
        // The page ends below the legend: the legend, above the cut, is on
        // this page and nowhere else.
        peindreLegende();
        throw;
    }
    CloseBlockRects(bloc, ARect, inner, APos);
    if (fond) PaintNodeBackground(bloc, ARect, inner, legende ? 1 : 0, AMaxX);
    // Tested after PaintNodeBackground, which ends the measuring pass. The legend overlaps the top
    // of the frame's box, so it must be painted after the fill.
    if (IsPainting()) {
        peindreLegende();
        bloc.DrawBorders();
    }
    return ok;
}

// ---------------------------------------------------------------- inlines

bool THtmlDocument::DrawHiContainer(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                    int& AMaxX) {
    const int l = ARect.Largeur();
    const int gauche = ANode.MarginLeft(l) + ANode.PaddingLeft(l) + ANode.BorderMaxSize();
    // If the left margin, padding and border no longer fit, the container starts on the next line.
    // With the right edge at 200, a position of 190 and 15 to add, 205 is too far. At the start of
    // a line they are added anyway, since a new line would give no more room.
    if (!AuDebutDeLigne(ARect, APos) && ARect.Right < APos.X + gauche &&
        !NewLine(ARect, APos, AMaxX))
        return false;
    APos.X += gauche;
    if (ANode.HasBorders())
        ANode.FDrawBorderRect = {APos.X, APos.Y, APos.X, APos.Y + GetLineHeight()};
    const bool r = DrawChildren(ANode, ARect, APos, AMaxX);
    const int droite = ANode.MarginRight(l) + ANode.PaddingRight(l) + ANode.BorderMaxSize();
    if (!AuDebutDeLigne(ARect, APos) && ARect.Right < APos.X + droite &&
        !NewLine(ARect, APos, AMaxX))
        return false;
    APos.X += droite;
    return r;
}

bool THtmlDocument::DrawHiBr(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    const bool r = NewLine(ARect, APos, AMaxX);
    // Taken after the line change, so the rect lies on the new line and not on the one just ended.
    ANode.FRects = {TRect{ARect.Left, APos.Y, ARect.Right, APos.Y + FLineSpacingPx}};
    return r;
}

bool THtmlDocument::DrawHiHr(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    if (!EnsureLineStart(ARect, APos, AMaxX) || !NewLine(ARect, APos, AMaxX)) return false;
    // The rule uses the line NewLine has just opened, hence the step back by one line height. The
    // bottom is set further down, once the thickness is known.
    TRect r{ARect.Left, APos.Y - GetLineHeight(), ARect.Right, 0};
    if (TestOverflow(APos.Y, APos.Y + ANode.MarginTop() + ANode.MarginBottom())) return false;
    const TSizeHtml s = ANode.CalcSize(ARect, false);
    const int epaisseur = ANode.FHeight > 0 ? s.cy : FLineSize;
    // With APos.Y at 120, a line height of 20, margins of 8 and a thickness of 2, the rect runs
    // from 100 to 118; the rule is drawn at 109 and the layout continues at 118.
    r.Bottom = r.Top + ANode.MarginTop() + epaisseur + ANode.MarginBottom();
    if (IsPainting()) {
        ANode.FRects = {r};
        const int l = ARect.Largeur();
        const int ml = ANode.MarginLeft(l);
        const int mr = ANode.MarginRight(l);
        int x1 = ARect.Left;
        int x2 = ARect.Right;
        if (ml != 0 || mr != 0) {
            // A width of zero means that the rule fills the space between the margins. With a
            // width, a left margin anchors it on the left and takes precedence over a right one.
            if (s.cx == 0) {
                x1 = ARect.Left + ml;
                x2 = ARect.Right - mr;
            } else if (ml != 0) {
                x1 = ARect.Left + ml;
                x2 = x1 + s.cx;
            } else {
                x2 = ARect.Right - mr;
                x1 = x2 - s.cx;
            }
        } else if (s.cx != 0) {
            // Without margins a rule of given width is centred: 100 wide in a rect from 0 to 400,
            // it runs from 150 to 250.
            x1 = ARect.Left + (l - s.cx) / 2;
            x2 = x1 + s.cx;
        }
        // An engraved rule: a dark line over a light one.
        const int y = r.Top + r.Hauteur() / 2;
        const int e = ANode.RealDPISize(1);
        const TColor cadre = ANode.GetColorFrame();
        Line({x1, y}, {x2, y}, TPlumeHtml{cadre, e, psSolid});
        // The dark colour continues for a short stretch at the left end of the lower line, which
        // closes the engraving on that side.
        Line({x1, y + 1}, {x1 + e, y + 1}, TPlumeHtml{cadre, 1, psSolid});
        Line({x1 + e, y + 1}, {x2, y + 1}, TPlumeHtml{cl3DLight, 1, psSolid});
    }
    APos.Y = r.Bottom;
    return true;
}

}  // namespace vx
