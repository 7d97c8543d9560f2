#include "platform/certificats/ContenuCertificats.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string_view>

namespace vx::plateforme {

namespace {

constexpr std::string_view kDebutPem = "-----BEGIN ";

bool EstTextePem(const OctetsCert& AOctets) {
    const std::string_view LTexte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
    return LTexte.find(kDebutPem) != std::string_view::npos;
}

// The labels of the blocks, without decoding nor deciphering them: an
// enciphered key is recognised, never asked a password for.
GenreContenuCertificats GenreTextePem(const OctetsCert& AOctets) {
    BIO* LBio = BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size()));
    if (!LBio) return GenreContenuCertificats::Inconnu;
    bool LListe = false, LCle = false;
    for (;;) {
        char* LNom = nullptr;
        char* LEntete = nullptr;
        unsigned char* LDonnees = nullptr;
        long LTaille = 0;
        if (PEM_read_bio(LBio, &LNom, &LEntete, &LDonnees, &LTaille) != 1) break;
        const std::string_view LEtiquette(LNom);
        const bool LCertificat = LEtiquette == "CERTIFICATE" || LEtiquette == "X509 CERTIFICATE" ||
                                 LEtiquette == "TRUSTED CERTIFICATE";
        LListe = LListe || LEtiquette == "X509 CRL";
        LCle = LCle || LEtiquette.find("PRIVATE KEY") != std::string_view::npos;
        OPENSSL_free(LNom);
        OPENSSL_free(LEntete);
        OPENSSL_free(LDonnees);
        if (LCertificat) {
            BIO_free(LBio);
            ERR_clear_error();
            return GenreContenuCertificats::Certificats;
        }
    }
    BIO_free(LBio);
    ERR_clear_error();
    if (LListe) return GenreContenuCertificats::ListeRevocation;
    if (LCle) return GenreContenuCertificats::CleSeule;
    return GenreContenuCertificats::Inconnu;
}

// True when the decoder reads AOctets to their last byte: trailing bytes
// mean the structure matched by chance.
template <typename T, typename Decodeur, typename Liberer>
bool LitTout(const OctetsCert& AOctets, Decodeur ADecoder, Liberer ALiberer,
             T** ASortie = nullptr) {
    const unsigned char* LPointeur = AOctets.data();
    T* LObjet = ADecoder(nullptr, &LPointeur, static_cast<long>(AOctets.size()));
    const bool LEntier = LObjet && LPointeur == AOctets.data() + AOctets.size();
    if (LEntier && ASortie)
        *ASortie = LObjet;
    else if (LObjet)
        ALiberer(LObjet);
    return LEntier;
}

bool Pkcs7AvecCertificats(const OctetsCert& AOctets) {
    PKCS7* LPaquet = nullptr;
    if (!LitTout<PKCS7>(AOctets, d2i_PKCS7, PKCS7_free, &LPaquet)) return false;
    const bool LAvec = PKCS7_type_is_signed(LPaquet) && LPaquet->d.sign && LPaquet->d.sign->cert &&
                       sk_X509_num(LPaquet->d.sign->cert) > 0;
    PKCS7_free(LPaquet);
    return LAvec;
}

GenreContenuCertificats GenreDer(const OctetsCert& AOctets) {
    if (LitTout<X509>(AOctets, d2i_X509, X509_free) || Pkcs7AvecCertificats(AOctets))
        return GenreContenuCertificats::Certificats;
    if (LitTout<PKCS12>(AOctets, d2i_PKCS12, PKCS12_free))
        return GenreContenuCertificats::PaquetPKCS12;
    if (LitTout<X509_CRL>(AOctets, d2i_X509_CRL, X509_CRL_free))
        return GenreContenuCertificats::ListeRevocation;
    if (LitTout<EVP_PKEY>(AOctets, d2i_AutoPrivateKey, EVP_PKEY_free) ||
        LitTout<X509_SIG>(AOctets, d2i_X509_SIG, X509_SIG_free))
        return GenreContenuCertificats::CleSeule;
    return GenreContenuCertificats::Inconnu;
}

}  // namespace

std::vector<std::shared_ptr<CertificatX509>> CertificatsDER(const OctetsCert& AOctets) {
    std::vector<std::shared_ptr<CertificatX509>> LListe;
    if (AOctets.empty() || AOctets.size() > static_cast<std::size_t>(INT_MAX)) return LListe;
    X509* LCertificat = nullptr;
    if (LitTout<X509>(AOctets, d2i_X509, X509_free, &LCertificat)) {
        LListe.push_back(std::make_shared<CertificatX509>(LCertificat, nullptr));
        return LListe;
    }
    PKCS7* LPaquet = nullptr;
    if (LitTout<PKCS7>(AOctets, d2i_PKCS7, PKCS7_free, &LPaquet)) {
        if (PKCS7_type_is_signed(LPaquet) && LPaquet->d.sign && LPaquet->d.sign->cert)
            for (int i = 0; i < sk_X509_num(LPaquet->d.sign->cert); ++i) {
                X509* LMembre = sk_X509_value(LPaquet->d.sign->cert, i);
                X509_up_ref(LMembre);
                LListe.push_back(std::make_shared<CertificatX509>(LMembre, nullptr));
            }
        PKCS7_free(LPaquet);
    }
    ERR_clear_error();
    return LListe;
}

GenreContenuCertificats ReconnaitreContenuCertificats(const OctetsCert& AOctets) {
    if (AOctets.empty() || AOctets.size() > static_cast<std::size_t>(INT_MAX))
        return GenreContenuCertificats::Inconnu;
    // DER first: a certificate may carry "-----BEGIN " in one of its names.
    GenreContenuCertificats LGenre = GenreDer(AOctets);
    if (LGenre == GenreContenuCertificats::Inconnu && EstTextePem(AOctets))
        LGenre = GenreTextePem(AOctets);
    ERR_clear_error();
    return LGenre;
}

}  // namespace vx::plateforme
