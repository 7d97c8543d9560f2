#pragma once
// The spell-checking editor's context menu, for the spelling showcase.

namespace vx {

class TComponent;
class TCustomForm;

// A form holding a spell-checking editor with a French text whose one
// misspelt word is selected, the editor's context menu made ready for that
// word (its suggestions and "Ajouter au dictionnaire"), and the dictionary
// items under "Paramètres des dictionnaires". Built but not shown; owned
// by AOwner.
TCustomForm* CreerVitrineOrthographeMenus(TComponent* AOwner);

}  // namespace vx
