#pragma once
// TGestionnaireLoginClientVelmont: the console's login to a controller or
// a data server through its IServiceLoginVelmont.
//
// A login (Authentifier): the server opens a challenge (its opaque data;
// none means it refuses logins from here for now, which raises the
// lock-out text); the challenge enciphered with the login's cipher gets
// the password's salt and comparison modes; the digest of the password
// with that salt (unless the login information already carries one) keys
// the proof, whose answer, deciphered with the same cipher, names the user
// (kind, ident) and gives the channel's new secret; the channel switches
// to it, then the session is asked for (with the remembered token on a
// re-login), the account-securing dialogue runs when the server asks for
// it, the users base is downloaded, and the client session is made, with a
// callback through which the server may tell why it disconnects the
// console. Every attempt ends with TEvenementReponseLoginClient.
//
// A refused session request gives the channel back to the default key
// (the server does the same on its end).
//
// A failure of the server's answers up to the session request (a refusal,
// a transport error, an answer that does not decipher into at least five
// bytes, a channel the answer's secret does not carry) gives
// RRL_MotDePasseIncorrect. A granted session opens services a client not
// yet authenticated is not shown: the peer's proxies are fetched again
// before the download. A failure after the session was
// granted (the download, the client session) ends that session on the
// server and goes on to the caller: the login did not happen, and must not
// be announced as done.

#include "users/login/GestionnaireLoginClientBase.h"
#include "users/sessions/ServiceApp_Login.vxd.h"

namespace vx {

VX_RESOURCESTRING(GestionnaireLoginClientVelmont_RS_LoginBloque,
                  u"Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez "
                  u"réessayer plus tard.");
VX_RESOURCESTRING(GestionnaireLoginClientVelmont_RS_InfosLoginNonVelmont,
                  u"Informations de login inattendues pour ce gestionnaire.");

class TGestionnaireLoginClientVelmont : public TGestionnaireLoginClientBase {
public:
    // ARelogin: another way to log in again (may be nil); APartagerJeton:
    // give the token of a first login to the secondary servers.
    TGestionnaireLoginClientVelmont(TypeCollaborateursLoginClient ACollaborateurs,
                                    RefPtr<IActionAlternativeSeReloguer> ARelogin,
                                    bool APartagerJeton);

    // A first login with AInfosLogin (an IInfosLoginVelmont).
    bool SeLoguer(IInfosLogin* AInfosLogin) override;
    // The alternative action's answer when it handles it; else a login
    // again with a copy of the last information, asking a token by force
    // and the access the current session obtained.
    bool SeReloguer(std::uint8_t AOption, const TVariant& AContexte) override;
    // Ends the current session.
    void SeDeloguer() override;
    void MemoriserInfosLoginService(const String& AIdentService, const TypeLoginChiffre& ALogin,
                                    const TypeMotDePasseChiffre& AEmpreinte) override;

    TypeResultatReponseLogin Authentifier(IInfosLoginVelmont& AInfosLogin, bool ARelogin);
    // Logs AIdSession out on the server (errors ignored), forgets the
    // token and the double-authentication token, tells the sessions
    // manager, fires TEvenementAnnulationLoginClient.
    void FinirSession(const TGUID& AIdSession);

    // The information of the last attempt; nil before any.
    IInfosLoginVelmont* DernierLogin() const { return FDernierLogin.get(); }

private:
    struct Tentative;

    // True when the server proved the user; AT gets the proof's answer.
    bool Prouver(IServiceLoginVelmont& AService, Tentative& AT);
    // Keys the channel with the proof's secret, then asks for the session;
    // once the server opened it, a local failure closes it and is raised.
    TypeResultatReponseLogin SeLoguerSurServeur(IInterlocuteur& APeer,
                                                IServiceLoginVelmont& AService, Tentative& AT);
    // What the client keeps of an opened session: fresh proxies, the
    // remembered token, the reconnection token.
    void AdopterSession(IInterlocuteur& APeer, Tentative& AT);
    // Wipes the proof's secret once the channel holds it.
    static void EffacerSecret(Tentative& AT);
    TypeResultatReponseLogin VerifierSecurisationCompte(Tentative& AT);
    void RecupererBaseUtilisateurs(IInterlocuteur& APeer);
    // Lets the held updates run; errors ignored.
    static void LibererMAJ(TNetBaseUTI& AMoteur);
    // The password the downloaded base holds for the user AIdent, into
    // the login information.
    void PrendreMotDePasseDeLaBase(std::uint32_t AIdent);
    void OuvrirSession(IInterlocuteur& APeer, Tentative& AT);
    void AnnoncerReponse(const Tentative& AT, TypeResultatReponseLogin AResultat);
    // Errors ignored.
    static void RendreCanalParDefaut(IInterlocuteur& APeer);

    RefPtr<IActionAlternativeSeReloguer> FRelogin;
    bool FPartagerJeton;
    RefPtr<IInfosLoginVelmont> FDernierLogin;
};

}  // namespace vx
