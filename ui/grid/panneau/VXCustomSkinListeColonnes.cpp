// The list panel's columns: adding and removing them, finding them by
// number, rank, position or name, their widths and visibility, and where
// they stand across the grid. Each forwards to the engine's three tables.

#include <algorithm>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Adding and removing ----------------------------------------------------

std::int32_t TVXCustomSkinListe::AjouterColonne(std::unique_ptr<TAbstractInfoColonne> AColonne) {
    // The caller gives up ownership here; to reach the column later, look it up by name or number.
    return FGrille->AjouterColonne(std::move(AColonne));
}

void TVXCustomSkinListe::SupprimerColonne(StringView ANom) {
    // The engine removes by number, so the name is resolved first; an unknown name removes
    // nothing.
    if (TAbstractInfoColonne* colonne = FGrille->GetColonneParNom(ANom))
        FGrille->SupprimerColonne(colonne->Numero);
}

void TVXCustomSkinListe::SupprimerColonnes() {
    // The panel has no fixed right columns of its own yet.
    FGrille->ViderColonnes();
}

void TVXCustomSkinListe::AppliquerColonnes() {
    FGrille->AppliquerColonnes();
}

// Each pair holds a column name and a flag, as the chooser dialog returns them from Choix().
void TVXCustomSkinListe::AppliquerChoixColonnes(
    const std::vector<std::pair<String, bool>>& AChoix) {
    FGrille->AppliquerDispositionColonnes(AChoix);
}

// --- Lookups ----------------------------------------------------------------

std::int32_t TVXCustomSkinListe::GetNombreColonnes() const {
    return FGrille->NombreColonnes();
}

// The result can be null, so callers such as DecrireColonnes test it before use. The pointer is
// borrowed: the column is not the caller's to delete.
TAbstractInfoColonne* TVXCustomSkinListe::GetColonneParNumero(std::int32_t ANumero) const {
    return FGrille->GetColonne(ANumero);
}

TAbstractInfoColonne* TVXCustomSkinListe::GetColonneParNom(StringView ANom) const {
    return FGrille->GetColonneParNom(ANom);
}

// Callers must check for a positive number before using it, as ChoisirColonnesTris does when it
// falls back on the column displayed at the position of the sort key.
std::int32_t TVXCustomSkinListe::GetNumeroColonneAffichee(std::int32_t APosition) const {
    return FGrille->GetNumeroColonneVisible(APosition);
}

std::int32_t TVXCustomSkinListe::GetNumeroColonneParRang(std::int32_t ARang) const {
    return FGrille->GetNumeroColonneOrdonnee(ARang);
}

std::int32_t TVXCustomSkinListe::GetNumeroColonne(StringView ANom) const {
    return FGrille->GetNumeroColonne(ANom);
}

// Counts from 1 among the displayed columns; DecrireColonnes takes any result that is not positive
// as a hidden column.
std::int32_t TVXCustomSkinListe::GetPositionColonne(std::int32_t ANumero) const {
    return FGrille->GetPositionVisible(ANumero);
}

// The rank is the place in the full column order and starts at 1, whereas GetPositionColonne
// speaks of the displayed columns.
std::int32_t TVXCustomSkinListe::GetRangColonne(std::int32_t ANumero) const {
    return FGrille->GetRangColonne(ANumero);
}

std::int32_t TVXCustomSkinListe::GetRangColonneParNom(StringView ANom) const {
    return FGrille->GetRangColonneParNom(ANom);
}

String TVXCustomSkinListe::GetNomColonne(std::int32_t ANumero) const {
    return FGrille->GetNomColonne(ANumero);
}

String TVXCustomSkinListe::GetNomColonneAffichee(std::int32_t APosition) const {
    return FGrille->GetNomColonneVisible(APosition);
}

// --- Order and visibility ---------------------------------------------------

void TVXCustomSkinListe::SetRangColonne(std::int32_t ANumero, std::int32_t ARang) {
    // Unlike the setter by name below, this one makes no test for an unchanged rank: every call
    // reaches the engine.
    FGrille->SetRangColonne(ANumero, ARang);
}

