/*
 * Keeps one last-error code per thread, translates errno into the product's codes and turns a code
 * into a sentence. A failing platform call passes its errno to NoterErrno, which translates it and
 * fills the thread's slot; the caller then reads DerniereErreur on the same thread and may hand
 * the code to TexteErreur. Socket errors have their own translation, which falls back on the file
 * one for values it does not list. An errno with no counterpart travels inside the code under
 * kBitErrnoSansEquivalent, and TexteErreur takes it out again to ask the C library for its text.
 */
#include "platform/erreurs/ErreurSysteme.h"

#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "platform/erreurs/CodesErreurHttp.h"

namespace vx::plateforme {

namespace {

// Each thread starts at ERROR_SUCCESS and has its own value, so no lock is needed, but a failure
// on a worker thread has to be read there or carried over by hand. Success does not clear the
// slot: read it after a reported failure, not to find out whether there was one.
thread_local CodeErreur tDerniereErreur = ERROR_SUCCESS;

// Built on the first call. C++ guarantees a single construction even when several threads arrive
// together, and later lookups just read, so no lock is taken. Being local to the function, the
// table is also there for callers that run during static initialisation.
const std::unordered_map<CodeErreur, const char16_t*>& Textes() {
    // Keys are numbers, not names, and the map keeps one entry per key, so two constants of equal
    // value cannot have different texts. Write each text with its own full stop: TexteErreur
    // returns table entries unchanged.
    static const std::unordered_map<CodeErreur, const char16_t*> textes = {
        {ERROR_SUCCESS, u"L'opération a réussi."},
        {ERROR_INVALID_FUNCTION, u"Fonction incorrecte."},
        {ERROR_FILE_NOT_FOUND, u"Le fichier spécifié est introuvable."},
        {ERROR_PATH_NOT_FOUND, u"Le chemin d'accès spécifié est introuvable."},
        {ERROR_TOO_MANY_OPEN_FILES, u"Le système ne peut pas ouvrir le fichier."},
        {ERROR_ACCESS_DENIED, u"Accès refusé."},
        {ERROR_INVALID_HANDLE, u"Descripteur non valide."},
        {ERROR_NOT_ENOUGH_MEMORY,
         u"Les ressources mémoire disponibles sont insuffisantes pour traiter cette commande."},
        {ERROR_INVALID_DATA, u"Données non valides."},
        {ERROR_WRITE_FAULT, u"Le périphérique spécifié ne peut pas être écrit."},
        {ERROR_READ_FAULT, u"Le périphérique spécifié ne peut pas être lu."},
        {ERROR_SHARING_VIOLATION,
         u"Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre "
         u"processus."},
        {ERROR_LOCK_VIOLATION,
         u"Le processus ne peut pas accéder au fichier car un autre processus en a verrouillé une "
         u"partie."},
        {ERROR_HANDLE_EOF, u"Fin de fichier atteinte."},
        {ERROR_NOT_SUPPORTED, u"Cette demande n'est pas prise en charge."},
        {ERROR_FILE_EXISTS, u"Le fichier existe."},
        {ERROR_INVALID_PASSWORD, u"Le mot de passe réseau spécifié est incorrect."},
        {ERROR_INVALID_PARAMETER, u"Paramètre incorrect."},
        {ERROR_BROKEN_PIPE, u"Le canal de communication a été fermé."},
        {ERROR_DISK_FULL, u"Espace insuffisant sur le disque."},
        {ERROR_SEM_TIMEOUT, u"Le délai de temporisation de sémaphore a expiré."},
        {ERROR_INSUFFICIENT_BUFFER,
         u"La zone de données passée à un appel système est insuffisante."},
        {ERROR_INVALID_NAME,
         u"La syntaxe du nom de fichier, de répertoire ou de volume est incorrecte."},
        {ERROR_DIR_NOT_EMPTY, u"Le répertoire n'est pas vide."},
        {ERROR_BUSY, u"La ressource demandée est en cours d'utilisation."},
        {ERROR_ALREADY_EXISTS, u"Impossible de créer un fichier déjà existant."},
        {ERROR_FILENAME_EXCED_RANGE, u"Le nom de fichier ou l'extension est trop long."},
        {ERROR_PIPE_BUSY, u"Toutes les instances de canaux de communication sont occupées."},
        {ERROR_NO_DATA, u"Le canal de communication est sur le point d'être fermé."},
        {ERROR_PIPE_NOT_CONNECTED,
         u"Il n'y a pas de processus à l'autre extrémité du canal de communication."},
        {ERROR_MORE_DATA, u"Plus de données sont disponibles."},
        {WAIT_TIMEOUT, u"Dépassement du délai d'attente."},
        {ERROR_DIRECTORY, u"Nom de répertoire non valide."},
        {ERROR_PIPE_CONNECTED,
         u"Il existe un processus à chaque extrémité du canal de communication."},
        {ERROR_OPERATION_ABORTED,
         u"L'opération d'entrée/sortie a été abandonnée en raison de l'arrêt d'un thread ou d'une "
         u"demande de l'application."},
        {ERROR_IO_INCOMPLETE,
         u"L'événement d'entrée/sortie avec chevauchement n'est pas dans un état signalé."},
        {ERROR_IO_PENDING, u"Opération d'entrée/sortie avec chevauchement en cours d'exécution."},
        {ERROR_SERVICE_ALREADY_RUNNING, u"Une instance du service s'exécute déjà."},
        {ERROR_SERVICE_DOES_NOT_EXIST,
         u"Le service spécifié n'existe pas en tant que service installé."},
        {ERROR_SERVICE_CANNOT_ACCEPT_CTRL,
         u"Le service ne peut pas accepter de messages de contrôle pour l'instant."},
        {ERROR_SERVICE_NOT_ACTIVE, u"Le service n'a pas été démarré."},
        {ERROR_SERVICE_SPECIFIC_ERROR,
         u"Le service a retourné un code d'erreur qui lui est spécifique."},
        {ERROR_PROCESS_ABORTED, u"Le processus s'est arrêté inopinément."},
        {ERROR_SERVICE_MARKED_FOR_DELETE, u"Le service spécifié a été marqué pour suppression."},
        {ERROR_SERVICE_EXISTS, u"Le service spécifié existe déjà."},
        {ERROR_NOT_FOUND, u"Élément introuvable."},
        {ERROR_NO_MORE_ITEMS, u"Il n'y a plus de données disponibles."},
        {ERROR_FILE_CORRUPT, u"Le fichier ou le répertoire est endommagé et illisible."},
        {ERROR_CONNECTION_REFUSED, u"L'ordinateur distant a refusé la connexion réseau."},
        {ERROR_CONNECTION_ABORTED, u"La connexion réseau a été abandonnée par le système local."},
        {ERROR_TIMEOUT, u"Cette opération a été interrompue car le délai d'attente a expiré."},
        {WSAEINTR, u"Un appel bloquant a été interrompu."},
        {WSAEACCES,
         u"Une tentative d'accès à un socket de manière interdite par ses autorisations d'accès a "
         u"été tentée."},
        {WSAEFAULT, u"Le système a détecté une adresse de pointeur non valide."},
        {WSAEINVAL, u"Un argument non valide a été fourni."},
        {WSAEMFILE, u"Trop de sockets ouverts."},
        {WSAEWOULDBLOCK,
         u"Une opération non bloquante sur un socket n'a pas pu être achevée immédiatement."},
        {WSAEINPROGRESS, u"Une opération bloquante est en cours d'exécution."},
        {WSAEALREADY,
         u"Une opération a été tentée sur un socket non bloquant qui avait déjà une opération en "
         u"cours."},
        {WSAENOTSOCK, u"Une opération a été tentée sur un élément qui n'est pas un socket."},
        {WSAEMSGSIZE,
         u"Un message envoyé sur un socket datagramme était plus volumineux que la mémoire "
         u"tampon."},
        {WSAESOCKTNOSUPPORT,
         u"La prise en charge du type de socket spécifié n'existe pas dans cette famille "
         u"d'adresses."},
        {WSAEAFNOSUPPORT, u"Une adresse incompatible avec le protocole demandé a été utilisée."},
        {WSAEADDRINUSE,
         u"Une seule utilisation de chaque adresse de socket est habituellement autorisée."},
        {WSAEADDRNOTAVAIL, u"L'adresse demandée n'est pas valide dans son contexte."},
        {WSAENETDOWN, u"Une opération de socket a rencontré un réseau inactif."},
        {WSAENETUNREACH, u"Une opération a été tentée sur un réseau impossible à atteindre."},
        {WSAECONNABORTED,
         u"Une connexion établie a été abandonnée par un logiciel de l'ordinateur hôte."},
        {WSAECONNRESET, u"Une connexion existante a dû être fermée par l'hôte distant."},
        {WSAENOBUFS,
         u"Une opération sur un socket n'a pas pu être effectuée car le système ne disposait pas "
         u"de mémoire tampon suffisante."},
        {WSAEISCONN, u"Une demande de connexion a été effectuée sur un socket déjà connecté."},
        {WSAENOTCONN,
         u"Une demande d'envoi ou de réception de données n'a pas été autorisée car le socket "
         u"n'est pas connecté."},
        {WSAETIMEDOUT,
         u"Une tentative de connexion a échoué car le parti connecté n'a pas répondu "
         u"convenablement au-delà d'une certaine durée."},
        {WSAECONNREFUSED,
         u"Aucune connexion n'a pu être établie car l'ordinateur cible l'a expressément refusée."},
        {WSAEHOSTUNREACH,
         u"Une opération de socket a été tentée vers un hôte impossible à atteindre."},
        {WSATYPE_NOT_FOUND, u"Le type de classe spécifié est introuvable."},
        {WSAHOST_NOT_FOUND, u"Hôte inconnu."},
        // The HTTP service's codes. The client-certificate, header and
        // proxy-service codes have none: their callers give their own texts.
        {ERROR_WINHTTP_TIMEOUT, u"Le délai d'attente de l'opération a expiré."},
        {ERROR_WINHTTP_INTERNAL_ERROR, u"Une erreur interne s'est produite."},
        {ERROR_WINHTTP_INVALID_URL, u"L'URL n'est pas valide."},
        {ERROR_WINHTTP_UNRECOGNIZED_SCHEME,
         u"Le protocole de l'URL n'a pas pu être reconnu ou n'est pas pris en charge."},
        {ERROR_WINHTTP_NAME_NOT_RESOLVED,
         u"Le nom ou l'adresse du serveur n'a pas pu être résolu."},
        {ERROR_WINHTTP_INVALID_OPTION, u"Une option non valide a été demandée."},
        {ERROR_WINHTTP_OPERATION_CANCELLED, u"L'opération a été annulée."},
        {ERROR_WINHTTP_INCORRECT_HANDLE_TYPE,
         u"Le type du handle fourni est incorrect pour cette opération."},
        {ERROR_WINHTTP_INCORRECT_HANDLE_STATE,
         u"L'opération demandée ne peut pas être effectuée car le handle fourni n'est pas dans "
         u"l'état correct."},
        {ERROR_WINHTTP_CANNOT_CONNECT, u"Une connexion avec le serveur n'a pas pu être établie."},
        {ERROR_WINHTTP_CONNECTION_ERROR,
         u"La connexion avec le serveur a été réinitialisée ou interrompue, ou un protocole SSL "
         u"incompatible a été rencontré."},
        {ERROR_WINHTTP_RESEND_REQUEST, u"La demande doit être renvoyée."},
        {ERROR_WINHTTP_SECURE_CERT_DATE_INVALID, u"La date du certificat SSL n'est pas valide."},
        {ERROR_WINHTTP_SECURE_CERT_CN_INVALID,
         u"Le nom commun du certificat SSL ne correspond pas au nom du serveur."},
        {ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED,
         u"Le serveur demande une authentification du client par certificat."},
        {ERROR_WINHTTP_SECURE_INVALID_CA,
         u"Le certificat SSL a été émis par une autorité qui n'est pas approuvée."},
        {ERROR_WINHTTP_HEADER_NOT_FOUND, u"L'en-tête demandé est introuvable."},
        {ERROR_WINHTTP_INVALID_SERVER_RESPONSE, u"La réponse du serveur n'est pas valide."},
        {ERROR_WINHTTP_REDIRECT_FAILED, u"La redirection a échoué."},
        {ERROR_WINHTTP_SECURE_CHANNEL_ERROR, u"Une erreur s'est produite dans le canal sécurisé."},
        {ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT,
         u"Une erreur s'est produite lors de l'exécution du script de configuration du proxy."},
        {ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT,
         u"Le script de configuration du proxy n'a pas pu être téléchargé."},
        {ERROR_WINHTTP_SECURE_FAILURE,
         u"Une ou plusieurs erreurs ont été trouvées dans le certificat SSL envoyé par le "
         u"serveur."},
        {ERROR_WINHTTP_AUTODETECTION_FAILED, u"La détection automatique du proxy a échoué."},
        {SEC_I_CONTINUE_NEEDED,
         u"La fonction a réussi. Il faut encore échanger avec l'autre partie."},
        {SEC_I_CONTEXT_EXPIRED, u"Le contexte a expiré et ne peut plus être utilisé."},
        {SEC_E_INVALID_HANDLE, u"Le handle spécifié n'est pas valide."},
        {SEC_E_UNSUPPORTED_FUNCTION, u"La fonction demandée n'est pas prise en charge."},
        {SEC_E_INTERNAL_ERROR, u"L'autorité de sécurité locale ne peut pas être contactée."},
        {SEC_E_NO_CREDENTIALS,
         u"Aucune information d'identification n'est disponible dans le package de sécurité."},
        {SEC_E_INCOMPLETE_MESSAGE,
         u"Le message fourni est incomplet. La signature n'a pas été vérifiée."},
        {SEC_E_WRONG_PRINCIPAL, u"Le nom principal cible est incorrect."},
        {SEC_E_UNTRUSTED_ROOT,
         u"La chaîne de certificats a été émise par une autorité qui n'est pas approuvée."},
        {SEC_E_ILLEGAL_MESSAGE,
         u"Le message reçu était inattendu ou formaté de manière incorrecte."},
        {SEC_E_CERT_UNKNOWN,
         u"Une erreur inconnue s'est produite lors du traitement du certificat."},
        {SEC_E_CERT_EXPIRED, u"Le certificat reçu a expiré."},
        {SEC_E_DECRYPT_FAILURE,
         u"Le message ou la signature fournie pour la vérification a été modifié."},
        {SEC_E_ALGORITHM_MISMATCH,
         u"Le client et le serveur ne peuvent pas communiquer car ils ne possèdent pas "
         u"d'algorithme commun."},
        {WSATRY_AGAIN,
         u"Ceci est habituellement une erreur temporaire qui se produit durant la résolution du "
         u"nom d'hôte et qui signifie que le serveur local n'a pas reçu de réponse d'un serveur "
         u"faisant autorité."},
        {WSANO_RECOVERY,
         u"Une erreur irrécupérable s'est produite lors d'une recherche sur la base de données."},
        {WSANO_DATA,
         u"Le nom demandé est valide, mais aucune donnée du type requis n'a été trouvée."},
    };
    return textes;
}

// Widens each byte to one UTF-16 unit without decoding: the byte 0xE9 becomes U+00E9, while the
// pair C3 A9 becomes two units. The argument must not be null and must end with a zero byte; an
// empty string gives an empty result.
std::u16string Latin1OuUtf8(const char* s) {
    // strerror texts are ASCII in the C locale; keep any other byte as is.
    std::u16string r;
    // The step through unsigned char matters where char is signed: 0xE9 would otherwise be
    // extended to 0xFFE9 instead of 0x00E9.
    for (; *s; ++s) r.push_back(static_cast<char16_t>(static_cast<unsigned char>(*s)));
    return r;
}

}  // namespace

CodeErreur DerniereErreur() {
    return tDerniereErreur;
}
// Takes a code, not an errno: a socket caller translates with CodeSocketDepuisErrno first, since
// NoterErrno applies the file translation. The latest store wins, so cleanup that may itself
// report an error has to run before it.
void DefinirDerniereErreur(CodeErreur ACode) {
    tDerniereErreur = ACode;
}

// Several errno values share a code, so the errno cannot in general be recovered from the result.
// Changes neither errno nor the last error, so it can be called just to classify a value.
CodeErreur CodeDepuisErrno(int e) {
    switch (e) {
        case 0:
            return ERROR_SUCCESS;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case EACCES:
        case EPERM:
        case EROFS:
            return ERROR_ACCESS_DENIED;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EEXIST:
            return ERROR_ALREADY_EXISTS;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        case EPIPE:
            return ERROR_BROKEN_PIPE;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case EBUSY:
            return ERROR_BUSY;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case EISDIR:
            return ERROR_ACCESS_DENIED;
        case ETIMEDOUT:
            return ERROR_TIMEOUT;
        case ECANCELED:
            return ERROR_OPERATION_ABORTED;
        // On Linux ENOTSUP has the same value as EOPNOTSUPP, so this case covers both and a second
        // label would not compile.
        case EOPNOTSUPP:
            return ERROR_NOT_SUPPORTED;
        case ECONNREFUSED:
            return ERROR_CONNECTION_REFUSED;
        case ECONNABORTED:
            return ERROR_CONNECTION_ABORTED;
        case ENOTCONN:
            return ERROR_PIPE_NOT_CONNECTED;
        // Joins EPIPE on ERROR_BROKEN_PIPE, so a peer that closed and a peer that reset the
        // channel look the same to a caller testing for the end of a pipe. CodeSocketDepuisErrno
        // also pairs the two, but on WSAECONNRESET.
        case ECONNRESET:
            return ERROR_BROKEN_PIPE;
        case EIO:
            return ERROR_READ_FAULT;
        // Keeps the raw errno under a marker bit; without it ENOEXEC, 8 on Linux, would read as
        // ERROR_NOT_ENOUGH_MEMORY. ELOOP, 40 on x86 Linux, becomes 0x20000028. EINTR and EAGAIN
        // land here too. TexteErreur recognises the result while the errno fits in 16 bits; a
        // negative value sets the upper bits and ends with no text.
        default:
            return kBitErrnoSansEquivalent | static_cast<CodeErreur>(e);
    }
}

// Tries the socket codes first and leaves the rest to CodeDepuisErrno, so a caller may get numbers
// of both ranges: ENOENT, from connecting to a Unix-domain socket whose path is missing, gives 2
// and not a 10xxx code. The result is returned, not stored as the last error.
CodeErreur CodeSocketDepuisErrno(int e) {
    switch (e) {
        case 0:
            return ERROR_SUCCESS;
        case EINTR:
            return WSAEINTR;
        case EACCES:
        case EPERM:
            return WSAEACCES;
        case EFAULT:
            return WSAEFAULT;
        case EINVAL:
            return WSAEINVAL;
        case EMFILE:
        case ENFILE:
            return WSAEMFILE;
        // On Linux EWOULDBLOCK is the same number as EAGAIN, so this case covers both. The code
        // means that the call would have had to wait, not that the connection failed.
        case EAGAIN:
            return WSAEWOULDBLOCK;
        // A non-blocking connect that has merely started gives EINPROGRESS, kept apart from
        // WSAEWOULDBLOCK: code that waits for a connection has to test for 10036, not 10035.
        case EINPROGRESS:
            return WSAEINPROGRESS;
        case EALREADY:
            return WSAEALREADY;
        case ENOTSOCK:
        case EBADF:
            return WSAENOTSOCK;
        case EMSGSIZE:
            return WSAEMSGSIZE;
        case EADDRINUSE:
            return WSAEADDRINUSE;
        case EADDRNOTAVAIL:
            return WSAEADDRNOTAVAIL;
        case ENETDOWN:
            return WSAENETDOWN;
        case ENETUNREACH:
            return WSAENETUNREACH;
        case ECONNABORTED:
            return WSAECONNABORTED;
        // Sending on a connection that the peer has closed can give EPIPE instead of ECONNRESET;
        // both share one code, so a caller tests a single value for them. ECONNABORTED stays
        // separate.
        case ECONNRESET:
        case EPIPE:
            return WSAECONNRESET;
        case ENOBUFS:
        case ENOMEM:
            return WSAENOBUFS;
        case EISCONN:
            return WSAEISCONN;
        case ENOTCONN:
            return WSAENOTCONN;
        case ETIMEDOUT:
            return WSAETIMEDOUT;
        case ECONNREFUSED:
            return WSAECONNREFUSED;
        case EHOSTUNREACH:
            return WSAEHOSTUNREACH;
        default:
            return CodeDepuisErrno(e);
    }
}

// Takes the errno as an argument instead of reading the global, so a caller can save it, clean up
// with calls that overwrite errno, and still report the first cause, as EcrireFichierAtomique
// does. Passing 0 stores ERROR_SUCCESS and so wipes an earlier error.
CodeErreur NoterErrno(int AErrno) {
    CodeErreur c = CodeDepuisErrno(AErrno);
    DefinirDerniereErreur(c);
    return c;
}

// Looks in the table first, then unpacks a carried errno, and otherwise returns an empty string,
// which a caller has to test for before building a message around it.
std::u16string TexteErreur(CodeErreur ACode) {
    const auto& t = Textes();
    if (auto it = t.find(ACode); it != t.end()) return it->second;
    // The whole upper half must equal the marker, not merely contain the bit: 0x20000028 passes
    // and gives errno 40, while 0x80090301 has 0x8009 there and does not.
    if ((ACode & 0xFFFF0000u) == kBitErrnoSansEquivalent) {
        // A buffer on the stack lets several threads ask for texts at once, which strerror does
        // not promise.
        char tampon[256];
        // This is the GNU form of strerror_r, which returns the text and may point at a constant
        // string instead of filling tampon, so use s and not tampon. The POSIX form returns an int
        // and would not compile here.
        const char* s = strerror_r(static_cast<int>(ACode & 0xFFFF), tampon, sizeof tampon);
        // C library texts come without a final full stop; adding one gives them the same ending as
        // the table's sentences. Their language is the library's, not necessarily French.
        return Latin1OuUtf8(s) + u".";
    }
    return std::u16string();
}

}  // namespace vx::plateforme
