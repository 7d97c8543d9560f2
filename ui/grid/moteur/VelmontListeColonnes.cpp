// The engine's column operations: adding, removing, showing, hiding,
// ordering, sizing and looking up column descriptors in its three tables.

#include <algorithm>

#include "foundation/core/Exception.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// The cell margin at 96 DPI.
constexpr std::int32_t kMargeCellule = 4;

}  // namespace

// --- Adding and removing ----------------------------------------------------

std::int32_t TVelmontListe::AjouterColonne(std::unique_ptr<TAbstractInfoColonne> APossession) {
    // The creation table takes ownership; the display-order and visible tables only borrow the
    // pointer, so a column must leave them before it leaves this one.
    TAbstractInfoColonne* AColonne = FColonnesOrdreCreation->Add(std::move(APossession));
    // Read after the insertion, so numbers start at 1 and match the position in the creation
    // table.
    AColonne->Numero = FColonnesOrdreCreation->Count();
    AColonne->KLXStringList = this;
    // A width restored from saved settings wins over the default one.
    if (!AColonne->LargeurLuePersistance()) AColonne->Largeur = AColonne->LargeurDefaultAuDPI();
    FColonnesOrdonnees->Add(AColonne);
    // Only an available column is shown: a fixed or unavailable one waits
    // in display order until it is shown.
    if (AColonne->Autorisee) FColonnesVisibles->Add(AColonne);
    FSequenceCreation.Append(AColonne->Numero);
    // Also the new column's number, taken before the grid is updated.
    const std::int32_t nombre = NombreColonnes();
    AppliquerColonnes();
    return nombre;
}

bool TVelmontListe::SupprimerColonne(std::int32_t ANumero) {
    TAbstractInfoColonne* colonne = GetColonne(ANumero);
    if (!colonne) return false;
    // Groups know their columns by name, so the name is removed while the descriptor still exists
    // to supply it.
    for (TGroupeColonne& groupe : FGroupesColonnes) groupe.NomsColonnes.erase(colonne->Nom);
    colonne->LibererStatistiques();
    // The borrowing tables let go first and the owning table last; the descriptor is not used
    // after that.
    FColonnesVisibles->Extract(colonne);
    FColonnesOrdonnees->Extract(colonne);
    FColonnesOrdreCreation->Supprimer(colonne);
    // Numbers stay continuous from 1: with four columns, removing number 2 turns 3 into 2 and 4
    // into 3. A number kept by a caller from before the removal may now mean another column.
    for (std::int32_t i = 0; i < FColonnesOrdreCreation->Count(); ++i)
        FColonnesOrdreCreation->Items(i)->Numero = i + 1;
    // The creation sequence follows the renumbering: the removed column
    // leaves it and the later ones keep pointing at the same columns.
    TypeListe<std::int32_t> sequence;
    // Removing column 2 from the sequence 3, 1, 2, 4 gives 2, 1, 3.
    for (const std::int32_t numero : FSequenceCreation)
        if (numero != ANumero) sequence.Append(numero > ANumero ? numero - 1 : numero);
    FSequenceCreation = sequence;
    // The grid's widths are given again from the descriptors: the columns
    // after the removed one move one place to the left.
    AppliquerColonnes();
    return true;
}

// Empties the tables only, borrowers before owner, and releases the statistics while the
// descriptors are still reachable. The grid's column count is left to the caller, as ViderColonnes
// does.
void TVelmontListe::LibererColonnes() {
    FColonnesVisibles->Clear();
    FColonnesOrdonnees->Clear();
    for (TAbstractInfoColonne* colonne : *FColonnesOrdreCreation) colonne->LibererStatistiques();
    FColonnesOrdreCreation->Clear();
}

void TVelmontListe::ViderColonnes() {
    LibererColonnes();
    FSequenceCreation.Clear();
    SetColCount(0);
    InitTopLeft();
    FGroupesColonnes.clear();
}

// --- Applying the tables to the grid ------------------------------------------

