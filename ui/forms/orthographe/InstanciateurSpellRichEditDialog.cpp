/*
 * Runs the modal correction dialog for one text and lets other code reach it while it is open.
 * AfficherCorrecteur builds the form, publishes it through FDialogue for the length of ShowModal,
 * and copies the corrected text out only when the result is mrOk. EchangerTexteCorrecteur works
 * through that same pointer, so it returns False outside that time.
 * InscrireInstanciateurCorrecteur fills the global that callers go through.
 */
#include "ui/forms/orthographe/InstanciateurSpellRichEditDialog.h"

#include <memory>

#include "foundation/objects/GardeSortie.h"
#include "ui/forms/orthographe/FicheSpellRichEdit.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

bool TInstanciateurRichEditDialog::AfficherCorrecteur(TControl* AControle, int ALongueurMax,
                                                      const TRect& ARect, TAlignment AAlignH,
                                                      TVerticalAlignment AAlignV,
                                                      const String& ATexte, String& ATexteCorrige,
                                                      const TOnCountCharEvent* AOnCountChar,
                                                      TOnValiderCorrecteur AOnValider,
                                                      TNotifyEvent AOnErreurTrouvee, bool AModal) {
    // Emptied first, so that a dialog closed without mrOk hands back no text.
    ATexteCorrige.clear();
    TCustomForm* LProprietaire = AControle ? AControle->FormeParente() : nullptr;
    if (!LProprietaire) LProprietaire = FichePrincipale();
    std::unique_ptr<TFormSpellRichEdit> LFiche(CreerVXForm<TFormSpellRichEdit>(
        LProprietaire, ARect, AAlignH, AAlignV, ATexte, ALongueurMax, AOnCountChar,
        std::move(AOnValider), std::move(AOnErreurTrouvee), AModal));
    FDialogue = LFiche.get();
    // Declared after LFiche, so it is destroyed first on every exit: FDialogue is null before the
    // form is freed.
    TGardeSortie LOublier([this] { FDialogue = nullptr; });
    if (LFiche->ShowModal() != mrOk) return false;
    ATexteCorrige = LFiche->GetTexte();
    return true;
}

bool TInstanciateurRichEditDialog::EchangerTexteCorrecteur(const String& ANouveauTexte,
                                                           String& AAncienTexte) {
    AAncienTexte.clear();
    if (!FDialogue) return false;
    AAncienTexte = FDialogue->GetTexte();
    FDialogue->SetTexte(ANouveauTexte);
    return true;
}

RefPtr<IInstanciateurSpellRichEditDialog> InscrireInstanciateurCorrecteur() {
    InstanciateurDialogueCorrecteur =
        RefPtr<IInstanciateurSpellRichEditDialog>(Creer<TInstanciateurRichEditDialog>());
    return InstanciateurDialogueCorrecteur;
}

}  // namespace vx
