#pragma once
// One X.509 certificate, with its private key when one is known, over the
// system's cryptographic library. Everything is bytes and UTF-8 here; the
// certificate interfaces above turn it into the system's types and messages.
// Failures answer False and set the calling thread's last error.

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/chiffrement/WinCrypt.h"
#include "platform/erreurs/CodesErreur.h"

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace vx::plateforme {

using OctetsCert = std::vector<std::uint8_t>;

// Error codes of certificate and key operations.
inline constexpr CodeErreur CRYPT_E_NOT_FOUND = 0x80092004;
inline constexpr CodeErreur CRYPT_E_ASN1_BADTAG = 0x8009310B;
inline constexpr CodeErreur NTE_BAD_SIGNATURE = 0x80090006;
inline constexpr CodeErreur NTE_NO_KEY = 0x8009000D;
inline constexpr CodeErreur NTE_NOT_SUPPORTED = 0x80090029;
inline constexpr CodeErreur CRYPT_E_BAD_ENCODE = 0x80092002;

// How names are written as text.
enum class FormeNom {
    Simple,  // the values alone: "Nom, Organisation"
    Oid,     // "2.5.4.3=Nom, 2.5.4.10=Organisation"
    X500,    // "CN=Nom, O=Organisation"
};

// Digests a signature is made over.
enum class AlgorithmeSignature { SHA1, SHA256, SHA384, SHA512 };

class CertificatX509 {
public:
    // Takes one reference of each (the key may be null).
    CertificatX509(X509* ACertificat, EVP_PKEY* ACle);
    ~CertificatX509();
    CertificatX509(const CertificatX509&) = delete;
    CertificatX509& operator=(const CertificatX509&) = delete;

    // A DER certificate, or a DER PKCS #7 bundle (its first certificate).
    static std::shared_ptr<CertificatX509> DepuisDER(const OctetsCert& AOctets);
    // Every certificate of a PEM text (a bundle gives several).
    static std::vector<std::shared_ptr<CertificatX509>> DepuisPEM(const std::string& ATexte);
    // A PKCS #12 bundle: the certificate with its key, and the other
    // certificates it carries (the chain). False with the last error set when
    // the password is wrong or the bytes are not a bundle.
    static bool DepuisPKCS12(const OctetsCert& AOctets, const std::string& AMotDePasse,
                             std::shared_ptr<CertificatX509>& ACertificat,
                             std::vector<std::shared_ptr<CertificatX509>>& AAutres);

    X509* Natif() const { return FCertificat; }
    EVP_PKEY* CleNative() const { return FCle; }

    OctetsCert DER() const;
    std::string PEM() const;
    // The private key in PKCS #8 DER, or PEM; empty without a key.
    OctetsCert CleDER() const;
    std::string ClePEM() const;
    // Replaces the private key by one read from PKCS #8 (or traditional) DER;
    // False when the bytes are not a key or the key does not match the
    // certificate's public key.
    bool ChargerCle(const OctetsCert& AOctets);
    bool AClePrivee() const { return FCle != nullptr; }

    std::string Sujet(FormeNom AForme) const;
    std::string Emetteur(FormeNom AForme) const;
    // The DER encoding of the subject's and issuer's names.
    OctetsCert SujetDER() const;
    OctetsCert EmetteurDER() const;

    std::time_t DebutValidite() const;
    std::time_t FinValidite() const;
    // The SHA-1 digest of the DER form (20 bytes).
    OctetsCert EmpreinteSha1() const;
    // The serial number, least significant byte first.
    OctetsCert NumeroSerie() const;
    // The first byte of the key-usage extension; -1 without the extension.
    int OctetUsagesCle() const;
    // The object identifiers of the extended-usage extension, dotted.
    std::vector<std::string> UsagesEtendus() const;
    bool AutoSigne() const;

    // PKCS #1 v1.5 signature with the private key, big-endian.
    bool Signer(AlgorithmeSignature AAlgorithme, const OctetsCert& ADonnees,
                OctetsCert& ASignature) const;
    // False with NTE_BAD_SIGNATURE when the signature does not match.
    bool VerifierSignature(AlgorithmeSignature AAlgorithme, const OctetsCert& ADonnees,
                           const OctetsCert& ASignature) const;
    // RSA PKCS #1 v1.5 (AOaep False) or OAEP with SHA-1 with the public key.
    bool Chiffrer(const OctetsCert& AClair, bool AOaep, OctetsCert& AChiffre) const;
    bool Dechiffrer(const OctetsCert& AChiffre, bool AOaep, OctetsCert& AClair) const;

private:
    X509* FCertificat;
    EVP_PKEY* FCle;
};

// Names as text and back. AInverse reverses the order of the name's parts.
std::string NomEnTexte(const OctetsCert& ANomDER, FormeNom AForme, bool AInverse = false);
// "CN=Nom, O=Org" or "2.5.4.3=Nom" into a DER name; False (CRYPT_E_BAD_ENCODE)
// for an unknown key or a part without "=".
bool TexteEnNom(const std::string& ATexte, bool AInverse, OctetsCert& ANomDER);
// Two DER names are the same name (compared as the library canonicalises them).
bool NomsEgaux(const OctetsCert& A, const OctetsCert& B);

// Makes a new RSA key and a certificate for it, signed by AEmetteur's key (or
// self-signed when AEmetteur is null): what tests and the store's own
// certificates need. ADebut/AFin in seconds since 1970 (UTC).
struct DemandeCertificat {
    std::string Sujet = "CN=localhost";  // X500 form; empty: an empty name
    std::vector<std::string> NomsDns;    // subject alternative names
    std::vector<std::string> AdressesIp;
    std::time_t Debut = 0;
    std::time_t Fin = 0;
    int OctetUsagesCle = -1;  // -1: no extension
    std::vector<std::string> UsagesEtendus;
    bool Autorite = false;  // basic constraints CA:TRUE
    std::int64_t NumeroSerie = 1;
    int BitsCle = 2048;
};
std::shared_ptr<CertificatX509> FabriquerCertificat(const DemandeCertificat& ADemande,
                                                    const CertificatX509* AEmetteur);

}  // namespace vx::plateforme
