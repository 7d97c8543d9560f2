/*
 * Runs one side of a TLS session through OpenSSL without touching a socket. Recevoir only stores
 * the peer's bytes; Negocier and Dechiffrer then pass the whole records to the input memory
 * buffer, make their library call and let Vider append what the library wrote to the caller's
 * output. Creer must succeed first, Negocier then runs until SEC_E_OK, and data can flow until
 * Arreter. Failures of the library's steps go through Erreur, which turns the library's state into
 * a status and keeps its text. All steps share the one Etat, and nothing here locks it.
 */
#include "platform/tls/SessionTLS.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/octets/GrandBoutiste.h"

namespace vx::plateforme {

// Belongs to a single session: Contexte is made for it in Creer and shared with no other.
struct SessionTLS::Etat {
    SSL_CTX* Contexte = nullptr;
    SSL* Session = nullptr;
    // Views: SSL_set_bio handed both to Session, whose SSL_free frees them.
    BIO* Entree = nullptr;
    BIO* Sortie = nullptr;
    // Set by Arreter and not cleared again: from then on Negocier waits for the peer's close
    // notice instead of shaking hands.
    bool ArretDemande = false;
    // Received bytes not yet handed to the library: only whole records are,
    // so that a step either uses a record or leaves the bytes untouched.
    std::vector<std::uint8_t> Recus;
    // Both calls accept null, so a state that Creer abandoned halfway is released here too.
    ~Etat() {
        SSL_free(Session);
        SSL_CTX_free(Contexte);
    }
};

namespace {

struct Version {
    std::uint32_t BitServeur, BitClient;
    int Numero;
};
// Must stay in ascending order: Creer takes the first enabled row as the minimum and the last as
// the maximum. A client with 0x800 and 0x2000 set gets TLS1_2_VERSION to TLS1_3_VERSION.
const Version kVersions[] = {
    {SP_PROT_TLS1_0_SERVER, SP_PROT_TLS1_0_CLIENT, TLS1_VERSION},
    {SP_PROT_TLS1_1_SERVER, SP_PROT_TLS1_1_CLIENT, TLS1_1_VERSION},
    {SP_PROT_TLS1_2_SERVER, SP_PROT_TLS1_2_CLIENT, TLS1_2_VERSION},
    {SP_PROT_TLS1_3_SERVER, SP_PROT_TLS1_3_CLIENT, TLS1_3_VERSION},
};

// Sixteen bytes hold an IPv6 address, the larger of the two forms. Only a complete address in text
// form counts; anything else is treated as a host name.
bool EstAdresseIp(const std::string& ANom) {
    unsigned char LTampon[16];
    return inet_pton(AF_INET, ANom.c_str(), LTampon) == 1 ||
           inet_pton(AF_INET6, ANom.c_str(), LTampon) == 1;
}

// Groups the library's verification results by what a caller can tell the user: wrong dates, wrong
// name, no path to a trusted authority, or another certificate problem.
StatutSecurite StatutVerification(long AResultat) {
    switch (AResultat) {
        case X509_V_OK:
            return SEC_E_ILLEGAL_MESSAGE;
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID:
            return SEC_E_CERT_EXPIRED;
        case X509_V_ERR_HOSTNAME_MISMATCH:
        case X509_V_ERR_IP_ADDRESS_MISMATCH:
            return SEC_E_WRONG_PRINCIPAL;
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        case X509_V_ERR_CERT_UNTRUSTED:
            return SEC_E_UNTRUSTED_ROOT;
        default:
            return SEC_E_CERT_UNKNOWN;
    }
}

}  // namespace

std::unique_ptr<SessionTLS> SessionTLS::Creer(const IdentiteTLS& AIdentite,
                                              StatutSecurite& AStatut) {
    std::unique_ptr<SessionTLS> LSession(new SessionTLS(AIdentite.Client));
    LSession->FEtat = std::make_unique<Etat>();
    Etat& LEtat = *LSession->FEtat;
    int LMin = 0, LMax = 0;
    for (const auto& LVersion : kVersions) {
        if (!(AIdentite.Protocoles & (AIdentite.Client ? LVersion.BitClient : LVersion.BitServeur)))
            continue;
        // Zero stands for "no version found yet", so LMin is written once while LMax follows every
        // match.
        if (!LMin) LMin = LVersion.Numero;
        LMax = LVersion.Numero;
    }
    if (!LMin) {
        AStatut = SEC_E_ALGORITHM_MISMATCH;
        return nullptr;
    }
    const bool LAvecCertificat = AIdentite.Certificat != nullptr;
    // A client may go without a certificate, a server may not; for either side a certificate
    // without its private key is refused.
    if ((!AIdentite.Client && !LAvecCertificat) ||
        (LAvecCertificat && !AIdentite.Certificat->AClePrivee())) {
        AStatut = SEC_E_NO_CREDENTIALS;
        return nullptr;
    }
    LEtat.Contexte = SSL_CTX_new(AIdentite.Client ? TLS_client_method() : TLS_server_method());
    // Set ahead of the library calls, so that a null return without a status of its own reports an
    // internal error.
    AStatut = SEC_E_INTERNAL_ERROR;
    if (!LEtat.Contexte) return nullptr;
    SSL_CTX_set_min_proto_version(LEtat.Contexte, LMin);
    SSL_CTX_set_max_proto_version(LEtat.Contexte, LMax);
    // Versions below 1.2 need the lowest security level of the library.
    if (LMin < TLS1_2_VERSION) SSL_CTX_set_security_level(LEtat.Contexte, 0);
    // No session is ever resumed: no tickets to send or keep.
    SSL_CTX_set_num_tickets(LEtat.Contexte, 0);
    // The ticket count above governs TLS 1.3; SSL_OP_NO_TICKET is what turns tickets off for the
    // earlier versions. Renegotiation exists only up to 1.2, and refusing it keeps a handshake
    // from restarting in the middle of the data.
    SSL_CTX_set_options(LEtat.Contexte, SSL_OP_NO_TICKET | SSL_OP_NO_RENEGOTIATION);
    if (LAvecCertificat) {
        // The certificate goes first: the library then checks the key against it, and a key of
        // another certificate fails here rather than during the handshake.
        if (SSL_CTX_use_certificate(LEtat.Contexte, AIdentite.Certificat->Natif()) != 1 ||
            SSL_CTX_use_PrivateKey(LEtat.Contexte, AIdentite.Certificat->CleNative()) != 1) {
            ERR_clear_error();
            AStatut = SEC_E_NO_CREDENTIALS;
            return nullptr;
        }
        for (const auto& LMaillon : AIdentite.Chaine)
            SSL_CTX_add1_chain_cert(LEtat.Contexte, LMaillon->Natif());
    }
    if (AIdentite.Client) {
        // The store belongs to the context and must not be freed here. No default authorities are
        // loaded, so with an empty Autorites no server chain can be verified.
        X509_STORE* LAutorites = SSL_CTX_get_cert_store(LEtat.Contexte);
        for (const auto& LAutorite : AIdentite.Autorites)
            X509_STORE_add_cert(LAutorites, LAutorite->Natif());
        // Errors left by the additions would otherwise still be in the queue when a later step
        // looks there.
        ERR_clear_error();
        SSL_CTX_set_verify(LEtat.Contexte, SSL_VERIFY_PEER, nullptr);
    }
    LEtat.Session = SSL_new(LEtat.Contexte);
    LEtat.Entree = BIO_new(BIO_s_mem());
    LEtat.Sortie = BIO_new(BIO_s_mem());
    if (!LEtat.Session || !LEtat.Entree || !LEtat.Sortie) {
        // Session does not own the buffers before SSL_set_bio, and ~Etat does not free them, so
        // this path has to.
        BIO_free(LEtat.Entree);
        BIO_free(LEtat.Sortie);
        return nullptr;
    }
    // An empty input buffer means "wait for more", not end of stream.
    BIO_set_mem_eof_return(LEtat.Entree, -1);
    SSL_set_bio(LEtat.Session, LEtat.Entree, LEtat.Sortie);
    if (AIdentite.Client) {
        SSL_set_connect_state(LEtat.Session);
        if (!AIdentite.NomServeur.empty()) {
            bool LOk;
            if (EstAdresseIp(AIdentite.NomServeur)) {
                // An address is only checked against the certificate: the server name extension
                // carries host names, not literal addresses.
                LOk = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(LEtat.Session),
                                                    AIdentite.NomServeur.c_str()) == 1;
            } else {
                // Two separate settings: the first is the name checked in the certificate, the
                // second the name sent to the server so that it can choose its certificate.
                LOk = SSL_set1_host(LEtat.Session, AIdentite.NomServeur.c_str()) == 1 &&
                      SSL_set_tlsext_host_name(LEtat.Session, AIdentite.NomServeur.c_str()) == 1;
            }
            if (!LOk) {
                ERR_clear_error();
                AStatut = SEC_E_WRONG_PRINCIPAL;
                return nullptr;
            }
        }
    } else {
        SSL_set_accept_state(LEtat.Session);
    }
    AStatut = SEC_E_OK;
    return LSession;
}

