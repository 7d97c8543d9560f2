// The loop that edits cells one after another in place: each cell's column
// runs its edit procedure, the key that ended it chooses the next cell
// (the panel's step, else the engine's), and the loop stops at the grid's
// edges or on a column that does not go on.

#include <cstdlib>

#include "foundation/objects/GardeSortie.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

bool TVelmontListe::EditerCellule(const TListCoord& ACoord) {
    TListCoord p = GetCelluleOrigineFusion(ACoord);
    if (!DemanderModification(p)) return false;

    // A tree source rebuilds its rows when a cell changes: its selection is
    // found again by paths once the loop is over.
    const bool arbre = FInterfaceur && FInterfaceur->EstModeArborescent();
    if (arbre) MemoriserSelectionArbreDifferee();
    VXControlsUtils::EssayerDonnerFocus(this);
    const std::int32_t gauche = LeftCol();
    FaireDefilerPourEdition(p);
    Modification();
    FActionsEnAttente = kActionEdition;
    TAbstractInfoColonne* colonne = GetColonneGrille(p.X);
    bool continuer = colonne != nullptr && colonne->EditableAvecProcedureEdition();
    FEnSaisie = true;
    // However the loop ends, a failing edit procedure or owner's handler
    // included, the grid comes out of editing scrolled back and with its
    // tree selection found again; the owner hears of the end only when the
    // loop was not broken by a failure.
    TGardeSortie fin([&] {
        if (LeftCol() != gauche) MoveTopLeft(gauche, TopRow());
        if (arbre) RestaurerSelectionDifferee();
        Invalidate();
        FEnSaisie = false;
        FActionsEnAttente = 0;
    });

    bool valide = false;
    while (continuer && Showing()) {
        FocusCell(p.X, p.Y, true);
        ActiverCellule(p);
        TypeToucheDeValidation touche = tvAucune;
        {
            TGardeSortie marque([this] { DesactiverCellule(); });
            AppliquerProcedureEdition(*colonne, p.X, p.Y, touche, continuer);
        }
        valide = touche == tvRetour;
        FListe->ControlePanneau()->Update();
        if (!continuer || !Showing()) break;
        continuer = CelluleSuivanteEdition(p, touche, colonne);
    }

    FListe->DoTerminerEdition();
    return valide;
}

bool TVelmontListe::CelluleSuivanteEdition(TListCoord& ACellule, TypeToucheDeValidation ATouche,
                                           TAbstractInfoColonne*& AColonne) {
    TListCoord pas{0, 0};
    if (!FListe->DoContinuerEdition(ACellule, ATouche, pas)) {
        const TPoint p = DeplacementApresSaisie(ATouche);
        pas = {p.X, p.Y};
    }
    std::int32_t dx = pas.X;
    if (dx > 0) {
        // A step right leaves the whole merged span.
        TypeFusionCellule fusion;
        if (GetFusionCellule(ACellule, fusion))
            dx += fusion.DerniereColonne - fusion.PremiereColonne;
    }
    const std::int32_t x = ACellule.X + dx;
    if (x >= FColCount) return false;
    std::int32_t y = ACellule.Y;
    if (pas.Y == 0) {
        if (dx == 0) return false;
    } else if (!LigneVisibleSelonPas(y, pas.Y)) {
        return false;
    }

    std::int32_t col = x;
    if (std::abs(dx) == 1) {
        while (col >= 0 && col < FColCount && !ColonneEditable(col)) col += dx;
        if (col < 0 || col >= FColCount) return false;
    } else if (col < 0 || !ColonneEditable(col)) {
        return false;
    }

    TListCoord suivante = GetCelluleOrigineFusion({col, y});
    if (!ColonneEditable(suivante.X)) return false;
    ACellule = suivante;
    AColonne = GetColonneGrille(ACellule.X);
    FocusCell(ACellule.X, ACellule.Y, true);
    if (FOptions.Contient(goCellSelect)) {
        SelectionnerUniquementCellule(ACellule);
        TypeInfosDessin info;
        CalcDrawInfo(info);
        if (ACellule.Y < FTopLeft.Y || ACellule.Y > info.DerniereLigComplete) ClampInView(ACellule);
    } else {
        SelectionnerUniquementLigne(ACellule);
        RendreSelectionVisible();
    }
    return true;
}

bool TVelmontListe::LigneVisibleSelonPas(std::int32_t& ALigne, std::int32_t APas) {
    // The APas-th row of height above 0 from ALigne in the step's direction,
    // within the data rows.
    std::int32_t restant = std::abs(APas);
    const std::int32_t sens = APas < 0 ? -1 : 1;
    for (std::int32_t r = ALigne + sens; r >= FFixedRows && r < FRowCount; r += sens) {
        if (GetRowHeights(r) <= 0) continue;
        if (--restant == 0) {
            ALigne = r;
            return true;
        }
    }
    return false;
}

bool TVelmontListe::ColonneEditable(std::int32_t ACol) {
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    return colonne != nullptr && colonne->EditableAvecProcedureEdition();
}

}  // namespace vx
