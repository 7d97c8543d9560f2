#pragma once
// A loopback HTTPS peer for tests of the HTTP client: it listens on
// 127.0.0.1 (a port of the system's choice), serves each connection one
// request with the answers the test gave by path, and notes every request
// (its first line and headers). A path the test gave no answer for gets
// 404. With Muet, it reads the request and never answers (time-outs).
//
// The certificate (with its key) comes from the test, usually made by
// FabriquerCertificat for "127.0.0.1" and signed by an authority the client
// trusts.

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/certificats/CertificatX509.h"
#include "platform/certificats/MagasinFichiers.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

// A TCP socket listening on 127.0.0.1, on a port of the system's choice
// (given back in APort); the caller closes it.
inline int EcouteBoucleLocale(std::uint16_t& APort) {
    const int ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    if (ecoute < 0 || ::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), taille) != 0 ||
        ::listen(ecoute, 16) != 0 ||
        ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
        throw std::runtime_error("écoute en boucle locale");
    APort = ntohs(adresse.sin_port);
    return ecoute;
}

class TServeurHttpsEssai {
public:
    struct Reponse {
        int Statut = 200;
        std::string Corps;
    };

    explicit TServeurHttpsEssai(const std::shared_ptr<plateforme::CertificatX509>& ACertificat) {
        FContexte = SSL_CTX_new(TLS_server_method());
        if (!FContexte || SSL_CTX_use_certificate(FContexte, ACertificat->Natif()) != 1 ||
            SSL_CTX_use_PrivateKey(FContexte, ACertificat->CleNative()) != 1)
            throw std::runtime_error("contexte TLS du serveur d'essai");
        FEcoute = EcouteBoucleLocale(FPort);
        FThread = std::thread([this] { Servir(); });
    }
    ~TServeurHttpsEssai() {
        FArret = true;
        FThread.join();
        ::close(FEcoute);
        SSL_CTX_free(FContexte);
    }
    TServeurHttpsEssai(const TServeurHttpsEssai&) = delete;
    TServeurHttpsEssai& operator=(const TServeurHttpsEssai&) = delete;

    std::uint16_t Port() const { return FPort; }
    std::string Url(const std::string& AChemin = "/") const {
        return "https://127.0.0.1:" + std::to_string(FPort) + AChemin;
    }

    void Servir(const std::string& AChemin, Reponse AReponse) {
        std::lock_guard verrou(FVerrou);
        FReponses[AChemin] = std::move(AReponse);
    }
    void Muet(bool AMuet) { FMuet = AMuet; }
    // Every request so far: its first line and headers, as received.
    std::vector<std::string> Requetes() const {
        std::lock_guard verrou(FVerrou);
        return FRequetes;
    }
    // The bodies of those requests, in the same order (as long as their
    // Content-Length says).
    std::vector<std::string> Corps() const {
        std::lock_guard verrou(FVerrou);
        return FCorps;
    }

private:
    // The Content-Length of a request's headers; 0 when it has none.
    static std::size_t LongueurCorps(const std::string& ARequete) {
        std::string entetes = ARequete.substr(0, ARequete.find("\r\n\r\n"));
        for (char& c : entetes) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::size_t position = entetes.find("\r\ncontent-length:");
        if (position == std::string::npos) return 0;
        return static_cast<std::size_t>(std::strtoul(entetes.c_str() + position + 17, nullptr, 10));
    }

