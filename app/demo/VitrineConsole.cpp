#include "app/demo/VitrineConsole.h"

#include "app/demo/VitrineDialogues.h"

namespace vx {

namespace {

struct TFenetreConsole {
    const char16_t* Titre;
    TCustomForm* (*Creer)(TComponent* AOwner);
};

// The windows in the order they are shown; each concern keeps its block.
constexpr TFenetreConsole kFenetres[] = {
    // ---- Main window and messages: begin ----
    {u"Fenêtre principale", CreerVitrineFenetrePrincipale},
    {u"Message d'information", CreerVitrineMessageInformation},
    {u"Message de confirmation", CreerVitrineMessageConfirmation},
    {u"Message d'erreur", CreerVitrineMessageErreur},
    {u"Message d'une fiche", CreerVitrineMessageFiche},
    {u"Erreur détaillée en HTML", CreerVitrineErreurHtml},
    {u"Saisie d'une valeur", CreerVitrineSaisieValeur},
    // ---- Main window and messages: end ----

    // ---- Small dialogs: begin ----
    {u"Libellés du serveur", CreerVitrineSaisieLibellesServeur},
    {u"Langue de l'application", CreerVitrineChoixLangue},
    {u"Accès temporaires de l'assistance", CreerVitrineListeTokenSAV},
    {u"Mentions légales", CreerVitrineMentionsLegales},
    {u"Texte sans édition", CreerVitrineTexteSansEdition},
    {u"Message sur une image", CreerVitrineMessageAvecPhoto},
    // ---- Small dialogs: end ----

    // ---- Help sheets and pages to print: begin ----
    {u"Pages à imprimer", CreerVitrinePagesAImprimer},
    {u"Fiche d'aide de la console", CreerVitrineFicheAideConsole},
    // ---- Help sheets and pages to print: end ----

    // ---- Error reports and memo: begin ----
    {u"Rapport d'erreur", CreerVitrineBoiteRapportErreur},
    {u"Commentaire du rapport", CreerVitrineCommentaireRapport},
    {u"Texte en lecture seule", CreerVitrineMemoLectureSeule},
    // ---- Error reports and memo: end ----

    // ---- IP address entry: begin ----
    {u"Saisie d'une plage d'adresses IP", CreerVitrineAdresseIpPlage},
    // ---- IP address entry: end ----

    // ---- Password rules: begin ----
    {u"Règles de sécurité des mots de passe", CreerVitrineReglesMotsDePasse},
    // ---- Password rules: end ----

    // ---- Administered server: begin ----
    {u"Serveur administré", CreerVitrineServeurAdministre},
    // ---- Administered server: end ----

    // ---- Tabs: begin ----
    {u"Onglets d'une entité", CreerVitrineOngletsEntite},
    // ---- Tabs: end ----

    // ---- Menus: begin ----
    {u"Menu Configuration", CreerVitrineMenuConfiguration},
    {u"Menus déclarés par l'entité", CreerVitrineMenusDeclares},
    // ---- Menus: end ----

    // ---- Login dialogs: begin ----
    {u"Identification", CreerVitrineVerificationMDP},
    {u"Saisie d'un mot de passe", CreerVitrineSaisirMotDePasse},
    {u"Édition du mot de passe", CreerVitrineEcranMotDePasse},
    // ---- Login dialogs: end ----

    // ---- Password screens: begin ----
    {u"Règles d'un mot de passe vérifié", CreerVitrineReglesMotDePasseVerifiees},
    {u"Premier superadministrateur", CreerVitrinePremierSuperAdministrateur},
    // ---- Password screens: end ----

    // ---- Server messages: begin ----
    {u"Message d'un serveur en HTML", CreerVitrineMessageServeurHtml},
    {u"Message d'un serveur", CreerVitrineMessageServeurTexte},
    // ---- Server messages: end ----

    // ---- Remote administration: begin ----
    {u"Administration à distance", CreerVitrineAdministrationADistance},
    {u"Administration à distance sans bloc", CreerVitrineAdministrationADistanceSansBloc},
    // ---- Remote administration: end ----

    // ---- Users table view: begin ----
    {u"Vue des utilisateurs", CreerVitrineTableUtilisateurs},
    // ---- Users table view: end ----

    // ---- Users list: begin ----
    {u"Liste des utilisateurs", CreerVitrineListeUtilisateurs},
    // ---- Users list: end ----

    // ---- Signalled server: begin ----
    {u"Serveur signalé", CreerVitrineServeurSignale},
    // ---- Signalled server: end ----

    // ---- Administrator authentication: begin ----
    {u"Création d'un superadministrateur", CreerVitrineCreationSuperAdministrateur},
    // ---- Administrator authentication: end ----

    // ---- UDP search: begin ----
    {u"Rechercher un serveur sur le réseau", CreerVitrineRechercheServeurUDP},
    // ---- UDP search: end ----

    // ---- UDP search settings: begin ----
    {u"Paramétrage de la recherche UDP", CreerVitrineParametrageRechercheUDP},
    // ---- UDP search settings: end ----

    // ---- Connection frame and dialog: begin ----
    {u"Connexion au serveur", CreerVitrineCadreConnexion},
    {u"Connexion manuelle au serveur", CreerVitrineSaisieConnexionClient},
    // ---- Connection frame and dialog: end ----

    // ---- Bar of servers: begin ----
    {u"Barre des serveurs", CreerVitrineBarreServeurs},
    {u"Barre des serveurs qui défile", CreerVitrineBarreServeursDefilante},
    // ---- Bar of servers: end ----

    // ---- Users screens' choosers and place lists: begin ----
    {u"Choix d'un pays", CreerVitrineSelecPays},
    {u"Statut de l'utilisateur", CreerVitrineStatutUtilisateur},
    // ---- Users screens' choosers and place lists: end ----

    // ---- Families and headings editor: begin ----
    {u"Familles et rubriques", CreerVitrineEditionFamilles},
    // ---- Families and headings editor: end ----

    // ---- Rights tree of the profiles: begin ----
    {u"Autorisations des profils", CreerVitrineDroitsProfils},
    // ---- Rights tree of the profiles: end ----

    // ---- Profiles screen: begin ----
    {u"Profils d'utilisation", CreerVitrineProfils},
    // ---- Profiles screen: end ----

    // ---- Users tab: begin ----
    {u"Utilisateurs du réseau", CreerVitrineOngletUtilisateurs},
    // ---- Users tab: end ----
    // ---- Assignments of users to profiles: begin ----
    {u"Affectations des utilisateurs", CreerVitrineAffectations},
    // ---- Assignments of users to profiles: end ----
};

}  // namespace

void AjouterFenetresConsole(TVitrineDialogues& AVitrine) {
    for (const TFenetreConsole& f : kFenetres) AVitrine.AjouterFenetre(f.Titre, f.Creer(&AVitrine));
}

}  // namespace vx
