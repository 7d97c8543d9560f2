#include "ui/controls/services/I_SpellRichEditDialog.h"

#include "foundation/text/Format.h"

namespace vx {

RefPtr<IInstanciateurSpellRichEditDialog> InstanciateurDialogueCorrecteur;
String LangueCorrecteur;
bool CorrecteurAutorise = false;

bool EditerDansDialogueCorrecteur(TControl* AControle, const String& ATexte,
                                  String& ANouveauTexte) {
    if (!InstanciateurDialogueCorrecteur) return false;
    TRect LRect;
    if (AControle) {
        const TPoint LOrigine = AControle->ClientToScreen({0, 0});
        LRect = {LOrigine.X, LOrigine.Y, LOrigine.X + AControle->ClientWidth(),
                 LOrigine.Y + AControle->ClientHeight()};
    }
    String LCorrige;
    if (!InstanciateurDialogueCorrecteur->AfficherCorrecteur(AControle, 0, LRect, taCenter,
                                                             vaCenter, ATexte, LCorrige, nullptr,
                                                             nullptr, nullptr, true))
        return false;
    ANouveauTexte = std::move(LCorrige);
    return true;
}

String TGenHTML::SpellCheckerNotSupported(const String& ALangue, const String& ALienAide) {
    return Format(ChargerChaineRessource(I_SpellRichEditDialog_RS_SpellCheckerNotSupported_l1),
                  {ALangue}) +
           u"<br />" +
           ChargerChaineRessource(I_SpellRichEditDialog_RS_SpellCheckerNotSupported_l2) +
           u"<br />" +
           Format(ChargerChaineRessource(I_SpellRichEditDialog_RS_SpellCheckerNotSupported_l3),
                  {ALienAide});
}

}  // namespace vx
