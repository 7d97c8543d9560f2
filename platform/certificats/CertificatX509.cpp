/*
 * Reads, writes, uses and makes X.509 certificates and their names through OpenSSL. A
 * CertificatX509 owns one native certificate and, when known, its private key; signing and
 * decrypting need that key, verifying and encrypting use the public key of the certificate. Names
 * travel between functions as DER and are converted to and from text by NomEnTexte and TexteEnNom,
 * which share the key table and the quoting rules. Operations that report a failure go through
 * Echec, which leaves a system error code for the caller, while simple getters return an empty or
 * neutral value instead.
 */
#include "platform/certificats/CertificatX509.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstring>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

// Returns false so that a caller can fail in one statement. The OpenSSL error queue belongs to the
// thread and outlives the call, so it is emptied here; otherwise an old entry could be taken for
// the cause of a later failure.
bool Echec(CodeErreur ACode) {
    ERR_clear_error();
    DefinirDerniereErreur(ACode);
    return false;
}

// Owns its BIO and frees it at the end of the scope, so it must not be copied: two copies would
// free the same BIO.
struct BioMemoire {
    BIO* Bio;
    explicit BioMemoire(BIO* ABio) : Bio(ABio) {}
    ~BioMemoire() { BIO_free(Bio); }
    std::string Texte() const {
        char* LDonnees = nullptr;
        // The pointer received leads into the BIO's own memory and dies with it, hence the copy
        // into a string. A size of zero or less gives an empty text.
        long LTaille = BIO_get_mem_data(Bio, &LDonnees);
        return std::string(LDonnees, LDonnees + (LTaille > 0 ? LTaille : 0));
    }
};

// With a null output pointer OpenSSL allocates the buffer itself, and it has to be released with
// OPENSSL_free. An empty result means the encoding failed, since even a name without entries
// encodes to two octets, 30 00.
OctetsCert EncoderNom(const X509_NAME* ANom) {
    unsigned char* LSortie = nullptr;
    int LTaille = i2d_X509_NAME(ANom, &LSortie);
    OctetsCert LResultat;
    if (LTaille > 0) LResultat.assign(LSortie, LSortie + LTaille);
    OPENSSL_free(LSortie);
    return LResultat;
}

// The caller frees the result, which is null when the octets do not decode. Decoding advances the
// pointer it is given, hence the local one.
X509_NAME* DecoderNom(const OctetsCert& ADER) {
    const unsigned char* LPointeur = ADER.data();
    return d2i_X509_NAME(nullptr, &LPointeur, static_cast<long>(ADER.size()));
}

// Short keys of the X.500 form, as the system writes them.
struct CleNom {
    const char* Cle;
    int Nid;
};
// Read in both directions: ObjetPourCle goes from key to attribute, ClePourNid from attribute to
// key. SN is the surname here, a serial number in a name being SERIALNUMBER.
const CleNom kClesNom[] = {
    {"CN", NID_commonName},
    {"O", NID_organizationName},
    {"OU", NID_organizationalUnitName},
    {"C", NID_countryName},
    {"L", NID_localityName},
    {"S", NID_stateOrProvinceName},
    {"ST", NID_stateOrProvinceName},
    {"STREET", NID_streetAddress},
    {"E", NID_pkcs9_emailAddress},
    {"DC", NID_domainComponent},
    {"T", NID_title},
    {"G", NID_givenName},
    {"SN", NID_surname},
    {"I", NID_initials},
    {"SERIALNUMBER", NID_serialNumber},
};

const char* ClePourNid(int ANid) {
    // S and ST name the same attribute. Both are accepted when reading, but only S is written, so
    // "ST=X" comes back as "S=X". A null result makes the caller write the dotted identifier.
    for (const auto& LCle : kClesNom)
        if (LCle.Nid == ANid && std::strcmp(LCle.Cle, "ST") != 0) return LCle.Cle;
    return nullptr;
}

std::string Oid(const ASN1_OBJECT* AObjet) {
    char LTampon[128];
    int LTaille = OBJ_obj2txt(LTampon, sizeof LTampon, AObjet, 1);
    return LTaille > 0 ? std::string(LTampon, static_cast<std::size_t>(LTaille)) : std::string();
}

// Name values are stored in several ASN.1 string types; converting them all to UTF-8 gives the
// rest of the code a single encoding. A failed conversion returns a negative length and yields an
// empty value, and freeing the null buffer is harmless.
std::string ValeurEntree(const X509_NAME_ENTRY* AEntree) {
    unsigned char* LUtf8 = nullptr;
    int LTaille = ASN1_STRING_to_UTF8(&LUtf8, X509_NAME_ENTRY_get_data(AEntree));
    std::string LValeur;
    if (LTaille > 0)
        LValeur.assign(reinterpret_cast<char*>(LUtf8), static_cast<std::size_t>(LTaille));
    OPENSSL_free(LUtf8);
    return LValeur;
}

