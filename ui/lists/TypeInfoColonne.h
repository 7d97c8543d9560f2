#pragma once
// TAbstractInfoColonneBase: one column of a list, independent of the grid
// that shows it: its name (the key of the column in saved layouts), its
// titles, its widths, whether it may be shown, edited or hidden, its
// borders, and the virtual operations through which the grid asks it for
// the content, the drawing, the hints and the edition of its cells and of
// the fixed bottom row and fixed right column.
//
// Every virtual operation has a neutral default, so that a concrete column
// overrides only what it draws:
//
//   class TColonneNom : public TAbstractInfoColonneBase {
//   public:
//       TColonneNom() : TAbstractInfoColonneBase(u"Nom", 120, u"Nom de l'élève") {}
//       bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
//                         TypeInfosCell& AInfosCell) override {
//           AInfosCell = TypeInfosCell::CreateStd(NomDe(ANumero), taLeftJustify, u"");
//           return true;
//       }
//   };
//
// Construction. Every constructor first runs InitialiserDefauts. It runs
// the base's defaults (C++ does not reach a derived override from a base
// constructor): a column with defaults of its own sets them in its own
// constructor, after the base's.
//
// Widths. Largeur is in pixels at the current DPI, LargeurMM the print
// width in tenths of a millimetre. A width in characters
// (NombreDefaultChar above 0) is turned into pixels by
// GetLargeurDefaultAuDPI, which the grid's column class gives; a width read
// from the user's saved layout (SetLargeurLuePersistance) is never
// recomputed.
//
// Names. A column's name is a key inside dotted paths of the saved layouts
// ("Nom.TailleEnPX"): a name holding "." would land its values in another
// column's subtree, so the constructors refuse it (EInvalidListOperation).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/icones/InfoChar.h"
#include "ui/lists/InfoCumul.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/TypeInfoColonne.vxd.h"
#include "ui/lists/TypesListeVelmont.vxd.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

class TCanvas;
class TGraphic;

VX_RESOURCESTRING(TypeInfoColonne_RS_NomAvecPoint,
                  u"Le nom de colonne « %s » est invalide : il ne peut pas contenir de point.");

// Whether a name can be a column's key in saved layouts: no "." (the
// separator of the layouts' paths).
bool NomColonneValide(StringView ANom);
// Raises EInvalidListOperation with TypeInfoColonne_RS_NomAvecPoint unless
// NomColonneValide.
void VerifierNomColonne(StringView ANom);

// The screen's shared objects handed to its columns, by class.
using TObjetsParClasse = std::unordered_map<TClass, TObject*>;

class TAbstractInfoColonneBase : public TObject {
public:
    // Width given in pixels.
    TAbstractInfoColonneBase(const String& ANom, const String& ATitreCourt,
                             const String& ATitreLong, std::int32_t ALargeur, const String& AHint,
                             bool AToujoursVisible, TGraphic* AImage = nullptr);
    // Width given in characters.
    TAbstractInfoColonneBase(const String& ANom, const String& ATitreCourt,
                             const String& ATitreLong, const String& AHint,
                             std::int32_t ANombreChar, bool AToujoursVisible,
                             TGraphic* AImage = nullptr);
    // Width from the extent of a sample text (measured by the grid).
    TAbstractInfoColonneBase(const String& ANom, const String& ATitreCourt,
                             const String& ATitreLong, const String& AChaineLargeur,
                             const String& AHint, bool AToujoursVisible,
                             TGraphic* AImage = nullptr);
    // No titles; width in pixels.
    TAbstractInfoColonneBase(const String& ANom, std::int32_t ALargeur, const String& AHint);

    // Minimum and maximum widths 3 and 100 characters, both borders, cell
    // and title lines drawn, picture right of a centred title, no glyph.
    virtual void InitialiserDefauts();
    // The canvas the column paints on: none here; the grid's column gives
    // the grid's current canvas (the export canvas while exporting).
    virtual TCanvas* GetCanvas() { return nullptr; }
    virtual bool GetEditable() { return FEditable; }
    // A fixed column does not scroll, so it can always be seen: it stops
    // being "always visible" (and does not become so again when unfixed).
    virtual void SetFixed(bool AValue);
    // The width in pixels of NombreDefaultChar characters at the current
    // DPI: 0 here.
    virtual std::int32_t GetLargeurDefaultAuDPI() { return 0; }

