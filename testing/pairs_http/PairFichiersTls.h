#pragma once
// A loopback HTTPS server of files for tests: "openssl s_server -WWW" on a
// free port of 127.0.0.1, serving the files a test writes into its folder
// (GET /<name>), under a certificate the test gives (usually
// TPkiHttpsEssai's server certificate, or one another authority signed).
// A name with no file gets s_server's error text (with status 200).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/certificats/CertificatX509.h"
#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/ProcessusPair.h"

namespace vx::tests {

class TPairFichiersTls {
public:
    // Starts it; returns when it listens (at most 10 s, else raises).
    explicit TPairFichiersTls(const plateforme::CertificatX509& ACertificat);
    ~TPairFichiersTls();
    TPairFichiersTls(const TPairFichiersTls&) = delete;
    TPairFichiersTls& operator=(const TPairFichiersTls&) = delete;

    std::uint16_t Port() const { return FPort; }
    // "https://127.0.0.1:<port>/<name>".
    std::string Url(const std::string& ANom) const;
    // Serves AContenu under ANom from now on (a plain name, no folder).
    void Servir(const std::string& ANom, const std::string& AContenu) const;

private:
    TDossierTemporaire FDossier;
    TDossierTemporaire FFichiers;
    std::uint16_t FPort = 0;
    std::unique_ptr<TProcessusPair> FProcessus;
};

}  // namespace vx::tests
