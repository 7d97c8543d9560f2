// A column's width fitted to what its cells show, and the information of a
// column's cells, both read by painting the cells into the export canvas:
// the width a painter would use is the one measured.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/TypeCelluleDominant.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

// Without a column, a width between these many average characters.
constexpr std::int32_t kMinCharSansColonne = 3;
constexpr std::int32_t kMaxCharSansColonne = 100;

}  // namespace

std::int32_t TVelmontListe::LimiterLargeurColonne(std::int32_t ACol, std::int32_t AWidth) {
    ReinitialiserPoliceCanvas();
    const std::int32_t moyenne = std::max(GetCanvasDessin()->Metriques().LargeurMoyenne(), 1);
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (!colonne)
        return std::clamp(AWidth, kMinCharSansColonne * moyenne, kMaxCharSansColonne * moyenne);
    const std::int32_t minimum = std::max(colonne->NombreMinChar, 0) * moyenne;
    std::int32_t maximum = 0;
    if (colonne->NombreMaxChar > 0)
        maximum = colonne->NombreMaxChar * moyenne;
    else
        maximum = colonne->LargeurDefaultAuDPI();
    std::int32_t largeur = std::max(AWidth, minimum);
    if (maximum > 0) largeur = std::min(largeur, std::max(maximum, minimum));
    return largeur;
}

void TVelmontListe::LargeurLignesBasFixes(std::int32_t ACol, std::int32_t& AWidth,
                                          std::int32_t& ALargeurDispo) {
    ALargeurDispo = FListe ? FListe->LargeurDisponibleColonnes() : 0;
    const TZonesFixesPanneau* zones = FListe ? FListe->ZonesFixesExport() : nullptr;
    if (!zones || ACol < 0) return;
    // A title column has no value cell of its own: the merged title spans
    // several columns.
    if (ACol < zones->NombreColonnesTitreBas) return;
    TCanvas& canvas = *GetCanvasDessin();
    for (std::size_t i = 0; i < zones->LignesBas.size(); ++i)
        AWidth = std::max(AWidth, canvas.TextWidth(TexteFixedBottom(
                                      *zones, static_cast<std::int32_t>(i), ACol, false)));
}

std::int32_t TVelmontListe::AjusterLargeurColonne(std::int32_t ACol, bool AAppliquer) {
    if (ACol < 0 || ACol >= FColCount) return 0;
    std::int32_t largeur = 0;
    if (FListe && !FListe->DoCalcColWidth(ACol, largeur)) return 0;
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (largeur == 0 && colonne) largeur = colonne->LargeurDefaultAuDPI();

    const TCursor curseur = Screen::GetCursor();
    Screen::SetCursor(crHourGlass);
    TGardeSortie remettre([curseur] { Screen::SetCursor(curseur); });
    std::int32_t dispo = 0;
    if (largeur == 0) {
        // Asked from inside a running export (a panel event during a
        // copy), the measurement is refused: nothing changes.
        largeur = MesurerLargeurContenu(ACol);
        if (largeur < 0) return 0;
        LargeurLignesBasFixes(ACol, largeur, dispo);
    } else {
        std::int32_t ignoree = 0;
        LargeurLignesBasFixes(-1, ignoree, dispo);
    }
    if (largeur > 0) largeur = LimiterLargeurColonne(ACol, largeur) + 2 * GetMargeCellule();

    const std::int32_t hauteur = FDefaultRowHeight;
    if (!AAppliquer) return std::max(largeur, hauteur);
    largeur = std::max(largeur, hauteur);
    if (dispo > 0) largeur = std::min(largeur, std::max(dispo - hauteur, hauteur));
    if (largeur != GetColWidths(ACol))
        SetColWidth(ACol, largeur);
    else
        Invalidate();
    return largeur;
}

void TVelmontListe::CalculerInfosColonne(std::int32_t ACol) {
    if (ACol < 0 || ACol >= FColCount) return;
    TypeInfosDessin info;
    CalcDrawInfo(info, 65535, 65535);
    FCellulesColonne.clear();
    FTypeCellulesColonne = dwDefault;
    // Inside a running collection of cell contents its canvas serves;
    // inside any other export the pass is refused and leaves no cells.
    const bool propre = !EnInfoCellule();
    if (propre && !DebutExport(meInfosCell)) return;
    TGardeSortie fin([this, propre] {
        if (propre) FinExport();
    });
    bool lignesSignalees = false;
    for (std::int32_t r = 0; r < FRowCount; ++r) {
        if (r >= FFixedRows && FListe) {
            if (!lignesSignalees)
                FListe->DoDebutLignes(r);
            else
                FListe->DoLigneSuivante(r);
            lignesSignalees = true;
        }
        const TRect rect = CellRect(ACol, r, false);
        PreparerCelluleExport(rect);
        TypeInfosCell infos;
        // A title row keeps an empty record, which counts for no kind.
        if (r >= FFixedRows) DessinerCellule(info, ACol, r, rect, TListKlxDrawState(), infos);
        FCellulesColonne.push_back(std::move(infos));
    }
    if (lignesSignalees && FListe) FListe->DoFinLignes();
    FTypeCellulesColonne = TypeCelluleDominant(FCellulesColonne);
}

}  // namespace vx
