/*
 * Turns pipe names into socket paths and opens, closes and removes the Unix sockets behind them. A
 * server and its clients must build the path with CheminTube from the same folder; the server then
 * calls EcouterTube, the clients ConnecterTube, which EcouterTube also uses to probe a socket file
 * it finds. Descriptors have an owner while a call can still fail and are released to the caller
 * on success, who must close them. Sockets are made non-blocking and closed on exec.
 */
#include "platform/tubes/Tubes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/environnement/DossierExecution.h"
#include "platform/environnement/Environnement.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/hachage/Empreinte.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdresseUnix.h"

namespace vx::plateforme {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";
constexpr char kProduit[] = "velmont";

// Compares without regard to ASCII case. ALongueur is set only on a match, to 9; NomFichierTube
// relies on this and encodes a name without the prefix from its first byte.
bool PrefixeTube(const std::string& ANom, std::size_t& ALongueur) {
    static const char kPrefixe[] = "\\\\.\\pipe\\";
    const std::size_t n = sizeof kPrefixe - 1;
    if (ANom.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = ANom[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kPrefixe[i]) return false;
    }
    ALongueur = n;
    return true;
}

int TypeSocket(bool AMessages) {
    return AMessages ? SOCK_SEQPACKET : SOCK_STREAM;
}

}  // namespace

