#pragma once
// TypeInfosCell: everything needed to draw, export or compare one cell of a
// list. A value type: copies own their strings, picture arrays and
// references.
//
// Texts. ToString(purpose) turns a description into words for display
// (iceDefault), statistics (iceStat), type-ahead search (iceParseur) and
// CSV export (iceCsv). The answer is cached per purpose in the record, so
// that a statistics pass never leaks its "[X]" into a later CSV export of
// the same record; a change to the fields after a first ToString is not
// seen until ViderCacheTexte. TexteCalcule computes without the cache (the
// statistics generator works on fresh copies and wants no cache).
//
// The reverse: CreateDepuisTexte(text) reads what a user typed into a
// typed cell (a number, a fraction with its unit, a date, a time, a
// duration such as 12h30, or plain text), with the process-wide format
// settings: French in the tests, never the C locale.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/time/FormatDureeEnChaine.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/lists/ElementInfo.h"
#include "ui/lists/TypesListeVelmont.vxd.h"
#include "ui/window/Canvas.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Police.h"

namespace vx {

class THtmlDocument;

// A date cell's layout: the options of DateFormat::DateEnChaine
// (kNomJourCourt 1, kNomJourLong 2, kAnnee2Chiffres 4, kAnnee4Chiffres 8,
// kAvecHeure 16).
using TypeDateTimeFormat = std::uint32_t;

// What a link cell runs when it is activated.
using TLinkProc = std::function<void()>;

// The colour of mail and link cells prepared for the statistics screens.
inline constexpr TColor kCouleurLienStat{0x00D25214};

struct TypeInfosCell {
    TypeDrawCell FDrawCell = dwDefault;
    std::shared_ptr<THtmlDocument> FHtmlDoc;  // laid-out HTML, when cached
    TypeTotalStyle FTotalStyle = tsDarkTotal;
    String FTexte;   // the text; an HTML cell's HTML; a typed value's text
    String FSuffix;  // a value's unit; minutes text of a typed duration
    String FPrefix;  // telephone prefix; hours text of a typed duration
    String FHint;
    String FNomRes;     // picture resource of an image cell
    double FValue = 0;  // number, date, time or duration (in days)
    TypeDateTimeFormat FDateFormat = 0;
    std::int32_t FPrecision = 0;  // decimals of a number
    TAlignment FTxtHAlign = taLeftJustify;
    TVerticalAlignment FVAlign = vaTop;
    RefPtr<IOutilDureeCP> FIOutilDuree;
    bool FAvecFormatDuree = false;  // FFormatDuree applies
    TypeFormatDureeEnChaine FFormatDuree = fdcHeuresMinutes;
    TElementInfos FLeftElementInfos;
    TElementInfos FRightElementInfos;
    TElementInfos FCenterElementInfos;
    bool FCocheFille = false;  // check mark of a child row
    TypeCocheSelec FTypeCoche = csPasDeCoche;
    TRect FCellRect;
    TPoint FCellPos;  // column and row
    TFontStyles FFontStyle;
    TColor FFontColor;
    TLinkProc FLinkProc;
    TAlignment FSinglePicHAlign = taLeftJustify;
    TElementInfo FSingleElementInfo;  // picture of an image, glyph or control cell
    bool Alterne = false;
    bool NonEditable = false;
    TypeFontName FontName = fontDefault;
    std::int32_t Level = 0;
    std::int32_t ColSpan = 0;
    String CustomExportCSV;  // replaces the computed text in CSV export

