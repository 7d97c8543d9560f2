/*
 * Prepares the texts an OAuth exchange sends and reads the token answers that come back. A first
 * exchange goes through InterpreterReponse, which throws on a bad answer, then StockerJetons,
 * which writes the tokens into the configuration. A renewal sends CorpsActualisation and passes
 * the answer to LireReponseActualisation, which reports failure by returning false. Both readers
 * share the same JSON helpers, and expiry is kept as a millisecond value on the TickCount64 scale.
 */
#include "mail/oauth/JetonsOAuth.h"

#include <nlohmann/json.hpp>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "mail/mime/ObjetMime.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/hachage/Hachage.h"

namespace vx::JetonsOAuth {

namespace {

using Json = nlohmann::json;

Json LireJson(const Octets& ACorps) {
    // With exceptions turned off, a malformed body gives a discarded value; it is not an object,
    // so Membre then finds nothing in it.
    return Json::parse(ACorps.begin(), ACorps.end(), nullptr, false);
}

String CorpsEnTexte(const Octets& ACorps) {
    return Utf8VersUtf16(ACorps.data(), ACorps.size());
}

// Brings a member to text whatever its JSON type, so that 3600 and "3600" read alike. A fractional
// number loses its decimals (3599.9 gives "3599"), a boolean or a nested value gives its JSON
// text, and null counts as absent.
std::optional<String> Membre(const Json& AObjet, const char* ANom) {
    if (!AObjet.is_object()) return std::nullopt;
    const auto it = AObjet.find(ANom);
    if (it == AObjet.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return Utf8VersUtf16(it->get<std::string>());
    if (it->is_number_integer()) return Utf8VersUtf16(std::to_string(it->get<std::int64_t>()));
    if (it->is_number())
        return Utf8VersUtf16(std::to_string(static_cast<std::int64_t>(it->get<double>())));
    return Utf8VersUtf16(it->dump());
}

// Seconds as decimal digits; nullopt for anything else.
std::optional<std::int64_t> Secondes(const std::optional<String>& ATexte) {
    // Twelve digits at most keep the value under 10^12, so the callers' multiplication by 1000
    // fits in 64 bits. A sign or a decimal point is refused: "-1" gives nullopt.
    if (!ATexte || ATexte->empty() || ATexte->size() > 12) return std::nullopt;
    std::int64_t n = 0;
    for (char16_t c : *ATexte) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Being noreturn, it lets InterpreterReponse dereference its optionals right after the checks.
[[noreturn]] void ParametreAbsent(const char* ANom, const Octets& ACorps) {
    throw Exception(
        Format(ChargerChaineRessource(JetonsOAuth_RS_ParametreAbsent_S), {Utf8VersUtf16(ANom)}) +
        u"\r\n" + CorpsEnTexte(ACorps));
}

}  // namespace

String EncoderFormulaire(StringView AValeur) {
    static constexpr char kHexa[] = "0123456789ABCDEF";
    String resultat;
    // Works on UTF-8 bytes, unsigned so that the shift below gives an index from 0 to 15. For
    // example "a b+é" becomes "a+b%2B%C3%A9": the plus sign has to be escaped because a bare one
    // stands for a blank.
    for (const unsigned char c : Utf16VersUtf8(AValeur)) {
        const bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '!' ||
                           c == '~' || c == '*' || c == '\'' || c == '(' || c == ')';
        if (libre) {
            resultat.push_back(c);
        } else if (c == ' ') {
            resultat.push_back(u'+');
        } else {
            resultat.push_back(u'%');
            resultat.push_back(kHexa[c >> 4]);
            resultat.push_back(kHexa[c & 15]);
        }
    }
    return resultat;
}

void AjouterParametre(String& ACorps, StringView ANom, StringView AValeur) {
    // An empty value leaves the parameter out altogether. The separator comes first, so ACorps
    // must already hold a pair, and ANom is written unencoded.
    if (AValeur.empty()) return;
    ACorps += u"&";
    ACorps += ANom;
    ACorps += u"=";
    ACorps += EncoderFormulaire(AValeur);
}

String Base64Url(const Octets& AOctets) {
    // The MIME encoder's alphabet, made URL-safe, without line breaks nor padding.
    String resultat;
    for (const char16_t c : TObjetMime::EncoderEnBase64(AOctets)) {
        // The bytes FB FF encode as "+/8=" and come out as "-_8".
        if (c == u'\r' || c == u'\n' || c == u'=') continue;
        resultat.push_back(c == u'+' ? u'-' : c == u'/' ? u'_' : c);
    }
    return resultat;
}

String VerificateurPkce() {
    // 32 bytes give 44 Base64 characters, one of them padding, hence 43 here, the shortest
    // verifier PKCE accepts.
    return Base64Url(OctetsAleatoires(32));
}

String DefiPkce(StringView AVerificateur) {
    // The challenge encodes the digest's raw bytes, not their hexadecimal text. The verifier
    // itself must be kept, as the token request has to present it.
    const auto empreinte = Hachage::SHA256DeChaine(AVerificateur);
    return Base64Url(Octets(empreinte.begin(), empreinte.end()));
}

String EtatAleatoire() {
    // 10 bytes, or 80 random bits, give 14 characters once the padding is dropped.
    return Base64Url(OctetsAleatoires(10));
}

bool EstJson(StringView ATypeMime) {
    constexpr std::u16string_view kPrefixe = u"application/json";
    if (ATypeMime.size() < kPrefixe.size()) return false;
    // Only the start is compared, so parameters may follow, as in "Application/JSON;
    // charset=utf-8". The input alone is lowered, the prefix being in lower case already.
    for (std::size_t i = 0; i < kPrefixe.size(); ++i) {
        char16_t c = ATypeMime[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != kPrefixe[i]) return false;
    }
    return true;
}

TypeJetonsObtenus InterpreterReponse(StringView AStatut, StringView AStrStatut,
                                     StringView ATypeMime, const Octets& ACorps,
                                     bool APremiereObtention) {
    // Status, then media type, then content: a refusal is thus reported with its status and body
    // even when that body is not JSON.
    if (AStatut != u"200")
        throw Exception(Format(ChargerChaineRessource(JetonsOAuth_RS_RejetDemande_SS),
                               {String(AStatut), String(AStrStatut)}) +
                        u"\r\n" + CorpsEnTexte(ACorps));
    if (!EstJson(ATypeMime))
        throw Exception(JetonsOAuth_RS_TypeMediaIncorrect_SS, {String(ATypeMime), kTypeJson});
    const Json json = LireJson(ACorps);
    TypeJetonsObtenus jetons;
    const auto acces = Membre(json, "access_token");
    if (!acces) ParametreAbsent("access_token", ACorps);
    const auto expiration = Secondes(Membre(json, "expires_in"));
    if (!expiration) ParametreAbsent("expires_in", ACorps);
    const auto actualisation = Membre(json, "refresh_token");
    // Only a first exchange must bring a refresh token. Otherwise its absence becomes an empty
    // string, which StockerJetons takes as keeping the stored one.
    if (APremiereObtention && !actualisation) ParametreAbsent("refresh_token", ACorps);
    jetons.JetonAcces = *acces;
    jetons.JetonActualisation = actualisation.value_or(String());
    // Still a duration, 3600 seconds giving 3600000; it becomes an instant in StockerJetons.
    jetons.ExpireDansMs = *expiration * 1000;
    return jetons;
}

void StockerJetons(const TypeJetonsObtenus& AJetons, TypeConfigOAuthSmtp& AOAuth) {
    AOAuth.AvecJetons = true;
    AOAuth.JetonAcces = TypeMotDePasseChiffre::Create(AJetons.JetonAcces);
    // The lifetime is counted from this call, so storing late pushes the expiry back by as much.
    AOAuth.ExpirationJetonAcces = VXTickCount::TickCount64() + AJetons.ExpireDansMs;
    if (!AJetons.JetonActualisation.empty())
        AOAuth.JetonActualisation = TypeMotDePasseChiffre::Create(AJetons.JetonActualisation);
}

String CorpsActualisation(const TypeConfigOAuthSmtp& AOAuth) {
    // The secret's parameter is written even when empty, unlike what AjouterParametre would do.
    return u"grant_type=refresh_token&client_id=" +
           EncoderFormulaire(ClairOuVide(AOAuth.IdClient)) + u"&client_secret=" +
           EncoderFormulaire(ClairOuVide(AOAuth.SecretClient)) + u"&refresh_token=" +
           EncoderFormulaire(ClairOuVide(AOAuth.JetonActualisation));
}

bool LireReponseActualisation(StringView AStatut, StringView ATypeMime, const Octets& ACorps,
                              TypeConfigOAuthSmtp& AOAuth) {
    if (AStatut != u"200" || !EstJson(ATypeMime)) return false;
    const Json json = LireJson(ACorps);
    const auto acces = Membre(json, "access_token");
    if (!acces) return false;
    AOAuth.JetonAcces = TypeMotDePasseChiffre::Create(*acces);
    const auto expiration = Secondes(Membre(json, "expires_in"));
    if (!expiration) return false;
    AOAuth.AvecJetons = true;
    AOAuth.ExpirationJetonAcces = VXTickCount::TickCount64() + *expiration * 1000;
    // A server may renew the access token alone; the refresh token already held then stays in
    // place for the next renewal.
    if (const auto actualisation = Membre(json, "refresh_token"))
        AOAuth.JetonActualisation = TypeMotDePasseChiffre::Create(*actualisation);
    return true;
}

String MembreJson(const Octets& ACorps, const char* ANom) {
    // Invalid JSON, a missing member and a null one all give the empty string, so callers cannot
    // tell them apart.
    return Membre(LireJson(ACorps), ANom).value_or(String());
}

}  // namespace vx::JetonsOAuth