// A value holding a separator or quote is quoted, quotes doubled.
std::string Citer(const std::string& AValeur) {
    // Empty values and values with a space at either end are quoted too, because DecouperNom trims
    // what is not quoted and the spaces would be lost on reading back. For example, a"b becomes
    // "a""b".
    if (AValeur.find_first_of(",+=\"\n<>#;") == std::string::npos && !AValeur.empty() &&
        AValeur.front() != ' ' && AValeur.back() != ' ')
        return AValeur;
    std::string LSortie = "\"";
    for (char LCar : AValeur) {
        if (LCar == '"') LSortie += '"';
        LSortie += LCar;
    }
    return LSortie + "\"";
}

// Writes the entries in their stored order; a caller wanting the opposite order reverses the name
// first, as NomEnTexte does.
std::string NomNatifEnTexte(const X509_NAME* ANom, FormeNom AForme) {
    const int LNombre = X509_NAME_entry_count(ANom);
    std::string LTexte;
    for (int i = 0; i < LNombre; ++i) {
        const X509_NAME_ENTRY* LEntree = X509_NAME_get_entry(ANom, i);
        const ASN1_OBJECT* LObjet = X509_NAME_ENTRY_get_object(LEntree);
        const char* LCle = AForme == FormeNom::X500 ? ClePourNid(OBJ_obj2nid(LObjet)) : nullptr;
        // Entries with the same set number belong to one part of the name and are joined by a plus
        // sign; a change of number starts a new part after a comma. DecouperNom relies on the same
        // two separators.
        if (i > 0)
            LTexte += X509_NAME_ENTRY_set(LEntree) ==
                              X509_NAME_ENTRY_set(X509_NAME_get_entry(ANom, i - 1))
                          ? " + "
                          : ", ";
        // The simple form keeps the values alone, so its text cannot be turned back into a name by
        // TexteEnNom, which needs a key before each value.
        if (AForme == FormeNom::Simple) {
            LTexte += Citer(ValeurEntree(LEntree));
            continue;
        }
        LTexte +=
            (LCle ? std::string(LCle) : (AForme == FormeNom::X500 ? "OID." : "") + Oid(LObjet));
        LTexte += '=';
        LTexte += Citer(ValeurEntree(LEntree));
    }
    return LTexte;
}

std::string Rogner(const std::string& ATexte) {
    std::size_t LDebut = ATexte.find_first_not_of(" \t");
    if (LDebut == std::string::npos) return {};
    std::size_t LFin = ATexte.find_last_not_of(" \t");
    return ATexte.substr(LDebut, LFin - LDebut + 1);
}

// One part of a name: its values, several when joined by '+'.
using PartieNom = std::vector<std::pair<std::string, std::string>>;

