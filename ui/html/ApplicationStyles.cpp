// How nodes take their attributes and inline CSS, and what they inherit
// from their ancestors.

#include <cmath>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/Normalisation.h"
#include "foundation/text/TexteReel.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/GlyphesHtml.h"

namespace vx {

using namespace VXHTMLUtils;

namespace {

// ASCII digits only, so that subtracting u'0' in ParseInteger gives the digit's value.
bool EstChiffre(Char C) {
    return C >= u'0' && C <= u'9';
}

// Each space cuts, so two in a row give an empty part: "a  b" becomes "a", "" and "b". The result
// holds at least one part, even for an empty text, so callers may read the first one without a
// check.
std::vector<String> Couper(StringView AValeur) {
    std::vector<String> r;
    String courant;
    for (Char c : AValeur) {
        if (c == u' ') {
            r.push_back(std::move(courant));
            // A string that has been moved from has unspecified content; clearing it makes sure
            // that the next part starts empty.
            courant.clear();
        } else {
            courant += c;
        }
    }
    r.push_back(std::move(courant));
    return r;
}

// The position in the table is cast straight to the enumeration, so the words must stand in the
// order of the enumerators. An unknown word returns false and leaves the result as it was, which
// is how a bad CSS keyword keeps the earlier setting.
template <std::size_t N, typename E>
bool Motcle(const TableNoms<N>& ATable, StringView AValeur, E& AResultat) {
    const int i = PositionDans(ATable, AValeur);
    if (i < 0) return false;
    AResultat = static_cast<E>(i);
    return true;
}

// The difference must be 0 to 3 and is not checked; the case labels at each call guarantee it. For
// example cssMarginTop with cssMarginLeft as first gives 1, hence bTop.
TypeBorder CoteDe(std::uint8_t AProp, std::uint8_t APremier) {
    // The per-side properties come in the order left, top, right, bottom.
    static constexpr TypeBorder kCotes[] = {bLeft, bTop, bRight, bBottom};
    return kCotes[AProp - APremier];
}

// Percentages are kept in the four fields of a TRect while pixels are in an array indexed by side.
// Returning a reference lets ParseLength write the right field directly.
int& CotePourcent(TRect& R, TypeBorder ACote) {
    switch (ACote) {
        case bTop:
            return R.Top;
        case bRight:
            return R.Right;
        case bBottom:
            return R.Bottom;
        default:
            return R.Left;
    }
}

}  // namespace

// ---------------------------------------------------------------- value parsers

int THtmlContent::ParseInteger(StringView AValue, int APerCentBase) {
    std::size_t i = 0;
    while (i < AValue.size() && AValue[i] == u' ') ++i;
    // A single sign is accepted, and only after the leading spaces.
    bool negatif = false;
    if (i < AValue.size() && (AValue[i] == u'-' || AValue[i] == u'+')) {
        negatif = AValue[i] == u'-';
        ++i;
    }
    std::int64_t v = 0;
    const std::size_t debut = i;
    while (i < AValue.size() && EstChiffre(AValue[i])) {
        // Capped at each digit, so the 64-bit value cannot overflow however long the number is:
        // 9999999999 gives 2147483647.
        v = std::min<std::int64_t>(v * 10 + (AValue[i] - u'0'), 0x7FFFFFFF);
        ++i;
    }
    // No digit at all, as in "auto" or a lone sign, reads as 0.
    if (i == debut) return 0;
    // The sign must follow the digits directly. "50%" of a base of 200 gives 100; with a base of
    // 100 the percentage comes back as written. Anything else after the digits is ignored, so
    // "12px" gives 12.
    if (i < AValue.size() && AValue[i] == u'%')
        v = static_cast<std::int64_t>(std::llround(static_cast<double>(v) * APerCentBase / 100.0));
    return static_cast<int>(negatif ? -v : v);
}

int THtmlContent::ParseAbsInteger(StringView AValue) {
    // With a base of 0 a percentage counts as 0. ParseInteger never gives the lowest int for a
    // plain number, so abs has no overflow to fear.
    return std::abs(ParseInteger(AValue, 0));
}

TypeParamUnit THtmlContent::ParseUnit(StringView AValue) {
    // Looks back from the end for a digit directly followed by a known unit: in "12px" the text
    // after the 2 is "px". A bare "12" or an unlisted unit such as "em" gives puNotDefined, and so
    // does "12 px", because of the space.
    for (std::size_t i = AValue.size(); i-- > 0;) {
        if (!EstChiffre(AValue[i])) continue;
        const String suite = LowerCase(AValue.substr(i + 1));
        if (suite == u"pt") return puPt;
        if (suite == u"px") return puPx;
        if (suite == u"%") return puPerCent;
    }
    return puNotDefined;
}

TypeParamUnit THtmlContent::ParseLength(StringView AValue, int& APx, int& APerCent,
                                        bool AAllowPlain) const {
    // At most one of the two outputs is written and the other keeps its value, so callers must set
    // both beforehand. The returned unit tells which one was used.
    const TypeParamUnit u = ParseUnit(AValue);
    switch (u) {
        case puPt:
            // Points become pixels at 96 per 72: with a font ratio of 1, 12pt gives 16.
            APx = TronquerTaille((ParseInteger(AValue, 100) * CnvsFontRatio() * 96 / 72));
            break;
        case puPx:
            APx = TronquerTaille((ParseInteger(AValue, 100) * CnvsFontRatio()));
            break;
        case puPerCent:
            // A base of 100 keeps the number as written: "50%" stores 50, to be applied later to a
            // size not known here.
            APerCent = ParseInteger(AValue, 100);
            break;
        default:
            // A number without a unit is taken as it is, without the font ratio applied to pt and
            // px. When it is not allowed, the outputs stay untouched.
            if (AAllowPlain) APx = ParseInteger(AValue, 100);
            break;
    }
    return u;
}

double THtmlContent::ParseFloat(StringView AValue) {
    String t(AValue);
    // A comma is accepted as the decimal mark, and the separator is forced to a point below, so
    // "1,5" and "1.5" both give 1.5 whatever the regional settings.
    for (Char& c : t)
        if (c == u',') c = u'.';
    double v = 0;
    TFormatSettings parametres;
    parametres.DecimalSeparator = u'.';
    if (!TryStrToFloat(t, v, parametres)) return 0;
    return v;
}

bool THtmlContent::ParseBoxValues(StringView AValue, TBorderPixels& APixels,
                                  TRect& APerCent) const {
    // Both outputs are cleared first, so an empty text returns false with zeros and not with the
    // former values.
    APixels = {0, 0, 0, 0};
    APerCent = {};
    if (AValue.empty()) return false;
    const std::vector<String> parts = Couper(AValue);
    if (parts.size() == 1) {
        // A single value is read into the top side, then copied to the other three, both as pixels
        // and as a percentage.
        ParseLength(parts[0], APixels[bTop], APerCent.Top, true);
        APixels = {APixels[bTop], APixels[bTop], APixels[bTop], APixels[bTop]};
        APerCent = {APerCent.Top, APerCent.Top, APerCent.Top, APerCent.Top};
        return true;
    }
    // The CSS order, clockwise from the top, which is not the order of the per-side properties in
    // CoteDe. Values after the fourth are ignored.
    static constexpr TypeBorder kOrdre[] = {bTop, bRight, bBottom, bLeft};
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i)
        ParseLength(parts[i], APixels[kOrdre[i]], CotePourcent(APerCent, kOrdre[i]), true);
    return true;
}

