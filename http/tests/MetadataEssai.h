#pragma once
// What the metadata tests share: self-signed certificates made once by the
// openssl tool (DER bytes), their Base64 as a metadata document carries
// it, and a folder where a test places the provider's metadata copy as the
// file-update service would.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "foundation/text/Utf.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

// A self-signed certificate for ASujet ("/CN=idp"), DER.
inline Octets CertificatOpenssl(const std::string& ASujet) {
    static TDossierTemporaire dossier;
    static int numero = 0;
    const auto chemin = dossier / ("c" + std::to_string(++numero) + ".der");
    const std::string commande = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '" +
                                 ASujet + "' -keyout '" + (dossier / "cle.pem").string() +
                                 "' -outform DER -out '" + chemin.string() + "' >/dev/null 2>&1";
    if (std::system(commande.c_str()) != 0) throw std::runtime_error("openssl req");
    std::ifstream flux(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

inline std::string Base64Utf8(const Octets& AOctets) {
    return Utf16VersUtf8(Base64Lignes::Encoder(AOctets.data(), AOctets.size()));
}

inline String CheminTexte(const std::filesystem::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

}  // namespace vx::tests
