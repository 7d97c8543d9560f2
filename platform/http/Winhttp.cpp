#include "platform/http/Winhttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/http/ProxyParDefaut.h"
#include "platform/http/WinhttpEntetes.h"
#include "platform/octets/Utf8.h"

namespace vx::plateforme::winhttp {

namespace {

using Horloge = std::chrono::steady_clock;

enum class Genre { Session, Connexion, Requete };

// Received bytes the caller has not read yet, past which the transfer is
// held until the caller reads; it goes on once half of them were read, so
// that the library refills while the caller still has bytes to take.
constexpr std::size_t kTamponReceptionMaximum = 1024 * 1024;
constexpr std::size_t kTamponReceptionReprise = kTamponReceptionMaximum / 2;
// Library handles a session keeps for its next requests (a handle set up
// from scratch costs more than one put back to its defaults).
constexpr std::size_t kHandlesLibrairieGardes = 8;
// How long a send's completion may wait, once the request went out, for
// the answer's headers to come with it: the caller's wait for them then
// ends inside its call, one wake-up less. A slower answer gets the send's
// completion at the end of this wait, as the caller waits for the answer.
constexpr auto kAttenteEnvoiAvecReponse = std::chrono::milliseconds(5);
// What the library hands over per write callback: large enough that a big
// body crosses in few calls.
constexpr long kTamponLibrairie = 128 * 1024;

struct Delais {
    int Resolution = 0;  // milliseconds, 0: no limit
    int Connexion = 60000;
    int Envoi = 30000;
    int Reception = 30000;
};

struct ConfigProxy {
    std::uint32_t TypeAcces = WINHTTP_ACCESS_TYPE_NO_PROXY;
    std::string Liste;
    std::string Exceptions;
};

struct Identification {
    bool Donnee = false;
    std::uint32_t Schema = 0;
    std::string Nom;
    std::string MotDePasse;
};

enum class Operation { Aucune, Envoi, Ecriture, Reception, Disponible, Lecture };

std::uintptr_t ApiDe(Operation AOperation) {
    switch (AOperation) {
        case Operation::Envoi:
            return API_SEND_REQUEST;
        case Operation::Ecriture:
            return API_WRITE_DATA;
        case Operation::Reception:
            return API_RECEIVE_RESPONSE;
        case Operation::Disponible:
            return API_QUERY_DATA_AVAILABLE;
        case Operation::Lecture:
            return API_READ_DATA;
        case Operation::Aucune:
            break;
    }
    return 0;
}

// What the I/O thread keeps of a request's exchange; only it touches it.
struct Transfert {
    CURL* Easy = nullptr;
    curl_slist* Entetes = nullptr;
    bool DansMulti = false;
    std::string Url;
    std::string Optionnel;
    std::uint64_t Total = 0;
    std::uint64_t Fourni = 0;
    // The piece of WinHttpWriteData being sent.
    const std::uint8_t* Piece = nullptr;
    std::uint32_t LongueurPiece = 0;
    std::uint32_t PositionPiece = 0;
    bool LecturePausee = false;  // the body reader waits for a piece
    bool Connecte = false;
    Horloge::time_point Parti{};  // when Connecte became true
    BlocEntetes Bloc;
    bool EntetesFinales = false;
    // Whether the handle may serve the session's next request: not when it
    // carried what must not outlive the request (a client certificate).
    bool Recyclable = false;
    // Whether it carries the session's cookie share: a handle that has it
    // keeps it, so the two kinds go back to two different lists.
    bool AvecCookies = false;
    // Received bytes not read yet, in the pieces the library handed over:
    // reading takes from the first piece, receiving adds one, and no byte
    // ever moves within the buffer. Emptied pieces are kept for the next.
    std::deque<std::string> Morceaux;
    std::size_t DebutMorceau = 0;  // bytes of the first piece already read
    std::size_t NonLus = 0;
    std::vector<std::string> MorceauxLibres;
    bool ReceptionPausee = false;
    bool RepriseDemandee = false;  // a resume is queued for the I/O thread
    bool Fini = false;
    CodeErreur ErreurFin = ERROR_SUCCESS;
    Operation Pendante = Operation::Aucune;
    Horloge::time_point DebutOperation;
    Horloge::time_point DernierMouvement;
    void* TamponLecture = nullptr;
    std::uint32_t ALire = 0;
    char Erreur[CURL_ERROR_SIZE] = {};
    std::shared_ptr<const std::string> Autorites;  // kept while the library may read it

    std::size_t EnAttente() const { return NonLus; }
    // Copies up to ANombre unread bytes to ADestination; the count copied.
    std::size_t Lire(void* ADestination, std::size_t ANombre) {
        auto* vers = static_cast<char*>(ADestination);
        std::size_t copies = 0;
        while (copies < ANombre && !Morceaux.empty()) {
            std::string& premier = Morceaux.front();
            const std::size_t n = std::min(ANombre - copies, premier.size() - DebutMorceau);
            std::memcpy(vers + copies, premier.data() + DebutMorceau, n);
            copies += n;
            DebutMorceau += n;
            if (DebutMorceau == premier.size()) {
                if (MorceauxLibres.size() < 2) {
                    premier.clear();
                    MorceauxLibres.push_back(std::move(premier));
                }
                Morceaux.pop_front();
                DebutMorceau = 0;
            }
        }
        NonLus -= copies;
        return copies;
    }
    std::string PrendreMorceauLibre() {
        if (MorceauxLibres.empty()) return {};
        std::string m = std::move(MorceauxLibres.back());
        MorceauxLibres.pop_back();
        return m;
    }
    void Ajouter(std::string AMorceau) {
        NonLus += AMorceau.size();
        Morceaux.push_back(std::move(AMorceau));
    }
};

}  // namespace

struct PoigneeWinhttp {
    Genre Type = Genre::Session;
    std::shared_ptr<PoigneeWinhttp> Parent;

    // Guards what callers set and read from their own threads.
    std::mutex Verrou;
    WINHTTP_STATUS_CALLBACK Callback = nullptr;
    std::uint32_t Masque = 0;
    std::uintptr_t Contexte = 0;
    Delais Limites;
    std::uint32_t Protocoles = 0;  // 0: the library's choice
    bool AutoritesDonnees = false;
    // Shared with the transfers that use it: the library reads it in place
    // instead of copying the whole set for every request.
    std::shared_ptr<const std::string> AutoritesPem = std::make_shared<const std::string>();
    std::string Agent;
    // Session: its proxy settings; request: its own, when given.
    bool ProxyDonne = false;
    ConfigProxy Proxy;
    // Request.
    std::string Serveur;
    std::uint16_t Port = 0;
    std::string Verbe;
    std::string Objet;
    std::uint32_t Drapeaux = 0;
    std::uint32_t Desactivees = 0;
    Identification AuthProxy;
    Identification AuthServeur;
    std::string CertificatPem;
    std::string ClePem;
    bool Envoyee = false;
    BlocEntetes Reponse;  // published once the final headers came
    bool ReponsePubliee = false;

    // Session: the cookies of its requests, and library handles put back
    // to their defaults for the next ones (I/O thread only: they are taken
    // and given back there). A handle of the first list keeps the session's
    // cookie share, so a handle never goes from one session to another; the
    // second list holds those of requests without cookies, which never had
    // the share.
    CURLSH* Partage = nullptr;
    std::vector<CURL*> HandlesLibres;
    std::vector<CURL*> HandlesLibresSansCookies;
    // Request, on the I/O thread.
    std::unique_ptr<Transfert> Etat;
    std::atomic<bool> Close{false};  // no callback after closing
    // A read whose bytes are buffered completes inside the caller's call.
    // This lock guards what that call looks at (Etat's pointer, its
    // reception state, Close) against the I/O thread outside commands;
    // commands of the request still queued or running make the call take
    // the queue, so that operations keep their order.
    std::mutex VerrouEtat;
    int CommandesEnAttente = 0;
    // Completions the I/O thread is delivering (under VerrouEtat).
    int LivraisonsEnCours = 0;
    // Held by a completion delivered inside the caller's call while it
    // tells the callback, and by the close while it cancels and marks the
    // handle closed: a close from another thread then never slips between
    // that delivery's check of Close and its call, and no callback follows
    // the closing notice.
    std::mutex VerrouLivraison;