void TVelmontListe::AppliquerColonnes() {
    // The count comes first because the loop below gives one width per grid column and reads the
    // visible table at the same index.
    SetColCount(FColonnesVisibles->Count());
    // Inside an update already open, the widths are still given but the column work is marked as
    // pending, and the closing steps are left out. Otherwise this method opens and closes its own
    // update.
    const bool dejaBloquee = FMajBloquee;
    if (dejaBloquee)
        FMajEnAttente |= kMajColonnes;
    else
        DebutMaj();
    for (std::int32_t c = 0; c < FColCount; ++c) {
        try {
            SetColWidth(c, FColonnesVisibles->Items(c)->Largeur);
        } catch (const Exception&) {
            // One width refused leaves the others to be given.
        }
    }
    if (dejaBloquee) return;
    FinMaj();
    // Run after the update is closed, once the visible columns are settled, since the number of
    // title rows depends on which of them belong to a group.
    MajFixedRowsSelonGroupes();
    if (FListe) FListe->RevaliderTris();
}

void TVelmontListe::MajFixedRowsSelonGroupes() {
    if (!FLignesTitreSelonGroupes || FGroupesColonnes.empty()) return;
    // Stays at -1 when no group has a visible column; the sum below then leaves the title row
    // alone, plus the creation row if there is one. With groups on rows 0 and 1 and creation
    // allowed, it gives 1 + 2 + 1 = 4 fixed rows.
    std::int32_t ligneMax = -1;
    for (const TGroupeColonne& groupe : FGroupesColonnes)
        for (TAbstractInfoColonne* colonne : *FColonnesVisibles)
            if (groupe.NomsColonnes.count(colonne->Nom)) ligneMax = std::max(ligneMax, groupe.Row);
    // The group title rows, then the column-title row, then the creation
    // row.
    const std::int32_t fixes = ligneMax + 2 + (FKlxOptions.Contient(AvecCreation) ? 1 : 0);
    if (fixes == FFixedRows) return;
    // Taken before FFixedRows changes, so the data rows keep their number: 12 rows with 2 fixed
    // become 14 with 4 fixed.
    const std::int32_t lignesDonnees = FRowCount - FFixedRows;
    ChangeSize(FColCount, fixes + lignesDonnees);
    FFixedRows = fixes;
    // The old top row may now lie among the fixed rows, so the view starts again from its first
    // position.
    InitTopLeft();
    Invalidate();
}

void TVelmontListe::ReconstruireColonnesVisibles() {
    // Collected aside first, because the loop asks the visible table which columns it holds and
    // that table is emptied afterwards. The result follows display order and drops columns that
    // are no longer available.
    std::vector<TAbstractInfoColonne*> visibles;
    for (TAbstractInfoColonne* colonne : *FColonnesOrdonnees)
        if (colonne->Autorisee && FColonnesVisibles->IndexOf(colonne) >= 0)
            visibles.push_back(colonne);
    FColonnesVisibles->Clear();
    for (TAbstractInfoColonne* colonne : visibles) FColonnesVisibles->Add(colonne);
}

// --- Order ------------------------------------------------------------------

void TVelmontListe::SetRangColonne(std::int32_t ANumero, std::int32_t ARang) {
    TAbstractInfoColonne* colonne = GetColonne(ANumero);
    if (ARang <= 0 || !colonne) return;
    // Ranks start at 1 and count hidden columns too. One beyond the end means last: rank 9 among
    // five columns gives index 4.
    const std::int32_t cible = std::min(ARang, FColonnesOrdonnees->Count()) - 1;
    FColonnesOrdonnees->Move(FColonnesOrdonnees->IndexOf(colonne), cible);
    ReconstruireColonnesVisibles();
    AppliquerColonnes();
}

void TVelmontListe::SetRangColonneParNom(StringView ANom, std::int32_t ARang) {
    if (TAbstractInfoColonne* colonne = GetColonneParNom(ANom))
        SetRangColonne(colonne->Numero, ARang);
}

std::int32_t TVelmontListe::GetRangColonneParNom(StringView ANom) {
    TAbstractInfoColonne* colonne = FColonnesOrdonnees->GetByNom(ANom);
    return colonne ? FColonnesOrdonnees->IndexOf(colonne) + 1 : -1;
}

