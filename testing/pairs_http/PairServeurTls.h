#pragma once
// A TLS server for the HTTP client's tests: "openssl s_server" on a free
// port of 127.0.0.1, limited to the protocol versions a test names, with a
// certificate the test gives (usually TPkiHttpsEssai's server certificate,
// signed by the authority the client trusts). Each connection that gets
// through the handshake and sends a request receives a small HTTP/1.0 page
// with status 200 (s_server's own status page). With
// DemandeCertificatClient it asks the client for a certificate during the
// handshake and goes on without one.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/certificats/CertificatX509.h"
#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/ProcessusPair.h"

namespace vx::tests {

enum class VersionsPairTls {
    Tls1_3Seulement,
    Tls1_2Seulement,
    Tls1_1Seulement,  // with the ciphers of the lowest security level, which TLS 1.1 needs
};

class TPairServeurTls {
public:
    // Starts it; returns when it listens (at most 10 s, else raises).
    TPairServeurTls(const plateforme::CertificatX509& ACertificat, VersionsPairTls AVersions,
                    bool ADemandeCertificatClient = false);
    ~TPairServeurTls();

    std::uint16_t Port() const { return FPort; }

private:
    TDossierTemporaire FDossier;
    std::uint16_t FPort = 0;
    std::unique_ptr<TProcessusPair> FProcessus;
};

}  // namespace vx::tests