bool THtmlContent::ParseBorderStyle(StringView AValue, TPenStyle& AStyle) {
    const int i = PositionDans(MotsStylesBordure, AValue);
    if (i < 0) return false;
    // Depends on the order of the word table: 0 is dotted, 1 dashed, 2 to 7 are drawn solid, and
    // from 8 on nothing is drawn. An unknown word leaves AStyle alone.
    AStyle = i == 0 ? psDot : i == 1 ? psDash : i >= 8 ? psClear : psSolid;
    return true;
}

bool THtmlContent::ParseBorder(StringView AValue, int& AWidth, TPenStyle& AStyle,
                               TColor& AColor) const {
    std::vector<String> parts = Couper(AValue);
    if (parts.size() == 1) parts[0] = LowerCase(parts[0]);
    // Marks the parts already taken as width or style, so that the colour search does not try them
    // again.
    std::vector<bool> utilisee(parts.size(), false);
    bool largeur = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The first part starting with a digit is the width wherever it stands, so "solid 1px"
        // reads like "1px solid".
        if (!parts[i].empty() && EstChiffre(parts[i][0])) {
            int pourcent = 0;
            ParseLength(parts[i], AWidth, pourcent, false);
            utilisee[i] = largeur = true;
            break;
        }
    }
    // Without a width there is no border: the function leaves before writing any of its three
    // outputs.
    if (!largeur) return false;
    // The style is optional: "1px red" gives a solid line.
    AStyle = psSolid;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!utilisee[i] && !parts[i].empty() && ParseBorderStyle(parts[i], AStyle)) {
            utilisee[i] = true;
            break;
        }
    }
    // Set before the search, so a border that names no colour, or an unreadable one, takes the
    // theme's.
    AColor = VXJeuxCouleurs::CouleurBordure();
    try {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            TColor c = clNone;
            // Read into a local, so that a part which is not a colour cannot spoil the default
            // already in AColor.
            if (!utilisee[i] && !parts[i].empty() && CouleurDepuisCSS(parts[i], c, clNone)) {
                AColor = c;
                break;
            }
        }
    } catch (const EConvertError&) {
        // An unreadable colour number ends the search; the border keeps the default colour.
    }
    return true;
}

