/*
 * Builds the nodes of the HTML tree and answers the questions the layout asks of them: sizes,
 * inner rects, colours, line heights and the state of controls. A new child takes its parent's
 * alignment and link, then the defaults of its tag, is bound to a drawing routine, entered in the
 * document's flat list and handed to its parent, which owns it. Nearly every length passes through
 * TailleBornee, most of them after scaling by the document's zoom. A measuring pass records one
 * TypeLineInfo per line of a block, and the painting pass reads these back in the same order to
 * shift or justify the lines.
 */
#include "ui/html/DrawHTML.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/core/Exception.h"
#include "foundation/entities/EntitesHtml.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Normalisation.h"
#include "foundation/text/TexteReel.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/ReprisePeinture.h"

namespace vx {

using namespace VXHTMLUtils;

namespace {

// Takes 64 bits so that ints, bools and wider counts share one conversion; the digits and sign are
// plain ASCII, which Latin1 carries over unchanged.
String Entier(std::int64_t AValeur) {
    return Latin1(std::to_string(AValeur));
}

}  // namespace

// ---------------------------------------------------------------- content

namespace {

// The routine bound to a node: a plain call of the document's method.
template <bool (THtmlDocument::*AMethode)(THtmlContent&, const TRect&, TPosHtml&, int&)>
bool Routine(THtmlDocument& ADocument, THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
             int& AMaxX) {
    // The method is a template argument, not a captured value, so each instance is an ordinary
    // function whose address fits TDrawNodeFunc and costs a node one pointer.
    return (ADocument.*AMethode)(ANode, ARect, APos, AMaxX);
}

}  // namespace

// The clamp comes before the conversion because turning a double outside the range of int into an
// int is undefined. A product of 3000000 becomes 1048576 (1 << 20), and negative sizes are held
// the same way.
int TailleBornee(double AValeur) {
    return TronquerTaille(std::clamp(AValeur, -kTailleMaxNoeud, kTailleMaxNoeud));
}

// Constructor and destructor are defined here rather than in the header, where TRepriseNoeud is
// only declared: the unique_ptr FReprise needs the complete type to delete it.
THtmlContent::THtmlContent() = default;

THtmlContent::~THtmlContent() = default;

// Last step of both Add...Child methods. The child must already have its document and type:
// SetDrawFunc chooses by type, and a null FDocument would leave the node out of the flat list.
// That list holds bare pointers in creation order; ownership goes to FChildNodes, so a node
// destroyed early has to be taken out of the list first.
void THtmlContent::AjouterEnfant(std::unique_ptr<THtmlContent> AEnfant) {
    THtmlContent* noeud = AEnfant.get();
    noeud->SetDrawFunc();
    if (FDocument) FDocument->FFlatChildNodes.push_back(noeud);
    FChildNodes.push_back(std::move(AEnfant));
}

// Throws when this node has no document or is closed. The returned pointer stays owned by the
// tree. SetParent runs before the tag defaults, so that a sub or sup can replace the vertical
// alignment it has just inherited.
THtmlInLine* THtmlContent::AddInlineChild(TypeHtmlInLine AInLineType) {
    if (!IsOpened()) throw Exception(VXDrawHTML_RS_ErrorNoeudInterdit);
    auto noeud = std::make_unique<THtmlInLine>(AInLineType);
    noeud->SetParent(this);
    noeud->FProfondeur = FProfondeur + 1;
    noeud->FDocument = FDocument;
    switch (AInLineType) {
        case hiText:
        case hiBr:
        case hiHr:
        case hiInput:
        case hiImg:
        case hiOrnafont:
            // These kinds hold no children, so they are closed from birth and a later
            // AddInlineChild on them throws.
            noeud->FState = closed;
            break;
        default:
            break;
    }
    switch (AInLineType) {
        case hiA:
            // A link starts with the document's URL kind at this moment; changing FUrlType on the
            // document later does not reach links already made.
            if (FDocument) noeud->FUrlType = FDocument->FUrlType;
            break;
        case hiSub:
            noeud->FVAlign = vaAlignBottom;
            break;
        case hiSup:
            noeud->FVAlign = vaAlignTop;
            break;
        case hiStrong:
        case hiB:
            noeud->FftStyles.Inclure(fsBold);
            noeud->FFontWeight = fwBold;
            break;
        case hiEm:
        case hiI:
            noeud->FftStyles.Inclure(fsItalic);
            noeud->FFontStyle = ftsItalic;
            break;
        case hiHr:
            noeud->FColors[fcsFrame] = cl3DDkShadow;
            break;
        case hiDel:
            noeud->FftStyles = {fsStrikeOut};
            break;
        case hiIns:
            noeud->FftStyles = {fsUnderline};
            break;
        case hiMark:
            noeud->FColors[fcsBkg] = TColor(0x0000FFFF);
            break;
        case hiDfn:
        case hiCite:
        case hiVar:
        case hiAddress:
            noeud->FftStyles = {fsItalic};
            noeud->FFontStyle = ftsItalic;
            break;
        case hiCode:
        case hiKbd:
        case hiSamp:
        case hiPre:
            noeud->FftName = u"Courier New";
            break;
        case hiInput:
            noeud->SetBordersWidth(1);
            break;
        default:
            break;
    }
    THtmlInLine* r = noeud.get();
    AjouterEnfant(std::move(noeud));
    return r;
}

// Copies the inherited values once, when the link is made: a later change on the parent is not
// passed on from here. A null parent only detaches, leaving the copied values in place.
void THtmlContent::SetParent(THtmlContent* AParent) {
    FParent = AParent;
    if (AParent) {
        FVAlign = AParent->FVAlign;
        FHAlign = AParent->FHAlign;
        FTextAngle = AParent->FTextAngle;
        FURL = AParent->FURL;
    }
}

// Starts above the node, so a block never returns itself. Falls back to the document, which is
// null for a node attached to nothing.
THtmlContent* THtmlContent::GetParentBlock() const {
    for (THtmlContent* p = FParent; p; p = p->FParent)
        if (dynamic_cast<THtmlBlock*>(p)) return p;
    return FDocument;
}

// Throws rather than returning false when there is no document, so a detached node cannot be given
// children.
bool THtmlContent::IsOpened() const {
    if (!FDocument) throw Exception(VXDrawHTML_RS_ErrorDocumentNil);
    return FState == opened;
}

double THtmlContent::CnvsFontRatio() const {
    return FDocument ? FDocument->FCnvsFontRatio : 1.0;
}

int THtmlContent::RealSize(int ASize) const {
    if (!FDocument) return TailleBornee(ASize);
    return TailleBornee((FDocument->FZoomFactor * ASize));
}

// Adds the canvas font ratio to the zoom: 10 at zoom 1.5 gives 15 through RealSize, and 30 here
// when the ratio is 2. With a ratio of 1 both give the same result.
int THtmlContent::RealDPISize(int ASize) const {
    if (FDocument && FDocument->FCnvsFontRatio != 1.0)
        return TailleBornee((ASize * FDocument->FZoomFactor * FDocument->FCnvsFontRatio));
    return RealSize(ASize);
}

// Pixels win over a percentage, and a pixel value of 0 counts as not given. Only pixels are
// zoomed, since ABase is a width already laid out: 10 percent of 300 is 30 at any zoom. The
// product is made in double so that a huge percentage cannot overflow an int.
int THtmlContent::SizeOrPerCent(int APx, int APerCent, int ABase) const {
    if (APx != 0) return RealSize(APx);
    if (APerCent != 0) return TailleBornee((APerCent * static_cast<double>(ABase) / 100));
    return 0;
}

int THtmlContent::MarginLeft(int AWidth) const {
    return SizeOrPerCent(FMarginPixels[bLeft], FMarginPerCent.Left, AWidth);
}
int THtmlContent::MarginRight(int AWidth) const {
    return SizeOrPerCent(FMarginPixels[bRight], FMarginPerCent.Right, AWidth);
}
int THtmlContent::MarginTop() const {
    return RealSize(FMarginPixels[bTop]);
}
int THtmlContent::MarginBottom() const {
    return RealSize(FMarginPixels[bBottom]);
}
int THtmlContent::PaddingLeft(int AWidth) const {
    return SizeOrPerCent(FPaddingPixels[bLeft], FPaddingPerCent.Left, AWidth);
}
int THtmlContent::PaddingRight(int AWidth) const {
    return SizeOrPerCent(FPaddingPixels[bRight], FPaddingPerCent.Right, AWidth);
}
int THtmlContent::PaddingTop() const {
    return TailleBornee(FPaddingPixels[bTop]);
}
int THtmlContent::PaddingBottom() const {
    return TailleBornee(FPaddingPixels[bBottom]);
}

// One thickness stands for all four sides: borders of 1, 1, 4 and 1 reserve 4 everywhere at zoom
// 1. Callers can therefore use the same inset left, top, right and bottom.
int THtmlContent::BorderMaxSize() const {
    return RealSize(*std::max_element(FBorderPixels.begin(), FBorderPixels.end()));
}

void THtmlContent::SetBordersWidth(int AWidth) {
    FBorderPixels = {AWidth, AWidth, AWidth, AWidth};
}

bool THtmlContent::HasBorders() const {
    return !PixelsNuls(FBorderPixels);
}

TSizeHtml THtmlContent::CalcSize(const TRect& ARect, bool AFill) const {
    return CalcSize(ARect, AFill, true);
}

// A component left at 0 means that nothing gave that size; AFill replaces it with the rect's. A
// written width or height wins over a percentage and is cut to the rect, while a percentage width
// may exceed it.
TSizeHtml THtmlContent::CalcSize(const TRect& ARect, bool AFill, bool ADependance) const {
    TSizeHtml r;
    if (FWidth > 0)
        r.cx = std::min(RealSize(FWidth), ARect.Largeur());
    else if (FWidthPerCent > 0)
        r.cx = TailleBornee((FWidthPerCent / 100.0 * ARect.Largeur()));
    bool duRect = false;
    if (FHeight > 0) {
        r.cy = std::min(RealSize(FHeight), ARect.Hauteur());
        // A height cut by the rect depends on the rect's bottom just as a filled one does. A
        // written 200 in a rect 150 high gives 150 and is noted; in a rect 300 high it gives 200
        // and is not.
        duRect = r.cy < RealSize(FHeight);
    } else if (FRelativeHCHeight) {
        // The percentage applies to the height written on the reference node, not to the height it
        // was laid out with; if that node has none, the result is 0.
        r.cy = TailleBornee((FHeightPerCent / 100.0 * RealSize(FRelativeHCHeight->FHeight)));
    } else if (AFill) {
        r.cy = FDocument ? FDocument->HauteurRemplie(ARect) : ARect.Hauteur();
        duRect = true;
    }
    // Tells the document that the layout kept for this stretch holds only for the same bottom;
    // without it, a painting in a taller or shorter rect could step over the node with an outdated
    // height.
    if (duRect && FDocument && ADependance) FDocument->NoterDependanceBas();
    if (r.cx != 0)
        r.cx = std::max(0, r.cx);
    else if (AFill)
        r.cx = ARect.Largeur();
    return r;
}

// The nearest enclosing block decides, the node itself included. A fixed height wins over a
// percentage, and a percentage over a factor. With a text height of 16 and a spacing of 4, 150
// percent gives 24, a factor of 1.5 gives 30, and no setting gives 20.
int THtmlContent::LineHeight(int ATextHeight, int ASpacing) const {
    const THtmlContent* bloc = this;
    while (bloc && !dynamic_cast<const THtmlBlock*>(bloc)) bloc = bloc->FParent;
    if (!bloc) return ATextHeight + ASpacing;
    if (bloc->FLineHeight != 0) return bloc->RealSize(bloc->FLineHeight);
    if (bloc->FLineHPerCent != 0)
        return TailleBornee((ATextHeight * static_cast<double>(bloc->FLineHPerCent) / 100));
    if (bloc->FLineHFactor != 0)
        return TailleBornee((bloc->FLineHFactor * (ATextHeight + ASpacing)));
    return ATextHeight + ASpacing;
}

bool THtmlContent::IsAligned() const {
    return FHAlign == haRight || FHAlign == haCenter || FHAlign == haJustify;
}

// Clipping needs a height to clip at, so hidden overflow alone is not enough; in print mode the
// content is never clipped.
bool THtmlContent::IsClipped() const {
    return FOverflowAttribute == oaHidden && (FHeight > 0 || FRelativeHCHeight) &&
           !(FDocument && FDocument->FDrawOptions.Contient(doPrintMode));
}

// The order sets the priority: a disabled document greys everything, then selection, then the
// document-wide override (0 means none), then the node's own colour, and last the document's when
// the node has none. Only the final three go through AutoColor.
TColor THtmlContent::GetColorFont() const {
    if (!FDocument) return FColors[fcsFont];
    if (!FDocument->FVClEnabled) return FDocument->AutoColorDisabledText();
    if (FSelected) return VXJeuxCouleurs::CouleurTexteSelection();
    TColor c = FColors[fcsFont];
    if (FDocument->FOverrideFtClr != TColor(0))
        c = FDocument->FOverrideFtClr;
    else if (c == clNone)
        c = FDocument->FColors[fcsFont];
    return FDocument->AutoColor(c);
}

TColor THtmlContent::GetColorFrame() const {
    if (!FDocument) return FColors[fcsFrame];
    if (!FDocument->FVClEnabled) return FDocument->AutoColorDisabledFrame();
    if (FSelected) return clHighlightText;
    return FDocument->AutoColor(FColors[fcsFrame]);
}

// The ampersand is decoded last so that nothing is decoded twice: a stored &amp;lt; becomes &lt;
// here, whereas decoding it first would turn it into a bare less-than sign.
String THtmlContent::GetTitle() const {
    String r = RemplacerTout(FTitle, u"&quot;", u"\"");
    r = RemplacerTout(r, u"&gt;", u">");
    r = RemplacerTout(r, u"&lt;", u"<");
    return RemplacerTout(r, u"&amp;", u"&");
}

void THtmlContent::SetTitle(StringView AValue) {
    FTitle = EncoderHTML(AValue);
}

TRect THtmlContent::GetZoneRect() const {
    auto unir = [](TRect& A, const TRect& B) {
        // Empty rects are left out of the union; otherwise a default rect at 0,0 would stretch the
        // zone to the origin.
        if (B.EstVide()) return;
        if (A.EstVide()) {
            A = B;
            return;
        }
        A = {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
             std::max(A.Bottom, B.Bottom)};
    };
    TRect r;
    // A node with rects of its own answers from them alone, even if they are all empty; the
    // children are asked only when it has none.
    if (!FRects.empty()) {
        for (const TRect& z : FRects) unir(r, z);
        return r;
    }
    for (const auto& enfant : FChildNodes) unir(r, enfant->GetZoneRect());
    return r;
}

String THtmlContent::GetDepth() const {
    std::vector<const THtmlContent*> chemin;
    for (const THtmlContent* n = this; n; n = n->FParent) chemin.push_back(n);
    // The parent chain of a node may end below the document; the root is then added so that the
    // path still starts from it.
    if (FDocument && chemin.back() != FDocument) chemin.push_back(FDocument);
    String r;
    int i = 0;
    for (auto it = chemin.rbegin(); it != chemin.rend(); ++it) {
        ++i;
        r += u"<" + (*it)->TypeToString() + u">\r\n";
        for (int k = 0; k < i; ++k) r += u"   ";
    }
    return r;
}

// FFullyVisible starts out false, so a node that no layout has yet marked as visible also shows
// OVERFLW!.
String THtmlContent::DebugLine(bool AParentTree) const {
    String r = AParentTree ? GetDepth() + u" " : String();
    if (!FId.empty()) r += u" ID: " + FId + u" ";
    if (!FFullyVisible) r += u" OVERFLW!";
    if (FOverflowAttribute == oaHidden) r += u" Overflow: hidden";
    return r;
}

String THtmlContent::InfosToString() const {
    std::vector<String> items;
    auto rect = [](StringView ANom, int L, int T, int R, int B) {
        return String(ANom) + u"[" + Entier(L) + u"," + Entier(T) + u"," + Entier(R) + u"," +
               Entier(B) + u"]";
    };
    if (!FftName.empty() || FftSize > 0)
        items.push_back(u"[" + FftName + u" " + Entier(FftSize) + u"]");
    if (!FftStyles.EstVide()) items.push_back(StyleFonteVersCSS(FftStyles));
    const TColorsArray docCouleurs =
        FDocument ? FDocument->FColors : TColorsArray{clNone, clNone, clNone};
    const StringView noms[] = {u"Bkg", u"Bordr", u"FtClr"};
    const TypeFontColorStyle ordre[] = {fcsBkg, fcsFrame, fcsFont};
    for (int i = 0; i < 3; ++i) {
        const TColor c = FColors[ordre[i]];
        // Colours equal to the document's are left out, so the text shows only what sets this node
        // apart; without a document, every colour other than clNone is shown.
        if (c != clNone && c != docCouleurs[ordre[i]])
            items.push_back(String(noms[i]) + u" " + CouleurVersCSS(c));
    }
    if (FWidth > 0) items.push_back(u"width:" + Entier(FWidth));
    if (FWidthPerCent > 0) items.push_back(u"width:" + Entier(FWidthPerCent) + u"%");
    auto bords = [&](StringView ANom, const TBorderPixels& P) {
        if (!PixelsNuls(P)) items.push_back(rect(ANom, P[bLeft], P[bTop], P[bRight], P[bBottom]));
    };
    bords(u"BordPx", FBorderPixels);
    bords(u"MargPx", FMarginPixels);
    bords(u"PaddPx", FPaddingPixels);
    auto pourcent = [&](StringView ANom, const TRect& R) {
        if (R != TRect{}) items.push_back(rect(ANom, R.Left, R.Top, R.Right, R.Bottom));
    };
    pourcent(u"Marg%", FMarginPerCent);
    pourcent(u"Padd%", FPaddingPerCent);
    if (!FRects.empty() && FRects.front() != TRect{}) {
        const TRect& d = FRects.front();
        items.push_back(rect(u"DrawRect", d.Left, d.Top, d.Right, d.Bottom));
    }
    if (FHAlign != haLeft && FHAlign != haInherit)
        items.push_back(u"align: " + String(MotsTextAlign[FHAlign]));
    String r;
    for (const String& item : items) {
        if (!r.empty()) r += u", ";
        r += item;
    }
    return r;
}

// ---------------------------------------------------------------- block

THtmlBlock* THtmlBlock::AddBlockChild(TypeHtmlBlock ABlockType) {
    if (!IsOpened()) throw Exception(VXDrawHTML_RS_ErrorNoeudInterdit);
    auto noeud = std::make_unique<THtmlBlock>(ABlockType);
    noeud->SetParent(this);
    noeud->FProfondeur = FProfondeur + 1;
    noeud->FDocument = FDocument;
    switch (ABlockType) {
        case hbTh:
        case hbCaption:
            noeud->FHAlign = haCenter;
            break;
        case hbH1:
        case hbH2:
        case hbH3:
        case hbH4:
        case hbH5:
        case hbH6: {
            static constexpr int kDeltas[] = {8, 6, 4, 2, 1, 0};
            noeud->FftStyles.Inclure(fsBold);
            // Indexing by difference needs hbH1 to hbH6 to stay consecutive and in this order in
            // the enumeration: hbH3 gives index 2, a delta of 4.
            noeud->FDeltaFtSize = kDeltas[ABlockType - hbH1];
            break;
        }
        case hbFieldSet: {
            const TColor bordure = VXJeuxCouleurs::CouleurBordure();
            InitStyles(noeud->FBorderStyles, psSolid, psSolid, psSolid, psSolid);
            InitCouleursBordure(noeud->FBorderColors, bordure, bordure, bordure, bordure);
            noeud->SetBordersWidth(1);
            InitPixels(noeud->FPaddingPixels, 7, 0, 7, 7);
            break;
        }
        default:
            break;
    }
    THtmlBlock* r = noeud.get();
    AjouterEnfant(std::move(noeud));
    return r;
}

// A null routine is a valid outcome here, so whoever calls FDrawFunc has to test it first.
void THtmlBlock::SetDrawFunc() {
    switch (FBlockType) {
        case hbDiv:
        case hbP:
            FDrawFunc = Routine<&THtmlDocument::DrawHbDiv>;
            break;
        case hbH1:
        case hbH2:
        case hbH3:
        case hbH4:
        case hbH5:
        case hbH6:
            FDrawFunc = Routine<&THtmlDocument::DrawHbHeading>;
            break;
        case hbUl:
        case hbOl:
            FDrawFunc = Routine<&THtmlDocument::DrawHbList>;
            break;
        case hbLi:
            FDrawFunc = Routine<&THtmlDocument::DrawHbListItem>;
            break;
        case hbBlockquote:
            FDrawFunc = Routine<&THtmlDocument::DrawHbBlockquote>;
            break;
        case hbFieldSet:
            FDrawFunc = Routine<&THtmlDocument::DrawHbFieldSet>;
            break;
        case hbCaption:
            FDrawFunc = Routine<&THtmlDocument::DrawHbCaption>;
            break;
        case hbTable:
            FDrawFunc = Routine<&THtmlDocument::DrawHbTable>;
            break;
        default:
            // Rows and cells are drawn by their table, the legend by its
            // fieldset; head, meta, script and link are not drawn.
            FDrawFunc = nullptr;
            break;
    }
}

String THtmlBlock::TypeToString() const {
    return NomsBlocsHtml[FBlockType];
}

// Only td and th add the cell padding, on top of their own padding and scaled for the canvas. The
// four overrides must agree, or the content would no longer sit inside the cell's box.
int THtmlBlock::PaddingLeft(int AWidth) const {
    return THtmlContent::PaddingLeft(AWidth) + (EstCellule() ? RealDPISize(FCellPadding) : 0);
}
int THtmlBlock::PaddingRight(int AWidth) const {
    return THtmlContent::PaddingRight(AWidth) + (EstCellule() ? RealDPISize(FCellPadding) : 0);
}
int THtmlBlock::PaddingTop() const {
    return THtmlContent::PaddingTop() + (EstCellule() ? RealDPISize(FCellPadding) : 0);
}
int THtmlBlock::PaddingBottom() const {
    return THtmlContent::PaddingBottom() + (EstCellule() ? RealDPISize(FCellPadding) : 0);
}

// The rect left for the content, with the top taken from the pen and the sides from ARect. Take a
// rect from 0 to 500, margins of 10, paddings of 5, a border of 1 and no written width: left is 10
// + 5 + 1 = 16, right is min(516, 485) - 1 = 484.
TRect THtmlBlock::GetInnerRect(const TRect& ARect, TPosHtml APos) const {
    // The height counts only for a block that clips its content.
    const TSizeHtml s = CalcSize(ARect, true, IsClipped());
    const int b = BorderMaxSize();
    TRect r;
    r.Left = MarginLeft(s.cx) + ARect.Left + PaddingLeft(s.cx) + b;
    r.Top = MarginTop() + APos.Y + PaddingTop() + b;
    r.Right = std::min(s.cx + r.Left, ARect.Right - MarginRight(s.cx) - PaddingRight(s.cx)) - b;
    if (IsClipped())
        r.Bottom = std::clamp(r.Top + s.cy - MarginBottom() - PaddingBottom() - b, r.Top,
                              std::max(r.Top, ARect.Bottom));
    else
        r.Bottom = ARect.Bottom;
    return r;
}

// Called before the children of each pass. A measure starts with an empty list, while a painting
// keeps the measured records and only returns to the first of them.
void THtmlBlock::InitLinesInfo() {
    if (!FLinesInfo) FLinesInfo = std::make_unique<std::vector<TypeLineInfo>>();
    ClearLinesInfo();
    FLinesIndex = 0;
    FWordsCount = 0;
    FBkpLinesRect = {};
    FOffsetNextInline = true;
}

void THtmlBlock::ClearLinesInfo() {
    // Only a measure may clear: its records are what the painting that follows reads through
    // NextLineInfo.
    if (FLinesInfo && FDocument && FDocument->FDrawOptions.Contient(doCalcSize))
        FLinesInfo->clear();
}

// Painting uses up the working copies as it hands out the odd pixels and counts the words; they
// are refilled here so that the same lines can be painted again.
void THtmlBlock::RewindLinesInfo() {
    if (!FLinesInfo) return;
    for (TypeLineInfo& l : *FLinesInfo) {
        l.TmpLineModulo = l.LineModulo;
        l.TmpWordsCount = l.WordsCount;
    }
}

// Closes one line, with the pen at its end: the room left up to FDroiteLignes becomes an offset or
// word gaps. A record is added even for a left-aligned line, with zeros, because painting finds
// records by line number.
void THtmlBlock::AddLineInfo(const THtmlContent* AInline, TPosHtml APos) {
    if (!FLinesInfo) return;
    TypeLineInfo l;
    // A line running past its right edge (nowrap text, a word wider than
    // the rect) stays where it starts: aligning it would push it left of
    // the block.
    const int reste = std::max(0, FDroiteLignes - APos.X);
    if (FHAlign == haRight) {
        l.LineOffsetX = reste;
    } else if (FHAlign == haCenter) {
        // Justifying needs at least two words, which also keeps the division below from dividing
        // by zero. The last line of a block, and a line ended by br or hr, keep their natural
        // spacing.
        l.LineOffsetX = reste / 2;
    } else if (FHAlign == haJustify && FWordsCount > 1 && !FEndingBlock &&
               !FDocument->TestInLineType(AInline, {hiBr, hiHr})) {
        // With 17 pixels left and 5 words there are 4 gaps: each gets 4 pixels, and the remaining
        // 1 goes to LineModulo, to be given out pixel by pixel.
        l.WordSpacingX = reste / (FWordsCount - 1);
        l.LineModulo = l.TmpLineModulo = reste % (FWordsCount - 1);
        l.WordsCount = l.TmpWordsCount = FWordsCount;
    }
    FLinesInfo->push_back(l);
    FWordsCount = 0;
}

// Returns only the offset of the next line, or 0 past the last record. The index advances even
// then, so that it stays in step with the lines painted; without any list, neither the index nor
// FFirstOfTheLine changes.
TypeLineInfo THtmlBlock::NextLineInfo() {
    TypeLineInfo r;
    if (!FLinesInfo) return r;
    if (FLinesIndex >= 0 && static_cast<std::size_t>(FLinesIndex) < FLinesInfo->size())
        r.LineOffsetX = (*FLinesInfo)[static_cast<std::size_t>(FLinesIndex)].LineOffsetX;
    ++FLinesIndex;
    if (FDocument) FDocument->FFirstOfTheLine = true;
    return r;
}

// ---------------------------------------------------------------- inline

THtmlInLine* THtmlInLine::AddInlineChild(TypeHtmlInLine AInLineType) {
    // A text area holds nothing but text. The refusal is a null pointer, not an exception, so
    // callers have to check the result.
    if (FInLineType == hiTextArea && AInLineType != hiText) return nullptr;
    return THtmlContent::AddInlineChild(AInLineType);
}

void THtmlInLine::SetDrawFunc() {
    switch (FInLineType) {
        case hiText:
            FDrawFunc = Routine<&THtmlDocument::DrawHiText>;
            break;
        case hiBr:
            FDrawFunc = Routine<&THtmlDocument::DrawHiBr>;
            break;
        case hiHr:
            FDrawFunc = Routine<&THtmlDocument::DrawHiHr>;
            break;
        case hiInput:
            FDrawFunc = Routine<&THtmlDocument::DrawHiInput>;
            break;
        case hiSelect:
            FDrawFunc = Routine<&THtmlDocument::DrawHiSelect>;
            break;
        case hiTextArea:
            FDrawFunc = Routine<&THtmlDocument::DrawHiTextArea>;
            break;
        case hiImg:
            FDrawFunc = Routine<&THtmlDocument::DrawHiImg>;
            break;
        case hiOrnafont:
            FDrawFunc = Routine<&THtmlDocument::DrawHiOrnafont>;
            break;
        // Containers such as span, a, b or code need no routine of their own: their effect lies in
        // the style set on the node.
        default:
            FDrawFunc = Routine<&THtmlDocument::DrawHiContainer>;
            break;
    }
}

// A badge kind takes precedence; the state text is used only when the kind is fsNone. Any AState
// other than 0 drops the badge colour and the background but keeps the font colour.
TypeInfoChar THtmlInLine::GetOrnafontInfoChar(std::uint8_t AState) const {
    TVerticalAlignment alignement = vaTop;
    if (FVAlign == vaAlignBottom)
        alignement = vaBottom;
    else if (FVAlign == vaAlignCenter)
        alignement = vaCenter;
    const TypeOrnafontColor couleur = AState == 0 ? FOrnaSupClr : fcBaseColor;
    TypeInfoChar info =
        FOrnaSuperPos != fsNone
            ? TypeInfoChar::CreateFull(FOrnaCode, FOrnaSuperPos, alignement, couleur, efsNormal)
            : TypeInfoChar::CreateFullSupText(FOrnaCode, FOrnaStateText, alignement, couleur,
                                              efsNormal);
    info.FontColor = FColors[fcsFont];
    info.BkgColor = AState == 0 ? FColors[fcsBkg] : clNone;
    return info;
}

TSizeHtml THtmlInLine::MeasureOrnafontGlyph(const TypeInfoChar& AInfoChar, TSizeHtml ASize) const {
    // No glyph of the icon font is double-width: the box starts square.
    if (!FDocument || !FDocument->FHote) return {ASize.cy, ASize.cy};
    return FDocument->FHote->MesurerGlyphe(AInfoChar, TRect{0, 0, ASize.cy, ASize.cy});
}

// A text or an input refuses children whatever its FState says. The base is asked first, so a
// missing document still throws.
bool THtmlInLine::IsOpened() const {
    return THtmlContent::IsOpened() && FInLineType != hiText && FInLineType != hiInput;
}

String THtmlInLine::TypeToString() const {
    return NomsInLinesHtml[FInLineType];
}

bool THtmlInLine::InheritsFontColor() const {
    return FInLineType != hiInput && FInLineType != hiTextArea;
}

// An inline's border is held to the line spacing, at least 1 before scaling, so that a thick one
// does not run over the neighbouring lines: with a spacing of 2 at zoom 1, a border of 5 counts as
// 2.
int THtmlInLine::BorderMaxSize() const {
    const int b = THtmlContent::BorderMaxSize();
    if (!FDocument) return b;
    return std::min(b, RealDPISize(std::max(1, FDocument->FLineSpacingPx)));
}

TSizeHtml THtmlInLine::CalcSize(const TRect& ARect, bool AFill) const {
    if (FInLineType != hiTextArea) return THtmlContent::CalcSize(ARect, AFill);
    // A text box keeps the size its rows and columns (or its own width and
    // height) give: filled to the rect, one without rows would stand as tall
    // as the whole document, and a painting would find no room for it.
    TSizeHtml r;
    // The size of an M is the unit of rows and columns; 8 by 16 stands in when no host can
    // measure. With it, 20 columns and 3 rows give 160 by (3 + 2) * 16 = 80.
    TSizeHtml m{8, 16};
    if (FDocument && FDocument->FHote) m = FDocument->FHote->MesurerTexte(u"M", TPoliceHtml{});
    // Counts from mark-up may be any size: the products are held in range.
    if (FCols > 0) r.cx = std::min(TailleBornee(double(FCols) * m.cx), ARect.Largeur());
    if (FRows > 0) r.cy = TailleBornee((FRows + 2.0) * m.cy);
    const TSizeHtml c = THtmlContent::CalcSize(ARect, false);
    if (r.cx == 0) r.cx = c.cx != 0 ? c.cx : 25 * m.cx;
    if (r.cy == 0) r.cy = c.cy > 0 ? c.cy : 2 * m.cy;
    return r;
}

int THtmlInLine::LineHeight(int ATextHeight, int ASpacing) const {
    if (FInLineType == hiTextArea) return ATextHeight;
    return THtmlContent::LineHeight(ATextHeight, ASpacing);
}

// Both edges start from the pen, whereas a block takes its left from the rect; margins and borders
// are not counted here.
TRect THtmlInLine::GetInnerRect(const TRect& ARect, TPosHtml APos) const {
    const TSizeHtml s = CalcSize(ARect, true);
    TRect r;
    r.Left = APos.X + PaddingLeft(s.cx);
    r.Top = APos.Y + PaddingTop();
    r.Right = r.Left + s.cx - PaddingRight(s.cx);
    r.Bottom = r.Top + s.cy - PaddingBottom();
    return r;
}

String THtmlInLine::GetValue() const {
    return FValue;
}

// Ignored on anything but an input, and when the value does not change, so the modified flag marks
// real changes only. Kept layouts are dropped because the next painting could otherwise step over
// the input in its former state.
void THtmlInLine::SetValue(StringView AValue) {
    if (FInLineType != hiInput || FValue == AValue) return;
    FValue = String(AValue);
    FContentModified = true;
    if (FDocument) FDocument->InvaliderReprises();
}

// The limit applies to typing alone, and one of 0 or less means no limit: with a limit of 4,
// abcdef is stored as abcd.
void THtmlInLine::SetValueSaisie(StringView AValue) {
    if (FMaxLength > 0 && Length(AValue) > FMaxLength)
        SetValue(AValue.substr(0, static_cast<std::size_t>(FMaxLength)));
    else
        SetValue(AValue);
}

// Acts on this input alone: other radio inputs of the same name keep their state, and clearing
// them is up to the caller.
void THtmlInLine::SetChecked(bool AValue) {
    if (FInLineType != hiInput || FChecked == AValue) return;
    FChecked = AValue;
    FContentModified = true;
    if (FDocument) FDocument->InvaliderReprises();
}

void THtmlInLine::SetDown(bool AValue) {
    if (FInLineType != hiInput || FDown == AValue) return;
    FDown = AValue;
    FContentModified = true;
    if (FDocument) FDocument->InvaliderReprises();
}

void THtmlInLine::SetDisabled(bool AValue) {
    if (FInLineType != hiInput || FDisabled == AValue) return;
    FDisabled = AValue;
    FContentModified = true;
    if (FDocument) FDocument->InvaliderReprises();
}

// A disabled document disables every control without touching FDisabled, so each one regains its
// own state when the document is enabled again.
bool THtmlInLine::GetDisabled() const {
    return FDisabled || (FDocument && !FDocument->FVClEnabled);
}

String THtmlInLine::GetClearText() const {
    // A std::function because the lambda calls itself by name. It goes depth first, adding each
    // inline's text before its children's, so the pieces come out in reading order.
    std::function<void(const THtmlContent&, String&)> descendre = [&](const THtmlContent& N,
                                                                      String& R) {
        for (const auto& e : N.FChildNodes) {
            if (auto* i = dynamic_cast<const THtmlInLine*>(e.get())) R += i->FClearText;
            descendre(*e, R);
        }
    };
    switch (FInLineType) {
        case hiSpan: {
            String r;
            descendre(*this, r);
            return r;
        }
        case hiText:
        case hiSelect:
        case hiOption:
            return FClearText;
        case hiTextArea: {
            String r = FClearText;
            descendre(*this, r);
            // Text areas hold a lone carriage return as line end; callers receive the
            // two-character form.
            return RemplacerTout(r, u"\r", u"\r\n");
        }
        default:
            return {};
    }
}

void THtmlInLine::SetClearText(StringView AText) {
    switch (FInLineType) {
        case hiSpan:
            // Only the first direct text child is replaced; a span without one is left as it is,
            // and texts nested deeper are not touched.
            for (auto& e : FChildNodes) {
                if (auto* i = dynamic_cast<THtmlInLine*>(e.get()); i && i->FInLineType == hiText) {
                    i->FClearText = String(AText);
                    break;
                }
            }
            break;
        case hiText:
        case hiSelect: {
            String t(AText);
            SupprimerCaracteres(t, u"\t\n\r", false);
            FClearText = t;
            break;
        }
        case hiInput:
            if (FInputAttribute == iaText) {
                String t(AText);
                SupprimerCaracteres(t, u"\t\n\r", true);
                FValue = t;
            }
            break;
        case hiTextArea: {
            if (!FDocument) break;
            for (auto& e : FChildNodes) {
                // The whole subtree has to leave the flat list before the children are cleared, or
                // the document would keep pointers to destroyed nodes. Erasing this way keeps the
                // order of the remaining nodes.
                std::function<void(THtmlContent*)> retirer = [&](THtmlContent* N) {
                    auto& liste = FDocument->FFlatChildNodes;
                    liste.erase(std::remove(liste.begin(), liste.end(), N), liste.end());
                    for (auto& f : N->FChildNodes) retirer(f.get());
                };
                retirer(e.get());
            }
            FChildNodes.clear();
            String t(AText);
            SupprimerCaracteres(t, u"\t\n", true);
            if (!t.empty()) {
                const TypeBlockState etat = FState;
                // A text area closed by the parser would refuse the new text with an exception, so
                // it is opened for the time of the call and then given back its state. An empty
                // text leaves it with no child at all.
                FState = opened;
                AddInlineChild(hiText)->FClearText = t;
                FState = etat;
            }
            break;
        }
        default:
            break;
    }
}

String THtmlInLine::DebugLine(bool AParentTree) const {
    String r = THtmlContent::DebugLine(AParentTree);
    if (!FURL.empty()) r += u"  => @" + FURL;
    if (!FClearText.empty()) r += u" " + FClearText;
    return r;
}

String THtmlInLine::InfosToString() const {
    String r = THtmlContent::InfosToString();
    if (!FName.empty()) r += u", name=" + FName;
    if (!FValue.empty()) r += u", value=" + FValue;
    // The two states are written as 0 or 1, and only for the kinds of input that can be checked.
    if (FInLineType == hiInput && (FInputAttribute == iaCheckbox || FInputAttribute == iaRadio ||
                                   FInputAttribute == iaToggleSwitch))
        r += u", checked=" + Entier(FChecked) + u", disabled=" + Entier(FDisabled);
    return r;
}

}  // namespace vx
