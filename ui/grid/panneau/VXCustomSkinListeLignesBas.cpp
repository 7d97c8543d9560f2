// The list panel's fixed bottom rows: their count and cells, their heights
// kept in step with the grid's, and what lies under a point of them. Their
// painting is in VXCustomSkinListeLignesBasPeinture.cpp.

#include <algorithm>
#include <memory>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Rows and cells -------------------------------------------------------------

std::int32_t TVXCustomSkinListe::NombreFixedBottomRows() const {
    return static_cast<std::int32_t>(FZonesFixes.LignesBas.size());
}

void TVXCustomSkinListe::SetNombreFixedBottomRows(std::int32_t ANombre) {
    auto& lignes = FZonesFixes.LignesBas;
    const auto nombre = static_cast<std::size_t>(std::max(ANombre, 0));
    if (nombre < lignes.size())
        lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(nombre), lignes.end());
    while (lignes.size() < nombre)
        lignes.push_back(std::make_unique<TypeFixedBottomRow>(*FGrille, *this));
    // Rows under the grid are totals a user copies with the list.
    PreparerBoutonExport();
    AjusterCellulesFixedBottomRows();
}

TypeFixedBottomRow& TVXCustomSkinListe::FixedBottomRow(std::int32_t AIndex) {
    return *FZonesFixes.LignesBas.at(static_cast<std::size_t>(AIndex));
}

void TVXCustomSkinListe::AjusterCellulesFixedBottomRows() {
    // The engine's step serves both fixed areas, whatever asked for it.
    FGrille->SynchroniserZonesFixes();
    Actualiser();
}

void TVXCustomSkinListe::SetNombreColonnesTitreBas(std::int32_t ANombre) {
    FZonesFixes.NombreColonnesTitreBas = std::max(ANombre, 0);
    Actualiser();
}

void TVXCustomSkinListe::RedimensionnerZonesFixes() {
    // Inside the layout: the bottom area's place is now known.
    if (FEnDisposition) {
        SetOriginesZonesFixes(GetOrigineFixedBottomRows(), FOrigineZoneFixeDroite);
        return;
    }
    // The engine's counts changed and it gave every row its cells: the rows
    // follow the grid's new columns. Without rows nothing moves.
    if (!FZonesFixes.LignesBas.empty()) Actualiser();
}

// --- Heights ----------------------------------------------------------------------

std::int32_t TVXCustomSkinListe::HauteurFixedBottomRows() const {
    std::int32_t hauteur = 0;
    for (const auto& ligne : FZonesFixes.LignesBas) hauteur += ligne->RowHeight();
    return hauteur;
}

void TVXCustomSkinListe::NoterHauteursParDefautFixedBottomRows() {
    for (const auto& ligne : FZonesFixes.LignesBas) ligne->SuivreHauteurParDefaut();
}

void TVXCustomSkinListe::SuivreHauteursFixedBottomRows() {
    NoterHauteursParDefautFixedBottomRows();
    FZonesFixesARepeindre = true;
    if (!FZonesFixes.LignesBas.empty()) Actualiser();
}

void TVXCustomSkinListe::SuivreLargeursFixedBottomRows() {
    FZonesFixesARepeindre = true;
    if (!FZonesFixes.LignesBas.empty()) Actualiser();
}

void TVXCustomSkinListe::SuivreDefilementFixedBottomRows() {
    if (FZonesFixes.LignesBas.empty()) return;
    FZonesFixesARepeindre = true;
    Invalidate();
}

// --- Under a point ----------------------------------------------------------------

TPoint TVXCustomSkinListe::GetOrigineFixedBottomRows() const {
    const TVelmontListe& g = *FGrille;
    if (ModeTableurStatistiques()) return TPoint{g.Left() - 1, g.Top() + g.Height() + 1};
    return TPoint{g.Options().Contient(goHorzLine) ? 0 : 1, g.Height() + 1};
}

TAbstractInfoColonne* TVXCustomSkinListe::GetCelluleFixedBottom(TPoint AP,
                                                                TListCoord& ACell) const {
    const std::int32_t titres = FZonesFixes.NombreColonnesTitreBas;
    const auto& lignes = FZonesFixes.LignesBas;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const auto& cellules = lignes[i]->Cells;
        const auto ligne = static_cast<std::int32_t>(i);
        if (titres > 0 && titres < static_cast<std::int32_t>(cellules.size()) &&
            cellules[static_cast<std::size_t>(titres)].TitleRect.Contient(AP)) {
            ACell = TListCoord{titres - 1, ligne};
            return FGrille->GetColonneGrille(titres - 1);
        }
        for (std::size_t j = 0; j < cellules.size(); ++j)
            if (cellules[j].Rect.Contient(AP)) {
                ACell = TListCoord{static_cast<std::int32_t>(j) - titres, ligne};
                return FGrille->GetColonneGrille(static_cast<std::int32_t>(j));
            }
    }
    ACell = TListCoord{-1, -1};
    return nullptr;
}

TDrawControl* TVXCustomSkinListe::GetDrawControlEnPosition(std::int32_t X, std::int32_t Y,
                                                           bool ATous) const {
    const TVelmontListe& g = *FGrille;
    for (std::int32_t i = 0; i < g.NombreControlesDessines(); ++i) {
        TDrawControl* controle = g.ControleDessine(i);
        if (!controle || !controle->GetVisible() || (!ATous && !controle->AvecSurvol())) continue;
        // A control of a fixed area stands in that area's own coordinates;
        // the grid's cells hold their controls themselves.
        TPoint origine;
        switch (static_cast<TypeDrawCtrlKind>(controle->GetKind())) {
            case dckFixedBottomCells:
                origine = GetOrigineFixedBottomRows();
                break;
            case dckFixedRightCells:
                origine = OrigineZoneFixeDroite();
                break;
            default:
                continue;
        }
        if (controle->ContientPoint(TPoint{X - origine.X, Y - origine.Y})) return controle;
    }
    return nullptr;
}

}  // namespace vx
