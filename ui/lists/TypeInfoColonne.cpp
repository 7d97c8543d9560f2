/*
 * Gives a list column its starting state and its neutral behaviour. The constructors share
 * Initialiser, which checks the name, sets the defaults and then the titles and hint; each then
 * records the width in its own form: a number, a count of characters or a string. The drawing,
 * editing, hint and cursor methods do nothing or return a neutral answer. The remaining setters
 * keep linked fields consistent, so going around them can leave two settings in conflict.
 */
#include "ui/lists/TypeInfoColonne.h"

#include <algorithm>

#include "ui/lists/ExceptionsListe.h"

namespace vx {

// Only the dot is refused; an empty name passes.
bool NomColonneValide(StringView ANom) {
    return ANom.find(u'.') == StringView::npos;
}

void VerifierNomColonne(StringView ANom) {
    if (!NomColonneValide(ANom))
        throw EInvalidListOperation(TypeInfoColonne_RS_NomAvecPoint, {String(ANom)});
}

// The width is stored twice: Largeur is the current one, FLargeurDefautDPI96 the default to come
// back to.
TAbstractInfoColonneBase::TAbstractInfoColonneBase(const String& ANom, const String& ATitreCourt,
                                                   const String& ATitreLong, std::int32_t ALargeur,
                                                   const String& AHint, bool AToujoursVisible,
                                                   TGraphic* AImage) {
    Initialiser(ANom, ATitreCourt, ATitreLong, AHint);
    Largeur = ALargeur;
    FLargeurDefautDPI96 = ALargeur;
    ToujoursVisible = AToujoursVisible;
    FImage = AImage;
}

// The place of the integer tells this constructor from the previous one: after the hint it is a
// number of characters, before it a width. The count is stored directly, not through
// SetNombreDefaultChar, so Largeur is not computed here.
TAbstractInfoColonneBase::TAbstractInfoColonneBase(const String& ANom, const String& ATitreCourt,
                                                   const String& ATitreLong, const String& AHint,
                                                   std::int32_t ANombreChar, bool AToujoursVisible,
                                                   TGraphic* AImage) {
    Initialiser(ANom, ATitreCourt, ATitreLong, AHint);
    FNombreDefaultChar = ANombreChar;
    ToujoursVisible = AToujoursVisible;
    FImage = AImage;
}

// The width is given as a string, kept in ChaineLargeurInitialeUC. Both numeric widths are set to
// 0, so neither holds a usable width yet.
TAbstractInfoColonneBase::TAbstractInfoColonneBase(const String& ANom, const String& ATitreCourt,
                                                   const String& ATitreLong,
                                                   const String& AChaineLargeur,
                                                   const String& AHint, bool AToujoursVisible,
                                                   TGraphic* AImage) {
    Initialiser(ANom, ATitreCourt, ATitreLong, AHint);
    Largeur = 0;
    FLargeurDefautDPI96 = 0;
    ChaineLargeurInitialeUC = AChaineLargeur;
    ToujoursVisible = AToujoursVisible;
    FImage = AImage;
}

// With no titles given, both stay empty: DefinirTitres has nothing to fall back on.
TAbstractInfoColonneBase::TAbstractInfoColonneBase(const String& ANom, std::int32_t ALargeur,
                                                   const String& AHint) {
    Initialiser(ANom, String(), String(), AHint);
    Largeur = ALargeur;
    FLargeurDefautDPI96 = ALargeur;
}

void TAbstractInfoColonneBase::Initialiser(const String& ANom, const String& ATitreCourt,
                                           const String& ATitreLong, const String& AHint) {
    // Checked before anything is set: a name with a dot throws, and the column is not built.
    VerifierNomColonne(ANom);
    // The defaults come before the arguments, so that a value given by the caller is not
    // overwritten.
    InitialiserDefauts();
    Nom = ANom;
    DefinirTitres(ATitreCourt, ATitreLong);
    FDefaultHintCelluleTitre = AHint;
    Autorisee = true;
    FEditable = true;
}

// Also sets DrawTitleLine and the title picture's position again, so calling it later would undo
// SetIsListBreaker and the two title setters.
void TAbstractInfoColonneBase::InitialiserDefauts() {
    NombreMinChar = 3;
    NombreMaxChar = 100;
    Borders = {cbLeft, cbRight};
    DrawLines = true;
    DrawTitleLine = true;
    FTitrePicTxtPosition = ptpRightPicCenterTxt;
    FOrnafont.Reset();
}

void TAbstractInfoColonneBase::SetFixed(bool AValue) {
    FFixed = AValue;
    // A fixed column cannot also be marked always visible. This works one way: SetFixed(false)
    // does not bring the mark back, and setting ToujoursVisible afterwards is not prevented.
    if (AValue) ToujoursVisible = false;
}

bool TAbstractInfoColonneBase::EstColonneRetraitCumul(std::int32_t, const TypeInfoCumul&) {
    return false;
}

bool TAbstractInfoColonneBase::EstColonneCelluleCumul(std::int32_t, const TypeInfoCumul&) {
    return false;
}

void TAbstractInfoColonneBase::RecupererObjets(const TObjetsParClasse&) {}

bool TAbstractInfoColonneBase::GetInfosCell(std::uint32_t, TListKlxDrawState&, TypeInfosCell&) {
    // The cell's information is left untouched, so the caller must not read it as filled when the
    // answer is false.
    return false;
}

void TAbstractInfoColonneBase::DessinerCellule(std::int32_t, std::int32_t, TRect&,
                                               TListKlxDrawState) {}

void TAbstractInfoColonneBase::DessinerCumulPersonnalise(std::uint32_t, const TRect&, const TRect&,
                                                         TListKlxDrawState, const TypeInfoCumul&) {}

bool TAbstractInfoColonneBase::CompleterInfosCumul(std::uint32_t, TypeInfoCumul&, TypeInfosCell&) {
    // Unlike GetInfosCell, the neutral answer is true, with both structures left as they came.
    return true;
}

void TAbstractInfoColonneBase::DessinerCelluleOverlay(std::int32_t, std::int32_t, const TRect&,
                                                      TCanvas*, bool, bool& ARefresh) {
    // Written even though nothing is drawn, so the caller does not act on a value left from
    // before.
    ARefresh = false;
}

void TAbstractInfoColonneBase::DessinerCelluleTitre(std::int32_t, std::int32_t, TRect&,
                                                    TListKlxDrawState) {}

void TAbstractInfoColonneBase::DessinerCelluleCreation(std::int32_t, std::int32_t, TRect&,
                                                       TListKlxDrawState) {}

void TAbstractInfoColonneBase::AppliquerProcedureEdition(std::int32_t, std::int32_t,
                                                         TypeToucheDeValidation&, bool&) {}

TypeActionEdition TAbstractInfoColonneBase::GetActionEdition(std::uint32_t, std::int32_t) {
    return aeDblClick;
}

void TAbstractInfoColonneBase::DessinerFixedBottomRowTitre(std::int32_t, std::int32_t, const TRect&,
                                                           TListKlxDrawState) {}

void TAbstractInfoColonneBase::DessinerFixedBottomRow(std::int32_t, std::int32_t, const TRect&,
                                                      TListKlxDrawState) {}

void TAbstractInfoColonneBase::DoubleClickFixedBottomRow(std::int32_t, std::int32_t) {}

String TAbstractInfoColonneBase::HintFixedBottomRow(std::int32_t) {
    return {};
}

TCursor TAbstractInfoColonneBase::GetFixedBottomCursor(std::int32_t, std::int32_t, std::int32_t,
                                                       std::int32_t) {
    return crDefault;
}

void TAbstractInfoColonneBase::DessinerFixedRightColTitre(std::int32_t, std::int32_t, const TRect&,
                                                          TListKlxDrawState) {}

void TAbstractInfoColonneBase::DessinerFixedRightCol(std::int32_t, std::int32_t, const TRect&,
                                                     TListKlxDrawState) {}

void TAbstractInfoColonneBase::DoubleClickFixedRightCol(std::int32_t, std::int32_t) {}

String TAbstractInfoColonneBase::HintFixedRightCol(std::int32_t) {
    return {};
}

TCursor TAbstractInfoColonneBase::GetFixedRightCursor(std::int32_t, std::int32_t, std::int32_t,
                                                      std::int32_t) {
    return crDefault;
}

// Each title stands in for the other: an empty short title with the long title "Total" gives
// "Total" twice. The tests read the arguments, not the fields, so the order of the two lines does
// not matter.
void TAbstractInfoColonneBase::DefinirTitres(const String& ATitreCourt, const String& ATitreLong) {
    TitreCourt = ATitreCourt.empty() ? ATitreLong : ATitreCourt;
    TitreLong = ATitreLong.empty() ? ATitreCourt : ATitreLong;
}

// Looks at the cells from ADebut to the end, a negative start counting as 0. For levels 2, 0, 1 it
// gives 0 and 2 from the first cell, 0 and 1 from the second. A start past the end gives -1, -1
// and false.
bool TAbstractInfoColonneBase::GetNiveauxExtremes(std::int32_t ADebut, std::int32_t& AMin,
                                                  std::int32_t& AMax) const {
    AMin = -1;
    AMax = -1;
    const std::size_t debut = ADebut < 0 ? 0 : static_cast<std::size_t>(ADebut);
    for (std::size_t i = debut; i < FStatInfosCell.size(); ++i) {
        const std::int32_t niveau = FStatInfosCell[i].Level;
        // The first cell sets both bounds; compared with the initial -1, no level of 0 or more
        // could ever become the minimum.
        if (i == debut) {
            AMin = niveau;
            AMax = niveau;
        } else {
            AMin = std::min(AMin, niveau);
            AMax = std::max(AMax, niveau);
        }
    }
    // One negative level in the range is enough for false, though AMin and AMax then hold the
    // bounds found.
    return AMin >= 0;
}

// Picture and character share FTitrePicTxtPosition: whichever of the two title setters is called
// last decides the position for both. Neither removes what the other has set.
void TAbstractInfoColonneBase::ParametrerImageTitre(TGraphic* AImage, TPicTextPosition APosition) {
    FImage = AImage;
    FTitrePicTxtPosition = APosition;
}

void TAbstractInfoColonneBase::ParametrerOrnafontTitre(const TypeInfoChar& AOrnafont,
                                                       TPicTextPosition APosition) {
    FOrnafont = AOrnafont;
    FTitrePicTxtPosition = APosition;
}

void TAbstractInfoColonneBase::SetIsListBreaker(bool AValue) {
    FIsListBreaker = AValue;
    // One way, like SetFixed: passing false later does not turn the title line back on.
    if (AValue) DrawTitleLine = false;
}

void TAbstractInfoColonneBase::SetNombreDefaultChar(std::int32_t AValue) {
    FNombreDefaultChar = AValue;
    // Zero or a negative count is stored, but the other width settings and the current width stay
    // in force.
    if (AValue <= 0) return;
    // A positive count becomes the only source of the default width, so the numeric default and
    // the string are cleared before the width is computed.
    FLargeurDefautDPI96 = 0;
    ChaineLargeurInitialeUC.clear();
    // A width read back from the saved settings is kept: the new count then changes the default
    // and not the current width.
    if (!FLargeurLuePersistance) Largeur = GetLargeurDefaultAuDPI();
}

}  // namespace vx
