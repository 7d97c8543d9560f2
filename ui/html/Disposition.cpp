// The layout walk: Draw, the node dispatch, the style on the "canvas" (the
// font and colours handed to the host), lines and the drawing primitives.
// One walk measures and paints; doCalcSize turns the painting off.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "foundation/objects/GardeSortie.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/ReprisePeinture.h"

namespace vx {

namespace {

// The marks a measure leaves on a block's nodes (rects, cut or not) and on
// its ancestors, kept to be put back once the measure is done.
class TMarquesNoeuds {
public:
    explicit TMarquesNoeuds(THtmlContent& ABloc) {
        // Ancestors are noted first, because a cut inside the block marks its parents as not fully
        // visible as well. With two ancestors they take indexes 0 and 1, the block 2, and its
        // descendants start at 3, which is FPremierDescendant.
        for (THtmlContent* n = ABloc.FParent; n; n = n->FParent) Noter(*n);
        // The block comes next, then what is inside it.
        FPremierDescendant = FVisibles.size() + 1;
        std::vector<THtmlContent*> pile{&ABloc};
        while (!pile.empty()) {
            THtmlContent* n = pile.back();
            pile.pop_back();
            Noter(*n);
            for (const auto& e : n->FChildNodes) pile.push_back(e.get());
        }
    }
    // Visibility is put back on every noted node, but rects are cleared on the descendants only:
    // those of the block and its ancestors stay. The list holds plain pointers, so the tree must
    // not change between the construction and this call.
    void Retablir() const {
        for (std::size_t i = 0; i < FVisibles.size(); ++i) {
            FVisibles[i].first->FFullyVisible = FVisibles[i].second;
            if (i >= FPremierDescendant) {
                FVisibles[i].first->FRects.clear();
                // A record made during the measure would describe rects that have just been
                // cleared, so its generation is reset.
                if (FVisibles[i].first->FReprise) FVisibles[i].first->FReprise->Generation = 0;
            }
        }
    }

private:
    void Noter(THtmlContent& ANoeud) { FVisibles.emplace_back(&ANoeud, ANoeud.FFullyVisible); }
    std::vector<std::pair<THtmlContent*, bool>> FVisibles;
    std::size_t FPremierDescendant = 0;
};

}  // namespace

void THtmlDocument::ClearPageState() {
    FLastPageY = 0;
    FPageIndex = 0;
    FSumTopPages = 0;
    FMPOptions = {};
    FPagesHeights.clear();
}

// The values follow the order of TEtatMarche's members; a new member must be added at the same
// rank here and put back in RestaurerEtat.
THtmlDocument::TEtatMarche THtmlDocument::SauverEtat(TPosHtml APos) const {
    return {APos,
            FLastBlock,
            FCurrentUlOl,
            FCurrInline,
            FLiCounter,
            FLiLeftSpace,
            FLiIndent,
            FOlSequence,
            FLineSize,
            FIncreaseLineInputTop,
            FIncreaseLineInputBottom,
            FFirstOfTheLine,
            FIgnoreSpace,
            FTextHappened};
}

// The position held in the state is not put back: the measure in DrawBloc moves a copy of its own,
// so the caller's APos has not changed.
void THtmlDocument::RestaurerEtat(const TEtatMarche& AEtat) {
    FLastBlock = AEtat.LastBlock;
    FCurrentUlOl = AEtat.CurrentUlOl;
    FCurrInline = AEtat.CurrInline;
    FLiCounter = AEtat.LiCounter;
    FLiLeftSpace = AEtat.LiLeftSpace;
    FLiIndent = AEtat.LiIndent;
    FOlSequence = AEtat.OlSequence;
    FLineSize = AEtat.LineSize;
    FIncreaseLineInputTop = AEtat.IncreaseTop;
    FIncreaseLineInputBottom = AEtat.IncreaseBottom;
    FFirstOfTheLine = AEtat.FirstOfTheLine;
    FIgnoreSpace = AEtat.IgnoreSpace;
    FTextHappened = AEtat.TextHappened;
}

TRect THtmlDocument::Draw(const TRect& ARectDemande, TypeDrawOptions AOptions,
                          TypeDrawErrors& AErrors) {
    const auto debut = std::chrono::steady_clock::now();
    const auto borne = [](int AValeur) {
        return std::clamp(AValeur, -kCoordonneeMaxDessin, kCoordonneeMaxDessin);
    };
    // Extreme requests are brought within kCoordonneeMaxDessin on either side before margins and
    // heights are added to them.
    const TRect ARect{borne(ARectDemande.Left), borne(ARectDemande.Top), borne(ARectDemande.Right),
                      borne(ARectDemande.Bottom)};
    AErrors = {};
    FHautCoupure = std::numeric_limits<int>::max();
    TRect resultat = ARect;
    // The result has no height until the walk is over, so the early returns below give an empty
    // area at the requested top.
    resultat.Bottom = ARect.Top;
    FDrawOptions = AOptions;
    FDestRect = ARect;
    FLoaded = false;
    FPageBreak = false;
    FSizeOverflow = false;
    if (!FHote) {
        // Nothing can be measured without a host.
        AErrors.Inclure(deNotFinished);
        return resultat;
    }
    // The ratio is relative to 96 pixels per inch: a host at 144 gives 1.5. A density of zero or
    // less counts as 1, which keeps the ratio above zero.
    FCnvsFontRatio = std::max(1, FHote->PixelsParPouce()) / 96.0;
    if (!DocumentReady()) PrepareDocument();

    if (IsPainting() && !FDrawOptions.Contient(doDoNotEraseBkg)) {
        FBckUpBrushColor = ColorBack() == clNone ? AutoColorWindow() : ColorBack();
        FHote->RemplirRect(ARect, FBckUpBrushColor);
        if (FOnBackgroundReady) FOnBackgroundReady(this, FHote, ARect);
    }
    FBrushColor = clNone;
    // Preparing may leave the document not ready; the background is then already painted, and the
    // result keeps its zero height without an error being reported.
    if (!DocumentReady()) return resultat;

    const int marge = GetDocMargin();
    FDestRect = {ARect.Left + marge, ARect.Top + marge, ARect.Right - marge, ARect.Bottom - marge};
    // The bottom of the area really asked for is kept apart, because HauteurRemplie needs it when
    // a measure is given a taller rect.
    FBasDemande = FDestRect.Bottom;
    TPosHtml pos{FDestRect.Left, FDestRect.Top};
    FSuggestedCuts.clear();
    // Both rects start collapsed at the first position. After the walk the first gets the full
    // width available and the second the extent actually reached.
    FRects = {TRect{pos.X, pos.Y, pos.X, pos.Y}, TRect{pos.X, pos.Y, pos.X, pos.Y}};
    int maxX = 0;
    PreparerReprises(AOptions);
    ResetLineState();
    StartLayout();
    pos.Y = StartPages(pos.Y);

    // A stepping painting draws through a host that traces what each
    // drawing covers.
    IHoteHtml* const hote = FHote;
    // Declared before the guard below, so it is destroyed after it: when an exception leaves Draw,
    // FHote points to the real host again before the tracer goes.
    std::optional<TTraceurEncre> traceur;
    if (FReprisesActives) {
        traceur.emplace(*hote, *this);
        FHote = &*traceur;
    }
    // Runs only when an exception leaves the walk. The options are put back too, since a measure
    // broken off inside DrawBloc can leave doCalcSize set.
    TGardeSortie abandon([&] {
        FHote = hote;
        FDrawOptions = AOptions;
        FReprisesActives = false;
        // What the walk kept before it was broken off is not trusted.
        InvaliderReprises();
    });
    bool ok = false;
    try {
        // A multi-page exception ends the walk and is reported as deNotFinished, not passed to the
        // caller; other exceptions go through the guard.
        ok = DrawChildren(*this, FDestRect, pos, maxX);
    } catch (const EMultiPageException&) {
        ok = false;
    }
    // From here the same fields are put back by hand, without InvaliderReprises, so that what a
    // completed walk kept can serve the next one.
    abandon.Desarmer();
    FHote = hote;
    FReprisesActives = false;
    if (!ok) AErrors.Inclure(deNotFinished);
    FDrawOptions = AOptions;

    resultat.Bottom = std::max(pos.Y, FCurrentCut) + marge;
    // A position past the left edge means that the last line was never closed, so its height is
    // still missing: pos.Y 100, a margin of 8 and a line of 20 give 128. Multi-page drawing skips
    // this.
    if (!FDrawOptions.Contient(doMultiPages) && pos.X > FDestRect.Left)
        resultat.Bottom += GetLineHeight();
    // With no width recorded, the left edge is used, or the current X if the result goes below the
    // bottom of the area.
    if (maxX == 0) {
        maxX = FDestRect.Left;
        if (pos.X > FDestRect.Left && FDestRect.Bottom < resultat.Bottom) maxX = pos.X;
    }
    resultat.Right = maxX + marge;
    FRects[0].Right = FDestRect.Right;
    FRects[0].Bottom = resultat.Bottom;
    FRects[1].Right = resultat.Right;
    FRects[1].Bottom = pos.Y;
    FDrawingTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    // Only a painting counts as loaded; ShowDebugBorders relies on this, because it draws the
    // rects that a painting left.
    FLoaded = IsPainting();
    return resultat;
}

void THtmlDocument::StartLayout() {
    FCurrentCut = 0;
    FLiIndent = 0;
    FLiCounter = 0;
    FOlSequence = false;
    // A zero height forces the next SelectNodeStyle to set and measure the font again, even if it
    // looks unchanged.
    FCurrTxtSize.cy = 0;
    FCurrContent = nullptr;
    FLastBlock = nullptr;
    FCurrentUlOl = nullptr;
    FCurrInline = nullptr;
    FFullyVisible = true;
    if (FEnfantsAtteints == std::numeric_limits<std::size_t>::max() ||
        (!FReprisesActives && FEnfantsAtteints >= FChildNodes.size())) {
        // Nothing known of what the last walk reached (a new tree, nodes
        // moved), or it reached everything and nothing is to be stepped
        // over: every node is cleared, down the flat list (faster than the
        // tree), and nothing kept holds.
        InvaliderReprises();
        for (THtmlContent* n : FFlatChildNodes) ViderMarques(*n);
    } else {
        // Only the children the last walk reached hold marks. What this
        // walk may step over keeps those of the painting that laid it out;
        // a walk that does not step over it after all clears it then
        // (ParcourirReprise).
        std::vector<THtmlContent*> pile;
        // The child list may be shorter than at the last walk, so the count is bounded before it
        // is used as an index.
        const std::size_t atteints = std::min(FEnfantsAtteints, FChildNodes.size());
        for (std::size_t i = 0; i < atteints; ++i) pile.push_back(FChildNodes[i].get());
        while (!pile.empty()) {
            THtmlContent* n = pile.back();
            pile.pop_back();
            const TRepriseNoeud* r = n->FReprise.get();
            // Three cases follow. A kept node without Contenu is left alone with all its
            // descendants. A kept one with Contenu loses its own marks, but its children are not
            // visited. Any other is cleared, its record dropped, and its children queued.
            const bool gardee = r && r->Generation == FGenerationReprise && RepriseCandidate(*r);
            if (gardee && !r->Contenu) continue;
            ViderMarques(*n);
            if (gardee) continue;
            // Its marks are gone: what was kept of it no longer holds.
            if (n->FReprise) n->FReprise->Generation = 0;
            for (const auto& e : n->FChildNodes) pile.push_back(e.get());
        }
    }
    // A document without a font of its own takes the host's usual one.
    if (FftName.empty()) FftName = TPoliceHtml().Nom;
    if (FftSize == 0) FftSize = TPoliceHtml().Taille;
}

bool THtmlDocument::DrawChildren(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                 int& AMaxX) {
    // An area without width draws nothing; that is a success only for a node that clips its
    // content, otherwise the caller sees an unfinished walk.
    if (ARect.Largeur() <= 0) return ANode.IsClipped();
    if (auto* bloc = dynamic_cast<THtmlBlock*>(&ANode)) bloc->FDroiteLignes = ARect.Right;
    SelectNodeStyle(ANode);
    FIgnoreSpace = true;
    // These sizes are set once per walk, from the document's own font, before the first child
    // needs them. With an M 10 wide and 16 high, an input is at least 50 wide, a button at least
    // 20, and the button space is 16.
    if (&ANode == this) {
        const TSizeHtml m = FHote->MesurerTexte(u"M", FPolice);
        // FLineSpacing indexes this table, so it must stay between 0 and 3; a new spacing value
        // needs an entry here.
        static constexpr int kEspacements[] = {3, 6, 12, 0};
        FDefaultCharHeight = m.cy;
        FLineSpacingPx = RealDPISize(kEspacements[FLineSpacing]);
        FComponentSpace = RealDPISize(3);
        FInputPadding = RealDPISize(1);
        FButtonSpace = m.cy;
        FMinInputWidth = 5 * m.cx;
        FMinButtonWidth = 2 * m.cx;
    }
    bool ok = true;
    if (&ANode == this) FEnfantsAtteints = 0;
    for (const auto& enfant : ANode.FChildNodes) {
        // Counted before the child is drawn: a child on which the walk stops or throws may already
        // hold marks, and StartLayout must clear them next time.
        if (&ANode == this) ++FEnfantsAtteints;
        ok = DrawNode(*enfant, ARect, APos, AMaxX, false);
        AMaxX = std::max(AMaxX, APos.X);
        if (!ok) {
            // A child that clips its own content may overflow without ending the walk, so its
            // siblings are still drawn.
            if (enfant->IsClipped()) {
                ok = true;
                continue;
            }
            // The siblings that follow are not drawn, so this node and all its ancestors are
            // marked as cut.
            MarkNotFullyVisible(&ANode);
            break;
        }
    }
    return ok;
}

void THtmlDocument::MarkNotFullyVisible(THtmlContent* ANode) {
    for (THtmlContent* n = ANode; n; n = n->FParent) n->FFullyVisible = false;
}

bool THtmlDocument::DrawNode(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX,
                             bool AReDraw) {
    // A painting leaves in each node what ReDrawNode needs to draw it again alone: position, area,
    // line heights and background. A measure must not overwrite them.
    if (IsPainting()) {
        ANode.FBckUpTopLeftPos = APos;
        ANode.FBckUpDrawingRect = ARect;
        ANode.FBckUpLineSize = FLineSize;
        ANode.FBckUpIncreaseLineInputTop = FIncreaseLineInputTop;
        ANode.FBckUpIncreaseLineInputBottom = FIncreaseLineInputBottom;
        ANode.FBckUpBrushColor = FBckUpBrushColor;
        ANode.FBckUpFirstOfTheLine = FFirstOfTheLine;
    }
    // A hidden node counts as drawn and takes no room; returning false would stop its siblings.
    if (ANode.FHidden) return true;

    if (auto* bloc = dynamic_cast<THtmlBlock*>(&ANode)) {
        // A redraw goes straight to DrawBloc, since stepping over the block would leave the area
        // just erased empty.
        if (AReDraw) return DrawBloc(*bloc, ARect, APos, AMaxX, true);
        return ParcourirReprise(*bloc, false, ARect, APos, AMaxX,
                                [&] { return DrawBloc(*bloc, ARect, APos, AMaxX, false); });
    }
    return DrawInline(static_cast<THtmlInLine&>(ANode), ARect, APos, AMaxX, AReDraw);
}

bool THtmlDocument::DrawBloc(THtmlBlock& ABloc, const TRect& ARect, TPosHtml& APos, int& AMaxX,
                             bool AReDraw) {
    THtmlBlock* const bloc = &ABloc;
    {
        bloc->FEndingBlock = false;
        FIgnoreSpace = true;
        SelectNodeStyle(*bloc);
        // Tested with no height: the block is refused only if its starting position is already
        // below the limit.
        if (TestOverflow(APos.Y, APos.Y)) return false;
        if (!bloc->FDrawFunc) return true;
        if (!AReDraw) {
            // An aligned inline still current here belongs to a line of the enclosing block, which
            // this block interrupts. That line must be recorded when measuring and a new one begun
            // when painting.
            THtmlBlock* parent = nullptr;
            if (FCurrInline && FCurrInline->IsAligned())
                parent = dynamic_cast<THtmlBlock*>(FCurrInline->GetParentBlock());
            if (IsPainting()) {
                if (bloc->IsAligned()) {
                    // Lines measured earlier are reused as long as the width is the same; the
                    // height and position of the area do not matter.
                    if (bloc->FLinesInfo && bloc->FBkpLinesRect.Largeur() == ARect.Largeur()) {
                        bloc->RewindLinesInfo();
                        bloc->FLinesIndex = 0;
                        bloc->FOffsetNextInline = true;
                    } else {
                        // The lines are measured first, so that each can be
                        // shifted or spread when it is painted.
                        bloc->InitLinesInfo();
                        bloc->FBkpLinesRect = ARect;
                        // The measure walks the same nodes as the painting and changes the same
                        // fields, so the state is saved here and put back before the painting
                        // starts.
                        const TEtatMarche etat = SauverEtat(APos);
                        const TMarquesNoeuds marques(*bloc);
                        // With this option IsPainting is false, so the block's own draw function
                        // records its lines instead of drawing them.
                        FDrawOptions.Inclure(doCalcSize);
                        FCurrInline = nullptr;
                        TPosHtml pos = APos;
                        int maxX = ARect.Left;
                        // An exception ends the measure alone: the lines noted so far are kept,
                        // and the painting below calls the same function again.
                        try {
                            bloc->FDrawFunc(*this, *bloc, ARect, pos, maxX);
                        } catch (const std::exception&) {
                        }
                        bloc->FEtendueLignes = maxX - ARect.Left;
                        FDrawOptions.Exclure(doCalcSize);
                        RestaurerEtat(etat);
                        // The painting, not this measure, leaves the rects
                        // and the marks of what is cut: a node it skips (in
                        // a cell with no room) has none, as on the next draw,
                        // which measures nothing.
                        marques.Retablir();
                        // Its background is measured as on a draw that finds
                        // the lines already measured: both draws agree.
                        bloc->FMesureValide = false;
                        bloc->RewindLinesInfo();
                        bloc->FLinesIndex = 0;
                        bloc->FOffsetNextInline = true;
                        // The measure ended on the style of some inner node; the block's own font
                        // and colours are needed again before painting.
                        SelectNodeStyle(*bloc);
                    }
                }
                if (parent) parent->FOffsetNextInline = true;
            } else {
                // The enclosing block's line ends here whether or not this
                // block aligns its own lines.
                if (parent) parent->AddLineInfo(FCurrInline, APos);
                if (bloc->IsAligned()) {
                    bloc->InitLinesInfo();
                    bloc->FBkpLinesRect = ARect;
                }
            }
        }
        // Cleared so that the first line ended inside the block is not credited to the inline that
        // came before it.
        FCurrInline = nullptr;
        bool r = false;
        if (!AReDraw && bloc->IsAligned() && bloc->FLinesInfo) {
            // The painting moves the lines right, the measure does not: the
            // width is the measure's, so that both draws give the same rect.
            const bool mesure = !IsPainting();
            // A local maximum keeps the shifted lines out of AMaxX. With Left 10 and lines
            // measured up to 110 the extent is 100: even if centring paints them up to 160, AMaxX
            // is raised to 110 only.
            int maxX = ARect.Left;
            r = bloc->FDrawFunc(*this, *bloc, ARect, APos, maxX);
            if (mesure) bloc->FEtendueLignes = maxX - ARect.Left;
            AMaxX = std::max(AMaxX, ARect.Left + bloc->FEtendueLignes);
        } else {
            r = bloc->FDrawFunc(*this, *bloc, ARect, APos, AMaxX);
        }
        FLastBlock = bloc;
        // The block's lines are closed: a line the enclosing block ends
        // next is not one of them.
        FCurrInline = nullptr;
        // The children changed the current font and colours, so the block's are selected again.
        // The line state is then reset, because what follows starts a line of its own.
        SelectNodeStyle(*bloc);
        ResetLineState();
        return r;
    }
}

bool THtmlDocument::DrawInline(THtmlInLine& inl, const TRect& ARect, TPosHtml& APos, int& AMaxX,
                               bool AReDraw) {
    FCurrInline = &inl;
    if (inl.FInLineType != hiBr && inl.FInLineType != hiHr) SelectNodeStyle(inl);
    // Shifts the first inline of an aligned block's line; later lines are shifted by NewLine.
    // Clearing FOffsetNextInline makes sure the line's offset is taken once, as one more call to
    // NextLineInfo would give the next line's.
    if (IsPainting() && !AReDraw && inl.IsAligned() && FZonesTexteOuvertes == 0) {
        auto* parent = dynamic_cast<THtmlBlock*>(inl.GetParentBlock());
        if (parent && parent->FLinesInfo && parent->FOffsetNextInline) {
            const TypeLineInfo ligne = parent->NextLineInfo();
            if (inl.FInLineType != hiHr) DecalerLigne(ARect, APos, ligne.LineOffsetX);
            parent->FOffsetNextInline = false;
        }
    }
    if (TestOverflow(APos.Y, APos.Y)) return false;
    // Noted again because the shift above may have moved the position: a redraw starts from here
    // and does not shift a second time.
    if (IsPainting()) inl.FBckUpTopLeftPos = APos;
    const bool r = inl.FDrawFunc ? inl.FDrawFunc(*this, inl, ARect, APos, AMaxX) : true;
    // Inlines drawn inside this one have replaced the current inline and the style; both are put
    // back, before the borders and after them.
    FCurrInline = &inl;
    inl.DrawNodeBorders(APos, AMaxX);
    SelectNodeStyle(inl);
    if (!AuDebutDeLigne(ARect, APos)) FFirstOfTheLine = false;
    return r;
}

void THtmlDocument::SetBrushColor(TColor AColor) {
    // Counts calls, not differences: setting the same colour again still raises the count.
    ++FChangementsFond;
    FBckUpBrushColor = AColor;
    FBrushColor = AColor;
}

void THtmlDocument::SelectNodeStyle(THtmlContent& ANode) {
    FCurrContent = &ANode;
    // Parent styles are inherited once per node; the flag is raised first, so later selections go
    // straight to the colours and font.
    if (!ANode.FAttrDecoded) {
        ANode.FAttrDecoded = true;
        ANode.InheritParentStyles();
    }
    FCouleurPolice = ANode.GetColorFont();
    // The node remembers the background it lies on, so this comes before its own colour is
    // applied; ReDrawNode erases with it.
    ANode.FBckUpBrushColor = FBckUpBrushColor;
    // A node without a colour draws with no brush, but FBckUpBrushColor keeps the last background
    // set behind it.
    if (&ANode == this || ANode.ColorBack() == clNone)
        FBrushColor = clNone;
    else
        SetBrushColor(ANode.ColorBack());
    TPoliceHtml police;
    police.Nom = ANode.FftName.empty() ? FftName : ANode.FftName;
    police.Taille = GetNodeFontSize(ANode);
    police.Styles = ANode.FftStyles;
    // Measuring goes through the host, so it is done only when name, size or styles change, when
    // the current font is in pixels, or when a zero height asks for it.
    if (FCurrTxtSize.cy == 0 || police.Taille != FPolice.Taille || police.Nom != FPolice.Nom ||
        police.Styles != FPolice.Styles || FPolice.EnPixels) {
        FPolice = police;
        FCurrTxtSize = FHote->MesurerTexte(u" ", FPolice);
    }
    // A line is as tall as the largest font selected on it; a smaller font later on does not lower
    // it.
    FLineSize = std::max(FLineSize, FCurrTxtSize.cy);
}

int THtmlDocument::GetNodeFontSize(const THtmlContent& ANode) const {
    double taille = FftSize;
    // With doForceFontSize the node's own size is ignored unless it overrides it, but FDeltaFtSize
    // still applies below.
    if (ANode.FOverrideFtSize || !FDrawOptions.Contient(doForceFontSize)) {
        if (ANode.FFtUnit == puPx && ANode.FftSize > 0) {
            const int ppp = FHote ? std::max(1, FHote->PixelsParPouce()) : 96;
            // The pixels at this drawing's density: the ones fixed when the
            // mark-up was read are at that moment's, which a window scaled
            // to its screen since, or a part appended without a target,
            // does not share.
            const int pixels = ANode.FFtPixelsEcrits > 0
                                   ? TronquerTaille(ANode.FFtPixelsEcrits * FCnvsFontRatio)
                                   : ANode.FftSize;
            // Pixels become points at the host's density, rounded to the nearest: 16 pixels at 96
            // per inch give 12 points. At 144 the same written size is 24 pixels, and still 12
            // points.
            taille = std::floor(pixels * 72.0 / ppp + 0.5);
        } else if (ANode.FFtUnit == puPt && ANode.FftSize > 0) {
            taille = ANode.FftSize;
        }
    }
    taille += ANode.FDeltaFtSize;
    // A size of exactly zero falls back to the document's; the clamp then keeps the result between
    // 1 and kTaillePoliceMax before RealSize is applied.
    if (taille == 0) taille = FftSize;
    return RealSize(static_cast<int>(std::clamp(taille, 1.0, double(kTaillePoliceMax))));
}

// ---------------------------------------------------------------- lines

int THtmlDocument::GetLineHeight() {
    // Nothing has set a height on this line yet, so selecting the current node's style again
    // supplies that of its font. Without a current node there is no font to take, hence the
    // exception.
    if (FLineSize == 0) {
        if (!FCurrContent) throw EContentException(VXDrawHTML_RS_ErrorNullContent);
        SelectNodeStyle(*FCurrContent);
    }
    return FLineSize + FIncreaseLineInputTop + FIncreaseLineInputBottom;
}

void THtmlDocument::ResetLineState() {
    FLigneDecalee = {};
    FLineSize = 0;
    FIncreaseLineInputTop = 0;
    FIncreaseLineInputBottom = 0;
    FFirstOfTheLine = true;
}

void THtmlDocument::IncreaseLineInput(int ATop, int ABottom) {
    // Inputs on one line share the extra room, so the largest value counts, not the sum: 4 then 6
    // above the text give 6.
    FIncreaseLineInputTop = std::max(FIncreaseLineInputTop, ATop);
    FIncreaseLineInputBottom = std::max(FIncreaseLineInputBottom, ABottom);
}

bool THtmlDocument::NewLine(const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    if (FLineSize == 0) FLineSize = FCurrTxtSize.cy;
    const int h = FCurrContent ? FCurrContent->LineHeight(GetLineHeight(), FLineSpacingPx)
                               : FLineSize + FLineSpacingPx;
    int decalage = 0;
    // The measure records a line where the painting reads one, under the same condition. Both
    // walks must meet the same line ends in the same order, or offsets would go to the wrong
    // lines.
    if (FCurrInline && FCurrInline->IsAligned() && FZonesTexteOuvertes == 0) {
        if (auto* bloc = dynamic_cast<THtmlBlock*>(FCurrInline->GetParentBlock())) {
            if (IsPainting())
                decalage = bloc->NextLineInfo().LineOffsetX;
            else
                bloc->AddLineInfo(FCurrInline, APos);
        }
    }
    if (TestOverflow(APos.Y, APos.Y + h)) return false;
    MoveX(APos, ARect.Left, AMaxX);
    NoterSeuilBas(std::int64_t{APos.Y} + h, ARect);
    // The given area's own bottom is tested as well, and a line ending exactly on it fits: with
    // Bottom 100 and Y 80, a height of 20 passes, while 21 notes a cut at 80 and stops.
    if (ARect.Bottom < APos.Y + h) {
        NoterCoupure(APos.Y);
        return false;
    }
    APos.Y += h;
    // Must come before DecalerLigne: the reset clears FLigneDecalee, which that call fills for the
    // new line.
    ResetLineState();
    DecalerLigne(ARect, APos, decalage);
    FIgnoreSpace = true;
    return true;
}

void THtmlDocument::MoveX(TPosHtml& APos, int AX, int& AMaxX) {
    APos.X = AX;
    AMaxX = std::max(AMaxX, AX);
}

int THtmlDocument::HauteurRemplie(const TRect& ARect) const {
    if (IsPainting()) return ARect.Hauteur();
    // A measure may get a rect far taller than the request, so the height stops at the requested
    // bottom: Top 50, Bottom 10000 and FBasDemande 600 give 550.
    return std::max(0, std::min(ARect.Bottom, FBasDemande) - ARect.Top);
}

void THtmlDocument::UpdateMaxRight(const TRect& ARect, const TRect& AInner, int AInnerMax,
                                   int& AMaxX) {
    // The gap between the two right edges is added to the inner extent: an inner maximum of 80,
    // with right edges at 95 and 100, gives 85. The sum is made in 64 bits and bounded before it
    // returns to int.
    const std::int64_t droite = std::int64_t{AInnerMax} + ARect.Right - AInner.Right;
    AMaxX = static_cast<int>(std::max<std::int64_t>(
        AMaxX, std::clamp<std::int64_t>(droite, -kCoordonneeMaxDessin, kCoordonneeMaxDessin)));
}

bool THtmlDocument::EnsureLineStart(const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    return AuDebutDeLigne(ARect, APos) || NewLine(ARect, APos, AMaxX);
}

bool THtmlDocument::AuDebutDeLigne(const TRect& ARect, TPosHtml APos) const {
    if (APos.X <= ARect.Left) return true;
    const TLigneDecalee& l = FLigneDecalee;
    // The room left by an alignment shift is not content. With Left 0 and a shift of 40, X = 40 on
    // the same line still counts as its start, so EnsureLineStart adds no empty line there.
    return l.Decalage > 0 && l.Gauche == ARect.Left && l.Y == APos.Y &&
           APos.X <= ARect.Left + l.Decalage;
}

void THtmlDocument::DecalerLigne(const TRect& ARect, TPosHtml& APos, int ADecalage) {
    if (ADecalage <= 0) return;
    APos.X += ADecalage;
    // The shift is kept with its left edge and line, so that AuDebutDeLigne does not apply it to
    // another area or another Y.
    FLigneDecalee = {ARect.Left, APos.Y, ADecalage};
}

bool THtmlDocument::EndBlockLine(THtmlBlock& ABlock, const TRect& ARect, TPosHtml& APos,
                                 int& AMaxX) {
    // The last line of a block is never justified.
    ABlock.FEndingBlock = true;
    // The flag is up only while this line is closed. If the position is already at a line start,
    // no line is added.
    const bool r = EnsureLineStart(ARect, APos, AMaxX);
    ABlock.FEndingBlock = false;
    return r;
}

bool THtmlDocument::TestOverflow(int ATop, int ABottom, const TRect& ARect) {
    ++FTestsDebordement;
    // True means that the span does not fit. With pages, the decision is left to TestOverflowPages
    // and FSizeOverflow is not touched here.
    if (FDrawOptions.Contient(doMultiPages)) return TestOverflowPages(ATop, ABottom);
    NoterSeuilBas(ABottom, ARect);
    FSizeOverflow = ARect.Bottom < ABottom;
    if (FSizeOverflow) NoterCoupure(ATop);
    return FSizeOverflow;
}

// ---------------------------------------------------------------- primitives

void THtmlDocument::Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                            std::uint8_t AAlpha) {
    FHote->Ellipse(ARect, APlume, APinceau, AAlpha, UseGdiPlus());
}