SessionTLS::SessionTLS(bool AClient) : FClient(AClient) {}
SessionTLS::~SessionTLS() = default;

void SessionTLS::Recevoir(const std::uint8_t* AOctets, std::size_t ATaille) {
    FEtat->Recus.insert(FEtat->Recus.end(), AOctets, AOctets + ATaille);
}

// Adds the bytes still held in Recus to those handed over that the library has not read.
std::size_t SessionTLS::OctetsNonTraites() const {
    return FEtat->Recus.size() + BIO_ctrl_pending(FEtat->Entree);
}

// Walks the headers to find where the last whole record ends. With 30 bytes received and a first
// length of 16, that record takes 5 + 16 = 21 bytes; the 9 left hold a header but not its body, so
// 21 are handed over and 9 stay.
bool SessionTLS::TransmettreRecords() {
    // A record: type, version (2 bytes), length (2 bytes), then its body.
    std::size_t LFin = 0;
    const auto& LRecus = FEtat->Recus;
    while (LRecus.size() - LFin >= 5) {
        const std::size_t LTaille = 5 + std::size_t{GrandBoutiste::Lire16(&LRecus[LFin + 3])};
        if (LRecus.size() - LFin < LTaille) break;
        LFin += LTaille;
    }
    // Even without a new whole record, the library may have left bytes of an earlier step unread,
    // and these are still work to do.
    if (LFin == 0) return BIO_ctrl_pending(FEtat->Entree) > 0;
    BIO_write(FEtat->Entree, LRecus.data(), static_cast<int>(LFin));
    FEtat->Recus.erase(FEtat->Recus.begin(),
                       FEtat->Recus.begin() + static_cast<std::ptrdiff_t>(LFin));
    return true;
}