// Splits "K=V, K="V, W"; K=V + K=V" into its parts (quotes respected).
bool DecouperNom(const std::string& ATexte, std::vector<PartieNom>& AParts) {
    std::size_t i = 0;
    bool LJointe = false;  // the value follows a '+'
    const std::size_t n = ATexte.size();
    while (i < n) {
        while (i < n && (ATexte[i] == ' ' || ATexte[i] == '\t')) ++i;
        if (i >= n) break;
        std::size_t LEgal = ATexte.find('=', i);
        if (LEgal == std::string::npos) return false;
        std::string LCle = Rogner(ATexte.substr(i, LEgal - i));
        i = LEgal + 1;
        while (i < n && ATexte[i] == ' ') ++i;
        std::string LValeur;
        if (i < n && ATexte[i] == '"') {
            ++i;
            bool LFermee = false;
            while (i < n) {
                if (ATexte[i] == '"') {
                    // Two quotes in a row stand for one quote inside the value; a single one
                    // closes it. Separators met before the closing quote are ordinary characters.
                    if (i + 1 < n && ATexte[i + 1] == '"') {
                        LValeur += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    LFermee = true;
                    break;
                }
                LValeur += ATexte[i++];
            }
            if (!LFermee) return false;
            while (i < n && ATexte[i] == ' ') ++i;
            // After the closing quote only a separator or the end may follow, so K="V"W is refused
            // rather than cut short.
            if (i < n && ATexte[i] != ',' && ATexte[i] != ';' && ATexte[i] != '+') return false;
        } else {
            // An unquoted value runs to the next separator, and an equals sign inside it is kept:
            // "CN=a=b" gives the value a=b.
            std::size_t LFin = ATexte.find_first_of(",;+", i);
            if (LFin == std::string::npos) LFin = n;
            LValeur = Rogner(ATexte.substr(i, LFin - i));
            i = LFin;
        }
        // The separator is noted before being skipped, because it decides where the next value
        // goes, not this one.
        const bool LSuivanteJointe = i < n && ATexte[i] == '+';
        if (i < n) ++i;
        if (LCle.empty()) return false;
        // "CN=A+O=B, C=FR" gives two parts: CN=A opens the first, O=B joins it because LJointe is
        // set, and the comma clears LJointe so that C=FR opens the second.
        if (!LJointe) AParts.emplace_back();
        AParts.back().emplace_back(LCle, LValeur);
        LJointe = LSuivanteJointe;
    }
    // A plus sign at the end promises a value that never comes, so the text is refused. A final
    // comma or semicolon is accepted, and a blank text fails below for want of any part.
    if (LJointe) return false;
    return !AParts.empty();
}

ASN1_OBJECT* ObjetPourCle(const std::string& ACle) {
    std::string LMaj;
    for (char LCar : ACle) LMaj += static_cast<char>(LCar >= 'a' && LCar <= 'z' ? LCar - 32 : LCar);
    if (LMaj.rfind("OID.", 0) == 0) LMaj = LMaj.substr(4);
    for (const auto& LCle : kClesNom)
        if (LMaj == LCle.Cle) return OBJ_nid2obj(LCle.Nid);
    if (!LMaj.empty() && LMaj.find_first_not_of("0123456789.") == std::string::npos)
        return OBJ_txt2obj(LMaj.c_str(), 1);
    return nullptr;
}

const EVP_MD* Empreinte(AlgorithmeSignature AAlgorithme) {
    switch (AAlgorithme) {
        case AlgorithmeSignature::SHA1:
            return EVP_sha1();
        case AlgorithmeSignature::SHA256:
            return EVP_sha256();
        case AlgorithmeSignature::SHA384:
            return EVP_sha384();
        case AlgorithmeSignature::SHA512:
            return EVP_sha512();
    }
    return nullptr;
}

// Certificate times are in UTC, so timegm is used; mktime would shift them by the local time zone.
// A missing or unreadable time gives 0, which cannot be told apart from 1 January 1970.
std::time_t TempsAsn1(const ASN1_TIME* ATemps) {
    struct tm LTemps {};
    if (!ATemps || ASN1_TIME_to_tm(ATemps, &LTemps) != 1) return 0;
    return timegm(&LTemps);
}

}  // namespace

// Takes over both references without adding any; ACle may be null for a certificate whose private
// key is not held.
CertificatX509::CertificatX509(X509* ACertificat, EVP_PKEY* ACle)
    : FCertificat(ACertificat), FCle(ACle) {}

CertificatX509::~CertificatX509() {
    X509_free(FCertificat);
    EVP_PKEY_free(FCle);
}

std::shared_ptr<CertificatX509> CertificatX509::DepuisDER(const OctetsCert& AOctets) {
    const unsigned char* LPointeur = AOctets.data();
    X509* LCertificat = d2i_X509(nullptr, &LPointeur, static_cast<long>(AOctets.size()));
    // The whole buffer must have been consumed: a certificate followed by other octets is not
    // accepted as one, and the buffer is then tried as PKCS#7.
    if (LCertificat && LPointeur == AOctets.data() + AOctets.size())
        return std::make_shared<CertificatX509>(LCertificat, nullptr);
    X509_free(LCertificat);
    LPointeur = AOctets.data();
    PKCS7* LPaquet = d2i_PKCS7(nullptr, &LPointeur, static_cast<long>(AOctets.size()));
    std::shared_ptr<CertificatX509> LResultat;
    if (LPaquet && PKCS7_type_is_signed(LPaquet) && LPaquet->d.sign && LPaquet->d.sign->cert &&
        sk_X509_num(LPaquet->d.sign->cert) > 0) {
        // The first certificate of the packet is taken, whatever others follow. The packet owns
        // it, so a reference is added before PKCS7_free drops the packet's own.
        X509* LPremier = sk_X509_value(LPaquet->d.sign->cert, 0);
        X509_up_ref(LPremier);
        LResultat = std::make_shared<CertificatX509>(LPremier, nullptr);
    }
    PKCS7_free(LPaquet);
    if (!LResultat) Echec(CRYPT_E_ASN1_BADTAG);
    return LResultat;
}

