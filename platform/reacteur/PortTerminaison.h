#pragma once
// A completion port over epoll: operations on descriptors are started at
// once and their ends ("completions") are handed out one at a time, in the
// order they happened, to the one thread that waits on the port. Any thread
// may post a completion of its own (an eventfd wakes the waiting thread).
//
// Each operation is keyed by the address of its Overlapped record, which the
// caller owns and keeps alive until the operation's completion has been
// taken. The port never touches an operation's buffer after completing it.
//
// Rules kept from the completion ports the system was written for:
// - a read or a write always ends through the port, even when it could be
//   done at once (the byte count travels with the completion);
// - writes go out in the order they were started; on a byte stream, the
//   writes started while completions were being taken go out together in
//   one system call, once those completions are taken;
// - an accept or a connect that is done at once answers 0 and queues
//   nothing (the caller completes it itself);
// - cancelling the I/O of a descriptor, or closing it, completes its
//   pending operations with ERROR_OPERATION_ABORTED;
// - the end of a stream is a read of 0 bytes; a broken pipe is
//   ERROR_BROKEN_PIPE for pipe descriptors, the socket code for sockets.
//
// Everything but Poster runs on the waiting thread, or on another thread
// that holds the waiting thread's lock (DefinirVerrou): the waiting thread
// lets it go only while it sleeps in the system's wait, so that a thread
// that takes it may start operations, send and take completions at once
// instead of handing them over.

#include <sys/socket.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/erreurs/CodesErreur.h"
#include "platform/handles/AttenteInfinie.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/handles/Handle.h"

namespace vx::plateforme {

// The record of one pending operation; its address is the operation's key.
struct Overlapped {
    std::uint64_t Reserve = 0;
};
using POverlapped = Overlapped*;

// How a descriptor's reads and errors are told: a byte-stream pipe, a
// message pipe (a SOCK_SEQPACKET socket: a message longer than the read
// fills it and ends with ERROR_MORE_DATA, the next reads take the rest), or
// a socket (socket error codes).
enum class GenreDescripteur { Tube, TubeMessages, Socket };

struct Completion {
    POverlapped PtrOverlapped = nullptr;
    CodeErreur Code = ERROR_SUCCESS;
    std::uint32_t NbOctets = 0;
};

class PortTerminaison {
public:
    // See Valide: the port may fail to be made (last error set then).
    PortTerminaison();
    // Closes the port; the descriptors stay their owners' to close.
    ~PortTerminaison();
    PortTerminaison(const PortTerminaison&) = delete;
    PortTerminaison& operator=(const PortTerminaison&) = delete;

    bool Valide() const { return FEpoll.EstOuvert(); }

    // The lock the waiting thread holds around everything but its sleep in
    // Attendre (released there, taken back on waking); nil: none.
    void DefinirVerrou(std::mutex* AVerrou) { FVerrou = AVerrou; }

    // Any thread: queues a completion for APtrOverlapped and wakes the
    // waiting thread. False (last error set) when the wake-up failed.
    bool Poster(POverlapped APtrOverlapped, CodeErreur ACode, std::uint32_t ANbOctets);

    // Takes the next completion, waiting at most ADelaiMs (kAttenteInfinie:
    // no limit; 0: a poll). False with WAIT_TIMEOUT as last error when none
    // came, or with the system's error when the wait failed.
    bool Attendre(std::uint32_t ADelaiMs, Completion& ACompletion);

    // Makes a descriptor's operations go through this port (the descriptor
    // is made non-blocking). 0 or an error code.
    CodeErreur Associer(THandle ADescripteur, GenreDescripteur AGenre);
    bool EstAssocie(THandle ADescripteur) const;

    // Starts a read of at most ATaille bytes into ATampon: ERROR_IO_PENDING,
    // or an error code (nothing queued then).
    CodeErreur Lire(THandle ADescripteur, std::uint8_t* ATampon, std::uint32_t ATaille,
                    POverlapped APtrOverlapped);
    // Starts writing the ATaille bytes of ADonnees (all of them, after the
    // writes already started on the descriptor): ERROR_IO_PENDING or an
    // error code. The completion carries the whole count.
    CodeErreur Ecrire(THandle ADescripteur, const std::uint8_t* ADonnees, std::uint32_t ATaille,
                      POverlapped APtrOverlapped);
    // The same with a header of at most kTailleEnTeteEcriture bytes sent
    // before ADonnees in the same system call (a frame's header, copied
    // here, so that its message needs no room in front).
    static constexpr std::size_t kTailleEnTeteEcriture = 16;
    CodeErreur Ecrire(THandle ADescripteur, std::span<const std::uint8_t> AEnTete,
                      const std::uint8_t* ADonnees, std::uint32_t ATaille,
                      POverlapped APtrOverlapped);
    // Starts connecting an associated socket: 0 when connected at once,
    // ERROR_IO_PENDING, or an error code (ERROR_CONNECTION_REFUSED...).
    CodeErreur Connecter(THandle ASocket, const sockaddr* AAdresse, socklen_t ATaille,
                         POverlapped APtrOverlapped);
    // Waits for a connection on the listening socket AEcoute (associated)
    // and makes the descriptor APlace (not associated yet, a descriptor of
    // the caller's) that connection: APlace keeps its number, so that it
    // can name the channel before a client comes. 0 when a client was
    // taken at once, ERROR_IO_PENDING, or an error code. The connection
    // is associated with the port, with the listening socket's kind.
    CodeErreur Accepter(THandle AEcoute, THandle APlace, POverlapped APtrOverlapped);

