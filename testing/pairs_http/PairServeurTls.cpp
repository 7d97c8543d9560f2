#include "testing/pairs_http/PairServeurTls.h"

#include <signal.h>

#include <regex>
#include <stdexcept>
#include <thread>

namespace vx::tests {

TPairServeurTls::TPairServeurTls(const plateforme::CertificatX509& ACertificat,
                                 VersionsPairTls AVersions, bool ADemandeCertificatClient) {
    const std::string programme = CheminProgramme("openssl", "openssl");
    const auto certificat = FDossier.Ecrire("serveur.pem", ACertificat.PEM());
    const auto cle = FDossier.Ecrire("cle.pem", ACertificat.ClePEM());
    std::vector<std::string> arguments{
        "s_server", "-accept",    "127.0.0.1:0", "-cert",  certificat.string(),
        "-key",     cle.string(), "-www",        "-no_dhe"};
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
    // It names the port it was given on its first lines.
    // It names the port it was given once it listens, on a line of its own.
    FProcessus->AttendreJournal("ACCEPT 127.0.0.1:", std::chrono::seconds(10));
    static const std::regex kAccept("ACCEPT 127\\.0\\.0\\.1:([0-9]+)\n");
    for (int essai = 0;; ++essai) {
        const std::string sortie = FinFichier(FProcessus->Journal());
        std::smatch m;
        if (std::regex_search(sortie, m, kAccept)) {
            FPort = static_cast<std::uint16_t>(std::stoul(m[1].str()));
            break;
        }
        if (essai == 100)
            throw std::runtime_error("pair de test openssl : port inconnu\n" + sortie);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TPairServeurTls::~TPairServeurTls() {
    if (FProcessus) FProcessus->Arreter(SIGTERM);
}

}  // namespace vx::tests