std::vector<std::shared_ptr<CertificatX509>> CertificatX509::DepuisPEM(const std::string& ATexte) {
    std::vector<std::shared_ptr<CertificatX509>> LListe;
    BioMemoire LBio(BIO_new_mem_buf(ATexte.data(), static_cast<int>(ATexte.size())));
    // Reads one certificate per turn until none is found, so the order of the text is kept. The
    // end of the text is itself an error for OpenSSL, which is why the queue is cleared
    // afterwards. A damaged block also ends the loop, and the certificates read before it are
    // still returned.
    while (X509* LCertificat = PEM_read_bio_X509(LBio.Bio, nullptr, nullptr, nullptr))
        LListe.push_back(std::make_shared<CertificatX509>(LCertificat, nullptr));
    ERR_clear_error();
    return LListe;
}

bool CertificatX509::DepuisPKCS12(const OctetsCert& AOctets, const std::string& AMotDePasse,
                                  std::shared_ptr<CertificatX509>& ACertificat,
                                  std::vector<std::shared_ptr<CertificatX509>>& AAutres) {
    const unsigned char* LPointeur = AOctets.data();
    PKCS12* LPaquet = d2i_PKCS12(nullptr, &LPointeur, static_cast<long>(AOctets.size()));
    if (!LPaquet) return Echec(CRYPT_E_ASN1_BADTAG);
    EVP_PKEY* LCle = nullptr;
    X509* LCertificat = nullptr;
    STACK_OF(X509)* LAutres = nullptr;
    const bool LLu = PKCS12_parse(LPaquet, AMotDePasse.c_str(), &LCle, &LCertificat, &LAutres) == 1;
    PKCS12_free(LPaquet);
    // A packet that decodes but holds no certificate is reported with the same code as a wrong
    // password. ACertificat and AAutres are left untouched on every failure.
    if (!LLu || !LCertificat) {
        EVP_PKEY_free(LCle);
        X509_free(LCertificat);
        sk_X509_pop_free(LAutres, X509_free);
        return Echec(ERROR_INVALID_PASSWORD);
    }
    ACertificat = std::make_shared<CertificatX509>(LCertificat, LCle);
    AAutres.clear();
    // OpenSSL returns -1 as the size of a null stack, so a packet without further certificates
    // skips the loop. Each certificate kept gets its own reference, since freeing the stack
    // releases the one it held.
    for (int i = 0; i < sk_X509_num(LAutres); ++i) {
        X509* LAutre = sk_X509_value(LAutres, i);
        X509_up_ref(LAutre);
        AAutres.push_back(std::make_shared<CertificatX509>(LAutre, nullptr));
    }
    sk_X509_pop_free(LAutres, X509_free);
    return true;
}

OctetsCert CertificatX509::DER() const {
    unsigned char* LSortie = nullptr;
    int LTaille = i2d_X509(FCertificat, &LSortie);
    OctetsCert LResultat;
    if (LTaille > 0) LResultat.assign(LSortie, LSortie + LTaille);
    OPENSSL_free(LSortie);
    return LResultat;
}

std::string CertificatX509::PEM() const {
    BioMemoire LBio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(LBio.Bio, FCertificat);
    return LBio.Texte();
}

// Gives the key as unencrypted PKCS#8, or nothing when no key is held. The intermediate buffer is
// wiped before being freed; the returned copy is the caller's to protect.
OctetsCert CertificatX509::CleDER() const {
    OctetsCert LResultat;
    if (!FCle) return LResultat;
    PKCS8_PRIV_KEY_INFO* LInfo = EVP_PKEY2PKCS8(FCle);
    unsigned char* LSortie = nullptr;
    int LTaille = LInfo ? i2d_PKCS8_PRIV_KEY_INFO(LInfo, &LSortie) : 0;
    if (LTaille > 0) LResultat.assign(LSortie, LSortie + LTaille);
    OPENSSL_clear_free(LSortie, LTaille > 0 ? static_cast<std::size_t>(LTaille) : 0);
    PKCS8_PRIV_KEY_INFO_free(LInfo);
    return LResultat;
}

std::string CertificatX509::ClePEM() const {
    if (!FCle) return {};
    BioMemoire LBio(BIO_new(BIO_s_mem()));
    // The null cipher means that the key is written without encryption.
    PEM_write_bio_PrivateKey(LBio.Bio, FCle, nullptr, nullptr, 0, nullptr, nullptr);
    return LBio.Texte();
}

bool CertificatX509::ChargerCle(const OctetsCert& AOctets) {
    const unsigned char* LPointeur = AOctets.data();
    EVP_PKEY* LCle = d2i_AutoPrivateKey(nullptr, &LPointeur, static_cast<long>(AOctets.size()));
    if (!LCle) return Echec(NTE_BAD_KEY);
    // The new key is accepted only if it matches the public key of the certificate, and the old
    // one is freed only after that check, so a refused key leaves the object as it was.
    if (X509_check_private_key(FCertificat, LCle) != 1) {
        EVP_PKEY_free(LCle);
        return Echec(NTE_BAD_KEY);
    }
    EVP_PKEY_free(FCle);
    FCle = LCle;
    return true;
}