    // Constructors: each starts from the cleared record. "Centred" below is
    // the vertical centre; "black" the font colour 0.
    static TypeInfosCell CreateStd(StringView ATexte, TAlignment ATxtAlign, StringView AHint);
    // Right-aligned.
    static TypeInfosCell CreateNombre(double AValue, std::int32_t APrecision);
    // Centre-aligned.
    static TypeInfosCell CreateDate(TDateTime ADate, TypeDateTimeFormat AFormat);
    // Right-aligned; the time of day.
    static TypeInfosCell CreateTime(TDateTime ATime);
    // Right-aligned; a duration in days, written by the tool when given.
    static TypeInfosCell CreateDuree(double ADuree, const RefPtr<IOutilDureeCP>& AIOutilDuree);
    static TypeInfosCell CreateDureeAvecFormat(double ADuree,
                                               const RefPtr<IOutilDureeCP>& AIOutilDuree,
                                               TypeFormatDureeEnChaine AFormat);
    static TypeInfosCell CreateImage(StringView ANomRessource, TAlignment APicHAlign,
                                     StringView AHint, TVerticalAlignment APicVAlign,
                                     StringView ATexte, TAlignment ATxtHAlign);
    static TypeInfosCell CreateOrnafontInfos(const TypeInfoChar& AInfoChar, TAlignment APicHAlign,
                                             TVerticalAlignment APicVAlign, StringView ATexte,
                                             TAlignment ATxtHAlign);
    static TypeInfosCell CreateShapeText(const TShapeInfos& AInfoShape, TAlignment APicHAlign,
                                         TVerticalAlignment APicVAlign, StringView ATexte,
                                         TAlignment ATxtHAlign);
    static TypeInfosCell CreateHtmlStd(StringView AHTML);
    static TypeInfosCell CreateHtmlCache(std::shared_ptr<THtmlDocument> ADoc);
    // Bold, right-aligned, colour clNone (the total's own colours apply).
    static TypeInfosCell CreateTotal(StringView ATotal, TypeTotalStyle AStyle);
    // A number with its unit (kg, %) and the text it was read from
    // (AOrigin, shown as it was typed when not empty).
    static TypeInfosCell CreateValTexte(double AValue, StringView ASuffix, StringView AOrigin,
                                        std::int32_t APrecision);
    // A telephone number: its prefix and number; ft2par2 writes the
    // number's digits in pairs ("06 12 34 56 78").
    static TypeInfosCell CreateTel(StringView AInd, StringView ATelNum, TypeFormatTel AFormat);
    static TypeInfosCell CreateMail(StringView AMail);
    static TypeInfosCell CreateLink(StringView ALink, TLinkProc ALinkProc);
    // Centre-aligned.
    static TypeInfosCell CreateCoche(TypeCocheSelec ACoche, bool AFille);
    static TypeInfosCell CreateDrawControl(TDrawControl* ADC, TAlignment AHAlign,
                                           TVerticalAlignment AVAlign);
    // The undescribed cell at a place of the grid.
    static TypeInfosCell DefaultInfoCell(const TRect& ARect, TPoint APos);
    // A typed cell from a typed text (see CelluleDepuisTexte.cpp).
    static TypeInfosCell CreateDepuisTexte(StringView ATexte);

    // Appends the elements left, right or centre by AHAlign; a cell not yet
    // described becomes dwCustom.
    void AddElementsToCell(const TElementInfos& AElementInfos, TAlignment AHAlign);
    void DefaultsProps(const TRect& ARect, TPoint APos);
    // Prepares the cell for the statistics screens: plain background, no
    // span, alignment and colour by kind.
    void ConvertToStat();
    bool Initialized() const { return FDrawCell != dwDefault; }

    String ToString(TypeInfoCellExport AType) const;
    String TexteCalcule(TypeInfoCellExport AType) const;
    void ViderCacheTexte() const { FToString = {}; }
    // An HTML cell's HTML marked as HTML; any other cell's display text.
    String ToHint() const;

    // Telephone, mail and link cells keep their own (link) style.
    void SetFontStyle(TFontStyles AStyle);
    void SetFontColor(TColor AColor) { FFontColor = AColor; }
    // Only image, glyph and drawn-control cells show a single picture.
    void SetElementInfo(const TElementInfo& AElement);
    // FTexte in search form: lower case in the user's locale, without
    // diacritics ("École" -> "ecole"); the cached texts are dropped.
    void NormaliserTexte();
    // A text in the form searches compare: lower case in the user's locale,
    // without accents. Cells and typed texts both go through it.
    static String FormeRecherche(StringView ATexte);

private:
    // The texts already computed, by purpose.
    mutable std::array<std::optional<String>, 4> FToString;
};

}  // namespace vx
