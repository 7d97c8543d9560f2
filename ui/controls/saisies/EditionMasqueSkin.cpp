#include "ui/controls/saisies/EditionMasqueSkin.h"

#include "ui/controls/styles/CrochetsSaisies.h"
#include "ui/controls/styles/CrochetsStyle.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXEditMask", kCrochetStyleEdition};

}  // namespace

TVXCustomMaskEdit::TVXCustomMaskEdit(TComponent* AOwner) : TVXCustomEdit(AOwner), FMasque(*this) {}

void TVXCustomMaskEdit::ValidateEdit() {
    if (!SurValiderMasque) {
        FMasque.ValiderParDefaut();
        return;
    }
    bool valide = false;
    SurValiderMasque(this, valide);
    if (!valide) throw EMasqueSaisie(EditionMasque_RS_SaisieIncomplete);
}

void TVXCustomMaskEdit::BoutonEnfonce() {
    TVXCustomEdit::AppuiZoneInfo();
    Declencher(OnButtonDown, this);
}

void TVXCustomMaskEdit::BoutonRelache() {
    TVXCustomEdit::RelachementZoneInfo();
    Declencher(OnButtonUp, this);
}

void TVXCustomMaskEdit::KeyDown(WORD& AKey, TShiftState AShift) {
    TVXCustomEdit::KeyDown(AKey, AShift);
    FMasque.KeyDown(AKey, AShift);
}

void TVXCustomMaskEdit::KeyPress(Char& AKey) {
    TVXCustomEdit::KeyPress(AKey);
    FMasque.KeyPress(AKey);
}

void TVXCustomMaskEdit::Dispatch(TMessage& AMessage) {
    if (FMasque.Dispatch(AMessage)) return;
    switch (AMessage.Msg) {
        case CN_KEYDOWN:
            // Without a modal-result handler, Return is an ordinary key here.
            if (AMessage.WParam == VK_RETURN && !OnModalResult) {
                TEdit::Dispatch(AMessage);
                return;
            }
            break;
        case CM_EXIT:
            if (IsMasked()) FMasque.Sortir([this] { ValidateEdit(); });
            break;
        default:
            break;
    }
    TVXCustomEdit::Dispatch(AMessage);
}

}  // namespace vx
