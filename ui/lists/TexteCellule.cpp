// The words of a cell for each purpose (TypeInfosCell::ToString, ToHint).

#include <cmath>

#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/TexteReel.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/Times.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/InfosCell.h"

namespace vx {

namespace {

// A negative precision is taken as 0 decimals. The separators follow the current format settings.
String TexteNombre(double AValeur, std::int32_t APrecision) {
    return FloatToText(AValeur, TypeFormatReel::Fixe, 15, APrecision < 0 ? 0 : APrecision,
                       ParametresFormat());
}

// Hours (days x 24 included) and minutes, each on at least two digits,
// joined by the hour separator: 1.5 days gives "36h00".
String TexteDureeBrute(double ADuree) {
    // Rounding to the minute comes before the sign is read, so a tiny negative duration gives
    // "00h00" with no minus. -0.0625 days is -90 minutes, split as 1 and 30 from the absolute
    // value: "-01h30".
    const long long minutes = std::llround(ADuree * 1440.0);
    const long long absolues = minutes < 0 ? -minutes : minutes;
    return Format(
        u"%s%.2d%s%.2d",
        {minutes < 0 ? u"-" : u"", static_cast<std::int64_t>(absolues / 60),
         String(1, TCustomTime::SeparateurHeure()), static_cast<std::int64_t>(absolues % 60)});
}

// The cell's own format counts only when a duration tool is present and FAvecFormatDuree is set;
// with no tool the raw hours and minutes are used.
String TexteDuree(const TypeInfosCell& C) {
    if (!C.FIOutilDuree) return TexteDureeBrute(C.FValue);
    return C.FAvecFormatDuree ? C.FIOutilDuree->DureeEnChaineFormat(C.FValue, C.FFormatDuree)
                              : C.FIOutilDuree->DureeEnChaine(C.FValue);
}

String TexteCoche(TypeCocheSelec ACoche) {
    switch (ACoche) {
        case csCocheVerteAvecCadre:
        case csCocheVerteInactiveAvecCadre:
            return u"[X]";
        case csCocheGriseAvecCadre:
        case csCocheGriseInactiveAvecCadre:
            return u"[/]";
        // A space rather than an empty text, so an unticked cell still has a visible place in the
        // statistics.
        default:
            return u" ";
    }
}

// The statistics of a drawn control. The check box's symbols are the other
// way round from the radio button's on purpose: "□" stands for a ticked box
// and "■" for an empty one, as the statistics screens have always shown.
String TexteControleDessine(const TElementInfo& AElement) {
    // A control that does not offer this interface has no text, and its cell comes out empty.
    RefPtr<IEtatControleDessine> etat = Supports<IEtatControleDessine>(AElement.FDrawCtrl);
    if (!etat) return {};
    switch (etat->Genre()) {
        // Only the pressed buttons are written, each in brackets: A and C pressed give "[A][C]",
        // none pressed an empty text.
        case IEtatControleDessine::gcdGroupeBoutons: {
            String t;
            for (const String& caption : etat->CaptionsBoutonsEnfonces())
                t += u"[" + caption + u"]";
            return t;
        }
        case IEtatControleDessine::gcdCaseACocher:
            return etat->EstCoche() ? u"\u25A1" : u"\u25A0";
        case IEtatControleDessine::gcdBoutonRadio:
            return etat->EstCoche() ? u"\u25CF" : u"\u25CB";
        case IEtatControleDessine::gcdListeDeroulante:
        case IEtatControleDessine::gcdInterrupteur:
            return etat->TexteAffiche();
        case IEtatControleDessine::gcdAutre:
            break;
    }
    return {};
}

String TexteElements(const TElementInfos& AElements, TypeInfoCellExport AType) {
    String t;
    for (const TElementInfo& e : AElements) t += e.ToString(AType);
    return t;
}

String TextePrincipal(const TypeInfosCell& C, TypeInfoCellExport AType) {
    // The custom text replaces the main text alone: TexteCalcule still puts the left, centre and
    // right elements around it.
    if (AType == iceCsv && !C.CustomExportCSV.empty()) return C.CustomExportCSV;
    switch (C.FDrawCell) {
        case dwTexte:
        case dwMail:
        case dwLink:
            return C.FTexte;
        case dwNombre:
            return TexteNombre(C.FValue, C.FPrecision);
        case dwDate:
            // Zero stands for no date. CalculerFonctions relies on this to show the sum of dates
            // as an empty text.
            if (C.FValue <= 0) return {};
            return DateFormat::DateEnChaine(C.FValue, C.FDateFormat, ParametresFormat());
        case dwTime:
            return TCustomTime::FormatHeure(C.FValue);
        case dwDuree:
            return TexteDuree(C);
        case dwValTexte: {
            // A text already set wins over the value. Otherwise 12.5 with precision 2 and suffix
            // "kg" gives the number with two decimals, a space, then "kg".
            if (!C.FTexte.empty()) return C.FTexte;
            String t = TexteNombre(C.FValue, C.FPrecision);
            if (!C.FSuffix.empty()) t += u" " + C.FSuffix;
            return t;
        }
        case dwTel:
            return Format(u"(%s) %s", {C.FPrefix, C.FTexte});
        case dwImage:
        case dwShapeTxt:
        case dwOrnafont: {
            const String element = C.FSingleElementInfo.ToString(AType);
            // The element follows a left-aligned text and precedes it for any other alignment.
            return C.FTxtHAlign == taLeftJustify ? C.FTexte + element : element + C.FTexte;
        }
        case dwHtml:
            // The HTML source goes out in CSV only; the empty text elsewhere is why ToHint handles
            // this kind itself.
            return AType == iceCsv ? C.FTexte : String();
        case dwCoche:
            return AType == iceStat ? TexteCoche(C.FTypeCoche) : String();
        case dwDrawCtrl:
            return AType == iceStat ? TexteControleDessine(C.FSingleElementInfo) : String();
        case dwDefault:
        case dwTotal:
        case dwCustom:
            break;
    }
    return {};
}

}  // namespace

// Computes afresh at each call and leaves the cache alone, which lets Recalculer see the current
// fields. The pieces are joined without a separator.
String TypeInfosCell::TexteCalcule(TypeInfoCellExport AType) const {
    return TexteElements(FLeftElementInfos, AType) + TextePrincipal(*this, AType) +
           TexteElements(FCenterElementInfos, AType) + TexteElements(FRightElementInfos, AType);
}

String TypeInfosCell::ToString(TypeInfoCellExport AType) const {
    // One slot per purpose, filled on the first request and returned as is afterwards: a field
    // changed later does not show here. at() throws if the purpose is outside the array.
    std::optional<String>& cache = FToString.at(static_cast<std::size_t>(AType));
    // The optional tells "not computed yet" from "computed and empty", so an empty text is not
    // computed again.
    if (!cache) cache = TexteCalcule(AType);
    return *cache;
}

String TypeInfosCell::ToHint() const {
    if (FDrawCell != dwHtml) return ToString(iceDefault);
    // The document's string is preferred; FTexte serves when the cell has no document.
    return VXHTMLUtils::AjouterMarqueurHTML(
        FHtmlDoc ? StringView(FHtmlDoc->FHTMLString) : StringView(FTexte), 0);
}

}  // namespace vx