std::int32_t TVelmontListe::GetRangColonne(std::int32_t ANumero) {
    TAbstractInfoColonne* colonne = FColonnesOrdonnees->GetByNumero(ANumero);
    return colonne ? FColonnesOrdonnees->IndexOf(colonne) + 1 : -1;
}

// Tells three cases apart: -1 for an unknown number, a value below 1 for a hidden column, and
// otherwise the position counted from 1.
std::int32_t TVelmontListe::GetPositionVisible(std::int32_t ANumero) {
    TAbstractInfoColonne* colonne = GetColonne(ANumero);
    return colonne ? FColonnesVisibles->IndexOf(colonne) + 1 : -1;
}

// --- Visibility -------------------------------------------------------------

void TVelmontListe::SetColonneVisible(std::int32_t ANumero, bool AVisible) {
    TAbstractInfoColonne* colonne = GetColonne(ANumero);
    // Asking for the present state does nothing, so the tables are not rebuilt and the panel is
    // not told.
    if (!colonne || ColonneVisible(ANumero) == AVisible) return;
    if (AVisible) {
        if (!colonne->Autorisee) return;
        // Rebuilding puts it back at its display position.
        FColonnesVisibles->Add(colonne);
        // The column has to be in the visible table already, since rebuilding only reorders what
        // that table holds.
        ReconstruireColonnesVisibles();
        AppliquerColonnes();
        return;
    }
    if (colonne->ToujoursVisible) return;
    FColonnesVisibles->Extract(colonne);
    AppliquerColonnes();
    // The panel hears of it once the grid no longer shows the column. Showing one sends no such
    // call.
    FListe->ColonneMasquee(ANumero);
}

void TVelmontListe::SetColonneVisibleParNom(StringView ANom, bool AVisible) {
    if (TAbstractInfoColonne* colonne = GetColonneParNom(ANom))
        SetColonneVisible(colonne->Numero, AVisible);
}

bool TVelmontListe::ColonneVisible(std::int32_t ANumero) {
    return FColonnesVisibles->GetByNumero(ANumero) != nullptr;
}

bool TVelmontListe::ColonneVisibleParNom(StringView ANom) {
    return FColonnesVisibles->GetByNom(ANom) != nullptr;
}

// --- Widths -----------------------------------------------------------------

std::int32_t TVelmontListe::GetLargeurColonne(std::int32_t ANumero) {
    if (TAbstractInfoColonne* colonne = GetColonne(ANumero)) return colonne->Largeur;
    // An unknown number is taken as a grid position counted from 1, and the grid's own width
    // answers.
    return GetColWidths(ANumero - 1);
}

std::int32_t TVelmontListe::GetLargeurColonneParNom(StringView ANom) {
    if (TAbstractInfoColonne* colonne = GetColonneParNom(ANom)) return colonne->Largeur;
    // An unknown name gets the width of the first grid column.
    return GetColWidths(0);
}

void TVelmontListe::SetLargeurColonne(std::int32_t ANumero, std::int32_t ALargeur) {
    TAbstractInfoColonne* colonne = GetColonne(ANumero);
    if (!colonne) return;
    // A hidden column remembers its new width too, and AppliquerColonnes gives it to the grid when
    // the column is shown.
    colonne->Largeur = ALargeur;
    const std::int32_t position = FColonnesVisibles->IndexOf(colonne);
    if (position >= 0 && position < FColCount) SetColWidth(position, ALargeur);
}

void TVelmontListe::SetLargeurColonneParNom(StringView ANom, std::int32_t ALargeur) {
    if (TAbstractInfoColonne* colonne = GetColonneParNom(ANom))
        SetLargeurColonne(colonne->Numero, ALargeur);
}

void TVelmontListe::ReinitialiserLargeurs() {
    // Held until the end of the scope, so the widths change within one update. Hidden columns are
    // not visited and keep theirs.
    TVerrouMaj verrou(*this);
    for (std::int32_t c = 0; c < FColonnesVisibles->Count(); ++c) {
        TAbstractInfoColonne* colonne = FColonnesVisibles->Items(c);
        colonne->Largeur = colonne->LargeurDefaultAuDPI();
        if (c < FColCount) SetColWidth(c, colonne->Largeur);
    }
}

