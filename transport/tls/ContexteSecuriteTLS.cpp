/*
 * Runs the TLS handshake, encryption and shutdown of one side over memory buffers, through a
 * platform session. An identification holds the credentials and makes the session; the context
 * holds the state and three byte buffers, and calls the identification for as long as the
 * handshake lasts. Received bytes go into FEntree, then into the session, and come out as
 * plaintext in FClair or as replies in FSortie, which the caller empties. Traiter sends each round
 * to Negocier or Dechiffrer according to FEtat, and both come back to it while input remains. The
 * factories at the end build the credentials from the certificate stores before a context exists.
 */
#include "transport/tls/ContexteSecuriteTLS.h"

#include <algorithm>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/certificats/MagasinFichiers.h"

namespace vx {

using plateforme::IdentiteTLS;
using plateforme::SessionTLS;

namespace {

// Client and server protocol bits are distinct values, so each side has its own pair of masks; the
// older pair is added only when the factory is asked for it.
constexpr std::uint32_t kProtocolesClient =
    plateforme::SP_PROT_TLS1_2_CLIENT | plateforme::SP_PROT_TLS1_3_CLIENT;
constexpr std::uint32_t kAnciensClient =
    plateforme::SP_PROT_TLS1_0_CLIENT | plateforme::SP_PROT_TLS1_1_CLIENT;
constexpr std::uint32_t kProtocolesServeur =
    plateforme::SP_PROT_TLS1_2_SERVER | plateforme::SP_PROT_TLS1_3_SERVER;
constexpr std::uint32_t kAnciensServeur =
    plateforme::SP_PROT_TLS1_0_SERVER | plateforme::SP_PROT_TLS1_1_SERVER;

// The issuers of ACertificat found in the stores, up to a self-signed one
// (excluded: the peer has it or does not trust it).
std::vector<PCertificat> ChaineEnvoyee(const PCertificat& ACertificat) {
    // "CA" comes before "ROOT" because the search below keeps the first subject name that matches.
    std::vector<PCertificat> LCandidats = CertificatsDesMagasins("CA");
    for (auto& LRacine : CertificatsDesMagasins("ROOT")) LCandidats.push_back(LRacine);
    std::vector<PCertificat> LChaine;
    PCertificat LCourant = ACertificat;
    while (LChaine.size() < 8 && !LCourant->AutoSigne()) {
        const Octets LEmetteur = LCourant->EmetteurDER();
        auto LTrouve =
            std::find_if(LCandidats.begin(), LCandidats.end(), [&](const PCertificat& ACandidat) {
                return plateforme::NomsEgaux(ACandidat->SujetDER(), LEmetteur);
            });
        if (LTrouve == LCandidats.end() || (*LTrouve)->AutoSigne()) break;
        LChaine.push_back(*LTrouve);
        LCourant = *LTrouve;
    }
    return LChaine;
}

// The part shared by both sides. It keeps the credentials rather than a session: the context owns
// the session and passes it in at each call, so one identification can start a new session after a
// restart.
class TInfoIdentificationTLS : public Implements<TObjetInterfacable, IInfoIdentificationTLS> {
public:
    TInfoIdentificationTLS(RefPtr<ICertificat> ACertificat, std::uint32_t ADrapeaux,
                           IdentiteTLS AIdentite)
        : FCertificat(std::move(ACertificat)),
          FDrapeaux(ADrapeaux),
          FIdentite(std::move(AIdentite)) {
        // The credentials are checked once, now, as the system acquires them.
        StatutSecurite LStatut = 0;
        // The session made here is dropped at once. Bad credentials thus make the construction
        // fail, instead of the first handshake call.
        if (!SessionTLS::Creer(FIdentite, LStatut)) throw CreerExceptionTLS(LStatut);
    }

    StatutSecurite Negocier(std::unique_ptr<SessionTLS>& ASession, const Octets& AEntree,
                            Octets& ASortie) override {
        // The session is made at the first call, which on the server is when the client's first
        // bytes arrive. If that fails, the status goes back with ASession still null and AEntree
        // not handed over.
        if (!ASession) {
            StatutSecurite LStatut = 0;
            ASession = SessionTLS::Creer(FIdentite, LStatut);
            if (!ASession) return LStatut;
        }
        ASession->Recevoir(AEntree.data(), AEntree.size());
        return ASession->Negocier(ASortie);
    }