bool THtmlContent::ParseBorderShorthand(StringView AValue, TBorderPixels& APixels,
                                        TBorderStyles& AStyles, TBorderColors& AColors) const {
    // A first number in another unit gives no width: the border is then 0 wide.
    int w = 0;
    TPenStyle s = psSolid;
    TColor c = clNone;
    if (ParseBorder(AValue, w, s, c)) {
        APixels = {w, w, w, w};
        AStyles = {s, s, s, s};
        AColors = {c, c, c, c};
        return true;
    }
    // A value without a width, such as "none", removes the border on all four sides, including one
    // set earlier by the border attribute.
    APixels = {0, 0, 0, 0};
    AStyles = {psClear, psClear, psClear, psClear};
    AColors = {clNone, clNone, clNone, clNone};
    return false;
}

// ---------------------------------------------------------------- attributes

void THtmlContent::ApplyAttribute(StringView, std::uint8_t AAttr, StringView AValue) {
    // The attributes common to all nodes. THtmlBlock and THtmlInLine call this first and then
    // handle their own, so they can rely on fields set here, such as FClass.
    switch (AAttr) {
        case atId:
            FId = String(AValue);
            break;
        case atTObject:
            FNodeData = FDocument ? FDocument->ObjetHote(AValue) : nullptr;
            break;
        case atBorder: {
            const int n = ParseAbsInteger(AValue);
            // Zero or an unreadable number leaves the borders as they are; it does not remove
            // them.
            if (n > 0) {
                SetBordersWidth(TronquerTaille((n * CnvsFontRatio())));
                FBorderStyles = {psSolid, psSolid, psSolid, psSolid};
                const TColor c = VXJeuxCouleurs::CouleurBordure();
                FBorderColors = {c, c, c, c};
            }
            break;
        }
        case atTitle:
            FTitle = String(AValue);
            break;
        case atClass:
            FClass = String(AValue);
            // Called once FClass is stored, so the handler finds the node already carrying its new
            // class.
            if (FDocument && FDocument->FOnDecodeClass) FDocument->FOnDecodeClass(FClass, this);
            break;
        case atOnClick:
            FOnClick = String(AValue);
            break;
        case atOnMouseOver:
            FOnMouseOver = String(AValue);
            break;
        case atOnMouseOut:
            FOnMouseOut = String(AValue);
            break;
        case atHidden:
            // The presence of the attribute is enough; its value is not read.
            FHidden = true;
            break;
        case atOverrideFtSize:
            FOverrideFtSize = true;
            break;
        case atTag: {
            // A value that is no number leaves the tag as it was: the rest of
            // the mark-up still reads.
            std::int64_t v = 0;
            if (!AValue.empty() && AValue[0] == u'$') {
                // The "$" and up to 16 digits, which is all that 64 bits can hold. "$1F" gives 31,
                // and sixteen F give -1 once cast to signed.
                if (AValue.size() < 2 || AValue.size() > 17) break;
                std::uint64_t h = 0;
                for (Char c : AValue.substr(1)) {
                    Octet d;
                    // A return, since a break would only leave the loop and the digits read so far
                    // would be stored as the tag.
                    if (!Hexa::ValeurChiffreHexa(c, d)) return;
                    h = h * 16 + d;
                }
                v = static_cast<std::int64_t>(h);
            } else if (!TryStrToInt64(AValue, v)) {
                break;
            }
            FNodeTag = v;
            break;
        }
        default:
            break;
    }
}

void THtmlBlock::ApplyAttribute(StringView AStyleProp, std::uint8_t AAttr, StringView AValue) {
    THtmlContent::ApplyAttribute(AStyleProp, AAttr, AValue);
    switch (AAttr) {
        case atStyle: {
            // These blocks ignore inline styles altogether.
            if (FBlockType == hbHead || FBlockType == hbMeta || FBlockType == hbScript ||
                FBlockType == hbLink || FBlockType == hbCaption)
                break;
            const int p = PositionDans(NomsProprietesCss, AStyleProp);
            // The value is put in lower case here, so the keyword tables and searches in
            // ApplyStyleProperty compare lower-case text. An unknown property name is skipped.
            if (p >= 0) ApplyStyleProperty(static_cast<std::uint8_t>(p), LowerCase(AValue));
            break;
        }
        case atType:
            // The same attribute means a bullet or a numbering depending on the list; other blocks
            // ignore it.
            if (FBlockType == hbUl)
                Motcle(MotsUlType, AValue, FUlAttribute);
            else if (FBlockType == hbOl)
                Motcle(MotsOlType, AValue, FOlAttribute);
            break;
        case atRowSpan:
        case atColSpan: {
            int n = ParseAbsInteger(AValue);
            // 0 stands for no span, so "1", "0" and unreadable values all come out the same.
            if (n <= 1) n = 0;
            (AAttr == atRowSpan ? FRowSpan : FColSpan) = n;
            break;
        }
        case atCellPadding:
            FCellPadding = ParseAbsInteger(AValue);
            break;
        default:
            break;
    }
}