void THtmlDocument::Line(TPosHtml APt1, TPosHtml APt2, const TPlumeHtml& APlume) {
    FHote->Ligne(APt1, APt2, APlume, UseGdiPlus());
}

void THtmlDocument::Rectangle(const TRect& ARect, const TPlumeHtml& APlume) {
    FHote->Rectangle(ARect, APlume, clNone);
}

void THtmlDocument::RoundRectangle(const TRect& ARect, int ARadius, const TPlumeHtml& APlume) {
    FHote->RectangleArrondi(ARect, ARadius, APlume, UseGdiPlus());
}

// ---------------------------------------------------------------- repaint

void THtmlDocument::ReDrawNode(THtmlContent* AHC) {
    if (!AHC || !FHote || AHC->FRects.empty()) return;
    const TPosHtml p = AHC->FBckUpTopLeftPos;
    // Right and Bottom are outside the area; a node whose saved position was not within the last
    // drawing is left as it is.
    if (p.X < FDestRect.Left || p.X >= FDestRect.Right || p.Y < FDestRect.Top ||
        p.Y >= FDestRect.Bottom)
        return;
    FLineSize = AHC->FBckUpLineSize;
    FIncreaseLineInputTop = AHC->FBckUpIncreaseLineInputTop;
    FIncreaseLineInputBottom = AHC->FBckUpIncreaseLineInputBottom;
    FFirstOfTheLine = AHC->FBckUpFirstOfTheLine;
    FCurrTxtSize.cy = 0;
    // Set before SelectNodeStyle, which copies this value back into the node; the other way round,
    // the node would lose its saved background.
    FBckUpBrushColor = AHC->FBckUpBrushColor;
    SelectNodeStyle(*AHC);
    const TColor fond = AHC->FBckUpBrushColor == clNone ? AutoColorWindow() : AHC->FBckUpBrushColor;
    const auto* inl = dynamic_cast<const THtmlInLine*>(AHC);
    if (inl && inl->FInLineType == hiInput && inl->FInputAttribute == iaRadio) {
        const TRect r = AHC->FRects.front();
        // A radio button is erased one pixel further on each side: {10,10,22,22} becomes
        // {9,9,23,23}.
        FHote->RemplirRect({r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}, fond);
    } else {
        for (const TRect& r : AHC->FRects) FHote->RemplirRect(r, fond);
    }
    // DrawNode moves these local copies and they are then dropped: the rest of the document is not
    // laid out again, so the node is expected to keep its size.
    TPosHtml pos = AHC->FBckUpTopLeftPos;
    int maxX = 0;
    DrawNode(*AHC, AHC->FBckUpDrawingRect, pos, maxX, true);
}

