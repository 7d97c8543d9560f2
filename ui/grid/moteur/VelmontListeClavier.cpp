// Keyboard navigation: the current cell and the selection moved by the
// navigation keys, grouping rows folded and deployed with the arrows.

#include <algorithm>
#include <optional>

#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// The keys that extend the selection while Shift is held.
bool EstToucheExtension(WORD AKey) {
    switch (AKey) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            return true;
        default:
            return false;
    }
}

// Puts the grid's state back when the key is handled, however it ends: a
// state left at "selecting" would hold back what waits for the mouse to
// finish (the marching ants, the spreadsheet statistics). Only the state:
// the panel's handlers run after it, where what they raise can leave.
class TEtatSelectionClavier {
public:
    // FAncien copies the state before the body overwrites it, and FEtat stays bound to the grid's
    // own field, so the destructor writes the old value back into the grid.
    explicit TEtatSelectionClavier(std::uint8_t& AEtat) : FEtat(AEtat), FAncien(AEtat) {
        FEtat = kGridSelecting;
    }
    ~TEtatSelectionClavier() { FEtat = FAncien; }
    TEtatSelectionClavier(const TEtatSelectionClavier&) = delete;
    TEtatSelectionClavier& operator=(const TEtatSelectionClavier&) = delete;

private:
    std::uint8_t& FEtat;
    std::uint8_t FAncien;
};

}  // namespace

