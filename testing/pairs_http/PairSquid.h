#pragma once
// A proxy for the HTTP client's tests: squid on a free port of 127.0.0.1
// that lets through only the users it knows, by Basic (basic_ncsa_auth over
// an htpasswd file) or Digest (digest_file_auth) authentication, and
// tunnels CONNECT to any port (the targets are the tests' own loopback
// servers). Its configuration, logs and password files live in a temporary
// folder; nothing is cached. As root it drops to the "nobody" user, which
// is why that folder is opened to every user.
//
// Journal() reads its access log: one line per request it answered, with the
// status it gave (407 for a request without valid credentials) and the user
// it authenticated ("-" for none).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/ProcessusPair.h"

namespace vx::tests {

enum class SchemaPairSquid { Basique, Digest };
// What a proxy without accounts lets through: plain requests, tunnels, or
// both.
enum class MethodesPairSquid { Toutes, SansConnect, ConnectSeulement };

class TPairSquid {
public:
    struct Acces {
        int Statut = 0;
        std::string Methode;
        std::string Url;
        std::string Utilisateur;
    };

    // Starts it with one account (ALogin, AMotDePasse) for the scheme
    // given; returns when it answers (at most 20 s, else raises).
    TPairSquid(SchemaPairSquid ASchema, const std::string& ALogin, const std::string& AMotDePasse);
    // Starts one that asks nobody for credentials and refuses what
    // AMethodes leaves out: a tunnel with 403, a plain request by resetting
    // its connection. A request for AHoteRefuse (a server name as the
    // client names it) has its connection reset too.
    explicit TPairSquid(MethodesPairSquid AMethodes, const std::string& AHoteRefuse = "");
    ~TPairSquid();

    std::uint16_t Port() const { return FPort; }
    // "127.0.0.1:<port>", the proxy as a session names it.
    std::string Adresse() const { return "127.0.0.1:" + std::to_string(FPort); }
    // Every request answered so far, in order (connections that sent none
    // are left out). The proxy writes a line once it is done with a
    // request, which may be a moment after the client got its answer (a
    // tunnel: when it closes): with AStatutAttendu, waits until a line with
    // that status is there (at most 5 s, then gives what there is).
    std::vector<Acces> Journal(int AStatutAttendu = 0) const;

private:
    // AAcces: the authentication and access lines of the configuration.
    void Demarrer(const std::string& AAcces);
    std::vector<Acces> Lire() const;

    TDossierTemporaire FDossier;
    std::uint16_t FPort = 0;
    std::unique_ptr<TProcessusPair> FProcessus;
};

}  // namespace vx::tests