std::string CertificatX509::Sujet(FormeNom AForme) const {
    return NomNatifEnTexte(X509_get_subject_name(FCertificat), AForme);
}

std::string CertificatX509::Emetteur(FormeNom AForme) const {
    return NomNatifEnTexte(X509_get_issuer_name(FCertificat), AForme);
}

OctetsCert CertificatX509::SujetDER() const {
    return EncoderNom(X509_get_subject_name(FCertificat));
}
OctetsCert CertificatX509::EmetteurDER() const {
    return EncoderNom(X509_get_issuer_name(FCertificat));
}

std::time_t CertificatX509::DebutValidite() const {
    return TempsAsn1(X509_get0_notBefore(FCertificat));
}
std::time_t CertificatX509::FinValidite() const {
    return TempsAsn1(X509_get0_notAfter(FCertificat));
}

OctetsCert CertificatX509::EmpreinteSha1() const {
    OctetsCert LEmpreinte(20);
    unsigned int LTaille = 0;
    // LTaille is the length really written, 20 on success; a failure sets it to 0 and the result
    // comes back empty.
    if (X509_digest(FCertificat, EVP_sha1(), LEmpreinte.data(), &LTaille) != 1) LTaille = 0;
    LEmpreinte.resize(LTaille);
    return LEmpreinte;
}

OctetsCert CertificatX509::NumeroSerie() const {
    const ASN1_INTEGER* LSerie = X509_get0_serialNumber(FCertificat);
    // The DER content (two's complement, big-endian, with its sign byte).
    unsigned char* LSortie = nullptr;
    int LTaille = i2d_ASN1_INTEGER(LSerie, &LSortie);
    OctetsCert LResultat;
    if (LTaille > 2) {
        // Skip the tag and the length octets.
        int LDebut = 2;
        // A length octet with its high bit set gives, in its low seven bits, how many length
        // octets follow: 0x81 means one more, so the content starts at 3 instead of 2.
        if (LSortie[1] & 0x80) LDebut += LSortie[1] & 0x7F;
        LResultat.assign(LSortie + LDebut, LSortie + LTaille);
    }
    OPENSSL_free(LSortie);
    // Returned with the least significant octet first. The serial number 0x80 is encoded 02 02 00
    // 80, its content is 00 80, and the result is 80 00, sign octet included.
    return OctetsCert(LResultat.rbegin(), LResultat.rend());
}

// Returns the first octet of the key usage extension, where the first usage is the high bit:
// digitalSignature is 0x80 and keyCertSign 0x04. An extension that is absent or cannot be read
// gives -1, distinct from 0, which is an extension granting nothing in that octet.
int CertificatX509::OctetUsagesCle() const {
    const ASN1_BIT_STRING* LUsages = static_cast<ASN1_BIT_STRING*>(
        X509_get_ext_d2i(FCertificat, NID_key_usage, nullptr, nullptr));
    if (!LUsages) return -1;
    int LOctet = ASN1_STRING_length(LUsages) > 0 ? ASN1_STRING_get0_data(LUsages)[0] : 0;
    ASN1_BIT_STRING_free(const_cast<ASN1_BIT_STRING*>(LUsages));
    return LOctet;
}

std::vector<std::string> CertificatX509::UsagesEtendus() const {
    std::vector<std::string> LOids;
    auto* LUsages = static_cast<EXTENDED_KEY_USAGE*>(
        X509_get_ext_d2i(FCertificat, NID_ext_key_usage, nullptr, nullptr));
    // No extension gives an empty list, which callers should read as "no restriction stated"
    // rather than "no usage allowed".
    if (!LUsages) return LOids;
    for (int i = 0; i < sk_ASN1_OBJECT_num(LUsages); ++i)
        LOids.push_back(Oid(sk_ASN1_OBJECT_value(LUsages, i)));
    EXTENDED_KEY_USAGE_free(LUsages);
    return LOids;
}

bool CertificatX509::AutoSigne() const {
    // The argument 1 asks for the signature to be checked with the certificate's own key, beyond
    // comparing subject and issuer. An error in the check counts as not self-signed.
    return X509_self_signed(FCertificat, 1) == 1;
}