// The reverse of AppliquerColonnes: widths go from the grid back to the descriptors. During a
// blocked update nothing is copied, since the grid may then hold widths that are only partly
// given.
void TVelmontListe::RecopierLargeurs() {
    if (FMajBloquee) return;
    for (std::int32_t c = 0; c < std::min(FColCount, FColonnesVisibles->Count()); ++c) {
        TAbstractInfoColonne* colonne = FColonnesVisibles->Items(c);
        const std::int32_t largeur = GetColWidths(c);
        // The per-column event is raised only for widths that differ; the general one after the
        // loop is raised even if none did.
        if (colonne->Largeur == largeur) continue;
        colonne->Largeur = largeur;
        FListe->DoTailleColonneChangee(colonne->Numero);
    }
    FListe->DoColWidthsChanged();
}

std::int32_t TVelmontListe::LargeurColonneCoche() {
    if (!FColonneCoche) return 0;
    // The check column is taken to be the first grid column, and its separating line counts in the
    // width.
    return GetColWidths(0) + FGridLineWidth;
}

String TVelmontListe::ColonneEnX(std::int32_t AX) {
    const std::int32_t nombre = FColonnesVisibles->Count();
    if (AX < 0 || nombre == 0) return {};
    std::int32_t x = 0;
    for (std::int32_t c = 0; c < nombre; ++c) {
        // Each column ends with its line: with widths 50 and 80 and a line of 1, the limits are 51
        // and 132, so 51 still belongs to the first column and 52 to the second. Scrolling is not
        // taken into account.
        x += GetColWidths(c) + FGridLineWidth;
        if (x >= AX) return FColonnesVisibles->Items(c)->Nom;
    }
    // A point past the last column belongs to that column, so only a negative X or an empty table
    // gives no name.
    return FColonnesVisibles->Items(nombre - 1)->Nom;
}

std::int32_t TVelmontListe::XDeColonne(StringView ANom) {
    // With widths 50 and 80 and a line of 1, the second column starts at 1 + 51 = 52. A name that
    // is not visible runs through the whole loop and gives the end of the last column, 133.
    std::int32_t x = FGridLineWidth;
    for (std::int32_t c = 0; c < FColonnesVisibles->Count(); ++c) {
        if (FColonnesVisibles->Items(c)->Nom == ANom) break;
        x += GetColWidths(c) + FGridLineWidth;
    }
    return x;
}

// --- Lookups ----------------------------------------------------------------

std::int32_t TVelmontListe::GetNumeroColonne(StringView ANom) {
    TAbstractInfoColonne* colonne = GetColonneParNom(ANom);
    return colonne ? colonne->Numero : -1;
}

String TVelmontListe::GetNomColonne(std::int32_t ANumero) {
    TAbstractInfoColonne* colonne = GetColonne(ANumero);
    return colonne ? colonne->Nom : String();
}

String TVelmontListe::GetNomColonneVisible(std::int32_t APosition) {
    TAbstractInfoColonne* colonne = GetColonneVisible(APosition);
    return colonne ? colonne->Nom : String();
}

// Numbers are those given at creation, independent of display order and visibility, so hidden
// columns are found as well.
TAbstractInfoColonne* TVelmontListe::GetColonne(std::int32_t ANumero) {
    return FColonnesOrdreCreation->GetByNumero(ANumero);
}

TAbstractInfoColonne* TVelmontListe::GetColonneParNom(StringView ANom) {
    return FColonnesOrdreCreation->GetByNom(ANom);
}

TAbstractInfoColonne* TVelmontListe::GetColonneOrdonnee(std::int32_t AIndex) {
    return FColonnesOrdonnees->Items(AIndex);
}

// Counts from 0 like the grid's columns, where GetColonneVisible counts from 1.
TAbstractInfoColonne* TVelmontListe::GetColonneGrille(std::int32_t ACol) {
    return FColonnesVisibles->Items(ACol);
}

