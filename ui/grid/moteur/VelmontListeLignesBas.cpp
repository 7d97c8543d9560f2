// What the engine knows of its panel's fixed bottom rows: the default
// height they follow, and their texts, which their columns' descriptors
// draw on an export canvas as a cell's painter does for the copy.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/ProtectionFormules.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {

std::int32_t TVelmontListe::HauteurDefautAvantZoom() const {
    if (FNiveauZoom > 1 && !FHauteursZoomParLigne && !FHauteursAvantZoom.empty())
        return FHauteursAvantZoom.front();
    return FDefaultRowHeight;
}

TDrawControl* TVelmontListe::ControleDessine(std::int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= static_cast<std::int32_t>(FDrawControls.size())) return nullptr;
    return FDrawControls[static_cast<std::size_t>(AIndex)].get();
}

String TVelmontListe::TexteFixedBottom(const TZonesFixesPanneau& AZones, std::int32_t ALigne,
                                       std::int32_t ACol, bool ATitre) {
    if (ALigne < 0 || ALigne >= static_cast<std::int32_t>(AZones.LignesBas.size())) return {};
    const TypeFixedBottomRow& ligne = *AZones.LignesBas[static_cast<std::size_t>(ALigne)];
    // A row with fewer cells than columns has nothing in the others.
    if (ACol < 0 || ACol >= static_cast<std::int32_t>(ligne.Cells.size())) return {};
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (!colonne) return {};
    // Its own capture, the running export's canvas (if any) put back after.
    TCanvas& reel = FCanvasAlternatif ? *FCanvasAlternatif : FBitmap.Canvas();
    TCanvasExportCSV capture(reel, GetMargeCellule(), GetEcartElements(), meCSV);
    TCanvasExportCSV* precedente = FCanvasExport;
    SetCanvasExport(&capture);
    TGardeSortie restaurer([this, precedente] { SetCanvasExport(precedente); });
    const TRect rect{0, 0, GetColWidths(ACol), ligne.RowHeight()};
    capture.PrepareNextCellExportCSV(rect);
    const std::int32_t titres = std::max(AZones.NombreColonnesTitreBas, 0);
    const std::int32_t numero = ACol - titres;
    // As on screen: the first value cell is drawn in the title's state.
    const bool commeTitre = ATitre || (titres > 0 && numero == 0);
    const TListKlxDrawState etat =
        EtatCelluleFixedBottom(commeTitre, ACol < FFixedCols, colonne->Editable());
    if (ATitre)
        colonne->DessinerFixedBottomRowTitre(numero, ALigne, rect, etat);
    else
        colonne->DessinerFixedBottomRow(numero, ALigne, rect, etat);
    return capture.GetTexte();
}

String TVelmontListe::LigneFixedBottomExport(const TZonesFixesPanneau& AZones, std::int32_t ALigne,
                                             bool AProtegerFormules) {
    if (FColCount <= 0) return {};
    const std::int32_t titres = std::max(AZones.NombreColonnesTitreBas, 0);
    std::vector<String> champs(static_cast<std::size_t>(FColCount));
    if (titres > 0) {
        // The title is drawn by the first value column's descriptor, or by
        // the last column's when every column is a title column.
        const std::int32_t dernier = std::min(titres, FColCount) - 1;
        champs[static_cast<std::size_t>(dernier)] =
            TexteFixedBottom(AZones, ALigne, std::min(titres, FColCount - 1), true);
    }
    for (std::int32_t c = titres; c < FColCount; ++c)
        champs[static_cast<std::size_t>(c)] = TexteFixedBottom(AZones, ALigne, c, false);
    String texte;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i > 0) texte += u'\t';
        texte += AProtegerFormules ? ProtegerFormuleTableur(std::move(champs[i])) : champs[i];
    }
    return texte;
}

}  // namespace vx