    void Servir() {
        // A client that left makes writes fail here, never kill the process.
        sigset_t tube;
        sigemptyset(&tube);
        sigaddset(&tube, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &tube, nullptr);
        while (!FArret) {
            pollfd p{FEcoute, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Traiter(client);
            ::close(client);
        }
    }

    void Traiter(int AClient) {
        SSL* ssl = SSL_new(FContexte);
        SSL_set_fd(ssl, AClient);
        timeval delai{5, 0};
        ::setsockopt(AClient, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
        if (SSL_accept(ssl) == 1) {
            std::string requete;
            char tampon[4096];
            while (requete.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl, tampon, sizeof tampon);
                if (n <= 0) break;
                requete.append(tampon, static_cast<std::size_t>(n));
            }
            const std::size_t finEntetes = requete.find("\r\n\r\n");
            std::string corps =
                finEntetes == std::string::npos ? std::string() : requete.substr(finEntetes + 4);
            for (const std::size_t attendu = LongueurCorps(requete); corps.size() < attendu;) {
                const int n = SSL_read(ssl, tampon, sizeof tampon);
                if (n <= 0) break;
                corps.append(tampon, static_cast<std::size_t>(n));
            }
            Reponse reponse{404, "absent"};
            {
                std::lock_guard verrou(FVerrou);
                FRequetes.push_back(requete.substr(0, finEntetes));
                FCorps.push_back(std::move(corps));
                const std::size_t debut = requete.find(' ') + 1;
                const auto it =
                    FReponses.find(requete.substr(debut, requete.find(' ', debut) - debut));
                if (it != FReponses.end()) reponse = it->second;
            }
            while (FMuet && !FArret) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::string texte = "HTTP/1.1 " + std::to_string(reponse.Statut) +
                                      " Essai\r\nContent-Type: application/octet-stream\r\n"
                                      "Content-Length: " +
                                      std::to_string(reponse.Corps.size()) +
                                      "\r\nConnection: close\r\n\r\n" + reponse.Corps;
            if (!FMuet) SSL_write(ssl, texte.data(), static_cast<int>(texte.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ERR_clear_error();
    }

    SSL_CTX* FContexte = nullptr;
    int FEcoute = -1;
    std::uint16_t FPort = 0;
    std::atomic<bool> FArret{false};
    std::atomic<bool> FMuet{false};
    mutable std::mutex FVerrou;
    std::map<std::string, Reponse> FReponses;
    std::vector<std::string> FRequetes;
    std::vector<std::string> FCorps;
    std::thread FThread;
};

// An authority trusted for one test (the only one in the machine's "ROOT"
// store, kept in a temporary folder; the system's own are left out) and a
// server certificate it signed for 127.0.0.1. The stores' settings are put
// back at the end.
class TPkiHttpsEssai {
public:
    TPkiHttpsEssai() {
        using namespace plateforme;
        DefinirRacineMagasins(PorteeMagasin::Machine, (FDossier / "machine").string());
        DefinirRacineMagasins(PorteeMagasin::Utilisateur, (FDossier / "utilisateur").string());
        DefinirFichierAutoritesSysteme("");
        DemandeCertificat demande;
        demande.Sujet = "CN=Autorité d'essai";
        demande.Autorite = true;
        demande.Debut = std::time(nullptr) - 3600;
        demande.Fin = std::time(nullptr) + 86400;
        Autorite = FabriquerCertificat(demande, nullptr);
        demande.Sujet = "CN=127.0.0.1";
        demande.Autorite = false;
        demande.AdressesIp = {"127.0.0.1"};
        demande.NumeroSerie = 2;
        Serveur = FabriquerCertificat(demande, Autorite.get());
        if (!Autorite || !Serveur ||
            !MagasinFichiers::Ouvrir(PorteeMagasin::Machine, "ROOT")->Ajouter(*Autorite, "", false))
            throw std::runtime_error("PKI d'essai");
    }
    ~TPkiHttpsEssai() {
        using namespace plateforme;
        DefinirRacineMagasins(PorteeMagasin::Machine, "");
        DefinirRacineMagasins(PorteeMagasin::Utilisateur, "");
        RetablirFichierAutoritesSysteme();
    }

    // The folder of both scopes' stores (its "machine" and "utilisateur"
    // sub-folders), for a program started by the test to trust the same
    // authority.
    const std::filesystem::path& DossierMagasins() const { return FDossier.Chemin(); }

    std::shared_ptr<plateforme::CertificatX509> Autorite;
    std::shared_ptr<plateforme::CertificatX509> Serveur;

private:
    TDossierTemporaire FDossier;
};

}  // namespace vx::tests
