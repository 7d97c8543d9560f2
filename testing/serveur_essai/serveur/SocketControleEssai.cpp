/*
 * Listens on a Unix stream socket, runs each newline-ended line from a client as one command and
 * answers it with one line. The descriptor loop drives it: Accepter gives a client an empty buffer
 * in FClients, Lire fills it and passes complete lines to Executer, and Fermer forgets the client.
 * The loop's callbacks capture this, so the destructor withdraws them before the descriptors are
 * closed.
 */
#include "testing/serveur_essai/serveur/SocketControleEssai.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"

namespace vx::essai {

TSocketControleEssai::TSocketControleEssai(const std::string& AChemin,
                                           RefPtr<ISurveillanceDescripteurs> ABoucle,
                                           TExecution AExecution)
    : FChemin(AChemin), FBoucle(std::move(ABoucle)), FExecution(std::move(AExecution)) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the copy below includes: with the 108
    // bytes of sun_path on Linux, 107 is the longest accepted.
    if (AChemin.empty() || AChemin.size() >= sizeof adresse.sun_path)
        throw Exception(u"Chemin de la socket de contrôle invalide : " + Utf8VersUtf16(AChemin));
    // The path is unlinked before bind, which fails if the file is already there, as after a run
    // that ended without the destructor.
    std::memcpy(adresse.sun_path, AChemin.c_str(), AChemin.size() + 1);
    ::unlink(AChemin.c_str());
    FEcoute = plateforme::DescripteurPossede(
        ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // The socket's file is the user's only: the commands cut clients off
    // (and the peer is checked at each connection in any case).
    const bool ecoute =
        FEcoute &&
        ::bind(FEcoute.Valeur(), reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
        ::chmod(AChemin.c_str(), 0600) == 0 && ::listen(FEcoute.Valeur(), 8) == 0;
    if (!ecoute)
        throw Exception(u"Socket de contrôle impossible sur " + Utf8VersUtf16(AChemin) + u" : " +
                        Utf8VersUtf16(std::strerror(errno)));
    FBoucle->Surveiller(FEcoute.Valeur(), [this] { Accepter(); });
}

TSocketControleEssai::~TSocketControleEssai() {
    while (!FClients.empty()) Fermer(FClients.begin()->first);
    FBoucle->RetirerSurveillance(FEcoute.Valeur());
    FEcoute.Reinitialiser();
    ::unlink(FChemin.c_str());
}

void TSocketControleEssai::Accepter() {
    // On Linux the client does not inherit the listening socket's non-blocking mode, so it is
    // blocking, as the send in Lire expects.
    const int client = ::accept4(FEcoute.Valeur(), nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    ucred pair{};
    socklen_t longueur = sizeof pair;
    // SO_PEERCRED gives the user the peer connected as; another user's connection is closed before
    // it gets an entry in FClients.
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &pair, &longueur) != 0 ||
        pair.uid != ::geteuid()) {
        ::close(client);
        return;
    }
    FClients[client];
    FBoucle->Surveiller(client, [this, client] { Lire(client); });
}

void TSocketControleEssai::Fermer(int AClient) {
    FBoucle->RetirerSurveillance(AClient);
    FClients.erase(AClient);
    ::close(AClient);
}

std::string TSocketControleEssai::Executer(const std::string& ALigne) {
    // An Exception from the command becomes an error answer, so a refused command leaves the
    // client connected.
    try {
        FExecution(ChampsControle(ALigne));
        return kReponseControleOk;
    } catch (const Exception& e) {
        return kReponseControleErreur + EchapperChampControle(Utf16VersUtf8(e.Message()));
    }
}

void TSocketControleEssai::Lire(int AClient) {
    char tampon[4096];
    const ssize_t lus = ::read(AClient, tampon, sizeof tampon);
    // Zero means the client has closed its side, and any unfinished line in its buffer is dropped.
    // EAGAIN and EINTR keep the client until the loop calls again.
    if (lus <= 0) {
        if (lus < 0 && (errno == EAGAIN || errno == EINTR)) return;
        Fermer(AClient);
        return;
    }
    FClients[AClient].append(tampon, static_cast<std::size_t>(lus));
    for (;;) {
        // Looked up again each turn: a command may have closed it.
        const auto it = FClients.find(AClient);
        if (it == FClients.end()) return;
        // One read may bring several lines or part of one: with "A\nB\nC", A and B run in turn and
        // C waits in the buffer for its newline.
        const std::size_t fin = it->second.find('\n');
        if (fin == std::string::npos) return;
        const std::string ligne = it->second.substr(0, fin);
        // The line is removed before it runs, because the command may erase this client and leave
        // the iterator invalid.
        it->second.erase(0, fin + 1);
        const std::string reponse = Executer(ligne) + '\n';
        // A short answer to a client that waits for it: a blocking write
        // is enough; a client gone is closed here.
        if (FClients.contains(AClient) &&
            ::send(AClient, reponse.data(), reponse.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(reponse.size()))
            Fermer(AClient);
    }
}

}  // namespace vx::essai
