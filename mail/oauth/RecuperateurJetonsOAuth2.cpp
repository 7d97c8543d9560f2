#include "mail/oauth/RecuperateurJetonsOAuth2.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "mail/oauth/JetonsOAuth.h"
#include "transport/hachage/EmpreinteControle.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

using Json = nlohmann::json;
namespace J = JetonsOAuth;

constexpr std::uint32_t kIntervallePasserelleMs = 5000;
constexpr std::uint32_t kIntervalleAppareilParDefautS = 5;
constexpr const char16_t* kGrantAppareil = u"urn:ietf:params:oauth:grant-type:device_code";

String TexteDe(const Octets& ACorps) {
    return Utf8VersUtf16(ACorps.data(), ACorps.size());
}

std::string U8(StringView ATexte) {
    return Utf16VersUtf8(ATexte);
}

// The answer must be 200: otherwise the provider's refusal, with its text.
void ExigerSucces(const TypeReponseHttpOAuth& AReponse) {
    if (AReponse.Statut != u"200")
        throw Exception(Format(ChargerChaineRessource(JetonsOAuth_RS_RejetDemande_SS),
                               {AReponse.Statut, AReponse.StrStatut}) +
                        u"\r\n" + TexteDe(AReponse.Corps));
}

// The item of a query string that begins with APrefixe ("code="), whole.
std::optional<String> Element(const String& ARequete, StringView APrefixe) {
    std::size_t debut = 0;
    while (debut <= ARequete.size()) {
        std::size_t fin = ARequete.find(u'&', debut);
        if (fin == String::npos) fin = ARequete.size();
        const String element = ARequete.substr(debut, fin - debut);
        if (element.starts_with(APrefixe)) return element;
        debut = fin + 1;
    }
    return std::nullopt;
}

[[noreturn]] void ParametreAbsent(const char16_t* ANom, const Octets& ACorps) {
    throw Exception(Format(ChargerChaineRessource(JetonsOAuth_RS_ParametreAbsent_S), {ANom}) +
                    u"\r\n" + TexteDe(ACorps));
}

void ExigerUrlAcceptable(const String& AUrl) {
    if (!EstUrlNavigateurAcceptable(AUrl))
        throw Exception(RecuperateurJetonsOAuth2_RS_AdresseRefusee_S, {AUrl});
}

bool EstBoucleLocale(const String& AServeur) {
    return AServeur == u"127.0.0.1" || AServeur == u"localhost" || AServeur == u"[::1]" ||
           AServeur == u"::1";
}

}  // namespace

bool EstReponseEnAttente(const TypeReponseHttpOAuth& AReponse) {
    if (AReponse.Statut == u"428") return true;
    static const std::string kEnAttente = "\"authorization_pending\"";
    return std::search(AReponse.Corps.begin(), AReponse.Corps.end(), kEnAttente.begin(),
                       kEnAttente.end()) != AReponse.Corps.end();
}

bool EstUrlNavigateurAcceptable(StringView AUrl) {
    const String url(AUrl);
    TypeUrlDecomposee d;
    if (!d.TrySetUrlComplete(url) || d.NomServeur.empty()) return false;
    String schema = url.substr(0, url.find(u':'));
    for (char16_t& c : schema)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (schema == u"https") return true;
    return schema == u"http" && EstBoucleLocale(d.NomServeur);
}

TRecuperateurJetonsOAuth2ClientGraphique::TRecuperateurJetonsOAuth2ClientGraphique(
    RefPtr<IAttente> AAttente, ISessionsClientsHttp* ASessionsHttp, TypeScenarioOAuth AScenario,
    String AUrlPasserelle, String APointTermAutorisation, String APointTermPeripherique,
    String APointTermJeton, TypeLoginChiffre AIdClient, TypeMotDePasseChiffre ASecretClient,
    String AEtendue, String ALoginHint, bool AAvecPKCE, String AHtmlExplications,
    TLanceurDialogueAutorisation ALanceur)
    : FAttente(std::move(AAttente)),
      FSessionsHttp(ASessionsHttp),
      FScenario(AScenario),
      FUrlPasserelle(std::move(AUrlPasserelle)),
      FPointTermAutorisation(std::move(APointTermAutorisation)),
      FPointTermPeripherique(std::move(APointTermPeripherique)),
      FPointTermJeton(std::move(APointTermJeton)),
      FIdClient(std::move(AIdClient)),
      FSecretClient(std::move(ASecretClient)),
      FEtendue(std::move(AEtendue)),
      FLoginHint(std::move(ALoginHint)),
      FAvecPKCE(AAvecPKCE),
      FHtmlExplications(std::move(AHtmlExplications)),
      FLanceur(std::move(ALanceur)) {}

String TRecuperateurJetonsOAuth2ClientGraphique::ParametresClient(bool AAvecSecret) const {
    String r;
    J::AjouterParametre(r, u"client_id", ClairOuVide(FIdClient));
    if (AAvecSecret) J::AjouterParametre(r, u"client_secret", ClairOuVide(FSecretClient));
    return r;
}

