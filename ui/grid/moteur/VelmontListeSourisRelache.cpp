// The mouse over the grid, releases: the statistics mode, drawn controls,
// the sizes and moves a drag applies, the selection a click narrows,
// grouping-row buttons, mail and link cells, HTML links, the title click
// that sorts; the click and double click passed to the panel and the
// double click on a column border.

#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/ChainesBase.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// Where index AValeur goes when the item at ADe moves to AVers, those in
// between shifting by one towards ADe.
std::int32_t SuivreDeplacement(std::int32_t AValeur, std::int32_t ADe, std::int32_t AVers) {
    if (AValeur == ADe) return AVers;
    if (ADe < AVers && AValeur > ADe && AValeur <= AVers) return AValeur - 1;
    if (AVers < ADe && AValeur >= AVers && AValeur < ADe) return AValeur + 1;
    return AValeur;
}

}  // namespace

// --- Release -------------------------------------------------------------------

void TVelmontListe::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    // A drag that sized something, or moved something visibly, is no click.
    bool edition =
        !EstTaille(FGridState) && !(EstDeplacement(FGridState) && FLigneDeplacementDessinee);
    const bool sansDeplacement = SansDeplacementSouris(X, Y);
    bool complet = false;
    try {
        complet = TraiterRelachement(AButton, AShift, X, Y, sansDeplacement, edition);
        if (complet && !FCocheDoubleClicTaille) FListe->DoMouseUpGrille(AButton, AShift, X, Y);
    } catch (...) {
        TerminerRelachement(AButton, X, Y, false, sansDeplacement);
        throw;
    }
    TerminerRelachement(AButton, X, Y, edition, sansDeplacement);
}

bool TVelmontListe::TraiterRelachement(TMouseButton AButton, TShiftState AShift, std::int32_t X,
                                       std::int32_t Y, bool ASansDeplacement, bool& AEdition) {
    // The statistics follow the cells the mouse selected; the owner's
    // release handler is not theirs.
    if (FListe->ModeTableurStatistiques()) {
        // The selection is over: the statistics window gets its figures,
        // not the notice that a selection is still being made.
        if (FGridState == kGridSelecting) FGridState = kGridNormal;
        NotifierSelectionTableur();
        return false;
    }
    if (ASansDeplacement) {
        if (TDrawControl* controle = ControleDessineSous(X, Y)) {
            CliquerDrawControl(controle, X, Y);
            AEdition = false;
            return false;
        }
    } else if (TDrawControl* capture = AButton == mbLeft ? ControleDessineCapture() : nullptr) {
        capture->MouseUp(AShift, X, Y);
        PresenterFenetre();
        AEdition = false;
        return false;
    }

    if (EstTaille(FGridState)) {
        if (FPointSouris.X == -1 || !FLigneTailleDessinee) return false;
        AppliquerTaille();
        return true;
    }
    if (EstDeplacement(FGridState)) {
        if (FMoveIndex != FMovePos) AppliquerDeplacement();
        return true;
    }
    if (FGridState != kGridNormal) return true;

    const TListCoord p = CalcCoordFromPoint(X, Y);
    if (FDragInitie) return false;
    if (Glisser().Dragging()) {
        Glisser().EndDrag(true);
        return false;
    }
    const bool valide = p.X >= 0 && p.Y >= FFixedRows && p.Y < FRowCount;
    // Pressing on one of several selected rows keeps them for a drag; a
    // click that did not drag selects that row alone.
    if (FKlxOptions.Contient(AvecMultiSelec) && FKlxOptions.Contient(AvecDragMulti) &&
        (AShift & (ssShift | ssCtrl)) == 0 && !FOptions.Contient(goRangeSelect) &&
        ASansDeplacement && valide && AButton == mbLeft) {
        if (FOptions.Contient(goCellSelect)) {
            if (!(FCellulesSelectionnees.size() == 1 && FCellulesSelectionnees.front() == p))
                SelectionnerUniquementCellule(p);
        } else {
            const auto ligne = static_cast<std::uint32_t>(p.Y - FFixedRows + 1);
            if (GetNombreLignesSelectionnees() != 1 || GetLigneSelectionnee(1) != ligne)
                SelectionnerUniquementLigne(p);
        }
    }
    RelacherSurCellule(AButton, AShift, X, Y, p);
    return true;
}

