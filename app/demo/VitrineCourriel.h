#pragma once
// The e-mail screens of the showcase (--vitrine-courriel), shown side by
// side by the dialogs' showcase: addresses in edits (right, one wrong in a
// list, a single wrong one), the contact address dialog on a malformed
// address, the one-line text prompt, editable and read-only, and the OAuth
// authorisation dialog, the OAuth configuration form, the SMTP form, the
// workstation's e-mail settings.

namespace vx {

class TComponent;
class TCustomForm;
class TVitrineDialogues;

// Adds every window of the e-mail showcase to AVitrine (their owner).
void AjouterFenetresCourriel(TVitrineDialogues& AVitrine);

TCustomForm* CreerVitrineAdressesEmail(TComponent* AOwner);
TCustomForm* CreerVitrineChangementAdresseContact(TComponent* AOwner);
TCustomForm* CreerVitrineSaisieTexte(TComponent* AOwner, bool AModifiable);
// The OAuth authorisation dialog of a device grant; it polls nothing.
TCustomForm* CreerVitrineAutorisationOAuth(TComponent* AOwner);
// The OAuth configuration form of an account of an example cloud service
// (example predefined applications set by the showcase).
TCustomForm* CreerVitrineConfigOAuth(TComponent* AOwner);
// The SMTP form with two example profiles offered.
TCustomForm* CreerVitrineConfigurationSmtp(TComponent* AOwner);
// The workstation's settings with a server that takes sending in charge.
TCustomForm* CreerVitrineParametresInternet(TComponent* AOwner);

}  // namespace vx
