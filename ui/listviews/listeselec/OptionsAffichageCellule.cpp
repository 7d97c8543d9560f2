/*
 * Prepares the drawing options that a content adjusts before a cell or a title is painted. Create
 * gives a record its row, its grid and the standard look; the content may then turn it into a
 * total, a grouping row or an HTML cell. Each of those calls overwrites part of the look, so finer
 * settings have to follow them. GetState finally turns the flags into the draw state the grid's
 * painters take. The title options gather a merge and a list of buttons.
 */
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// --- TypeOptionsAffichageCellule ---------------------------------------------

TypeOptionsAffichageCellule TypeOptionsAffichageCellule::Create(TVelmontListe* AListe,
                                                                std::int32_t ARang,
                                                                bool AFixedCell) {
    TypeOptionsAffichageCellule options;
    options.FListe = AListe;
    options.FRang = ARang;
    options.InitStandard();
    options.RowsViewAFusionner = {ARang, ARang};
    if (AFixedCell) {
        options.FFixedCell = true;
        // Comes after InitStandard, which would put the font colour back to TColor(0).
        options.FontColor = clDefault;
    }
    return options;
}

void TypeOptionsAffichageCellule::InitStandard() {
    FTypeCellule = caa_Standard;
    FAfficherEnHtml = false;
    FConserverFondCelluleHtml = true;
    HAlign = taLeftJustify;
    VAlign = vaTop;
    FontStyles = {};
    FontColor = TColor(0);
    FontColorMemeSurSelection = false;
    BrushStyle = bsSolid;
    Indentation = 0;
    MargeGauche = 0;
    DecalageDroiteTexte = -1;
}

void TypeOptionsAffichageCellule::InitTotal(TypeTotalStyle AStyle) {
    FTypeCellule = caa_Total;
    HAlign = taRightJustify;
    FTotalStyle = AStyle;
    FontStyles = TFontStyles{fsBold};
    FontColor = clDefault;
}

void TypeOptionsAffichageCellule::InitCumul(std::int32_t ANiveau, bool AEditable) {
    FTypeCellule = caa_Cumul;
    // Editability can be taken away here but not given: it starts False, so a content that wants
    // an editable grouping row sets EstEditable first.
    EstEditable = EstEditable && AEditable;
    HAlign = taLeftJustify;
    FTotalStyle = tsDarkTotal;
    FontStyles = TFontStyles{fsBold};
    FontColor = TColor(0);
    FusionLigneEntiere = true;
    // Level 2 gives CreateLevel the pair 2 and 3; asking for the same level again leaves the
    // record untouched.
    if (InfosCumul.FLevel != ANiveau)
        InfosCumul = TypeInfoCumul::CreateLevel(InfosCumul.FEstDeploye, ANiveau, ANiveau + 1,
                                                InfosCumul.DessinCumul);
    // The painter tests the fixed flag before the cell type, so a flag left set would draw a fixed
    // cell instead of the grouping row.
    FFixedCell = false;
}

void TypeOptionsAffichageCellule::AfficherHtml(bool AConserverFond) {
    FAfficherEnHtml = true;
    FConserverFondCelluleHtml = AConserverFond;
    if (AConserverFond) BrushStyle = bsClear;
}

TListKlxDrawState TypeOptionsAffichageCellule::GetState() const {
    TListKlxDrawState etat;
    if (FEstSelectionne) etat.Inclure(gdSelected);
    if (!EstEditable) etat.Inclure(gdNotEditable);
    // The grid counts its fixed rows too: with 2 of them, data row 0 is asked about as grid row 2.
    if (AlternerCouleurs && FListe)
        etat = FListe->AjouterEtatAlterne(FRang + FListe->FixedRows(), etat);
    if (FFixedCell) etat.Inclure(gdFixed);
    return etat;
}

// --- TypeOptionsAffichageTitre -----------------------------------------------

TypeOptionsAffichageTitre TypeOptionsAffichageTitre::Create() {
    return TypeOptionsAffichageTitre{};
}

// Records the merge for the title's drawing code, which works out the rectangle; a second call
// replaces the first.
void TypeOptionsAffichageTitre::FusionnerCellules(const std::vector<std::int32_t>& AColonnes,
                                                  std::int32_t ATopRow, std::int32_t ABottomRow) {
    FCelluleFusionnee = true;
    FColsContenuFusion = AColonnes;
    FTopRowFusion = ATopRow;
    FBottomRowFusion = ABottomRow;
}

void TypeOptionsAffichageTitre::AjouterBoutonParametres(const String& AHint,
                                                        TNotifyEvent AOnClick) {
    TypeBoutonCellule bouton;
    bouton.GenreBouton = GB_Parametre;
    bouton.Hint = AHint;
    bouton.OnClick = std::move(AOnClick);
    FBoutonsCellule.push_back(std::move(bouton));
}

void TypeOptionsAffichageTitre::AjouterBoutonPopup(TPopupMenu* APopupMenu, const String& AHint,
                                                   TNotifyEvent AOnClick) {
    TypeBoutonCellule bouton;
    bouton.GenreBouton = GB_Popup;
    bouton.PopupMenu = APopupMenu;
    bouton.Hint = AHint;
    bouton.OnClick = std::move(AOnClick);
    FBoutonsCellule.push_back(std::move(bouton));
}

}  // namespace vx