    bool EstClient() override { return FIdentite.Client; }

protected:
    RefPtr<ICertificat> FCertificat;
    std::uint32_t FDrapeaux;
    IdentiteTLS FIdentite;
};

class TInfoIdentificationTLSClient : public TInfoIdentificationTLS {
public:
    TInfoIdentificationTLSClient(const String& AServeur, RefPtr<ICertificat> ACertificat,
                                 std::uint32_t ADrapeaux, IdentiteTLS AIdentite)
        : TInfoIdentificationTLS(std::move(ACertificat), ADrapeaux, std::move(AIdentite)),
          FServeur(AServeur) {}

    // The session offers the configured certificate itself, and goes on
    // without one otherwise: a certificate is never picked from the user's
    // store for a server that merely asks.
    RefPtr<IInfoIdentificationTLS> IdentificationSuivante(SessionTLS*) override {
        // The flag marks an identification that already goes on without a certificate, so a second
        // request ends in the exception instead of looping. For example, 0x801C has the 0x80 bit
        // clear: the first request passes and gives 0x809C, and a second one throws.
        if (FCertificat || (FDrapeaux & ISC_REQ_USE_SUPPLIED_CREDS))
            throw Exception(
                ChargerChaineRessource(ContexteSecuriteTLS_RS_CertificatClientIntrouvable) + u" ");
        IdentiteTLS LIdentite = FIdentite;
        // FCertificat is null here, so the copied credentials hold no certificate either. The base
        // constructor tries them again with a session of its own; the context's session is not
        // replaced.
        return Creer<TInfoIdentificationTLSClient>(
            FServeur, nullptr, FDrapeaux | ISC_REQ_USE_SUPPLIED_CREDS, std::move(LIdentite));
    }

private:
    String FServeur;
};

class TInfoIdentificationTLSServeur : public TInfoIdentificationTLS {
public:
    using TInfoIdentificationTLS::TInfoIdentificationTLS;

    // Called inside the context's Proteger, so this exception also abandons the context.
    RefPtr<IInfoIdentificationTLS> IdentificationSuivante(SessionTLS*) override {
        throw Exception(ContexteSecuriteTLS_RS_CertificatClientCoteServeur);
    }
};

// The state machine of one side. The usual path is 0, 1, 2, 3, 4; a close by the peer goes from 2
// straight to 4, and a failure under Proteger leads to 5, from which Demarrer refuses to start
// again.
class TContexteSecuriteTLS : public Implements<TObjetInterfacable, IContexteSecuriteTLS> {
public:
    explicit TContexteSecuriteTLS(RefPtr<IInfoIdentificationTLS> AIdentification)
        : FIdentification(std::move(AIdentification)) {}

    std::uint8_t Etat() override { return FEtat; }

    void Demarrer() override {
        Proteger([&] {
            // A closed context may be started again; the old session is dropped below so that
            // Negocier makes a new one.
            if (FEtat != EtatTLSNonDemarre && FEtat != EtatTLSFerme) ErreurEtat();
            FEtat = EtatTLSNegociation;
            FSession.reset();
            // The client speaks first in TLS. The server just waits in the negotiation state,
            // without a session, until TraiterDonneesRecues brings bytes. This return leaves the
            // lambda only, so the guard is still disarmed.
            if (!FIdentification->EstClient()) return;
            Octets LJeton;
            const StatutSecurite LStatut = FIdentification->Negocier(FSession, {}, LJeton);
            if (LStatut == plateforme::SEC_E_OK)
                SessionEtablie();
            else if (LStatut != plateforme::SEC_I_CONTINUE_NEEDED)
                throw CreerExceptionTLS(LStatut);
            Ajouter(FSortie, LJeton);
        });
    }

