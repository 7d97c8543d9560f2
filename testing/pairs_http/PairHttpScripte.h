#pragma once
// A scripted HTTP peer on a free port of 127.0.0.1, for answers no real
// server or proxy of the tests gives (an old proxy that answers HTTP/1.0 and
// offers only Windows authentication). Each connection gets one request,
// read up to the end of its headers and of the body its Content-Length
// announces, then the next answer of the script, byte for byte, and is
// closed. Once the script is used up its last answer is repeated.
//
// Requetes() gives every request received (first line and headers), so a
// test sees what the client sent and how often.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/handles/DescripteurPossede.h"

namespace vx::tests {

class TPairHttpScripte {
public:
    // AReponses: the raw answers, status line, headers and body, in the
    // order the connections get them (at least one).
    explicit TPairHttpScripte(std::vector<std::string> AReponses);
    ~TPairHttpScripte();
    TPairHttpScripte(const TPairHttpScripte&) = delete;
    TPairHttpScripte& operator=(const TPairHttpScripte&) = delete;

    std::uint16_t Port() const { return FPort; }
    std::string Adresse() const { return "127.0.0.1:" + std::to_string(FPort); }
    std::vector<std::string> Requetes() const;

private:
    void Servir();
    void Traiter(int AClient);

    std::vector<std::string> FReponses;
    plateforme::DescripteurPossede FEcoute;
    std::uint16_t FPort = 0;
    std::atomic<bool> FArret{false};
    mutable std::mutex FVerrou;
    std::vector<std::string> FRequetes;
    std::thread FThread;
};

}  // namespace vx::tests
