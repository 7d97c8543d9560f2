#include "app/demo/VitrineConsole.h"

#include "app/demo/VitrineDialogues.h"

namespace vx {

void AjouterFenetresConsole([[maybe_unused]] TVitrineDialogues& AVitrine) {
    // ---- Main window and messages: begin ----
    AVitrine.AjouterFenetre(u"Fenêtre principale", CreerVitrineFenetrePrincipale(&AVitrine));
    AVitrine.AjouterFenetre(u"Message d'information", CreerVitrineMessageInformation(&AVitrine));
    AVitrine.AjouterFenetre(u"Message de confirmation", CreerVitrineMessageConfirmation(&AVitrine));
    AVitrine.AjouterFenetre(u"Message d'erreur", CreerVitrineMessageErreur(&AVitrine));
    AVitrine.AjouterFenetre(u"Message d'une fiche", CreerVitrineMessageFiche(&AVitrine));
    AVitrine.AjouterFenetre(u"Erreur détaillée en HTML", CreerVitrineErreurHtml(&AVitrine));
    AVitrine.AjouterFenetre(u"Saisie d'une valeur", CreerVitrineSaisieValeur(&AVitrine));
    // ---- Main window and messages: end ----

    // ---- Small dialogs: begin ----
    AVitrine.AjouterFenetre(u"Libellés du serveur", CreerVitrineSaisieLibellesServeur(&AVitrine));
    AVitrine.AjouterFenetre(u"Langue de l'application", CreerVitrineChoixLangue(&AVitrine));
    AVitrine.AjouterFenetre(u"Accès temporaires de l'assistance",
                            CreerVitrineListeTokenSAV(&AVitrine));
    AVitrine.AjouterFenetre(u"Mentions légales", CreerVitrineMentionsLegales(&AVitrine));
    AVitrine.AjouterFenetre(u"Texte sans édition", CreerVitrineTexteSansEdition(&AVitrine));
    AVitrine.AjouterFenetre(u"Message sur une image", CreerVitrineMessageAvecPhoto(&AVitrine));
    // ---- Small dialogs: end ----

    // ---- Help sheets and pages to print: begin ----
    AVitrine.AjouterFenetre(u"Pages à imprimer", CreerVitrinePagesAImprimer(&AVitrine));
    AVitrine.AjouterFenetre(u"Fiche d'aide de la console", CreerVitrineFicheAideConsole(&AVitrine));
    // ---- Help sheets and pages to print: end ----

    // ---- Error reports and memo: begin ----
    AVitrine.AjouterFenetre(u"Rapport d'erreur", CreerVitrineBoiteRapportErreur(&AVitrine));
    AVitrine.AjouterFenetre(u"Commentaire du rapport", CreerVitrineCommentaireRapport(&AVitrine));
    AVitrine.AjouterFenetre(u"Texte en lecture seule", CreerVitrineMemoLectureSeule(&AVitrine));
    // ---- Error reports and memo: end ----

    // ---- IP address entry: begin ----
    AVitrine.AjouterFenetre(u"Saisie d'une plage d'adresses IP",
                            CreerVitrineAdresseIpPlage(&AVitrine));
    // ---- IP address entry: end ----

    // ---- Password rules: begin ----
    AVitrine.AjouterFenetre(u"Règles de sécurité des mots de passe",
                            CreerVitrineReglesMotsDePasse(&AVitrine));
    // ---- Password rules: end ----

    // ---- Administered server: begin ----
    AVitrine.AjouterFenetre(u"Serveur administré", CreerVitrineServeurAdministre(&AVitrine));
    // ---- Administered server: end ----

    // ---- Tabs: begin ----
    AVitrine.AjouterFenetre(u"Onglets d'une entité", CreerVitrineOngletsEntite(&AVitrine));
    // ---- Tabs: end ----

    // ---- Menus: begin ----
    AVitrine.AjouterFenetre(u"Menu Configuration", CreerVitrineMenuConfiguration(&AVitrine));
    AVitrine.AjouterFenetre(u"Menus déclarés par l'entité", CreerVitrineMenusDeclares(&AVitrine));
    // ---- Menus: end ----

    // ---- Login dialogs: begin ----
    AVitrine.AjouterFenetre(u"Identification", CreerVitrineVerificationMDP(&AVitrine));
    AVitrine.AjouterFenetre(u"Saisie d'un mot de passe", CreerVitrineSaisirMotDePasse(&AVitrine));
    AVitrine.AjouterFenetre(u"Édition du mot de passe", CreerVitrineEcranMotDePasse(&AVitrine));
    // ---- Login dialogs: end ----

    // ---- Password screens: begin ----
    AVitrine.AjouterFenetre(u"Règles d'un mot de passe vérifié",
                            CreerVitrineReglesMotDePasseVerifiees(&AVitrine));
    AVitrine.AjouterFenetre(u"Premier superadministrateur",
                            CreerVitrinePremierSuperAdministrateur(&AVitrine));
    // ---- Password screens: end ----

    // ---- Server messages: begin ----
    AVitrine.AjouterFenetre(u"Message d'un serveur en HTML",
                            CreerVitrineMessageServeurHtml(&AVitrine));
    AVitrine.AjouterFenetre(u"Message d'un serveur", CreerVitrineMessageServeurTexte(&AVitrine));
    // ---- Server messages: end ----

    // ---- Remote administration: begin ----
    AVitrine.AjouterFenetre(u"Administration à distance",
                            CreerVitrineAdministrationADistance(&AVitrine));
    AVitrine.AjouterFenetre(u"Administration à distance sans bloc",
                            CreerVitrineAdministrationADistanceSansBloc(&AVitrine));
    // ---- Remote administration: end ----

    // ---- Users table view: begin ----
    AVitrine.AjouterFenetre(u"Vue des utilisateurs", CreerVitrineTableUtilisateurs(&AVitrine));
    // ---- Users table view: end ----

    // ---- Users list: begin ----
    AVitrine.AjouterFenetre(u"Liste des utilisateurs", CreerVitrineListeUtilisateurs(&AVitrine));
    // ---- Users list: end ----

    // ---- Signalled server: begin ----
    AVitrine.AjouterFenetre(u"Serveur signalé", CreerVitrineServeurSignale(&AVitrine));
    // ---- Signalled server: end ----

    // ---- Administrator authentication: begin ----
    AVitrine.AjouterFenetre(u"Création d'un superadministrateur",
                            CreerVitrineCreationSuperAdministrateur(&AVitrine));
    // ---- Administrator authentication: end ----

    // ---- UDP search: begin ----
    AVitrine.AjouterFenetre(u"Rechercher un serveur sur le réseau",
                            CreerVitrineRechercheServeurUDP(&AVitrine));
    // ---- UDP search: end ----

    // ---- UDP search settings: begin ----
    AVitrine.AjouterFenetre(u"Paramétrage de la recherche UDP",
                            CreerVitrineParametrageRechercheUDP(&AVitrine));
    // ---- UDP search settings: end ----

    // ---- Connection frame and dialog: begin ----
    AVitrine.AjouterFenetre(u"Connexion au serveur", CreerVitrineCadreConnexion(&AVitrine));
    AVitrine.AjouterFenetre(u"Connexion manuelle au serveur",
                            CreerVitrineSaisieConnexionClient(&AVitrine));
    // ---- Connection frame and dialog: end ----

    // ---- Bar of servers: begin ----
    AVitrine.AjouterFenetre(u"Barre des serveurs", CreerVitrineBarreServeurs(&AVitrine));
    AVitrine.AjouterFenetre(u"Barre des serveurs qui défile",
                            CreerVitrineBarreServeursDefilante(&AVitrine));
    // ---- Bar of servers: end ----

    // ---- Users screens' choosers and place lists: begin ----
    AVitrine.AjouterFenetre(u"Choix d'un pays", CreerVitrineSelecPays(&AVitrine));
    AVitrine.AjouterFenetre(u"Statut de l'utilisateur", CreerVitrineStatutUtilisateur(&AVitrine));
    // ---- Users screens' choosers and place lists: end ----

    // ---- Families and headings editor: begin ----
    AVitrine.AjouterFenetre(u"Familles et rubriques", CreerVitrineEditionFamilles(&AVitrine));
    // ---- Families and headings editor: end ----

    // ---- Rights tree of the profiles: begin ----
    AVitrine.AjouterFenetre(u"Autorisations des profils", CreerVitrineDroitsProfils(&AVitrine));
    // ---- Rights tree of the profiles: end ----

    // ---- Profiles screen: begin ----
    AVitrine.AjouterFenetre(u"Profils d'utilisation", CreerVitrineProfils(&AVitrine));
    // ---- Profiles screen: end ----

    // ---- Users tab: begin ----
    AVitrine.AjouterFenetre(u"Utilisateurs du réseau", CreerVitrineOngletUtilisateurs(&AVitrine));
    // ---- Users tab: end ----
    // ---- Assignments of users to profiles: begin ----
    AVitrine.AjouterFenetre(u"Affectations des utilisateurs", CreerVitrineAffectations(&AVitrine));
    // ---- Assignments of users to profiles: end ----
}

}  // namespace vx
