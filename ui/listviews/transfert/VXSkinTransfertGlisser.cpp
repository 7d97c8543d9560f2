// The transfer list's answers to the user's gestures on its lists: the
// selections, double clicks, drags between the lists and drags inside the
// destination.

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"

namespace vx {

bool TVXSkinTransfert::VientDe(TDragControlVelmont* ADrag, TVXSkinListe* AListe) const {
    return ADrag && ADrag->Control == static_cast<ISourceGlisser*>(AListe->Grille());
}

// --- Selection and double clicks ---------------------------------------------------

void TVXSkinTransfert::SurChangementSelection(TVXSkinListe& AListe) {
    if (FDoubleClic) return;
    const bool origine = &AListe == FListeOrigine;
    TVXSkinListe& autre = origine ? *FListeDestination : *FListeOrigine;
    autre.ViderSelection();
    ActualiserBoutons();
    Declencher(origine ? SurSelectionOrigine : SurSelectionDestination, this);
    autre.Invalidate();
}

void TVXSkinTransfert::SurAppui(TVXSkinListe& AListe, TShiftState AShift) {
    FDoubleClic = (AShift & ssDouble) != 0;
    if (!FDoubleClic) return;
    // Whatever the buttons say: the row double-clicked goes across.
    if (&AListe == FListeOrigine)
        Transferer(SelecVersDest);
    else
        Transferer(SelecVersOrig);
}

void TVXSkinTransfert::SurRelache(TVXSkinListe& AListe) {
    if (!FDoubleClic) return;
    // The selection change is not heard while the flag is set: the buttons
    // follow the emptied list here.
    AListe.ViderSelection();
    ActualiserBoutons();
}

// --- Between the lists ----------------------------------------------------------

void TVXSkinTransfert::GlisserSurOrigine(TDragControlVelmont* ADrag, TDragState /*AEtat*/) {
    if (!ADrag) return;
    if (VientDe(ADrag, FListeDestination)) {
        const bool possible = SelectionTransferable(true, SelecVersOrig);
        ADrag->SetLookDragAction(dlaDeplacement);
        ADrag->SetAcceptDrag(possible);
        ADrag->Hint = possible
                          ? ChargerChaineRessource(VXSkinTransfert_RS_RetirerSelection)
                          : ChargerChaineRessource(VXSkinTransfert_RS_ImpossibleRetirerSelection);
    } else if (VientDe(ADrag, FListeOrigine)) {
        // The origin has no order of its own: nothing to do inside it.
        ADrag->SetLookDragAction(dlaAucun);
        ADrag->SetAcceptDrag(false);
    }
}

void TVXSkinTransfert::DeposerSurOrigine(TDragControlVelmont* ADrag, TDropTargetInfo AInfo) {
    if (AInfo == dtiReceiveDrop && VientDe(ADrag, FListeDestination))
        Transferer(SelecVersOrig);
    else if (AInfo == dtiOuterDrop && VientDe(ADrag, FListeOrigine))
        Transferer(SelecVersDest);
}

void TVXSkinTransfert::GlisserSurDestination(TDragControlVelmont* ADrag, TDragState AEtat,
                                             TListCoord AOrigine, TListCoord ACible) {
    if (!ADrag) return;
    if (VientDe(ADrag, FListeOrigine)) {
        const bool possible = SelectionTransferable(false, SelecVersDest);
        ADrag->SetLookDragAction(dlaDeplacement);
        ADrag->SetAcceptDrag(possible);
        ADrag->Hint = possible
                          ? ChargerChaineRessource(VXSkinTransfert_RS_AjouterSelection)
                          : ChargerChaineRessource(VXSkinTransfert_RS_ImpossibleAjouterSelection);
        return;
    }
    if (!VientDe(ADrag, FListeDestination) || AEtat == dsDragLeave) return;

    // A move inside the destination: rows counted from 0 after the titles.
    ADrag->SetLookDragAction(dlaChangerPosition);
    const std::int32_t titres = FListeDestination->FixedRows();
    const std::int32_t p = AOrigine.Y < 0 ? -1 : AOrigine.Y - titres;
    const std::int32_t n = FDestination.Count();
    std::int32_t q = ACible.Y < 0 ? -1 : ACible.Y - titres;
    // The grid takes a point past its rows for the nearest row: above the
    // first one or below the last one, the cursor is on no element. The
    // cursor's point in the grid is known on a move only: on entering, it
    // is still the point in the control left.
    if (AEtat == dsDragMove) {
        TVelmontListe& grille = *FListeDestination->Grille();
        const TRect premiere = grille.CellRect(0, titres);
        const TRect derniere = grille.CellRect(0, titres + n - 1);
        const std::int32_t y = ADrag->DragTargetPos.Y;
        if (q >= 0 && premiere.Bottom > premiere.Top && y < premiere.Top) q = -1;
        if (q >= 0 && derniere.Bottom > derniere.Top && y >= derniere.Bottom) q = n;
    }
    if (p < 0 || q < 0 || p >= n || q >= n) {
        ADrag->SetLookDragAction(dlaAucun);
        ADrag->HintParDefaut();
        ADrag->SetAcceptDrag(false);
        return;
    }
    const auto accepte = [this](std::int32_t A, std::int32_t B) {
        return !OnAcceptMove || OnAcceptMove(this, A, B);
    };
    if (!accepte(p, p)) {
        ADrag->SetAcceptDrag(false);
        ADrag->Hint = ChargerChaineRessource(VXSkinTransfert_RS_LigneFixe);
    } else if (!accepte(p, q)) {
        ADrag->SetAcceptDrag(false);
        ADrag->Hint = FListeDestination->GetNombreSelections() == 1
                          ? ChargerChaineRessource(VXSkinTransfert_RS_DepotMonoRefuse)
                          : ChargerChaineRessource(VXSkinTransfert_RS_DepotMultiRefuse);
    } else {
        ADrag->SetAcceptDrag(true);
        ADrag->OverlayLine = q < p ? TDragControlVelmont::dlpTop : TDragControlVelmont::dlpBottom;
        ADrag->HintParDefaut();
    }
}

void TVXSkinTransfert::DeposerSurDestination(TDragControlVelmont* ADrag, TDropTargetInfo AInfo,
                                             TListCoord AOrigine, TListCoord ACible) {
    if (AInfo != dtiExchangePos || !VientDe(ADrag, FListeDestination)) return;
    const std::int32_t titres = FListeDestination->FixedRows();
    if (AOrigine.Y < titres || ACible.Y < titres || ACible.Y == AOrigine.Y) return;
    DeplacerSelection(ACible.Y - AOrigine.Y);
}

}  // namespace vx