TypeReponseHttpOAuth TRecuperateurJetonsOAuth2ClientGraphique::Poster(const String& AUrl,
                                                                      const String& AEntetes,
                                                                      const Octets& ACorps) {
    const TypeUrlDecomposee url = TypeUrlDecomposee::Create(AUrl);
    TClientHttp client(*FSessionsHttp->GetSessionClientsHttp(), url.NomServeur, url.PortTcp);
    return RequeteOAuth::Poster(client, FAttente.get(), url.ParamUrl + url.ExtraInfo, url.Https,
                                AEntetes, ACorps);
}

bool TRecuperateurJetonsOAuth2ClientGraphique::DemanderJetonsCodeGrant(
    TCustomTraceur* ATraceur, TypeConfigOAuthSmtp& AJetons) {
    const String redirection = FUrlPasserelle + u"/callback";
    const String parametreRappel = u"state=" + J::EtatAleatoire();
    const String verificateur = FAvecPKCE ? J::VerificateurPkce() : String();

    String url = FPointTermAutorisation +
                 (FPointTermAutorisation.find(u'?') != String::npos ? u"&" : u"?") +
                 u"response_type=code";
    J::AjouterParametre(url, u"client_id", ClairOuVide(FIdClient));
    J::AjouterParametre(url, u"redirect_uri", redirection);
    J::AjouterParametre(url, u"scope", FEtendue);
    url += u"&" + parametreRappel;
    if (FAvecPKCE)
        url += u"&code_challenge_method=S256&code_challenge=" + J::DefiPkce(verificateur);
    J::AjouterParametre(url, u"login_hint", FLoginHint);

    const String controle = EmpreinteControle(url, parametreRappel);
    const Json init = {{"urlredirect", U8(url)},
                       {"paramcallback", U8(parametreRappel)},
                       {"control", U8(controle)}};
    const TypeReponseHttpOAuth reponseInit = Poster(FUrlPasserelle + u"/init", kEnteteJson,
                                                    RequeteOAuth::Utf8(Utf8VersUtf16(init.dump())));
    ExigerSucces(reponseInit);
    const String codeRelais = TexteDe(reponseInit.Corps);
    const String aOuvrir = FUrlPasserelle + u"?code=" + codeRelais;
    ExigerUrlAcceptable(aOuvrir);

    const Json corpsPull = {{"code", U8(codeRelais)}, {"control", U8(controle)}};
    const Octets pull = RequeteOAuth::Utf8(Utf8VersUtf16(corpsPull.dump()));
    const TypeUrlDecomposee relais = TypeUrlDecomposee::Create(FUrlPasserelle);
    TClientHttp client(*FSessionsHttp->GetSessionClientsHttp(), relais.NomServeur, relais.PortTcp);
    TypeDemandeAutorisation demande;
    demande.Code = codeRelais;
    demande.UrlAOuvrir = aOuvrir;
    demande.Client = &client;
    demande.Attente = FAttente;
    demande.CheminPull = relais.ParamUrl + u"/pull";
    demande.Https = relais.Https;
    demande.Entetes = kEnteteJson;
    demande.Corps = pull;
    demande.IntervalleMs = kIntervallePasserelleMs;
    demande.Traceur = ATraceur;
    demande.HtmlExplications = FHtmlExplications;
    TypeReponseHttpOAuth derniere;
    if (!FLanceur(demande, derniere)) {
        // The relay may forget the request; failing to tell it changes nothing here.
        try {
            RequeteOAuth::Poster(client, FAttente.get(), relais.ParamUrl + u"/cancel", relais.Https,
                                 kEnteteJson, pull);
        } catch (const Exception&) {
        }
        return false;
    }

    const String rappel = TexteDe(derniere.Corps);
    const auto code = Element(rappel, u"code=");
    if (!code) throw Exception(RecuperateurJetonsOAuth2_RS_CodeAbsent);
    // An answer to another request (another state) is never exchanged.
    if (Element(rappel, u"state=") != parametreRappel)
        throw Exception(RecuperateurJetonsOAuth2_RS_EtatIncorrect);

    String corps = u"grant_type=authorization_code" + ParametresClient(true);
    J::AjouterParametre(corps, u"redirect_uri", redirection);
    corps += u"&" + *code;
    J::AjouterParametre(corps, u"code_verifier", verificateur);
    const TypeReponseHttpOAuth reponse =
        Poster(FPointTermJeton, kEnteteFormulaire, RequeteOAuth::Utf8(corps));
    J::StockerJetons(J::InterpreterReponse(reponse.Statut, reponse.StrStatut, reponse.TypeMime,
                                           reponse.Corps, true),
                     AJetons);
    return true;
}

