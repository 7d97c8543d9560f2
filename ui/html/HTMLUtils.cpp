/*
 * Builds and reads the HTML and CSS fragments that the rest of the HTML code exchanges: escaped
 * text, styled spans, image and icon tags, colours, and plain text recovered from mark-up.
 * Functions that take plain text encode it and pass it to their Html counterpart, which inserts
 * mark-up unchanged, so text must go through exactly one of the encoding forms. Colours cross
 * between TColor and text as 0xRRGGBB, and one name table serves both directions. The functions
 * keep no state between calls. Pos, Copy, Insert and Delete count characters from 1, while
 * indexing with brackets counts from 0.
 */
#include "ui/html/HTMLUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/entities/EntitesHtml.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/Normalisation.h"
#include "platform/octets/GrandBoutiste.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "ui/html/GlyphesHtml.h"

namespace vx {

// Drops the fraction towards zero and holds the result within int: 3.9 gives 3, -3.9 gives -3, and
// 1e12 gives 2147483647. The clamp comes before the cast, because casting a double outside the
// range of int is undefined.
int TronquerTaille(double AValeur) {
    // Only NaN differs from itself. It has to leave here, since clamping would not remove it.
    if (!(AValeur == AValeur)) return 0;
    return static_cast<int>(std::clamp(std::trunc(AValeur),
                                       static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The position in the name table is the enumerator's value. AType is written only on success, so a
// caller's earlier value survives an unknown name.
bool BlockTypeFromName(StringView AName, TypeHtmlBlock& AType) {
    const int i = PositionDans(NomsBlocsHtml, AName);
    if (i < 0) return false;
    AType = static_cast<TypeHtmlBlock>(i);
    return true;
}

bool InLineTypeFromName(StringView AName, TypeHtmlInLine& AType) {
    const int i = PositionDans(NomsInLinesHtml, AName);
    if (i < 0) return false;
    AType = static_cast<TypeHtmlInLine>(i);
    return true;
}

namespace VXHTMLUtils {

namespace {

// Names must stay in lower case: reading lowers its input before comparing, and writing raises the
// first letter by arithmetic on u'a'. Several values appear twice, and the first entry wins when a
// colour is written, so 0x00FFFF gives "Aqua" rather than "Cyan" and 0x808080 gives "Gray".
// Reordering the entries would change that output.
const std::array<TCouleurNommee, 147> kCouleurs{{
    {u"aliceblue", 0xF0F8FF},
    {u"antiquewhite", 0xFAEBD7},
    {u"aqua", 0x00FFFF},
    {u"aquamarine", 0x7FFFD4},
    {u"azure", 0xF0FFFF},
    {u"beige", 0xF5F5DC},
    {u"bisque", 0xFFE4C4},
    {u"black", 0x000000},
    {u"blanchedalmond", 0xFFEBCD},
    {u"blue", 0x0000FF},
    {u"blueviolet", 0x8A2BE2},
    {u"brown", 0xA52A2A},
    {u"burlywood", 0xDEB887},
    {u"cadetblue", 0x5F9EA0},
    {u"chartreuse", 0x7FFF00},
    {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50},
    {u"cornflowerblue", 0x6495ED},
    {u"cornsilk", 0xFFF8DC},
    {u"crimson", 0xDC143C},
    {u"cyan", 0x00FFFF},
    {u"darkblue", 0x00008B},
    {u"darkcyan", 0x008B8B},
    {u"darkgoldenrod", 0xB8860B},
    {u"darkgray", 0xA9A9A9},
    {u"darkgreen", 0x006400},
    {u"darkgrey", 0xA9A9A9},
    {u"darkkhaki", 0xBDB76B},
    {u"darkmagenta", 0x8B008B},
    {u"darkolivegreen", 0x556B2F},
    {u"darkorange", 0xFF8C00},
    {u"darkorchid", 0x9932CC},
    {u"darkred", 0x8B0000},
    {u"darksalmon", 0xE9967A},
    {u"darkseagreen", 0x8FBC8F},
    {u"darkslateblue", 0x483D8B},
    {u"darkslategray", 0x2F4F4F},
    {u"darkslategrey", 0x2F4F4F},
    {u"darkturquoise", 0x00CED1},
    {u"darkviolet", 0x9400D3},
    {u"deeppink", 0xFF1493},
    {u"deepskyblue", 0x00BFFF},
    {u"dimgray", 0x696969},
    {u"dimgrey", 0x696969},
    {u"dodgerblue", 0x1E90FF},
    {u"firebrick", 0xB22222},
    {u"floralwhite", 0xFFFAF0},
    {u"forestgreen", 0x228B22},
    {u"fuchsia", 0xFF00FF},
    {u"gainsboro", 0xDCDCDC},
    {u"ghostwhite", 0xF8F8FF},
    {u"gold", 0xFFD700},
    {u"goldenrod", 0xDAA520},
    {u"gray", 0x808080},
    {u"green", 0x008000},
    {u"greenyellow", 0xADFF2F},
    {u"grey", 0x808080},
    {u"honeydew", 0xF0FFF0},
    {u"hotpink", 0xFF69B4},
    {u"indianred", 0xCD5C5C},
    {u"indigo", 0x4B0082},
    {u"ivory", 0xFFFFF0},
    {u"khaki", 0xF0E68C},
    {u"lavender", 0xE6E6FA},
    {u"lavenderblush", 0xFFF0F5},
    {u"lawngreen", 0x7CFC00},
    {u"lemonchiffon", 0xFFFACD},
    {u"lightblue", 0xADD8E6},
    {u"lightcoral", 0xF08080},
    {u"lightcyan", 0xE0FFFF},
    {u"lightgoldenrodyellow", 0xFAFAD2},
    {u"lightgray", 0xD3D3D3},
    {u"lightgreen", 0x90EE90},
    {u"lightgrey", 0xD3D3D3},
    {u"lightpink", 0xFFB6C1},
    {u"lightsalmon", 0xFFA07A},
    {u"lightseagreen", 0x20B2AA},
    {u"lightskyblue", 0x87CEFA},
    {u"lightslategray", 0x778899},
    {u"lightslategrey", 0x778899},
    {u"lightsteelblue", 0xB0C4DE},
    {u"lightyellow", 0xFFFFE0},
    {u"lime", 0x00FF00},
    {u"limegreen", 0x32CD32},
    {u"linen", 0xFAF0E6},
    {u"magenta", 0xFF00FF},
    {u"maroon", 0x800000},
    {u"mediumaquamarine", 0x66CDAA},
    {u"mediumblue", 0x0000CD},
    {u"mediumorchid", 0xBA55D3},
    {u"mediumpurple", 0x9370DB},
    {u"mediumseagreen", 0x3CB371},
    {u"mediumslateblue", 0x7B68EE},
    {u"mediumspringgreen", 0x00FA9A},
    {u"mediumturquoise", 0x48D1CC},
    {u"mediumvioletred", 0xC71585},
    {u"midnightblue", 0x191970},
    {u"mintcream", 0xF5FFFA},
    {u"mistyrose", 0xFFE4E1},
    {u"moccasin", 0xFFE4B5},
    {u"navajowhite", 0xFFDEAD},
    {u"navy", 0x000080},
    {u"oldlace", 0xFDF5E6},
    {u"olive", 0x808000},
    {u"olivedrab", 0x6B8E23},
    {u"orange", 0xFFA500},
    {u"orangered", 0xFF4500},
    {u"orchid", 0xDA70D6},
    {u"palegoldenrod", 0xEEE8AA},
    {u"palegreen", 0x98FB98},
    {u"paleturquoise", 0xAFEEEE},
    {u"palevioletred", 0xDB7093},
    {u"papayawhip", 0xFFEFD5},
    {u"peachpuff", 0xFFDAB9},
    {u"peru", 0xCD853F},
    {u"pink", 0xFFC0CB},
    {u"plum", 0xDDA0DD},
    {u"powderblue", 0xB0E0E6},
    {u"purple", 0x800080},
    {u"red", 0xFF0000},
    {u"rosybrown", 0xBC8F8F},
    {u"royalblue", 0x4169E1},
    {u"saddlebrown", 0x8B4513},
    {u"salmon", 0xFA8072},
    {u"sandybrown", 0xF4A460},
    {u"seagreen", 0x2E8B57},
    {u"seashell", 0xFFF5EE},
    {u"sienna", 0xA0522D},
    {u"silver", 0xC0C0C0},
    {u"skyblue", 0x87CEEB},
    {u"slateblue", 0x6A5ACD},
    {u"slategray", 0x708090},
    {u"slategrey", 0x708090},
    {u"snow", 0xFFFAFA},
    {u"springgreen", 0x00FF7F},
    {u"steelblue", 0x4682B4},
    {u"tan", 0xD2B48C},
    {u"teal", 0x008080},
    {u"thistle", 0xD8BFD8},
    {u"tomato", 0xFF6347},
    {u"turquoise", 0x40E0D0},
    {u"violet", 0xEE82EE},
    {u"wheat", 0xF5DEB3},
    {u"white", 0xFFFFFF},
    {u"whitesmoke", 0xF5F5F5},
    {u"yellow", 0xFFFF00},
    {u"yellowgreen", 0x9ACD32},
}};

// Fills the digits from the right, four bits at a time, over a string of zeros: 0x0A0B0C on 6
// digits gives "0A0B0C". Bits beyond AChiffres digits are dropped.
String HexaMajuscule(std::uint32_t AValeur, int AChiffres) {
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    String r(static_cast<std::size_t>(AChiffres), u'0');
    for (int i = AChiffres - 1; i >= 0; --i) {
        r[static_cast<std::size_t>(i)] = kChiffres[AValeur & 0xF];
        AValeur >>= 4;
    }
    return r;
}

String Entier(std::int64_t AValeur) {
    return Latin1(std::to_string(AValeur));
}

// Only the ordinary space counts as blank; tabs, line ends and non-breaking spaces do not.
bool EstBlanc(Char C) {
    return C == u' ';
}

}  // namespace

const std::array<TCouleurNommee, 147>& CouleursNommees() {
    return kCouleurs;
}

bool EstTexteHTML(StringView AText) {
    return CommencePar(AText, MarqueurHTML);
}

// The result is the marker, the value in square brackets, then the text. Empty text stays empty,
// so it does not become a marked text without content.
String AjouterMarqueurHTML(StringView AText, int AValue) {
    if (AText.empty()) return {};
    String r(MarqueurHTML);
    r += u'[';
    r += Entier(AValue);
    r += u']';
    r += AText;
    return r;
}

// Expects a text that begins with the marker: that many characters are removed without being
// checked, so EstTexteHTML should be asked first.
String RetirerMarqueurHTML(StringView AText, int& AValue, int ADefault) {
    String r(AText);
    const int l = Length(MarqueurHTML);
    AValue = 0;
    int n = l;
    if (Length(r) > l && r[static_cast<std::size_t>(l)] == u'[') {
        // With l the marker's length, "[12]" puts the closing bracket at position l + 4, and the
        // two characters from l + 2 are the number. The deletion then runs through the bracket.
        // Without a closing bracket only the marker goes and the "[" stays in the text.
        const int c = Pos(u']', r, l + 2);
        if (c > l + 1) {
            std::int32_t v = 0;
            // A number that does not read leaves the default, as no number does.
            if (TryStrToInt(Copy(r, l + 2, c - l - 2), v)) AValue = v;
            n = c;
        }
    }
    // Zero means "no value": a written "[0]" comes back as ADefault, just like a missing number.
    if (AValue == 0) AValue = ADefault;
    Delete(r, 1, n);
    return r;
}

String EncoderHTML(StringView AText) {
    return FragmentSgml::EchapperCaracteresXml(AText, true);
}

// Encoding comes first; done afterwards, it would escape the inserted break tags as well. Only the
// pair CR LF becomes a break here, not a lone CR or LF.
String TexteMultiligneVersHTML(StringView AText) {
    return RemplacerTout(EncoderHTML(AText), u"\r\n", u"<br />");
}

// Carriage returns are dropped before line feeds are replaced, so CR LF and a lone LF each give
// one break. A lone CR disappears.
String TexteLignesVersHTML(StringView AText) {
    return RemplacerTout(RemplacerTout(EncoderHTML(AText), u"\r", u""), u"\n", u"<br />");
}

String EncoderTitreHTML(StringView AText) {
    return EncoderHTML(AText);
}

// Gives a colour name with a capital where the table has one, else "#RRGGBB": red 255, green 0,
// blue 0 gives "Red", and 1, 2, 3 gives "#010203". clNone gives "white", so callers for whom no
// colour means no output test for it first.
String CouleurVersCSS(TColor AColor) {
    if (AColor == clNone) return u"white";
    const TColor c = ColorToRGB(AColor);
    // 0xRRGGBB: the channels are the low three bytes, highest first.
    const std::uint8_t canaux[4] = {0, GetRValue(c), GetGValue(c), GetBValue(c)};
    // Read highest byte first, 0, R, G, B becomes 0x00RRGGBB, the layout of the name table,
    // whatever the byte order of the machine.
    const std::uint32_t rgb = GrandBoutiste::Lire32(canaux);
    for (const auto& nom : kCouleurs) {
        if (nom.Rgb == rgb) {
            String r(nom.Nom);
            r[0] = static_cast<Char>(r[0] - u'a' + u'A');
            return r;
        }
    }
    return u"#" + HexaMajuscule(rgb, 6);
}

// An empty set spells out the neutral values, which cancels styles inherited from an enclosing
// element. Otherwise the weight is written even when it is not bold: italic alone gives
// "font-weight:normal; font-style:italic;".
String StyleFonteVersCSS(TFontStyles AStyles) {
    if (AStyles.EstVide()) return u"text-decoration:none; font-weight: normal; font-style: normal;";
    String r = u"font-weight:";
    r += AStyles.Contient(fsBold) ? u"bold;" : u"normal;";
    if (AStyles.Contient(fsItalic)) r += u" font-style:italic;";
    if (AStyles.Contient(fsUnderline)) r += u" text-decoration:underline;";
    if (AStyles.Contient(fsStrikeOut)) r += u" text-decoration:line-through;";
    return r;
}

// A channel set to clNone adds nothing, so the result is empty when none is set.
// SpanCouleursStyleHtml relies on that to avoid a leading space.
String CouleursVersCSS(const TColorsArray& AColors) {
    String r;
    if (AColors[fcsFont] != clNone) r += u"color: " + CouleurVersCSS(AColors[fcsFont]) + u";";
    if (AColors[fcsBkg] != clNone)
        r += u"background-color: " + CouleurVersCSS(AColors[fcsBkg]) + u";";
    if (AColors[fcsFrame] != clNone)
        r += u"border: 1px " + CouleurVersCSS(AColors[fcsFrame]) + u" solid;";
    return r;
}

// Zero margins give an empty string in both forms, so no empty style attribute is written. Values
// follow the CSS order top, right, bottom, left.
String MargesVersCSS(const TRect& AMargins, bool AAsAttribute) {
    if (AMargins == TRect{}) return {};
    String r = u"margin: " + Entier(AMargins.Top) + u"px " + Entier(AMargins.Right) + u"px " +
               Entier(AMargins.Bottom) + u"px " + Entier(AMargins.Left) + u"px;";
    if (AAsAttribute) r = u"style=\"" + r + u"\"";
    return r;
}

TColorsArray InitCouleursAucune() {
    return {clNone, clNone, clNone};
}

// Filled by position: the order background, font, frame has to match the numeric values of the fcs
// indices used to read the array.
TColorsArray InitCouleurs(TColor ABkg, TColor AFont, TColor AFrame) {
    return {ABkg, AFont, AFrame};
}

TColorsArray CouleursAvecUne(TColor AColor, TypeFontColorStyle AKind) {
    TColorsArray r = InitCouleursAucune();
    r[AKind] = AColor;
    return r;
}

// The caller formats the text into the single %s. The style string contains no percent sign of its
// own, so it cannot disturb the formatting.
String FormatSpanStyleFonte(TFontStyles AStyles) {
    return u"<span style=\"" + StyleFonteVersCSS(AStyles) + u"\">%s</span>";
}

String SpanStyleFonteHtml(StringView AHtml, TFontStyles AStyles) {
    // Built around the text rather than through a format, so that a percent
    // sign in the text stays as it is.
    return u"<span style=\"" + StyleFonteVersCSS(AStyles) + u"\">" + String(AHtml) + u"</span>";
}

// For plain text. Text that is already mark-up goes to SpanStyleFonteHtml, otherwise its tags
// would show as characters.
String SpanStyleFonte(StringView AText, TFontStyles AStyles) {
    return SpanStyleFonteHtml(EncoderHTML(AText), AStyles);
}

// Without styles and colours the mark-up comes back unwrapped. With a colour alone, the neutral
// font declarations are still added after it, so the span also resets weight, slant and
// decoration.
String SpanCouleursStyleHtml(StringView AHtml, TFontStyles AStyles, const TColorsArray& AColors) {
    if (AStyles.EstVide() && AColors == InitCouleursAucune()) return String(AHtml);
    const String couleurs = CouleursVersCSS(AColors);
    const String s = couleurs.empty() ? StyleFonteVersCSS(AStyles)
                                      : couleurs + u" " + StyleFonteVersCSS(AStyles);
    return u"<span style=\"" + s + u"\">" + String(AHtml) + u"</span>";
}

String SpanCouleursStyle(StringView AText, TFontStyles AStyles, const TColorsArray& AColors) {
    return SpanCouleursStyleHtml(EncoderHTML(AText), AStyles, AColors);
}

// The attributes travel with the span: when no colour is set there is no span, and AAttributes is
// not written either.
String SpanAttributsCouleursHtml(StringView AHtml, const TColorsArray& AColors,
                                 StringView AAttributes) {
    if (AColors == InitCouleursAucune()) return String(AHtml);
    return u"<span " + String(AAttributes) + u" style=\"" + CouleursVersCSS(AColors) + u"\">" +
           String(AHtml) + u"</span>";
}

String SpanAttributsCouleurs(StringView AText, const TColorsArray& AColors,
                             StringView AAttributes) {
    return SpanAttributsCouleursHtml(EncoderHTML(AText), AColors, AAttributes);
}

// The caller supplies data that is already Base64. Id and title are left out when empty, and the
// margins add their own style attribute only when they are not zero.
String BaliseImgBase64(StringView ABase64, std::uint8_t AFormat, const TRect& AMargins,
                       StringView ATitle, StringView AId) {
    String r = u"<img ";
    if (!AId.empty()) r += u"id=\"" + String(AId) + u"\" ";
    if (!ATitle.empty()) r += u"title=\"" + EncoderTitreHTML(ATitle) + u"\" ";
    r += MargesVersCSS(AMargins, true);
    r += u" src=\"";
    // AFormat is an index into the data prefixes; a value past the end writes no prefix, so src
    // then holds the Base64 text alone.
    if (AFormat < PrefixesDonneesImage.size()) r += PrefixesDonneesImage[AFormat];
    r += ABase64;
    r += u"\"/>";
    return r;
}

String OctetsVersBaliseImg(const Octets& AOctets, std::uint8_t AFormat, const TRect& AMargins,
                           StringView ATitle, StringView AId) {
    // No bytes means no tag at all, rather than an image with an empty source.
    if (AOctets.empty()) return {};
    return BaliseImgBase64(Base64Lignes::Encoder(AOctets.data(), AOctets.size()), AFormat, AMargins,
                           ATitle, AId);
}

String AttributsOrnafont(const TypeInfoChar& AInfoChar, StringView ATitle, int AFontSizePt,
                         StringView AStyle) {
    String r;
    if (!ATitle.empty()) r += u"title=\"" + EncoderTitreHTML(ATitle) + u"\" ";
    // A badge text takes precedence over a badge kind: ornasup is written only when there is no
    // text. The colour is independent of both.
    if (!AInfoChar.SuperpositionText().empty())
        r += u"ornasuptxt=\"" + AInfoChar.SuperpositionText() + u"\" ";
    else if (AInfoChar.Superposition() != fsNone)
        r += u"ornasup=\"" + String(NomsSuperpositionsOrnafont[AInfoChar.Superposition()]) + u"\" ";
    if (AInfoChar.SuperposClr != fcNone)
        r += u"ornasupclr=\"" + String(NomsCouleursOrnafont[AInfoChar.SuperposClr]) + u"\" ";
    r += u"ornacode=\"";
    r += AInfoChar.CodeChar();
    r += u"\" style=\"";
    // A size of 0 leaves the font size out, so the icon takes the size of its surroundings.
    if (AFontSizePt != 0) r += u"font-size: " + Entier(AFontSizePt) + u"pt;";
    if (AInfoChar.FontColor != clNone)
        r += u"color: " + CouleurVersCSS(AInfoChar.FontColor) + u"; ";
    if (AInfoChar.SupVAlign() == vaBottom)
        r += u"vertical-align: bottom;";
    else if (AInfoChar.SupVAlign() == vaCenter)
        r += u"vertical-align: center;";
    if (AInfoChar.BkgColor != clNone)
        r += u"background-color: " + CouleurVersCSS(AInfoChar.BkgColor) + u";";
    // The caller's declarations come last in the style attribute, so in CSS they win over the same
    // properties written above.
    r += AStyle;
    r += u"\"";
    return r;
}

String BaliseOrnafont(const TypeInfoChar& AInfoChar, StringView ATitle, int AFontSizePt,
                      StringView AStyle, StringView AAttributes) {
    return u"<ornafont " + AttributsOrnafont(AInfoChar, ATitle, AFontSizePt, AStyle) + u" " +
           String(AAttributes) + u"/>";
}

String BaliseOrnafontSimple(Char ACode, TColor AColor, StringView ATitle, int AFontSizePt,
                            StringView AStyle) {
    return BaliseOrnafont(TypeInfoChar::CreateBasic(ACode, AColor, efsNormal, rNormal), ATitle,
                          AFontSizePt, AStyle, u"");
}

// Removes each tag, putting AReplacement where the tag's content begins with one of ATags, then
// decodes entities and trims. For "a", a "br /" tag and "b suite longue", the tag runs from
// position 2 to 7; it is replaced by the given space and the result is "a b suite longue".
String RetirerBalises(StringView AText, std::initializer_list<StringView> ATags,
                      StringView AReplacement) {
    String r(AText);
    int p = 1;
    for (;;) {
        const int a = Pos(u'<', r, p);
        if (a == 0) break;
        const int b = Pos(u'>', r, a);
        // A "<" with no ">" after it ends the pass, and the rest of the text stays as written.
        if (b == 0) break;
        const int longueurBalise = b - a + 1;
        // With fewer than seven characters after the tag, it is deleted without a replacement.
        if (Length(r) - b < 7) {
            Delete(r, a, longueurBalise);
        } else {
            // At most six characters are compared, and only as a prefix: u"p" also covers a p tag
            // with attributes. An entry in ATags longer than six characters could not match.
            const String s = Copy(r, a + 1, std::min(6, b - a - 1));
            bool remplacee = false;
            for (StringView e : ATags) {
                if (CommencePar(s, e)) {
                    // The replacement goes in only when it is at least two characters shorter than
                    // the whole tag. The text therefore shrinks on each pass, which guarantees
                    // that the loop ends even if the replacement contains brackets.
                    if (Length(AReplacement) < b - a) {
                        Delete(r, a, longueurBalise);
                        Insert(AReplacement, r, a);
                        remplacee = true;
                    }
                    break;
                }
            }
            if (!remplacee) Delete(r, a, longueurBalise);
        }
        // The search resumes where the tag stood, since the text after it has moved left.
        p = a;
    }
    // Entities are decoded only once the tags are gone; earlier, an encoded "<" would turn into a
    // real one and be taken for the start of a tag.
    try {
        r = FragmentSgml::DecoderEntites(r, TEntitesHtmlParDefaut::GetEntitesHtml(), false);
    } catch (const EConvertError&) {
        // A lone "&" stays as written: the rest of the text is still worth showing.
    }
    // Runs after decoding, so non-breaking spaces written as entities are covered too, and before
    // Trim, so those at either end are removed.
    for (Char& c : r)
        if (c == u'\u00A0') c = u' ';
    return Trim(r);
}

// The listed tags separate blocks or lines, so they leave a space that keeps neighbouring words
// apart; inline tags vanish without one. Neighbouring tags can leave several spaces, which
// NormaliserBlancs can reduce.
String HTMLVersTexte(StringView AText) {
    return RetirerBalises(
        AText,
        {u"br /", u"ol", u"/ol", u"ul", u"/ul", u"/li", u"p", u"/p", u"div", u"/div", u"br/"},
        u" ");
}

// Trims, then keeps the first space of each run by comparing with the last character already kept:
// "a", three spaces and "b" give "a b".
String NormaliserBlancs(StringView AText) {
    if (AText.empty()) return {};
    String r = Trim(AText);
    String s;
    s.reserve(r.size());
    for (Char c : r) {
        if (EstBlanc(c) && !s.empty() && EstBlanc(s.back())) continue;
        s += c;
    }
    return s;
}

bool PixelsNuls(const TBorderPixels& APixels) {
    return APixels == TBorderPixels{0, 0, 0, 0};
}

// Comparing sides 1 to 3 with side 0 is enough for equality among all four, so a caller may then
// use side 0 alone.
bool BorduresUniformes(const TBorderPixels& APixels, const TBorderColors& AColors,
                       const TBorderStyles& AStyles) {
    for (int i = 1; i < 4; ++i) {
        if (APixels[i] != APixels[0] || AColors[i] != AColors[0] || AStyles[i] != AStyles[0])
            return false;
    }
    return true;
}

void InitPixels(TBorderPixels& APixels, int ATop, int ARight, int ABottom, int ALeft) {
    APixels = {ATop, ARight, ABottom, ALeft};
}

void InitCouleursBordure(TBorderColors& AColors, TColor ATop, TColor ARight, TColor ABottom,
                         TColor ALeft) {
    AColors = {ATop, ARight, ABottom, ALeft};
}

void InitStyles(TBorderStyles& AStyles, TPenStyle ATop, TPenStyle ARight, TPenStyle ABottom,
                TPenStyle ALeft) {
    AStyles = {ATop, ARight, ABottom, ALeft};
}

bool CouleursBordureDepuisCSS(StringView AText, TBorderColors& AColors, TColor ADefault) {
    TColor c = ADefault;
    const bool lue = CouleurDepuisCSS(AText, c, ADefault);
    // A failed read can leave black or some other value in c, so the default is put back before
    // the four sides are filled. If the read throws, AColors keeps its previous content.
    if (!lue) c = ADefault;
    AColors = {c, c, c, c};
    return lue;
}

// Blanks are collapsed against what has been kept, not against the input: removing "-" from "a -
// b" gives "a b", because the two spaces become neighbours. With AKeepBlanks both spaces stay.
void SupprimerCaracteres(String& AText, StringView AChars, bool AKeepBlanks) {
    if (AText.empty()) return;
    String r;
    r.reserve(AText.size());
    for (Char c : AText) {
        if (AChars.find(c) != StringView::npos) continue;
        if (!AKeepBlanks && EstBlanc(c) && !r.empty() && EstBlanc(r.back())) continue;
        r += c;
    }
    AText = std::move(r);
}

TypeUrlType TypeUrlDepuisClasse(StringView AClass) {
    return AClass == u"over" ? utRollOver : utDefault;
}

// Changes only the underline and leaves the other styles as they were. The colour is replaced for
// both kinds of link.
void AppliquerStyleLien(TypeUrlType AUrlType, TFontStyles& AStyles, TColor& AColor) {
    if (AUrlType == utRollOver)
        AStyles.Exclure(fsUnderline);
    else
        AStyles.Inclure(fsUnderline);
    AColor = CouleurLien;
}

namespace {

TColor DepuisRgb(std::uint32_t ARgb) {
    std::uint8_t canaux[4];
    GrandBoutiste::Ecrire32(canaux, ARgb);  // 0xRRGGBB: its low three bytes
    // Index 0 holds the top byte, which is ignored, so a value wider than 24 bits loses its upper
    // part.
    return RGB(canaux[1], canaux[2], canaux[3]);
}

// At most eight digits are accepted, so the value fits in 32 bits: "FF" gives 255. AValeur is
// untouched on failure.
bool LireHexa(StringView AText, std::int64_t& AValeur) {
    if (AText.empty() || AText.size() > 8) return false;
    std::int64_t v = 0;
    for (Char c : AText) {
        Octet d;
        if (!Hexa::ValeurChiffreHexa(c, d)) return false;
        v = v * 16 + d;
    }
    AValeur = v;
    return true;
}

// Gives one channel of an HSL colour, with m1 and m2 as its lowest and highest levels and h in
// turns. The channel rises from m1 to m2 over the first sixth, holds until one half, falls until
// two thirds, then stays at m1. A single step of wrapping suffices because callers shift a hue
// between 0 and 1 by one third at most.
double TeinteVersRgb(double m1, double m2, double h) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (h * 6 < 1) return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1) return m2;
    if (h * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
    return m1;
}

// Scales 0..1 to 0..255, rounding before the clamp, so small floating-point overshoots cannot wrap
// around in the byte.
std::uint8_t Canal(double AValeur) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(AValeur * 255), 0.0, 255.0));
}

}  // namespace

// Accepts a name in any case, hexadecimal after "#", "x" or "$", or a decimal integer. AColor
// holds ADefault whenever the result is false. Numbers are read as 0xRRGGBB, so 255 is blue.
bool CouleurDepuisTexte(StringView AText, TColor& AColor, TColor ADefault) {
    AColor = ADefault;
    std::int64_t n = 0;
    if (AText.empty()) {
        // Empty text counts as the number 0: the result is black and true, not ADefault.
        n = 0;
    } else if (AText[0] == u'#' || AText[0] == u'x') {
        if (!LireHexa(AText.substr(1), n)) return false;
    } else {
        const String nom = MinusculesInvariantes(AText);
        for (const auto& c : kCouleurs) {
            if (nom == c.Nom) {
                AColor = DepuisRgb(c.Rgb);
                return true;
            }
        }
        if (AText[0] == u'$') {
            if (!LireHexa(AText.substr(1), n)) return false;
        } else {
            std::int32_t v = 0;
            if (!TryStrToInt(AText, v)) return false;
            // Going through 32 unsigned bits keeps the bit pattern of a negative number: -1
            // becomes 0xFFFFFFFF, whose low three bytes give white.
            n = static_cast<std::uint32_t>(v);
        }
    }
    AColor = DepuisRgb(static_cast<std::uint32_t>(n));
    return true;
}

// Text without a parenthesis goes to CouleurDepuisTexte; otherwise rgb or hsl numbers are read.
// Failures differ: fewer than three characters before the parenthesis leaves AColor untouched, and
// an unknown function sets it to black.
bool CouleurDepuisCSS(StringView AText, TColor& AColor, TColor ADefault) {
    const int p = Pos(u'(', AText);
    if (p == 0) return CouleurDepuisTexte(AText, AColor, ADefault);
    if (p < 4) return false;
    int debut = 0;
    bool hsl = false;
    if (const int r = Pos(u"rgb", AText); r > 0) {
        debut = r + 3;
    } else if (const int h = Pos(u"hsl", AText); h > 0) {
        debut = h + 3;
        hsl = true;
    } else {
        AColor = clBlack;
        return false;
    }
    std::array<std::int64_t, 3> nombres{0, 0, 0};
    std::size_t k = 0;
    // Takes the first three runs of digits and skips everything between them, including "(",
    // commas and percent signs. Numbers that are not there stay 0, and a fourth value such as the
    // alpha of rgba is not read. Since debut counts from 1, debut - 1 is the index just after
    // "rgb" or "hsl".
    for (std::size_t i = static_cast<std::size_t>(debut - 1); i < AText.size() && k < 3;) {
        if (AText[i] >= u'0' && AText[i] <= u'9') {
            std::int64_t v = 0;
            while (i < AText.size() && AText[i] >= u'0' && AText[i] <= u'9') {
                v = v * 10 + (AText[i] - u'0');
                // Tested after each digit, so v cannot overflow its 64 bits however long the
                // number is. A number too large throws instead of returning false, so callers need
                // to expect both.
                if (v > std::numeric_limits<std::int32_t>::max())
                    throw EConvertError(u"'" + String(AText) +
                                        u"' n'est pas une valeur entière correcte");
                ++i;
            }
            nombres[k++] = v;
        } else {
            ++i;
        }
    }
    if (!hsl) {
        AColor = RGB(static_cast<std::uint8_t>(nombres[0] % 256),
                     static_cast<std::uint8_t>(nombres[1] % 256),
                     static_cast<std::uint8_t>(nombres[2] % 256));
        return true;
    }
    // The hue wraps at a full turn, so 360 equals 0, while saturation and lightness are capped at
    // 100 per cent.
    const double h = static_cast<double>(nombres[0] % 360) / 360.0;
    const double s = std::min<double>(static_cast<double>(nombres[1]), 100) / 100.0;
    const double l = std::min<double>(static_cast<double>(nombres[2]), 100) / 100.0;
    // For hue 120, saturation 100 and lightness 50, m2 is 1 and m1 is 0. Red is taken a third of a
    // turn further on and gives 0, green at the hue itself gives 1, and blue a third back gives 0:
    // the result is RGB(0, 255, 0).
    const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
    const double m1 = l * 2 - m2;
    AColor = RGB(Canal(TeinteVersRgb(m1, m2, h + 1.0 / 3)), Canal(TeinteVersRgb(m1, m2, h)),
                 Canal(TeinteVersRgb(m1, m2, h - 1.0 / 3)));
    return true;
}

}  // namespace VXHTMLUtils

}  // namespace vx
