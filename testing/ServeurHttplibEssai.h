#pragma once
// The loopback HTTPS server that the web-service peers of the tests stand
// on (cpp-httplib): it listens on 127.0.0.1, on a port of the system's
// choice, with the certificate the test gives (TPkiHttpsEssai), and runs
// its handlers on a thread of its own until it goes.
//
//   TServeurHttplibEssai serveur(pki.Serveur);
//   serveur.Http().Post("/p", ...);        // every handler first,
//   serveur.Demarrer();                    // then the listening
//
// By default a connection carries one request, so that stopping never
// waits for an idle client; a peer that measures throughput keeps its
// connections (AConnexionsDurables), closed after a second of silence, and
// sends each write at once: an answer's header and body go in two writes,
// and the second would otherwise wait for the client's delayed
// acknowledgement of the first (some 40 ms).

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/certificats/CertificatX509.h"

namespace vx::tests {

// What a test peer answers to a request: its status, content type and body.
struct TReponseHttplibEssai {
    int Statut = 200;
    std::string Type = "application/json";
    std::string Corps;

    void Appliquer(httplib::Response& AReponse) const {
        AReponse.status = Statut;
        AReponse.set_content(Corps, Type.c_str());
    }
};

class TServeurHttplibEssai {
public:
    explicit TServeurHttplibEssai(const std::shared_ptr<plateforme::CertificatX509>& ACertificat,
                                  bool AConnexionsDurables = false)
        : FServeur(ACertificat->Natif(), ACertificat->CleNative()) {
        if (!FServeur.is_valid()) throw std::runtime_error("serveur HTTPS d'essai");
        if (AConnexionsDurables) {
            FServeur.set_keep_alive_max_count(1000000);
            FServeur.set_keep_alive_timeout(1);
            FServeur.set_tcp_nodelay(true);
        } else {
            FServeur.set_keep_alive_max_count(1);
        }
    }
    ~TServeurHttplibEssai() { Arreter(); }
    TServeurHttplibEssai(const TServeurHttplibEssai&) = delete;
    TServeurHttplibEssai& operator=(const TServeurHttplibEssai&) = delete;

    httplib::SSLServer& Http() { return FServeur; }

    void Demarrer() {
        FPort = FServeur.bind_to_any_port("127.0.0.1");
        if (FPort <= 0) throw std::runtime_error("écoute du serveur HTTPS d'essai");
        FThread = std::thread([this] { FServeur.listen_after_bind(); });
        // A stop asked before the listening loop runs does nothing, and the
        // loop would then wait for ever: the start returns once it runs.
        while (!FServeur.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Ends the listening and waits for the handlers: the owner calls it
    // first in its destructor, before the members its handlers use go.
    void Arreter() {
        FServeur.stop();
        if (FThread.joinable()) FThread.join();
    }

    int Port() const { return FPort; }
    std::string Url(const std::string& AChemin) const {
        return "https://127.0.0.1:" + std::to_string(FPort) + AChemin;
    }
    std::u16string UrlU(const std::string& AChemin) const {
        const std::string url = Url(AChemin);
        return std::u16string(url.begin(), url.end());  // ASCII
    }

private:
    httplib::SSLServer FServeur;
    int FPort = 0;
    std::thread FThread;
};

}  // namespace vx::tests
