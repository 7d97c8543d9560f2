#pragma once
// The showcase of the console's own windows (--vitrine-console): the main
// window's look, the skinned simple messages and value entry, the small
// dialogs, pages to print, help sheets, error reports, IP address entry and
// password rules, shown side by side by the dialogs' showcase.
//
// Each concern makes its windows, filled but not shown, in a file of its
// own (VitrineConsole<Concern>.cpp) and adds them in its block of the
// table in VitrineConsole.cpp.

namespace vx {

class TComponent;
class TCustomForm;
class TVitrineDialogues;

// Adds every window of the console's showcase to AVitrine (their owner).
void AjouterFenetresConsole(TVitrineDialogues& AVitrine);

// ---- Main window and messages: begin ----
// A main window's look: the top bar over the tool bar in the active
// colours, with the assistance and lock buttons.
TCustomForm* CreerVitrineFenetrePrincipale(TComponent* AOwner);
// The simple messages of kinds 0, 1, 3 and 4 as the skinned handler shows
// them.
TCustomForm* CreerVitrineMessageInformation(TComponent* AOwner);
TCustomForm* CreerVitrineMessageConfirmation(TComponent* AOwner);
TCustomForm* CreerVitrineMessageErreur(TComponent* AOwner);
TCustomForm* CreerVitrineMessageFiche(TComponent* AOwner);
// The HTML error box and the entry of a value.
TCustomForm* CreerVitrineErreurHtml(TComponent* AOwner);
TCustomForm* CreerVitrineSaisieValeur(TComponent* AOwner);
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
// The pages-to-print dialog of a 24-page document, "Pages" chosen.
TCustomForm* CreerVitrinePagesAImprimer(TComponent* AOwner);
// The help sheet of the SAML server's address, as the help-sheet service
// shows it.
TCustomForm* CreerVitrineFicheAideConsole(TComponent* AOwner);
// ---- Help sheets and pages to print: end ----

// ---- Error reports and memo: begin ----
TCustomForm* CreerVitrineBoiteRapportErreur(TComponent* AOwner);
TCustomForm* CreerVitrineCommentaireRapport(TComponent* AOwner);
TCustomForm* CreerVitrineMemoLectureSeule(TComponent* AOwner);
// ---- Error reports and memo: end ----

// ---- IP address entry: begin ----
// The IP entry dialog with the range 10.0.0.1 to 10.0.0.10 converted into
// blocks.
TCustomForm* CreerVitrineAdresseIpPlage(TComponent* AOwner);
// ---- IP address entry: end ----

// ---- Password rules: begin ----
// The rules of a users database of the showcase's own (no server).
TCustomForm* CreerVitrineReglesMotsDePasse(TComponent* AOwner);
// ---- Password rules: end ----

// ---- Administered server: begin ----
// The state texts of a local and of remote servers, and the connection-error
// page of a remote one.
TCustomForm* CreerVitrineServeurAdministre(TComponent* AOwner);
// ---- Administered server: end ----

// ---- Tabs: begin ----
// The column of a server's tabs: one current, one hovered, one disabled.
TCustomForm* CreerVitrineOngletsEntite(TComponent* AOwner);
// ---- Tabs: end ----

// ---- Menus: begin ----
// The "Configuration" menu of a local server for a user without
// administrator rights, and the "Fichier" menu with the commands and
// sub-menu an entity's banner declared, each open under its menu strip.
TCustomForm* CreerVitrineMenuConfiguration(TComponent* AOwner);
TCustomForm* CreerVitrineMenusDeclares(TComponent* AOwner);
// ---- Menus: end ----

// ---- Login dialogs: begin ----
// The login prompt with an explanation line, the entry of one password
// for selected users, and the own-password screen (VitrineConsoleLogin.cpp).
TCustomForm* CreerVitrineVerificationMDP(TComponent* AOwner);
TCustomForm* CreerVitrineSaisirMotDePasse(TComponent* AOwner);
TCustomForm* CreerVitrineEcranMotDePasse(TComponent* AOwner);
// ---- Login dialogs: end ----

// ---- Password screens: begin ----
// The rules beside a password edit, a password checked: ticks and crosses.
TCustomForm* CreerVitrineReglesMotDePasseVerifiees(TComponent* AOwner);
// The entry of a server's first super-administrator, filled, with an
// explanation.
TCustomForm* CreerVitrinePremierSuperAdministrateur(TComponent* AOwner);
// ---- Password screens: end ----

// ---- Server messages: begin ----
// A server's message as its self-closing box, with an HTML text and with a
// plain one (VitrineConsoleMessages.cpp).
TCustomForm* CreerVitrineMessageServeurHtml(TComponent* AOwner);
TCustomForm* CreerVitrineMessageServeurTexte(TComponent* AOwner);
// ---- Server messages: end ----

// ---- Remote administration: begin ----
// The remote administration tab of a server: consoles accepted on port
// 8292 from two blocks, then from no block (the red warning).
TCustomForm* CreerVitrineAdministrationADistance(TComponent* AOwner);
TCustomForm* CreerVitrineAdministrationADistanceSansBloc(TComponent* AOwner);
// ---- Remote administration: end ----

// ---- Users table view: begin ----
// Users grouped under the headings of their family, expanded.
TCustomForm* CreerVitrineTableUtilisateurs(TComponent* AOwner);
// ---- Users table view: end ----

// ---- Users list: begin ----
// The users list's own content: glyphs, the family column, the creation row.
TCustomForm* CreerVitrineListeUtilisateurs(TComponent* AOwner);
// ---- Users list: end ----

// ---- Signalled server: begin ----
// The signalled server's full label, its two actions' captions and the
// explanation of an incompatible remote server.
TCustomForm* CreerVitrineServeurSignale(TComponent* AOwner);
// ---- Signalled server: end ----

// ---- Administrator authentication: begin ----
// The first super-administrator's entry as the login opens it, empty
// (VitrineConsoleAuthentification.cpp). Made after the password screens:
// the rules' marks come from the image cache they make sure of.
TCustomForm* CreerVitrineCreationSuperAdministrateur(TComponent* AOwner);
// ---- Administrator authentication: end ----

// ---- UDP search: begin ----
TCustomForm* CreerVitrineRechercheServeurUDP(TComponent* AOwner);
// ---- UDP search: end ----

// ---- UDP search settings: begin ----
// The settings dialog of the UDP search on 21200 and 239.192.0.48.
TCustomForm* CreerVitrineParametrageRechercheUDP(TComponent* AOwner);
// ---- UDP search settings: end ----

// ---- Connection frame and dialog: begin ----
// The connection frame with its search button, an address and a port shown,
// and the manual connection dialog with its search panel, filled
// (VitrineConsoleConnexion.cpp).
TCustomForm* CreerVitrineCadreConnexion(TComponent* AOwner);
TCustomForm* CreerVitrineSaisieConnexionClient(TComponent* AOwner);
// ---- Connection frame and dialog: end ----

// ---- Bar of servers: begin ----
// The bar of servers: the list of remote servers' tile over five servers
// in their states, one selected, one under the pointer; and a short bar
// scrolled by one tile, its two arrows shown.
TCustomForm* CreerVitrineBarreServeurs(TComponent* AOwner);
TCustomForm* CreerVitrineBarreServeursDefilante(TComponent* AOwner);
// ---- Bar of servers: end ----

// ---- Users screens' choosers and place lists: begin ----
// The countries' list of a user's address (four countries after "Aucun",
// France chosen, in-place entry offered) over a users base of the
// showcase's own, which reaches no server: a change shows that message;
// and the list of the status chooser, on "Utilisateur"
// (VitrineConsoleLieux.cpp).
TCustomForm* CreerVitrineSelecPays(TComponent* AOwner);
TCustomForm* CreerVitrineStatutUtilisateur(TComponent* AOwner);
// The families and headings editor (VitrineConsoleFamilles.cpp).
TCustomForm* CreerVitrineEditionFamilles(TComponent* AOwner);
// ---- Users screens' choosers and place lists: end ----

// ---- Rights tree of the profiles: begin ----
// The rights tree of two profiles, category "Cours et gestion des salles"
// (VitrineConsoleDroitsProfils.cpp).
TCustomForm* CreerVitrineDroitsProfils(TComponent* AOwner);
// The profiles screen over a base of the showcase's own, two profiles
// selected (VitrineConsoleDroitsProfils.cpp).
TCustomForm* CreerVitrineProfils(TComponent* AOwner);
// ---- Rights tree of the profiles: end ----

// ---- Users tab: begin ----
// The users tab's frame over a base of the showcase's own: the users list
// grouped, the profiles and assignments pages (VitrineConsoleOngletUtilisateurs.cpp).
TCustomForm* CreerVitrineOngletUtilisateurs(TComponent* AOwner);
// ---- Users tab: end ----
// ---- Assignments of users to profiles: begin ----
// The assignments page of one planning (VitrineConsoleAffectations.cpp).
TCustomForm* CreerVitrineAffectations(TComponent* AOwner);
// ---- Assignments of users to profiles: end ----

}  // namespace vx
