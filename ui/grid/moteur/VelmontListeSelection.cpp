// The selection model: what may be selected, the row set and the cell
// list, the click rule, and what the data source selects by keys.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below.

bool TVelmontListe::PeutSelectionnerCellule(const TListCoord& ACoord, bool AVerifierColonneFixe) {
    return PeutAtteindreCellule(ACoord, AVerifierColonneFixe);
}

bool TVelmontListe::PeutAtteindreCellule(const TListCoord& ACoord, bool AVerifierColonneFixe) {
    if (FKlxOptions.Contient(SansSelection)) return false;
    if (ACoord.Y < FFixedRows || ACoord.Y >= FRowCount) return false;
    if (GetRowHeights(ACoord.Y) == 0) return false;
    return !AVerifierColonneFixe || ACoord.X >= FFixedCols ||
           FKlxOptions.Contient(AvecSelectionFixedCol);
}

void TVelmontListe::AffecterSelectionLignes(const TypeEnsemble<std::uint32_t>& ASelection) {
    FLignesSelectionnees = ASelection;
    FCellulesSelectionnees.clear();
    FListe->NotifierChangementSelection();
}

void TVelmontListe::SelectionnerUniquementLigne(const TListCoord& ACoord) {
    if (ACoord.Y < FFixedRows || !PeutSelectionnerCellule(ACoord, true)) return;
    TypeEnsemble<std::uint32_t> ensemble;
    ensemble.Add(static_cast<std::uint32_t>(ACoord.Y - FFixedRows + 1));
    AffecterSelectionLignes(ensemble);
    FocusCell(ACoord.X, ACoord.Y, false);
}

void TVelmontListe::SelectionnerUniquementCellule(const TListCoord& ACoord) {
    FLignesSelectionnees.Clear();
    FCellulesSelectionnees.assign(1, ACoord);
    FocusCell(ACoord.X, ACoord.Y, false);
    FListe->NotifierChangementSelection();
}

void TVelmontListe::SelectionnerBlocCellules(const TListCoord&, const TListCoord& ACible) {
    SelectionnerUniquementCellule(ACible);
}

void TVelmontListe::EtendreSelectionLignes(const TListCoord& ACoord) {
    SelectionnerUniquementLigne(ACoord);
}

void TVelmontListe::BasculerSelectionLigne(const TListCoord& ACoord) {
    SelectionnerUniquementLigne(ACoord);
}

bool TVelmontListe::SelectionnerAuClic(const TListCoord& ACoord, TShiftState) {
    if (ACoord.Y < FFixedRows) return false;
    SelectionnerUniquementLigne(ACoord);
    return true;
}

bool TVelmontListe::SelectionnerLigne(std::int32_t ALigne) {
    if (ALigne <= 0) return false;
    return FLignesSelectionnees.Add(static_cast<std::uint32_t>(ALigne));
}

bool TVelmontListe::DeselectionnerLigne(std::int32_t ALigne) {
    if (ALigne <= 0) return false;
    return FLignesSelectionnees.Remove(static_cast<std::uint32_t>(ALigne));
}

void TVelmontListe::SelectionnerLignes(std::span<const std::int32_t> ALignes) {
    FLignesSelectionnees.Clear();
    for (std::int32_t ligne : ALignes) SelectionnerLigne(ligne);
    Invalidate();
}

void TVelmontListe::ViderSelection() {
    FLignesSelectionnees.Clear();
}

void TVelmontListe::AnnulerSelection() {
    AffecterSelectionLignes({});
}

void TVelmontListe::ToutSelectionner() {}

std::uint32_t TVelmontListe::GetLigneSelectionnee(std::int32_t AIndice) {
    if (AIndice <= 0 || AIndice > FLignesSelectionnees.Count()) return 0;
    return FLignesSelectionnees[AIndice - 1];
}

std::int32_t TVelmontListe::GetNombreLignesSelectionnees() const {
    return FLignesSelectionnees.Count();
}

bool TVelmontListe::EstLigneSelectionnee(std::int32_t ALigne) const {
    return ALigne > 0 && FLignesSelectionnees.Contains(static_cast<std::uint32_t>(ALigne));
}

void TVelmontListe::RendreSelectionVisible() {}

void TVelmontListe::EffacerSelectionColonnes() {}

bool TVelmontListe::LigneSelectionnableSuivante(TListCoord& ACoord) {
    for (std::int32_t r = ACoord.Y + 1; r < FRowCount; ++r)
        if (PeutSelectionnerCellule({ACoord.X, r}, false)) {
            ACoord.Y = r;
            return true;
        }
    return false;
}

bool TVelmontListe::LigneSelectionnablePrecedente(TListCoord& ACoord) {
    for (std::int32_t r = ACoord.Y - 1; r >= FFixedRows; --r)
        if (PeutSelectionnerCellule({ACoord.X, r}, false)) {
            ACoord.Y = r;
            return true;
        }
    return false;
}

void TVelmontListe::DefinirSelectionColonne(std::int32_t, bool) {}

void TVelmontListe::SelectionnerUniquementColonne(std::int32_t) {}

void TVelmontListe::SelectionnerBlocColonnes(std::int32_t, std::int32_t) {}

void TVelmontListe::DemanderSuppressionSelection() {}

void TVelmontListe::GetInfosCelluleCapturee(TypeInfosCell&, const TypeInfosDessin&,
                                            const TListCoord&, std::int32_t) {}

std::vector<TypeInfosCell> TVelmontListe::GetInfosCellulesSelectionnees() {
    return {};
}

void TVelmontListe::NotifierSelectionTableur() {}

RefPtr<ISelectionManager> TVelmontListe::GestionnaireSelection() {
    return nullptr;
}

std::uint32_t TVelmontListe::GetCleSelectionnee() {
    return 0;
}

TClesArticle TVelmontListe::GetClesSelectionnees() {
    return {};
}

TClesArticle TVelmontListe::GetCheminSelectionne() {
    return {};
}

std::vector<TClesArticle> TVelmontListe::GetCheminsSelectionnes() {
    return {};
}

void TVelmontListe::SelectionnerCle(std::uint32_t) {}

void TVelmontListe::SelectionnerCles(std::span<const std::uint32_t>) {}

void TVelmontListe::SelectionnerChemin(std::span<const std::uint32_t>) {}

void TVelmontListe::SelectionnerChemins(std::span<const TClesArticle>) {}

}  // namespace vx
