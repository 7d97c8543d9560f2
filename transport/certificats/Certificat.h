#pragma once
// X.509 certificates with their keys, and certificate stores: what the
// web-server publication screens, the TLS context and the certificate test
// work on. Stores are the folders of platform/certificats/MagasinFichiers.h
// (one per scope and name); "ROOT" also shows the system's authorities.

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "platform/certificats/CertificatX509.h"
#include "platform/chiffrement/BCrypt.h"
#include "transport/hachage/Hachage.h"

namespace vx {

VX_RESOURCESTRING(Certificat_RS_ClePubliqueInaccessible,
                  u"Impossible d'accéder à la clé publique du certificat.");
VX_RESOURCESTRING(Certificat_RS_ClePriveeInaccessible,
                  u"Impossible d'accéder à la clé privée du certificat.");
VX_RESOURCESTRING(
    Certificat_RS_AlgorithmeHachageNonGere,
    u"L'algorithme de hachage 0x%.8x n'est pas géré par l'ancienne API cryptographque.");
VX_RESOURCESTRING(Certificat_RS_VerificationSignature,
                  u"La vérification de la signature a échoué (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(Certificat_RS_DroitsClePrivee,
                  u"Impossible de modifier les droits du conteneur de la clé privée du certificat "
                  u"importé [0x%0:.8x] : %1:s");
VX_RESOURCESTRING(
    Certificat_RS_EvaluationEmpreinte,
    u"Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
VX_RESOURCESTRING(Certificat_RS_OuvertureMagasin,
                  u"Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s");
VX_RESOURCESTRING(Certificat_RS_ChargementCertificat,
                  u"Impossible de charger le certificat [0x%0:.8x] : %1:s");
VX_RESOURCESTRING(
    Certificat_RS_AjoutMagasin,
    u"Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
VX_RESOURCESTRING(
    Certificat_RS_SuppressionMagasin,
    u"Échec de la suppression d'un certificat d'un magasin de certificats [0x%0:.8x] : %1:s");

// How names are written as text.
inline constexpr std::uint32_t CERT_SIMPLE_NAME_STR = 1;
inline constexpr std::uint32_t CERT_OID_NAME_STR = 2;
inline constexpr std::uint32_t CERT_X500_NAME_STR = 3;
// Flag of the name's parts in reverse order.
inline constexpr std::uint32_t CERT_NAME_STR_REVERSE_FLAG = 0x02000000;

// Encodings of names and certificates.
inline constexpr std::uint32_t X509_ASN_ENCODING = 0x1;
inline constexpr std::uint32_t PKCS_7_ASN_ENCODING = 0x10000;

// Properties a certificate answers for.
inline constexpr std::uint32_t CERT_SHA1_HASH_PROP_ID = 3;
inline constexpr std::uint32_t CERT_MD5_HASH_PROP_ID = 4;
inline constexpr std::uint32_t CERT_FRIENDLY_NAME_PROP_ID = 11;
inline constexpr std::uint32_t CERT_KEY_IDENTIFIER_PROP_ID = 20;

// Flags of UsagesCle.
inline constexpr std::uint32_t UsageCleChiffrementSeul = 0x001;
inline constexpr std::uint32_t UsageCleSignatureCRL = 0x002 | 0x004;
inline constexpr std::uint32_t UsageCleSignatureCertificat = 0x008;
inline constexpr std::uint32_t UsageCleAccordCle = 0x010;
inline constexpr std::uint32_t UsageCleChiffrementDonnees = 0x020;
inline constexpr std::uint32_t UsageCleChiffrementCle = 0x040;
inline constexpr std::uint32_t UsageCleNonRepudiation = 0x080;
inline constexpr std::uint32_t UsageCleSignatureNumerique = 0x100;

// Flags of UsagesEtendus.
inline constexpr std::uint32_t UsageEtenduAuthentificationClient = 1;
inline constexpr std::uint32_t UsageEtenduAuthentificationServeur = 2;
inline constexpr std::uint32_t UsageEtenduOuvertureSessionCarteAPuce = 4;

// Padding of the public-key operations (the CNG flags of Chiffrer and
// EssayerDechiffrer): PKCS #1 v1.5, or OAEP with SHA-1.
inline constexpr std::uint32_t BCRYPT_PAD_PKCS1 = 0x2;
inline constexpr std::uint32_t BCRYPT_PAD_OAEP = 0x4;

using PCertificat = std::shared_ptr<plateforme::CertificatX509>;

class ICertificat : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4B874E05-3674-4486-A202-ED29CC1A5BA1}");

    virtual String NomEmetteur(std::uint32_t ATypeChaine) = 0;
    virtual String NomSujet(std::uint32_t ATypeChaine) = 0;
    virtual std::uint32_t UsagesEtendus() = 0;
    virtual bool AClePrivee() = 0;
    virtual std::uint32_t UsagesCle() = 0;
    // System-time milliseconds (since 1601-01-01 UTC).
    virtual std::int64_t DebutValidite() = 0;
    virtual std::int64_t FinValidite() = 0;
    virtual TypeEmpreinteSha1 EmpreinteSha1() = 0;
    virtual String NomConvivial() = 0;
    // The certificate itself; with ADetacher the object stops holding it.
    virtual PCertificat Contexte(bool ADetacher) = 0;
    // The property's bytes; empty when the certificate lacks it.
    virtual Octets Propriete(std::uint32_t AIdentifiant) = 0;
    virtual void AffecterDroitsClePrivee(const String& ADescripteurSecurite) = 0;
    virtual Octets Signer(const Octets& ADonnees,
                          plateforme::BCRYPT_ALG_HANDLE AAlgorithmeHachage) = 0;
    virtual void VerifierSignature(const Octets& ADonnees, const Octets& ASignature,
                                   plateforme::BCRYPT_ALG_HANDLE AAlgorithmeHachage) = 0;
    virtual Octets Chiffrer(const void* ATampon, std::size_t ATaille,
                            std::uint32_t AIndicateursCng) = 0;
    virtual bool EssayerDechiffrer(const void* AChiffre, std::size_t ATaille,
                                   std::uint32_t AIndicateursCng, Octets& AClair) = 0;
    // AEmetteur in the X.500 form; ANumeroSerie least significant byte first.
    virtual bool CorrespondA(const String& AEmetteur, const Octets& ANumeroSerie) = 0;
    virtual RefPtr<ICertificat> Dupliquer() = 0;
};

class IMagasinCertificats : public IInterface {
public:
    static constexpr TGUID IID = Guid("{EFB255D9-8E5D-4655-94E5-687C46936CA1}");