// Called for the href as well as for the class, because the two can come in either order and the
// look depends on both: the link type comes from the class, the "#" test from the address.
void THtmlInLine::AppliquerStyleLienNoeud() {
    TColor c = FColors[fcsFont];
    AppliquerStyleLien(FUrlType, FftStyles, c);
    FColors[fcsFont] = c;
    // An address starting with "#" replaces the link colour with that of disabled text.
    if (!FURL.empty() && FURL[0] == u'#' && FDocument)
        FColors[fcsFont] = FDocument->AutoColorDisabledText();
}

void THtmlInLine::AppliquerDonneesImage(StringView AValue) {
    String v(AValue);
    // Long data is often broken over several lines; the breaks go before the prefix is compared
    // and the rest decoded.
    SupprimerCaracteres(v, u"\r\n", true);
    int format = -1;
    for (std::size_t i = 0; i < PrefixesDonneesImage.size(); ++i) {
        if (CommencePar(v, PrefixesDonneesImage[i])) {
            // The position in the prefix table is later cast to TypeFormatImageHtml, so both must
            // stay in the same order.
            format = static_cast<int>(i);
            break;
        }
    }
    // Metafiles are streams of drawing commands: outside mark-up never gets
    // to play one, so their data URIs give no image.
    if (format < 0 || format == fiWmf || format == fiEmf) return;
    // The host does the decoding, so without one there is no point in reading the Base64.
    if (!FDocument || !FDocument->FHote) return;
    Octets octets;
    try {
        octets = Base64Lignes::Decoder(StringView(v).substr(std::char_traits<char16_t>::length(
            PrefixesDonneesImage[static_cast<std::size_t>(format)])));
    } catch (const EConvertError&) {
        // Unreadable Base64 leaves the node's image as it was, and the rest of the mark-up goes on
        // being read.
        return;
    }
    FImage = FDocument->FHote->DecoderImage(octets, static_cast<TypeFormatImageHtml>(format));
}

