#pragma once
// What a file offered as certificates holds, recognised without a password
// and without keeping anything: what an import needs to take the file or to
// say why it refuses it. DER bytes are told by the first structure that
// reads the whole of them; other bytes with PEM blocks by their labels.

#include "platform/certificats/CertificatX509.h"

namespace vx::plateforme {

enum class GenreContenuCertificats {
    Inconnu,          // none of the kinds below (empty, damaged, another format)
    Certificats,      // one or more certificates: PEM, DER, or a DER PKCS #7 bundle
    PaquetPKCS12,     // a PKCS #12 bundle (its password is needed to read it)
    ListeRevocation,  // a certificate revocation list, and no certificate
    CleSeule,         // a private key (clear or enciphered), and no certificate
};

GenreContenuCertificats ReconnaitreContenuCertificats(const OctetsCert& AOctets);

// The certificates of DER bytes: the certificate, or every certificate of a
// PKCS #7 bundle in its order; none for anything else.
std::vector<std::shared_ptr<CertificatX509>> CertificatsDER(const OctetsCert& AOctets);

}  // namespace vx::plateforme