bool CertificatX509::Signer(AlgorithmeSignature AAlgorithme, const OctetsCert& ADonnees,
                            OctetsCert& ASignature) const {
    // Cleared before the data is read, so ASignature must not be the same vector as ADonnees.
    ASignature.clear();
    if (!FCle) return Echec(NTE_NO_KEY);
    EVP_MD_CTX* LContexte = EVP_MD_CTX_new();
    EVP_PKEY_CTX* LCtxCle = nullptr;
    std::size_t LTaille = 0;
    bool LOk = LContexte &&
               EVP_DigestSignInit(LContexte, &LCtxCle, Empreinte(AAlgorithme), nullptr, FCle) == 1;
    if (LOk && EVP_PKEY_get_base_id(FCle) == EVP_PKEY_RSA)
        LOk = EVP_PKEY_CTX_set_rsa_padding(LCtxCle, RSA_PKCS1_PADDING) == 1;
    // The first call, without a buffer, only asks for the largest size. The second may write less,
    // as ECDSA signatures vary in length, so the vector is cut to the size it reports.
    LOk =
        LOk && EVP_DigestSign(LContexte, nullptr, &LTaille, ADonnees.data(), ADonnees.size()) == 1;
    if (LOk) {
        ASignature.resize(LTaille);
        LOk = EVP_DigestSign(LContexte, ASignature.data(), &LTaille, ADonnees.data(),
                             ADonnees.size()) == 1;
        ASignature.resize(LOk ? LTaille : 0);
    }
    EVP_MD_CTX_free(LContexte);
    return LOk ? true : Echec(NTE_BAD_KEY);
}

bool CertificatX509::VerifierSignature(AlgorithmeSignature AAlgorithme, const OctetsCert& ADonnees,
                                       const OctetsCert& ASignature) const {
    // The public key is borrowed from the certificate and must not be freed here, unlike the
    // context.
    EVP_PKEY* LPublique = X509_get0_pubkey(FCertificat);
    if (!LPublique) return Echec(NTE_BAD_KEY);
    EVP_MD_CTX* LContexte = EVP_MD_CTX_new();
    EVP_PKEY_CTX* LCtxCle = nullptr;
    bool LOk = LContexte && EVP_DigestVerifyInit(LContexte, &LCtxCle, Empreinte(AAlgorithme),
                                                 nullptr, LPublique) == 1;
    if (LOk && EVP_PKEY_get_base_id(LPublique) == EVP_PKEY_RSA)
        LOk = EVP_PKEY_CTX_set_rsa_padding(LCtxCle, RSA_PKCS1_PADDING) == 1;
    // OpenSSL returns 0 for a signature that does not match and a negative number for some errors;
    // only 1 is a success.
    LOk = LOk && EVP_DigestVerify(LContexte, ASignature.data(), ASignature.size(), ADonnees.data(),
                                  ADonnees.size()) == 1;
    EVP_MD_CTX_free(LContexte);
    return LOk ? true : Echec(NTE_BAD_SIGNATURE);
}

namespace {

// Shared by Chiffrer and Dechiffrer, with the direction chosen by AChiffrer. The padding call
// fails for a key that is not RSA. The input must fit in one RSA block: with a 2048-bit key, at
// most 245 octets can be encrypted with PKCS#1 padding. ASortie is cleared first, so it must not
// be the input vector.
bool ChiffrementRSA(EVP_PKEY* ACle, bool AChiffrer, bool AOaep, const OctetsCert& AEntree,
                    OctetsCert& ASortie) {
    ASortie.clear();
    EVP_PKEY_CTX* LContexte = EVP_PKEY_CTX_new(ACle, nullptr);
    bool LOk =
        LContexte &&
        (AChiffrer ? EVP_PKEY_encrypt_init(LContexte) : EVP_PKEY_decrypt_init(LContexte)) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(LContexte,
                                     AOaep ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING) == 1;
    std::size_t LTaille = 0;
    auto Operer = [&](unsigned char* ASortieBrute, std::size_t* ATaille) {
        return AChiffrer ? EVP_PKEY_encrypt(LContexte, ASortieBrute, ATaille, AEntree.data(),
                                            AEntree.size())
                         : EVP_PKEY_decrypt(LContexte, ASortieBrute, ATaille, AEntree.data(),
                                            AEntree.size());
    };
    LOk = LOk && Operer(nullptr, &LTaille) == 1;
    if (LOk) {
        // When decrypting, the first size is only an upper bound: with a 2048-bit key and a
        // 32-octet clear text, the vector grows to 256 and is then cut to 32.
        ASortie.resize(LTaille);
        LOk = Operer(ASortie.data(), &LTaille) == 1;
        ASortie.resize(LOk ? LTaille : 0);
    }
    EVP_PKEY_CTX_free(LContexte);
    return LOk ? true : Echec(NTE_BAD_DATA);
}

}  // namespace

bool CertificatX509::Chiffrer(const OctetsCert& AClair, bool AOaep, OctetsCert& AChiffre) const {
    EVP_PKEY* LPublique = X509_get0_pubkey(FCertificat);
    if (!LPublique) return Echec(NTE_BAD_KEY);
    return ChiffrementRSA(LPublique, true, AOaep, AClair, AChiffre);
}

