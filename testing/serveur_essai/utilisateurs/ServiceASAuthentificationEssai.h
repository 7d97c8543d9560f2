#pragma once
// The test server's authentication service, over the users of its accounts
// file (ComptesEssai.h; the default file's accounts are in docs/testing.md).
//
// The exchange, as the double checks it (the opaque data are 16 random
// bytes per login):
//   identification: the opaque data enciphered with the login's channel
//                   cipher (CreerChiffreurAESLogin) of one of the users; the
//                   answer gives his salt and the comparison options (login
//                   ignores case); none raises ESAEchecAuthentification;
//   authentication: the opaque data enciphered with the login-and-digest
//                   cipher (CreerChiffreurAESLoginMotDePasse) of the digest
//                   the user's secret holds; the answer is the
//                   administration-server answer (his ident, and a new
//                   channel secret) enciphered with that cipher, or empty
//                   when the proof is wrong;
//   login:          refused (False) with "Identifiant ou mot de passe
//                   incorrect" unless authenticated, with "Votre compte a
//                   été désactivé." for a user who may not log in
//                   (CU_ConnexionInterdite); ESANonAutorise for a user who is
//                   no super-administrator; else a new token;
//   token login:    AuthentificationNecessaire answers, to a client of the
//                   pipe only (whose peer credentials the end point
//                   checked), an answer enciphered with the fixed
//                   authentication key for the token's account, with opaque
//                   data a login then takes without credentials; elsewhere
//                   it answers empty (the client must authenticate);
//   refusal:        failures are counted twice. Three failed proofs in a
//                   row on one account: its identification and
//                   authentication fail for the delay, whoever the client
//                   and however often it reconnects; other accounts are
//                   untouched. Three failures in a row of one client (wrong
//                   proofs, and identifications that match no account,
//                   which cannot say which login was tried): its
//                   InitialiserLogin answers empty for the delay, and its
//                   logins already begun fail;
//   logins in progress: at most kLoginsEnCoursMax (the oldest dropped), each
//                   for kDureeLoginMs; only the client that began a login
//                   may complete it;
//   logout:         SeDeloguer forgets the caller's logins and, once the
//                   call is over, takes back its channel's grant and key:
//                   the client goes back to the default key on its side
//                   too, and both ends agree the channel holds no key.
// With no super-administrator yet, every answer asks for the creation of
// the first one (NecessiteCreationSuperAdministrateur), and the token login
// signs in as nobody: what it opens is that creation
// (ServiceASGestionUtilisateursEssai.h). This is why tokens go only to
// local clients the pipe checked: whoever gets one first may claim a fresh
// server.
//
// The channel: everything up to the authentication's answer travels under
// the default channel key
// (users/sessions/DescriptionServiceASAuthentification.h). A successful
// authentication installs the answer's secret as the key of the channel the
// call came through: the answer itself still goes under the default key,
// and the client, once it has read the secret, installs it on its side, so
// that its login comes enciphered with it. A successful login grants that
// channel the authenticated client's kinds, after which the client fetches
// the server's proxies again to see the services they open.

#include <map>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursPreteEssai.h"
#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"
#include "transport/chiffrement/I_Chiffreur.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceASAuthentificationEssai_RS_CompteDesactive,
                  u"Votre compte a été désactivé.");

// The kinds of client the server grants to an authenticated client (and to
// those who share the channels' key): its services are handed out to them.
// 0x80 is the kind the administration console's invokers ask for.
inline constexpr std::uint32_t kTypesClientAuthentifieEssai = 0x1 | 0x80;

VX_RESOURCESTRING(ServiceASAuthentificationEssai_RS_CompteJetonInconnu_S,
                  u"Le compte « %0:s » de l'ouverture par jeton est inconnu.");

// The settings of a server's authentication.
inline constexpr std::size_t kLoginsEnCoursMax = 64;
inline constexpr std::int64_t kDureeLoginMs = 120000;
// The size of the channel's key an authentication answer hands out.
inline constexpr std::size_t kTailleSecretChiffrement = 16;

struct OptionsAuthentificationEssai {
    // The login of the account a token login signs in as; empty: the first
    // super-administrator (the smallest ident).
    String CompteJeton;
    // How long logins are refused after three failed proofs in a row.
    std::int64_t DelaiBlocageMs = 60000;
};

// What the end points of one server share about logins: the users known,
// the logins in progress and each client's failed proofs.
//
// Failed proofs (an unknown login, a wrong password) are counted per client
// (the peer that called: its identifier); three in a row refuse that
// client's logins for the delay, and a login that goes through resets the
// count.
class TEtatAuthentificationEssai {
public:
    // Raises when the token's account is not one of AComptes'.
    TEtatAuthentificationEssai(std::shared_ptr<TComptesEssai> AComptes,
                               OptionsAuthentificationEssai AOptions = {});

    struct Login {
        // The client that began it (TServiceASAuthentificationEssai::Client).
        TGUID Client;
        std::int64_t Debut = 0;  // set by NouveauLogin
        // Its rank among the logins begun (set by NouveauLogin): many begin
        // within one tick, and the oldest is the one dropped first.
        std::uint64_t Rang = 0;
        // The user's number in the accounts' table; 0 before identification
        // (and for a token login when there is no super-administrator).
        std::uint32_t Utilisateur = 0;
        bool Authentifie = false;
        bool ParJeton = false;
    };