bool TRecuperateurJetonsOAuth2ClientGraphique::DemanderJetonsDeviceGrant(
    TCustomTraceur* ATraceur, TypeConfigOAuthSmtp& AJetons) {
    String corps = u"client_id=" + J::EncoderFormulaire(ClairOuVide(FIdClient));
    J::AjouterParametre(corps, u"scope", FEtendue);
    J::AjouterParametre(corps, u"login_hint", FLoginHint);
    const TypeReponseHttpOAuth reponse =
        Poster(FPointTermPeripherique, kEnteteFormulaire, RequeteOAuth::Utf8(corps));
    ExigerSucces(reponse);
    if (!J::EstJson(reponse.TypeMime))
        throw Exception(JetonsOAuth_RS_TypeMediaIncorrect_SS, {reponse.TypeMime, kTypeJson});

    const auto membre = [&](const char* ANom) { return J::MembreJson(reponse.Corps, ANom); };
    const String codeAppareil = membre("device_code");
    if (codeAppareil.empty()) ParametreAbsent(u"device_code", reponse.Corps);
    const String codeUtilisateur = membre("user_code");
    if (codeUtilisateur.empty()) ParametreAbsent(u"user_code", reponse.Corps);
    String verification = membre("verification_uri");
    if (verification.empty()) verification = membre("verification_url");
    if (verification.empty()) ParametreAbsent(u"verification_uri", reponse.Corps);
    const String expiration = membre("expires_in");
    std::int64_t expireDans = 0;
    if (expiration.empty() || !TryStrToInt64(expiration, expireDans))
        ParametreAbsent(u"expires_in", reponse.Corps);
    String complete = membre("verification_uri_complete");
    if (complete.empty()) complete = membre("verification_url_complete");
    // Without the complete address, the page where the user types the code.
    const String aOuvrir = complete.empty() ? verification : complete;
    ExigerUrlAcceptable(aOuvrir);
    std::int64_t intervalle = kIntervalleAppareilParDefautS;
    if (!TryStrToInt64(membre("interval"), intervalle) || intervalle <= 0 || intervalle > 600)
        intervalle = kIntervalleAppareilParDefautS;

    String sondage = u"client_id=" + J::EncoderFormulaire(ClairOuVide(FIdClient));
    J::AjouterParametre(sondage, u"client_secret", ClairOuVide(FSecretClient));
    J::AjouterParametre(sondage, u"device_code", codeAppareil);
    sondage += u"&grant_type=" + J::EncoderFormulaire(kGrantAppareil);

    const TypeUrlDecomposee jeton = TypeUrlDecomposee::Create(FPointTermJeton);
    TClientHttp client(*FSessionsHttp->GetSessionClientsHttp(), jeton.NomServeur, jeton.PortTcp);
    TypeDemandeAutorisation demande;
    demande.Code = codeUtilisateur;
    demande.UrlAOuvrir = aOuvrir;
    demande.Client = &client;
    demande.Attente = FAttente;
    demande.CheminPull = jeton.ParamUrl + jeton.ExtraInfo;
    demande.Https = jeton.Https;
    demande.Entetes = kEnteteFormulaire;
    demande.Corps = RequeteOAuth::Utf8(sondage);
    demande.IntervalleMs = static_cast<std::uint32_t>(intervalle * 1000);
    demande.Traceur = ATraceur;
    demande.HtmlExplications = FHtmlExplications;
    demande.RalentirSurDemande = true;
    demande.DureeMaxMs = expireDans * 1000;
    TypeReponseHttpOAuth derniere;
    if (!FLanceur(demande, derniere)) return false;
    J::StockerJetons(J::InterpreterReponse(derniere.Statut, derniere.StrStatut, derniere.TypeMime,
                                           derniere.Corps, true),
                     AJetons);
    return true;
}

void TRecuperateurJetonsOAuth2ClientGraphique::ActualiserJetons(TypeConfigOAuthSmtp& AJetons) {
    String corps = u"grant_type=refresh_token" + ParametresClient(true);
    J::AjouterParametre(corps, u"refresh_token", ClairOuVide(AJetons.JetonActualisation));
    const TypeReponseHttpOAuth reponse =
        Poster(FPointTermJeton, kEnteteFormulaire, RequeteOAuth::Utf8(corps));
    J::StockerJetons(J::InterpreterReponse(reponse.Statut, reponse.StrStatut, reponse.TypeMime,
                                           reponse.Corps, false),
                     AJetons);
}

bool ActualiserJetonsOAuthSmtp(ISessionsClientsHttp* ASessions, IAttente* AAttente,
                               TypeConfigOAuthSmtp& AConfig) {
    try {
        const TypeUrlDecomposee url = TypeUrlDecomposee::Create(AConfig.PointTermJeton);
        TClientHttp client(*ASessions->GetSessionClientsHttp(), url.NomServeur, url.PortTcp);
        const TypeReponseHttpOAuth reponse = RequeteOAuth::Poster(
            client, AAttente, url.ParamUrl + url.ExtraInfo, url.Https, kEnteteFormulaire,
            RequeteOAuth::Utf8(JetonsOAuth::CorpsActualisation(AConfig)));
        return JetonsOAuth::LireReponseActualisation(reponse.Statut, reponse.TypeMime,
                                                     reponse.Corps, AConfig);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vx
