// The list panel's programming interface: its published properties, its
// tool buttons and stand-in scroll bars, and the operations that screens
// call, each forwarded to the engine.

#include <algorithm>
#include <cmath>
#include <vector>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Grid state -------------------------------------------------------------

std::int32_t TVXCustomSkinListe::ColCount() const {
    return FGrille->ColCount();
}

void TVXCustomSkinListe::SetColCount(std::int32_t AValue) {
    FGrille->SetColCount(AValue);
    // The horizontal bar follows the columns.
    Actualiser();
}

std::int32_t TVXCustomSkinListe::RowCount() const {
    return FGrille->RowCount();
}

void TVXCustomSkinListe::SetRowCount(std::int32_t AValue) {
    // The buttons follow in the row-count event.
    FGrille->SetRowCount(AValue);
}

std::int32_t TVXCustomSkinListe::FixedCols() const {
    return FGrille->FixedCols();
}

void TVXCustomSkinListe::SetFixedCols(std::int32_t AValue) {
    FGrille->SetFixedCols(AValue);
    Actualiser();
}

std::int32_t TVXCustomSkinListe::FixedRows() const {
    return FGrille->FixedRows();
}

void TVXCustomSkinListe::SetFixedRows(std::int32_t AValue) {
    FGrille->SetFixedRows(AValue);
    Actualiser();
    // The arrows never move a row onto a title row: which rows are titles
    // just changed.
    ActualiserEtatBoutons();
}

std::int32_t TVXCustomSkinListe::DefaultColWidth() const {
    return FGrille->DefaultColWidth();
}

void TVXCustomSkinListe::SetDefaultColWidth(std::int32_t AValue) {
    FGrille->SetDefaultColWidth(AValue);
}

std::int32_t TVXCustomSkinListe::DefaultMinColWidth() const {
    return FGrille->DefaultMinColWidth();
}

void TVXCustomSkinListe::SetDefaultMinColWidth(std::int32_t AValue) {
    FGrille->SetDefaultMinColWidth(AValue);
}

std::int32_t TVXCustomSkinListe::DefaultRowHeight() const {
    return FGrille->DefaultRowHeight();
}

void TVXCustomSkinListe::SetDefaultRowHeight(std::int32_t AValue) {
    FGrille->SetDefaultRowHeight(AValue);
}

std::int32_t TVXCustomSkinListe::ListLineWidth() const {
    return FGrille->ListLineWidth();
}

void TVXCustomSkinListe::SetListLineWidth(std::int32_t AValue) {
    FGrille->SetListLineWidth(AValue);
}

const TListOptions& TVXCustomSkinListe::Options() const {
    return FGrille->Options();
}

void TVXCustomSkinListe::SetOptions(const TListOptions& AValue) {
    FGrille->SetOptions(AValue);
}

const TKlxOptions& TVXCustomSkinListe::KlxOptions() const {
    return FGrille->KlxOptions();
}

void TVXCustomSkinListe::SetKlxOptions(const TKlxOptions& AValue) {
    FGrille->SetKlxOptions(AValue);
}

bool TVXCustomSkinListe::Editable() const {
    return FGrille->Editable();
}

void TVXCustomSkinListe::SetEditable(bool AValue) {
    FGrille->SetEditable(AValue);
}

// --- Captions, hints, cursors, shared export ---------------------------------

const String& TVXCustomSkinListe::LibelleCreationCourt() const {
    return FGrille->LibelleCreationCourt();
}

void TVXCustomSkinListe::SetLibelleCreationCourt(const String& AValue) {
    FGrille->SetLibellesCreation(AValue, FGrille->LibelleCreationLong());
}

const String& TVXCustomSkinListe::LibelleCreationLong() const {
    return FGrille->LibelleCreationLong();
}

void TVXCustomSkinListe::SetLibelleCreationLong(const String& AValue) {
    FGrille->SetLibellesCreation(FGrille->LibelleCreationCourt(), AValue);
}

TCursor TVXCustomSkinListe::CurseurGrille() const {
    return FGrille->Cursor;
}

void TVXCustomSkinListe::SetCurseurGrille(TCursor AValue) {
    FGrille->Cursor = AValue;
}

TCursor TVXCustomSkinListe::HintCursor() const {
    return FGrille->HintCursor();
}

void TVXCustomSkinListe::SetHintCursor(TCursor AValue) {
    FGrille->SetHintCursor(AValue);
}

TCursor TVXCustomSkinListe::NormalCursor() const {
    return FGrille->NormalCursor();
}

void TVXCustomSkinListe::SetNormalCursor(TCursor AValue) {
    FGrille->SetNormalCursor(AValue);
}

TCursor TVXCustomSkinListe::DragCursor() const {
    return FGrille->DragCursor();
}

void TVXCustomSkinListe::SetDragCursor(TCursor AValue) {
    FGrille->SetDragCursor(AValue);
}

void TVXCustomSkinListe::SetGestionExportCSVMultiListes(
    RefPtr<IGestionExportCSVMultiListes> AValue) {
    FGestionExportCSVMultiListes = std::move(AValue);
}

// --- The panel's part of the published events -------------------------------

