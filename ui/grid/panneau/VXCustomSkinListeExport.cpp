// The panel's side of the copy: what is copied (the whole list, one level,
// the selection), where the text comes from when several lists copy
// together, the owner's say on each exported cell, and fitted widths.

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/ChainesExportListe.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/lists/InfosCell.h"

namespace vx {

namespace {

constexpr Char kTab = u'\t';

}  // namespace

void TVXCustomSkinListe::CopierListe(std::int32_t ANiveau) {
    if (FGrille->ColCount() == 0 || FGrille->RowCount() == 0) return;
    if (FGestionExportCSVMultiListes) {
        // The screen's lists go together, whatever is asked of this one.
        CopierDansPressePapier(FGestionExportCSVMultiListes->CopierListes(this, kTab),
                               ChargerChaineRessource(VXSkinListe_RS_ClipboardList));
        return;
    }
    // The rows' levels are read now: those of the last menu may be stale.
    if (ANiveau >= 0) PreparerNiveauxExport();
    FGrille->ExporterLignes(kTab, nullptr, nullptr, ANiveau, false, true);
}

void TVXCustomSkinListe::CopierSelection(bool ASelectionSeule) {
    const TVXSkinListeBoutonImage* bouton = FAscenseurV->BoutonInterne(bExport);
    if (bouton && bouton->Visible() && bouton->Enabled()) {
        FGrille->ExporterLignes(kTab, nullptr, nullptr, -1, ASelectionSeule, true);
        return;
    }
    // A list without its own export still copies with its screen's lists.
    if (FGestionExportCSVMultiListes)
        CopierDansPressePapier(FGestionExportCSVMultiListes->CopierListes(this, kTab),
                               ChargerChaineRessource(VXSkinListe_RS_ClipboardList));
}

void TVXCustomSkinListe::PreparerBoutonExport() {
    SetAvecBoutonExportCSV(true);
    FAscenseurV->ConstruireMenuCSV();
}

const std::vector<TypeInfosCell>* TVXCustomSkinListe::PreparerNiveauxExport() {
    TAbstractInfoColonne* premiere = FGrille->ColonnesVisibles().Items(0);
    if (!premiere || !SourceStatistiques()->PreparerCellulesColonne(premiere)) {
        // The levels of an earlier copy are not these rows'.
        FGrille->SetInfosLignesExport({});
        return nullptr;
    }
    FGrille->SetInfosLignesExport(premiere->FStatInfosCell);
    return &premiere->FStatInfosCell;
}

void TVXCustomSkinListe::DoIndexationLigne(std::int32_t ACol, std::int32_t ADonnee,
                                           TypeIndexation& AType, String& ATexte) {
    if (OnIndexationLigne) OnIndexationLigne(this, ACol, ADonnee, AType, ATexte);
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
    CopierDansPressePapier(ATexte, AMessage);
}

}  // namespace vx
