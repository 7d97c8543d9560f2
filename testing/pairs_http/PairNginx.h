#pragma once
// A web server for the HTTP client's tests and benchmark: nginx (package
// nginx-light) on a free port of 127.0.0.1, in a temporary folder of its own
// (configuration, served files, logs), one process, started by the
// constructor and stopped by the destructor.
//
// What it serves is given before Demarrer: files by path (each with its own
// Content-Type when one is given), and the folder "/depot/", where a PUT
// stores its body under the path asked (read back with Depose). Connections
// are kept alive for as many requests as a client sends.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/ProcessusPair.h"

namespace vx::tests {

class TPairNginx {
public:
    TPairNginx();
    ~TPairNginx();

    // A file served at AChemin ("/a/b"): its bytes, and the Content-Type
    // value to send (the server's default, application/octet-stream,
    // without one). Call before Demarrer.
    void Servir(const std::string& AChemin, const std::string& AContenu,
                std::optional<std::string> ATypeContenu = std::nullopt);
    // Writes the configuration and starts the server; returns when it
    // answers (at most 10 s, else raises with its log).
    void Demarrer();

    std::uint16_t Port() const { return FPort; }
    std::string Url(const std::string& AChemin) const {
        return "http://127.0.0.1:" + std::to_string(FPort) + AChemin;
    }
    // What a PUT to "/depot/<ANom>" stored; nullopt when nothing was.
    std::optional<std::string> Depose(const std::string& ANom) const;

private:
    struct Fichier {
        std::string Chemin;
        std::optional<std::string> TypeContenu;
    };
    std::string Configuration() const;

    TDossierTemporaire FDossier;
    std::vector<Fichier> FFichiers;
    std::uint16_t FPort = 0;
    std::unique_ptr<TProcessusPair> FProcessus;
};

}  // namespace vx::tests
