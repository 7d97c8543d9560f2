// The boxes of a server's messages as the console shows them: one with an
// HTML text, one with a plain text.

#include "app/demo/VitrineConsole.h"
#include "console/messages/AfficheurMessagesServeurAS.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

// Builds a server message box from a text, a title and a flag saying whether the text is HTML.
// Both public functions pass through here, so the delay, type and buttons are the console's shared
// constants and cannot differ between the two samples. The flag acts solely through the options
// computed from it.
TCustomForm* MessageServeur(TComponent* AOwner, const String& ATexte, const String& ATitre,
                            bool AFormatHTML) {
    return CreerBoiteMessageAvecDelai(AOwner, ATexte, ATitre, kDelaiMessageServeur,
                                      kTypeMessageServeur, kBoutonsMessageServeur, 0,
                                      OptionsMessageServeur(AFormatHTML));
}

}  // namespace

// The text carries bold and list tags, so the flag must be true for them to be treated as markup.
TCustomForm* CreerVitrineMessageServeurHtml(TComponent* AOwner) {
    return MessageServeur(AOwner,
                          u"La sauvegarde de la base <b>« Lycée Condorcet »</b> est terminée."
                          u"<ul><li>Durée : 4 minutes</li><li>Taille : 212 Mo</li>"
                          u"</ul>",
                          u"Sauvegarde terminée", true);
}

// With the flag false, the line break is written as \r\n, not as a tag.
TCustomForm* CreerVitrineMessageServeurTexte(TComponent* AOwner) {
    return MessageServeur(AOwner,
                          u"Le serveur sera arrêté à 18 h 30 pour sa mise à jour.\r\n"
                          u"Les utilisateurs connectés en seront avertis.",
                          u"Mise à jour programmée", false);
}

}  // namespace vx
