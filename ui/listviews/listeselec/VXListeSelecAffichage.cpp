// The selection list's operations for its cells' display: merged cells,
// editability of a cell, clickable zones of pictures and glyphs.
#include <cstdlib>

#include "foundation/text/Format.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

// Works out what a merged cell covers, whether a cell may be edited, and where its clickable zones
// lie. The merge methods read the same options: a whole-row merge wins over a group of columns,
// and a row range applies only when its two bounds differ. Rectangle and column arguments are both
// input and output, so a caller passes the plain cell and gets back the merged area with its
// leading column. Clickable zones live in a map keyed by column and row, shared by the methods
// that place and empty them.
bool TListeSelec::CalculerRectFusion(std::int32_t ALigne, TRect& ARect, std::int32_t& AColonne,
                                     const TypeOptionsAffichageCellule& AOptions) {
    bool contient = true;
    if (AOptions.FusionLigneEntiere) {
        ARect = GetRectLigne(ALigne);
        if (FColonnesAffichees.Count() > 0) AColonne = FColonnesAffichees[0];
    } else if (!AOptions.ColsContenuAFusionner.empty()) {
        contient =
            TrouverFusionContenant(AOptions.ColsContenuAFusionner, ALigne, ALigne, ARect, AColonne);
    }
    const auto [premiere, derniere] = AOptions.RowsViewAFusionner;
    if (premiere != derniere) {
        std::vector<TRect> rects;
        std::vector<std::int32_t> premieres;
        // Runs after the column step, so AColonne may already be the group's leading column; only
        // the vertical bounds are taken, which keeps the merged width.
        GetRectsColonnes(rects, {AColonne}, premiere, derniere, premieres);
        if (!rects.empty()) {
            ARect.Top = rects.front().Top;
            ARect.Bottom = rects.front().Bottom;
        }
    }
    return contient;
}

bool TListeSelec::TrouverFusionContenant(const std::vector<std::int32_t>& AColonnes,
                                         std::int32_t ALigneDebut, std::int32_t ALigneFin,
                                         TRect& ARect, std::int32_t& AColonne) {
    std::vector<TRect> rects;
    std::vector<std::int32_t> premieres;
    GetRectsColonnes(rects, AColonnes, ALigneDebut, ALigneFin, premieres);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Containment is horizontal only: a cell spanning 100 to 150 fits a group spanning 80 to
        // 200, but not one starting at 120.
        if (rects[i].Left > ARect.Left || ARect.Right > rects[i].Right) continue;
        ARect = rects[i];
        AColonne = GetColonneDeColonneGrille(premieres[i]);
        return true;
    }
    return false;
}

std::int32_t TListeSelec::GetLargeurCelluleFusionnee(std::int32_t ALigne, std::int32_t& AColonne,
                                                     const TypeOptionsAffichageCellule& AOptions) {
    (void)ALigne;
    if (AOptions.FusionLigneEntiere) {
        std::int32_t largeur = 0;
        // Fixed widths are stored negative, hence the absolute value: 80, -50 and 30 add up to
        // 160.
        for (const std::int32_t colonne : FColonnesAffichees)
            largeur += std::abs(GetLargeurCourante(colonne));
        if (FColonnesAffichees.Count() > 0) AColonne = FColonnesAffichees[0];
        return largeur;
    }
    if (!AOptions.ColsContenuAFusionner.empty())
        return GetLargeurGroupeColonne(AOptions.ColsContenuAFusionner, AColonne);
    return std::abs(GetLargeurCourante(AColonne));
}

// The first row of a merged range carries the height of all. With rows 4 to 6 of heights 20, 20
// and 30, row 4 returns 70 with a supplement of 50, while rows 5 and 6 return their own height and
// are flagged as covered.
std::int32_t TListeSelec::GetHauteurLigneFusionnee(std::int32_t ALigne,
                                                   const TypeOptionsAffichageCellule& AOptions,
                                                   std::int32_t& ASupplement, bool& ACouverte) {
    ASupplement = 0;
    ACouverte = false;
    if (!FContenu) return 0;
    std::int32_t hauteur = FContenu->GetHauteurLigne(this, ALigne);
    const auto [premiere, derniere] = AOptions.RowsViewAFusionner;
    if (premiere == derniere) return hauteur;
    if (ALigne == premiere) {
        for (std::int32_t ligne = premiere + 1; ligne <= derniere; ++ligne)
            ASupplement += FContenu->GetHauteurLigne(this, ligne);
        hauteur += ASupplement;
    } else if (ALigne > premiere && ALigne <= derniere) {
        ACouverte = true;
    }
    return hauteur;
}

bool TListeSelec::EstCelluleEditable(std::int32_t AColonne, std::int32_t ALigne) {
    if (!FContenu || !Enabled() || FOptions.Contient(cSelecLectureSeule)) return false;
    if (!FOptions.Contient(cSelecEditableDoubleClic) && !FOptions.Contient(cSelecEditableCrayon))
        return false;
    // The content is asked last, and only for columns declared editable.
    return FColonnesEditables.Contains(AColonne) &&
           !FContenu->EstEnLectureSeule(this, AColonne, ALigne);
}

void TListeSelec::PlacerZoneCliquable(std::int32_t AColonne, std::int32_t ALigne,
                                      const String& AHint, const TRect& ARect) {
    if (AHint.empty() || FMoteurListe->EstCanvasExport()) return;
    // The lookup inserts a null entry for a new cell; if the grid then returns no zone, the entry
    // stays null and the next call tries again.
    TTransparentZoneClick*& zone = FZonesCliquables[{AColonne, ALigne}];
    if (!zone) {
        zone = FMoteurListe->AjouterZoneClic(Format(u"%d %d", {AColonne, ALigne}), AHint, {},
                                             dckInnerCells);
        if (!zone) return;
    }
    // A reused zone may carry an older hint and position, so both are set on each call.
    zone->SetHint(AHint);
    zone->SetZoneRect(ARect);
}

void TListeSelec::ViderZonesCliquables() {
    // The grid owns the zones: they leave it with the list's references.
    for (const auto& [cellule, zone] : FZonesCliquables)
        if (zone) FMoteurListe->SupprimerDrawControl(zone);
    FZonesCliquables.clear();
}

}  // namespace vx
