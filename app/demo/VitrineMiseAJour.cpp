/*
 * Creates the update prompts as separate windows and hands each to the dialogs' showcase under a
 * title. Their main texts are loaded from the console's own string resources, so a change to a
 * resource shows here too. The answers are not used: no code here acts on a button.
 */
#include "app/demo/VitrineMiseAJour.h"

#include "app/demo/VitrineDialogues.h"
#include "console/miseajour/ClientSvcMajGraphique.h"
#include "foundation/text/Format.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/dialogues/VXMessagesAvecDelai.h"
#include "ui/forms/messagesskin/FrameAfficHtml.h"
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"
#include "ui/window/controles/Controle.h"

namespace vx {

namespace {

String Texte(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// Builds a Yes/No confirmation and returns it, for the caller to pass to AjouterFenetre.
TCustomForm* Question(TComponent* AOwner, const String& AQuestion) {
    return CreerBoiteMessageSimple(AOwner, AQuestion, u"", tmsConfirmation,
                                   TypeBoutonsMessageSimple{bmsOui, bmsNon}, true, 0, 0);
}

// What a proxy answers in place of the file the service asked for.
constexpr const char16_t* kPageProxy =
    u"<html><body><h3>Accès refusé par le proxy</h3>"
    u"<p>La politique de filtrage de l'établissement interdit le téléchargement de "
    u"<b>maj.velmont.fr</b>.</p><p>Contactez l'administrateur du réseau.</p></body></html>";

}  // namespace

void AjouterFenetresMiseAJour(TVitrineDialogues& AVitrine) {
    AVitrine.AjouterFenetre(u"Arrêt demandé par le service (20 s)",
                            CreerBoiteArretPourMaj(&AVitrine));
    AVitrine.AjouterFenetre(
        u"Version détenue",
        Question(&AVitrine, Texte(ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour)));
    AVitrine.AjouterFenetre(
        u"Version à télécharger",
        Question(&AVitrine, Texte(ImplClientSvcMajGraphique_RS_ConfirmationTelechargement)));
    // Format puts the sample name into the resource's text before Question receives it.
    AVitrine.AjouterFenetre(
        u"Autres copies lancées",
        Question(&AVitrine,
                 Format(Texte(ImplClientSvcMajGraphique_RS_ConfirmationArretAutresProcessus_S),
                        {String(u"ORVANNE.net")})));
    // Two resources make one message, with a blank line between the notice and the proposal. Only
    // the proposal goes through Format; the notice is joined as it stands.
    AVitrine.AjouterFenetre(
        u"Serveur d'une autre version",
        Question(
            &AVitrine,
            Texte(ImplClientSvcMajGraphique_RS_NonCompatible) + u"\r\n\r\n" +
                Format(Texte(ImplClientSvcMajGraphique_RS_PropositionInstallationVersionMajeure_S),
                       {String(u"ORVANNE.net 2025.0.1.0")})));
    // There is nothing to choose here, so the box is made directly, as an error with a single OK
    // button, instead of through Question.
    AVitrine.AjouterFenetre(
        u"Rien de plus récent",
        CreerBoiteMessageSimple(&AVitrine, Texte(ImplClientSvcMajGraphique_RS_PasDeMiseAJour), u"",
                                tmsErreur, TypeBoutonsMessageSimple{bmsOK}, true, 0, 0));
    // The sample reason names text/html, in keeping with the HTML page passed after it.
    AVitrine.AjouterFenetre(
        u"Page d'un proxy",
        CreerBoiteErreurHtml(&AVitrine, Texte(ImplClientSvcMajGraphique_RS_AfficHtmlTitreFiche),
                             Texte(ImplClientSvcMajGraphique_RS_AfficHtmlExplicationErreur),
                             u"Le type du fichier reçu n'est pas valide (text/html).", kPageProxy));
}

}  // namespace vx