// AKey is both input and answer: zero means the key is used up, and each early stage can set it so
// that the later ones stop. What is left becomes a target cell computed from FCurrent, which is
// then selected, scrolled into view and focused, in that order.
void TVelmontListe::KeyDown(WORD& AKey, TShiftState AShift) {
    FEtatTouches = AShift;
    TCustomControl::KeyDown(AKey, AShift);
    if (AKey == 0) return;
    const bool survole = FListe->TraiterToucheListe(AKey, AShift);
    if (AKey == 0) return;
    // Without a row below the fixed ones there is nowhere to move, so the key is swallowed before
    // any target is computed.
    if (!PeutTraiterTouche(AKey, AShift) || FFixedRows >= FRowCount) {
        AKey = 0;
        return;
    }
    if (AKey == VK_CONTROL && survole) return;

    TListCoord cible = FCurrent;
    TypeInfosDessin info;
    CalcDrawInfo(info);
    std::int32_t vc = 0, vr = 0;
    GetNombreVisibles(info, vc, vr);

    const bool shift = (AShift & ssShift) != 0;
    const bool extension = shift && EstToucheExtension(AKey);
    // Optional for two reasons: only an extending key needs the guard, and finExtension can end it
    // before the method returns.
    std::optional<TEtatSelectionClavier> selection;
    if (extension) selection.emplace(FGridState);
    // The statistics held back while the selection was being extended are
    // computed once the state is back.
    const auto finExtension = [&] {
        if (!selection) return;
        // The state must be restored before the statistics are asked for, since they are held back
        // while it says "selecting". A plain move has no guard and skips both.
        selection.reset();
        FListe->RafraichirStatistiques();
    };

    const bool parCellule = FOptions.Contient(goCellSelect);
    if (AShift & ssCtrl) {
        switch (AKey) {
            case VK_PRIOR:
                // With Ctrl, the page keys stay within the present view: the first visible row
                // here, the last complete one below.
                cible.Y = FTopLeft.Y;
                break;
            case VK_NEXT:
                cible.Y = info.DerniereLigComplete;
                break;
            case VK_END:
                cible = TListCoord{FColCount - 1, FRowCount - 1};
                break;
            case VK_HOME:
                cible = TListCoord{FFixedCols, FFixedRows};
                break;
            case VK_UP:
                LigneSelectionnablePrecedente(cible);
                break;
            case VK_DOWN:
                LigneSelectionnableSuivante(cible);
                break;
            default:
                break;
        }
    } else {
        switch (AKey) {
            case VK_ESCAPE:
                if (AvecEditionOuCreation() && (FActionsEnAttente & kActionCreation))
                    FListe->NotifierChangementSelection();
                break;
            case VK_PRIOR:
                // With 2 fixed rows and 10 visible ones, row 15 goes to 5, while row 11 fails the
                // test (11 > 11) and goes to row 2. The subtraction therefore never lands in the
                // fixed rows.
                cible.Y = cible.Y > FFixedRows + vr - 1 ? cible.Y - vr : FFixedRows;
                break;
            case VK_NEXT:
                // With 50 rows and 10 visible, row 38 goes to 48; row 39 is no longer below 39 and
                // goes to the last row, 49.
                cible.Y = cible.Y < FRowCount - 1 - vr ? cible.Y + vr : FRowCount - 1;
                break;
            case VK_END:
                // Home and End run along the row when single cells are selected, and along the
                // list when whole rows are.
                if (parCellule)
                    cible.X = FColCount - 1;
                else
                    cible.Y = FRowCount - 1;
                break;
            case VK_HOME:
                if (parCellule)
                    cible.X = FFixedCols;
                else
                    cible.Y = FFixedRows;
                break;
            case VK_LEFT:
                if (parCellule)
                    ColonneApresFusion(cible, false);
                else
                    DeplierOuReplierTouche(cible, false);
                break;
            case VK_RIGHT:
                if (parCellule)
                    ColonneApresFusion(cible, true);
                else
                    DeplierOuReplierTouche(cible, true);
                break;
            case VK_UP:
                if (cible.Y > FFixedRows) LigneSelectionnablePrecedente(cible);
                break;
            case VK_DOWN:
                if (cible.Y < FRowCount - 1) LigneSelectionnableSuivante(cible);
                break;
            case VK_DELETE:
                DemanderSuppressionSelection();
                AKey = 0;
                return;
            default:
                break;
        }
    }

    // Limited only if the key moved the target, so a key with no case here leaves the current cell
    // exactly as it was.
    if (cible != FCurrent)
        LimiterCoord(cible, FFixedCols, FFixedRows, FColCount - 1, FRowCount - 1);
    // Reached by keys that move nothing and by moves stopped at an edge. AKey keeps its value
    // here, unlike after a completed move.
    if (cible == FCurrent) {
        finExtension();
        VXControlsUtils::EssayerDonnerFocus(this);
        return;
    }

    const TListCoord maximum = CalcMaxTopLeft(TListCoord{FColCount - 1, FRowCount - 1}, info);
    if (!PeutSelectionnerCellule(cible, true)) {
        // A row that cannot be selected is still reached: the view moves
        // to it and the current cell with it.
        MoveTopLeft(FFixedCols, std::clamp(cible.Y, FFixedRows, std::max(maximum.Y, FFixedRows)));
        // The current column is kept and only the row changes. This path returns before the
        // selection calls below.
        FocusCell(FCurrent.X, cible.Y, true);
        finExtension();
        return;
    }

    ReinitialiserRecherche();
    const bool multi = FKlxOptions.Contient(AvecMultiSelec);
    if (parCellule) {
        // The first selected cell serves as the fixed corner and the target as the opposite one.
        // With nothing selected yet there is no corner, and Shift acts like a plain move.
        if (shift && multi && !FCellulesSelectionnees.empty())
            SelectionnerBlocCellules(FCellulesSelectionnees.front(), cible);
        else
            SelectionnerUniquementCellule(cible);
    } else {
        if (shift && multi && !FLignesSelectionnees.IsEmpty())
            EtendreSelectionLignes(cible);
        else
            SelectionnerUniquementLigne(cible);
    }

    TListCoord coin = FTopLeft;
    // With top row 5 and 10 visible rows, rows 5 to 14 need no scrolling; row 15 becomes the
    // wanted top row, before the limits below.
    if (cible.Y < FTopLeft.Y || cible.Y > FTopLeft.Y + vr - 1) coin.Y = cible.Y;
    if (cible.X < FTopLeft.X || cible.X > FTopLeft.X + vc) coin.X = cible.X;
    if (coin != FTopLeft) {
        // The maximum can fall below the first scrollable cell when everything fits; raising it
        // keeps the lower limit from exceeding the upper one.
        LimiterCoord(coin, FFixedCols, FFixedRows, std::max(maximum.X, FFixedCols),
                     std::max(maximum.Y, FFixedRows));
        // Compared again because the limits may have brought the corner back to where the view
        // already is.
        if (coin != FTopLeft) MoveTopLeft(coin.X, coin.Y);
    }
    FocusCell(cible.X, cible.Y, false);
    AKey = 0;
    finExtension();
    VXControlsUtils::EssayerDonnerFocus(this);
}