    void Fermer() override {
        // Outside the guard on purpose: closing a context that is not started, closing, closed or
        // abandoned changes nothing and does not abandon it.
        if (FEtat != EtatTLSNegociation && FEtat != EtatTLSEtabli) return;
        Proteger([&] {
            // Closing in mid-handshake is an error, and being under the guard it abandons the
            // context.
            if (FEtat == EtatTLSNegociation) ErreurEtat();
            // Set before the call because Traiter relies on it: from here on received bytes go to
            // Negocier, which waits for the end of the session, and no longer to Dechiffrer.
            FEtat = EtatTLSFermeture;
            Octets LJeton;
            const StatutSecurite LStatut = FSession->Arreter(LJeton);
            if (LStatut == plateforme::SEC_E_OK)
                SessionFermee();
            else if (LStatut != plateforme::SEC_I_CONTINUE_NEEDED)
                throw CreerExceptionTLS(LStatut);
            // LJeton is a local buffer, so the closing bytes still reach FSortie after
            // SessionFermee has destroyed the session.
            Ajouter(FSortie, LJeton);
        });
    }

    void Abandonner() override {
        FEtat = EtatTLSAbandonne;
        FSession.reset();
        FEntree.clear();
        FSortie.clear();
    }

    void EmettreDonnees(const Octets& ADonnees) override {
        Proteger([&] {
            if (FEtat != EtatTLSEtabli) ErreurEtat();
            // Cuts the data into pieces the session accepts. If LMax were 16384, 40000 bytes would
            // go as 16384, 16384 and 7232. Empty data produces nothing, though the state is still
            // checked.
            const std::size_t LMax = FSession->TailleMaxMessage();
            Octets LBloc;
            for (std::size_t LDebut = 0; LDebut < ADonnees.size(); LDebut += LMax) {
                const std::size_t LTaille = std::min(LMax, ADonnees.size() - LDebut);
                const StatutSecurite LStatut =
                    FSession->Chiffrer(ADonnees.data() + LDebut, LTaille, LBloc);
                if (LStatut != plateforme::SEC_E_OK) throw CreerExceptionTLS(LStatut);
            }
            // Done once after the loop, so LBloc must gather the output of all the Chiffrer calls,
            // in order.
            Ajouter(FSortie, LBloc);
        });
    }

    Octets ExtraireDonneesRecues() override { return std::exchange(FClair, {}); }
    // Taking the bytes empties the buffer: they are handed over once, and the caller must send
    // them in the order taken.
    Octets ExtraireDonneesAEmettre() override { return std::exchange(FSortie, {}); }

    bool TraiterDonneesRecues(const Octets& ADonnees) override {
        bool LResultat = false;
        Proteger([&] {
            Ajouter(FEntree, ADonnees);
            LResultat = Traiter();
        });
        return LResultat;
    }

    String DescriptionProtocole(bool& AAncienneVersion) override {
        // Needs a live session, so this throws before the handshake has settled a protocol and
        // after a close. It is not under Proteger: asking too early leaves the context usable.
        const std::uint32_t LProtocole = FSession ? FSession->ProtocoleNegocie() : 0;
        if (!LProtocole) throw CreerExceptionTLS(plateforme::SEC_E_INVALID_HANDLE);
        String LTexte;
        // Old until proven otherwise: 1.2 and 1.3 clear it, so a protocol not recognised below
        // counts as old and is shown in hexadecimal.
        AAncienneVersion = true;
        if (LProtocole & (plateforme::SP_PROT_TLS1_0_SERVER | plateforme::SP_PROT_TLS1_0_CLIENT)) {
            LTexte = u"TLS 1.0";
        } else if (LProtocole &
                   (plateforme::SP_PROT_TLS1_1_SERVER | plateforme::SP_PROT_TLS1_1_CLIENT)) {
            LTexte = u"TLS 1.1";
        } else if (LProtocole &
                   (plateforme::SP_PROT_TLS1_2_SERVER | plateforme::SP_PROT_TLS1_2_CLIENT)) {
            LTexte = u"TLS 1.2";
            AAncienneVersion = false;
        } else if (LProtocole &
                   (plateforme::SP_PROT_TLS1_3_SERVER | plateforme::SP_PROT_TLS1_3_CLIENT)) {
            LTexte = u"TLS 1.3";
            AAncienneVersion = false;
        } else {
            LTexte = Format(u"0x%.8x", {LProtocole});
        }
        LTexte += u", ";
        std::string LSuite;
        std::uint16_t LNumero = 0;
        // With TLS 1.3 and a suite given as TLS_AES_128_GCM_SHA256, number 0x1301, the text is
        // "TLS 1.3, TLS_AES_128_GCM_SHA256 (0x1301)".
        if (FSession->SuiteChiffrement(LSuite, LNumero))
            LTexte += String(LSuite.begin(), LSuite.end()) + Format(u" (0x%.4x)", {LNumero});
        else
            LTexte += ChargerChaineRessource(ContexteSecuriteTLS_RS_SuiteInaccessible);
        return LTexte;
    }

private:
    static void Ajouter(Octets& ADestination, const Octets& ASource) {
        ADestination.insert(ADestination.end(), ASource.begin(), ASource.end());
    }

