#include "app/demo/VitrineOrthographeMenus.h"

#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"

namespace vx {

TCustomForm* CreerVitrineOrthographeMenus(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Menu du correcteur", 1);
    fiche->SetClientSize(420, 180);
    auto* editeur = new TVXSpellRichEdit(fiche);
    editeur->SetParent(fiche);
    editeur->SetBounds(10, 10, 400, 160);
    // Without the counter band the dictionaries are in the context menu.
    editeur->SetShowCharCount(false);
    editeur->ChargerTexte(
        u"Bonjour à tous,\r\nLa réunion des parents d'élèves aura lieu jeudi dans la "
        u"salle polyvalente du colège, à 18 h.");
    // The window and the checker are made now, so that the menu can be
    // made ready before the form shows.
    editeur->HandleNeeded();
    editeur->CheckSpelling();
    // The caret in "colège": the menu as the menu key would open it.
    const String texte = editeur->GetTexte();
    const auto mot = texte.find(u"colège");
    if (mot != String::npos) {
        // The text's one CR LF is one character of the editor.
        const int debut = static_cast<int>(mot) - 1;
        editeur->SetSel(debut + 2, 0);
        editeur->PreparerMenuContextuel({-1, -1});
    }
    return fiche;
}

}  // namespace vx
