#include "ui/lists/InfosCell.h"

#include <utility>

#include "foundation/text/CasseLocale.h"
#include "foundation/text/Chaine.h"

namespace vx {

namespace {

TypeInfosCell Noire(TypeDrawCell AKind, TAlignment AHAlign) {
    TypeInfosCell c;
    c.FDrawCell = AKind;
    c.FTxtHAlign = AHAlign;
    c.FFontColor = clBlack;
    c.FVAlign = vaCenter;
    return c;
}

// The digits of a number in pairs, from the left: "0612345678" gives
// "06 12 34 56 78"; anything but digits is dropped.
String ChiffresParDeux(StringView ANumero) {
    String r;
    int n = 0;
    for (Char c : ANumero) {
        if (c < u'0' || c > u'9') continue;
        if (n > 0 && n % 2 == 0) r += u' ';
        r += c;
        ++n;
    }
    return r;
}

}  // namespace

TypeInfosCell TypeInfosCell::CreateStd(StringView ATexte, TAlignment ATxtAlign, StringView AHint) {
    TypeInfosCell c = Noire(dwTexte, ATxtAlign);
    c.FTexte = String(ATexte);
    c.FHint = String(AHint);
    return c;
}

TypeInfosCell TypeInfosCell::CreateNombre(double AValue, std::int32_t APrecision) {
    TypeInfosCell c = Noire(dwNombre, taRightJustify);
    c.FValue = AValue;
    c.FPrecision = APrecision;
    return c;
}

TypeInfosCell TypeInfosCell::CreateDate(TDateTime ADate, TypeDateTimeFormat AFormat) {
    TypeInfosCell c = Noire(dwDate, taCenter);
    c.FValue = ADate;
    c.FDateFormat = AFormat;
    return c;
}

TypeInfosCell TypeInfosCell::CreateTime(TDateTime ATime) {
    TypeInfosCell c = Noire(dwTime, taRightJustify);
    c.FValue = ATime;
    return c;
}

TypeInfosCell TypeInfosCell::CreateDuree(double ADuree, const RefPtr<IOutilDureeCP>& AIOutilDuree) {
    TypeInfosCell c = Noire(dwDuree, taRightJustify);
    c.FValue = ADuree;
    c.FIOutilDuree = AIOutilDuree;
    c.FAvecFormatDuree = false;
    return c;
}

TypeInfosCell TypeInfosCell::CreateDureeAvecFormat(double ADuree,
                                                   const RefPtr<IOutilDureeCP>& AIOutilDuree,
                                                   TypeFormatDureeEnChaine AFormat) {
    TypeInfosCell c = CreateDuree(ADuree, AIOutilDuree);
    c.FFormatDuree = AFormat;
    c.FAvecFormatDuree = true;
    return c;
}

TypeInfosCell TypeInfosCell::CreateImage(StringView ANomRessource, TAlignment APicHAlign,
                                         StringView AHint, TVerticalAlignment APicVAlign,
                                         StringView ATexte, TAlignment ATxtHAlign) {
    TypeInfosCell c = Noire(dwImage, ATxtHAlign);
    c.FTexte = String(ATexte);
    c.FNomRes = String(ANomRessource);
    c.FSingleElementInfo = TElementInfo::CreatePng(ANomRessource, AHint, APicVAlign);
    c.FSinglePicHAlign = APicHAlign;
    c.FVAlign = APicVAlign;
    return c;
}

TypeInfosCell TypeInfosCell::CreateOrnafontInfos(const TypeInfoChar& AInfoChar,
                                                 TAlignment APicHAlign,
                                                 TVerticalAlignment APicVAlign, StringView ATexte,
                                                 TAlignment ATxtHAlign) {
    TypeInfosCell c = Noire(dwOrnafont, ATxtHAlign);
    c.FTexte = String(ATexte);
    c.FSingleElementInfo = TElementInfo::CreateOrnafont(AInfoChar, APicVAlign);
    c.FSinglePicHAlign = APicHAlign;
    c.FVAlign = APicVAlign;
    return c;
}

TypeInfosCell TypeInfosCell::CreateShapeText(const TShapeInfos& AInfoShape, TAlignment APicHAlign,
                                             TVerticalAlignment APicVAlign, StringView ATexte,
                                             TAlignment ATxtHAlign) {
    TypeInfosCell c = Noire(dwShapeTxt, ATxtHAlign);
    c.FTexte = String(ATexte);
    c.FSingleElementInfo = TElementInfo::CreateShapeText(AInfoShape, APicVAlign);
    c.FSinglePicHAlign = APicHAlign;
    c.FVAlign = APicVAlign;
    return c;
}

TypeInfosCell TypeInfosCell::CreateHtmlStd(StringView AHTML) {
    TypeInfosCell c;
    c.FDrawCell = dwHtml;
    c.FTexte = String(AHTML);
    c.FVAlign = vaCenter;
    return c;
}

TypeInfosCell TypeInfosCell::CreateHtmlCache(std::shared_ptr<THtmlDocument> ADoc) {
    TypeInfosCell c;
    c.FDrawCell = dwHtml;
    c.FHtmlDoc = std::move(ADoc);
    c.FVAlign = vaCenter;
    return c;
}

TypeInfosCell TypeInfosCell::CreateTotal(StringView ATotal, TypeTotalStyle AStyle) {
    TypeInfosCell c;
    c.FDrawCell = dwTotal;
    c.FTexte = String(ATotal);
    c.FTotalStyle = AStyle;
    c.FFontColor = clNone;
    c.FFontStyle = {fsBold};
    c.FTxtHAlign = taRightJustify;
    c.FVAlign = vaCenter;
    return c;
}

TypeInfosCell TypeInfosCell::CreateValTexte(double AValue, StringView ASuffix, StringView AOrigin,
                                            std::int32_t APrecision) {
    TypeInfosCell c = CreateNombre(AValue, APrecision);
    c.FDrawCell = dwValTexte;
    c.FSuffix = String(ASuffix);
    c.FTexte = String(AOrigin);
    c.FVAlign = vaCenter;
    return c;
}

TypeInfosCell TypeInfosCell::CreateTel(StringView AInd, StringView ATelNum, TypeFormatTel AFormat) {
    TypeInfosCell c = Noire(dwTel, taLeftJustify);
    c.FPrefix = String(AInd);
    c.FTexte = AFormat == ft2par2 ? ChiffresParDeux(ATelNum) : String(ATelNum);
    return c;
}

TypeInfosCell TypeInfosCell::CreateMail(StringView AMail) {
    TypeInfosCell c = Noire(dwMail, taLeftJustify);
    c.FTexte = String(AMail);
    return c;
}

TypeInfosCell TypeInfosCell::CreateLink(StringView ALink, TLinkProc ALinkProc) {
    TypeInfosCell c = Noire(dwLink, taLeftJustify);
    c.FTexte = String(ALink);
    c.FLinkProc = std::move(ALinkProc);
    return c;
}

TypeInfosCell TypeInfosCell::CreateCoche(TypeCocheSelec ACoche, bool AFille) {
    TypeInfosCell c = Noire(dwCoche, taCenter);
    c.FTypeCoche = ACoche;
    c.FCocheFille = AFille;
    return c;
}

TypeInfosCell TypeInfosCell::CreateDrawControl(TDrawControl* ADC, TAlignment AHAlign,
                                               TVerticalAlignment AVAlign) {
    TypeInfosCell c = Noire(dwDrawCtrl, AHAlign);
    c.FSingleElementInfo = TElementInfo::CreateDrawControl(ADC, AVAlign);
    c.FSinglePicHAlign = AHAlign;
    c.FVAlign = AVAlign;
    return c;
}

TypeInfosCell TypeInfosCell::DefaultInfoCell(const TRect& ARect, TPoint APos) {
    TypeInfosCell c;
    c.FCellRect = ARect;
    c.FCellPos = APos;
    c.FVAlign = vaCenter;
    return c;
}

void TypeInfosCell::AddElementsToCell(const TElementInfos& AElementInfos, TAlignment AHAlign) {
    TElementInfos& cible = AHAlign == taLeftJustify    ? FLeftElementInfos
                           : AHAlign == taRightJustify ? FRightElementInfos
                                                       : FCenterElementInfos;
    cible.insert(cible.end(), AElementInfos.begin(), AElementInfos.end());
    if (FDrawCell == dwDefault) FDrawCell = dwCustom;
}

void TypeInfosCell::DefaultsProps(const TRect& ARect, TPoint APos) {
    FCellRect = ARect;
    FCellPos = APos;
}

void TypeInfosCell::ConvertToStat() {
    FTotalStyle = tsDarkTotal;
    FVAlign = vaCenter;
    Alterne = false;
    NonEditable = false;
    ColSpan = 0;
    switch (FDrawCell) {
        case dwNombre:
        case dwValTexte:
            FTxtHAlign = taRightJustify;
            FFontColor = clBlack;
            break;
        case dwDate:
        case dwTime:
        case dwDuree:
            FTxtHAlign = taLeftJustify;
            FFontColor = clBlack;
            break;
        case dwMail:
        case dwLink:
            FTxtHAlign = taLeftJustify;
            FFontStyle.Inclure(fsUnderline);
            FFontColor = kCouleurLienStat;
            break;
        default:
            break;
    }
}

void TypeInfosCell::SetFontStyle(TFontStyles AStyle) {
    if (FDrawCell == dwTel || FDrawCell == dwMail || FDrawCell == dwLink) return;
    FFontStyle = AStyle;
}

void TypeInfosCell::SetElementInfo(const TElementInfo& AElement) {
    if (FDrawCell == dwImage || FDrawCell == dwOrnafont || FDrawCell == dwDrawCtrl)
        FSingleElementInfo = AElement;
}

String TypeInfosCell::FormeRecherche(StringView ATexte) {
    return Chaine::SupprimerAccents(MinusculesSelonLocale(ATexte));
}

void TypeInfosCell::NormaliserTexte() {
    FTexte = FormeRecherche(FTexte);
    ViderCacheTexte();
}

}  // namespace vx
