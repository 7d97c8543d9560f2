#include "app/demo/VitrineConsole.h"

#include "app/demo/VitrineDialogues.h"

namespace vx {

void AjouterFenetresConsole([[maybe_unused]] TVitrineDialogues& AVitrine) {
    // ---- Main window and messages: begin ----
    // ---- Main window and messages: end ----

    // ---- Small dialogs: begin ----
    // ---- Small dialogs: end ----

    // ---- Help sheets and pages to print: begin ----
    // ---- Help sheets and pages to print: end ----

    // ---- Error reports and memo: begin ----
    AVitrine.AjouterFenetre(u"Rapport d'erreur", CreerVitrineBoiteRapportErreur(&AVitrine));
    AVitrine.AjouterFenetre(u"Commentaire du rapport", CreerVitrineCommentaireRapport(&AVitrine));
    AVitrine.AjouterFenetre(u"Texte en lecture seule", CreerVitrineMemoLectureSeule(&AVitrine));
    // ---- Error reports and memo: end ----

    // ---- IP address entry: begin ----
    // ---- IP address entry: end ----

    // ---- Password rules: begin ----
    // ---- Password rules: end ----
}

}  // namespace vx
