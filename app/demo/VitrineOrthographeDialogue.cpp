#include "app/demo/VitrineOrthographeDialogue.h"

#include "ui/forms/orthographe/FicheSpellRichEdit.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"

namespace vx {

namespace {

constexpr const char16_t* kTexte =
    u"Madame, nous vous confirmons la réservation de la salle polyvalente pour la réunion "
    u"des parents d'élèves du jeudi 12 mars. Le matériel de projektion sera installé la "
    u"veille et les clés vous seront remises à l'accueil. Merci de nous signaler tout "
    u"changement d'horraire.";

}  // namespace

TCustomForm* CreerVitrineOrthographeDialogue(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFormSpellRichEdit>(AOwner, TRect{}, taCenter, vaCenter, kTexte, 500,
                                                  nullptr, nullptr, nullptr, true);
    // The spelling engine starts with the editor's window: made now, so
    // that the first error is there before the dialog is ever shown.
    fiche->RichEditCorrecteurSaisie->HandleNeeded();
    fiche->Demarrer();
    return fiche;
}

}  // namespace vx