    ~PoigneeWinhttp() {
        // The handles hold the share: they go first.
        for (CURL* c : HandlesLibres) curl_easy_cleanup(c);
        for (CURL* c : HandlesLibresSansCookies) curl_easy_cleanup(c);
        if (Partage) curl_share_cleanup(Partage);
    }
};

namespace {

using PPoignee = std::shared_ptr<PoigneeWinhttp>;

bool Echec(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

std::string Utf8(const char16_t* ATexte, std::size_t ALongueur) {
    if (!ATexte) return {};
    return Utf16VersUtf8(std::u16string_view(ATexte, ALongueur));
}

std::string Utf8(const char16_t* ATexte) {
    if (!ATexte) return {};
    return Utf8(ATexte, std::char_traits<char16_t>::length(ATexte));
}

// Header bytes as text: UTF-8 when they are, otherwise one character per
// byte (what older peers send is Latin-1).
std::u16string TexteEntete(const std::string& AOctets) {
    return Utf8OuLatin1VersUtf16(AOctets);
}

// ---------------------------------------------------------------- handles

std::mutex gVerrouPoignees;
std::unordered_map<PoigneeWinhttp*, PPoignee>& Poignees() {
    static auto* poignees = new std::unordered_map<PoigneeWinhttp*, PPoignee>;
    return *poignees;
}

PPoignee Trouver(HINTERNET AHandle) {
    std::lock_guard verrou(gVerrouPoignees);
    const auto it = Poignees().find(AHandle);
    if (it == Poignees().end()) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}

PPoignee Trouver(HINTERNET AHandle, Genre AGenre) {
    PPoignee p = Trouver(AHandle);
    if (p && p->Type != AGenre) {
        DefinirDerniereErreur(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    return p;
}

HINTERNET Enregistrer(PPoignee APoignee) {
    std::lock_guard verrou(gVerrouPoignees);
    HINTERNET h = APoignee.get();
    Poignees().emplace(h, std::move(APoignee));
    return h;
}

// ---------------------------------------------------------------- I/O thread

void InitialiserCurl() {
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Whether this thread is the I/O thread, and whether it is delivering a
// completion inside a caller's call.
thread_local bool tSurThreadES = false;
thread_local bool tDansCompletionSynchrone = false;
// Set on the I/O thread when a turn told a caller something.
thread_local bool tCompletionLivree = false;

// How long the I/O thread, having told a caller something while no
// transfer runs, looks for the caller's next command before it sleeps: a
// caller woken by a completion usually answers with its next call (the
// next request's send) within this time, which then needs no wake-up of
// the I/O thread (some 35 to 60 us each on a loaded machine). A caller
// that sleeps until the completion takes that long to wake, then makes its
// next request: the look covers both.
constexpr auto kGuetCommandeApresLivraison = std::chrono::microseconds(250);
// How long the I/O thread, once a request went out, looks at the sockets
// for the answer before it sleeps in the library's poll: a near server
// answers within it, and the answer is then taken without the wake-up of
// a sleeping thread. Each received piece gives a shorter look, so that a
// body that comes in bursts is followed without a sleep between them; a
// slow peer gets the poll once the look is over.
constexpr auto kGuetReponse = std::chrono::microseconds(300);
constexpr auto kGuetSuiteReception = std::chrono::microseconds(50);
// Set on the I/O thread by the library's callbacks: the end of the look at
// the sockets that the last departure or reception asks for.
thread_local Horloge::time_point tFinGuetSockets{};

class Moteur {
public:
    static Moteur& Instance() {
        // Never destroyed: handles may be closed while the process ends.
        static Moteur* moteur = new Moteur;
        return *moteur;
    }

    void Poster(std::function<void()> ACommande) {
        {
            std::lock_guard verrou(FVerrou);
            FCommandes.push_back(std::move(ACommande));
            FCommandesEnAttente.store(true);
        }
        // A thread looking for commands sees this one without a wake-up:
        // the flag is set before the look is read here, and the thread
        // clears the look before it reads the flag a last time.
        if (!FGuetEnCours.load()) curl_multi_wakeup(FMulti);
    }

    // A command nobody waits for (freeing what a closed handle held): it
    // runs at the thread's next turn, which the next command or the poll's
    // limit brings, without a wake-up of its own; a thread looking for
    // commands runs it at once, so that it is not left to the next
    // request's turn.
    void PosterSansReveil(std::function<void()> ACommande) {
        std::lock_guard verrou(FVerrou);
        FCommandes.push_back(std::move(ACommande));
        FCommandesSansReveil.store(true, std::memory_order_release);
    }

    CURLM* Multi() const { return FMulti; }
    std::unordered_set<PoigneeWinhttp*>& Actives() { return FActives; }

private:
    Moteur() {
        InitialiserCurl();
        FMulti = curl_multi_init();
        FThread = std::thread([this] { Boucler(); });
        FThread.detach();
    }

    void Boucler();
    // True once a command came before AFin.
    bool GuetterCommande(Horloge::time_point AFin);
    // True once a socket of a transfer is ready, or a command came, before
    // AFin.
    bool GuetterSockets(Horloge::time_point AFin);

    CURLM* FMulti = nullptr;
    std::mutex FVerrou;
    std::deque<std::function<void()>> FCommandes;
    std::atomic<bool> FCommandesEnAttente{false};   // Poster's, read without the lock
    std::atomic<bool> FCommandesSansReveil{false};  // PosterSansReveil's
    std::atomic<bool> FGuetEnCours{false};          // GuetterCommande is looking
    std::thread FThread;
    std::unordered_set<PoigneeWinhttp*> FActives;  // requests with a transfer
};

// Calls the handle's callback when its mask asks for this notification.
void Notifier(PoigneeWinhttp& AHandle, std::uint32_t AStatut, void* AInfo,
              std::uint32_t ALongueur) {
    if (AHandle.Close && AStatut != WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) return;
    WINHTTP_STATUS_CALLBACK callback;
    std::uintptr_t contexte;
    {
        std::lock_guard verrou(AHandle.Verrou);
        callback = AHandle.Callback;
        contexte = AHandle.Contexte;
        if (!(AHandle.Masque & AStatut)) callback = nullptr;
    }
    if (!callback) return;
    if (tSurThreadES) tCompletionLivree = true;
    callback(&AHandle, contexte, AStatut, AInfo, ALongueur);
}

void NotifierErreur(PoigneeWinhttp& AHandle, std::uintptr_t AApi, CodeErreur ACode) {
    WINHTTP_ASYNC_RESULT resultat{AApi, ACode};
    Notifier(AHandle, WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, &resultat, sizeof resultat);
}

CodeErreur CodeDe(CURLcode ACode) {
    switch (ACode) {
        case CURLE_OK:
            return ERROR_SUCCESS;
        case CURLE_OPERATION_TIMEDOUT:
            return ERROR_WINHTTP_TIMEOUT;
        case CURLE_ABORTED_BY_CALLBACK:
            return ERROR_WINHTTP_OPERATION_CANCELLED;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return ERROR_WINHTTP_NAME_NOT_RESOLVED;
        case CURLE_COULDNT_CONNECT:
            return ERROR_WINHTTP_CANNOT_CONNECT;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS:
            return ERROR_WINHTTP_REDIRECT_FAILED;
        // A body given in pieces cannot be sent twice by the library (an
        // authentication or a redirection wanting it again): the caller sends
        // the request again.
        case CURLE_SEND_FAIL_REWIND:
            return ERROR_WINHTTP_RESEND_REQUEST;
        case CURLE_URL_MALFORMAT:
            return ERROR_WINHTTP_INVALID_URL;
        case CURLE_WEIRD_SERVER_REPLY:
            return ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
        case CURLE_OUT_OF_MEMORY:
            return ERROR_NOT_ENOUGH_MEMORY;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_ENGINE_INITFAILED:
            return ERROR_WINHTTP_SECURE_FAILURE;
        default:
            return ERROR_WINHTTP_CONNECTION_ERROR;
    }
}

// The caller holds VerrouEtat.
void Publier(PoigneeWinhttp& ARequete) {
    Transfert& t = *ARequete.Etat;
    if (t.EntetesFinales) return;
    t.EntetesFinales = true;
    std::lock_guard verrou(ARequete.Verrou);
    ARequete.Reponse = t.Bloc;
    ARequete.ReponsePubliee = true;
}

// On the I/O thread. Resuming may hand buffered bytes to the write
// callback at once, so the lock is let go first.
void Reprendre(PoigneeWinhttp& ARequete) {
    Transfert& t = *ARequete.Etat;
    {
        std::lock_guard verrou(ARequete.VerrouEtat);
        t.RepriseDemandee = false;
        if (!(t.ReceptionPausee && t.EnAttente() <= kTamponReceptionReprise && t.DansMulti)) return;
        t.ReceptionPausee = false;
    }
    curl_easy_pause(t.Easy, t.LecturePausee ? CURLPAUSE_SEND : CURLPAUSE_CONT);
}

// A completion to deliver once the state lock is let go.
struct Completion {
    std::uint32_t Statut = 0;
    std::uintptr_t Api = 0;  // REQUEST_ERROR: the failed operation
    CodeErreur Code = ERROR_SUCCESS;
    void* Info = nullptr;
    std::uint32_t Nombre = 0;  // DATA_AVAILABLE, READ_COMPLETE, WRITE_COMPLETE
    bool Reprendre = false;    // reading made room: the reception resumes
};

void Livrer(PoigneeWinhttp& ARequete, Completion& AC) {
    switch (AC.Statut) {
        case 0:
            return;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            NotifierErreur(ARequete, AC.Api, AC.Code);
            return;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            Notifier(ARequete, AC.Statut, AC.Info, AC.Nombre);
            return;
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
        case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
            Notifier(ARequete, AC.Statut, &AC.Nombre, sizeof AC.Nombre);
            return;
        default:
            Notifier(ARequete, AC.Statut, nullptr, 0);
            return;
    }
}

// Set by Avancer on the I/O thread when a send's completion waits for the
// headers: the loop then looks again soon.
thread_local bool tEnvoiDiffere = false;

// Whether the caller still has body pieces to write after the send.
bool EcritureAttendue(const Transfert& t) {
    return t.Total > t.Optionnel.size();
}

// The completion of a pending data-available or read when what it waits
// for has come; the caller holds VerrouEtat.
bool CompleterLecture(Transfert& t, Operation AOperation, Completion& AC) {
    const bool echec = t.Fini && t.ErreurFin != ERROR_SUCCESS;
    const std::size_t enAttente = t.EnAttente();
    if (enAttente == 0 && !t.Fini) return false;
    if (enAttente == 0 && echec) {
        AC = {WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, ApiDe(AOperation), t.ErreurFin};
        return true;
    }
    if (AOperation == Operation::Disponible) {
        AC.Statut = WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE;
        AC.Nombre = static_cast<std::uint32_t>(std::min<std::size_t>(enAttente, 0xFFFFFFFF));
        return true;
    }
    const auto n = static_cast<std::uint32_t>(t.Lire(t.TamponLecture, t.ALire));
    AC.Statut = WINHTTP_CALLBACK_STATUS_READ_COMPLETE;
    AC.Info = t.TamponLecture;
    AC.Nombre = n;
    // One resume is enough however many reads follow before it runs.
    AC.Reprendre =
        t.ReceptionPausee && !t.RepriseDemandee && t.EnAttente() <= kTamponReceptionReprise;
    if (AC.Reprendre) t.RepriseDemandee = true;
    return true;
}

// Completes the pending operation when what it waits for has come. The
// delivery is counted from the moment the operation stops pending, so
// that a close made inside the caller's call never comes between this
// completion and its callback.
void Avancer(PoigneeWinhttp& ARequete) {
    if (!ARequete.Etat || ARequete.Close) return;
    Transfert& t = *ARequete.Etat;
    Completion c;
    {
        std::lock_guard verrou(ARequete.VerrouEtat);
        const Operation op = t.Pendante;
        const bool echec = t.Fini && t.ErreurFin != ERROR_SUCCESS;
        switch (op) {
            case Operation::Aucune:
                return;
            case Operation::Envoi:
                if (!t.Connecte && !t.Fini) return;
                // A body given in pieces needs the completion as soon as the
                // request is out; otherwise it waits a little for the headers.
                if (!t.Fini && !t.EntetesFinales && !EcritureAttendue(t) &&
                    Horloge::now() - t.Parti < kAttenteEnvoiAvecReponse) {
                    tEnvoiDiffere = true;
                    return;
                }
                if (echec && !t.Connecte)
                    c = {WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, API_SEND_REQUEST, t.ErreurFin};
                else
                    c.Statut = WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE;
                break;
            case Operation::Ecriture:
                if (t.PositionPiece < t.LongueurPiece && !t.Fini) return;
                if (t.PositionPiece < t.LongueurPiece && echec) {
                    c = {WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, API_WRITE_DATA, t.ErreurFin};
                    break;
                }
                c.Statut = WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE;
                c.Nombre = t.LongueurPiece;
                t.Piece = nullptr;
                t.LongueurPiece = t.PositionPiece = 0;
                break;
            case Operation::Reception:
                if (!t.EntetesFinales && !t.Fini) return;
                if (!t.EntetesFinales)
                    c = {WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, API_RECEIVE_RESPONSE, t.ErreurFin};
                else
                    c.Statut = WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE;
                break;
            case Operation::Disponible:
            case Operation::Lecture:
                if (!CompleterLecture(t, op, c)) return;
                break;
        }
        t.Pendante = Operation::Aucune;
        ++ARequete.LivraisonsEnCours;
    }
    if (c.Reprendre) Reprendre(ARequete);
    Livrer(ARequete, c);
    std::lock_guard verrou(ARequete.VerrouEtat);
    --ARequete.LivraisonsEnCours;
}

void Commencer(PoigneeWinhttp& ARequete, Operation AOperation) {
    Transfert& t = *ARequete.Etat;
    std::lock_guard verrou(ARequete.VerrouEtat);
    t.Pendante = AOperation;
    t.DebutOperation = Horloge::now();
}

void Retirer(PoigneeWinhttp& ARequete) {
    Transfert& t = *ARequete.Etat;
    if (t.DansMulti) {
        curl_multi_remove_handle(Moteur::Instance().Multi(), t.Easy);
        t.DansMulti = false;
    }
}

void Terminer(PoigneeWinhttp& ARequete, CURLcode AResultat) {
    Transfert& t = *ARequete.Etat;
    Retirer(ARequete);
    long tunnel = 0;
    curl_easy_getinfo(t.Easy, CURLINFO_HTTP_CONNECTCODE, &tunnel);
    std::lock_guard verrou(ARequete.VerrouEtat);
    t.Fini = true;
    if (AResultat != CURLE_OK && tunnel == 407 && t.Bloc.Statut == "407") {
        // The proxy refused the tunnel: its answer is the response.
        t.ErreurFin = ERROR_SUCCESS;
        t.Connecte = true;
    } else {
        t.ErreurFin = CodeDe(AResultat);
    }
    if (t.ErreurFin == ERROR_SUCCESS) {
        t.Connecte = true;
        Publier(ARequete);
    }
}

// The silence limits: an operation that waits for the peer fails when
// nothing came or went for longer than its limit.
void VerifierDelais(PoigneeWinhttp& ARequete, Horloge::time_point AMaintenant) {
    Transfert& t = *ARequete.Etat;
    Delais limites;
    {
        std::lock_guard verrou(ARequete.Verrou);
        limites = ARequete.Limites;
    }
    {
        // The caller's thread may have started the operation.
        std::lock_guard verrou(ARequete.VerrouEtat);
        if (t.Fini || !t.Connecte || t.Pendante == Operation::Aucune) return;
        if ((t.Pendante == Operation::Disponible || t.Pendante == Operation::Lecture) &&
            t.EnAttente() > 0)
            return;
        const int limite = t.Pendante == Operation::Ecriture ? limites.Envoi : limites.Reception;
        if (limite <= 0) return;
        const auto depuis = std::max(t.DebutOperation, t.DernierMouvement);
        if (AMaintenant - depuis <= std::chrono::milliseconds(limite)) return;
        t.Fini = true;
        t.ErreurFin = ERROR_WINHTTP_TIMEOUT;
    }
    Retirer(ARequete);
    Avancer(ARequete);
}

bool Moteur::GuetterCommande(Horloge::time_point AFin) {
    FGuetEnCours.store(true);
    bool commande = false;
    while (!commande && Horloge::now() < AFin) {
        commande =
            FCommandesEnAttente.load() || FCommandesSansReveil.load(std::memory_order_acquire);
        if (!commande) __builtin_ia32_pause();
    }
    FGuetEnCours.store(false);
    // A command posted while the look ended woke nobody.
    return commande || FCommandesEnAttente.load();
}

bool Moteur::GuetterSockets(Horloge::time_point AFin) {
    FGuetEnCours.store(true);
    bool pret = false;
    while (!pret && Horloge::now() < AFin) {
        int prets = 0;
        curl_multi_wait(FMulti, nullptr, 0, 0, &prets);
        pret = prets > 0 || FCommandesEnAttente.load() ||
               FCommandesSansReveil.load(std::memory_order_acquire);
        // Giving way at each look: the caller and the server this thread
        // waits for may have to run on this very core.
        if (!pret) std::this_thread::yield();
    }
    FGuetEnCours.store(false);
    return pret || FCommandesEnAttente.load();
}

void Moteur::Boucler() {
    tSurThreadES = true;
    // The end of the look that follows a completion told while no transfer
    // runs; it goes on across the turns that only run commands.
    Horloge::time_point finGuet{};
    for (;;) {
        std::deque<std::function<void()>> commandes;
        {
            std::lock_guard verrou(FVerrou);
            commandes.swap(FCommandes);
            FCommandesEnAttente.store(false, std::memory_order_relaxed);
            FCommandesSansReveil.store(false, std::memory_order_relaxed);
        }
        for (auto& c : commandes) c();
        int actifs = 0;
        curl_multi_perform(FMulti, &actifs);
        int restants = 0;
        while (CURLMsg* m = curl_multi_info_read(FMulti, &restants)) {
            if (m->msg != CURLMSG_DONE) continue;
            PoigneeWinhttp* requete = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &requete);
            const CURLcode resultat = m->data.result;
            if (!requete || !requete->Etat) continue;
            Terminer(*requete, resultat);
            Avancer(*requete);
        }
        const auto maintenant = Horloge::now();
        std::vector<PoigneeWinhttp*> actives(FActives.begin(), FActives.end());
        for (PoigneeWinhttp* r : actives) {
            VerifierDelais(*r, maintenant);
            Avancer(*r);
        }
        {
            std::lock_guard verrou(FVerrou);
            if (!FCommandes.empty()) continue;
        }
        // Only with no transfer running: one that runs may need the
        // library at any moment.
        if (tCompletionLivree) finGuet = maintenant + kGuetCommandeApresLivraison;
        tCompletionLivree = false;
        if (actifs == 0 && maintenant < finGuet && GuetterCommande(finGuet)) continue;
        finGuet = {};
        if (actifs > 0 && maintenant < tFinGuetSockets && GuetterSockets(tFinGuetSockets)) continue;
        tFinGuetSockets = {};
        const int attente = tEnvoiDiffere ? 1 : FActives.empty() ? 1000 : 100;
        tEnvoiDiffere = false;
        curl_multi_poll(FMulti, nullptr, 0, attente, nullptr);
    }
}

// ---------------------------------------------------------------- libcurl callbacks

void MarquerConnecte(Transfert& t) {
    if (!t.Connecte) {
        t.Parti = t.DernierMouvement;
        tFinGuetSockets = std::max(tFinGuetSockets, t.Parti + kGuetReponse);
    }
    t.Connecte = true;
}

void GuetterSuiteReception(const Transfert& t) {
    tFinGuetSockets = std::max(tFinGuetSockets, t.DernierMouvement + kGuetSuiteReception);
}

std::size_t RecevoirEntete(char* AOctets, std::size_t ATaille, std::size_t ANombre,
                           void* ARequete) {
    auto& r = *static_cast<PoigneeWinhttp*>(ARequete);
    Transfert& t = *r.Etat;
    const std::size_t n = ATaille * ANombre;
    t.DernierMouvement = Horloge::now();
    MarquerConnecte(t);
    GuetterSuiteReception(t);
    AjouterLigneEntete(t.Bloc, std::string_view(AOctets, n));
    return n;
}

std::size_t RecevoirCorps(char* AOctets, std::size_t ATaille, std::size_t ANombre, void* ARequete) {
    auto& r = *static_cast<PoigneeWinhttp*>(ARequete);
    Transfert& t = *r.Etat;
    const std::size_t n = ATaille * ANombre;
    t.DernierMouvement = Horloge::now();
    GuetterSuiteReception(t);
    std::string morceau;
    {
        std::lock_guard verrou(r.VerrouEtat);
        if (t.EnAttente() >= kTamponReceptionMaximum) {
            t.ReceptionPausee = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        morceau = t.PrendreMorceauLibre();
    }
    // The copy is made outside the lock: a reader taking earlier bytes in
    // its own thread is not held meanwhile.
    morceau.assign(AOctets, n);
    std::lock_guard verrou(r.VerrouEtat);
    Publier(r);
    t.Ajouter(std::move(morceau));
    return n;
}

std::size_t FournirCorps(char* ATampon, std::size_t ATaille, std::size_t ANombre, void* ARequete) {
    auto& r = *static_cast<PoigneeWinhttp*>(ARequete);
    Transfert& t = *r.Etat;
    const std::size_t place = ATaille * ANombre;
    t.DernierMouvement = Horloge::now();
    MarquerConnecte(t);
    if (t.Fourni < t.Optionnel.size()) {
        const std::size_t n = std::min<std::size_t>(place, t.Optionnel.size() - t.Fourni);
        std::memcpy(ATampon, t.Optionnel.data() + t.Fourni, n);
        t.Fourni += n;
        return n;
    }
    if (t.Fourni >= t.Total) return 0;
    if (t.Piece && t.PositionPiece < t.LongueurPiece) {
        std::size_t n = std::min<std::size_t>(place, t.LongueurPiece - t.PositionPiece);
        n = static_cast<std::size_t>(std::min<std::uint64_t>(n, t.Total - t.Fourni));
        std::memcpy(ATampon, t.Piece + t.PositionPiece, n);
        t.PositionPiece += static_cast<std::uint32_t>(n);
        t.Fourni += n;
        // A piece past the announced total is cut there: the rest counts as sent.
        if (t.Fourni >= t.Total) t.PositionPiece = t.LongueurPiece;
        return n;
    }
    t.LecturePausee = true;
    return CURL_READFUNC_PAUSE;
}

// The library sends the body again after a challenge or a redirection:
// possible as long as only the part given with the request was sent.
int RembobinerCorps(void* ARequete, curl_off_t APosition, int AOrigine) {
    auto& r = *static_cast<PoigneeWinhttp*>(ARequete);
    Transfert& t = *r.Etat;
    if (AOrigine != SEEK_SET || APosition < 0 ||
        static_cast<std::uint64_t>(APosition) > t.Optionnel.size() || t.Fourni > t.Optionnel.size())
        return CURL_SEEKFUNC_CANTSEEK;
    t.Fourni = static_cast<std::uint64_t>(APosition);
    return CURL_SEEKFUNC_OK;
}

int AvantRequete(void* ARequete, char*, char*, int, int) {
    auto& r = *static_cast<PoigneeWinhttp*>(ARequete);
    r.Etat->DernierMouvement = Horloge::now();
    MarquerConnecte(*r.Etat);
    return CURL_PREREQFUNC_OK;
}

// ---------------------------------------------------------------- building a transfer

bool Correspond(std::string_view AMotif, std::string_view AHote) {
    // '*' stands for any run of characters; case-insensitive.
    std::size_t m = 0, h = 0, etoile = std::string_view::npos, reprise = 0;
    auto egal = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    while (h < AHote.size()) {
        if (m < AMotif.size() && AMotif[m] == '*') {
            etoile = m++;
            reprise = h;
        } else if (m < AMotif.size() && egal(AMotif[m], AHote[h])) {
            ++m;
            ++h;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            h = ++reprise;
        } else {
            return false;
        }
    }
    while (m < AMotif.size() && AMotif[m] == '*') ++m;
    return m == AMotif.size();
}

std::vector<std::string_view> Elements(std::string_view ATexte) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < ATexte.size()) {
        const std::size_t fin = ATexte.find_first_of("; \t\r\n,", i);
        const std::size_t f = fin == std::string_view::npos ? ATexte.size() : fin;
        if (f > i) r.push_back(ATexte.substr(i, f - i));
        i = f + 1;
    }
    return r;
}

// The proxy for a request to AHote: "" for none.
std::string ProxyPour(const ConfigProxy& AConfig, std::string_view AHote, bool AHttps) {
    if (AConfig.TypeAcces != WINHTTP_ACCESS_TYPE_NAMED_PROXY) return {};
    for (std::string_view e : Elements(AConfig.Exceptions)) {
        if (e == "<local>" ? AHote.find('.') == std::string_view::npos : Correspond(e, AHote))
            return {};
    }
    std::string_view commun;
    for (std::string_view e : Elements(AConfig.Liste)) {
        const std::size_t egal = e.find('=');
        if (egal == std::string_view::npos) {
            if (commun.empty()) commun = e;
            continue;
        }
        const std::string_view schema = e.substr(0, egal);
        if ((AHttps && schema == "https") || (!AHttps && schema == "http"))
            return std::string(e.substr(egal + 1));
    }
    return std::string(commun);
}

ConfigProxy ProxyDeLaSession(const PoigneeWinhttp& ASession) {
    if (ASession.Proxy.TypeAcces == WINHTTP_ACCESS_TYPE_DEFAULT_PROXY ||
        ASession.Proxy.TypeAcces == WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY) {
        ConfigProxyParDefaut defaut;
        if (!LireConfigProxyParDefaut(defaut)) return {};
        return {defaut.TypeAcces, defaut.Proxy, defaut.Exceptions};
    }
    return ASession.Proxy;
}

long VersionsTls(std::uint32_t AMasque) {
    long min = 0, max = 0;
    if (AMasque & WINHTTP_FLAG_SECURE_PROTOCOL_TLS1)
        min = CURL_SSLVERSION_TLSv1_0;
    else if (AMasque & WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1)
        min = CURL_SSLVERSION_TLSv1_1;
    else if (AMasque & WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2)
        min = CURL_SSLVERSION_TLSv1_2;
    else
        min = CURL_SSLVERSION_TLSv1_3;
    if (AMasque & WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3)
        max = CURL_SSLVERSION_MAX_TLSv1_3;
    else if (AMasque & WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2)
        max = CURL_SSLVERSION_MAX_TLSv1_2;
    else if (AMasque & WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1)
        max = CURL_SSLVERSION_MAX_TLSv1_1;
    else
        max = CURL_SSLVERSION_MAX_TLSv1_0;
    return min | max;
}

long SchemaCurl(std::uint32_t ASchema) {
    return ASchema == WINHTTP_AUTH_SCHEME_DIGEST ? CURLAUTH_DIGEST : CURLAUTH_BASIC;
}

// Sets the transfer up from what the request, its connection and its
// session hold; on the I/O thread. False with the code of the failure.
CodeErreur Preparer(PoigneeWinhttp& ARequete, const std::vector<std::string>& AEntetes) {
    Transfert& t = *ARequete.Etat;
    PoigneeWinhttp& connexion = *ARequete.Parent;
    PoigneeWinhttp& session = *connexion.Parent;
    std::lock_guard verrouS(session.Verrou);
    std::lock_guard verrou(ARequete.Verrou);
    t.Recyclable = ARequete.CertificatPem.empty();
    t.AvecCookies = !(ARequete.Desactivees & WINHTTP_DISABLE_COOKIES);
    std::vector<CURL*>& libres =
        t.AvecCookies ? session.HandlesLibres : session.HandlesLibresSansCookies;
    if (t.Recyclable && !libres.empty()) {
        // Put back to its defaults when it was given back; it keeps the
        // library's caches (and, in the first list, this session's cookie
        // share).
        t.Easy = libres.back();
        libres.pop_back();
    } else {
        t.Easy = curl_easy_init();
    }
    CURL* c = t.Easy;
    if (!c) return ERROR_NOT_ENOUGH_MEMORY;
    const bool https = ARequete.Drapeaux & WINHTTP_FLAG_SECURE;
    std::string hote = connexion.Serveur;
    if (hote.find(':') != std::string::npos && hote.front() != '[') hote = "[" + hote + "]";
    const std::uint16_t port = connexion.Port ? connexion.Port : (https ? 443 : 80);
    std::string objet = ARequete.Objet.empty() ? "/" : ARequete.Objet;
    if (objet.front() != '/') objet.insert(0, "/");
    t.Url = std::string(https ? "https://" : "http://") + hote + ":" + std::to_string(port) + objet;
    curl_easy_setopt(c, CURLOPT_PRIVATE, &ARequete);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, t.Erreur);
    curl_easy_setopt(c, CURLOPT_URL, t.Url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirection never leaves https for http.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    const bool redirections = !(ARequete.Desactivees & WINHTTP_DISABLE_REDIRECTS);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, redirections ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    if (ARequete.Desactivees & WINHTTP_DISABLE_KEEP_ALIVE)
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    if (t.AvecCookies) {
        curl_easy_setopt(c, CURLOPT_SHARE, session.Partage);
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    }
    // The proxy is always named, "" for none, so that the environment's
    // variables never choose one.
    const ConfigProxy proxy = ARequete.ProxyDonne ? ARequete.Proxy : ProxyDeLaSession(session);
    std::string nomProxy = ProxyPour(proxy, connexion.Serveur, https);
    if (!nomProxy.empty() && nomProxy.find("://") == std::string::npos)
        nomProxy = "http://" + nomProxy;
    curl_easy_setopt(c, CURLOPT_PROXY, nomProxy.c_str());
    curl_easy_setopt(c, CURLOPT_NOPROXY, "");
    curl_easy_setopt(c, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    if (ARequete.AuthProxy.Donnee && !nomProxy.empty()) {
        curl_easy_setopt(c, CURLOPT_PROXYAUTH, SchemaCurl(ARequete.AuthProxy.Schema));
        curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, ARequete.AuthProxy.Nom.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, ARequete.AuthProxy.MotDePasse.c_str());
    }
    if (ARequete.AuthServeur.Donnee && !(ARequete.Desactivees & WINHTTP_DISABLE_AUTHENTICATION)) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, SchemaCurl(ARequete.AuthServeur.Schema));
        curl_easy_setopt(c, CURLOPT_USERNAME, ARequete.AuthServeur.Nom.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, ARequete.AuthServeur.MotDePasse.c_str());
    }
    // TLS: the certificate and the name are always checked.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (ARequete.AutoritesDonnees || session.AutoritesDonnees) {
        t.Autorites = ARequete.AutoritesDonnees ? ARequete.AutoritesPem : session.AutoritesPem;
        curl_blob blob{const_cast<char*>(t.Autorites->data()), t.Autorites->size(),
                       CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }
    const std::uint32_t protocoles = ARequete.Protocoles ? ARequete.Protocoles : session.Protocoles;
    if (protocoles) {
        curl_easy_setopt(c, CURLOPT_SSLVERSION, VersionsTls(protocoles));
        // Today's default security level refuses the old versions' ciphers.
        if (protocoles & (WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1))
            curl_easy_setopt(c, CURLOPT_SSL_CIPHER_LIST, "DEFAULT:@SECLEVEL=0");
    }
    if (!ARequete.CertificatPem.empty()) {
        curl_blob cert{ARequete.CertificatPem.data(), ARequete.CertificatPem.size(),
                       CURL_BLOB_COPY};
        curl_blob cle{ARequete.ClePem.data(), ARequete.ClePem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &cert);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &cle);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    // Resolving and connecting share one limit in the library: their sum,
    // none when connecting has none (its 0 would be its own 300 s).
    const Delais& d = ARequete.Limites;
    const long connexionMs =
        d.Connexion <= 0 ? 0x7FFFFFFFL : static_cast<long>(std::max(d.Resolution, 0)) + d.Connexion;
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connexionMs);
    // Method and body; no header the caller did not ask for beyond the
    // protocol's own (no form type, no 100-continue).
    // GET, POST and HEAD are the library's own, so that a redirection that
    // turns a POST into a GET really sends a GET.
    const bool propre =
        ARequete.Verbe == "GET" || ARequete.Verbe == "POST" || ARequete.Verbe == "HEAD";
    if (!propre) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, ARequete.Verbe.c_str());
    if (ARequete.Verbe == "HEAD") curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (t.Total > 0 || ARequete.Verbe == "POST" || ARequete.Verbe == "PUT") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.Total));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, FournirCorps);
        curl_easy_setopt(c, CURLOPT_READDATA, &ARequete);
        curl_easy_setopt(c, CURLOPT_SEEKFUNCTION, RembobinerCorps);
        curl_easy_setopt(c, CURLOPT_SEEKDATA, &ARequete);
    }
    bool typeDonne = false;
    for (const std::string& e : AEntetes) {
        if (e.size() > 13 && strncasecmp(e.c_str(), "Content-Type:", 13) == 0) typeDonne = true;
        t.Entetes = curl_slist_append(t.Entetes, e.c_str());
    }
    if (!typeDonne) t.Entetes = curl_slist_append(t.Entetes, "Content-Type:");
    t.Entetes = curl_slist_append(t.Entetes, "Expect:");
    if (ARequete.Drapeaux & WINHTTP_FLAG_REFRESH)
        t.Entetes = curl_slist_append(t.Entetes, "Pragma: no-cache");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, t.Entetes);
    if (!session.Agent.empty()) curl_easy_setopt(c, CURLOPT_USERAGENT, session.Agent.c_str());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, RecevoirEntete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &ARequete);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, kTamponLibrairie);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, RecevoirCorps);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &ARequete);
    curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, AvantRequete);
    curl_easy_setopt(c, CURLOPT_PREREQDATA, &ARequete);
    return ERROR_SUCCESS;
}