    // The store's folder.
    virtual String Handle() = 0;
    virtual std::vector<RefPtr<ICertificat>> Certificats() = 0;
    virtual RefPtr<ICertificat> Ajouter(const RefPtr<ICertificat>& ACertificat,
                                        const String& ADescripteurSecurite) = 0;
    virtual void Supprimer(const RefPtr<ICertificat>& ACertificat) = 0;
    virtual RefPtr<ICertificat> ParEmpreinteSha1(const TypeEmpreinteSha1& AEmpreinte) = 0;
    virtual RefPtr<ICertificat> ParSujet(const String& ATexte) = 0;
    virtual RefPtr<ICertificat> ParEmetteurEtNumeroSerie(const String& AEmetteur,
                                                         const Octets& ANumeroSerie) = 0;
};

// A certificate object over a certificate (shared: ADupliquer has nothing
// to copy; kept for the callers' sake).
RefPtr<ICertificat> CreerCertificat(const PCertificat& AContexte, bool ADupliquer);
// DER X.509, or DER PKCS #7 (its first certificate).
RefPtr<ICertificat> ChargerCertificat(const Octets& AOctets);
RefPtr<IMagasinCertificats> OuvrirMagasinSysteme(const String& ANom, bool AOrdinateurLocal);
// The store's certificate with that thumbprint (40 hexadecimal digits) when
// it has every required key-usage flag; nil otherwise or for an empty text.
RefPtr<ICertificat> CertificatParEmpreinteEtUsages(const String& ANomMagasin,
                                                   const String& AEmpreinte,
                                                   std::uint32_t AUsagesRequis,
                                                   bool AOrdinateurLocal);
Octets EncoderNomCertificat(std::uint32_t AEncodage, const String& ANom, std::uint32_t ATypeChaine);
String NomCertificatEnTexte(std::uint32_t AEncodage, const Octets& ANom, std::uint32_t ATypeChaine);

class THlpCertificat {
public:
    // In the local machine's "MY" store; nil for an empty text or no match.
    static RefPtr<ICertificat> CertificatParEmpreinteSha1(const String& AEmpreinteSHA1);
    // 40 upper-case hexadecimal digits; empty for nil.
    static String EmpreinteSha1DeCertificat(const RefPtr<ICertificat>& ACertificat);
    // The subject's simple name; empty for nil.
    static String ObjetDeCertificat(const RefPtr<ICertificat>& ACertificat);
};

}  // namespace vx