void TVelmontListe::AppliquerTaille() {
    TypeInfosDessin info;
    CalcDrawInfo(info);
    if (FGridState == kGridColSizing) {
        std::int32_t gauche = 0;
        std::int32_t premiere = 0;
        if (FSizingIndex >= FTopLeft.X) {
            gauche = info.FixeX;
            premiere = FTopLeft.X;
        }
        for (std::int32_t c = premiere; c < FSizingIndex; ++c)
            gauche += GetColWidths(c) + info.LargeurLigneCol;
        // A border dragged onto (or past) the column's left edge would hide
        // the column: such a drag changes nothing.
        if (FSizingPos - gauche > 1) SetColWidth(FSizingIndex, FSizingPos - gauche);
    } else {
        std::int32_t haut = info.FixeY;
        for (std::int32_t r = FTopLeft.Y; r < FSizingIndex; ++r) {
            const std::int32_t h = GetRowHeights(r);
            if (h > 0) haut += h + info.LargeurLigneLig;
        }
        if (FSizingPos - haut > 1) SetRowHeight(FSizingIndex, FSizingPos - haut);
    }
}

void TVelmontListe::AppliquerDeplacement() {
    if (FGridState == kGridColMoving) {
        MoveExtent(FColWidths, FMoveIndex + 1, FMovePos + 1);
        FocusCell(SuivreDeplacement(FCurrent.X, FMoveIndex, FMovePos), FCurrent.Y, true);
        ColumnMoved(FMoveIndex, FMovePos);
    } else {
        MoveExtent(FRowHeights, FMoveIndex + 1, FMovePos + 1);
        OublierLignesMontrees();
        RowHeightsChanged();
        FocusCell(FCurrent.X, SuivreDeplacement(FCurrent.Y, FMoveIndex, FMovePos), true);
        RowMoved(FMoveIndex, FMovePos);
    }
    Invalidate();
}

void TVelmontListe::RelacherSurCellule(TMouseButton AButton, TShiftState AShift, std::int32_t X,
                                       std::int32_t Y, const TListCoord& P) {
    const bool gauche = AButton == mbLeft;
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    if (gauche && FInterfaceur && P.X >= 0 && P.Y >= FFixedRows &&
        GetInfosCumulCellule(P.X, P.Y, cumul, infos)) {
        TypeBoutonCumul bouton{};
        if (EstSurZoneDeploiement(cumul, X) && cumul.EstDeployable()) {
            DeployerLigne(cumul, !cumul.FEstDeploye);
        } else if (FListe->AvecBoutonCumulClick() && GetBoutonCumulSous(cumul, X, bouton) >= 0) {
            const TRect ligne = CellRect(P.X, P.Y, false);
            const std::int32_t cote = FHauteurCaractere;
            const std::int32_t gaucheBouton = GetPositionBoutonCumul(cumul, bouton);
            const std::int32_t haut = ligne.Top + (ligne.Hauteur() - cote) / 2;
            const TRect carre{gaucheBouton, haut, gaucheBouton + cote, haut + cote};
            try {
                FListe->DoBoutonCumulClick(cumul.NumeroArticle, bouton, carre);
            } catch (...) {
                DesactiverCellule();
                throw;
            }
            DesactiverCellule();
        }
        return;
    }

    if (!gauche) {
        OffrirRelachementHtml(X, Y);
        return;
    }
    const bool ctrl = (AShift & ssCtrl) != 0;
    if (!FLienSurvole) {
        if (!OffrirRelachementHtml(X, Y) && ctrl) OuvrirLienCellule(P);
        return;
    }
    if (!ctrl) return;
    // The hovered link is found again under the point: a repaint since the
    // move may have replaced the documents it belonged to. Its address is
    // read before the handler runs, for the same reason.
    THtmlContent* lien = LienHtmlSous(X, Y);
    if (!lien) return;
    const String url = lien->FURL;
    if (FListe->DoHtmlBeforeBrowse(P.X, P.Y, lien) && EstLienOuvrableSansRisque(url))
        OuvrirLienWeb(url);
}