// The library handle goes back to the session for its next request, put
// back to its defaults at once (it keeps no pointer into the request), or
// is freed.
void RendreHandle(PoigneeWinhttp& ARequete, Transfert& t) {
    if (!t.Easy) return;
    PoigneeWinhttp& session = *ARequete.Parent->Parent;
    if (t.Recyclable) {
        // The reset forgets the cookie file names without freeing them;
        // naming none first frees them (the session's share keeps the
        // cookies themselves).
        curl_easy_setopt(t.Easy, CURLOPT_COOKIEFILE, static_cast<char*>(nullptr));
        curl_easy_reset(t.Easy);
        std::lock_guard verrou(session.Verrou);
        std::vector<CURL*>& libres =
            t.AvecCookies ? session.HandlesLibres : session.HandlesLibresSansCookies;
        if (libres.size() < kHandlesLibrairieGardes) {
            libres.push_back(t.Easy);
            t.Easy = nullptr;
            return;
        }
    }
    curl_easy_cleanup(t.Easy);
    t.Easy = nullptr;
}

void LibererTransfert(PoigneeWinhttp& ARequete) {
    if (!ARequete.Etat) return;
    Retirer(ARequete);
    RendreHandle(ARequete, *ARequete.Etat);
    curl_slist_free_all(ARequete.Etat->Entetes);
    {
        std::lock_guard verrou(ARequete.VerrouEtat);
        ARequete.Etat.reset();
    }
    Moteur::Instance().Actives().erase(&ARequete);
}

