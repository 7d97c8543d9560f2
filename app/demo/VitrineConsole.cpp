#include "app/demo/VitrineConsole.h"

#include "app/demo/VitrineDialogues.h"

namespace vx {

void AjouterFenetresConsole([[maybe_unused]] TVitrineDialogues& AVitrine) {
    // ---- Main window and messages: begin ----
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
    // ---- Help sheets and pages to print: end ----

    // ---- Error reports and memo: begin ----
    // ---- Error reports and memo: end ----

    // ---- IP address entry: begin ----
    // ---- IP address entry: end ----

    // ---- Password rules: begin ----
    // ---- Password rules: end ----
}

}  // namespace vx