    // Grouping rows: whether the column lies in the row's indentation, or
    // carries the row's own cell.
    virtual bool EstColonneRetraitCumul(std::int32_t AColonne, const TypeInfoCumul& AInfosCumul);
    virtual bool EstColonneCelluleCumul(std::int32_t AColonne, const TypeInfoCumul& AInfosCumul);
    virtual void RecupererObjets(const TObjetsParClasse& AObjets);
    virtual String HintCelluleTitre() { return FDefaultHintCelluleTitre; }
    // The description of record ANumero's cell: False, none, here.
    virtual bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                              TypeInfosCell& AInfosCell);
    virtual void DessinerCellule(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                                 TListKlxDrawState AState);
    virtual void DessinerCumulPersonnalise(std::uint32_t ANumero, const TRect& ACellRect,
                                           const TRect& ALineRect, TListKlxDrawState AState,
                                           const TypeInfoCumul& AInfosCumul);
    // True: the grouping row is drawn as described.
    virtual bool CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                                     TypeInfosCell& ASpecialiserCell);
    // The column's own hover overlay of cell (ACol, ARow), drawn in ARect on
    // ACanvasOverlay (the window, over the copy of the grid's bitmap);
    // ARefresh: set when something was drawn, so that the grid wipes it once
    // the mouse leaves the cell. Nothing, and False, here.
    virtual void DessinerCelluleOverlay(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                        TCanvas* ACanvasOverlay, bool ASurLigneCreation,
                                        bool& ARefresh);
    virtual void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                                      TListKlxDrawState AState);
    // The cell of the creation row.
    virtual void DessinerCelluleCreation(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                                         TListKlxDrawState AState);
    virtual void AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                           TypeToucheDeValidation& AToucheFinale,
                                           bool& AContinuerEdition);
    virtual bool EditableAvecProcedureEdition() { return GetEditable(); }
    virtual TypeActionEdition GetActionEdition(std::uint32_t ANumero, std::int32_t ARang);

    virtual void DessinerFixedBottomRowTitre(std::int32_t ACol, std::int32_t ARow,
                                             const TRect& ATitleRect, TListKlxDrawState AState);
    virtual void DessinerFixedBottomRow(std::int32_t ACol, std::int32_t ARow,
                                        const TRect& ACellRect, TListKlxDrawState AState);
    virtual void DoubleClickFixedBottomRow(std::int32_t ACol, std::int32_t ARow);
    virtual String HintFixedBottomRow(std::int32_t ARow);
    virtual TCursor GetFixedBottomCursor(std::int32_t AX, std::int32_t AY, std::int32_t ACol,
                                         std::int32_t ARow);
    virtual void DessinerFixedRightColTitre(std::int32_t ACol, std::int32_t ARow,
                                            const TRect& ATitleRect, TListKlxDrawState AState);
    virtual void DessinerFixedRightCol(std::int32_t ACol, std::int32_t ARow, const TRect& ACellRect,
                                       TListKlxDrawState AState);
    virtual void DoubleClickFixedRightCol(std::int32_t ACol, std::int32_t ARow);
    virtual String HintFixedRightCol(std::int32_t ARow);
    virtual TCursor GetFixedRightCursor(std::int32_t AX, std::int32_t AY, std::int32_t ACol,
                                        std::int32_t ARow);

    // Stores both titles; an empty one takes the other's text.
    void DefinirTitres(const String& ATitreCourt, const String& ATitreLong);
    // The width now comes from the user's saved layout: default widths no
    // longer change Largeur.
    void SetLargeurLuePersistance() { FLargeurLuePersistance = true; }
    bool LargeurLuePersistance() const { return FLargeurLuePersistance; }
    // The smallest and largest Level of the kept cells from ADebut on (both
    // -1 when there is none); True when there is one.
    bool GetNiveauxExtremes(std::int32_t ADebut, std::int32_t& AMin, std::int32_t& AMax) const;
    void ParametrerImageTitre(TGraphic* AImage, TPicTextPosition APosition);
    void ParametrerOrnafontTitre(const TypeInfoChar& AOrnafont, TPicTextPosition APosition);

    bool IsListBreaker() const { return FIsListBreaker; }
    // A column that ends a block of columns draws no title line.
    void SetIsListBreaker(bool AValue);
    bool Editable() { return GetEditable(); }
    void SetEditable(bool AValue) { FEditable = AValue; }
    bool Fixed() const { return FFixed; }
    const TRect& DisplayRect() const { return FRect; }
    void SetDisplayRect(const TRect& ARect) { FRect = ARect; }
    std::int32_t NombreDefaultChar() const { return FNombreDefaultChar; }
    // Above 0: the width is in characters from now on (no 96-DPI width, no
    // sample text), and Largeur follows unless read from the saved layout.
    void SetNombreDefaultChar(std::int32_t AValue);
    std::int32_t LargeurDefaultAuDPI() { return GetLargeurDefaultAuDPI(); }
    std::int32_t LargeurDefautDPI96() const { return FLargeurDefautDPI96; }
    TGraphic* Image() const { return FImage; }
    const TypeInfoChar& Ornafont() const { return FOrnafont; }
    TPicTextPosition TitrePicTxtPosition() const { return FTitrePicTxtPosition; }

    std::int32_t NombreMinChar = 0;
    std::int32_t NombreMaxChar = 0;
    TypeInfosCell ChaineTypeCol;  // a typical cell, measured for the default width
    String Nom;
    std::int32_t Largeur = 0;
    std::int32_t LargeurMM = 0;  // tenths of a millimetre
    String ChaineLargeurInitialeUC;
    std::int32_t Numero = 0;
    bool Autorisee = false;
    String TitreCourt;
    String TitreLong;
    bool ToujoursVisible = false;
    TColonneBorders Borders;
    bool DrawLines = false;
    bool DrawTitleLine = false;
    bool Highlighted = false;
    TypeDrawCell FStatTypeCell = dwDefault;
    // The column's cells the grid keeps for statistics and levels.
    std::vector<TypeInfosCell> FStatInfosCell;
    bool Selected = false;

protected:
    bool FLargeurLuePersistance = false;
    std::int32_t FLargeurDefautDPI96 = 0;
    String FDefaultHintCelluleTitre;
    std::int32_t FNombreDefaultChar = 0;

private:
    // What every constructor does first.
    void Initialiser(const String& ANom, const String& ATitreCourt, const String& ATitreLong,
                     const String& AHint);

    bool FEditable = false;
    bool FFixed = false;
    TRect FRect;
    TGraphic* FImage = nullptr;  // not owned
    TypeInfoChar FOrnafont;
    TPicTextPosition FTitrePicTxtPosition = ptpLeftPicCenterTxt;
    bool FIsListBreaker = false;
};

}  // namespace vx
