#pragma once
// TInstanciateurRichEditDialog: the factory of the spell-check dialog
// (FicheSpellRichEdit.h) that the start-up registers, so that the editors
// below the forms can open it:
//
//   InscrireInstanciateurCorrecteur();   // at start-up, main thread
//   String corrige;
//   if (InstanciateurDialogueCorrecteur->AfficherCorrecteur(memo, 200, rect, taCenter,
//           vaCenter, memo->Text(), corrige, nullptr, nullptr, nullptr, true))
//       memo->SetText(corrige);
//
// Each call makes a dialog, owned by the control's form (the main form
// for a control without one), shows it modally and frees it, whatever
// happens: an exception of the dialog passes through once it is gone.
// One dialog at a time; while it is open EchangerTexteCorrecteur replaces
// its text. UI thread only.

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"

namespace vx {

class TInstanciateurRichEditDialog
    : public Implements<TObjetInterfacable, IInstanciateurSpellRichEditDialog> {
public:
    bool AfficherCorrecteur(TControl* AControle, int ALongueurMax, const TRect& ARect,
                            TAlignment AAlignH, TVerticalAlignment AAlignV, const String& ATexte,
                            String& ATexteCorrige, const TOnCountCharEvent* AOnCountChar,
                            TOnValiderCorrecteur AOnValider, TNotifyEvent AOnErreurTrouvee,
                            bool AModal) override;
    bool EchangerTexteCorrecteur(const String& ANouveauTexte, String& AAncienTexte) override;

    // The dialog open now (nullptr when none).
    ISpellRichEditDialog* Dialogue() const { return FDialogue; }

private:
    ISpellRichEditDialog* FDialogue = nullptr;
};

// A new factory made the registered one (InstanciateurDialogueCorrecteur),
// and returned.
RefPtr<IInstanciateurSpellRichEditDialog> InscrireInstanciateurCorrecteur();

}  // namespace vx
