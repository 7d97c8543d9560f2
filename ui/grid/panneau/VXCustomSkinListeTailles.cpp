// The sizes a list panel needs to show its rows and columns, for the
// screens that size themselves to their list.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Sizes ------------------------------------------------------------------

std::int32_t TVXCustomSkinListe::HorsLignes() const {
    const TVelmontListe& g = *FGrille;
    const std::int32_t ligne = g.Options().Contient(goHorzLine) ? g.ListLineWidth() : 0;
    // In the spreadsheet mode the column letters stand above the grid.
    const std::int32_t haut = FModeTableurStatistiques ? g.Top() : 1;
    const std::int32_t barre = FAscenseurH->Visible() ? FAscenseurH->Height() : 1;
    return haut + (g.RowCount() - 1) * ligne + barre;
}

std::int32_t TVXCustomSkinListe::HorsColonnes() const {
    const TVelmontListe& g = *FGrille;
    const std::int32_t ligne = g.Options().Contient(goVertLine) ? g.ListLineWidth() : 0;
    const std::int32_t gauche = FModeTableurStatistiques ? g.Left() : 1;
    const std::int32_t barre = FAscenseurV->Visible() ? FAscenseurV->Width() : 1;
    return gauche + (g.ColCount() - 1) * ligne + barre;
}

std::int32_t TVXCustomSkinListe::GetHauteurIdeale() const {
    std::int32_t hauteur = HorsLignes();
    for (std::int32_t r = 0; r < FGrille->RowCount(); ++r) hauteur += FGrille->GetRowHeights(r);
    return hauteur;
}

std::int32_t TVXCustomSkinListe::GetHauteurPourNombreLignes(std::int32_t ANombre) const {
    const TVelmontListe& g = *FGrille;
    const std::int32_t ligne = g.Options().Contient(goHorzLine) ? g.ListLineWidth() : 0;
    const std::int32_t barre = FAscenseurH->Visible() ? FAscenseurH->Height() : 1;
    return (ANombre - 1) * ligne + ANombre * g.DefaultRowHeight() + 1 + barre;
}

std::int32_t TVXCustomSkinListe::GetLargeurIdeale() const {
    std::int32_t largeur = HorsColonnes();
    for (std::int32_t c = 0; c < FGrille->ColCount(); ++c) largeur += FGrille->GetColWidths(c);
    return largeur;
}

std::int32_t TVXCustomSkinListe::GetLargeurColonneAjustee(std::int32_t ANumero) const {
    TAbstractInfoColonne* colonne = FGrille->GetColonne(ANumero);
    if (!colonne) return 0;
    return Width() + FGrille->GetLargeurColonne(ANumero) - GetLargeurIdeale();
}

}  // namespace vx
