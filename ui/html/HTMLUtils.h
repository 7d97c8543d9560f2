#pragma once
// The vocabulary of the HTML engine (tag, attribute and CSS property names,
// the keyword tables of their values, the image data prefixes) and the
// plain functions that other code writes HTML and CSS with. The position of
// a name in its table is the ordinal of its enumeration value: the parser
// and the debug texts both rely on it, so the orders never change.

#include <array>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Plume.h"
#include "ui/window/Police.h"

namespace vx {

enum TypeHtmlBlock : std::uint8_t {
    hbDiv,
    hbP,
    hbTable,
    hbTr,
    hbTd,
    hbTh,
    hbHead,
    hbMeta,
    hbScript,
    hbLink,
    hbH1,
    hbH2,
    hbH3,
    hbH4,
    hbH5,
    hbH6,
    hbUl,
    hbOl,
    hbLi,
    hbBlockquote,
    hbFieldSet,
    hbLegend,
    hbCaption
};
enum TypeHtmlInLine : std::uint8_t {
    hiSpan,
    hiA,
    hiSub,
    hiSup,
    hiStrong,
    hiEm,
    hiText,
    hiB,
    hiI,
    hiBr,
    hiHr,
    hiDel,
    hiIns,
    hiMark,
    hiDfn,
    hiCode,
    hiCite,
    hiVar,
    hiKbd,
    hiSamp,
    hiAddress,
    hiInput,
    hiSelect,
    hiOption,
    hiTextArea,
    hiPre,
    hiImg,
    hiOrnafont
};
using TypeHtmlsBlock = EnsembleEnum<TypeHtmlBlock>;
using TypeHtmlsInLine = EnsembleEnum<TypeHtmlInLine>;

// Attribute numbers, in the order of the attribute table.
enum TypeAttributHtml : std::uint8_t {
    atId,
    atStyle,
    atTObject,
    atHref,
    atType,
    atValue,
    atBorder,
    atChecked,
    atDisabled,
    atDown,
    atReadOnly,
    atName,
    atTitle,
    atRows,
    atCols,
    atMaxLength,
    atSize,
    atSrc,
    atRowSpan,
    atColSpan,
    atClass,
    atOnClick,
    atOnMouseOver,
    atOnMouseOut,
    atHidden,
    atCellPadding,
    atResourceId,
    atOrnaCode,
    atOrnaSup,
    atOrnaSupTxt,
    atOrnaSupClr,
    atOverrideFtSize,
    atTag
};

// CSS property numbers, in the order of the property table.
enum TypeProprieteCss : std::uint8_t {
    cssFontFamily,
    cssFontSize,
    cssFontStyle,
    cssFontWeight,
    cssTextDecoration,
    cssTextAlign,
    cssVerticalAlign,
    cssLineHeight,
    cssColor,
    cssBackgroundColor,
    cssWidth,
    cssHeight,
    cssBorderWidth,
    cssBorderStyle,
    cssBorderColor,
    cssBorderRadius,
    cssOutlineWidth,
    cssOutlineStyle,
    cssOutlineColor,
    cssOutline,
    cssMargin,
    cssMarginLeft,
    cssMarginTop,
    cssMarginRight,
    cssMarginBottom,
    cssBorder,
    cssBorderLeft,
    cssBorderTop,
    cssBorderRight,
    cssBorderBottom,
    cssPadding,
    cssPaddingLeft,
    cssPaddingTop,
    cssPaddingRight,
    cssPaddingBottom,
    cssListStyleType,
    cssTextShadow,
    cssTransform,
    cssOverflow,
    cssTextOverflow,
    cssWhiteSpace
};

enum TypeFontStyle : std::uint8_t { ftsNormal, ftsItalic, ftsOblique, ftsNone, ftsInherit };
enum TypeFontWeight : std::uint8_t { fwNormal, fwBold, fwBolder, fwLighter, fwInherit, fwSize };
enum TypeOlAttribute : std::uint8_t { Numeric, ABCUpper, ABCLower, RomanUpper, RomanLower };
enum TypeUlAttribute : std::uint8_t { Disc, Square, Circle, Dash, Arrow, ulNone };
enum TypeInputAttribute : std::uint8_t {
    iaText,
    iaSubmit,
    iaButton,
    iaCheckbox,
    iaRadio,
    iaToggleSwitch,
    iaChips,
    iaFlat,
    iaHidden
};
enum TypeHAlignment : std::uint8_t { haLeft, haRight, haCenter, haJustify, haInherit };
enum TypeVAlignment : std::uint8_t { vaInherit, vaAlignTop, vaAlignCenter, vaAlignBottom };
enum TypeOverflowAttribute : std::uint8_t { oaVisible, oaHidden, oaInherit };
enum TypeTxtOverflowAttr : std::uint8_t { toaClip, toaEllipsis, toaInherit };
enum TypeWhiteSpace : std::uint8_t { whsNormal, whsNoWrap, whsInherit };
enum TypeParamUnit : std::uint8_t { puPt, puPx, puPerCent, puNotDefined };
enum TypeUrlType : std::uint8_t { utDefault, utRollOver };
// Positions in the text-decoration keyword table, kept as bits of a byte.
enum TypeTextDeco : std::uint8_t { tdInherit, tdUnderline, tdLineThrough, tdNone };
using TypeTextDecos = EnsembleEnum<TypeTextDeco>;

// A width and a height in pixels.
struct TSizeHtml {
    int cx = 0;
    int cy = 0;
    friend constexpr bool operator==(const TSizeHtml&, const TSizeHtml&) = default;
};

// A position in pixels.
struct TPosHtml {
    int X = 0;
    int Y = 0;
};

enum TypeFontColorStyle : std::uint8_t { fcsBkg, fcsFont, fcsFrame };
using TColorsArray = std::array<TColor, 3>;
// CSS order, not the order of a rectangle.
enum TypeBorder : std::uint8_t { bTop, bRight, bBottom, bLeft };
using TBorderPixels = std::array<int, 4>;
using TBorderColors = std::array<TColor, 4>;
using TBorderStyles = std::array<TPenStyle, 4>;
enum TypeBlockState : std::uint8_t { opened, closed };
enum TypeOnOffNot : std::uint8_t { SetOn, SetOff, NotDefined };

// Raised by the page drawing of a document.
class EMultiPageException : public Exception {
public:
    using Exception::Exception;
};
class EContentException : public Exception {
public:
    using Exception::Exception;
};

template <std::size_t N>
using TableNoms = std::array<const char16_t*, N>;

inline constexpr TableNoms<23> NomsBlocsHtml{
    u"div",    u"p",    u"table", u"tr",         u"td",       u"th",     u"head",   u"meta",
    u"script", u"link", u"h1",    u"h2",         u"h3",       u"h4",     u"h5",     u"h6",
    u"ul",     u"ol",   u"li",    u"blockquote", u"fieldset", u"legend", u"caption"};
inline constexpr TableNoms<28> NomsInLinesHtml{
    u"span",  u"a",      u"sub",    u"sup",      u"strong", u"em",   u"txt",
    u"b",     u"i",      u"br",     u"hr",       u"del",    u"ins",  u"mark",
    u"dfn",   u"code",   u"cite",   u"var",      u"kbd",    u"samp", u"address",
    u"input", u"select", u"option", u"textarea", u"pre",    u"img",  u"ornafont"};
inline constexpr TableNoms<33> NomsAttributsHtml{
    u"id",         u"style",          u"tobject",    u"href",      u"type",        u"value",
    u"border",     u"checked",        u"disabled",   u"down",      u"readonly",    u"name",
    u"title",      u"rows",           u"cols",       u"maxlength", u"size",        u"src",
    u"rowspan",    u"colspan",        u"class",      u"onclick",   u"onmouseover", u"onmouseout",
    u"hidden",     u"cellpadding",    u"resourceid", u"ornacode",  u"ornasup",     u"ornasuptxt",
    u"ornasupclr", u"overrideftsize", u"tag"};
inline constexpr TableNoms<41> NomsProprietesCss{
    u"font-family",     u"font-size",      u"font-style",    u"font-weight",   u"text-decoration",
    u"text-align",      u"vertical-align", u"line-height",   u"color",         u"background-color",
    u"width",           u"height",         u"border-width",  u"border-style",  u"border-color",
    u"border-radius",   u"outline-width",  u"outline-style", u"outline-color", u"outline",
    u"margin",          u"margin-left",    u"margin-top",    u"margin-right",  u"margin-bottom",
    u"border",          u"border-left",    u"border-top",    u"border-right",  u"border-bottom",
    u"padding",         u"padding-left",   u"padding-top",   u"padding-right", u"padding-bottom",
    u"list-style-type", u"text-shadow",    u"transform",     u"overflow",      u"text-overflow",
    u"white-space"};
// The attributes that may be written without a value.
inline constexpr TableNoms<5> NomsAttributsSansValeur{u"checked", u"disabled", u"readonly",
                                                      u"hidden", u"overrideftsize"};

inline constexpr TableNoms<4> MotsTextDecoration{u"inherit", u"underline", u"line-through",
                                                 u"none"};
inline constexpr TableNoms<5> MotsFontStyle{u"normal", u"italic", u"oblique", u"none", u"inherit"};
inline constexpr TableNoms<12> MotsFontSize{u"xx-small", u"x-small", u"small",    u"medium",
                                            u"large",    u"x-large", u"xx-large", u"smaller",
                                            u"larger",   u"length",  u"%",        u"inherit"};
inline constexpr TableNoms<6> MotsFontWeight{u"normal",  u"bold",    u"bolder",
                                             u"lighter", u"inherit", u"size"};
inline constexpr TableNoms<5> MotsOlType{u"1", u"A", u"a", u"I", u"i"};
inline constexpr TableNoms<6> MotsUlType{u"disc", u"square", u"circle", u"dash", u"arrow", u""};
inline constexpr TableNoms<9> MotsInputType{u"text",     u"submit", u"button",
                                            u"checkbox", u"radio",  u"toggleswitch",
                                            u"chips",    u"flat",   u"hidden"};
inline constexpr TableNoms<5> MotsTextAlign{u"left", u"right", u"center", u"justify", u"inherit"};
inline constexpr TableNoms<4> MotsVerticalAlign{u"inherit", u"top", u"center", u"bottom"};
inline constexpr TableNoms<3> MotsOverflow{u"visible", u"hidden", u"inherit"};
inline constexpr TableNoms<3> MotsTextOverflow{u"clip", u"ellipsis", u"inherit"};
inline constexpr TableNoms<3> MotsWhiteSpace{u"normal", u"nowrap", u"inherit"};
inline constexpr TableNoms<4> MotsUnites{u"pt", u"px", u"%", u""};
inline constexpr TableNoms<10> MotsStylesBordure{u"dotted", u"dashed", u"solid", u"double",
                                                 u"groove", u"ridge",  u"inset", u"outset",
                                                 u"none",   u"hidden"};
inline constexpr TableNoms<2> MotsClassesLien{u"default", u"over"};
inline constexpr TableNoms<2> MotsFonctionsCouleur{u"rgb", u"hsl"};
inline constexpr TableNoms<7> PrefixesDonneesImage{
    u"data:image/png;base64,",  u"data:image/jpg;base64,", u"data:image/gif;base64,",
    u"data:image/tiff;base64,", u"data:image/bmp;base64,", u"data:image/x-wmf;base64,",
    u"data:image/x-emf;base64,"};
// Positions in the data prefix table.
enum TypeFormatImageHtml : std::uint8_t { fiPng, fiJpg, fiGif, fiTiff, fiBmp, fiWmf, fiEmf };

// The position of AMot in the table (exact comparison), or -1. The empty
// entry of a table never matches a non-empty word.
template <std::size_t N>
int PositionDans(const TableNoms<N>& ATable, StringView AMot) {
    for (std::size_t i = 0; i < N; ++i) {
        const StringView nom(ATable[i]);
        if (nom == AMot && !(nom.empty() && !AMot.empty())) return static_cast<int>(i);
    }
    return -1;
}

// A real size truncated toward zero, held within the range of int: sizes
// from outside mark-up can be any number.
int TronquerTaille(double AValeur);

bool BlockTypeFromName(StringView AName, TypeHtmlBlock& AType);
bool InLineTypeFromName(StringView AName, TypeHtmlInLine& AType);

namespace VXHTMLUtils {

// The marker that tells an HTML text from a plain one.
inline constexpr StringView MarqueurHTML = u"<velmonthtml!>";
inline constexpr TColor CouleurLien{0xD25214};

bool EstTexteHTML(StringView AText);
String AjouterMarqueurHTML(StringView AText, int AValue);
// The caller has checked EstTexteHTML first.
String RetirerMarqueurHTML(StringView AText, int& AValue, int ADefault);

String EncoderHTML(StringView AText);
String TexteMultiligneVersHTML(StringView AText);
String TexteLignesVersHTML(StringView AText);
String EncoderTitreHTML(StringView AText);

// The CSS name of a colour with an initial capital, or #RRGGBB; clNone is
// "white".
String CouleurVersCSS(TColor AColor);
String StyleFonteVersCSS(TFontStyles AStyles);
String CouleursVersCSS(const TColorsArray& AColors);
String MargesVersCSS(const TRect& AMargins, bool AAsAttribute);

TColorsArray InitCouleursAucune();
TColorsArray InitCouleurs(TColor ABkg, TColor AFont, TColor AFrame);
TColorsArray CouleursAvecUne(TColor AColor, TypeFontColorStyle AKind);

// The span builders take plain text and escape it: a text from a server or
// a user can never bring mark-up (links, host ids) into a caption. The
// "Html" forms take a fragment the caller built itself.
String FormatSpanStyleFonte(TFontStyles AStyles);
String SpanStyleFonte(StringView AText, TFontStyles AStyles);
String SpanStyleFonteHtml(StringView AHtml, TFontStyles AStyles);
String SpanCouleursStyle(StringView AText, TFontStyles AStyles, const TColorsArray& AColors);
String SpanCouleursStyleHtml(StringView AHtml, TFontStyles AStyles, const TColorsArray& AColors);
String SpanAttributsCouleurs(StringView AText, const TColorsArray& AColors, StringView AAttributes);
String SpanAttributsCouleursHtml(StringView AHtml, const TColorsArray& AColors,
                                 StringView AAttributes);

String BaliseImgBase64(StringView ABase64, std::uint8_t AFormat, const TRect& AMargins,
                       StringView ATitle, StringView AId);
String OctetsVersBaliseImg(const Octets& AOctets, std::uint8_t AFormat, const TRect& AMargins,
                           StringView ATitle, StringView AId);

String AttributsOrnafont(const TypeInfoChar& AInfoChar, StringView ATitle, int AFontSizePt,
                         StringView AStyle);
String BaliseOrnafont(const TypeInfoChar& AInfoChar, StringView ATitle, int AFontSizePt,
                      StringView AStyle, StringView AAttributes);
String BaliseOrnafontSimple(Char ACode, TColor AColor, StringView ATitle, int AFontSizePt,
                            StringView AStyle);

String RetirerBalises(StringView AText, std::initializer_list<StringView> ATags,
                      StringView AReplacement);
String HTMLVersTexte(StringView AText);
String NormaliserBlancs(StringView AText);

bool PixelsNuls(const TBorderPixels& APixels);
bool BorduresUniformes(const TBorderPixels& APixels, const TBorderColors& AColors,
                       const TBorderStyles& AStyles);
void InitPixels(TBorderPixels& APixels, int ATop, int ARight, int ABottom, int ALeft);
void InitCouleursBordure(TBorderColors& AColors, TColor ATop, TColor ARight, TColor ABottom,
                         TColor ALeft);
void InitStyles(TBorderStyles& AStyles, TPenStyle ATop, TPenStyle ARight, TPenStyle ABottom,
                TPenStyle ALeft);
bool CouleursBordureDepuisCSS(StringView AText, TBorderColors& AColors, TColor ADefault);
// Deletes every character of AChars (code units below 128); without
// AKeepBlanks, runs of blanks become one.
void SupprimerCaracteres(String& AText, StringView AChars, bool AKeepBlanks);
TypeUrlType TypeUrlDepuisClasse(StringView AClass);
void AppliquerStyleLien(TypeUrlType AUrlType, TFontStyles& AStyles, TColor& AColor);

// Colours as CSS writes them: names, #RRGGBB, $hex or decimal numbers,
// rgb() and hsl(). A number outside the integer range raises EConvertError.
bool CouleurDepuisCSS(StringView AText, TColor& AColor, TColor ADefault);
bool CouleurDepuisTexte(StringView AText, TColor& AColor, TColor ADefault);
// The 147 named colours (lower-case names, value as 0xRRGGBB), in
// alphabetical order.
struct TCouleurNommee {
    const char16_t* Nom;
    std::uint32_t Rgb;
};
const std::array<TCouleurNommee, 147>& CouleursNommees();

}  // namespace VXHTMLUtils

}  // namespace vx