    const TComptesEssai& Comptes() const { return *FComptes; }
    // A new login's opaque data. Drops the expired logins, and the oldest
    // beyond the cap.
    Octets NouveauLogin(const Login& ALogin);
    // Raises ESAEchecAuthentification for data no login in progress has,
    // an expired login, or one another client than AClient began.
    Login& LoginDe(const Octets& ADonneesOpaques, const TGUID& AClient);
    void Oublier(const Octets& ADonneesOpaques) { FLogins.erase(ADonneesOpaques); }
    // Forgets the logins in progress AClient began.
    void OublierLoginsDe(const TGUID& AClient);

    // The account a token login signs in as; 0 when there is none (no
    // super-administrator: the first one is yet to be created).
    std::uint32_t UtilisateurJeton() const;
    bool ASuperAdministrateur() const;
    // The number of the account whose login is ALogin (compared as the
    // identification does); 0 when none.
    std::uint32_t NumeroDeLogin(StringView ALogin) const;
    // A new super-administrator the authentication knows from now on.
    std::uint32_t AjouterSuperAdministrateur(const String& ANom, const String& APrenom,
                                             const String& ALogin,
                                             const TypeMotDePasseChiffre& AMotDePasse);

    // The identification of ALogin (whose opaque data ADonneesOpaques),
    // begun by AClient: the account whose login cipher deciphers AReponse
    // into those data, and
    // its salt and comparison options. Raises ESAEchecAuthentification
    // for no such account, a blocked client or account (a failure of the
    // client when no account matched).
    struct Identification {
        TypeOptionsComparaisonEchange ModeComparaisonLogin;
        String AleaPourEmpreinteMotDePasse;
    };
    Identification Identifier(Login& ALogin, const TGUID& AClient, const Octets& ADonneesOpaques,
                              const Octets& AReponse);
    // The identification of the login of ADonneesOpaques as the answer
    // record R a login service returns (its salt and comparison options).
    template <class R>
    R RepondreIdentification(const TGUID& AClient, const Octets& ADonneesOpaques,
                             const Octets& AReponse) {
        const Identification id =
            Identifier(LoginDe(ADonneesOpaques, AClient), AClient, ADonneesOpaques, AReponse);
        R r;
        r.ModeComparaisonLogin = id.ModeComparaisonLogin;
        r.AleaPourEmpreinteMotDePasse = id.AleaPourEmpreinteMotDePasse;
        return r;
    }
    // The proof of ALogin's identified account: the login-and-digest
    // cipher when AReponse deciphers with it into the opaque data (the
    // login is then authenticated), nil otherwise (a failure of the account
    // and of the client). Nil also for a login not identified, or blocked.
    PChiffreur Prouver(Login& ALogin, const TGUID& AClient, const Octets& ADonneesOpaques,
                       const Octets& AReponse);

    // The failures' counter of an account, or of a client for the
    // identifications that matched no account.
    static String CleEchecsCompte(std::uint32_t AUtilisateur);
    static String CleEchecsClient(const TGUID& AClient);
    // The logouts (SeDeloguer) heard since the start, whoever sent them.
    void NoterDeconnexion() { ++FNombreDeconnexions; }
    std::uint32_t NombreDeconnexions() const { return FNombreDeconnexions; }
    bool Bloque(const String& ACle) const;
    void NoterEchec(const String& ACle);
    void NoterReussite(const String& ACle) { FEchecs.erase(ACle); }

private:
    struct Echecs {
        int Nombre = 0;
        std::int64_t FinBlocage = 0;
    };

    std::shared_ptr<TComptesEssai> FComptes;
    OptionsAuthentificationEssai FOptions;
    std::map<Octets, Login> FLogins;
    std::uint64_t FRangDernierLogin = 0;
    std::map<String, Echecs> FEchecs;
    std::uint32_t FNombreDeconnexions = 0;
};

class TServiceASAuthentificationEssai
    : public Implements<TObjetInterfacable, IServiceASAuthentification,
                        IServiceASAuthentificationAsync> {
public:
    // APeer: the peer that serves the service, whose channel ends the
    // authentication keys and grants; nil when the service is called in
    // this process only (nothing to key). AJetonsPermis: the peer's end
    // point checked who each client is (the pipe's peer credentials), so
    // that a token login may be handed out; never over TCP.
    TServiceASAuthentificationEssai(std::shared_ptr<TEtatAuthentificationEssai> AEtat,
                                    TInterlocuteur* APeer, bool AJetonsPermis);

    Octets AuthentificationNecessaire(bool AValeur, Octets& ADonneesOpaques) override;
    Octets InitialiserLogin() override;
    TypeReponseIdentificationUtilisateur IdentifierUtilisateur(
        Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) override;
    Octets AuthentifierUtilisateur(Octets& ADonneesOpaquesLogin,
                                   const Octets& AReponseDefiAuthentification) override;
    bool SeLoguer(const Octets& ADonneesOpaquesLogin, TGUID& AJetonObtenu,
                  String& AMessageRefus) override;
    // As scripted (BaseUtilisateursPreteEssai.h); ready by default.
    TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override {
        return TScriptBaseUtilisateursPreteEssai::Instance().Suivante();
    }
    // Forgets the caller's logins in progress (the other clients' go on),
    // and takes back its channel's grant and key.
    void SeDeloguer() override;

private:
    const TypeUtilisateur& UtilisateurDe(const TEtatAuthentificationEssai::Login& ALogin) const;
    // The client the request being served came from (nil in this process).
    TGUID Client() const;
    // The administration-server answer for ALogin, enciphered with
    // AChiffreur; its secret keys the caller's channel.
    Octets Repondre(const TEtatAuthentificationEssai::Login& ALogin, IChiffreur& AChiffreur);

    std::shared_ptr<TEtatAuthentificationEssai> FEtat;
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
    bool FJetonsPermis;
};

}  // namespace vx::essai
