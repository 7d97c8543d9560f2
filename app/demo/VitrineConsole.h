#pragma once
// The showcase of the console's own windows (--vitrine-console): the main
// window's look, the skinned simple messages and value entry, the small
// dialogs, pages to print, help sheets, error reports, IP address entry and
// password rules, shown side by side by the dialogs' showcase.
//
// Each concern makes its windows, filled but not shown, in a file of its
// own (VitrineConsole<Concern>.cpp) and adds them in its block of
// AjouterFenetresConsole.

namespace vx {

class TComponent;
class TCustomForm;
class TVitrineDialogues;

// Adds every window of the console's showcase to AVitrine (their owner).
void AjouterFenetresConsole(TVitrineDialogues& AVitrine);

// ---- Main window and messages: begin ----
// ---- Main window and messages: end ----

// ---- Small dialogs: begin ----
TCustomForm* CreerVitrineSaisieLibellesServeur(TComponent* AOwner);
TCustomForm* CreerVitrineChoixLangue(TComponent* AOwner);
TCustomForm* CreerVitrineListeTokenSAV(TComponent* AOwner);
TCustomForm* CreerVitrineMentionsLegales(TComponent* AOwner);
TCustomForm* CreerVitrineTexteSansEdition(TComponent* AOwner);
TCustomForm* CreerVitrineMessageAvecPhoto(TComponent* AOwner);
// ---- Small dialogs: end ----

// ---- Help sheets and pages to print: begin ----
// ---- Help sheets and pages to print: end ----

// ---- Error reports and memo: begin ----
// ---- Error reports and memo: end ----

// ---- IP address entry: begin ----
// ---- IP address entry: end ----

// ---- Password rules: begin ----
// ---- Password rules: end ----

}  // namespace vx
