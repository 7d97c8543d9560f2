/*
 * Plays a fixed list of raw HTTP answers to the clients that connect on loopback. A single thread
 * accepts connections and handles them one after the other: it reads a request, records its
 * headers, sends the answer of that rank and waits for the client to leave. The request list is
 * shared with the test's thread under FVerrou, and FArret ends the waits.
 */
#include "testing/pairs_http/PairHttpScripte.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "testing/PairsBruts.h"

namespace vx::tests {

namespace {

// The Content-Length of a request's headers; 0 when it has none.
std::size_t LongueurCorps(std::string AEntetes) {
    // Header names are case-insensitive, so the search is made on a lowered copy.
    std::transform(AEntetes.begin(), AEntetes.end(), AEntetes.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The leading line break ties the match to the start of a header: "X-Content-Length:" is not
    // taken for it.
    const std::size_t position = AEntetes.find("\r\ncontent-length:");
    if (position == std::string::npos) return 0;
    // 17 is the length of the text searched for, line break and colon included; strtoul skips the
    // spaces that follow.
    return static_cast<std::size_t>(std::strtoul(AEntetes.c_str() + position + 17, nullptr, 10));
}

// Reads until the test stops, the peer leaves or 5 s of silence pass.
bool Lire(int AClient, std::string& AVers, const std::atomic<bool>& AArret) {
    char tampon[4096];
    // 100 waits of 50 ms make the 5 s, and FArret is looked at between two of them.
    for (int silence = 0; !AArret && silence < 100;) {
        pollfd p{AClient, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) {
            ++silence;
            continue;
        }
        const ssize_t n = ::recv(AClient, tampon, sizeof tampon, 0);
        if (n <= 0) return false;
        AVers.append(tampon, static_cast<std::size_t>(n));
        return true;
    }
    return false;
}

}  // namespace

TPairHttpScripte::TPairHttpScripte(std::vector<std::string> AReponses)
    : FReponses(std::move(AReponses)) {
    // Traiter takes the last answer when the script runs out, so there must be one.
    if (FReponses.empty()) throw std::invalid_argument("pair scripté sans réponse");
    FEcoute = EcouteTcpBoucle(FPort, 16);
    if (!FEcoute) throw std::runtime_error("pair scripté : pas d'écoute");
    // Started last: the thread uses the socket at once, and a constructor that raises earlier
    // leaves no thread to join.
    FThread = std::thread([this] { Servir(); });
}

TPairHttpScripte::~TPairHttpScripte() {
    FArret = true;
    FThread.join();
}

std::vector<std::string> TPairHttpScripte::Requetes() const {
    std::lock_guard verrou(FVerrou);
    return FRequetes;
}

void TPairHttpScripte::Servir() {
    while (!FArret) {
        pollfd p{FEcoute.Valeur(), POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        plateforme::DescripteurPossede client(
            ::accept4(FEcoute.Valeur(), nullptr, nullptr, SOCK_CLOEXEC));
        if (client) Traiter(client.Valeur());
    }
}

void TPairHttpScripte::Traiter(int AClient) {
    std::string requete;
    while (requete.find("\r\n\r\n") == std::string::npos)
        if (!Lire(AClient, requete, FArret)) return;
    const std::size_t finEntetes = requete.find("\r\n\r\n") + 4;
    const std::size_t attendu = LongueurCorps(requete.substr(0, finEntetes));
    // Bytes of the body may have come with the headers; only the remainder is waited for. A
    // request cut short is neither recorded nor answered.
    while (requete.size() - finEntetes < attendu)
        if (!Lire(AClient, requete, FArret)) return;
    std::string reponse;
    {
        std::lock_guard verrou(FVerrou);
        // Recorded before the answer is sent, so a client that has its answer finds its request in
        // Requetes.
        FRequetes.push_back(requete.substr(0, finEntetes - 4));
        // With two answers, requests 1, 2 and 3 take indexes 0, 1 and 1.
        reponse = FReponses[std::min(FRequetes.size(), FReponses.size()) - 1];
    }
    for (std::size_t envoye = 0; envoye < reponse.size();) {
        const ssize_t n =
            ::send(AClient, reponse.data() + envoye, reponse.size() - envoye, MSG_NOSIGNAL);
        if (n <= 0) return;
        envoye += static_cast<std::size_t>(n);
    }
    ::shutdown(AClient, SHUT_WR);
    // Lets the client read the end before the socket goes.
    std::string reste;
    while (Lire(AClient, reste, FArret)) reste.clear();
}

}  // namespace vx::tests