    [[noreturn]] void ErreurEtat() {
        throw Exception(ContexteSecuriteTLS_RS_EtatInattendu, {FEtat});
    }

    // Any failure leaves the context abandoned before it reaches the caller.
    template <typename F>
    void Proteger(F&& AAction) {
        // The guard is disarmed only when AAction returns normally; an exception skips that line
        // and Abandonner runs during the unwinding.
        TGardeSortie abandon([&] { Abandonner(); });
        AAction();
        abandon.Desarmer();
    }

    void SessionEtablie() { FEtat = EtatTLSEtabli; }

    void SessionFermee() {
        FEtat = EtatTLSFerme;
        FSession.reset();
    }

    // Input can wait in two places: in FEntree before it is handed over, and in the session, which
    // keeps the bytes it could not use yet.
    bool ResteAEntrer() const {
        return !FEntree.empty() || (FSession && FSession->OctetsNonTraites() > 0);
    }

    // Chooses again at each round, since the state may have changed: application data that arrives
    // in the same block as the last handshake message is decrypted right after SessionEtablie.
    // True means that all the input was used.
    bool Traiter() {
        if (!ResteAEntrer()) return true;
        return FEtat == EtatTLSEtabli ? Dechiffrer() : Negocier();
    }

    bool Negocier() {
        for (;;) {
            Octets LJeton;
            // Read before LJeton is appended, because the SEC_I_CONTINUE_NEEDED case asks about
            // output left from before this call.
            const bool LSortieEnAttente = !FSortie.empty();
            // Moved out so that the bytes are handed over once. When the loop starts again after
            // SEC_I_INCOMPLETE_CREDENTIALS, the entry is empty and the session works on what it
            // already holds.
            const Octets LEntree = std::exchange(FEntree, {});
            const StatutSecurite LStatut = FIdentification->Negocier(FSession, LEntree, LJeton);
            bool LResultat = true;
            switch (LStatut) {
                case plateforme::SEC_E_INCOMPLETE_MESSAGE:
                    // Not an error: the partial message stays in the session and the next block
                    // completes it.
                    return false;
                case plateforme::SEC_E_OK:
                    Ajouter(FSortie, LJeton);
                    if (FEtat == EtatTLSNegociation)
                        SessionEtablie();
                    else if (FEtat == EtatTLSFermeture)
                        SessionFermee();
                    break;
                case plateforme::SEC_I_CONTINUE_NEEDED:
                    LResultat = LSortieEnAttente || (FSession && FSession->OctetsNonTraites() > 0);
                    Ajouter(FSortie, LJeton);
                    break;
                case plateforme::SEC_I_CONTEXT_EXPIRED:
                    // An end of session is expected only after Fermer; during the handshake it is
                    // a failure.
                    if (FEtat != EtatTLSFermeture) ErreurEtat();
                    Ajouter(FSortie, LJeton);
                    SessionFermee();
                    break;
                case plateforme::SEC_I_INCOMPLETE_CREDENTIALS:
                    // Replaces the identification for the rest of this context's life, while the
                    // session and its handshake go on. It throws when there is nothing else to
                    // offer.
                    FIdentification = FIdentification->IdentificationSuivante(FSession.get());
                    continue;
                default:
                    throw CreerExceptionTLS(LStatut);
            }
            return LResultat ? Traiter() : false;
        }
    }