// The wanted rank is capped at the number of columns before the comparison. In a list of 8, asking
// rank 12 for the column already at rank 8 compares 8 with 8 and stops. Ranks below 1 are not
// adjusted here and go to the engine as they are.
void TVXCustomSkinListe::SetRangColonneParNom(StringView ANom, std::int32_t ARang) {
    // Already there: nothing is re-ranked or rebuilt.
    if (FGrille->GetRangColonneParNom(ANom) == std::min(ARang, FGrille->NombreColonnes())) return;
    FGrille->SetRangColonneParNom(ANom, ARang);
}

bool TVXCustomSkinListe::EstColonneVisible(std::int32_t ANumero) const {
    return FGrille->ColonneVisible(ANumero);
}

bool TVXCustomSkinListe::EstColonneVisibleParNom(StringView ANom) const {
    return FGrille->ColonneVisibleParNom(ANom);
}

// Showing a column relies on the engine's call alone; the extra refresh is for hiding.
void TVXCustomSkinListe::SetColonneVisibleParNom(StringView ANom, bool AVisible) {
    FGrille->SetColonneVisibleParNom(ANom, AVisible);
    // Even a refused hide: what depends on the displayed columns (the
    // layout, the bands' range) is read again.
    if (!AVisible) Actualiser();
}

// --- Widths -----------------------------------------------------------------

std::int32_t TVXCustomSkinListe::GetLargeurColonne(std::int32_t ANumero) const {
    return FGrille->GetLargeurColonne(ANumero);
}

std::int32_t TVXCustomSkinListe::GetLargeurColonneParNom(StringView ANom) const {
    return FGrille->GetLargeurColonneParNom(ANom);
}

void TVXCustomSkinListe::SetLargeurColonne(std::int32_t ANumero, std::int32_t ALargeur) {
    FGrille->SetLargeurColonne(ANumero, ALargeur);
}

void TVXCustomSkinListe::SetLargeurColonneParNom(StringView ANom, std::int32_t ALargeur) {
    FGrille->SetLargeurColonneParNom(ANom, ALargeur);
}

// --- Where the columns stand ------------------------------------------------

String TVXCustomSkinListe::GetNomColonneEnX(std::int32_t X) const {
    return FGrille->ColonneEnX(X);
}

std::int32_t TVXCustomSkinListe::GetXColonne(StringView ANom) const {
    return FGrille->XDeColonne(ANom);
}

// Turns an X on the scrolled grid into the X the same point would have with nothing scrolled. With
// one fixed column, LeftCol at 3, columns 1 and 2 of widths 80 and 60 and lines of 1, the shift is
// 81 + 61 = 142, so 250 becomes 392.
std::int32_t TVXCustomSkinListe::GetXSansDefilement(std::int32_t X) const {
    TypeInfosDessin info;
    // Must come first: it fills in both the end of the fixed columns and the line width used
    // below.
    FGrille->CalcDrawInfo(info);
    // The fixed columns do not scroll, so an X over them, their far edge included, is already
    // right.
    if (X <= info.FixeX) return X;
    // The columns scrolled out to the left, each with its line, stand
    // before X.
    std::int32_t defile = 0;
    // Starts after the fixed columns and stops before the first one shown; when the grid is not
    // scrolled the loop does not run and X comes back unchanged.
    for (std::int32_t c = FGrille->FixedCols(); c < FGrille->LeftCol(); ++c)
        defile += FGrille->GetColWidths(c) + info.LargeurLigneCol;
    return X + defile;
}

TRect TVXCustomSkinListe::GetRectCellule(std::int32_t ACol, std::int32_t ARow,
                                         bool AVisible) const {
    return FGrille->CellRect(ACol, ARow, AVisible);
}

TListCoord TVXCustomSkinListe::GetCelluleEnPosition(std::int32_t X, std::int32_t Y) const {
    return FGrille->CalcCoordFromPoint(X, Y);
}

// Computes the metrics for the size passed in, whereas GetXSansDefilement uses the overload that
// takes none.
void TVXCustomSkinListe::GetMetriques(TypeInfosDessin& AMetriques, std::int32_t AWidth,
                                      std::int32_t AHeight) const {
    FGrille->CalcDrawInfo(AMetriques, AWidth, AHeight);
}

}  // namespace vx
