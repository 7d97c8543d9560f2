// What the engine does for its panel's operations: the copy to the
// clipboard with its message, and the natural width of a column.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

// --- The copied message -------------------------------------------------------

void TVelmontListe::CopierDansPressePapier(const String& AText, const String& AMessage) {
    if (AText.empty()) return;
    Clipboard().SetAsText(AText);
    // The panel's overlay arms timer 5 as it shows the message: a new copy
    // gives the new message its full time.
    if (FListe) FListe->AfficherMessageTransitoire(AMessage);
}

bool TVelmontListe::MasquerMessageCopie() {
    if (!FListe || !FListe->MessageTransitoireAffiche()) return false;
    FListe->MasquerMessageTransitoire();
    if (EtatContient(csDestroying)) return true;
    ArreterTimer(kTimerMessage);
    PresenterFenetre();
    VXControlsUtils::EssayerDonnerFocus(this);
    return true;
}

// --- Natural widths -----------------------------------------------------------

std::int32_t TVelmontListe::MesurerLargeurContenu(std::int32_t ACol) {
    if (!DebutExport(meCalcSize)) return -1;
    TGardeSortie fin([this] { FinExport(); });
    TypeInfosDessin info;
    CalcDrawInfo(info, 65535, 65535);
    std::int32_t largeur = 0;
    for (std::int32_t r = 0; r < FRowCount; ++r) {
        const std::int32_t h = GetRowHeights(r);
        if (h <= 0) continue;
        // A merged span is measured once, from its first column.
        TypeFusionCellule fusion;
        if (GetFusionCellule(TListCoord{ACol, r}, fusion) && fusion.PremiereColonne != ACol)
            continue;
        const TRect rect{0, 0, GetColWidths(ACol), h};
        PreparerCelluleExport(rect);
        TListKlxDrawState etat;
        if (ACol < FFixedCols || r < FFixedRows) etat.Inclure(gdFixed);
        TypeInfosCell infos;
        DessinerCellule(info, ACol, r, rect, etat, infos);
        largeur = std::max(largeur, LargeurExport());
    }
    return largeur;
}

std::int32_t TVelmontListe::GetLargeurNaturelle(std::int32_t ACol) {
    if (ACol < 0 || ACol >= FColCount) return 0;
    std::int32_t largeur = 0;
    if (FListe && !FListe->DoCalcColWidth(ACol, largeur)) return 0;
    if (largeur > 0) return largeur;
    return LargeurContenuColonne(ACol);
}

std::int32_t TVelmontListe::LargeurContenuColonne(std::int32_t ACol) {
    if (ACol < 0 || ACol >= FColCount) return 0;
    return std::max(MesurerLargeurContenu(ACol), 0);
}

}  // namespace vx