// Appends after what ASortie already holds, then trims to the count really read; with nothing
// pending ASortie is unchanged.
void SessionTLS::Vider(std::vector<std::uint8_t>& ASortie) {
    std::size_t LTaille = BIO_ctrl_pending(FEtat->Sortie);
    if (!LTaille) return;
    std::size_t LDebut = ASortie.size();
    ASortie.resize(LDebut + LTaille);
    int LLu = BIO_read(FEtat->Sortie, ASortie.data() + LDebut, static_cast<int>(LTaille));
    ASortie.resize(LDebut + (LLu > 0 ? static_cast<std::size_t>(LLu) : 0));
}

// Must run before anything clears the error queue, since SSL_get_error and the detail text both
// depend on it.
StatutSecurite SessionTLS::Erreur(int AResultat) {
    const int LCode = SSL_get_error(FEtat->Session, AResultat);
    const long LVerification = SSL_get_verify_result(FEtat->Session);
    char LTexte[256] = "";
    unsigned long LErreur = ERR_peek_error();
    if (LErreur) ERR_error_string_n(LErreur, LTexte, sizeof LTexte);
    FDetail = LVerification != X509_V_OK ? X509_verify_cert_error_string(LVerification) : LTexte;
    // The queue belongs to the thread, not the session: an entry left here could make the next
    // call's SSL_get_error report a failure.
    ERR_clear_error();
    // Comes before the tests on LCode because a refused certificate also shows as SSL_ERROR_SSL
    // and would end as SEC_E_ILLEGAL_MESSAGE.
    if (LVerification != X509_V_OK) return StatutVerification(LVerification);
    if (LCode == SSL_ERROR_SSL && ERR_GET_REASON(LErreur) == SSL_R_NO_SHARED_CIPHER)
        return SEC_E_ALGORITHM_MISMATCH;
    if (LCode == SSL_ERROR_SSL &&
        ERR_GET_REASON(LErreur) == SSL_R_DECRYPTION_FAILED_OR_BAD_RECORD_MAC)
        return SEC_E_DECRYPT_FAILURE;
    if (LCode == SSL_ERROR_SSL) return SEC_E_ILLEGAL_MESSAGE;
    return SEC_E_INTERNAL_ERROR;
}

