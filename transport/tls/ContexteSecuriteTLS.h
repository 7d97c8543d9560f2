#pragma once
// One side of a TLS session that owns no socket: the caller feeds it the
// bytes received from the peer and sends the bytes it produces, so that a
// mail client over a socket and two contexts in one process (the
// certificate test) use it alike.
//
// Typical use: Demarrer, send ExtraireDonneesAEmettre; for each block
// received, TraiterDonneesRecues, send ExtraireDonneesAEmettre, read
// ExtraireDonneesRecues; to send, EmettreDonnees then send; to finish,
// Fermer, send, and keep feeding received bytes until Etat is 4.

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "platform/tls/SessionTLS.h"
#include "transport/certificats/Certificat.h"

namespace vx {

VX_RESOURCESTRING(ContexteSecuriteTLS_RS_EchecTLS,
                  u"Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)");
VX_RESOURCESTRING(
    ContexteSecuriteTLS_RS_EtatInattendu,
    u"L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas "
    u"dans l'état attendu (%d).");
VX_RESOURCESTRING(
    ContexteSecuriteTLS_RS_CertificatClientIntrouvable,
    u"Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de "
    u"certification :");
VX_RESOURCESTRING(ContexteSecuriteTLS_RS_CertificatClientCoteServeur,
                  u"On ne gère pas encore côté serveur la présence d'un certificat client.");
VX_RESOURCESTRING(ContexteSecuriteTLS_RS_SuiteInaccessible,
                  u"Les informations sur la suite de chiffrement ne sont pas accessibles.");

using plateforme::StatutSecurite;

// Request flags.
inline constexpr std::uint32_t ISC_REQ_USE_SUPPLIED_CREDS = 0x80;
inline constexpr std::uint32_t DrapeauxRequeteClientTLS = 0x801C;
inline constexpr std::uint32_t DrapeauxRequeteServeurTLS = 0x1001C;

// States of a context (what Etat answers).
inline constexpr std::uint8_t EtatTLSNonDemarre = 0;
inline constexpr std::uint8_t EtatTLSNegociation = 1;
inline constexpr std::uint8_t EtatTLSEtabli = 2;
inline constexpr std::uint8_t EtatTLSFermeture = 3;
inline constexpr std::uint8_t EtatTLSFerme = 4;
inline constexpr std::uint8_t EtatTLSAbandonne = 5;

// The side of a session: its credentials, and the handshake calls.
class IInfoIdentificationTLS : public IInterface {
public:
    static constexpr TGUID IID = Guid("{881813CB-1752-49AD-9869-CC61351C9A28}");

    // One handshake call over the received bytes AEntree (handed to the
    // session, which keeps what it cannot use yet); ASession null starts a
    // new session. Bytes for the peer are appended to ASortie.
    virtual StatutSecurite Negocier(std::unique_ptr<plateforme::SessionTLS>& ASession,
                                    const Octets& AEntree, Octets& ASortie) = 0;
    // The identification to go on with when the peer asked for a client
    // certificate the session could not give.
    virtual RefPtr<IInfoIdentificationTLS> IdentificationSuivante(
        plateforme::SessionTLS* ASession) = 0;
    virtual bool EstClient() = 0;
};

class IContexteSecuriteTLS : public IInterface {
public:
    static constexpr TGUID IID = Guid("{72A36F29-B556-4376-A3E3-9ABFB50C8C1F}");

    virtual std::uint8_t Etat() = 0;
    virtual void Demarrer() = 0;
    virtual void Fermer() = 0;
    virtual void Abandonner() = 0;
    virtual void EmettreDonnees(const Octets& ADonnees) = 0;
    virtual Octets ExtraireDonneesRecues() = 0;
    // False when the bytes do not yet make a whole message (they are kept).
    virtual bool TraiterDonneesRecues(const Octets& ADonnees) = 0;
    virtual Octets ExtraireDonneesAEmettre() = 0;
    virtual String DescriptionProtocole(bool& AAncienneVersion) = 0;
};

// AAnciennesVersions adds TLS 1.0 and 1.1 to 1.2 and 1.3. The client checks
// the server's chain against the local machine's and the user's "ROOT"
// stores and its name against AServeur; it offers ACertificatClient only.
RefPtr<IInfoIdentificationTLS> CreerIdentificationTLSClient(
    const String& AServeur, bool AAnciennesVersions, const RefPtr<ICertificat>& ACertificatClient,
    std::uint32_t ADrapeaux);
RefPtr<IInfoIdentificationTLS> CreerIdentificationTLSServeur(const RefPtr<ICertificat>& ACertificat,
                                                             bool AAnciennesVersions,
                                                             std::uint32_t ADrapeaux);
RefPtr<IContexteSecuriteTLS> CreerContexteSecuriteTLS(
    const RefPtr<IInfoIdentificationTLS>& AIdentification);
Exception CreerExceptionTLS(StatutSecurite AStatut);

// The certificates of the machine's and the user's stores of that name
// ("ROOT": the authorities a client trusts, the system's among them).
std::vector<PCertificat> CertificatsDesMagasins(const char* ANom);

}  // namespace vx