bool TVelmontListe::OffrirRelachementHtml(std::int32_t X, std::int32_t Y) {
    for (THtmlDocument* document : FDocumentsHtml)
        if (document && ActionHtml(*document, X, Y, false)) return true;
    return false;
}

void TVelmontListe::OuvrirLienCellule(const TListCoord& P) {
    if (P.X < 0 || P.Y < FFixedRows || P.Y >= FRowCount) return;
    TypeInfosCell infos;
    if (!GetInfosCellule(P.X, P.Y, CellRect(P.X, P.Y), infos)) return;
    const String texte = Trim(infos.FTexte);
    if (infos.FDrawCell == dwMail) {
        const String lien = u"mailto:" + texte;
        if (EstLienOuvrableSansRisque(lien)) OuvrirLienWeb(lien);
    } else if (infos.FDrawCell == dwLink) {
        if (infos.FLinkProc)
            infos.FLinkProc();
        else if (EstLienWebSansRisque(texte))
            OuvrirLienWeb(texte);
    }
}

void TVelmontListe::TerminerRelachement(TMouseButton AButton, std::int32_t X, std::int32_t Y,
                                        bool AEdition, bool ASansDeplacement) {
    const bool retourDessine = FLigneTailleDessinee || FLigneDeplacementDessinee;
    FCocheDoubleClicTaille = false;
    FGridState = kGridNormal;
    FPointSouris = TPoint{-1, -1};
    FLigneTailleDessinee = false;
    FLigneDeplacementDessinee = false;
    for (Possede<TDrawControl>& controle : FDrawControls)
        if (controle && controle->Pressed()) controle->AnnulerAppui();
    FDrawControlCapture = nullptr;
    FCelluleSurvolee = {-1, -1};
    if (retourDessine) EffacerRetourVisuel();

    if (!AEdition || AButton != mbLeft || !ASansDeplacement || FListe->NombreTris() <= 0) return;
    TypeInfosDessin info;
    CalcDrawInfo(info);
    if (Y < 0 || Y >= HauteurTitres(info)) return;
    const String nom = ColonneEnX(X);
    if (!nom.empty()) CliquerTitre(nom, X, Y);
}

// --- Title click ---------------------------------------------------------------

void TVelmontListe::CliquerTitre(const String& ANomColonne, std::int32_t X, std::int32_t Y) {
    if (!FListe->DoClicTitre(ANomColonne, X, Y)) return;
    FListe->SetColonneCliquee(GetNumeroColonne(ANomColonne));
    const std::int32_t tris = FListe->NombreTris();
    if (tris == 1) {
        const bool memeColonne = ANomColonne == FListe->NomColonneTri(1);
        if (FInterfaceur) {
            // The data source holds the directions: the sorted column turns
            // round, another one starts ascending.
            TSensTri sens = FInterfaceur->GetSensTri();
            sens[0] = memeColonne && sens[0] == 1 ? -1 : 1;
            FInterfaceur->SetSensTri(sens);
        } else if (memeColonne) {
            // Without a source there is no direction to turn round.
            return;
        }
        FListe->TrierSelonTitre(1, ANomColonne);
    } else if (tris >= 2) {
        // The menu offers each key's columns afresh, none marked to turn
        // round from an earlier opening.
        FListe->EffacerInversionsMenuTri();
        FListe->OuvrirMenuTri(ClientToScreen(TPoint{X, Y}));
    }
}

// --- Clicks and double clicks --------------------------------------------------

void TVelmontListe::Click() {
    TCustomControl::Click();
    FListe->DoClick();
}

void TVelmontListe::DblClick() {
    TCustomControl::DblClick();
    FListe->DoDblClick();
}

void TVelmontListe::AjusterColonneDoubleClic(std::int32_t /*X*/, std::int32_t /*Y*/) {
    // The column is the one noted at the double click: a drag after it may
    // have moved the border away from the point the message carries.
    const std::int32_t colonne = FColonneDoubleClic;
    FColonneDoubleClic = -1;
    if (colonne < 0 || colonne >= FColCount) return;
    AjusterLargeurColonne(colonne, true);
    if (SurAjusterColonne) SurAjusterColonne(this, colonne);
}

}  // namespace vx