// Runs an operation's start on the I/O thread; the call itself answers
// True at once, the outcome comes as a notification.
bool Lancer(const PPoignee& ARequete, std::function<void(PoigneeWinhttp&)> AAction) {
    {
        std::lock_guard verrou(ARequete->VerrouEtat);
        ++ARequete->CommandesEnAttente;
    }
    Moteur::Instance().Poster([r = ARequete, action = std::move(AAction)] {
        if (!r->Close) {
            action(*r);
            Avancer(*r);
        }
        std::lock_guard verrou(r->VerrouEtat);
        --r->CommandesEnAttente;
    });
    return true;
}

// Completes at once, inside the caller's call, a wait for the response or
// for data, or a read, whose outcome is already known (bytes buffered, the
// body ended): no hop through the I/O thread and no wake-up for each
// piece. One that waits for the peer is left pending from here: the I/O
// thread, which completes it, is woken by the peer anyway. Never on the
// I/O thread, whose callbacks would then nest, nor inside such a
// completion, so that a callback reading again nests once at most.
// False: the operation takes the queue.
bool CompleterDansLAppel(const PPoignee& ARequete, Operation AOperation, void* ATampon = nullptr,
                         std::uint32_t AALire = 0) {
    if (tSurThreadES || tDansCompletionSynchrone) return false;
    PoigneeWinhttp& r = *ARequete;
    Completion c;
    {
        std::lock_guard verrou(r.VerrouEtat);
        if (r.CommandesEnAttente > 0 || r.Close || !r.Etat) return false;
        Transfert& t = *r.Etat;
        if (t.Pendante != Operation::Aucune) return false;
        if (AOperation == Operation::Reception && t.EntetesFinales) {
            c.Statut = WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE;
        } else if (AOperation != Operation::Reception && !t.EntetesFinales) {
            return false;
        } else {
            if (AOperation == Operation::Lecture) {
                t.TamponLecture = ATampon;
                t.ALire = AALire;
            }
            if (AOperation == Operation::Reception || !CompleterLecture(t, AOperation, c)) {
                // A failure is told by the I/O thread, as from the queue.
                if (t.Fini) return false;
                // Still waiting for the peer: the operation is left pending
                // here, and the I/O thread, woken by what comes, completes it.
                t.Pendante = AOperation;
                t.DebutOperation = Horloge::now();
                return true;
            }
        }
    }
    if (c.Reprendre)
        Moteur::Instance().Poster([r = ARequete] {
            if (!r->Close && r->Etat) Reprendre(*r);
        });
    tDansCompletionSynchrone = true;
    {
        std::lock_guard livraison(r.VerrouLivraison);
        Livrer(r, c);
    }
    tDansCompletionSynchrone = false;
    return true;
}

