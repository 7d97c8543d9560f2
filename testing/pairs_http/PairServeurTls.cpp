/*
 * Runs openssl s_server with its built-in status page, held to one TLS version. The constructor
 * turns the version and the client certificate choice into command line options, starts the
 * process and then obtains the port it listens on. The destructor stops it with SIGTERM.
 */
#include "testing/pairs_http/PairServeurTls.h"

#include <signal.h>

#include <stdexcept>

namespace vx::tests {

TPairServeurTls::TPairServeurTls(const plateforme::CertificatX509& ACertificat,
                                 VersionsPairTls AVersions, bool ADemandeCertificatClient) {
    const std::string programme = CheminProgramme("openssl", "openssl");
    const auto certificat = FDossier.Ecrire("serveur.pem", ACertificat.PEM());
    const auto cle = FDossier.Ecrire("cle.pem", ACertificat.ClePEM());
    std::vector<std::string> arguments{
        "s_server", "-accept",    "127.0.0.1:0", "-cert",  certificat.string(),
        "-key",     cle.string(), "-www",        "-no_dhe"};
    // Each option allows exactly one version, so a client that does not offer it fails in the
    // handshake.
    switch (AVersions) {
        case VersionsPairTls::Tls1_3Seulement:
            arguments.push_back("-tls1_3");
            break;
        case VersionsPairTls::Tls1_2Seulement:
            arguments.push_back("-tls1_2");
            break;
        case VersionsPairTls::Tls1_1Seulement:
            arguments.insert(arguments.end(), {"-tls1_1", "-cipher", "DEFAULT:@SECLEVEL=0"});
            break;
    }
    // A request only: a client that sends none is let through.
    if (ADemandeCertificatClient) arguments.insert(arguments.end(), {"-verify", "1"});
    FProcessus = std::make_unique<TProcessusPair>(programme, arguments, FDossier / "sortie.log");
    // The server was asked for port 0, so its port exists only after the start.
    FPort = PortAccepteOpenssl(*FProcessus, "pair de test openssl");
}

TPairServeurTls::~TPairServeurTls() {
    // Runs before the members are destroyed, so the process stops while FDossier still holds its
    // files.
    if (FProcessus) FProcessus->Arreter(SIGTERM);
}

}  // namespace vx::tests