void TVXCustomSkinListe::AvantRowCountChanged() {
    // The natural widths measured the old rows.
    FLargeursNaturelles.clear();
}

void TVXCustomSkinListe::AvantTailleColonneChangee() {
    FAscenseurH->ActualiserPlage();
}

void TVXCustomSkinListe::ApresColWidthsChanged() {
    // The bottom rows' picture is cut to the columns: it is made again, and
    // the layout follows the new widths.
    FZonesFixesARepeindre = true;
    Actualiser();
}

// --- Operations -------------------------------------------------------------

void TVXCustomSkinListe::SetInterfaceur(RefPtr<IInterfaceurListe> AInterfaceur) {
    // The table view is a developer's tool, offered while the structure
    // spy is on (hiding a button never shown makes none).
    if (AInterfaceur) SetAvecBouton(bVisuTableAff, OptionsLibrairies().EspionStructureVelmont);
    FGrille->SetInterfaceur(std::move(AInterfaceur));
}

IInterfaceurListe* TVXCustomSkinListe::GetInterfaceur() const {
    return FGrille->Interfaceur();
}

std::int32_t TVXCustomSkinListe::GetColWidth(std::int32_t ACol) const {
    return FGrille->GetColWidths(ACol);
}

void TVXCustomSkinListe::SetColWidth(std::int32_t ACol, std::int32_t AWidth) {
    FGrille->SetColWidth(ACol, AWidth);
}

std::int32_t TVXCustomSkinListe::GetRowHeight(std::int32_t ARow) const {
    return FGrille->GetRowHeights(ARow);
}

void TVXCustomSkinListe::SetRowHeight(std::int32_t ARow, std::int32_t AHeight) {
    FGrille->SetRowHeight(ARow, AHeight);
}

std::int32_t TVXCustomSkinListe::GetTopRow() const {
    return FGrille->TopRow();
}

void TVXCustomSkinListe::SetTopRow(std::int32_t ARow) {
    FGrille->SetTopRow(ARow);
}

std::int32_t TVXCustomSkinListe::GetLeftCol() const {
    return FGrille->LeftCol();
}

void TVXCustomSkinListe::SetLeftCol(std::int32_t ACol) {
    FGrille->SetLeftCol(ACol);
}

TColor TVXCustomSkinListe::GetCouleurLigneCreation() const {
    return FGrille->CouleurLigneCreation();
}

TRect TVXCustomSkinListe::GetCellRect(std::int32_t ACol, std::int32_t ARow, bool AClip) const {
    return FGrille->CellRect(ACol, ARow, AClip);
}

void TVXCustomSkinListe::CalcDrawInfo(TypeInfosDessin& AInfo) const {
    FGrille->CalcDrawInfo(AInfo);
}

TListCoord TVXCustomSkinListe::CalcCoordFromPoint(std::int32_t X, std::int32_t Y) const {
    return FGrille->CalcCoordFromPoint(X, Y);
}

TCanvas* TVXCustomSkinListe::GetCanvas() const {
    return FGrille->GetCanvasDessin();
}

// --- Managers ---------------------------------------------------------------

RefPtr<ISelectionManager> TVXCustomSkinListe::GestionnaireSelection() const {
    return FGrille->GestionnaireSelection();
}

RefPtr<IDrawControlManager> TVXCustomSkinListe::GestionnaireControlesDessines() const {
    return FGrille->GestionnaireControlesDessines();
}

// --- What the grid shows and how --------------------------------------------

bool TVXCustomSkinListe::GetAvecColonneCoche() const {
    return FGrille->ColonneCoche();
}

void TVXCustomSkinListe::SetAvecColonneCoche(bool AValue) {
    FGrille->SetColonneCoche(AValue);
    // The check boxes are drawn in the first column, which must not scroll
    // away.
    if (AValue && FGrille->FixedCols() < 1) FGrille->SetFixedCols(1);
    if (!FGrille->MajBloquee()) Invalidate();
}

std::int32_t TVXCustomSkinListe::NbColonnesFigees() const {
    const std::int32_t coche = FGrille->ColonneCoche() ? 1 : 0;
    return std::max(FGrille->FixedCols() - coche, 0);
}

void TVXCustomSkinListe::SetNbColonnesFigees(std::int32_t ANombre) {
    // The check column is a fixed column of its own: freezing no data
    // column must not let the check boxes scroll away.
    const std::int32_t coche = FGrille->ColonneCoche() ? 1 : 0;
    SetFixedCols(std::max(ANombre, 0) + coche);
}

bool TVXCustomSkinListe::ZoomAutorise() const {
    return FGrille->ZoomAutorise();
}

void TVXCustomSkinListe::SetZoomAutorise(bool AValue) {
    FGrille->SetZoomAutorise(AValue);
    FAscenseurH->ActualiserVisibilite();
}

void TVXCustomSkinListe::SetListeParametrable(TComponent* AListe) {
    FGrille->SetListeParametrable(AListe);
}

TColor TVXCustomSkinListe::GetCouleurEtat(const TListKlxDrawState& AEtat) const {
    return FGrille->CouleurFondEtat(AEtat);
}

TColor TVXCustomSkinListe::GetCouleurFocus() const {
    return FGrille->CouleurAccent();
}

}  // namespace vx