void THtmlInLine::ApplyAttribute(StringView AStyleProp, std::uint8_t AAttr, StringView AValue) {
    THtmlContent::ApplyAttribute(AStyleProp, AAttr, AValue);
    switch (AAttr) {
        case atStyle: {
            // Only these inline nodes take a style attribute; on the others it has no effect.
            switch (FInLineType) {
                case hiSpan:
                case hiA:
                case hiHr:
                case hiInput:
                case hiSelect:
                case hiTextArea:
                case hiPre:
                case hiImg:
                case hiOrnafont: {
                    const int p = PositionDans(NomsProprietesCss, AStyleProp);
                    if (p >= 0) ApplyStyleProperty(static_cast<std::uint8_t>(p), LowerCase(AValue));
                    break;
                }
                default:
                    break;
            }
            break;
        }
        case atHref:
            if (FInLineType == hiA) {
                // The ampersand must come last: "&amp;gt;" has to end as the text "&gt;". Replaced
                // first, it would create a new "&gt;" that would then turn into ">".
                String u = RemplacerTout(AValue, u"&gt;", u">");
                u = RemplacerTout(u, u"&lt;", u"<");
                FURL = RemplacerTout(u, u"&amp;", u"&");
                if (!FURL.empty()) AppliquerStyleLienNoeud();
            }
            break;
        case atType:
            // A recognised input type aligns the field to the right, but only while no alignment
            // has been given: one set before by a style is kept.
            if (FInLineType == hiInput && Motcle(MotsInputType, AValue, FInputAttribute) &&
                FHAlign == haInherit)
                FHAlign = haRight;
            break;
        case atValue:
            FValue = String(AValue);
            break;
        case atChecked:
            FChecked = true;
            break;
        case atDisabled:
            FDisabled = true;
            break;
        case atDown:
            FDown = true;
            break;
        case atReadOnly:
            FReadOnly = true;
            break;
        case atName:
            FName = String(AValue);
            break;
        case atRows:
            FRows = ParseAbsInteger(AValue);
            break;
        case atCols:
            FCols = ParseAbsInteger(AValue);
            break;
        case atMaxLength:
            FMaxLength = ParseAbsInteger(AValue);
            break;
        case atSize:
            FInputSize = ParseAbsInteger(AValue);
            break;
        case atSrc:
            // Only data URIs with a known prefix give an image here; any other address is dropped
            // by AppliquerDonneesImage.
            if (FInLineType == hiImg) AppliquerDonneesImage(AValue);
            break;
        case atClass:
            if (FInLineType == hiA) {
                // FClass was stored by the base call at the top of this method.
                FUrlType = TypeUrlDepuisClasse(FClass);
                AppliquerStyleLienNoeud();
            }
            break;
        case atResourceId:
            FResourceId = String(AValue);
            if (!FResourceId.empty() && FDocument && FDocument->FHote)
                FImage = FDocument->FHote->ImageRessource(FResourceId);
            break;
        case atOrnaCode:
            // Only the first UTF-16 unit is kept; an empty value leaves the former code.
            if (!AValue.empty()) FOrnaCode = AValue[0];
            break;
        case atOrnaSup:
            FOrnaSuperPos = SuperpositionParNom(AValue);
            break;
        case atOrnaSupTxt:
            FOrnaStateText = String(AValue);
            break;
        case atOrnaSupClr:
            FOrnaSupClr = CouleurOrnafontParNom(AValue);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- CSS

bool THtmlContent::ApplyStyleProperty(std::uint8_t AProp, const String& AValue) {
    // An empty value counts as handled and changes nothing. False is kept for a property unknown
    // here, which is what tells THtmlBlock to look at its own.
    if (AValue.empty()) return true;
    const StringView v = AValue;
    switch (AProp) {
        case cssFontFamily: {
            // Only the first family of the list is kept, without its quotes: "'arial', sans-serif"
            // gives "arial".
            String nom = RemplacerTout(v, u"'", u"");
            if (const auto virgule = nom.find(u','); virgule != String::npos) nom.resize(virgule);
            FftName = nom;
            break;
        }
        case cssFontSize: {
            // "Smaller" and "larger" are relative to the parent, so what the ancestors give must
            // be in place before the delta is changed.
            InheritParentStyles();
            FAttrDecoded = true;
            const int k = PositionDans(MotsFontSize, v);
            if (k >= 0 && k <= 6) {
                // The seven absolute sizes run from -2 to +4 around the third word, which is the
                // normal size.
                FDeltaFtSize = k - 2;
            } else if (k == 7) {
                --FDeltaFtSize;
            } else if (k == 8) {
                ++FDeltaFtSize;
            } else if (k < 0) {
                const TypeParamUnit u = ParseUnit(v);
                if (u == puPt) {
                    // A size in points is stored as written, without the font ratio. The written
                    // pixel size goes back to 0 so that no earlier px value lingers beside it.
                    FftSize = ParseAbsInteger(v);
                    FFtUnit = puPt;
                    FFtPixelsEcrits = 0;
                } else if (u == puPx) {
                    // Both forms are kept: the pixels as written and the size scaled by the font
                    // ratio.
                    FFtPixelsEcrits = ParseInteger(v, 100);
                    FftSize = TronquerTaille((FFtPixelsEcrits * CnvsFontRatio()));
                    FFtUnit = puPx;
                } else {
                    FFtUnit = puNotDefined;
                }
            }
            break;
        }
        case cssFontStyle:
            if (Motcle(MotsFontStyle, v, FFontStyle)) {
                // The keyword and the drawing style are kept apart: once FFontStyle is no longer
                // ftsInherit, InheritParentStyles stops adding an ancestor's italic, so "normal"
                // holds inside an italic parent.
                if (FFontStyle == ftsItalic || FFontStyle == ftsOblique)
                    FftStyles.Inclure(fsItalic);
                else if (FFontStyle == ftsNormal || FFontStyle == ftsNone)
                    FftStyles.Exclure(fsItalic);
            }
            break;
        case cssFontWeight: {
            if (Motcle(MotsFontWeight, v, FFontWeight)) {
                if (FFontWeight == fwNormal || FFontWeight == fwLighter)
                    FftStyles.Exclure(fsBold);
                else if (FFontWeight == fwBold || FFontWeight == fwBolder)
                    FftStyles.Inclure(fsBold);
            } else {
                std::int32_t n = 0;
                if (TryStrToInt(v, n)) {
                    // Numeric weights come down to two: 400 and below are normal, above is bold,
                    // so 500 is already bold.
                    if (n > 400) {
                        FFontWeight = fwBold;
                        FftStyles.Inclure(fsBold);
                    } else {
                        FFontWeight = fwNormal;
                        FftStyles.Exclure(fsBold);
                    }
                }
            }
            break;
        }
        case cssTextDecoration: {
            TypeTextDeco d;
            if (!Motcle(MotsTextDecoration, v, d)) break;
            // Puts the set back to inheriting, so the ancestors' lines are added again by
            // InheritParentStyles.
            if (d == tdInherit) {
                FTextDeco = {tdInherit};
                break;
            }
            if (d == tdUnderline) FftStyles.Inclure(fsUnderline);
            if (d == tdLineThrough) FftStyles.Inclure(fsStrikeOut);
            if (d == tdNone) FftStyles.Exclure(fsUnderline).Exclure(fsStrikeOut);
            // Any explicit decoration, "none" included, takes tdInherit out, which stops the
            // ancestors' underline and strike-out from coming in.
            FTextDeco.Exclure(tdInherit).Inclure(d);
            break;
        }
        case cssTextAlign:
            Motcle(MotsTextAlign, v, FHAlign);
            break;
        case cssVerticalAlign:
            Motcle(MotsVerticalAlign, v, FVAlign);
            break;
        case cssColor: {
            const TColor defaut = FDocument ? FDocument->GetColorFont() : clNone;
            CouleurDepuisCSS(v, FColors[fcsFont], defaut);
            break;
        }
        case cssBackgroundColor:
            CouleurDepuisCSS(v, FColors[fcsBkg], clNone);
            break;
        case cssWidth:
            ParseLength(v, FWidth, FWidthPerCent, false);
            // The sign is dropped, so "-20px" counts as 20. Only one of the pair was written, but
            // both can go through abs.
            FWidth = std::abs(FWidth);
            FWidthPerCent = std::abs(FWidthPerCent);
            break;
        case cssHeight:
            ParseLength(v, FHeight, FHeightPerCent, false);
            FHeight = std::abs(FHeight);
            FHeightPerCent = std::abs(FHeightPerCent);
            break;
        case cssBorderWidth: {
            // Border widths have no percentage form: that half of the result is thrown away.
            TRect inutile;
            ParseBoxValues(v, FBorderPixels, inutile);
            break;
        }
        case cssBorderStyle: {
            TPenStyle s;
            if (ParseBorderStyle(v, s)) FBorderStyles = {s, s, s, s};
            break;
        }
        case cssBorderColor:
            CouleursBordureDepuisCSS(v, FBorderColors, VXJeuxCouleurs::CouleurBordure());
            break;
        case cssBorderRadius:
            ParseLength(v, FBorderRadius, FBorderRadius, true);
            break;
        case cssOutlineWidth: {
            TRect inutile;
            ParseBoxValues(v, FOutlinePixels, inutile);
            break;
        }
        case cssOutlineStyle:
            ParseBorderStyle(v, FOutlineStyles[bTop]);
            break;
        case cssOutlineColor:
            CouleursBordureDepuisCSS(v, FOutlineColors, VXJeuxCouleurs::CouleurBordure());
            break;
        case cssOutline:
            ParseBorderShorthand(v, FOutlinePixels, FOutlineStyles, FOutlineColors);
            break;
        case cssMargin:
            ParseBoxValues(v, FMarginPixels, FMarginPerCent);
            break;
        case cssMarginLeft:
        case cssMarginTop:
        case cssMarginRight:
        case cssMarginBottom: {
            const TypeBorder cote = CoteDe(AProp, cssMarginLeft);
            ParseLength(v, FMarginPixels[cote], CotePourcent(FMarginPerCent, cote), true);
            break;
        }
        case cssBorder:
            ParseBorderShorthand(v, FBorderPixels, FBorderStyles, FBorderColors);
            break;
        case cssBorderLeft:
        case cssBorderTop:
        case cssBorderRight:
        case cssBorderBottom: {
            const TypeBorder cote = CoteDe(AProp, cssBorderLeft);
            ParseBorder(v, FBorderPixels[cote], FBorderStyles[cote], FBorderColors[cote]);
            break;
        }
        case cssPadding:
            ParseBoxValues(v, FPaddingPixels, FPaddingPerCent);
            break;
        case cssPaddingLeft:
        case cssPaddingTop:
        case cssPaddingRight:
        case cssPaddingBottom: {
            const TypeBorder cote = CoteDe(AProp, cssPaddingLeft);
            ParseLength(v, FPaddingPixels[cote], CotePourcent(FPaddingPerCent, cote), true);
            break;
        }
        case cssTextShadow: {
            // "none" anywhere in the value turns the shadow off. SetOff is not the same as
            // NotDefined: it also stops InheritParentStyles from taking an ancestor's shadow.
            if (v.find(u"none") != StringView::npos) {
                FShadowText = SetOff;
                break;
            }
            FShadowText = SetOn;
            const auto b1 = v.find(u' ');
            // Read as x offset, y offset, then colour, and each missing part ends the reading. In
            // "2px 3px red" the spaces are at 3 and 7: x is 2, y is 3 and "red" is the colour.
            // Units are ignored and no font ratio is applied.
            FShadowSize.cx = ParseInteger(v.substr(0, b1), 100);
            if (b1 == StringView::npos) break;
            const auto b2 = v.find(u' ', b1 + 1);
            FShadowSize.cy = ParseInteger(
                v.substr(b1 + 1, b2 == StringView::npos ? StringView::npos : b2 - b1 - 1), 100);
            if (b2 == StringView::npos) break;
            // All that remains goes to the colour parser, so a colour written with spaces stays
            // whole.
            CouleurDepuisCSS(Trim(v.substr(b2 + 1)), FShadowClr, clBlack);
            break;
        }
        case cssOverflow:
            Motcle(MotsOverflow, v, FOverflowAttribute);
            break;
        case cssTextOverflow:
            Motcle(MotsTextOverflow, v, FTxtOverflowAttribute);
            break;
        case cssWhiteSpace:
            Motcle(MotsWhiteSpace, v, FWhiteSpace);
            break;
        default:
            return false;
    }
    return true;
}

bool THtmlBlock::ApplyStyleProperty(std::uint8_t AProp, const String& AValue) {
    const bool r = THtmlContent::ApplyStyleProperty(AProp, AValue);
    // Only properties that the base does not know get past this point.
    if (r || AValue.empty()) return r;
    switch (AProp) {
        case cssLineHeight:
            // For "1.5" no unit is found and ParseLength has put 1 in FLineHeight as a plain
            // number. The value is read again as a factor, 1.5, and the height goes back to 0 so
            // that the two do not both apply.
            if (ParseLength(AValue, FLineHeight, FLineHPerCent, true) == puNotDefined) {
                FLineHFactor = ParseFloat(AValue);
                FLineHeight = 0;
            }
            break;
        case cssListStyleType:
            Motcle(MotsUlType, AValue, FUlAttribute);
            break;
        case cssTransform:
            // "rotate(" is 7 characters long and the angle is read from the 3 that follow:
            // "rotate(90deg)" gives "90d", read as 90. The remainder keeps the angle within one
            // turn.
            if (const auto p = AValue.find(u"rotate("); p != String::npos)
                FTextAngle = ParseInteger(StringView(AValue).substr(p + 7, 3), 0) % 360;
            break;
        default:
            break;
    }
    return r;
}

// ---------------------------------------------------------------- inheritance

void THtmlContent::InheritParentStyles() {
    // These three are worked out afresh from the ancestors at each call.
    FRelativeHCHeight = nullptr;
    FCumulDeltaFtSize = false;
    FPreStyle = false;
    // Climbs from the parent to the root. A property still at its unset value (0, empty, clNone or
    // "inherit") takes what the ancestor has, so the nearest one that sets it wins and a value of
    // the node's own is never replaced.
    for (THtmlContent* a = FParent; a; a = a->FParent) {
        if (FftSize == 0 && a->FftSize > 0) {
            // The size goes with its unit and its written pixels; taken from different ancestors,
            // the three would contradict each other.
            FftSize = a->FftSize;
            FFtUnit = a->FFtUnit;
            FFtPixelsEcrits = a->FFtPixelsEcrits;
        }
        if (FDeltaFtSize == 0) FDeltaFtSize = a->FDeltaFtSize;
        // Tests the ancestor's drawing style and not its keyword, so a parent that is bold for
        // another reason, such as a heading cell, passes it on too.
        if (FFontWeight == fwInherit && a->FftStyles.Contient(fsBold)) FftStyles.Inclure(fsBold);
        if (FFontStyle == ftsInherit && a->FftStyles.Contient(fsItalic))
            FftStyles.Inclure(fsItalic);
        if (FTextDeco.Contient(tdInherit)) {
            if (a->FftStyles.Contient(fsUnderline)) FftStyles.Inclure(fsUnderline);
            if (a->FftStyles.Contient(fsStrikeOut)) FftStyles.Inclure(fsStrikeOut);
        }
        // Numeric also serves as the unset value, so a list left at it takes the numbering of the
        // list around it.
        if (FOlAttribute == Numeric) FOlAttribute = a->FOlAttribute;
        if (FftName.empty()) FftName = a->FftName;
        if (InheritsFontColor() && FColors[fcsFont] == clNone)
            FColors[fcsFont] = a->FColors[fcsFont];
        if (FShadowText == NotDefined) {
            FShadowText = a->FShadowText;
            // Offsets and colour only mean something when the shadow is on; SetOff is inherited
            // without them.
            if (a->FShadowText == SetOn) {
                FShadowSize = a->FShadowSize;
                FShadowClr = a->FShadowClr;
            }
        }
        if (!FOverrideFtSize) FOverrideFtSize = a->FOverrideFtSize;
        if (auto* i = dynamic_cast<THtmlInLine*>(a)) {
            if (i->FInLineType == hiSub || i->FInLineType == hiSup) {
                // Each sub or sup on the way up takes one more step off the size, so text inside
                // two of them is two steps smaller.
                --FDeltaFtSize;
                FCumulDeltaFtSize = true;
            } else if (i->FInLineType == hiPre) {
                FPreStyle = true;
            }
        } else if (auto* b = dynamic_cast<THtmlBlock*>(a);
                   b && b->FBlockType == hbTh && a != FDocument) {
            // Everything inside a heading cell is bold, whatever weight the node itself asks for.
            FftStyles.Inclure(fsBold);
        }
        if (FOverflowAttribute == oaInherit) FOverflowAttribute = a->FOverflowAttribute;
        if (FTxtOverflowAttribute == toaInherit) FTxtOverflowAttribute = a->FTxtOverflowAttribute;
        if (FWhiteSpace == whsInherit) FWhiteSpace = a->FWhiteSpace;
        if (FHeightPerCent > 0 && !FRelativeHCHeight) {
            // A percentage height needs an ancestor with a height in pixels, and the nearest one
            // is kept as the reference. A table without such a height ends the search by
            // cancelling the percentage.
            if (a->FHeight > 0)
                FRelativeHCHeight = a;
            else if (FDocument && FDocument->TestBlockType(a, {hbTable}))
                FHeightPerCent = 0;
        }
    }
    // No reference was found, so the percentage has nothing to apply to and is dropped.
    if (!FRelativeHCHeight) FHeightPerCent = 0;
}

void THtmlBlock::InheritParentStyles() {
    THtmlContent::InheritParentStyles();
    // The rest is about background colours and padding inside tables; other blocks stop here.
    if (FBlockType != hbTable && FBlockType != hbTr && !EstCellule()) return;
    bool thPasse = false;
    // Starts at the node itself, so its own background is the first one considered, then the cell,
    // the row and the table.
    for (THtmlContent* n = this; n; n = n->FParent) {
        auto* b = dynamic_cast<THtmlBlock*>(n);
        if (!b || n == FDocument) continue;
        const TColor fond = b->FColors[fcsBkg];
        if (b->FBlockType == hbTable) {
            // The table comes last: its colour applies when nothing nearer ended the search.
            // Breaking here also keeps an outer table from colouring a nested one.
            if (fond != clNone) FColors[fcsBkg] = fond;
            FCellPadding = b->FCellPadding;
            break;
        }
        if (b->FBlockType == hbTr) {
            if (fond != clNone) {
                FColors[fcsBkg] = fond;
                break;
            }
            // A row without a colour must not wipe out the grey that a heading cell has just set.
            if (!thPasse) FColors[fcsBkg] = clNone;
        } else if (b->FBlockType == hbTd) {
            if (fond != clNone) {
                FColors[fcsBkg] = fond;
                break;
            }
            FColors[fcsBkg] = clNone;
        } else if (b->FBlockType == hbTh) {
            if (fond != clNone) {
                FColors[fcsBkg] = fond;
                break;
            }
            // A heading cell without a background gets the theme's grey and a matching text
            // colour. The climb goes on, so a colour on the row or the table can still replace the
            // grey.
            FColors[fcsBkg] = VXJeuxCouleurs::CouleurGrisMoyen();
            FColors[fcsFont] = VXJeuxCouleurs::CouleurTexte(true);
            thPasse = true;
        }
    }
}

void THtmlInLine::InheritParentStyles() {
    THtmlContent::InheritParentStyles();
    // A background of the node's own, from its style, is kept.
    if (FColors[fcsBkg] != clNone) return;
    for (THtmlContent* a = FParent; a; a = a->FParent) {
        // The climb stops at the first ancestor that is not inline, so a block's background is not
        // copied onto its text. A hiOrnafont node is the exception and goes on through the blocks
        // up to the root.
        if (!dynamic_cast<THtmlInLine*>(a) && FInLineType != hiOrnafont) break;
        if (a->FColors[fcsBkg] != clNone) {
            FColors[fcsBkg] = a->FColors[fcsBkg];
            break;
        }
    }
}

}  // namespace vx
