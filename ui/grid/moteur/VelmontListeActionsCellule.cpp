// Actions the grid runs on one cell: a column's edit procedure, and the
// step to the next cell once an in-place entry has ended.
#include "foundation/objects/GardeSortie.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/menus/Menus.h"

namespace vx {

void TVelmontListe::AppliquerProcedureEdition(TAbstractInfoColonne& AColonne, std::int32_t ACol,
                                              std::int32_t ARow, TypeToucheDeValidation& AResultat,
                                              bool& AContinuer) {
    // A right press inside the editor must not open the list's menu; the
    // menu comes back however the edit ends.
    RefPtr<TPopupMenu> menu = FListe->DetacherMenuSurgissant();
    TGardeSortie rendre([&] {
        FListe->RendreMenuSurgissant(std::move(menu));
        Invalidate();
    });
    // One entry at a time: one still open elsewhere is validated before
    // the column opens its own.
    TSingletonGestionSaisies::SortirSiEnSaisie(false);
    ReinitialiserPointSouris();
    FDocumentsHtml.clear();
    AColonne.AppliquerProcedureEdition(ACol, ARow, AResultat, AContinuer);
}

TPoint TVelmontListe::DeplacementApresSaisie(TypeToucheDeValidation ATouche) {
    // A row being created walks its creation sequence: only the keys that
    // leave an entry towards the next column go on.
    if ((FActionsEnAttente & kActionCreation) != 0)
        return ATouche == tvRetour || ATouche == tvTabulationAvant ? TPoint{1, 0} : TPoint{0, 0};
    switch (ATouche) {
        case tvRetour:
        case tvFlecheBas:
        case tvPageBas:
            return {0, 1};
        case tvTabulationAvant:
        case tvFin:
        case tvFlecheDroite:
            return {1, 0};
        case tvFlecheHaut:
        case tvPageHaut:
            return {0, -1};
        case tvTabulationArriere:
        case tvDebut:
        case tvFlecheGauche:
            return {-1, 0};
        case tvAucune:
            break;
    }
    return {0, 0};
}

}  // namespace vx
