#pragma once
// TRecuperateurJetonsOAuth2ClientGraphique: the first tokens of an OAuth
// 2.0 mail account, obtained interactively, and their renewal.
//
// - Authorisation-code grant through the sign-in relay (optionally with
//   PKCE): the relay is told the authorisation URL ("/init", with the
//   control digest), the user signs in from a browser, the dialog polls
//   "/pull" until the relay hands back the callback's query string, whose
//   code is exchanged at the token endpoint. The callback must carry the
//   state this program generated: an answer with another one is refused.
// - Device-authorisation grant (RFC 8628): the device endpoint gives a user
//   code and an address; the dialog polls the token endpoint, every
//   "interval" seconds (5 by default, 5 more on "slow_down") and no longer
//   than the device code lives.
//
// The dialog is the caller's (TLanceurDialogueAutorisation): the window
// layer shows it. Addresses to open come from outside answers: only https
// ones (http on the loopback, for tests) are given to it.
//
// Secrets are deciphered only to be sent; nothing of a token, a secret or
// a code goes to a trace.

#include <cstdint>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "foundation/traces/Trace.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/oauth/RequeteOAuth.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

VX_RESOURCESTRING(RecuperateurJetonsOAuth2_RS_CodeAbsent,
                  u"Réponse incorrecte du serveur, le code d'autorisation n'est pas spécifié.");
VX_RESOURCESTRING(RecuperateurJetonsOAuth2_RS_EtatIncorrect,
                  u"Réponse incorrecte du serveur, elle ne correspond pas à la demande "
                  u"d'autorisation faite par ce poste.");
VX_RESOURCESTRING(RecuperateurJetonsOAuth2_RS_AdresseRefusee_S,
                  u"L'adresse d'authentification \"%s\" n'est pas une adresse https : elle ne "
                  u"sera pas ouverte.");

// What the authorisation dialog is given: what to show, and the poll to
// repeat until an answer that is not "pending" comes.
struct TypeDemandeAutorisation {
    String Code;
    String UrlAOuvrir;
    TClientHttp* Client = nullptr;
    RefPtr<IAttente> Attente;
    String CheminPull;
    bool Https = true;
    String Entetes;
    Octets Corps;
    std::uint32_t IntervalleMs = 5000;
    TCustomTraceur* Traceur = nullptr;
    String HtmlExplications;
    // Device grant: "slow_down" adds 5 s to the interval and polling goes on.
    bool RalentirSurDemande = false;
    // Polling ends this long after the dialog opened (0: never).
    std::int64_t DureeMaxMs = 0;
};

// Shows the dialog modally; True with the last answer when it closed on an
// answer, False when the user cancelled or closed it.
using TLanceurDialogueAutorisation =
    std::function<bool(const TypeDemandeAutorisation& ADemande, TypeReponseHttpOAuth& AReponse)>;

// The answer of the device grant's token endpoint that says "go on".
bool EstReponseEnAttente(const TypeReponseHttpOAuth& AReponse);
// An address that may be handed to the browser: https, or http on the
// loopback.
bool EstUrlNavigateurAcceptable(StringView AUrl);

class TRecuperateurJetonsOAuth2ClientGraphique {
public:
    TRecuperateurJetonsOAuth2ClientGraphique(
        RefPtr<IAttente> AAttente, ISessionsClientsHttp* ASessionsHttp, TypeScenarioOAuth AScenario,
        String AUrlPasserelle, String APointTermAutorisation, String APointTermPeripherique,
        String APointTermJeton, TypeLoginChiffre AIdClient, TypeMotDePasseChiffre ASecretClient,
        String AEtendue, String ALoginHint, bool AAvecPKCE, String AHtmlExplications,
        TLanceurDialogueAutorisation ALanceur);

    // True with the tokens stored in AJetons (AvecJetons, the two tokens,
    // the expiry); False when the user cancelled. Failures raise.
    bool DemanderJetonsCodeGrant(TCustomTraceur* ATraceur, TypeConfigOAuthSmtp& AJetons);
    bool DemanderJetonsDeviceGrant(TCustomTraceur* ATraceur, TypeConfigOAuthSmtp& AJetons);
    // One refresh; AJetons' refresh token is sent and replaced when a new one comes.
    void ActualiserJetons(TypeConfigOAuthSmtp& AJetons);

private:
    String ParametresClient(bool AAvecSecret) const;
    String ControlePasserelle(const String& AUrl, const String& AParametre) const;
    TypeReponseHttpOAuth Poster(const String& AUrl, const String& AEntetes, const Octets& ACorps);

    RefPtr<IAttente> FAttente;
    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    TypeScenarioOAuth FScenario;
    String FUrlPasserelle;
    String FPointTermAutorisation;
    String FPointTermPeripherique;
    String FPointTermJeton;
    TypeLoginChiffre FIdClient;
    TypeMotDePasseChiffre FSecretClient;
    String FEtendue;
    String FLoginHint;
    bool FAvecPKCE;
    String FHtmlExplications;
    TLanceurDialogueAutorisation FLanceur;
};

// The synchronous refresh (the settings form's test): False on any failure.
bool ActualiserJetonsOAuthSmtp(ISessionsClientsHttp* ASessions, IAttente* AAttente,
                               TypeConfigOAuthSmtp& AConfig);

}  // namespace vx
