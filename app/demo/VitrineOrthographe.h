#pragma once
// The spelling windows of the dialogs' showcase (--vitrine-orthographe):
// the spell-checking editors, their menu, the spell-check dialog and the
// custom dictionaries editor, over sample dictionaries of the showcase's
// own (never the user's).

namespace vx {

class TComponent;
class TCustomForm;

// Points the user's configuration folder, for this process, at a folder
// of its own holding a French and an English dictionary of a few words.
// Done once, before any spelling window is made.
void PreparerDictionnairesVitrine();

// The custom dictionaries editor over those dictionaries, not shown.
TCustomForm* CreerVitrineOrthographeDictionnaires(TComponent* AOwner);

}  // namespace vx
