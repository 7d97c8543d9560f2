// The selection list's sort row (its caption and its combo box of choices),
// the enabled state of its tool buttons and its context-menu procedure.

#include <algorithm>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::SetChoixTri(const std::vector<String>& ATextes, std::int32_t ANumero,
                              TProcChangementTri AProc) {
    FProcChangementTri = std::move(AProc);
    ComboBoxTri->Clear();
    // On the emptied box this selects nothing: a position outside the texts
    // leaves no item chosen.
    ComboBoxTri->SetItemIndex(0);
    for (std::size_t i = 0; i < ATextes.size(); ++i) {
        ComboBoxTri->Add(ATextes[i]);
        if (static_cast<std::int32_t>(i) == ANumero) ComboBoxTri->SetItemIndex(ANumero);
    }
    ComboBoxTri->SetWidth(ComboBoxTri->LargeurContenu());
}

void TListeSelec::SetLibelleTri(const String& ATexte) {
    LabelPar->SetCaption(ATexte);
    ComboBoxTri->SetLeft(LabelPar->Left() + LabelPar->Width() + VXDPI::ValeurSelonDPI(3));
}

bool TListeSelec::AvecChoixTri() const {
    return ComboBoxTri->Count() > 0;
}

void TListeSelec::MajBoutons() {
    if (AOption(cSelecSupprPoubelle) && ListeChoix->AvecBoutonPoubelle())
        ListeChoix->GetBouton(bPoubelle)->SetEnabled(!GetLignesSelectionnees().empty());
    const std::int32_t place = ListeChoix->Width() - ComboBoxTri->Left();
    if (place > 0) ComboBoxTri->SetWidth(std::min(place, ComboBoxTri->LargeurContenu()));
}

void TListeSelec::SetPopupMenuProc(TPopupMenuProc AProc) {
    FPopupMenuProc = std::move(AProc);
}

}  // namespace vx
