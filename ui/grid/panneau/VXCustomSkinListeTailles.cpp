// The sizes a list panel needs to show its rows and columns, for the
// screens that size themselves to their list.

#include <algorithm>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

// The lines the grid draws between its rows and between its columns.
TypeInfosDessin LargeursLignes(const TVelmontListe& AGrille) {
    TypeInfosDessin info;
    AGrille.CalcLargeursLignes(info);
    return info;
}

}  // namespace

// --- What is not rows or columns --------------------------------------------

std::int32_t TVXCustomSkinListe::HorsLignes() const {
    const TVelmontListe& g = *FGrille;
    // In the spreadsheet mode the column letters stand above the grid.
    const std::int32_t haut = FModeTableurStatistiques ? g.Top() : 1;
    const std::int32_t barre = FAscenseurH->Visible() ? FAscenseurH->Height() : 1;
    return haut + (g.RowCount() - 1) * LargeursLignes(g).LargeurLigneLig + barre;
}

std::int32_t TVXCustomSkinListe::HorsColonnes() const {
    const TVelmontListe& g = *FGrille;
    const std::int32_t gauche = FModeTableurStatistiques ? g.Left() : 1;
    const std::int32_t barre = FAscenseurV->Visible() ? FAscenseurV->Width() : 1;
    return gauche + (g.ColCount() - 1) * LargeursLignes(g).LargeurLigneCol + barre;
}

// --- Heights ----------------------------------------------------------------

std::int32_t TVXCustomSkinListe::GetHauteurBoutons() const {
    if (!FAscenseurV->Visible()) return 0;
    // The bar's two arrows and the tool buttons above it.
    return 2 * FAscenseurV->ScrollBar()->Width() + FAscenseurV->HautSuivant();
}

std::int32_t TVXCustomSkinListe::GetHauteurFixedBottomRows() const {
    return HauteurFixedBottomRows();
}

std::int32_t TVXCustomSkinListe::GetHauteurMinimale() const {
    const std::int32_t minimum =
        GetHauteurBoutons() + (FAscenseurH->Visible() ? FAscenseurH->Height() : 0);
    std::int32_t hauteur = HorsLignes();
    for (std::int32_t r = 0; r < FGrille->RowCount(); ++r) {
        hauteur += FGrille->GetRowHeights(r);
        // Rows taller than the buttons: the buttons' height serves.
        if (hauteur > minimum) return minimum;
    }
    return std::max(hauteur + GetHauteurFixedBottomRows(), minimum);
}

std::int32_t TVXCustomSkinListe::GetHauteurIdeale() const {
    std::int32_t hauteur = HorsLignes() + GetHauteurFixedBottomRows();
    for (std::int32_t r = 0; r < FGrille->RowCount(); ++r) hauteur += FGrille->GetRowHeights(r);
    return std::max(hauteur, GetHauteurMinimale());
}

std::int32_t TVXCustomSkinListe::GetHauteurPourNombreLignes(std::int32_t ANombre) const {
    const TVelmontListe& g = *FGrille;
    const std::int32_t barre = FAscenseurH->Visible() ? FAscenseurH->Height() : 1;
    return (ANombre - 1) * LargeursLignes(g).LargeurLigneLig + ANombre * g.DefaultRowHeight() + 1 +
           barre;
}

// --- Widths -----------------------------------------------------------------

std::int32_t TVXCustomSkinListe::GetLargeurIdeale() const {
    std::int32_t largeur = HorsColonnes();
    for (std::int32_t c = 0; c < FGrille->ColCount(); ++c) largeur += FGrille->GetColWidths(c);
    return largeur;
}

std::int32_t TVXCustomSkinListe::GetLargeurColonneAjustee(std::int32_t ANumero) const {
    if (!FGrille->GetColonne(ANumero)) return 0;
    return Width() + FGrille->GetLargeurColonne(ANumero) - GetLargeurIdeale();
}

std::int32_t TVXCustomSkinListe::GetLargeurColonneAjusteeParNom(StringView ANom) const {
    TAbstractInfoColonne* colonne = FGrille->GetColonneParNom(ANom);
    return colonne ? GetLargeurColonneAjustee(colonne->Numero) : 0;
}

}  // namespace vx
