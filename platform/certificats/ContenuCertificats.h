#pragma once
// What a file offered as certificates holds, recognised without a password
// and without keeping anything: what an import needs to take the file or to
// say why it refuses it. PEM texts are told by the labels of their blocks,
// DER bytes by the first structure that reads the whole of them.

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

}  // namespace vx::plateforme
