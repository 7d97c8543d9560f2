#pragma once
// The records in which a selection list's content says how a cell, a title
// cell or a cell's picture is drawn. The list's column makes a record with
// Create, hands it to the content (GetOptionsAffichageCellule,
// GetOptionsAffichageTitre, GetImageCellule...) which changes what it
// wants, then paints from it with the grid's painters.
//
//   bool GetOptionsAffichageCellule(TListeSelec&, std::int32_t AColonne, std::int32_t ARang,
//                                   TypeOptionsAffichageCellule& AOptions) override {
//       if (EstTotal(ARang)) AOptions.InitTotal(tsLightTotal);
//       return true;  // the cell's text is drawn
//   }

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/lists/InfoCumul.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/TypesListeVelmont.vxd.h"
#include "ui/listviews/selection/TypesListeSelec.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Plume.h"
#include "ui/window/Police.h"

namespace vx {

class TVelmontListe;
class TPopupMenu;

// A data cell.
struct TypeOptionsAffichageCellule {
    std::int32_t FRang = 0;           // data row the options are for
    TVelmontListe* FListe = nullptr;  // the grid (not owned)
    bool FFixedCell = false;
    TypeAffichageCellule FTypeCellule = caa_Standard;
    bool FAfficherEnHtml = false;
    // With HTML: the cell's normal background is painted first.
    bool FConserverFondCelluleHtml = false;
    TColor FCouleur;  // the swatch of a caa_Couleur cell
    bool FEstSelectionne = false;
    TypeTotalStyle FTotalStyle = tsDarkTotal;
    std::vector<TypeBoutonCellule> FBoutonsCellule;
    // The grid picks the alternate colour from the row.
    bool AlternerCouleurs = false;
    bool EstEditable = false;
    bool FusionLigneEntiere = false;  // the cell spans the whole row
    std::vector<std::int32_t> ColsContenuAFusionner;
    std::pair<std::int32_t, std::int32_t> RowsViewAFusionner{0, 0};  // first, last row
    TAlignment HAlign = taLeftJustify;
    TVerticalAlignment VAlign = vaTop;
    TFontStyles FontStyles;
    TColor FontColor;
    bool FontColorMemeSurSelection = false;
    TBrushStyle BrushStyle = bsSolid;       // bsClear: the background is not filled
    std::int32_t Indentation = 0;           // grouping levels of indent
    std::int32_t MargeGauche = 0;           // pixels
    std::int32_t MargeDroite = 0;           // pixels
    std::int32_t DecalageDroiteTexte = -1;  // -1: none
    // Row-height fitting ignores this cell's text.
    bool AppliquerHauteurLigneDefaut = false;
    TypeInfoCumul InfosCumul;
    TypeInfosCell SpecialiserCell;

    // Everything cleared, then the standard cell of row ARang of AListe;
    // a fixed cell takes the grid's default font colour.
    static TypeOptionsAffichageCellule Create(TVelmontListe* AListe, std::int32_t ARang,
                                              bool AFixedCell);
    void InitStandard();
    void InitTotal(TypeTotalStyle AStyle);
    // A grouping row's cell at level ANiveau, drawn across the row; it stays
    // editable only when AEditable. The grouping information is made again
    // only when its level changes (its expanded state is kept).
    void InitCumul(std::int32_t ANiveau, bool AEditable);
    // The text is HTML; AConserverFond: over the cell's normal background.
    void AfficherHtml(bool AConserverFond);
    // The grid's draw state of these options.
    TListKlxDrawState GetState() const;
};

// A title cell.
struct TypeOptionsAffichageTitre {
    bool FCelluleFusionnee = false;
    std::vector<std::int32_t> FColsContenuFusion;
    std::int32_t FBottomRowFusion = 0;  // title rows the merge spans
    std::int32_t FTopRowFusion = 0;
    std::vector<TypeBoutonCellule> FBoutonsCellule;
    bool FAfficherCoche = false;
    TypeCocheSelec FEtatCocheSelec = csPasDeCoche;
    String FTitreColBtnCle;  // the column's title in the column chooser
    TBrushStyle BrushStyle = bsSolid;

    static TypeOptionsAffichageTitre Create();
    void FusionnerCellules(const std::vector<std::int32_t>& AColonnes, std::int32_t ATopRow,
                           std::int32_t ABottomRow);
    void AjouterBoutonParametres(const String& AHint, TNotifyEvent AOnClick);
    void AjouterBoutonPopup(TPopupMenu* APopupMenu, const String& AHint, TNotifyEvent AOnClick);
};

// A picture or an icon-font glyph in a cell.
struct TypeOptionsAffichageImageCellule {
    TAlignment HAlign = taCenter;
    TVerticalAlignment VAlign = vaCenter;
    // The picture alone shows on screen; the cell's text is fetched only
    // for an export.
    bool TextePourExportCSVUniquement = false;
    // A title's picture stands in for words that do not fit: it is dropped
    // while the title's text fits beside it.
    bool ImageSiTexteTropLarge = false;
    TColor FontColor;
    String Hint;  // of the picture's clickable zone

    static TypeOptionsAffichageImageCellule Create() { return {}; }
};

}  // namespace vx
