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
    // ---- Error reports and memo: end ----

    // ---- IP address entry: begin ----
    // ---- IP address entry: end ----

    // ---- Password rules: begin ----
    AVitrine.AjouterFenetre(u"Règles de sécurité des mots de passe",
                            CreerVitrineReglesMotsDePasse(&AVitrine));
    // ---- Password rules: end ----
}

}  // namespace vx
