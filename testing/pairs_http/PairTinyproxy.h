#pragma once
// A second proxy for the HTTP client's tests, lighter than squid:
// tinyproxy on a free port of 127.0.0.1, open to loopback clients without
// authentication, forwarding plain requests and tunnelling CONNECT to any
// port. Its configuration and log live in a temporary folder. As root it
// drops to "nobody", which is why that folder is opened to every user.
//
// Requetes() reads its log: the request line of every request it took, in
// order ("GET http://127.0.0.1:8080/page HTTP/1.1").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/ProcessusPair.h"

namespace vx::tests {

class TPairTinyproxy {
public:
    // Returns when it answers (at most 20 s, else raises).
    TPairTinyproxy();
    ~TPairTinyproxy();

    std::uint16_t Port() const { return FPort; }
    // "127.0.0.1:<port>", the proxy as a session names it.
    std::string Adresse() const { return "127.0.0.1:" + std::to_string(FPort); }
    std::vector<std::string> Requetes() const;

private:
    TDossierTemporaire FDossier;
    std::uint16_t FPort = 0;
    std::unique_ptr<TProcessusPair> FProcessus;
};

}  // namespace vx::tests