TAbstractInfoColonne* TVelmontListe::GetColonneVisible(std::int32_t APosition) {
    return FColonnesVisibles->Items(APosition - 1);
}

TAbstractInfoColonne* TVelmontListe::GetColonneVisibleParNom(StringView ANom) {
    return FColonnesVisibles->GetByNom(ANom);
}

std::int32_t TVelmontListe::GetNumeroColonneVisible(std::int32_t APosition) {
    TAbstractInfoColonne* colonne = GetColonneVisible(APosition);
    return colonne ? colonne->Numero : -1;
}

std::int32_t TVelmontListe::GetNumeroColonneOrdonnee(std::int32_t APosition) {
    TAbstractInfoColonne* colonne = FColonnesOrdonnees->Items(APosition - 1);
    return colonne ? colonne->Numero : -1;
}

std::int32_t TVelmontListe::NombreColonnes() {
    return FColonnesOrdreCreation->Count();
}

// --- Creation sequence, groups, measures --------------------------------------

void TVelmontListe::DefinirSequenceCreation(std::int32_t ANumero, std::int32_t APosition) {
    // Positions count from 1; one outside the sequence is ignored, so this replaces entries and
    // never lengthens it.
    if (APosition >= 1 && APosition <= FSequenceCreation.Count())
        FSequenceCreation.SetValue(APosition - 1, ANumero);
}

bool TVelmontListe::AvecGroupesColonnes() {
    return !FGroupesColonnes.empty();
}

void TVelmontListe::SetAvecGroupesColonnes(bool AValue) {
    // Groups are in use as soon as one exists, so true has nothing to do and false discards them
    // all.
    if (!AValue) FGroupesColonnes.clear();
}

std::int32_t TVelmontListe::MargeCellule() {
    return VXDPI::ValeurSelonDPIDonne(kMargeCellule, CurrentPPI());
}

void TVelmontListe::ReinitialiserPoliceCanvas() {
    TCanvas& canvas = *GetCanvasDessin();
    canvas.Font = Font();
    // The height is scaled from the control's font and not from the canvas's, so repeated calls do
    // not multiply the zoom. The cast drops the fraction: a height of -11 at 1.5 gives -16.
    if (FRapportZoomTexte != 1.0)
        canvas.Font.SetHeight(static_cast<int>(Font().Height() * FRapportZoomTexte));
    // Bold or italic left by an earlier paint would distort the average character width that
    // LimiterLargeurColonne reads next.
    canvas.Font.SetStyle({});
}

}  // namespace vx

namespace vx {

void TVelmontListe::RetirerControleDessine(TDrawControl* AControl) {
    const auto it =
        std::find_if(FDrawControls.begin(), FDrawControls.end(),
                     [AControl](const Possede<TDrawControl>& c) { return c.get() == AControl; });
    // A control the grid does not own is left alone, and none of the references below are touched.
    if (it == FDrawControls.end()) return;
    if (FDrawControlSurvole == AControl) FDrawControlSurvole = nullptr;
    if (FDrawControlCapture == AControl) FDrawControlCapture = nullptr;
    // The panel hovers the controls of its own areas and keeps the one
    // under its mouse.
    if (FListe) FListe->OublierControleDessine(AControl);
    // Out of the list first: a destructor that calls back into the grid
    // (a combo box hiding the shared list) sees a whole list without it.
    Possede<TDrawControl> controle = std::move(*it);
    // Only the emptied holder is erased. The control itself lives on in the local variable while
    // the remaining references are cleared, and is freed on return unless a running dispatch keeps
    // it.
    FDrawControls.erase(it);
    // A group's title keeps no address of a freed button.
    for (TGroupeColonne& groupe : FGroupesColonnes)
        for (TDrawControl** bouton : {&groupe.BtnParametres, &groupe.BtnAction, &groupe.BtnPopup})
            if (*bouton == AControl) *bouton = nullptr;
    // Removed from its own event's handler: freed once the dispatch returns.
    if (FDispatchControle > 0) FControlesRetires.push_back(std::move(controle));
}

}  // namespace vx
