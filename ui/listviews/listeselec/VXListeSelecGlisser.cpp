// Drags of the selection list's cells: whether one may start, what it may
// be dropped on, the line that shows where a moved row goes, the drop, the
// caption. The content decides and moves; the list keeps the ticks with
// the rows and brackets a row move for its container.

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/GardeSortie.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

VX_RESOURCESTRING(VXListeSelec_RS_Selection, u"Sélection");

TypeCoordListeSelec TListeSelec::CoordonneesEnCellule(TListCoord ACellule) const {
    if (ACellule == TListCoord{-1, -1})
        return TypeCoordListeSelec::Create(0, ListeChoix->RowCount() - ListeChoix->FixedRows());
    // The column is the content's number in a check list too, as the arrow
    // buttons give it: the check column is no content column to shift by.
    return TypeCoordListeSelec::Create(GetColonneDeColonneGrille(ACellule.X),
                                       ACellule.Y - ListeChoix->FixedRows());
}

bool TListeSelec::DeplacementParGlisser() const {
    return AOption(cSelecDropAvecInfoFantome) && AOption(cSelecAvecBoutonsFleches);
}

void TListeSelec::FermerEditionGlisser() {
    if (!std::exchange(FEditionGlisser, false)) return;
    SignalerEdition(false);
}

bool TListeSelec::ListeChoixDragCreate(TControl* /*ASender*/, TListCoord AOrigin,
                                       TDragControlVelmont* ACustomDragCtrl) {
    if (DeplacementParGlisser()) {
        FEditionGlisser = true;
        SignalerEdition(true);
        return true;
    }
    if (!FContenu) return false;
    return FContenu->AutoriserGlisser(this, ACustomDragCtrl, CoordonneesEnCellule(AOrigin));
}

void TListeSelec::ListeChoixDragInfos(TComponent* /*ASender*/, TDragControlVelmont* ADragInfos,
                                      TDragState AState, TListCoord AOrigin,
                                      TListCoord ADestination) {
    if (!FContenu || !ADragInfos) return;
    const TypeCoordListeSelec origine = CoordonneesEnCellule(AOrigin);
    const TypeCoordListeSelec destination = CoordonneesEnCellule(ADestination);
    ADragInfos->SetAcceptDrag(FContenu->AutoriserDeplacement(this, origine, destination, true));
    if (DeplacementParGlisser()) {
        ADragInfos->SetLookDragAction(dlaChangerPosition);
        // The line stands where the row will go: above the destination
        // when it moves up, below it when it moves down.
        ADragInfos->OverlayLine = destination.Rang < origine.Rang ? TDragControlVelmont::dlpTop
                                                                  : TDragControlVelmont::dlpBottom;
    }
    FContenu->SurInfosGlisser(this, ADragInfos, AState, origine, destination);
}

void TListeSelec::ListeChoixOnDropInfos(TComponent* /*ASender*/, TDragControlVelmont* ADragInfos,
                                        TDropTargetInfo ATargetInfo, TListCoord AOrigin,
                                        TListCoord ADestination) {
    if (!FContenu) return;
    const TypeCoordListeSelec origine = CoordonneesEnCellule(AOrigin);
    const TypeCoordListeSelec destination = CoordonneesEnCellule(ADestination);
    {
        // A move's bracket closes on every way out of the drop: left open,
        // it would keep the container's buttons disabled.
        TGardeSortie fin([this] { FermerEditionGlisser(); });
        if (ATargetInfo == dtiExchangePos &&
            FContenu->AutoriserDeplacement(this, origine, destination, true)) {
            SuivreDeplacementLigne(origine.Rang,
                                   FContenu->DeplacerLigne(this, origine, destination), true);
        }
    }
    FContenu->SurDepot(this, ADragInfos, ATargetInfo, origine, destination);
}

String TListeSelec::ListeChoixDragTitle(TComponent* /*ASender*/, std::int32_t ACol,
                                        std::int32_t ARow) {
    String titre;
    if (FContenu) titre = FContenu->GetTitreGlisser(this, CoordonneesEnCellule({ACol, ARow}));
    if (titre.empty()) titre = FTitreGlisser;
    if (titre.empty()) titre = ChargerChaineRessource(VXListeSelec_RS_Selection);
    return titre;
}

void TListeSelec::ListeChoixEndDrag(TComponent* /*ASender*/) {
    // Refused, dropped elsewhere or abandoned: the move that did not happen
    // ends the edit all the same.
    FermerEditionGlisser();
}

}  // namespace vx
