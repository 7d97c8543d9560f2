#pragma once
// One side of a TLS session that owns no socket: bytes received from the
// peer go in, bytes to send come out, over the system's TLS library with
// memory buffers. Each step answers a security status, with the values the
// system's security contexts test for (SEC_E_OK, SEC_I_CONTINUE_NEEDED,
// SEC_E_INCOMPLETE_MESSAGE, SEC_I_CONTEXT_EXPIRED...).
//
// The client always checks the server's certificate chain against the
// trusted authorities it is given, and the server's name (or address)
// against the certificate. A client offers a certificate of its own only
// when one is configured.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/certificats/CertificatX509.h"
#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

// Security statuses are error codes (platform/erreurs/CodesErreur.h).
using StatutSecurite = CodeErreur;

// Protocol bits: each version has a client bit and a server bit.
inline constexpr std::uint32_t SP_PROT_TLS1_0_SERVER = 0x40;
inline constexpr std::uint32_t SP_PROT_TLS1_0_CLIENT = 0x80;
inline constexpr std::uint32_t SP_PROT_TLS1_1_SERVER = 0x100;
inline constexpr std::uint32_t SP_PROT_TLS1_1_CLIENT = 0x200;
inline constexpr std::uint32_t SP_PROT_TLS1_2_SERVER = 0x400;
inline constexpr std::uint32_t SP_PROT_TLS1_2_CLIENT = 0x800;
inline constexpr std::uint32_t SP_PROT_TLS1_3_SERVER = 0x1000;
inline constexpr std::uint32_t SP_PROT_TLS1_3_CLIENT = 0x2000;

struct IdentiteTLS {
    bool Client = true;
    // Client: the name (or address) the server's certificate must carry, also
    // sent as the requested server name.
    std::string NomServeur;
    std::uint32_t Protocoles = SP_PROT_TLS1_2_CLIENT | SP_PROT_TLS1_3_CLIENT;
    // Server: required, with its private key. Client: offered when set.
    std::shared_ptr<CertificatX509> Certificat;
    // Certificates sent after Certificat (its chain, without the root).
    std::vector<std::shared_ptr<CertificatX509>> Chaine;
    // Client: the authorities the server's chain must lead to.
    std::vector<std::shared_ptr<CertificatX509>> Autorites;
};

class SessionTLS {
public:
    // SEC_E_NO_CREDENTIALS for a server without a certificate and key, or a
    // client certificate without its key; SEC_E_ALGORITHM_MISMATCH when no
    // version is enabled for the side.
    static std::unique_ptr<SessionTLS> Creer(const IdentiteTLS& AIdentite, StatutSecurite& AStatut);
    ~SessionTLS();
    SessionTLS(const SessionTLS&) = delete;
    SessionTLS& operator=(const SessionTLS&) = delete;

    bool EstClient() const { return FClient; }

    // Bytes received from the peer, kept until a step uses them.
    void Recevoir(const std::uint8_t* AOctets, std::size_t ATaille);
    // Received bytes no step has used yet.
    std::size_t OctetsNonTraites() const;

    // One handshake step over the bytes received: SEC_E_OK when the session is
    // established, SEC_I_CONTINUE_NEEDED when bytes were produced for the peer
    // or taken from it and more are needed, SEC_E_INCOMPLETE_MESSAGE when
    // nothing could be done with what was received. After Arreter, the step
    // waits for the peer's close notice: SEC_I_CONTEXT_EXPIRED once it came.
    // Bytes for the peer are appended to ASortie.
    StatutSecurite Negocier(std::vector<std::uint8_t>& ASortie);
    // Deciphers the received records into AClair: SEC_E_OK when something was
    // used, SEC_E_INCOMPLETE_MESSAGE when no whole record is there,
    // SEC_I_CONTEXT_EXPIRED at the peer's close notice. Bytes the library must
    // answer with (key updates) are appended to ASortie.
    StatutSecurite Dechiffrer(std::vector<std::uint8_t>& AClair,
                              std::vector<std::uint8_t>& ASortie);
    // Enciphers one message of at most TailleMaxMessage() bytes.
    StatutSecurite Chiffrer(const std::uint8_t* AOctets, std::size_t ATaille,
                            std::vector<std::uint8_t>& ASortie);
    // Sends the close notice: SEC_E_OK when the peer's notice came already,
    // SEC_I_CONTINUE_NEEDED otherwise.
    StatutSecurite Arreter(std::vector<std::uint8_t>& ASortie);

    std::size_t TailleMaxMessage() const { return 16384; }
    // The negotiated version as this side's protocol bit; 0 before the end of
    // the handshake.
    std::uint32_t ProtocoleNegocie() const;
    // The cipher suite's standard name and number; False before the handshake.
    bool SuiteChiffrement(std::string& ANom, std::uint16_t& ANumero) const;
    // Why the last step failed, in the library's words (for traces).
    const std::string& DetailErreur() const { return FDetail; }

private:
    explicit SessionTLS(bool AClient);
    StatutSecurite Erreur(int AResultat);
    // Hands the whole records received to the library; False when the library
    // has nothing to work on.
    bool TransmettreRecords();
    void Vider(std::vector<std::uint8_t>& ASortie);

    struct Etat;
    bool FClient;
    std::unique_ptr<Etat> FEtat;
    std::string FDetail;
};

}  // namespace vx::plateforme
