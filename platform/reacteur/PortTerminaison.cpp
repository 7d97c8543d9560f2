#include "platform/reacteur/PortTerminaison.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/tubes/Tubes.h"

namespace vx::plateforme {

namespace {

constexpr int kEvenementsParTour = 64;

std::uint64_t MaintenantMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

bool RendreNonBloquant(int ADescripteur) {
    const int drapeaux = ::fcntl(ADescripteur, F_GETFL);
    return drapeaux >= 0 && ::fcntl(ADescripteur, F_SETFL, drapeaux | O_NONBLOCK) == 0;
}

// A listening socket that was shut down takes no more connections, yet its
// accept only says "nothing yet" while the watch reports it ready at every
// wait: its hang-up tells it apart from one that waits for clients.
bool EcouteHorsService(int AEcoute) {
    pollfd etat{AEcoute, POLLIN, 0};
    return ::poll(&etat, 1, 0) > 0 && (etat.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

PortTerminaison::PortTerminaison() {
    FEpoll.Reinitialiser(::epoll_create1(EPOLL_CLOEXEC));
    if (!FEpoll) {
        NoterErrno(errno);
        return;
    }
    FReveil.Reinitialiser(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.fd = FReveil.Valeur();
    if (!FReveil || ::epoll_ctl(FEpoll.Valeur(), EPOLL_CTL_ADD, FReveil.Valeur(), &e) != 0) {
        NoterErrno(errno);
        FReveil.Reinitialiser();
        FEpoll.Reinitialiser();
    }
}

// FReveil, then FEpoll, close themselves.
PortTerminaison::~PortTerminaison() = default;

bool PortTerminaison::Poster(POverlapped APtrOverlapped, CodeErreur ACode,
                             std::uint32_t ANbOctets) {
    {
        std::lock_guard verrou(FVerrouPostees);
        FPostees.push_back({APtrOverlapped, ACode, ANbOctets});
    }
    // One wake-up stands for every completion posted until the waiter
    // takes them: a burst of posts costs one system call.
    if (FReveilEnCours.exchange(true, std::memory_order_acq_rel)) return true;
    const std::uint64_t un = 1;
    // A full counter (never in practice) still leaves the waiter woken.
    if (::write(FReveil.Valeur(), &un, sizeof un) != sizeof un && errno != EAGAIN) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

void PortTerminaison::RecupererPostees() {
    // Cleared before the queue is taken: a completion posted after this
    // point either is taken now or wakes the waiter again.
    FReveilEnCours.store(false, std::memory_order_release);
    {
        std::lock_guard verrou(FVerrouPostees);
        if (FPostees.empty()) return;
        FPostees.swap(FPosteesPrises);
    }
    for (const Completion& c : FPosteesPrises) FTerminees.push_back(c);
    FPosteesPrises.clear();
}

void PortTerminaison::Terminer(POverlapped APtrOverlapped, CodeErreur ACode,
                               std::uint32_t ANbOctets) {
    FTerminees.push_back({APtrOverlapped, ACode, ANbOctets});
}

bool PortTerminaison::Attendre(std::uint32_t ADelaiMs, Completion& ACompletion) {
    const bool infini = ADelaiMs == kAttenteInfinie;
    const std::uint64_t fin = infini ? 0 : MaintenantMs() + ADelaiMs;
    epoll_event evenements[kEvenementsParTour];
    for (;;) {
        RecupererPostees();
        if (FTerminees.empty() && !FAEcrire.empty()) EnvoyerEcrituresEnAttente();
        if (!FTerminees.empty()) {
            ACompletion = FTerminees.front();
            FTerminees.pop_front();
            return true;
        }
        if (!MettreAJourInterets()) return false;
        int attente = -1;
        if (!infini) {
            const std::uint64_t maintenant = MaintenantMs();
            attente = maintenant >= fin
                          ? 0
                          : static_cast<int>(std::min<std::uint64_t>(fin - maintenant, 0x7FFFFFFF));
        }
        // The lock's other holder may start, send and complete meanwhile;
        // it leaves nothing queued and the watch up to date.
        if (FVerrou) FVerrou->unlock();
        const int n = ::epoll_wait(FEpoll.Valeur(), evenements, kEvenementsParTour, attente);
        if (FVerrou) FVerrou->lock();
        if (n < 0) {
            if (errno == EINTR) continue;
            NoterErrno(errno);
            return false;
        }
        for (int i = 0; i < n; ++i) {
            const int d = evenements[i].data.fd;
            if (d == FReveil.Valeur()) {
                std::uint64_t compte;
                while (::read(FReveil.Valeur(), &compte, sizeof compte) > 0) {
                }
            } else {
                Progresser(d, evenements[i].events);
            }
        }
        if (n == 0 && attente == 0) {
            RecupererPostees();
            if (FTerminees.empty()) {
                DefinirDerniereErreur(WAIT_TIMEOUT);
                return false;
            }
        }
    }
}

CodeErreur PortTerminaison::CodeDe(GenreDescripteur AGenre, int AErrno) const {
    if (AGenre == GenreDescripteur::Socket) return CodeSocketDepuisErrno(AErrno);
    switch (AErrno) {
        case EPIPE:
        case ECONNRESET:
            return ERROR_BROKEN_PIPE;
        case ENOTCONN:
            return ERROR_PIPE_NOT_CONNECTED;
        default:
            return CodeDepuisErrno(AErrno);
    }
}

CodeErreur PortTerminaison::Associer(THandle ADescripteur, GenreDescripteur AGenre) {
    const int d = static_cast<int>(ADescripteur);
    if (d < 0 || FDescripteurs.count(d) != 0) return ERROR_INVALID_HANDLE;
    if (!RendreNonBloquant(d)) return CodeDepuisErrno(errno);
    FDescripteurs[d].Genre = AGenre;
    return ERROR_SUCCESS;
}

bool PortTerminaison::EstAssocie(THandle ADescripteur) const {
    return FDescripteurs.count(static_cast<int>(ADescripteur)) != 0;
}

void PortTerminaison::MarquerSale(int ADescripteur, Descripteur& AEtat) {
    if (AEtat.Sale) return;
    AEtat.Sale = true;
    FSales.push_back(ADescripteur);
}

bool PortTerminaison::MettreAJourInteret(int ADescripteur, Descripteur& AEtat) {
    AEtat.Sale = false;
    std::uint32_t voulus = 0;
    if ((!AEtat.Lectures.empty() && !AEtat.Emprunte) || !AEtat.Acceptations.empty())
        voulus |= EPOLLIN;
    if (!AEtat.Ecritures.empty() || AEtat.Connexion) voulus |= EPOLLOUT;
    if (voulus == AEtat.Evenements) return true;
    // A descriptor with nothing pending leaves the watch: a hung-up
    // peer would otherwise wake every wait.
    // The peer's half-close matters only to a pending read: watched
    // without one, it would wake every wait while a write waits for room.
    epoll_event e{};
    e.events = voulus | ((voulus & EPOLLIN) ? EPOLLRDHUP : 0u);
    e.data.fd = ADescripteur;
    const int op = voulus == 0             ? EPOLL_CTL_DEL
                   : AEtat.Evenements == 0 ? EPOLL_CTL_ADD
                                           : EPOLL_CTL_MOD;
    if (::epoll_ctl(FEpoll.Valeur(), op, ADescripteur, &e) != 0) {
        NoterErrno(errno);
        return false;
    }
    AEtat.Evenements = voulus;
    return true;
}

bool PortTerminaison::MettreAJourInterets() {
    for (int d : FSales) {
        auto it = FDescripteurs.find(d);
        if (it == FDescripteurs.end()) continue;
        if (!MettreAJourInteret(d, it->second)) {
            FSales.clear();
            return false;
        }
    }
    FSales.clear();
    return true;
}

bool PortTerminaison::PrendreTerminee(Completion& ACompletion) {
    if (FTerminees.empty()) return false;
    ACompletion = FTerminees.front();
    FTerminees.pop_front();
    return true;
}

bool PortTerminaison::Emprunter(THandle ADescripteur) {
    const int d = static_cast<int>(ADescripteur);
    auto it = FDescripteurs.find(d);
    if (it == FDescripteurs.end() || it->second.Genre == GenreDescripteur::TubeMessages)
        return false;
    it->second.Emprunte = true;
    // Out of the watch now: the waiting thread sleeps with the old one.
    return MettreAJourInteret(d, it->second);
}

bool PortTerminaison::LireEmprunte(THandle ADescripteur, Completion& ACompletion, bool& ATout) {
    auto it = FDescripteurs.find(static_cast<int>(ADescripteur));
    if (it == FDescripteurs.end() || !it->second.Emprunte || it->second.Lectures.empty())
        return false;
    Descripteur& etat = it->second;
    const Operation op = etat.Lectures.front();
    ssize_t n;
    do {
        n = ::recv(static_cast<int>(ADescripteur), op.Tampon, op.Taille, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    etat.Lectures.pop_front();
    ACompletion = {op.PtrOverlapped, n < 0 ? CodeDe(etat.Genre, errno) : ERROR_SUCCESS,
                   n < 0 ? 0u : static_cast<std::uint32_t>(n)};
    ATout = n <= 0 || static_cast<std::uint32_t>(n) < op.Taille;
    return true;
}

void PortTerminaison::Rendre(THandle ADescripteur) {
    const int d = static_cast<int>(ADescripteur);
    auto it = FDescripteurs.find(d);
    if (it == FDescripteurs.end() || !it->second.Emprunte) return;
    it->second.Emprunte = false;
    // Watched again at once, so that the sleeping thread wakes for bytes
    // already there; it tries the read when the watch says so.
    it->second.Epuise = true;
    MettreAJourInteret(d, it->second);
}

void PortTerminaison::Progresser(int ADescripteur, std::uint32_t AEvenements) {
    auto it = FDescripteurs.find(ADescripteur);
    if (it == FDescripteurs.end()) return;
    Descripteur& etat = it->second;
    if (AEvenements & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP)) {
        etat.Epuise = false;
        AvancerLectures(ADescripteur, etat);
        if (!etat.Acceptations.empty()) AvancerAcceptations(ADescripteur, etat);
    }
    if (AEvenements & (EPOLLOUT | EPOLLHUP | EPOLLERR)) {
        if (etat.Connexion) AvancerConnexion(ADescripteur, etat);
        AvancerEcritures(ADescripteur, etat);
    }
    MarquerSale(ADescripteur, etat);
}

bool PortTerminaison::LireMessage(int ADescripteur, Descripteur& AEtat,
                                  const Operation& AOperation) {
    if (AEtat.Reste.empty()) {
        // The whole message's length, without taking it.
        ssize_t longueur;
        do {
            longueur = ::recv(ADescripteur, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
        } while (longueur < 0 && errno == EINTR);
        if (longueur < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return false;
            Terminer(AOperation.PtrOverlapped, CodeDe(AEtat.Genre, errno), 0);
            return true;
        }
        if (static_cast<std::size_t>(longueur) <= AOperation.Taille) {
            const ssize_t n =
                ::recv(ADescripteur, AOperation.Tampon, AOperation.Taille, MSG_DONTWAIT);
            if (n < 0)
                Terminer(AOperation.PtrOverlapped, CodeDe(AEtat.Genre, errno), 0);
            else
                Terminer(AOperation.PtrOverlapped, ERROR_SUCCESS, static_cast<std::uint32_t>(n));
            return true;
        }
        AEtat.Reste.resize(static_cast<std::size_t>(longueur));
        const ssize_t n =
            ::recv(ADescripteur, AEtat.Reste.data(), AEtat.Reste.size(), MSG_DONTWAIT);
        if (n < 0) {
            AEtat.Reste.clear();
            Terminer(AOperation.PtrOverlapped, CodeDe(AEtat.Genre, errno), 0);
            return true;
        }
        AEtat.Reste.resize(static_cast<std::size_t>(n));
        AEtat.PositionReste = 0;
    }
    const std::size_t restants = AEtat.Reste.size() - AEtat.PositionReste;
    const std::size_t pris = std::min<std::size_t>(restants, AOperation.Taille);
    std::memcpy(AOperation.Tampon, AEtat.Reste.data() + AEtat.PositionReste, pris);
    AEtat.PositionReste += pris;
    const bool fini = AEtat.PositionReste == AEtat.Reste.size();
    if (fini) {
        AEtat.Reste.clear();
        AEtat.PositionReste = 0;
    }
    Terminer(AOperation.PtrOverlapped, fini ? ERROR_SUCCESS : ERROR_MORE_DATA,
             static_cast<std::uint32_t>(pris));
    return true;
}

void PortTerminaison::AvancerLectures(int ADescripteur, Descripteur& AEtat) {
    // A lent descriptor's reads are its borrower's to try.
    if (AEtat.Emprunte) return;
    while (!AEtat.Lectures.empty()) {
        Operation& op = AEtat.Lectures.front();
        if (AEtat.Genre == GenreDescripteur::TubeMessages) {
            if (!LireMessage(ADescripteur, AEtat, op)) return;
            AEtat.Lectures.pop_front();
            continue;
        }
        const ssize_t n = ::recv(ADescripteur, op.Tampon, op.Taille, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            const CodeErreur code = CodeDe(AEtat.Genre, errno);
            Terminer(op.PtrOverlapped, code, 0);
        } else {
            AEtat.Epuise = n > 0 && static_cast<std::uint32_t>(n) < op.Taille;
            Terminer(op.PtrOverlapped, ERROR_SUCCESS, static_cast<std::uint32_t>(n));
        }
        AEtat.Lectures.pop_front();
    }
}

void PortTerminaison::AvancerEcritures(int ADescripteur, Descripteur& AEtat) {
    constexpr std::size_t kMorceauxParEnvoi = 64;
    while (!AEtat.Ecritures.empty()) {
        // Byte streams take every queued write in one call (each its
        // header, then its bytes); a message pipe takes one message per call.
        iovec morceaux[kMorceauxParEnvoi];
        std::size_t nombre = 0;
        const std::size_t maximum =
            AEtat.Genre == GenreDescripteur::TubeMessages ? 1 : kMorceauxParEnvoi / 2;
        std::size_t operations = 0;
        for (auto it = AEtat.Ecritures.begin(); it != AEtat.Ecritures.end() && operations < maximum;
             ++it, ++operations) {
            std::uint32_t faits = it->Faits;
            if (faits < it->TailleEnTete) {
                morceaux[nombre].iov_base = it->EnTete.data() + faits;
                morceaux[nombre++].iov_len = it->TailleEnTete - faits;
                faits = 0;
            } else {
                faits -= it->TailleEnTete;
            }
            if (it->Taille > faits) {
                morceaux[nombre].iov_base = it->Tampon + faits;
                morceaux[nombre++].iov_len = it->Taille - faits;
            }
        }
        msghdr message{};
        message.msg_iov = morceaux;
        message.msg_iovlen = nombre;
        const ssize_t n = ::sendmsg(ADescripteur, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            const Operation op = AEtat.Ecritures.front();
            AEtat.Ecritures.pop_front();
            Terminer(op.PtrOverlapped, CodeDe(AEtat.Genre, errno), op.Faits);
            continue;
        }
        // The writes wholly sent are done; the next one keeps its progress.
        std::size_t envoyes = static_cast<std::size_t>(n);
        while (!AEtat.Ecritures.empty()) {
            Operation& op = AEtat.Ecritures.front();
            const std::uint32_t total = op.TailleEnTete + op.Taille;
            const std::size_t manquants = total - op.Faits;
            if (envoyes < manquants) {
                op.Faits += static_cast<std::uint32_t>(envoyes);
                break;
            }
            envoyes -= manquants;
            const Operation faite = op;
            AEtat.Ecritures.pop_front();
            Terminer(faite.PtrOverlapped, ERROR_SUCCESS, total);
        }
    }
}

void PortTerminaison::EnvoyerEcrituresEnAttente() {
    for (int d : FAEcrire) {
        auto it = FDescripteurs.find(d);
        if (it != FDescripteurs.end()) AvancerEcritures(d, it->second);
    }
    FAEcrire.clear();
}

CodeErreur PortTerminaison::PrendreConnexion(int AEcoute, Descripteur& AEtat,
                                             const Operation& AOperation) {
    for (;;) {
        DescripteurPossede c(::accept4(AEcoute, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!c) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return EcouteHorsService(AEcoute) ? CodeDe(AEtat.Genre, EPIPE) : ERROR_IO_PENDING;
            return CodeDe(AEtat.Genre, errno);
        }
        // The connection takes the number of the descriptor that stood for it.
        const bool remplace = ::dup3(c.Valeur(), AOperation.Place, O_CLOEXEC) >= 0;
        const int erreur = errno;
        c.Reinitialiser();
        if (!remplace) return CodeDepuisErrno(erreur);
        FDescripteurs[AOperation.Place].Genre = AEtat.Genre;
        if (AEtat.Genre == GenreDescripteur::Tube) AgrandirTamponEmissionTube(AOperation.Place);
        return ERROR_SUCCESS;
    }
}

bool PortTerminaison::AvancerAcceptations(int ADescripteur, Descripteur& AEtat) {
    while (!AEtat.Acceptations.empty()) {
        const Operation op = AEtat.Acceptations.front();
        const CodeErreur code = PrendreConnexion(ADescripteur, AEtat, op);
        if (code == ERROR_IO_PENDING) return false;
        // FDescripteurs may have grown: AEtat is a node of the map and stays valid.
        AEtat.Acceptations.pop_front();
        Terminer(op.PtrOverlapped, code, 0);
    }
    return true;
}

void PortTerminaison::AvancerConnexion(int ADescripteur, Descripteur& AEtat) {
    int erreur = 0;
    socklen_t taille = sizeof erreur;
    if (::getsockopt(ADescripteur, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0) erreur = errno;
    if (erreur == EINPROGRESS || erreur == EALREADY) return;
    AEtat.Connexion = false;
    CodeErreur code = ERROR_SUCCESS;
    if (erreur == ECONNREFUSED)
        code = ERROR_CONNECTION_REFUSED;
    else if (erreur != 0)
        code = CodeDe(AEtat.Genre, erreur);
    Terminer(AEtat.OperationConnexion.PtrOverlapped, code, 0);
}

CodeErreur PortTerminaison::Lire(THandle ADescripteur, std::uint8_t* ATampon, std::uint32_t ATaille,
                                 POverlapped APtrOverlapped) {
    const int d = static_cast<int>(ADescripteur);
    auto it = FDescripteurs.find(d);
    if (it == FDescripteurs.end()) return ERROR_INVALID_HANDLE;
    Descripteur& etat = it->second;
    etat.Lectures.push_back({GenreOperation::Lecture, APtrOverlapped, ATampon, ATaille});
    // Tried at once unless the stream was found drained: a read that
    // follows a full one usually finds more bytes already there.
    if (etat.Lectures.size() == 1 && !etat.Epuise) AvancerLectures(d, etat);
    MarquerSale(d, etat);
    return ERROR_IO_PENDING;
}

CodeErreur PortTerminaison::Ecrire(THandle ADescripteur, const std::uint8_t* ADonnees,
                                   std::uint32_t ATaille, POverlapped APtrOverlapped) {
    return Ecrire(ADescripteur, {}, ADonnees, ATaille, APtrOverlapped);
}

CodeErreur PortTerminaison::Ecrire(THandle ADescripteur, std::span<const std::uint8_t> AEnTete,
                                   const std::uint8_t* ADonnees, std::uint32_t ATaille,
                                   POverlapped APtrOverlapped) {
    const int d = static_cast<int>(ADescripteur);
    auto it = FDescripteurs.find(d);
    if (it == FDescripteurs.end()) return ERROR_INVALID_HANDLE;
    if (AEnTete.size() > kTailleEnTeteEcriture || ATaille > 0xFFFFFFFFu - AEnTete.size())
        return ERROR_INVALID_PARAMETER;
    Descripteur& etat = it->second;
    // The bytes are only read: the cast spares a second kind of operation.
    Operation op{GenreOperation::Ecriture, APtrOverlapped, const_cast<std::uint8_t*>(ADonnees),
                 ATaille};
    op.TailleEnTete = static_cast<std::uint8_t>(AEnTete.size());
    std::copy(AEnTete.begin(), AEnTete.end(), op.EnTete.begin());
    etat.Ecritures.push_back(op);
    // Sent once the completions already queued have been taken, together
    // with the writes asked for meanwhile.
    if (etat.Ecritures.size() == 1) FAEcrire.push_back(d);
    MarquerSale(d, etat);
    return ERROR_IO_PENDING;
}

CodeErreur PortTerminaison::Connecter(THandle ASocket, const sockaddr* AAdresse, socklen_t ATaille,
                                      POverlapped APtrOverlapped) {
    const int d = static_cast<int>(ASocket);
    auto it = FDescripteurs.find(d);
    if (it == FDescripteurs.end()) return ERROR_INVALID_HANDLE;
    Descripteur& etat = it->second;
    if (etat.Connexion) return CodeDe(etat.Genre, EALREADY);
    for (;;) {
        if (::connect(d, AAdresse, ATaille) == 0) return ERROR_SUCCESS;
        if (errno == EINTR) continue;
        break;
    }
    if (errno == ECONNREFUSED) return ERROR_CONNECTION_REFUSED;
    if (errno != EINPROGRESS) return CodeDe(etat.Genre, errno);
    etat.Connexion = true;
    etat.OperationConnexion = {GenreOperation::Connexion, APtrOverlapped};
    MarquerSale(d, etat);
    return ERROR_IO_PENDING;
}

CodeErreur PortTerminaison::Accepter(THandle AEcoute, THandle APlace, POverlapped APtrOverlapped) {
    const int d = static_cast<int>(AEcoute);
    auto it = FDescripteurs.find(d);
    if (it == FDescripteurs.end() || APlace < 0 ||
        FDescripteurs.count(static_cast<int>(APlace)) != 0)
        return ERROR_INVALID_HANDLE;
    Descripteur& etat = it->second;
    Operation op{GenreOperation::Acceptation, APtrOverlapped};
    op.Place = static_cast<int>(APlace);
    if (etat.Acceptations.empty()) {
        const CodeErreur code = PrendreConnexion(d, etat, op);
        if (code != ERROR_IO_PENDING) return code;
    }
    etat.Acceptations.push_back(op);
    MarquerSale(d, etat);
    return ERROR_IO_PENDING;
}

CodeErreur PortTerminaison::AnnulerIo(THandle ADescripteur) {
    const int d = static_cast<int>(ADescripteur);
    bool trouve = false;
    auto it = FDescripteurs.find(d);
    if (it != FDescripteurs.end()) {
        trouve = true;
        Descripteur& etat = it->second;
        for (std::deque<Operation>* file : {&etat.Lectures, &etat.Ecritures, &etat.Acceptations}) {
            for (const Operation& op : *file)
                Terminer(op.PtrOverlapped, ERROR_OPERATION_ABORTED, op.Faits);
            file->clear();
        }
        if (etat.Connexion) {
            etat.Connexion = false;
            Terminer(etat.OperationConnexion.PtrOverlapped, ERROR_OPERATION_ABORTED, 0);
        }
        MarquerSale(d, etat);
    }
    // Accepts waiting on a listening socket for this descriptor.
    for (auto& [ecoute, etat] : FDescripteurs) {
        for (auto op = etat.Acceptations.begin(); op != etat.Acceptations.end();) {
            if (op->Place != d) {
                ++op;
                continue;
            }
            trouve = true;
            Terminer(op->PtrOverlapped, ERROR_OPERATION_ABORTED, 0);
            op = etat.Acceptations.erase(op);
            MarquerSale(ecoute, etat);
        }
    }
    // Like a handle with nothing pending, an open descriptor unknown to the
    // port has nothing to cancel.
    if (!trouve && (d < 0 || ::fcntl(d, F_GETFD) < 0)) return ERROR_INVALID_HANDLE;
    return ERROR_SUCCESS;
}

CodeErreur PortTerminaison::Fermer(THandle ADescripteur) {
    const int d = static_cast<int>(ADescripteur);
    AnnulerIo(ADescripteur);
    auto it = FDescripteurs.find(d);
    if (it != FDescripteurs.end()) {
        if (it->second.Evenements != 0) ::epoll_ctl(FEpoll.Valeur(), EPOLL_CTL_DEL, d, nullptr);
        FDescripteurs.erase(it);
    }
    if (::close(d) != 0) return CodeDepuisErrno(errno);
    return ERROR_SUCCESS;
}

}  // namespace vx::plateforme
