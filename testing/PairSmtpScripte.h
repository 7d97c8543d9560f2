#pragma once
// A loopback SMTP peer for tests of the SMTP client, whose part of the
// exchange is a script: each step waits for one command of the client
// (checked by its start), then answers with its text, then may switch to
// TLS, fall silent or stay open. A step without a command (the greeting)
// answers at once. After DATA, the mail's text up to its final dot line
// counts as one command. It listens on 127.0.0.1 (a port of the system's
// choice) and serves one connection.
//
// In accept-all mode (ToutAccepter) it has no script: it offers
// PIPELINING, STARTTLS and AUTH PLAIN, accepts every command and mail,
// notes nothing and serves one connection after the other until destroyed
// (the benchmark's peer).
//
// It notes every command as received and every read as it came (a read
// holding several commands shows they left in one write), the first
// difference from the script, and whether the client ended TLS with a
// close notification. Without a script step left, it waits for the client
// to close (or, after QUIT, closes itself unless told to stay open).

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/certificats/CertificatX509.h"
#include "testing/ServeurHttpsEssai.h"

namespace vx::tests {

class TPairSmtpScripte {
public:
    enum class Suite {
        Rien,
        TLS,           // after the answer, a TLS handshake as the server
        Silence,       // answer nothing more; read until the client leaves
        ResterOuvert,  // after the last step, never close first
        Fermer,        // after the answer, close at once
    };
    struct Etape {
        std::string Commande;  // start of the expected command; empty: none awaited
        std::string Reponse;
        Suite Apres = Suite::Rien;
    };

    struct ToutAccepter {};

