// The list panel's rows and selected rows: the row count, selecting and
// deselecting, and the data source's selection by keys, each forwarded to
// the engine; the tool buttons follow every change.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Rows -------------------------------------------------------------------

void TVXCustomSkinListe::SetNombreLignes(std::int32_t ANombre, std::int32_t AModeSelection,
                                         std::int32_t ALigneHaut) {
    // The engine tells an open search bar of the new rows (ContenuChange)
    // once they are counted.
    FGrille->SetNombreLignes(ANombre, AModeSelection, ALigneHaut);
    Actualiser();
    ActualiserEtatBoutons();
}

// --- Selected rows ----------------------------------------------------------

std::int32_t TVXCustomSkinListe::GetNombreSelections() const {
    return FGrille->GetNombreLignesSelectionnees();
}

std::uint32_t TVXCustomSkinListe::GetLigneSelectionnee(std::int32_t AIndice) const {
    return FGrille->GetLigneSelectionnee(AIndice);
}

TypeEnsemble<std::uint32_t> TVXCustomSkinListe::GetEnsembleSelection() const {
    return FGrille->LignesSelectionnees();
}

bool TVXCustomSkinListe::SelectionnerLigne(std::int32_t ALigne) {
    return FGrille->SelectionnerLigne(ALigne);
}

bool TVXCustomSkinListe::DeselectionnerLigne(std::int32_t ALigne) {
    return FGrille->DeselectionnerLigne(ALigne);
}

void TVXCustomSkinListe::ViderSelection() {
    FGrille->ViderSelection();
    ActualiserEtatBoutons();
}

void TVXCustomSkinListe::SelectionnerTout() {
    FGrille->ToutSelectionner();
}

void TVXCustomSkinListe::RendreSelectionVisible() {
    FGrille->RendreSelectionVisible();
}

void TVXCustomSkinListe::MemoriserSelection() {
    FGrille->MemoriserSelection();
}

// --- The data source's selection by keys ------------------------------------
// The engine's ISelectionManager answers: the panel is the same manager
// under another name, whatever the engine adds to its plain operations.

void TVXCustomSkinListe::SelectionnerCle(std::uint32_t ACle) {
    FGrille->GestionnaireSelection()->SelectionnerCle(ACle);
}

void TVXCustomSkinListe::SelectionnerCles(std::span<const std::uint32_t> ACles) {
    FGrille->GestionnaireSelection()->SelectionnerCles(ACles);
}

void TVXCustomSkinListe::SelectionnerChemin(std::span<const std::uint32_t> AChemin) {
    FGrille->GestionnaireSelection()->SelectionnerChemin(AChemin);
}

void TVXCustomSkinListe::SelectionnerChemins(std::span<const TClesArticle> AChemins) {
    FGrille->GestionnaireSelection()->SelectionnerChemins(AChemins);
}

std::uint32_t TVXCustomSkinListe::GetCleSelectionnee() const {
    return FGrille->GestionnaireSelection()->GetCleSelectionnee();
}

TClesArticle TVXCustomSkinListe::GetClesSelectionnees() const {
    return FGrille->GestionnaireSelection()->GetClesSelectionnees();
}

TClesArticle TVXCustomSkinListe::GetCheminSelectionne() const {
    return FGrille->GestionnaireSelection()->GetCheminSelectionne();
}

std::vector<TClesArticle> TVXCustomSkinListe::GetCheminsSelectionnes() const {
    return FGrille->GestionnaireSelection()->GetCheminsSelectionnes();
}

void TVXCustomSkinListe::MemoriserSelectionArbre() {
    FGrille->GestionnaireSelection()->MemoriserSelectionArbre();
}

void TVXCustomSkinListe::RestaurerSelection() {
    FGrille->GestionnaireSelection()->RestaurerSelection();
}

}  // namespace vx