bool CertificatX509::Dechiffrer(const OctetsCert& AChiffre, bool AOaep, OctetsCert& AClair) const {
    if (!FCle) return Echec(NTE_NO_KEY);
    return ChiffrementRSA(FCle, false, AOaep, AChiffre, AClair);
}

std::string NomEnTexte(const OctetsCert& ANomDER, FormeNom AForme, bool AInverse) {
    X509_NAME* LNom = DecoderNom(ANomDER);
    if (!LNom) return {};
    if (AInverse) {
        // The same parts, last first; the values of a part stay together, in
        // their order.
        X509_NAME* LInverse = X509_NAME_new();
        const int LNombre = X509_NAME_entry_count(LNom);
        // Walks back one part at a time, LDebut and LFin framing the entries with the same set
        // number. With sets 0, 1, 1, 2 it copies entry 3, then entries 1 and 2, then entry 0. In
        // each part the first entry opens a new set and the others join it. The entries are
        // duplicated, so the source name can be freed afterwards.
        for (int LFin = LNombre; LFin > 0;) {
            const int LEnsemble = X509_NAME_ENTRY_set(X509_NAME_get_entry(LNom, LFin - 1));
            int LDebut = LFin - 1;
            while (LDebut > 0 &&
                   X509_NAME_ENTRY_set(X509_NAME_get_entry(LNom, LDebut - 1)) == LEnsemble)
                --LDebut;
            for (int i = LDebut; i < LFin; ++i)
                X509_NAME_add_entry(LInverse, X509_NAME_get_entry(LNom, i), -1,
                                    i == LDebut ? 0 : -1);
            LFin = LDebut;
        }
        X509_NAME_free(LNom);
        LNom = LInverse;
    }
    std::string LTexte = NomNatifEnTexte(LNom, AForme);
    X509_NAME_free(LNom);
    return LTexte;
}

bool TexteEnNom(const std::string& ATexte, bool AInverse, OctetsCert& ANomDER) {
    std::vector<PartieNom> LParts;
    if (!DecouperNom(ATexte, LParts)) return Echec(CRYPT_E_BAD_ENCODE);
    // Only the order of the parts changes; values joined by a plus sign keep theirs, as in
    // NomEnTexte.
    if (AInverse) std::reverse(LParts.begin(), LParts.end());
    X509_NAME* LNom = X509_NAME_new();
    bool LOk = LNom != nullptr;
    for (const PartieNom& LPartie : LParts) {
        for (std::size_t v = 0; LOk && v < LPartie.size(); ++v) {
            const auto& [LCle, LValeur] = LPartie[v];
            ASN1_OBJECT* LObjet = ObjetPourCle(LCle);
            // Set 0 opens a new part; -1 adds the value to the part before.
            LOk = LObjet && X509_NAME_add_entry_by_OBJ(
                                LNom, LObjet, MBSTRING_UTF8,
                                reinterpret_cast<const unsigned char*>(LValeur.data()),
                                static_cast<int>(LValeur.size()), -1, v == 0 ? 0 : -1) == 1;
            ASN1_OBJECT_free(LObjet);
        }
        if (!LOk) break;
    }
    // ANomDER is written only on success; a refused text leaves its previous content.
    if (LOk) ANomDER = EncoderNom(LNom);
    X509_NAME_free(LNom);
    return LOk ? true : Echec(CRYPT_E_BAD_ENCODE);
}

// X509_NAME_cmp compares a normalised form in which letter case and repeated spaces do not count,
// so two names can be equal with different octets. A name that does not decode is equal to
// nothing, not even itself.
bool NomsEgaux(const OctetsCert& A, const OctetsCert& B) {
    X509_NAME* LA = DecoderNom(A);
    X509_NAME* LB = DecoderNom(B);
    bool LEgaux = LA && LB && X509_NAME_cmp(LA, LB) == 0;
    X509_NAME_free(LA);
    X509_NAME_free(LB);
    return LEgaux;
}