    // ACertificat: the server's certificate with its key, for TLS steps.
    TPairSmtpScripte(std::vector<Etape> AScript,
                     std::shared_ptr<plateforme::CertificatX509> ACertificat = nullptr,
                     bool ATlsImplicite = false)
        : FScript(std::move(AScript)), FTlsImplicite(ATlsImplicite) {
        Demarrer(ACertificat);
    }
    TPairSmtpScripte(ToutAccepter, std::shared_ptr<plateforme::CertificatX509> ACertificat)
        : FTlsImplicite(false), FToutAccepter(true) {
        Demarrer(ACertificat);
    }
    ~TPairSmtpScripte() {
        FArret = true;
        if (FThread.joinable()) FThread.join();
        ::close(FEcoute);
        if (FContexte) SSL_CTX_free(FContexte);
    }
    TPairSmtpScripte(const TPairSmtpScripte&) = delete;
    TPairSmtpScripte& operator=(const TPairSmtpScripte&) = delete;

private:
    void Demarrer(const std::shared_ptr<plateforme::CertificatX509>& ACertificat) {
        if (ACertificat) {
            FContexte = SSL_CTX_new(TLS_server_method());
            if (!FContexte || SSL_CTX_use_certificate(FContexte, ACertificat->Natif()) != 1 ||
                SSL_CTX_use_PrivateKey(FContexte, ACertificat->CleNative()) != 1 ||
                // One suite, so that the client's description of it is known.
                SSL_CTX_set_ciphersuites(FContexte, "TLS_AES_128_GCM_SHA256") != 1)
                throw std::runtime_error("contexte TLS du pair SMTP");
        }
        FEcoute = EcouteBoucleLocale(FPort);
        FThread = std::thread([this] { Servir(); });
    }

public:
    std::uint16_t Port() const { return FPort; }
    // Waits for the connection to end (the tests call it after the exchange).
    void Terminer() {
        if (FThread.joinable()) FThread.join();
    }
    std::vector<std::string> Commandes() const {
        std::lock_guard verrou(FVerrou);
        return FCommandes;
    }
    std::vector<std::string> Lectures() const {
        std::lock_guard verrou(FVerrou);
        return FLectures;
    }
    std::string Ecart() const {
        std::lock_guard verrou(FVerrou);
        return FEcart;
    }
    bool FinTlsRecue() const { return FFinTls; }
    bool TlsEtabli() const { return FTlsEtabli; }
    // Every byte received, clear and ciphered alike, as it came off the socket.
    std::string OctetsBruts() const {
        std::lock_guard verrou(FVerrou);
        return FBruts;
    }

private:
    void Servir() {
        sigset_t tube;
        sigemptyset(&tube);
        sigaddset(&tube, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &tube, nullptr);
        while (!FArret) {
            pollfd p{FEcoute, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            FClient = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
            if (FClient < 0) continue;
            timeval delai{20, 0};
            ::setsockopt(FClient, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
            if (FToutAccepter)
                EchangerToutAccepte();
            else
                Echanger();
            if (FSsl) {
                SSL_free(FSsl);
                FSsl = nullptr;
            }
            ::close(FClient);
            FTampon.clear();
            ERR_clear_error();
            if (!FToutAccepter) return;
        }
    }

    void Echanger() {
        if (FTlsImplicite && !DemarrerTls()) return;
        bool donnees = false;
        bool quit = false;
        for (const Etape& etape : FScript) {
            if (!etape.Commande.empty()) {
                std::string commande;
                if (!(donnees ? LireDonnees(commande) : LireLigne(commande))) {
                    NoterEcart("fin avant \"" + etape.Commande + "\"");
                    return;
                }
                {
                    std::lock_guard verrou(FVerrou);
                    FCommandes.push_back(commande);
                }
                if (commande.rfind(etape.Commande, 0) != 0) {
                    NoterEcart("attendu \"" + etape.Commande + "\", reçu \"" + commande + "\"");
                    return;
                }
                donnees =
                    etape.Commande.rfind("DATA", 0) == 0 && etape.Reponse.rfind("354", 0) == 0;
                quit = etape.Commande == "QUIT";
            }
            if (!etape.Reponse.empty() && !Ecrire(etape.Reponse)) return;
            if (etape.Apres == Suite::TLS && !DemarrerTls()) return;
            if (etape.Apres == Suite::Silence) {
                LireJusquALaFin();
                return;
            }
            if (etape.Apres == Suite::Fermer) return;
            if (etape.Apres == Suite::ResterOuvert) {
                LireJusquALaFin();
                return;
            }
        }
        if (!quit) {
            LireJusquALaFin();
            return;
        }
        // After QUIT: the client's close notification, then our own.
        if (FSsl) {
            char c;
            const int n = SSL_read(FSsl, &c, 1);
            if (n <= 0 && SSL_get_error(FSsl, n) == SSL_ERROR_ZERO_RETURN) {
                FFinTls = true;
                SSL_shutdown(FSsl);
            }
        }
    }

    // Every reply to the lines already received leaves in one write.
    void EchangerToutAccepte() {
        std::string reponses = "220 essai.local ESMTP\r\n";
        for (;;) {
            if (FTampon.find("\r\n") == std::string::npos) {
                if (!reponses.empty() && !Ecrire(std::exchange(reponses, {}))) return;
                if (!LireBloc()) return;
                continue;
            }
            std::string ligne;
            LireLigne(ligne);
            if (ligne.rfind("EHLO", 0) == 0) {
                reponses += FSsl ? "250-essai.local\r\n250-PIPELINING\r\n250 AUTH PLAIN\r\n"
                                 : "250-essai.local\r\n250-PIPELINING\r\n250-STARTTLS\r\n"
                                   "250 AUTH PLAIN\r\n";
            } else if (ligne.rfind("STARTTLS", 0) == 0) {
                if (!Ecrire(reponses + "220 allez-y\r\n") || !DemarrerTls()) return;
                reponses.clear();
            } else if (ligne.rfind("AUTH", 0) == 0) {
                reponses += "235 ok\r\n";
            } else if (ligne.rfind("DATA", 0) == 0) {
                if (!Ecrire(reponses + "354 envoyez\r\n")) return;
                reponses.clear();
                std::string texte;
                if (!LireDonnees(texte)) return;
                reponses += "250 pris\r\n";
            } else if (ligne.rfind("QUIT", 0) == 0) {
                Ecrire(reponses + "221 au revoir\r\n");
                if (FSsl) {
                    char c;
                    if (SSL_read(FSsl, &c, 1) <= 0) SSL_shutdown(FSsl);
                }
                return;
            } else {
                reponses += "250 ok\r\n";
            }
        }
    }

    bool DemarrerTls() {
        if (!FContexte) return false;
        FSsl = SSL_new(FContexte);
        SSL_set_fd(FSsl, FClient);
        // What the handshake brings is noted raw too (a client's TLS bytes).
        if (SSL_accept(FSsl) != 1) {
            NoterEcart("échec de la négociation TLS");
            return false;
        }
        FTlsEtabli = true;
        return true;
    }

    bool LireBloc() {
        char tampon[65536];
        int n;
        if (FSsl) {
            n = SSL_read(FSsl, tampon, sizeof tampon);
        } else {
            n = static_cast<int>(::recv(FClient, tampon, sizeof tampon, 0));
        }
        if (n <= 0) return false;
        FTampon.append(tampon, static_cast<std::size_t>(n));
        if (FToutAccepter) return true;
        std::lock_guard verrou(FVerrou);
        FLectures.emplace_back(tampon, static_cast<std::size_t>(n));
        if (!FSsl) FBruts.append(tampon, static_cast<std::size_t>(n));
        return true;
    }

    bool LireJusqua(const std::string& AFin, std::string& ATexte) {
        for (;;) {
            const std::size_t p = FTampon.find(AFin);
            if (p != std::string::npos) {
                ATexte = FTampon.substr(0, p + AFin.size());
                FTampon.erase(0, p + AFin.size());
                return true;
            }
            if (!LireBloc()) return false;
        }
    }
    bool LireLigne(std::string& ALigne) { return LireJusqua("\r\n", ALigne); }
    bool LireDonnees(std::string& ATexte) {
        if (FTampon.rfind(".\r\n", 0) == 0) {  // an empty text
            ATexte = ".\r\n";
            FTampon.erase(0, 3);
            return true;
        }
        return LireJusqua("\r\n.\r\n", ATexte);
    }
    void LireJusquALaFin() {
        while (!FArret && LireBloc()) {
        }
    }
    bool Ecrire(const std::string& ATexte) {
        if (FSsl) return SSL_write(FSsl, ATexte.data(), static_cast<int>(ATexte.size())) > 0;
        return ::send(FClient, ATexte.data(), ATexte.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(ATexte.size());
    }
    void NoterEcart(const std::string& AEcart) {
        std::lock_guard verrou(FVerrou);
        if (FEcart.empty()) FEcart = AEcart;
    }

    std::vector<Etape> FScript;
    bool FTlsImplicite;
    bool FToutAccepter = false;
    SSL_CTX* FContexte = nullptr;
    SSL* FSsl = nullptr;
    int FEcoute = -1;
    int FClient = -1;
    std::uint16_t FPort = 0;
    std::atomic<bool> FArret{false};
    std::atomic<bool> FFinTls{false};
    std::atomic<bool> FTlsEtabli{false};
    std::string FTampon;
    mutable std::mutex FVerrou;
    std::vector<std::string> FCommandes;
    std::vector<std::string> FLectures;
    std::string FBruts;
    std::string FEcart;
    std::thread FThread;
};

}  // namespace vx::tests