// ---------------------------------------------------------------- debugging

void THtmlDocument::ShowDebugBorders(bool ABlocks, bool AInlines) {
    if (!FLoaded || !FHote || (!ABlocks && !AInlines)) return;
    for (THtmlContent* n : FFlatChildNodes) {
        if (auto* b = dynamic_cast<THtmlBlock*>(n)) {
            if (!ABlocks) continue;
            TPlumeHtml plume{clAqua, 1, psSolid};
            if (b->FBlockType == hbTable)
                plume = {clRed, 2, psSolid};
            else if (b->FBlockType == hbTd || b->FBlockType == hbTh)
                plume.Couleur = clNavy;
            for (const TRect& r : b->FRects) FHote->Rectangle(r, plume, clNone);
            // The calculated rects are dotted, to tell them from the solid frames of the rects
            // actually drawn.
            for (const TRect& r : b->FCalcRects)
                FHote->Rectangle(r, TPlumeHtml{clLime, 1, psDot}, clNone);
        } else if (AInlines) {
            for (const TRect& r : n->FRects)
                FHote->Rectangle(r, TPlumeHtml{clLime, 1, psSolid}, clNone);
        }
    }
}

void THtmlDocument::SaveToFile(const String& AFileName) const {
    String texte = FHTMLString;
    // A missing final line break is added to the copy written out, not to FHTMLString; an empty
    // text gives an empty file.
    if (!texte.empty() && texte.back() != u'\n') texte += u'\n';
    const std::string octets = Utf16VersUtf8(texte);
    TFileStream f(AFileName, fmCreate);
    f.WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
}

}  // namespace vx
