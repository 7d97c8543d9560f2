/*
 * Runs TLS clients and servers against each other in memory, with certificates made on the spot
 * and no socket. What one session produces is handed to the other through Recevoir, then processed
 * by Negocier or Dechiffrer. The handshake has to be finished on both sides before data is
 * encrypted. The tests cover data in both directions, input cut into pieces, closing, certificate
 * refusal and unusable identities. All of them share one authority and one server certificate.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/certificats/CertificatX509.h"
#include "platform/tls/SessionTLS.h"

namespace vx::plateforme {
namespace {

using Octets = std::vector<std::uint8_t>;

// Holds the test authority and a server certificate signed by it. The authority must be made
// first, because its certificate is passed as issuer of the second.
struct Pki {
    std::shared_ptr<CertificatX509> Autorite, Serveur;
    Pki() {
        DemandeCertificat LDemande;
        LDemande.Sujet = "CN=Autorité de test";
        LDemande.Autorite = true;
        // Valid from an hour ago until a day from now, so a clock read slightly later or earlier
        // still falls inside.
        LDemande.Debut = std::time(nullptr) - 3600;
        LDemande.Fin = std::time(nullptr) + 86400;
        // No issuer is passed: the authority stands at the top of its own chain.
        Autorite = FabriquerCertificat(LDemande, nullptr);
        LDemande.Sujet = "CN=serveur.test";
        LDemande.Autorite = false;
        // The only name and the only address the server certificate covers; the refusal cases
        // below use others.
        LDemande.NomsDns = {"serveur.test"};
        LDemande.AdressesIp = {"127.0.0.1"};
        LDemande.NumeroSerie = 2;
        Serveur = FabriquerCertificat(LDemande, Autorite.get());
    }
};

const Pki& LaPki() {
    // Built on first use and then kept, so the certificates are made once for the whole run.
    static const Pki LPki;
    return LPki;
}

std::unique_ptr<SessionTLS> Client(const std::string& ANom, bool AAvecAutorite = true) {
    IdentiteTLS LIdentite;
    LIdentite.NomServeur = ANom;
    // Without the authority the client has nothing that vouches for the server's certificate,
    // which produces the untrusted root case.
    if (AAvecAutorite) LIdentite.Autorites = {LaPki().Autorite};
    StatutSecurite LStatut = 0;
    auto LSession = SessionTLS::Creer(LIdentite, LStatut);
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void.
    EXPECT_EQ(LStatut, SEC_E_OK);
    return LSession;
}

std::unique_ptr<SessionTLS> Serveur() {
    IdentiteTLS LIdentite;
    LIdentite.Client = false;
    LIdentite.Protocoles = SP_PROT_TLS1_2_SERVER | SP_PROT_TLS1_3_SERVER;
    LIdentite.Certificat = LaPki().Serveur;
    StatutSecurite LStatut = 0;
    auto LSession = SessionTLS::Creer(LIdentite, LStatut);
    EXPECT_EQ(LStatut, SEC_E_OK);
    return LSession;
}

// Runs both handshakes to the end (or the first failure); the statuses of
// the last steps are returned.
std::pair<StatutSecurite, StatutSecurite> Negocier(SessionTLS& AClient, SessionTLS& AServeur) {
    Octets LVersServeur, LVersClient;
    // The client speaks first, which gives the server something to read; until then the server
    // counts as unfinished.
    StatutSecurite LClient = AClient.Negocier(LVersServeur), LServeur = SEC_I_CONTINUE_NEEDED;
    // Ends when both sides are done. The limit of 10 rounds keeps two sessions that wait for each
    // other from looping for ever.
    for (int i = 0; i < 10 && (LClient != SEC_E_OK || LServeur != SEC_E_OK); ++i) {
        if (!LVersServeur.empty()) {
            AServeur.Recevoir(LVersServeur.data(), LVersServeur.size());
            LVersServeur.clear();
            LServeur = AServeur.Negocier(LVersClient);
            // Error statuses have the top bit set, while SEC_E_OK and SEC_I_CONTINUE_NEEDED do
            // not. After a failure on one side, the other keeps the status of its last step.
            if (LServeur >= 0x80000000u) break;
        }
        if (!LVersClient.empty()) {
            AClient.Recevoir(LVersClient.data(), LVersClient.size());
            LVersClient.clear();
            LClient = AClient.Negocier(LVersServeur);
            if (LClient >= 0x80000000u) break;
        }
    }
    return {LClient, LServeur};
}

TEST(SessionTLS, EchangeDansLesDeuxSensEtFermeture) {
    auto LClient = Client("serveur.test");
    auto LServeur = Serveur();
    ASSERT_EQ(Negocier(*LClient, *LServeur), std::make_pair(SEC_E_OK, SEC_E_OK));
    // The client names no version, and the server allows 1.2 and 1.3; the higher one must be
    // chosen.
    EXPECT_EQ(LClient->ProtocoleNegocie(), SP_PROT_TLS1_3_CLIENT);
    EXPECT_EQ(LServeur->ProtocoleNegocie(), SP_PROT_TLS1_3_SERVER);
    std::string LSuite;
    std::uint16_t LNumero = 0;
    ASSERT_TRUE(LClient->SuiteChiffrement(LSuite, LNumero));
    EXPECT_EQ(LSuite.rfind("TLS_", 0), 0u) << LSuite;
    EXPECT_NE(LNumero, 0);

    Octets LRecords, LClair, LReponse;
    const std::string LTexte = "Coucou serveur !";
    ASSERT_EQ(LClient->Chiffrer(reinterpret_cast<const std::uint8_t*>(LTexte.data()), LTexte.size(),
                                LRecords),
              SEC_E_OK);
    // LRecords is not cleared in between: the second record has to be added after the first.
    ASSERT_EQ(LClient->Chiffrer(reinterpret_cast<const std::uint8_t*>(LTexte.data()), LTexte.size(),
                                LRecords),
              SEC_E_OK);
    // Two records given in one block are both deciphered.
    LServeur->Recevoir(LRecords.data(), LRecords.size());
    EXPECT_EQ(LServeur->Dechiffrer(LClair, LReponse), SEC_E_OK);
    EXPECT_EQ(std::string(LClair.begin(), LClair.end()), LTexte + LTexte);
    EXPECT_EQ(LServeur->OctetsNonTraites(), 0u);

    // A record given in two halves: nothing is deciphered from the first one.
    LRecords.clear();
    LClair.clear();
    ASSERT_EQ(LServeur->Chiffrer(reinterpret_cast<const std::uint8_t*>("abc"), 3, LRecords),
              SEC_E_OK);
    // Four bytes are less than the 5-byte header of a TLS record, so even the record's length is
    // not yet known.
    LClient->Recevoir(LRecords.data(), 4);
    EXPECT_EQ(LClient->Dechiffrer(LClair, LReponse), SEC_E_INCOMPLETE_MESSAGE);
    // Only the rest is given, so the session must have kept the first four bytes.
    LClient->Recevoir(LRecords.data() + 4, LRecords.size() - 4);
    EXPECT_EQ(LClient->Dechiffrer(LClair, LReponse), SEC_E_OK);
    EXPECT_EQ(std::string(LClair.begin(), LClair.end()), "abc");

    Octets LNotice;
    // Closing produces a notice that still has to be carried to the peer, which is why the status
    // is not SEC_E_OK.
    EXPECT_EQ(LClient->Arreter(LNotice), SEC_I_CONTINUE_NEEDED);
    ASSERT_FALSE(LNotice.empty());
    LServeur->Recevoir(LNotice.data(), LNotice.size());
    LClair.clear();
    EXPECT_EQ(LServeur->Dechiffrer(LClair, LReponse), SEC_I_CONTEXT_EXPIRED);
}

TEST(SessionTLS, PremierMessageEnDeuxParties) {
    auto LClient = Client("serveur.test");
    auto LServeur = Serveur();
    Octets LBonjour, LReponse;
    ASSERT_EQ(LClient->Negocier(LBonjour), SEC_I_CONTINUE_NEEDED);
    // Ten bytes contain the record header and only the start of the greeting. The server must keep
    // them, answer nothing and wait for more.
    LServeur->Recevoir(LBonjour.data(), 10);
    EXPECT_EQ(LServeur->Negocier(LReponse), SEC_E_INCOMPLETE_MESSAGE);
    EXPECT_TRUE(LReponse.empty());
    LServeur->Recevoir(LBonjour.data() + 10, LBonjour.size() - 10);
    EXPECT_EQ(LServeur->Negocier(LReponse), SEC_I_CONTINUE_NEEDED);
    EXPECT_FALSE(LReponse.empty());
}

struct CasRefus {
    const char* Nom;
    bool AvecAutorite;
    StatutSecurite Attendu;
};

TEST(SessionTLS, LeClientRefuseUnServeurQuIlNePeutPasVerifier) {
    // The first two cases trust the authority but ask for a name or address outside the
    // certificate; the third asks for the right name without trusting the authority.
    const CasRefus kCas[] = {
        {"autre.test", true, SEC_E_WRONG_PRINCIPAL},
        {"10.1.2.3", true, SEC_E_WRONG_PRINCIPAL},
        {"serveur.test", false, SEC_E_UNTRUSTED_ROOT},
    };
    for (const auto& LCas : kCas) {
        auto LClient = Client(LCas.Nom, LCas.AvecAutorite);
        auto LServeur = Serveur();
        // Only the client's status is compared, as it is the side that verifies.
        EXPECT_EQ(Negocier(*LClient, *LServeur).first, LCas.Attendu) << LCas.Nom;
        EXPECT_FALSE(LClient->DetailErreur().empty());
    }
    // An address given as the server name is accepted when the certificate lists it.
    auto LParAdresse = Client("127.0.0.1");
    auto LServeur = Serveur();
    EXPECT_EQ(Negocier(*LParAdresse, *LServeur), std::make_pair(SEC_E_OK, SEC_E_OK));
}

TEST(SessionTLS, IdentitesIncompletes) {
    StatutSecurite LStatut = 0;
    IdentiteTLS LServeur;
    // A server has to present a certificate, and none is set here.
    LServeur.Client = false;
    LServeur.Protocoles = SP_PROT_TLS1_2_SERVER;
    EXPECT_EQ(SessionTLS::Creer(LServeur, LStatut), nullptr);
    EXPECT_EQ(LStatut, SEC_E_NO_CREDENTIALS);
    IdentiteTLS LClient;
    LClient.Protocoles = SP_PROT_TLS1_2_SERVER;  // no version for the client side
    // The only version allowed is a server one, so nothing remains for a client to offer, and no
    // session is created.
    EXPECT_EQ(SessionTLS::Creer(LClient, LStatut), nullptr);
    EXPECT_EQ(LStatut, SEC_E_ALGORITHM_MISMATCH);
}

}  // namespace
}  // namespace vx::plateforme
