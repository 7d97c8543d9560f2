/*
 * Holds the message templates that events of the update service fill when the console shows them.
 * A descriptor pairs a template with its argument list, whose entries are indexes into the event's
 * fields, so a placeholder number counts in that list and not among the attributes: with the list
 * {2, 0}, "%0:s" shows the third field and "%1:s" the first. Templates of the first group stand
 * alone for their event, while those at the end are picked from field values. Changing the number,
 * order or kind of placeholders here therefore means changing the matching argument list or
 * message function too.
 */
#pragma once
// The texts of the update service's journal events, in the console's
// language. Placeholders follow the positional Format: "%1:s" takes the
// argument of index 1, a plain "%s" the next one.

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The indexes reverse the argument order: with "12.1" as argument 0 and "Produit" as argument 1
// the message is "Produit – La nouvelle version 12.1 est disponible."
VX_RESOURCESTRING(EvenementsSvcMaj_RS_NouvelleVersion_SS,
                  u"%1:s – La nouvelle version %0:s est disponible.");
VX_RESOURCESTRING(
    EvenementsSvcMaj_RS_ServeurOccupeMaj,
    u"%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire.");
// The third argument must be an integer already counted in megabytes, since the template converts
// no unit. The literals are joined as they stand, so the space that ends each piece is what
// separates the words.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_PlaceDisponibleInsuffisante_SSD,
                  u"%s : Téléchargement annulé - La place disponible sur le lecteur %s est "
                  u"insuffisante (%d Mo restant)");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_FichierNonSigne,
                  u"%s : Le fichier reçu n'est pas correctement signé.");
// These indexes follow the natural order and give what two plain "%s" would; being explicit, they
// can move within the sentence without any change to the argument list.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_FinInstallation, u"%0:s – Mise à jour réussie dans : %1:s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DemInstallation,
                  u"%0:s – Demande d'installation via le produit %1:s.");
// Takes the same two arguments in the same order as the plain request above; only the wording
// tells the refused request from the accepted one.
VX_RESOURCESTRING(
    EvenementsSvcMaj_RS_DemInstallationReEntrante,
    u"%0:s – Annulation demande d'installation via le produit %1:s (installation déjà en cours).");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_StopServiceNT, u"Arrêt du service Windows : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_RelanProcessus, u"Relancement du processus %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EffacTele,
                  u"Le fichier d'installation suivant a été supprimé : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_InstChang,
                  u"%s – Installation annulée : lors de la demande d'installation le produit "
                  u"n'était pas dans la version actuelle.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_PathProcessus, u"%s – Impossible de faire un open process.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_KillProcessus,
                  u"%s – Arrêt du processus suite à un échec de fermeture.");
// Argument 1 is a number and is shown bare: 5 ends the message with "a échoué : 5."
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EchecKillProcessus,
                  u"%s – L'arrêt du processus a échoué : %d.");
// Plain placeholders are filled from left to right, so rewording that puts the folder before the
// first "%s" would swap the two values unless indexes are added.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DebutInstallation,
                  u"%s – Installation de la mise à jour dans : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DemandeArretApp, u"%s – Demande d'arrêt de l'application.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurImpFromInstallShield,
                  u"Erreur lors de l'installation : Erreur %d.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurPreFromeInstallShield,
                  u"Erreur du programme d'installation : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurInstCreatProc,
                  u"Erreur lors de la création du processus de l'installation : %d.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurTeleIna,
                  u"Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s");
// Has no placeholder, so no field of the event can show in the message.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurTimeOut, u"L'installation a échoué : délai dépassé.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EnregistrementProduit,
                  u"%s – Mise à jour automatique : premier référencement.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EnregNouvInstProduit,
                  u"%s – Mise à jour automatique : nouveau référencement.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EnregMajProd,
                  u"%s – Mise à jour automatique : mise à jour du référencement.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurConnexion,
                  u"%s – Impossible de communiquer avec la mise à jour automatique.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurNamePipeMess, u"Erreur de communication : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurNamePipe, u"%0:s - processus : %1:s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_MeilleureVersion,
                  u"%s – Vérification de la version disponible : version %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_TraceInfo,
                  u"Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DossierInaccessible_SS,
                  u"Le produit %0:s ne peut pas être mis à jour car le service de mise à jour ne "
                  u"parvient pas à écrire dans le dossier %1:s.");