    bool Dechiffrer() {
        FSession->Recevoir(FEntree.data(), FEntree.size());
        FEntree.clear();
        Octets LSortie;
        const StatutSecurite LStatut = FSession->Dechiffrer(FClair, LSortie);
        // Added before the status is examined, so that replies are kept even when the peer has
        // just closed the session.
        Ajouter(FSortie, LSortie);
        switch (LStatut) {
            case plateforme::SEC_E_OK:
                return Traiter();
            case plateforme::SEC_I_CONTEXT_EXPIRED:
                SessionFermee();
                return true;
            case plateforme::SEC_E_INCOMPLETE_MESSAGE:
                return false;
            default:
                throw CreerExceptionTLS(LStatut);
        }
    }

    RefPtr<IInfoIdentificationTLS> FIdentification;
    std::uint8_t FEtat = EtatTLSNonDemarre;
    std::unique_ptr<SessionTLS> FSession;
    Octets FEntree;
    Octets FSortie;
    // Left alone by SessionFermee, so text received just before the peer's close can still be read
    // in state 4.
    Octets FClair;
};

}  // namespace

std::vector<PCertificat> CertificatsDesMagasins(const char* ANom) {
    std::vector<PCertificat> LCertificats;
    for (auto LPortee :
         {plateforme::PorteeMagasin::Machine, plateforme::PorteeMagasin::Utilisateur}) {
        // A store that does not open is skipped. A certificate present in both scopes is listed
        // twice, the machine's first.
        if (auto LMagasin = plateforme::MagasinFichiers::Ouvrir(LPortee, ANom))
            for (auto& LEntree : LMagasin->Lister()) LCertificats.push_back(LEntree.Certificat);
    }
    return LCertificats;
}

Exception CreerExceptionTLS(StatutSecurite AStatut) {
    return Exception(ContexteSecuriteTLS_RS_EchecTLS, {AStatut, TexteErreurSysteme(AStatut)});
}

RefPtr<IInfoIdentificationTLS> CreerIdentificationTLSClient(
    const String& AServeur, bool AAnciennesVersions, const RefPtr<ICertificat>& ACertificatClient,
    std::uint32_t ADrapeaux) {
    IdentiteTLS LIdentite;
    LIdentite.Client = true;
    LIdentite.NomServeur = Utf16VersUtf8(AServeur);
    LIdentite.Protocoles = kProtocolesClient | (AAnciennesVersions ? kAnciensClient : 0);
    // Without a certificate both fields stay empty, which is the case IdentificationSuivante
    // accepts when a server asks for one.
    if (ACertificatClient) {
        LIdentite.Certificat = ACertificatClient->Contexte(false);
        LIdentite.Chaine = ChaineEnvoyee(LIdentite.Certificat);
    }
    // Read once here: an authority added to the stores later is seen by a new identification, not
    // by this one.
    LIdentite.Autorites = CertificatsDesMagasins("ROOT");
    return Creer<TInfoIdentificationTLSClient>(AServeur, ACertificatClient, ADrapeaux,
                                               std::move(LIdentite));
}

RefPtr<IInfoIdentificationTLS> CreerIdentificationTLSServeur(const RefPtr<ICertificat>& ACertificat,
                                                             bool AAnciennesVersions,
                                                             std::uint32_t ADrapeaux) {
    IdentiteTLS LIdentite;
    LIdentite.Client = false;
    LIdentite.Protocoles = kProtocolesServeur | (AAnciennesVersions ? kAnciensServeur : 0);
    if (ACertificat) {
        LIdentite.Certificat = ACertificat->Contexte(false);
        LIdentite.Chaine = ChaineEnvoyee(LIdentite.Certificat);
    }
    return Creer<TInfoIdentificationTLSServeur>(ACertificat, ADrapeaux, std::move(LIdentite));
}

RefPtr<IContexteSecuriteTLS> CreerContexteSecuriteTLS(
    const RefPtr<IInfoIdentificationTLS>& AIdentification) {
    return Creer<TContexteSecuriteTLS>(AIdentification);
}

}  // namespace vx