    // Completes every pending operation of the descriptor (those waiting on
    // it, and the accepts made for it as APlace) with
    // ERROR_OPERATION_ABORTED. 0, or ERROR_INVALID_HANDLE for a descriptor
    // that is not open.
    CodeErreur AnnulerIo(THandle ADescripteur);
    // Cancels the descriptor's operations, forgets it and closes it. 0 or
    // the close's error code.
    CodeErreur Fermer(THandle ADescripteur);

    // For a thread holding the lock while the waiting thread sleeps:
    // - EnvoyerMaintenant sends now the writes started since the last wait;
    // - PrendreTerminee takes the next completion queued (False: none);
    // - MettreAJourSurveillance brings what the system watches up to date
    //   (the sleeping thread then wakes for what was started).
    void EnvoyerMaintenant() { EnvoyerEcrituresEnAttente(); }
    bool PrendreTerminee(Completion& ACompletion);
    bool MettreAJourSurveillance() { return MettreAJourInterets(); }

    // Lending a byte stream's reads to a thread holding the lock: from
    // Emprunter to Rendre, the descriptor's reads (the pending one and
    // those started meanwhile) are neither tried nor watched here; the
    // borrower tries the first with LireEmprunte, which takes it out when
    // it ends (bytes, end of stream, error) and gives its completion
    // instead of queuing it. Writes go on as before. False from Emprunter
    // for a descriptor that is not associated or not a byte stream.
    bool Emprunter(THandle ADescripteur);
    // ATout: the read found fewer bytes than it had room for (nothing more
    // is there now).
    bool LireEmprunte(THandle ADescripteur, Completion& ACompletion, bool& ATout);
    void Rendre(THandle ADescripteur);

private:
    enum class GenreOperation { Lecture, Ecriture, Connexion, Acceptation };
    struct Operation {
        GenreOperation Genre;
        POverlapped PtrOverlapped;
        std::uint8_t* Tampon = nullptr;
        std::uint32_t Taille = 0;
        std::uint32_t Faits = 0;  // of the header, then of Tampon
        int Place = -1;
        std::uint8_t TailleEnTete = 0;
        std::array<std::uint8_t, kTailleEnTeteEcriture> EnTete{};
    };
    struct Descripteur {
        GenreDescripteur Genre = GenreDescripteur::Tube;
        std::deque<Operation> Lectures;
        std::deque<Operation> Ecritures;
        std::deque<Operation> Acceptations;
        bool Connexion = false;
        Operation OperationConnexion{GenreOperation::Connexion, nullptr};
        // The part of a long message not yet read (message pipes).
        std::vector<std::uint8_t> Reste;
        std::size_t PositionReste = 0;
        std::uint32_t Evenements = 0;  // what epoll watches now (0: not registered)
        bool Sale = false;             // what it should watch may have changed
        // A byte stream's last read found fewer bytes than it had room for:
        // the next read waits for epoll instead of trying at once (where a
        // request-answer exchange would find nothing every time).
        bool Epuise = false;
        // Its reads are lent to the lock's other holder (Emprunter).
        bool Emprunte = false;
    };

    void Terminer(POverlapped APtrOverlapped, CodeErreur ACode, std::uint32_t ANbOctets);
    void RecupererPostees();
    void Progresser(int ADescripteur, std::uint32_t AEvenements);
    // Reads, writes and accepts what can be done now on the descriptor.
    void AvancerLectures(int ADescripteur, Descripteur& AEtat);
    // One read of a message pipe: False when nothing can be read yet.
    bool LireMessage(int ADescripteur, Descripteur& AEtat, const Operation& AOperation);
    void AvancerEcritures(int ADescripteur, Descripteur& AEtat);
    // Sends the writes started since the last wait (FAEcrire).
    void EnvoyerEcrituresEnAttente();
    bool AvancerAcceptations(int ADescripteur, Descripteur& AEtat);
    void AvancerConnexion(int ADescripteur, Descripteur& AEtat);
    // Notes that what the descriptor should watch may have changed; the
    // watch is brought up to date just before the next wait, so that a read
    // restarted by the completion's handler costs no system call.
    void MarquerSale(int ADescripteur, Descripteur& AEtat);
    // Brings the watch of every marked descriptor up to date.
    bool MettreAJourInterets();
    bool MettreAJourInteret(int ADescripteur, Descripteur& AEtat);
    // Takes one connection for the accept at the head: 0, ERROR_IO_PENDING
    // when none waits, or an error (the broken-pipe code of the listening
    // socket's kind once it was shut down: it will take no client again).
    CodeErreur PrendreConnexion(int AEcoute, Descripteur& AEtat, const Operation& AOperation);
    CodeErreur CodeDe(GenreDescripteur AGenre, int AErrno) const;

    std::mutex* FVerrou = nullptr;
    DescripteurPossede FEpoll;
    DescripteurPossede FReveil;  // declared last, closed first
    std::unordered_map<int, Descripteur> FDescripteurs;
    std::vector<int> FSales;
    std::vector<int> FAEcrire;
    std::deque<Completion> FTerminees;
    std::atomic<bool> FReveilEnCours{false};
    std::mutex FVerrouPostees;
    std::vector<Completion> FPostees;
    std::vector<Completion> FPosteesPrises;
};

}  // namespace vx::plateforme