// Three texts in a fixed order: what the line is about, the reason for the refusal, then the path.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_RefusArret,
                  u"%s - Refus d'installation pour raisons produits : %s dans le chemin %s");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_VersionExacte, u"%s – La version %s a été trouvée.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_FinTelechargement,
                  u"%s – Téléchargement de la mise à jour réussi.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DebutTelechargement,
                  u"%0:s – Démarrage du téléchargement de la mise à jour (%1:s).");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_Nettoyage, u"Suppression de l'installation : %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_PerteConnexionInternet, u"Pas de connexion internet.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_FermetureSMAJ, u"Fermeture du service de mise à jour.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ConnexionInternet, u"Connexion internet établie.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DegradationProtocole,
                  u"Échec de la communication en HTTPS, repli vers HTTP.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EvenementDemarrage, u"Démarrage de Mise à jour automatique.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ChangProx, u"Modification des paramètres de proxy http.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurTelechargement,
                  u"%s – Echec du téléchargement de la mise à jour : %s.");
// The third argument is inserted whole, so a long response body gives an equally long message.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_TypeMimeInvalid,
                  u"%s – Type MIME Invalide : %s  - Contenu de la réponse : %s");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurHttp, u"Erreur Téléchargement. Erreur http %s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurConnectivite,
                  u"Connexion internet impossible. Erreur http %d.");
// Same sentence as the previous text, but the code is a text shown between quotes. The two are not
// interchangeable, as "%d" needs an integer and "%s" a text.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurConnectiviteV2,
                  u"Connexion internet impossible. Erreur http \"%s\"");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_SOAPServeur, u"%s – Erreur SOAP : %s.");
// Content-Range is the HTTP header that says which bytes of the file a partial response carries;
// without it the piece received cannot be placed.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_RangeAbsent,
                  u"Téléchargement par range impossible, le header Content-Range est absent");

// The texts chosen by the fields of an event.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_RelanServiceNT, u"Relancement du service Windows %s : %s");
// A fragment without a final stop, which can fill the second "%s" of the text above: "Relancement
// du service Windows X : Opération effectuée avec succès".
VX_RESOURCESTRING(EvenementsSvcMaj_RS_OperationServiceReussie, u"Opération effectuée avec succès");
// The reason is an integer here, whereas the next text takes it as words.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DemarrageRefuse_SD,
                  u"Relancement du service Windows %s impossible (raison %d)");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_OperationServiceImpossible_S,
                  u"Echec du relancement du service Windows %s (%s)");
// Lower case and unpunctuated, so that it reads well between parentheses, as in "Echec du
// relancement du service Windows X (raison inconnue)".
VX_RESOURCESTRING(EvenementsSvcMaj_RS_RaisonInconnue, u"raison inconnue");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_OperationServiceRetarde,
                  u"L'opération tarde à être effectuée.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EchecServiceNT,
                  u"Echec de l'arrêt du service Windows %s : %s");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ChangementOptionDes,
                  u"%s – Désactivation de la mise à jour automatique.");
// The part after the colon is a text, so a leading zero survives: 8 and "05" give "8:05", where an
// integer 5 would give "8:5". Unlike the two texts around it, this one needs three arguments, so
// choosing the text also means choosing the arguments.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ChangementOptionFixe,
                  u"%s – Activation de la mise à jour silencieuse à %d:%s.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ChangementOptionActivation,
                  u"%s – Activation de la mise à jour automatique.");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ReussiteTelechargement_SS,
                  u"Téléchargement réussi de %s vers %s");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EchecTelechargement_SSS,
                  u"Echec téléchargement de %s. Message d'erreur : %s (code %s)");
// The variant without a code: using the previous text with an empty code would leave "(code )" in
// the message.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EchecTelechargement_SS,
                  u"Echec téléchargement de %s. Message d'erreur : %s");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ExceptionTelechargement_S,
                  u"Erreur inattendue lors du téléchargement de langues supplémentaires. "
                  u"Message d'erreur : %s");
// The integer comes first: 3, "X" and "Y" give "Echec étape 3 utilisation du cache téléchargement
// de X (Y)".
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EchecUtilisationCache_SSD,
                  u"Echec étape %0:d utilisation du cache téléchargement de %1:s (%2:s)");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_ReussiteUtilisationCache_S,
                  u"Réussite utilisation du cache téléchargement de %0:s");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_EchecInstallationMajeure_SS,
                  u"Echec installation %0:s (%1:s)");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_SuccesInstallationMajeure_SS,
                  u"Succès installation de %0:s (%1:s)");
// Takes one argument, against two for the failure and success texts above.
VX_RESOURCESTRING(EvenementsSvcMaj_RS_DebutInstallationMajeure_S,
                  u"Demande d'installation de la nouvelle version majeure %0:s");

}  // namespace vx
