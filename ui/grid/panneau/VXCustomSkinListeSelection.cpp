// What the panel answers its engine about the selection: whether a cell
// may be selected, what a cell stands for, the notice of a block and the
// words for a picture.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/lists/InfosCell.h"

namespace vx {

bool TVXCustomSkinListe::RequeteSelection(TListCoord ACellule) {
    return !SurRequeteSelection || SurRequeteSelection(this, ACellule);
}

void TVXCustomSkinListe::DoRequeteSelectionBloc() {
    // The spreadsheet mode follows blocks through its statistics instead.
    if (FModeTableurStatistiques) return;
    if (SurRequeteSelectionBloc) SurRequeteSelectionBloc(this);
}

TypeCellSelectKind TVXCustomSkinListe::DoSelectKind(std::int32_t ACol, std::int32_t ARow) {
    TypeCellSelectKind genre = FGrille->Options().Contient(goCellSelect) ? ctkCell : ctkRow;
    if (OnSelectKind) OnSelectKind(this, ACol, ARow, genre);
    return genre;
}

String TVXCustomSkinListe::DoAccederHint(std::int32_t AColonne, std::int32_t ALigne,
                                         const String& ANomColonne, std::int32_t& ALargeurSup) {
    if (!SurAccederHint) return {};
    return SurAccederHint(this, AColonne, ALigne, ANomColonne, ALargeurSup);
}

}  // namespace vx
