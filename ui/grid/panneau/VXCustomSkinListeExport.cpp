// The panel's side of the copy: Ctrl+C, the clipboard and its message, and
// the owner's say on exported fields and fitted widths.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::CopierListe(bool ASelectionSeule) {
    FGrille->ExporterLignes(u'\t', nullptr, nullptr, -1, ASelectionSeule, true);
}

void TVXCustomSkinListe::CopierSelection(bool ASelectionSeule) { CopierListe(ASelectionSeule); }

void TVXCustomSkinListe::PreparerBoutonExport() { SetAvecBoutonExportCSV(true); }

std::int32_t TVXCustomSkinListe::DoExportCellule(std::int32_t ACol, std::int32_t ARow,
                                                 String& ATexte) {
    return SurExportCellule ? SurExportCellule(this, ACol, ARow, ATexte) : 0;
}

bool TVXCustomSkinListe::DoCalcColWidth(std::int32_t ACol, std::int32_t& AWidth) {
    bool accepte = true;
    if (OnCalcColWidth) OnCalcColWidth(this, ACol, AWidth, accepte);
    return accepte;
}

std::int32_t TVXCustomSkinListe::LargeurDisponibleColonnes() {
    // What the grid's frame and scroll bar take is not for the columns.
    return Width() - (FGrille->Width() - FGrille->ClientWidth());
}

void TVXCustomSkinListe::CopierTexteExport(const String& ATexte, const String& AMessage) {
    FGrille->CopierDansPressePapier(ATexte, AMessage);
}

}  // namespace vx
