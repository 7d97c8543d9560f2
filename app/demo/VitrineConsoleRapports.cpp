// The error reports' windows of the console's showcase: the report box, the
// comment dialog it opens, and a read-only memo.

#include "app/demo/VitrineConsole.h"
#include "console/rapports/FicheMemo.h"
#include "console/rapports/GestionRapportErreurAppGraphique.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"

namespace vx {

// Fills the windows with sample texts and returns them to the caller, without showing them here.
// The report box comes whole from its own builder. The two memos are one form class set up by the
// same Preparer call, whose arguments alone make the text editable or read-only.
TCustomForm* CreerVitrineBoiteRapportErreur(TComponent* AOwner) {
    return CreerBoiteRapportErreur(
        AOwner,
        u"La publication du planning « Semaine 12 » a échoué : le fichier est verrouillé "
        u"par un autre poste.");
}

TCustomForm* CreerVitrineCommentaireRapport(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheMemo>(AOwner);
    // Title and prompts are the report code's own resource strings, so a change to those strings
    // appears here too.
    fiche->Preparer(
        ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_EnvoiRapport),
        ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_ComplementInformations), 0, 0, 0,
        u"Publication du planning depuis l'onglet « Plannings ».", true,
        ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_AideCommentaire), true);
    return fiche;
}

TCustomForm* CreerVitrineMemoLectureSeule(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheMemo>(AOwner);
    // Unlike the comment dialog, this passes false after the text and an empty help string.
    fiche->Preparer(u"Journal du serveur", u"Dernières lignes", 0, 0, 0,
                    u"14:30:15 Connexion de l'administrateur\r\n"
                    u"14:31:02 Publication « Semaine 12 » refusée",
                    false, u"", true);
    return fiche;
}

}  // namespace vx