// The example name "\\.\pipe\Velmont\ServiceMiseAJour\v1.0" gives
// "velmont%5Cservicemiseajour%5Cv1.0". Both ends must pass the same folder length, since it
// decides between the long and the short form.
std::string NomFichierTube(const std::string& ANomTube, std::size_t ATailleDossier) {
    std::size_t debut = 0;
    PrefixeTube(ANomTube, debut);
    std::string nom;
    for (std::size_t i = debut; i < ANomTube.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(ANomTube[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-') {
            nom.push_back(static_cast<char>(c));
        } else {
            // "%" is itself escaped, as "%25", so an escape cannot be confused with text of the
            // name. The digits are upper case, which CheminVerrouTube relies on.
            nom.push_back('%');
            nom.push_back(kChiffres[c >> 4]);
            nom.push_back(kChiffres[c & 15]);
        }
    }
    // "." and ".." name folders, not sockets.
    if (nom.empty() || nom == "." || nom == "..") nom.insert(0, "%");
    // One byte of sun_path is kept for the final zero, and the 1 added below is the "/" between
    // folder and name. With a limit of 107 and a folder of 23 characters, names of up to 83 fit.
    const std::size_t limite = sizeof(sockaddr_un{}.sun_path) - 1;
    if (ATailleDossier + 1 + nom.size() <= limite && nom.size() <= 255) return nom;
    // Hashes the name already folded and escaped, so spellings that differ only in case still
    // meet. A plain name cannot begin with "#", which is written "%23"; the first 16 bytes of the
    // digest make 32 digits.
    const std::vector<std::uint8_t> empreinte =
        CalculerEmpreinte(AlgorithmeEmpreinte::SHA256, nom.data(), nom.size());
    std::string court = "#";
    for (std::size_t i = 0; i < 16; ++i) {
        court.push_back(kChiffres[empreinte[i] >> 4]);
        court.push_back(kChiffres[empreinte[i] & 15]);
    }
    return court;
}

// ADossier is written only once the folder is ready.
bool DossierTubesUtilisateur(std::string& ADossier) {
    std::string racine;
    if (!DossierExecutionUtilisateur(kProduit, racine)) return false;
    const std::string dossier = racine + "/tubes";
    if (!PreparerDossierPrive(dossier)) return false;
    ADossier = dossier;
    return true;
}

std::string DossierTubesMachine() {
    std::string valeur;
    // An empty or relative value is ignored. Trailing slashes are dropped, but a lone "/" is kept.
    if (LireVariable("VELMONT_TUBES_MACHINE", valeur) && !valeur.empty() && valeur[0] == '/') {
        while (valeur.size() > 1 && valeur.back() == '/') valeur.pop_back();
        return valeur;
    }
    return "/run/velmont/pipes";
}

std::string CheminTube(const std::string& ADossier, const std::string& ANomTube) {
    return ADossier + "/" + NomFichierTube(ANomTube, ADossier.size());
}

std::string CheminVerrouTube(const std::string& ACheminTube) {
    // "%" followed by anything but two upper-case hexadecimal digits is
    // never in a socket's name: no pipe's socket can take this path.
    return ACheminTube + "%lock";
}

// The order of the arguments matters: a peer with uid 0 is accepted by a process of uid 1000, but
// a peer with uid 1000 is refused where 0 is expected.
bool PairAutorise(std::uint32_t AUidPair, std::uint32_t AUidAttendu) {
    return AUidPair == AUidAttendu || AUidPair == 0;
}

// The kernel recorded these values when the connection was made, so the process may have ended
// since. On failure AUid and APid are left alone.
bool IdentitePair(THandle ASocket, std::uint32_t& AUid, std::int32_t& APid) {
    ucred identite{};
    socklen_t taille = sizeof identite;
    if (::getsockopt(static_cast<int>(ASocket), SOL_SOCKET, SO_PEERCRED, &identite, &taille) != 0) {
        NoterErrno(errno);
        return false;
    }
    AUid = identite.uid;
    APid = identite.pid;
    return true;
}

CodeErreur EcouterTube(const std::string& AChemin, THandle& ASocket, bool AMessages) {
    ASocket = INVALID_HANDLE_VALUE;
    sockaddr_un adresse;
    if (!AdresseUnix(AChemin, adresse)) return ERROR_FILENAME_EXCED_RANGE;
    // Between its bind and its listen a socket refuses connections like an
    // abandoned one: without the lock another process would remove it and
    // bind its own, and both would believe they serve the name. Held until
    // the socket listens (closing the descriptor releases it).
    DescripteurPossede verrou(
        ::open(CheminVerrouTube(AChemin).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    // O_NOFOLLOW makes a symbolic link at the lock's path fail with ELOOP, which is answered as a
    // refusal.
    if (!verrou) return errno == ELOOP ? ERROR_ACCESS_DENIED : CodeDepuisErrno(errno);
    int verrouille;
    do {
        // Blocks while another server is between its check and its listen; a signal only restarts
        // the wait.
        verrouille = ::flock(verrou.Valeur(), LOCK_EX);
    } while (verrouille != 0 && errno == EINTR);
    if (verrouille != 0) return CodeDepuisErrno(errno);
    struct stat existant {};
    if (::lstat(AChemin.c_str(), &existant) == 0) {
        // lstat does not follow links, so a link to a socket is refused here as well, and nothing
        // but a socket is ever removed below.
        if (!S_ISSOCK(existant.st_mode)) return ERROR_ACCESS_DENIED;
        THandle essai = INVALID_HANDLE_VALUE;
        // ERROR_FILE_NOT_FOUND is the one answer that marks an abandoned socket. ERROR_PIPE_BUSY
        // means a live server with a full queue, so its file stays.
        const CodeErreur code = ConnecterTube(AChemin, essai, AMessages);
        // Only whether someone answered counts: the trial connection ends here.
        DescripteurPossede connexionEssai(static_cast<int>(essai));
        connexionEssai.Reinitialiser();
        // Someone serves this name: it stays theirs.
        if (code != ERROR_FILE_NOT_FOUND) return ERROR_ACCESS_DENIED;
        ::unlink(AChemin.c_str());
    }
    DescripteurPossede s(
        ::socket(AF_UNIX, TypeSocket(AMessages) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!s) return CodeDepuisErrno(errno);
    if (::bind(s.Valeur(), reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        // Another server was quicker.
        return errno == EADDRINUSE ? ERROR_ACCESS_DENIED : CodeDepuisErrno(errno);
    }
    // The mode is set before the listen: until then connections are refused, so nobody gets in
    // under the wider mode that bind may have given the file.
    if (::chmod(AChemin.c_str(), 0600) != 0 || ::listen(s.Valeur(), SOMAXCONN) != 0) {
        // Read before unlink, which can change errno.
        const CodeErreur code = CodeDepuisErrno(errno);
        ::unlink(AChemin.c_str());
        return code;
    }
    ASocket = s.Lacher();
    return ERROR_SUCCESS;
}

CodeErreur ConnecterTube(const std::string& AChemin, THandle& ASocket, bool AMessages) {
    ASocket = INVALID_HANDLE_VALUE;
    sockaddr_un adresse;
    if (!AdresseUnix(AChemin, adresse)) return ERROR_FILENAME_EXCED_RANGE;
    DescripteurPossede s(
        ::socket(AF_UNIX, TypeSocket(AMessages) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!s) return CodeDepuisErrno(errno);
    int resultat;
    do {
        resultat =
            ::connect(s.Valeur(), reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse);
    } while (resultat != 0 && errno == EINTR);
    // A Unix socket connects at once or fails, even when non-blocking, so there is no pending
    // state to wait for.
    if (resultat == 0) {
        if (!AMessages) AgrandirTamponEmissionTube(s.Valeur());
        ASocket = s.Lacher();
        return ERROR_SUCCESS;
    }
    // Saved first, because closing the socket can overwrite errno.
    const int erreur = errno;
    s.Reinitialiser();
    switch (erreur) {
        case ENOENT:
        // A socket file whose server has ended refuses connections. EcouterTube depends on this
        // mapping to replace such a file.
        case ECONNREFUSED:
        case ENOTSOCK:
            return ERROR_FILE_NOT_FOUND;
        case EAGAIN:
            return ERROR_PIPE_BUSY;
        default:
            return CodeDepuisErrno(erreur);
    }
}

void AgrandirTamponEmissionTube(THandle ASocket) {
    const int taille = kTamponEmissionTube;
    ::setsockopt(static_cast<int>(ASocket), SOL_SOCKET, SO_SNDBUF, &taille, sizeof taille);
}

// The socket is neither bound nor connected; its kind must match that of the listening socket. The
// caller has to close it.
CodeErreur CreerPlaceInstance(THandle& ADescripteur, bool AMessages) {
    const int s = ::socket(AF_UNIX, TypeSocket(AMessages) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) {
        ADescripteur = INVALID_HANDLE_VALUE;
        return CodeDepuisErrno(errno);
    }
    ADescripteur = s;
    return ERROR_SUCCESS;
}

CodeErreur FermerTube(THandle ASocket) {
    // Not tried again after an error: Linux has already freed the number even on EINTR, and
    // another thread may have received it.
    if (::close(static_cast<int>(ASocket)) != 0) return CodeDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur DeconnecterTube(THandle ASocket) {
    // ENOTCONN is the normal case of an instance no client reached. The descriptor stays open and
    // still needs FermerTube.
    if (::shutdown(static_cast<int>(ASocket), SHUT_RDWR) != 0 && errno != ENOTCONN)
        return CodeDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur InodeFichierTube(const std::string& AChemin, std::uint64_t& AInode) {
    struct stat etat {};
    if (::lstat(AChemin.c_str(), &etat) != 0) return CodeDepuisErrno(errno);
    AInode = etat.st_ino;
    return ERROR_SUCCESS;
}

// AInode is the number read with InodeFichierTube once the server's own file existed. If that was
// 41 and the path now leads to 57, the file belongs to someone else and is kept.
CodeErreur SupprimerFichierTube(const std::string& AChemin, std::uint64_t AInode) {
    std::uint64_t inode = 0;
    const CodeErreur code = InodeFichierTube(AChemin, inode);
    if (code != ERROR_SUCCESS) return code;
    if (inode != AInode) return ERROR_FILE_NOT_FOUND;
    if (::unlink(AChemin.c_str()) != 0) return CodeDepuisErrno(errno);
    return ERROR_SUCCESS;
}

}  // namespace vx::plateforme
