/*
 * Tells what kind of certificate content a block of bytes holds, and extracts the certificates
 * from DER bytes. Recognition tries the DER structures one after the other, then falls back to the
 * labels of PEM blocks. Both paths rely on one helper that accepts a decoded structure only if it
 * covers the whole input. The library's error queue is cleared after failed attempts, so that they
 * do not show up as errors of a later operation.
 */
#include "platform/certificats/ContenuCertificats.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <climits>
#include <memory>
#include <string_view>

namespace vx::plateforme {

namespace {

constexpr std::string_view kDebutPem = "-----BEGIN ";

// Searches the whole input, since text may precede the first block of a PEM file.
bool EstTextePem(const OctetsCert& AOctets) {
    const std::string_view texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
    return texte.find(kDebutPem) != std::string_view::npos;
}

// The labels of the blocks, without decoding nor deciphering them: an
// enciphered key is recognised, never asked a password for.
GenreContenuCertificats GenreTextePem(const OctetsCert& AOctets) {
    // The BIO reads AOctets in place, without a copy. The cast to int holds because
    // ReconnaitreContenuCertificats has already refused sizes above INT_MAX.
    BIO* bio = BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size()));
    if (!bio) return GenreContenuCertificats::Inconnu;
    bool liste = false, cle = false;
    for (;;) {
        char* nom = nullptr;
        char* entete = nullptr;
        unsigned char* donnees = nullptr;
        long taille = 0;
        // Fails at the end of the text or on a damaged block; what was seen before that still
        // decides the answer.
        if (PEM_read_bio(bio, &nom, &entete, &donnees, &taille) != 1) break;
        const std::string_view etiquette(nom);
        const bool certificat = etiquette == "CERTIFICATE" || etiquette == "X509 CERTIFICATE" ||
                                etiquette == "TRUSTED CERTIFICATE";
        liste = liste || etiquette == "X509 CRL";
        // Matching a part of the label covers "RSA PRIVATE KEY" and "ENCRYPTED PRIVATE KEY" alike.
        cle = cle || etiquette.find("PRIVATE KEY") != std::string_view::npos;
        // The label view points into nom, so it must not be used after this.
        OPENSSL_free(nom);
        OPENSSL_free(entete);
        OPENSSL_free(donnees);
        // A certificate settles the answer at once, whatever surrounds it: a key followed by its
        // certificate gives Certificats, not CleSeule.
        if (certificat) {
            BIO_free(bio);
            ERR_clear_error();
            return GenreContenuCertificats::Certificats;
        }
    }
    BIO_free(bio);
    ERR_clear_error();
    if (liste) return GenreContenuCertificats::ListeRevocation;
    if (cle) return GenreContenuCertificats::CleSeule;
    return GenreContenuCertificats::Inconnu;
}

// True when the decoder reads AOctets to their last byte: trailing bytes
// mean the structure matched by chance.
template <typename T, typename Decodeur, typename Liberer>
bool LitTout(const OctetsCert& AOctets, Decodeur ADecoder, Liberer ALiberer,
             T** ASortie = nullptr) {
    const unsigned char* pointeur = AOctets.data();
    // The decoder advances pointeur past what it read. A 1000-byte certificate followed by one
    // more byte stops at 1000 of 1001, and is refused.
    T* objet = ADecoder(nullptr, &pointeur, static_cast<long>(AOctets.size()));
    const bool entier = objet && pointeur == AOctets.data() + AOctets.size();
    // On success with ASortie given, the caller owns the object and must free it; in the other
    // cases it is freed here.
    if (entier && ASortie)
        *ASortie = objet;
    else if (objet)
        ALiberer(objet);
    return entier;
}

bool Pkcs7AvecCertificats(const OctetsCert& AOctets) {
    PKCS7* paquet = nullptr;
    if (!LitTout<PKCS7>(AOctets, d2i_PKCS7, PKCS7_free, &paquet)) return false;
    // The d union may be read as signed data only once the type is confirmed. A bundle without
    // certificates does not count.
    const bool avec = PKCS7_type_is_signed(paquet) && paquet->d.sign && paquet->d.sign->cert &&
                      sk_X509_num(paquet->d.sign->cert) > 0;
    PKCS7_free(paquet);
    return avec;
}

GenreContenuCertificats GenreDer(const OctetsCert& AOctets) {
    if (LitTout<X509>(AOctets, d2i_X509, X509_free) || Pkcs7AvecCertificats(AOctets))
        return GenreContenuCertificats::Certificats;
    if (LitTout<PKCS12>(AOctets, d2i_PKCS12, PKCS12_free))
        return GenreContenuCertificats::PaquetPKCS12;
    if (LitTout<X509_CRL>(AOctets, d2i_X509_CRL, X509_CRL_free))
        return GenreContenuCertificats::ListeRevocation;
    // The second attempt recognises an enciphered PKCS #8 key by its outer structure, without its
    // password.
    if (LitTout<EVP_PKEY>(AOctets, d2i_AutoPrivateKey, EVP_PKEY_free) ||
        LitTout<X509_SIG>(AOctets, d2i_X509_SIG, X509_SIG_free))
        return GenreContenuCertificats::CleSeule;
    return GenreContenuCertificats::Inconnu;
}

}  // namespace

std::vector<std::shared_ptr<CertificatX509>> CertificatsDER(const OctetsCert& AOctets) {
    std::vector<std::shared_ptr<CertificatX509>> liste;
    if (AOctets.empty() || AOctets.size() > static_cast<std::size_t>(INT_MAX)) return liste;
    X509* certificat = nullptr;
    if (LitTout<X509>(AOctets, d2i_X509, X509_free, &certificat)) {
        // The new object takes over the reference that the decoder returned.
        liste.push_back(std::make_shared<CertificatX509>(certificat, nullptr));
        return liste;
    }
    PKCS7* paquet = nullptr;
    if (LitTout<PKCS7>(AOctets, d2i_PKCS7, PKCS7_free, &paquet)) {
        if (PKCS7_type_is_signed(paquet) && paquet->d.sign && paquet->d.sign->cert)
            for (int i = 0; i < sk_X509_num(paquet->d.sign->cert); ++i) {
                X509* membre = sk_X509_value(paquet->d.sign->cert, i);
                // The bundle owns its members and is freed below, so each certificate kept needs a
                // reference of its own.
                X509_up_ref(membre);
                liste.push_back(std::make_shared<CertificatX509>(membre, nullptr));
            }
        PKCS7_free(paquet);
    }
    ERR_clear_error();
    return liste;
}

GenreContenuCertificats ReconnaitreContenuCertificats(const OctetsCert& AOctets) {
    if (AOctets.empty() || AOctets.size() > static_cast<std::size_t>(INT_MAX))
        return GenreContenuCertificats::Inconnu;
    // DER first: a certificate may carry "-----BEGIN " in one of its names.
    GenreContenuCertificats genre = GenreDer(AOctets);
    if (genre == GenreContenuCertificats::Inconnu && EstTextePem(AOctets))
        genre = GenreTextePem(AOctets);
    ERR_clear_error();
    return genre;
}

}  // namespace vx::plateforme