// Steps over a whole merged span: from a cell merged over columns 3 to 5, right gives 6 and left
// gives 2. Without a merge, the step is one column.
void TVelmontListe::ColonneApresFusion(TListCoord& ACible, bool ADroite) {
    TypeFusionCellule fusion;
    const bool fusionnee = GetFusionCellule(ACible, fusion);
    const std::int32_t colonne = ADroite ? (fusionnee ? fusion.DerniereColonne : ACible.X) + 1
                                         : (fusionnee ? fusion.PremiereColonne : ACible.X) - 1;
    // Past the edge the cell stays where it is, rather than landing on a
    // covered part of its own span.
    if (colonne < FFixedCols || colonne > FColCount - 1) return;
    // Stored before the origin is looked up, because that lookup starts from ACible. Going left
    // onto column 2 of a span covering 1 and 2 ends on column 1.
    ACible.X = colonne;
    // A cell covered by a span is reached at the span's first cell.
    if (!ADroite) ACible.X = GetCelluleOrigineFusion(ACible).X;
}

// Each arrow has two uses. Right deploys a folded row, or goes to the first child if there is
// nothing to deploy; left folds a deployed row, or goes up to the parent.
void TVelmontListe::DeplierOuReplierTouche(TListCoord& ACible, bool ADroite) {
    std::uint32_t cle = 0;
    if (!GetCleLigne(ACible.Y, cle)) return;
    TypeInfoCumul cumul;
    // The states differ exactly when the arrow has something to change: right on a folded row,
    // left on a deployed one. ACible is then left alone.
    if (GetInfosCumulTouche(cle, cumul) && cumul.FEstDeploye != ADroite) {
        DeployerLigne(cumul, ADroite);
        return;
    }
    std::uint32_t autre = 0;
    if (ADroite) {
        const TNumerosXi fils = FInterfaceur->GetNumerosFils(cle, true, true);
        if (!fils.empty()) autre = fils.front();
    } else {
        autre = FInterfaceur->GetNumeroPere(cle);
    }
    // Zero stands for no relative: a row without children, or one without a parent, keeps the
    // target where it is.
    if (autre == 0) return;
    const std::int32_t ligne = FInterfaceur->LigneDeCle(autre);
    // Data rows are counted from 1 and grid rows from 0 with the fixed ones included: with 2 fixed
    // rows, data row 3 is grid row 4. A result of zero or less leaves the target unchanged.
    if (ligne > 0) ACible.Y = ligne + FFixedRows - 1;
}

bool TVelmontListe::GetInfosCumulTouche(std::uint32_t ACle, TypeInfoCumul& AInfosCumul) {
    AInfosCumul = TypeInfoCumul();
    bool reponse = false;
    if (FInterfaceur) {
        AInfosCumul.NumeroArticle = ACle;
        // The source decides first; the columns are consulted only for a row it calls deployable.
        reponse = FInterfaceur->GetInfosCumul(ACle, AInfosCumul) && AInfosCumul.EstDeployable();
        if (reponse) {
            for (TAbstractInfoColonne* colonne : *FColonnesVisibles) {
                TypeInfosCell brouillon;
                // The first column that completes the record has the last word, and it may turn
                // the answer back to false. Its cell information goes into a scratch record that
                // is dropped.
                if (colonne->CompleterInfosCumul(ACle, AInfosCumul, brouillon)) {
                    reponse = AInfosCumul.EstDeployable();
                    break;
                }
            }
        }
    }
    // The source and the columns may have cleared the record.
    AInfosCumul.NumeroArticle = ACle;
    return reponse;
}

bool TVelmontListe::SurvolerCelluleSouris() {
    return SurvolSousCurseur();
}

void TVelmontListe::FocusCellEtClic(std::int32_t ACol, std::int32_t ARow, bool AMoveAnchor) {
    FocusCell(ACol, ARow, AMoveAnchor);
    Click();
}

// Gives null when there is no sort, and also when the sorted column is hidden, since only visible
// columns are searched.
TAbstractInfoColonne* TVelmontListe::ColonneTriPrincipale() {
    if (!FListe) return nullptr;
    const String nom = FListe->NomColonneTri(1);
    if (nom.empty()) return nullptr;
    return GetColonneVisibleParNom(nom);
}

bool TVelmontListe::TriDecroissant() {
    // Only the first sort direction is read, with -1 for descending; without a data source the
    // answer is false.
    return FInterfaceur && FInterfaceur->GetSensTri()[0] == -1;
}

}  // namespace vx
