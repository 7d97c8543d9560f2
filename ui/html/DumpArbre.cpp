// The tree as text: what tests compare and what a developer reads when a
// document does not look as its source says.

#include "foundation/text/ChainesBase.h"
#include "ui/html/DrawHTML.h"

namespace vx {

using namespace VXHTMLUtils;

namespace {

String Entier(std::int64_t AValeur) {
    return Latin1(std::to_string(AValeur));
}

// A style without a word of its own is written as pen and its number, so an unexpected value still
// shows in the dump.
String NomStyle(TPenStyle AStyle) {
    switch (AStyle) {
        case psSolid:
            return u"solid";
        case psDash:
            return u"dash";
        case psDot:
            return u"dot";
        case psClear:
            return u"none";
        default:
            return u"pen" + Entier(AStyle);
    }
}

// Sides come out in the CSS order top, right, bottom, left, read through the b* indices. With top
// 1, right 2, bottom 3 and left 4 the result is "1 2 3 4".
String Cotes(const TBorderPixels& P) {
    return Entier(P[bTop]) + u" " + Entier(P[bRight]) + u" " + Entier(P[bBottom]) + u" " +
           Entier(P[bLeft]);
}

// An empty value writes nothing, so in the dump an absent attribute and an empty one look the
// same.
void Attribut(String& R, StringView ANom, StringView AValeur) {
    if (!AValeur.empty()) R += u" " + String(ANom) + u"=\"" + String(AValeur) + u"\"";
}

// Font and text colour are written where they differ from the document's,
// so that a line shows what the mark-up changed.
String Style(const THtmlContent& N, const THtmlDocument& D) {
    // Each property that is set becomes one item, in the fixed order of the tests below. That
    // order is part of the output: moving a test changes the text that dumps are compared with.
    std::vector<String> s;
    auto ajouter = [&](String AItem) { s.push_back(std::move(AItem)); };
    if (!N.FftName.empty() && N.FftName != D.FftName) ajouter(u"font:" + N.FftName);
    // The unit counts as much as the number: 12px in a document set to 12pt is written as
    // "size:12px". A size of zero or less counts as not set.
    if (N.FftSize > 0 && (N.FftSize != D.FftSize || N.FFtUnit != D.FFtUnit))
        ajouter(u"size:" + Entier(N.FftSize) +
                (N.FFtUnit == puPx   ? u"px"
                 : N.FFtUnit == puPt ? u"pt"
                                     : u""));
    if (N.FDeltaFtSize != 0) ajouter(u"delta:" + Entier(N.FDeltaFtSize));
    // The four styles share one item, one letter each, in the order b, i, u, s. Bold and underline
    // together give "styles:bu".
    String styles;
    if (N.FftStyles.Contient(fsBold)) styles += u'b';
    if (N.FftStyles.Contient(fsItalic)) styles += u'i';
    if (N.FftStyles.Contient(fsUnderline)) styles += u'u';
    if (N.FftStyles.Contient(fsStrikeOut)) styles += u's';
    if (!styles.empty()) ajouter(u"styles:" + styles);
    if (N.FColors[fcsFont] != clNone && N.FColors[fcsFont] != D.FColors[fcsFont])
        ajouter(u"color:" + CouleurVersCSS(N.FColors[fcsFont]));
    // Unlike the text colour, background and frame are not compared with the document's: they are
    // written wherever they are set.
    if (N.FColors[fcsBkg] != clNone) ajouter(u"bkg:" + CouleurVersCSS(N.FColors[fcsBkg]));
    if (N.FColors[fcsFrame] != clNone) ajouter(u"frame:" + CouleurVersCSS(N.FColors[fcsFrame]));
    if (N.FHAlign != haInherit) ajouter(u"align:" + String(MotsTextAlign[N.FHAlign]));
    if (N.FVAlign != vaInherit) ajouter(u"valign:" + String(MotsVerticalAlign[N.FVAlign]));
    if (N.FWidth) ajouter(u"width:" + Entier(N.FWidth));
    if (N.FWidthPerCent) ajouter(u"width%:" + Entier(N.FWidthPerCent));
    if (N.FHeight) ajouter(u"height:" + Entier(N.FHeight));
    if (N.FHeightPerCent) ajouter(u"height%:" + Entier(N.FHeightPerCent));
    if (!PixelsNuls(N.FMarginPixels)) ajouter(u"margin:" + Cotes(N.FMarginPixels));
    // A TRect names its sides, while Cotes reads by index, so the values are put in top, right,
    // bottom, left order first.
    if (N.FMarginPerCent != TRect{})
        ajouter(u"margin%:" + Cotes({N.FMarginPerCent.Top, N.FMarginPerCent.Right,
                                     N.FMarginPerCent.Bottom, N.FMarginPerCent.Left}));
    if (!PixelsNuls(N.FPaddingPixels)) ajouter(u"padding:" + Cotes(N.FPaddingPixels));
    if (N.FPaddingPerCent != TRect{})
        ajouter(u"padding%:" + Cotes({N.FPaddingPerCent.Top, N.FPaddingPerCent.Right,
                                      N.FPaddingPerCent.Bottom, N.FPaddingPerCent.Left}));
    // Shared by border and outline. Nothing is written when all four widths are zero, even if
    // styles or colours are set.
    auto bordure = [&](StringView ANom, const TBorderPixels& P, const TBorderStyles& St,
                       const TBorderColors& C) {
        if (PixelsNuls(P)) return;
        static constexpr StringView kCotes[] = {u"top", u"right", u"bottom", u"left"};
        // Four equal sides collapse into one item such as "border:1 solid Red". Otherwise each
        // side gets its own item, including sides of width zero, as in "border-top:1 solid Red".
        if (BorduresUniformes(P, C, St)) {
            ajouter(String(ANom) + u":" + Entier(P[0]) + u" " + NomStyle(St[0]) + u" " +
                    (C[0] == clNone ? String(u"none") : CouleurVersCSS(C[0])));
            return;
        }
        for (int i = 0; i < 4; ++i)
            ajouter(String(ANom) + u"-" + String(kCotes[i]) + u":" + Entier(P[i]) + u" " +
                    NomStyle(St[i]) + u" " +
                    (C[i] == clNone ? String(u"none") : CouleurVersCSS(C[i])));
    };
    bordure(u"border", N.FBorderPixels, N.FBorderStyles, N.FBorderColors);
    bordure(u"outline", N.FOutlinePixels, N.FOutlineStyles, N.FOutlineColors);
    if (N.FBorderRadius) ajouter(u"radius:" + Entier(N.FBorderRadius));
    if (N.FLineHeight) ajouter(u"line-height:" + Entier(N.FLineHeight));
    if (N.FLineHPerCent) ajouter(u"line-height%:" + Entier(N.FLineHPerCent));
    // std::to_string writes six decimals and the first four characters are kept: 1.5 gives
    // "1.500000", then "1.50".
    if (N.FLineHFactor != 0)
        ajouter(u"line-factor:" + Latin1(std::to_string(N.FLineHFactor).substr(0, 4)));
    if (N.FTextAngle) ajouter(u"angle:" + Entier(N.FTextAngle));
    // The shadow has more than two states: on writes offsets and colour, off writes "none", and a
    // value that is neither writes nothing.
    if (N.FShadowText == SetOn)
        ajouter(u"shadow:" + Entier(N.FShadowSize.cx) + u" " + Entier(N.FShadowSize.cy) + u" " +
                CouleurVersCSS(N.FShadowClr));
    if (N.FShadowText == SetOff) ajouter(u"shadow:none");
    if (N.FOverflowAttribute == oaHidden) ajouter(u"overflow:hidden");
    if (N.FWhiteSpace == whsNoWrap) ajouter(u"nowrap");
    if (N.FHidden) ajouter(u"hidden");
    String r;
    for (const String& item : s) r += (r.empty() ? u"" : u"; ") + item;
    return r;
}

// Writes one line for the node, then its children one level deeper, so the output is in document
// order with two spaces of indent per level.
void Ecrire(THtmlContent& N, const THtmlDocument& D, int AProfondeur, String& R) {
    // Styles are inherited at most once per node, with the flag set straight after. The parent has
    // been through this step before its children are visited, so they inherit from resolved
    // values. This is why the node is not const.
    if (!N.FAttrDecoded) {
        N.InheritParentStyles();
        N.FAttrDecoded = true;
    }
    String ligne(static_cast<std::size_t>(AProfondeur * 2), u' ');
    ligne += N.TypeToString();
    Attribut(ligne, u"id", N.FId);
    Attribut(ligne, u"class", N.FClass);
    Attribut(ligne, u"title", N.GetTitle());
    Attribut(ligne, u"href", N.FURL);
    if (N.FNodeTag) Attribut(ligne, u"tag", Entier(N.FNodeTag));
    if (auto* i = dynamic_cast<THtmlInLine*>(&N)) {
        Attribut(ligne, u"name", i->FName);
        Attribut(ligne, u"value", i->FValue);
        if (i->FInLineType == hiInput) Attribut(ligne, u"type", MotsInputType[i->FInputAttribute]);
        if (i->FChecked) ligne += u" checked";
        if (i->FDisabled) ligne += u" disabled";
        if (i->FReadOnly) ligne += u" readonly";
        if (i->FImage)
            ligne +=
                u" image=" + Entier(i->FImage->Largeur()) + u"x" + Entier(i->FImage->Hauteur());
        // Text and option nodes show their quotes even when the text is empty. Other inline nodes
        // show them only when they hold text.
        if (i->FInLineType == hiText || i->FInLineType == hiOption || !i->FClearText.empty())
            ligne += u" \"" + i->FClearText + u"\"";
    }
    if (auto* b = dynamic_cast<THtmlBlock*>(&N)) {
        if (b->FRowSpan) Attribut(ligne, u"rowspan", Entier(b->FRowSpan));
        if (b->FColSpan) Attribut(ligne, u"colspan", Entier(b->FColSpan));
    }
    const String style = Style(N, D);
    if (!style.empty()) ligne += u" {" + style + u"}";
    R += ligne + u"\n";
    for (auto& e : N.FChildNodes) Ecrire(*e, D, AProfondeur + 1, R);
}

}  // namespace

String DumpArbre(THtmlDocument& ADocument) {
    // An unprepared document is prepared first, so dumping can change the document it is given.
    if (!ADocument.DocumentReady()) ADocument.PrepareDocument();
    String r;
    // The document node gets no line of its own: its children start at depth 0.
    for (auto& e : ADocument.FChildNodes) Ecrire(*e, ADocument, 0, r);
    return r;
}

}  // namespace vx