// Makes a new RSA key and a certificate for it. Without AEmetteur the certificate is its own
// issuer and signs itself; otherwise AEmetteur must hold its private key, since that key signs.
std::shared_ptr<CertificatX509> FabriquerCertificat(const DemandeCertificat& ADemande,
                                                    const CertificatX509* AEmetteur) {
    EVP_PKEY* LCle = EVP_RSA_gen(static_cast<unsigned>(ADemande.BitsCle));
    X509* LCertificat = X509_new();
    if (!LCle || !LCertificat) {
        EVP_PKEY_free(LCle);
        X509_free(LCertificat);
        Echec(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // From here the result owns the certificate and the key, so the failures below need not free
    // them.
    auto LResultat = std::make_shared<CertificatX509>(LCertificat, LCle);
    // An empty subject is allowed: such a certificate is named by its
    // alternative names alone.
    OctetsCert LSujet;
    bool LOk = ADemande.Sujet.empty() || TexteEnNom(ADemande.Sujet, false, LSujet);
    X509_NAME* LNom = !LOk                     ? nullptr
                      : ADemande.Sujet.empty() ? X509_NAME_new()
                                               : DecoderNom(LSujet);
    // Version numbers start at 0, so 2 means version 3, needed for extensions. The names are
    // copied into the certificate, which allows LNom to be freed just after. The public key has to
    // be set before the extensions, because the subject key identifier is a hash of it.
    LOk = LNom && X509_set_version(LCertificat, 2) == 1 &&
          ASN1_INTEGER_set_int64(X509_get_serialNumber(LCertificat), ADemande.NumeroSerie) == 1 &&
          X509_set_subject_name(LCertificat, LNom) == 1 &&
          X509_set_issuer_name(LCertificat,
                               AEmetteur ? X509_get_subject_name(AEmetteur->Natif()) : LNom) == 1 &&
          ASN1_TIME_set(X509_getm_notBefore(LCertificat), ADemande.Debut) != nullptr &&
          ASN1_TIME_set(X509_getm_notAfter(LCertificat), ADemande.Fin) != nullptr &&
          X509_set_pubkey(LCertificat, LCle) == 1;
    X509_NAME_free(LNom);
    X509V3_CTX LCtx;
    X509V3_set_ctx_nodb(&LCtx);
    X509V3_set_ctx(&LCtx, AEmetteur ? AEmetteur->Natif() : LCertificat, LCertificat, nullptr,
                   nullptr, 0);
    // Does nothing once a step has failed or when the value is empty, so the calls below can
    // follow one another without tests and an empty list adds no extension.
    auto Ajouter = [&](int ANid, const std::string& AValeur) {
        if (!LOk || AValeur.empty()) return;
        X509_EXTENSION* LExt = X509V3_EXT_conf_nid(nullptr, &LCtx, ANid, AValeur.c_str());
        LOk = LExt && X509_add_ext(LCertificat, LExt, -1) == 1;
        X509_EXTENSION_free(LExt);
    };
    Ajouter(NID_basic_constraints, ADemande.Autorite ? "critical,CA:TRUE" : "CA:FALSE");
    Ajouter(NID_subject_key_identifier, "hash");
    // The identifier is copied from the issuer's certificate; with "always", an issuer that has
    // none makes the whole operation fail.
    if (AEmetteur) Ajouter(NID_authority_key_identifier, "keyid:always");
    std::string LNoms;
    // All the alternative names go into one extension, so they are gathered in one string: the DNS
    // names a and b give "DNS:a,DNS:b".
    for (const auto& LDns : ADemande.NomsDns) LNoms += (LNoms.empty() ? "DNS:" : ",DNS:") + LDns;
    for (const auto& LIp : ADemande.AdressesIp) LNoms += (LNoms.empty() ? "IP:" : ",IP:") + LIp;
    Ajouter(NID_subject_alt_name, LNoms);
    // A negative value adds no extension, matching the -1 returned by the reader of the same name.
    if (LOk && ADemande.OctetUsagesCle >= 0) {
        ASN1_BIT_STRING* LUsages = ASN1_BIT_STRING_new();
        // Bit 0 of an ASN.1 bit string is the high bit of its first octet. 0xA0 therefore sets
        // bits 0 and 2, digitalSignature and keyEncipherment.
        for (int LBit = 0; LBit < 8 && LOk; ++LBit)
            if (ADemande.OctetUsagesCle & (0x80 >> LBit))
                LOk = ASN1_BIT_STRING_set_bit(LUsages, LBit, 1) == 1;
        LOk = LOk &&
              X509_add1_ext_i2d(LCertificat, NID_key_usage, LUsages, 1, X509V3_ADD_DEFAULT) == 1;
        ASN1_BIT_STRING_free(LUsages);
    }
    std::string LEtendus;
    for (const auto& LUsage : ADemande.UsagesEtendus)
        LEtendus += (LEtendus.empty() ? "" : ",") + LUsage;
    Ajouter(NID_ext_key_usage, LEtendus);
    // Signing comes last because the signature covers all the fields and extensions. X509_sign
    // returns the signature's size, hence the test against 0 and not 1.
    LOk =
        LOk && X509_sign(LCertificat, AEmetteur ? AEmetteur->CleNative() : LCle, EVP_sha256()) > 0;
    if (!LOk) {
        Echec(CRYPT_E_BAD_ENCODE);
        return nullptr;
    }
    return LResultat;
}

}  // namespace vx::plateforme
