/*
 * Runs openssl s_server as a child process that serves one temporary folder over HTTPS. The
 * constructor writes the certificate and key, starts the server and learns its port, so Port and
 * Url are meaningful as soon as it returns. Servir only writes a file into the served folder,
 * which lets a test add files while the server runs.
 */
#include "testing/pairs_http/PairFichiersTls.h"

#include <signal.h>

#include <stdexcept>

namespace vx::tests {

TPairFichiersTls::TPairFichiersTls(const plateforme::CertificatX509& ACertificat) {
    const std::string programme = CheminProgramme("openssl", "openssl");
    // The certificate, the key and the log stay in FDossier, apart from FFichiers, whose files are
    // the ones served.
    const auto certificat = FDossier.Ecrire("serveur.pem", ACertificat.PEM());
    const auto cle = FDossier.Ecrire("cle.pem", ACertificat.ClePEM());
    // -WWW serves paths relative to its working folder: a shell moves
    // there and gives its place to openssl (the folder and the arguments
    // go as the shell's own arguments, never inside its command text).
    const std::vector<std::string> arguments{"-c",
                                             "cd \"$0\" && exec \"$@\"",
                                             FFichiers.Chemin().string(),
                                             programme,
                                             "s_server",
                                             "-accept",
                                             "127.0.0.1:0",
                                             "-cert",
                                             certificat.string(),
                                             "-key",
                                             cle.string(),
                                             "-WWW",
                                             "-no_dhe"};
    FProcessus = std::make_unique<TProcessusPair>("/bin/sh", arguments, FDossier / "sortie.log");
    // Port 0 on the command line lets the system choose, so the number can only be learnt from the
    // started process.
    FPort = PortAccepteOpenssl(*FProcessus, "pair de test openssl -WWW");
}

TPairFichiersTls::~TPairFichiersTls() {
    if (FProcessus) FProcessus->Arreter(SIGTERM);
}

std::string TPairFichiersTls::Url(const std::string& ANom) const {
    return "https://127.0.0.1:" + std::to_string(FPort) + "/" + ANom;
}

void TPairFichiersTls::Servir(const std::string& ANom, const std::string& AContenu) const {
    // The test for ".." is on the text, so a harmless name such as "a..b" is refused too.
    if (ANom.empty() || ANom.find('/') != std::string::npos || ANom.find("..") != std::string::npos)
        throw std::invalid_argument("nom de fichier servi : " + ANom);
    FFichiers.Ecrire(ANom, AContenu);
}

}  // namespace vx::tests
