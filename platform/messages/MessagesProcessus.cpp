#include "platform/messages/MessagesProcessus.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/environnement/DossierExecution.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/reseau/AdresseUnix.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx::plateforme {

namespace {

constexpr char kMarqueur[4] = {'V', 'X', 'I', 'P'};
// How long a connected sender may take to write its frame.
constexpr suseconds_t kAttenteTrameUs = 250000;
// Connections that may wait for the listener to accept them.
constexpr int kFileAttente = 16;

// Numbers the listeners of this process, so that several may share a channel.
std::atomic<std::uint32_t> GNumeroEcouteur{0};

bool Adresse(const std::string& AChemin, sockaddr_un& AAdresse) {
    if (AdresseUnix(AChemin, AAdresse)) return true;
    DefinirDerniereErreur(ERROR_FILENAME_EXCED_RANGE);
    return false;
}

// Reads the whole frame, or fails (time-out, end, error).
bool LireTrame(int ASocket, std::uint8_t (&ATrame)[kTailleTrameMessage]) {
    timeval attente{0, kAttenteTrameUs};
    if (::setsockopt(ASocket, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente) != 0) return false;
    std::size_t lus = 0;
    while (lus < kTailleTrameMessage) {
        const ssize_t n = ::recv(ASocket, ATrame + lus, kTailleTrameMessage - lus, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        lus += static_cast<std::size_t>(n);
    }
    return std::memcmp(ATrame, kMarqueur, sizeof kMarqueur) == 0;
}

// The process that a listener's socket name carries ("<canal>.<pid>.<n>",
// ACanal and its dot already passed); -1 when the rest is not of that form.
std::int64_t PidDuNom(const std::string& ANom, std::size_t ADebut) {
    std::int64_t pid = 0;
    std::size_t i = ADebut;
    for (; i < ANom.size() && ANom[i] >= '0' && ANom[i] <= '9' && i - ADebut < 10; ++i)
        pid = pid * 10 + (ANom[i] - '0');
    return i > ADebut && i < ANom.size() && ANom[i] == '.' ? pid : -1;
}

// Sends to one listener: 1 when reached, 0 otherwise.
int EnvoyerA(const std::string& AChemin, const std::uint8_t (&ATrame)[kTailleTrameMessage]) {
    sockaddr_un adresse;
    if (!Adresse(AChemin, adresse)) return 0;
    struct stat avant {};
    if (::lstat(AChemin.c_str(), &avant) != 0 || !S_ISSOCK(avant.st_mode)) return 0;
    const DescripteurPossede s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!s) return 0;
    int atteint = 0;
    if (::connect(s.Valeur(), reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0) {
        atteint = ::send(s.Valeur(), ATrame, kTailleTrameMessage, MSG_NOSIGNAL) ==
                  static_cast<ssize_t>(kTailleTrameMessage);
    } else if (errno == ECONNREFUSED) {
        // Nobody listens there any more: the socket of a process that
        // ended without removing it. Removed unless it was replaced meanwhile.
        struct stat apres {};
        if (::lstat(AChemin.c_str(), &apres) == 0 && apres.st_ino == avant.st_ino &&
            apres.st_dev == avant.st_dev)
            ::unlink(AChemin.c_str());
    }
    // EAGAIN: the listener's queue is full (it does not accept any more).
    return atteint;
}

}  // namespace

bool NomCanalValide(const std::string& ACanal) {
    if (ACanal.empty() || ACanal.size() > 64) return false;
    for (char c : ACanal)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    return true;
}

bool ExpediteurAutorise(std::uint32_t AUidExpediteur, std::uint32_t AUidEcouteur) {
    return AUidExpediteur == AUidEcouteur || AUidExpediteur == 0;
}

EcouteurMessages::EcouteurMessages(const std::string& ADossier, const std::string& ACanal) {
    if (!NomCanalValide(ACanal)) {
        DefinirDerniereErreur(ERROR_INVALID_NAME);
        return;
    }
    if (!PreparerDossierPrive(ADossier)) return;
    const std::string nom = ACanal + "." + std::to_string(::getpid()) + "." +
                            std::to_string(GNumeroEcouteur.fetch_add(1));
    const std::string chemin = ADossier + "/" + nom;
    // Bound under a hidden name and renamed once listening, so that a
    // sender never takes a socket being set up for one left behind.
    const std::string provisoire = ADossier + "/." + nom;
    sockaddr_un adresse;
    if (!Adresse(provisoire, adresse)) return;  // the longer of the two names

    DescripteurPossede s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!s) {
        NoterErrno(errno);
        return;
    }
    ::unlink(provisoire.c_str());
    if (::bind(s.Valeur(), reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(s.Valeur(), kFileAttente) != 0 ||
        ::rename(provisoire.c_str(), chemin.c_str()) != 0) {
        NoterErrno(errno);
        s.Reinitialiser();
        ::unlink(provisoire.c_str());
        return;
    }
    FSocket = std::move(s);
    FChemin = chemin;
}

EcouteurMessages::~EcouteurMessages() {
    if (!Ouvert()) return;
    ::unlink(FChemin.c_str());
    // FSocket closes itself after the socket file is gone.
}

bool EcouteurMessages::Recevoir(MessageRecu& AMessage) {
    if (!Ouvert()) return false;
    for (;;) {
        DescripteurPossede c(::accept4(FSocket.Valeur(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!c) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) NoterErrno(errno);
            return false;
        }
        ucred identite{};
        socklen_t taille = sizeof identite;
        if (::getsockopt(c.Valeur(), SOL_SOCKET, SO_PEERCRED, &identite, &taille) != 0 ||
            !ExpediteurAutorise(identite.uid, ::geteuid())) {
            ++FRefuses;
            continue;
        }
        std::uint8_t trame[kTailleTrameMessage];
        const bool lue = LireTrame(c.Valeur(), trame);
        c.Reinitialiser();
        if (!lue) continue;
        AMessage.WParam = PetitBoutiste::Lire64(trame + 4);
        AMessage.LParam = static_cast<std::int64_t>(PetitBoutiste::Lire64(trame + 12));
        AMessage.PidExpediteur = identite.pid;
        AMessage.UidExpediteur = identite.uid;
        return true;
    }
}

int EnvoyerMessage(const std::string& ADossier, const std::string& ACanal, std::uint64_t AWParam,
                   std::int64_t ALParam, std::int32_t APidIgnore) {
    if (!NomCanalValide(ACanal)) return -1;
    std::uint8_t trame[kTailleTrameMessage];
    std::memcpy(trame, kMarqueur, sizeof kMarqueur);
    PetitBoutiste::Ecrire64(trame + 4, AWParam);
    PetitBoutiste::Ecrire64(trame + 12, static_cast<std::uint64_t>(ALParam));

    std::vector<EntreeDossier> entrees;
    if (!ListerDossier(ADossier, entrees)) return 0;
    const std::string prefixe = ACanal + ".";
    int atteints = 0;
    for (const EntreeDossier& e : entrees) {
        if (e.Nom.compare(0, prefixe.size(), prefixe) != 0) continue;
        const std::int64_t pid = PidDuNom(e.Nom, prefixe.size());
        if (pid < 0 || (APidIgnore != 0 && pid == APidIgnore)) continue;
        atteints += EnvoyerA(ADossier + "/" + e.Nom, trame);
    }
    return atteints;
}

}  // namespace vx::plateforme
