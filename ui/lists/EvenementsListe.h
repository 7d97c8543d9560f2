#pragma once
// The events a list publishes (column and row moves, selection, painting,
// dragging, edition requests, hints), as callables bound by the screen
// that owns the list.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/types/Ensemble.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/lists/ListCoord.h"
#include "ui/lists/TypesListeVelmont.vxd.h"
#include "ui/window/Touches.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {

class TComponent;
class TControl;
class TDragControlVelmont;

// OnColumnMoved, OnRowMoved, SurColonneDeplacee.
using TMovedEvent =
    std::function<void(TComponent* Sender, std::int32_t FromIndex, std::int32_t ToIndex)>;
// OnRowCountChanged.
using TCountEvent = std::function<void(TComponent* Sender)>;
// OnPreTopLeftChanged.
using TTopLeftEvent =
    std::function<void(TComponent* Sender, TListCoord OldTopLeft, TListCoord NewTopLeft)>;
// OnSelectCell.
using TSelectCellEvent =
    std::function<void(TComponent* Sender, std::int32_t Col, std::int32_t Row, bool& CanSelect)>;
// OnDrawCell.
using TKlxDrawCellEvent = std::function<void(TComponent* Sender, std::int32_t Col, std::int32_t Row,
                                             const TRect& Rect, TListKlxDrawState State)>;
// SurTailleColonneChangee.
using TSizeEvent = std::function<void(TComponent* Sender, std::int32_t Numero)>;
// OnKeyDown.
using TKeyDownEvent =
    std::function<void(TComponent* Sender, std::uint16_t& Key, TShiftState Shift)>;
// OnDragInfos.
using TDragInfosEvent =
    std::function<void(TComponent* Sender, TDragControlVelmont* ADragInfos, TDragState AState,
                       TListCoord AOrigin, TListCoord ADestination)>;
// OnDropInfos.
using TDropInfosEvent =
    std::function<void(TComponent* Sender, TDragControlVelmont* ADragInfos,
                       TDropTargetInfo ATargetInfo, TListCoord AOrigin, TListCoord ADestination)>;
// OnDragCreate.
using TDragCreateEvent =
    std::function<bool(TControl* Sender, TListCoord AOrigin, TDragControlVelmont* ACustomDragCtrl)>;
// OnCalcColWidth.
using TOnCalcColWidth = std::function<void(TComponent* Sender, std::int32_t ACol,
                                           std::int32_t& AColWidth, bool& AAccept)>;
// SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
// SurRequeteSelection, SurRequeteDeplacement, SurAccederAuPremier,
// SurAvancer, and the transfer lists' origin and destination walks.
using TRequeteEvent = std::function<bool(TComponent* Sender, TListCoord Cellule)>;
// SurCreation.
using TCreationEvent = std::function<bool(TComponent* Sender)>;
// SurParseur.
using TParseurEvent = std::function<std::int32_t(TComponent* Sender, const String& Chaine)>;
// OnDragTitle, SurInfoDragOrigine, SurInfoDragDestination.
using TChaineEvent =
    std::function<String(TComponent* Sender, std::int32_t ACol, std::int32_t ARow)>;
// SurDeploiement.
using TDeploiementEvent = std::function<void(TComponent* Sender, bool ADeployer)>;
// OnBoutonCumulClick.
using TProcBoutonClick = std::function<void(TComponent* ASender, std::uint32_t ANumero,
                                            TypeBoutonCumul ABouton, const TRect& ABoundsRect)>;
// OnBoutonCumulHint.
using TFuncBoutonHint = std::function<String(std::uint32_t ANumero, TypeBoutonCumul ABouton)>;
using TAutoriserSizeEvent =
    std::function<void(TComponent* Sender, std::int32_t ACol, bool& AAccept)>;
// SurAutoriserDeplacementColonne.
using TAutoriserMoveEvent =
    std::function<bool(TComponent* Sender, std::int32_t ACol, std::int32_t APosColDest)>;
// SurAccederHint.
using TSurAccederHintEvent =
    std::function<String(TComponent* Sender, std::int32_t AColonne, std::int32_t ALigne,
                         const String& ANomCol, std::int32_t& ALargeurSup)>;
// SurForcerHint.
using TSurForcerHintEvent =
    std::function<bool(TComponent* Sender, std::int32_t ANumLigne, const String& ANomCol)>;
// SurContinuerEdition: the step (columns, rows) from Cellule to the next
// cell to edit after an in-place entry ended with ToucheFinale.
using TKlxContinuerEditionProc =
    std::function<void(TComponent* Sender, const TListCoord& Cellule,
                       TypeToucheDeValidation ToucheFinale, TListCoord& OffsetSuivant)>;
// SurTerminerEdition.
using TKlxTerminerEditionProc = std::function<void(TComponent* Sender)>;
// SurTerminerCreation: whether another new row is created.
using TKlxTerminerCreationProc = std::function<bool(TComponent* Sender)>;
// OnEditCustomRect: the rectangle of a cell about to be edited in place.
using TOnEditCustomRect = std::function<void(TComponent* ASender, std::int32_t ACol,
                                             std::int32_t ARow, TRect& ACustomRect)>;

// OnSelectKind: what a cell stands for when it is selected.
using TOnSelectKind = std::function<void(TComponent* Sender, std::int32_t ACol, std::int32_t ARow,
                                         TypeCellSelectKind& AKind)>;
// OnSelectCustomRect: the rectangle a hover frame, a row header's hover or
// a selection mark covers at stage AEtape; emptied, that mark is not drawn.
using TOnSelectCustomRect =
    std::function<void(TComponent* Sender, std::int32_t ACol, std::int32_t ARow,
                       TypeCellSelectKind AKind, TypeSelectRectDrawing AEtape, TRect& ARect)>;
struct TypeInfosCell;
// SurSelectionTableur: the selected cells' information for the spreadsheet
// mode's statistics (ALigne -1: all rows).
using TSurSelectionTableurEvent = std::function<void(
    TComponent* Sender, const std::vector<TypeInfosCell>& ACellules, std::int32_t ALigne)>;

// Sort keys and the column chooser.
// The sort keys (1, 2) whose column or direction changed.
using TypeTrisChanges = TEnsemble<std::int32_t, 1, 2>;
// SurTrierColonnes: the rows are to be sorted again on the changed keys.
using TTrisChangesEvent = std::function<void(TComponent* Sender, TypeTrisChanges ATrisChanges)>;
// SurAutoriserTri: may column AColName become a sort column (AAccept
// arrives True; AX, AY the click point, 0 when not from a click).
using TTriAutoriseEvent = std::function<void(TComponent* Sender, std::int32_t AX, std::int32_t AY,
                                             const String& AColName, bool& AAccept)>;
// The moments of the column chooser: its default-layout action, before and
// after its modal run.
enum TActionPersoColonne : std::uint8_t { pcParDefaut, pcAvantModale, pcApresModale };
// OnActionPersoColonne: for pcParDefaut, True when the handler laid the
// columns out itself.
using TPersoColonneEvt = std::function<bool(TComponent* Sender, TActionPersoColonne AAction)>;

}  // namespace vx