StatutSecurite SessionTLS::Negocier(std::vector<std::uint8_t>& ASortie) {
    if (FEtat->ArretDemande) {
        // Data that still arrives after Arreter is deciphered to reach the close notice, then
        // dropped.
        std::vector<std::uint8_t> LIgnore;
        StatutSecurite LStatut = Dechiffrer(LIgnore, ASortie);
        return LStatut == SEC_E_OK ? SEC_I_CONTINUE_NEEDED : LStatut;
    }
    const bool LTransmis = TransmettreRecords();
    const std::size_t LSortieAvant = ASortie.size();
    const int LResultat = SSL_do_handshake(FEtat->Session);
    if (LResultat == 1) {
        Vider(ASortie);
        return SEC_E_OK;
    }
    const int LCode = SSL_get_error(FEtat->Session, LResultat);
    if (LCode == SSL_ERROR_WANT_READ || LCode == SSL_ERROR_WANT_WRITE) {
        Vider(ASortie);
        // Compares sizes because ASortie may hold earlier bytes. A client's first step has
        // received nothing but produces its hello, hence SEC_I_CONTINUE_NEEDED; a server holding 3
        // bytes has neither input nor output, hence SEC_E_INCOMPLETE_MESSAGE.
        if (ASortie.size() > LSortieAvant || LTransmis) return SEC_I_CONTINUE_NEEDED;
        return SEC_E_INCOMPLETE_MESSAGE;
    }
    return Erreur(LResultat);
}

// Reads until the library has no more. Text deciphered before a close notice or an error stays in
// AClair, so callers should look at it whatever the status.
StatutSecurite SessionTLS::Dechiffrer(std::vector<std::uint8_t>& AClair,
                                      std::vector<std::uint8_t>& ASortie) {
    const bool LTransmis = TransmettreRecords();
    std::uint8_t LTampon[16384];
    for (;;) {
        const int LLu = SSL_read(FEtat->Session, LTampon, sizeof LTampon);
        if (LLu > 0) {
            AClair.insert(AClair.end(), LTampon, LTampon + LLu);
            continue;
        }
        const int LCode = SSL_get_error(FEtat->Session, LLu);
        Vider(ASortie);
        if (LCode == SSL_ERROR_ZERO_RETURN) {
            // Our notice went out in Arreter; this second call completes the close on both sides.
            // Without Arreter, our own notice is still to be sent.
            if (FEtat->ArretDemande) SSL_shutdown(FEtat->Session);
            ERR_clear_error();
            return SEC_I_CONTEXT_EXPIRED;
        }
        // A record can be used without giving any text, such as a key update: the answer is then
        // SEC_E_OK with AClair unchanged.
        if (LCode == SSL_ERROR_WANT_READ || LCode == SSL_ERROR_WANT_WRITE)
            return LTransmis ? SEC_E_OK : SEC_E_INCOMPLETE_MESSAGE;
        return Erreur(LLu);
    }
}

// Needs a finished handshake: before that the library asks for input, which Erreur reports as
// SEC_E_INTERNAL_ERROR. ASortie grows only on success.
StatutSecurite SessionTLS::Chiffrer(const std::uint8_t* AOctets, std::size_t ATaille,
                                    std::vector<std::uint8_t>& ASortie) {
    if (ATaille == 0) return SEC_E_OK;
    std::size_t LEcrit = 0;
    const int LResultat = SSL_write_ex(FEtat->Session, AOctets, ATaille, &LEcrit);
    if (LResultat != 1 || LEcrit != ATaille) return Erreur(LResultat);
    Vider(ASortie);
    return SEC_E_OK;
}

StatutSecurite SessionTLS::Arreter(std::vector<std::uint8_t>& ASortie) {
    FEtat->ArretDemande = true;
    const int LResultat = SSL_shutdown(FEtat->Session);
    Vider(ASortie);
    // 1 means both notices have crossed, 0 that only ours was sent; the notice is already in
    // ASortie by then.
    if (LResultat == 1) return SEC_E_OK;
    if (LResultat == 0) return SEC_I_CONTINUE_NEEDED;
    return Erreur(LResultat);
}

std::uint32_t SessionTLS::ProtocoleNegocie() const {
    // The version can still change during the handshake, so none is given before its end. TLS 1.3
    // then reads 0x2000 on a client and 0x1000 on a server.
    if (!SSL_is_init_finished(FEtat->Session)) return 0;
    const int LNumero = SSL_version(FEtat->Session);
    for (const auto& LVersion : kVersions)
        if (LVersion.Numero == LNumero) return FClient ? LVersion.BitClient : LVersion.BitServeur;
    return static_cast<std::uint32_t>(LNumero);
}

bool SessionTLS::SuiteChiffrement(std::string& ANom, std::uint16_t& ANumero) const {
    const SSL_CIPHER* LSuite = SSL_get_current_cipher(FEtat->Session);
    if (!LSuite) return false;
    const char* LNom = SSL_CIPHER_standard_name(LSuite);
    // The standard name can be null, in which case the library's own name is used.
    ANom = LNom ? LNom : SSL_CIPHER_get_name(LSuite);
    ANumero = SSL_CIPHER_get_protocol_id(LSuite);
    return true;
}

}  // namespace vx::plateforme