PPoignee RequeteEnvoyee(HINTERNET AHandle) {
    PPoignee r = Trouver(AHandle, Genre::Requete);
    if (!r) return nullptr;
    std::lock_guard verrou(r->Verrou);
    if (!r->Envoyee) {
        DefinirDerniereErreur(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return nullptr;
    }
    return r;
}

PPoignee Creer(Genre AGenre, PPoignee AParent) {
    auto p = std::make_shared<PoigneeWinhttp>();
    p->Type = AGenre;
    if (AParent) {
        std::lock_guard verrou(AParent->Verrou);
        p->Callback = AParent->Callback;
        p->Masque = AParent->Masque;
        p->Contexte = AParent->Contexte;
        p->Limites = AParent->Limites;
        p->Parent = std::move(AParent);
    }
    return p;
}

void NotifierCreation(HINTERNET AHandle) {
    // Inside the creating call: the handle is not the caller's yet.
    PPoignee p = Trouver(AHandle);
    if (!p) return;
    HINTERNET h = AHandle;
    Notifier(*p, WINHTTP_CALLBACK_STATUS_HANDLE_CREATED, &h, sizeof h);
}

int Milli(int AValeur) {
    return AValeur == -1 ? 0 : AValeur;
}

}  // namespace

HINTERNET WinHttpOpen(const char16_t* AAgent, std::uint32_t ATypeAcces, const char16_t* AProxy,
                      const char16_t* AExceptions, std::uint32_t AFlags) {
    // Every caller drives its requests asynchronously: the blocking mode is
    // not offered.
    if (!(AFlags & WINHTTP_FLAG_ASYNC)) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (ATypeAcces != WINHTTP_ACCESS_TYPE_DEFAULT_PROXY &&
        ATypeAcces != WINHTTP_ACCESS_TYPE_NO_PROXY &&
        ATypeAcces != WINHTTP_ACCESS_TYPE_NAMED_PROXY &&
        ATypeAcces != WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (ATypeAcces == WINHTTP_ACCESS_TYPE_NAMED_PROXY && (!AProxy || !*AProxy)) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    InitialiserCurl();
    PPoignee s = Creer(Genre::Session, nullptr);
    s->Agent = Utf8(AAgent);
    s->Proxy = {ATypeAcces, Utf8(AProxy), Utf8(AExceptions)};
    s->Partage = curl_share_init();
    if (!s->Partage) {
        DefinirDerniereErreur(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    curl_share_setopt(s->Partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    return Enregistrer(std::move(s));
}

HINTERNET WinHttpConnect(HINTERNET ASession, const char16_t* AServeur, std::uint16_t APort,
                         std::uint32_t) {
    PPoignee s = Trouver(ASession, Genre::Session);
    if (!s) return nullptr;
    if (!AServeur || !*AServeur) {
        DefinirDerniereErreur(ERROR_WINHTTP_INVALID_URL);
        return nullptr;
    }
    PPoignee c = Creer(Genre::Connexion, s);
    c->Serveur = Utf8(AServeur);
    c->Port = APort;
    HINTERNET h = Enregistrer(std::move(c));
    NotifierCreation(h);
    return h;
}

HINTERNET WinHttpOpenRequest(HINTERNET AConnexion, const char16_t* AVerbe, const char16_t* AObjet,
                             const char16_t* AVersion, const char16_t*, const char16_t* const*,
                             std::uint32_t AFlags) {
    PPoignee c = Trouver(AConnexion, Genre::Connexion);
    if (!c) return nullptr;
    // Only HTTP/1.1 is spoken, whatever version is asked for.
    (void)AVersion;
    PPoignee r = Creer(Genre::Requete, c);
    r->Verbe = AVerbe && *AVerbe ? Utf8(AVerbe) : "GET";
    r->Objet = Utf8(AObjet);
    r->Drapeaux = AFlags;
    r->Serveur = c->Serveur;
    r->Port = c->Port;
    HINTERNET h = Enregistrer(std::move(r));
    NotifierCreation(h);
    return h;
}

bool WinHttpSetOption(HINTERNET AHandle, std::uint32_t AOption, const void* ATampon,
                      std::uint32_t ALongueur) {
    PPoignee p = Trouver(AHandle);
    if (!p) return false;
    auto entier = [&](std::uint32_t& AValeur) {
        if (!ATampon || ALongueur != sizeof(std::uint32_t)) return Echec(ERROR_INVALID_PARAMETER);
        std::memcpy(&AValeur, ATampon, sizeof AValeur);
        return true;
    };
    std::lock_guard verrou(p->Verrou);
    switch (AOption) {
        case WINHTTP_OPTION_CONTEXT_VALUE:
            if (!ATampon || ALongueur != sizeof(std::uintptr_t))
                return Echec(ERROR_INVALID_PARAMETER);
            std::memcpy(&p->Contexte, ATampon, sizeof p->Contexte);
            return true;
        case WINHTTP_OPTION_PROXY: {
            if (p->Type == Genre::Connexion) return Echec(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
            if (!ATampon || ALongueur < sizeof(WINHTTP_PROXY_INFO))
                return Echec(ERROR_INVALID_PARAMETER);
            const auto& info = *static_cast<const WINHTTP_PROXY_INFO*>(ATampon);
            if (info.dwAccessType != WINHTTP_ACCESS_TYPE_NO_PROXY &&
                info.dwAccessType != WINHTTP_ACCESS_TYPE_NAMED_PROXY &&
                info.dwAccessType != WINHTTP_ACCESS_TYPE_DEFAULT_PROXY)
                return Echec(ERROR_INVALID_PARAMETER);
            p->Proxy = {info.dwAccessType, Utf8(info.lpszProxy), Utf8(info.lpszProxyBypass)};
            p->ProxyDonne = p->Type == Genre::Requete;
            return true;
        }
        case WINHTTP_OPTION_SECURE_PROTOCOLS: {
            std::uint32_t masque = 0;
            if (!entier(masque)) return false;
            constexpr std::uint32_t tls =
                WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1 |
                WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
            // SSL 2 and 3 are never spoken; a mask of them only is refused.
            if (!(masque & tls)) return Echec(ERROR_INVALID_PARAMETER);
            p->Protocoles = masque & tls;
            return true;
        }
        case WINHTTP_OPTION_DISABLE_FEATURE: {
            if (p->Type != Genre::Requete) return Echec(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
            std::uint32_t drapeaux = 0;
            if (!entier(drapeaux)) return false;
            p->Desactivees |= drapeaux;
            return true;
        }
        case WINHTTP_OPTION_CLIENT_CERT_CONTEXT: {
            if (p->Type != Genre::Requete) return Echec(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
            if (!ATampon || ALongueur == 0) {
                p->CertificatPem.clear();
                p->ClePem.clear();
                return true;
            }
            if (ALongueur < sizeof(CERTIFICAT_CLIENT)) return Echec(ERROR_INVALID_PARAMETER);
            const auto& cert = *static_cast<const CERTIFICAT_CLIENT*>(ATampon);
            if (!cert.Certificat || !cert.Cle) return Echec(ERROR_INVALID_PARAMETER);
            p->CertificatPem.assign(cert.Certificat, cert.LongueurCertificat);
            p->ClePem.assign(cert.Cle, cert.LongueurCle);
            return true;
        }
        case WINHTTP_OPTION_AUTORITES_PEM:
            p->AutoritesDonnees = ALongueur != 0;
            p->AutoritesPem = std::make_shared<const std::string>(static_cast<const char*>(ATampon),
                                                                  ATampon ? ALongueur : 0);
            return true;
        case WINHTTP_OPTION_USER_AGENT:
            if (p->Type != Genre::Session) return Echec(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
            p->Agent = Utf8(static_cast<const char16_t*>(ATampon), ATampon ? ALongueur : 0);
            return true;
        case WINHTTP_OPTION_RESOLVE_TIMEOUT:
        case WINHTTP_OPTION_CONNECT_TIMEOUT:
        case WINHTTP_OPTION_SEND_TIMEOUT:
        case WINHTTP_OPTION_RECEIVE_TIMEOUT: {
            std::uint32_t ms = 0;
            if (!entier(ms)) return false;
            const int v = Milli(static_cast<int>(ms));
            if (AOption == WINHTTP_OPTION_RESOLVE_TIMEOUT) p->Limites.Resolution = v;
            if (AOption == WINHTTP_OPTION_CONNECT_TIMEOUT) p->Limites.Connexion = v;
            if (AOption == WINHTTP_OPTION_SEND_TIMEOUT) p->Limites.Envoi = v;
            if (AOption == WINHTTP_OPTION_RECEIVE_TIMEOUT) p->Limites.Reception = v;
            return true;
        }
        default:
            return Echec(ERROR_WINHTTP_INVALID_OPTION);
    }
}

WINHTTP_STATUS_CALLBACK WinHttpSetStatusCallback(HINTERNET AHandle,
                                                 WINHTTP_STATUS_CALLBACK ACallback,
                                                 std::uint32_t AMasque, std::uintptr_t) {
    PPoignee p = Trouver(AHandle);
    if (!p) return WINHTTP_INVALID_STATUS_CALLBACK;
    std::lock_guard verrou(p->Verrou);
    WINHTTP_STATUS_CALLBACK avant = p->Callback;
    p->Callback = ACallback;
    p->Masque = ACallback ? AMasque : 0;
    return avant;
}

bool WinHttpSendRequest(HINTERNET ARequete, const char16_t* AEntetes,
                        std::uint32_t ALongueurEntetes, const void* AOptionnel,
                        std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale,
                        std::uintptr_t AContexte) {
    PPoignee r = Trouver(ARequete, Genre::Requete);
    if (!r) return false;
    if (ALongueurOptionnelle && !AOptionnel) return Echec(ERROR_INVALID_PARAMETER);
    const std::uint64_t total = std::max(ALongueurTotale, ALongueurOptionnelle);
    std::string entetes;
    if (AEntetes) {
        const std::size_t n = ALongueurEntetes == LONGUEUR_ENTETES_TERMINEE_PAR_NUL
                                  ? std::char_traits<char16_t>::length(AEntetes)
                                  : ALongueurEntetes;
        entetes = Utf8(AEntetes, n);
    }
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < entetes.size();) {
        std::size_t fin = entetes.find_first_of("\r\n", i);
        if (fin == std::string::npos) fin = entetes.size();
        if (fin > i) lignes.push_back(entetes.substr(i, fin - i));
        i = fin + 1;
    }
    std::string optionnel(static_cast<const char*>(AOptionnel),
                          AOptionnel ? ALongueurOptionnelle : 0);
    {
        std::lock_guard verrou(r->Verrou);
        if (AContexte) r->Contexte = AContexte;
        r->Envoyee = true;
        r->ReponsePubliee = false;
        r->Reponse = {};
    }
    return Lancer(r, [lignes = std::move(lignes), optionnel = std::move(optionnel),
                      total](PoigneeWinhttp& AR) mutable {
        // Sending again starts the exchange over.
        LibererTransfert(AR);
        AR.Etat = std::make_unique<Transfert>();
        Transfert& t = *AR.Etat;
        // A command runs once: the body moves into the transfer.
        t.Optionnel = std::move(optionnel);
        t.Total = total;
        t.DernierMouvement = Horloge::now();
        Commencer(AR, Operation::Envoi);
        const CodeErreur code = Preparer(AR, lignes);
        if (code != ERROR_SUCCESS) {
            t.Fini = true;
            t.ErreurFin = code;
            return;
        }
        Moteur::Instance().Actives().insert(&AR);
        if (curl_multi_add_handle(Moteur::Instance().Multi(), t.Easy) != CURLM_OK) {
            t.Fini = true;
            t.ErreurFin = ERROR_WINHTTP_INTERNAL_ERROR;
            return;
        }
        t.DansMulti = true;
    });
}

bool WinHttpReceiveResponse(HINTERNET ARequete, void*) {
    PPoignee r = RequeteEnvoyee(ARequete);
    if (!r) return false;
    if (CompleterDansLAppel(r, Operation::Reception)) return true;
    return Lancer(r, [](PoigneeWinhttp& AR) {
        if (!AR.Etat || AR.Etat->Pendante != Operation::Aucune) {
            NotifierErreur(AR, API_RECEIVE_RESPONSE, ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
            return;
        }
        Commencer(AR, Operation::Reception);
    });
}

bool WinHttpQueryDataAvailable(HINTERNET ARequete, std::uint32_t*) {
    PPoignee r = RequeteEnvoyee(ARequete);
    if (!r) return false;
    if (CompleterDansLAppel(r, Operation::Disponible)) return true;
    return Lancer(r, [](PoigneeWinhttp& AR) {
        if (!AR.Etat || AR.Etat->Pendante != Operation::Aucune || !AR.Etat->EntetesFinales) {
            NotifierErreur(AR, API_QUERY_DATA_AVAILABLE, ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
            return;
        }
        Commencer(AR, Operation::Disponible);
    });
}

bool WinHttpReadData(HINTERNET ARequete, void* ATampon, std::uint32_t AALire, std::uint32_t*) {
    PPoignee r = RequeteEnvoyee(ARequete);
    if (!r) return false;
    if (!ATampon && AALire) return Echec(ERROR_INVALID_PARAMETER);
    if (CompleterDansLAppel(r, Operation::Lecture, ATampon, AALire)) return true;
    return Lancer(r, [ATampon, AALire](PoigneeWinhttp& AR) {
        if (!AR.Etat || AR.Etat->Pendante != Operation::Aucune || !AR.Etat->EntetesFinales) {
            NotifierErreur(AR, API_READ_DATA, ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
            return;
        }
        AR.Etat->TamponLecture = ATampon;
        AR.Etat->ALire = AALire;
        Commencer(AR, Operation::Lecture);
    });
}

bool WinHttpWriteData(HINTERNET ARequete, const void* ATampon, std::uint32_t AAEcrire,
                      std::uint32_t*) {
    PPoignee r = RequeteEnvoyee(ARequete);
    if (!r) return false;
    if (!ATampon && AAEcrire) return Echec(ERROR_INVALID_PARAMETER);
    return Lancer(r, [ATampon, AAEcrire](PoigneeWinhttp& AR) {
        if (!AR.Etat || AR.Etat->Pendante != Operation::Aucune) {
            NotifierErreur(AR, API_WRITE_DATA, ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
            return;
        }
        Transfert& t = *AR.Etat;
        // Nothing is left to send: the piece would wait for ever.
        if (AAEcrire > 0 && t.Total <= std::max<std::uint64_t>(t.Fourni, t.Optionnel.size())) {
            NotifierErreur(AR, API_WRITE_DATA, ERROR_INVALID_PARAMETER);
            return;
        }
        t.Piece = static_cast<const std::uint8_t*>(ATampon);
        t.LongueurPiece = AAEcrire;
        t.PositionPiece = 0;
        Commencer(AR, Operation::Ecriture);
        if (t.LecturePausee && t.DansMulti) {
            t.LecturePausee = false;
            curl_easy_pause(t.Easy, t.ReceptionPausee ? CURLPAUSE_RECV : CURLPAUSE_CONT);
        }
    });
}

bool WinHttpQueryHeaders(HINTERNET ARequete, std::uint32_t ANiveau, const char16_t* ANom,
                         void* ATampon, std::uint32_t* ALongueurOctets, std::uint32_t* AIndex) {
    PPoignee r = Trouver(ARequete, Genre::Requete);
    if (!r) return false;
    if (!ALongueurOctets) return Echec(ERROR_INVALID_PARAMETER);
    if (ANiveau & WINHTTP_QUERY_FLAG_REQUEST_HEADERS) return Echec(ERROR_WINHTTP_HEADER_NOT_FOUND);
    const std::uint32_t code = ANiveau & 0xFFFF;
    const bool nombre = ANiveau & WINHTTP_QUERY_FLAG_NUMBER;
    std::string valeur;
    {
        std::lock_guard verrou(r->Verrou);
        if (!r->ReponsePubliee) return Echec(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        const BlocEntetes& b = r->Reponse;
        const std::uint32_t index = AIndex ? *AIndex : 0;
        auto parNom = [&](std::string_view ANomEntete) {
            const std::string* v = ValeurEntete(b, ANomEntete, index);
            if (!v) return false;
            valeur = *v;
            return true;
        };
        bool trouve = true;
        switch (code) {
            case WINHTTP_QUERY_VERSION:
                valeur = b.Version;
                break;
            case WINHTTP_QUERY_STATUS_CODE:
                valeur = b.Statut;
                break;
            case WINHTTP_QUERY_STATUS_TEXT:
                valeur = b.TexteStatut;
                break;
            case WINHTTP_QUERY_RAW_HEADERS_CRLF:
                valeur = b.Brut;
                break;
            case WINHTTP_QUERY_RAW_HEADERS:
                // One line after the other, each ending with a nul.
                for (std::size_t i = 0; i + 2 <= b.Brut.size();) {
                    const std::size_t fin = b.Brut.find("\r\n", i);
                    if (fin == std::string::npos || fin == i) break;
                    valeur.append(b.Brut, i, fin - i);
                    valeur += '\0';
                    i = fin + 2;
                }
                break;
            case WINHTTP_QUERY_CONTENT_TYPE:
                trouve = parNom("Content-Type");
                break;
            case WINHTTP_QUERY_CONTENT_LENGTH:
                trouve = parNom("Content-Length");
                break;
            case WINHTTP_QUERY_CONTENT_ENCODING:
                trouve = parNom("Content-Encoding");
                break;
            case WINHTTP_QUERY_LOCATION:
                trouve = parNom("Location");
                break;
            case WINHTTP_QUERY_PROXY_AUTHENTICATE:
                trouve = parNom("Proxy-Authenticate");
                break;
            case WINHTTP_QUERY_SET_COOKIE:
                trouve = parNom("Set-Cookie");
                break;
            case WINHTTP_QUERY_CONTENT_RANGE:
                trouve = parNom("Content-Range");
                break;
            case WINHTTP_QUERY_RANGE:
                trouve = parNom("Range");
                break;
            case WINHTTP_QUERY_CUSTOM:
                if (!ANom) return Echec(ERROR_INVALID_PARAMETER);
                trouve = parNom(Utf8(ANom));
                break;
            default:
                return Echec(ERROR_WINHTTP_INVALID_OPTION);
        }
        if (!trouve || (valeur.empty() && code == WINHTTP_QUERY_STATUS_CODE))
            return Echec(ERROR_WINHTTP_HEADER_NOT_FOUND);
    }
    if (nombre) {
        std::uint32_t n = 0;
        for (const char c : valeur) {
            if (c < '0' || c > '9') return Echec(ERROR_WINHTTP_INVALID_HEADER);
            n = n * 10 + static_cast<std::uint32_t>(c - '0');
        }
        if (valeur.empty()) return Echec(ERROR_WINHTTP_INVALID_HEADER);
        if (!ATampon || *ALongueurOctets < sizeof n) {
            *ALongueurOctets = sizeof n;
            return Echec(ERROR_INSUFFICIENT_BUFFER);
        }
        std::memcpy(ATampon, &n, sizeof n);
        *ALongueurOctets = sizeof n;
    } else {
        const std::u16string texte = TexteEntete(valeur);
        const std::uint32_t besoin =
            static_cast<std::uint32_t>((texte.size() + 1) * sizeof(char16_t));
        if (!ATampon || *ALongueurOctets < besoin) {
            *ALongueurOctets = besoin;
            return Echec(ERROR_INSUFFICIENT_BUFFER);
        }
        std::memcpy(ATampon, texte.c_str(), besoin);
        *ALongueurOctets = besoin - sizeof(char16_t);
    }
    if (AIndex) ++*AIndex;
    return true;
}

bool WinHttpQueryAuthSchemes(HINTERNET ARequete, std::uint32_t* ASupportes, std::uint32_t* APremier,
                             std::uint32_t* ACible) {
    PPoignee r = Trouver(ARequete, Genre::Requete);
    if (!r) return false;
    if (!ASupportes || !APremier || !ACible) return Echec(ERROR_INVALID_PARAMETER);
    std::lock_guard verrou(r->Verrou);
    if (!r->ReponsePubliee) return Echec(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    const bool proxy = r->Reponse.Statut == "407";
    if (!proxy && r->Reponse.Statut != "401") return Echec(ERROR_WINHTTP_HEADER_NOT_FOUND);
    const SchemasAuth s =
        LireSchemasAuth(r->Reponse, proxy ? "Proxy-Authenticate" : "WWW-Authenticate");
    if (s.Supportes == 0) return Echec(ERROR_WINHTTP_HEADER_NOT_FOUND);
    *ASupportes = s.Supportes;
    *APremier = s.Premier;
    *ACible = proxy ? WINHTTP_AUTH_TARGET_PROXY : WINHTTP_AUTH_TARGET_SERVER;
    return true;
}

bool WinHttpSetCredentials(HINTERNET ARequete, std::uint32_t ACible, std::uint32_t ASchema,
                           const char16_t* ANom, const char16_t* AMotDePasse, void*) {
    PPoignee r = Trouver(ARequete, Genre::Requete);
    if (!r) return false;
    if (ACible != WINHTTP_AUTH_TARGET_PROXY && ACible != WINHTTP_AUTH_TARGET_SERVER)
        return Echec(ERROR_INVALID_PARAMETER);
    // Only the schemes that need no system login are spoken.
    if (ASchema != WINHTTP_AUTH_SCHEME_BASIC && ASchema != WINHTTP_AUTH_SCHEME_DIGEST)
        return Echec(ERROR_INVALID_PARAMETER);
    std::lock_guard verrou(r->Verrou);
    Identification& id = ACible == WINHTTP_AUTH_TARGET_PROXY ? r->AuthProxy : r->AuthServeur;
    id = {true, ASchema, Utf8(ANom), Utf8(AMotDePasse)};
    return true;
}

bool WinHttpSetTimeouts(HINTERNET AHandle, int AResolution, int AConnexion, int AEnvoi,
                        int AReception) {
    PPoignee p = Trouver(AHandle);
    if (!p) return false;
    if (AResolution < -1 || AConnexion < -1 || AEnvoi < -1 || AReception < -1)
        return Echec(ERROR_INVALID_PARAMETER);
    std::lock_guard verrou(p->Verrou);
    p->Limites = {Milli(AResolution), Milli(AConnexion), Milli(AEnvoi), Milli(AReception)};
    return true;
}

namespace {

// How long a close waits for the I/O thread to end the delivery of a
// completion before it leaves the close to that thread.
constexpr auto kAttenteFinLivraison = std::chrono::microseconds(200);

// Closes, inside the caller's call, a request whose exchange is over (or
// never began) and which nothing of the I/O thread is about to call back:
// no command queued, no operation pending, the transfer ended. The I/O
// thread then only frees what the transfer held, at its next turn. False:
// the close takes the queue.
bool FermerDansLAppel(const PPoignee& AP) {
    if (tSurThreadES || tDansCompletionSynchrone || AP->Type != Genre::Requete) return false;
    PoigneeWinhttp& r = *AP;
    {
        // A completion being delivered inside another thread's call: the
        // queue's close waits for it.
        std::unique_lock livraison(r.VerrouLivraison, std::try_to_lock);
        if (!livraison.owns_lock()) return false;
        {
            std::unique_lock verrou(r.VerrouEtat);
            // A completion the I/O thread is delivering has usually called
            // back already (that is what this caller answers) and has only
            // its count to take back: a short wait for it keeps the close
            // inside this call, which the I/O thread then needs not make.
            const auto fin = Horloge::now() + kAttenteFinLivraison;
            while (r.LivraisonsEnCours > 0 && r.CommandesEnAttente == 0 && Horloge::now() < fin) {
                verrou.unlock();
                std::this_thread::yield();
                verrou.lock();
            }
            if (r.CommandesEnAttente > 0 || r.LivraisonsEnCours > 0) return false;
            if (r.Etat && !(r.Etat->Fini && r.Etat->Pendante == Operation::Aucune)) return false;
            r.Close = true;
        }
        HINTERNET h = AP.get();
        tDansCompletionSynchrone = true;
        Notifier(r, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING, &h, sizeof h);
        tDansCompletionSynchrone = false;
    }
    if (r.Etat) Moteur::Instance().PosterSansReveil([AP] { LibererTransfert(*AP); });
    return true;
}

}  // namespace

bool WinHttpCloseHandle(HINTERNET AHandle) {
    PPoignee p;
    {
        std::lock_guard verrou(gVerrouPoignees);
        const auto it = Poignees().find(AHandle);
        if (it == Poignees().end()) return Echec(ERROR_INVALID_HANDLE);
        p = std::move(it->second);
        Poignees().erase(it);
    }
    if (FermerDansLAppel(p)) return true;
    {
        std::lock_guard verrou(p->VerrouEtat);
        ++p->CommandesEnAttente;
    }
    Moteur::Instance().Poster([p] {
        {
            std::lock_guard livraison(p->VerrouLivraison);
            if (p->Etat) {
                Transfert& t = *p->Etat;
                Retirer(*p);
                if (t.Pendante != Operation::Aucune) {
                    const std::uintptr_t api = ApiDe(t.Pendante);
                    t.Pendante = Operation::Aucune;
                    NotifierErreur(*p, api, ERROR_WINHTTP_OPERATION_CANCELLED);
                }
            }
            p->Close = true;
        }
        LibererTransfert(*p);
        HINTERNET h = p.get();
        Notifier(*p, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING, &h, sizeof h);
        std::lock_guard verrou(p->VerrouEtat);
        --p->CommandesEnAttente;
    });
    return true;
}

}  // namespace vx::plateforme::winhttp
