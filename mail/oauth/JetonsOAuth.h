#pragma once
// What every OAuth 2.0 exchange of the mail accounts shares: form
// parameters, the random texts of the code grant, and the reading of a
// token endpoint's answer.
//
// Form values are the UTF-8 bytes percent-encoded as a URI component, "%20"
// then written "+"; the bodies go as "application/x-www-form-urlencoded".

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

VX_RESOURCESTRING(JetonsOAuth_RS_RejetDemande_SS,
                  u"Rejet de la demande de jeton (code %0:s, %1:s). Message du serveur :");
VX_RESOURCESTRING(JetonsOAuth_RS_TypeMediaIncorrect_SS,
                  u"Le serveur a répondu avec le type média %0:s et non %1:s.");
VX_RESOURCESTRING(JetonsOAuth_RS_ParametreAbsent_S,
                  u"La réponse du serveur ne contient pas le paramètre \"%s\" :");

inline constexpr const char16_t* kTypeFormulaire = u"application/x-www-form-urlencoded";
inline constexpr const char16_t* kTypeJson = u"application/json";
inline constexpr const char16_t* kEnteteFormulaire =
    u"Content-Type: application/x-www-form-urlencoded";
inline constexpr const char16_t* kEnteteJson = u"Content-Type: application/json; charset=utf-8";

namespace JetonsOAuth {

String EncoderFormulaire(StringView AValeur);
// "&name=value" appended, or nothing when the value is empty.
void AjouterParametre(String& ACorps, StringView ANom, StringView AValeur);
// base64url of the bytes, without padding.
String Base64Url(const Octets& AOctets);
// The PKCE verifier of 32 random bytes (43 characters) and its S256 challenge.
String VerificateurPkce();
String DefiPkce(StringView AVerificateur);
// Ten random bytes in base64url.
String EtatAleatoire();

// Whether AContenu starts with "application/json", without case.
bool EstJson(StringView ATypeMime);

// The tokens an answer gave.
struct TypeJetonsObtenus {
    String JetonAcces;
    String JetonActualisation;  // empty when the answer had none
    std::int64_t ExpireDansMs = 0;
};

// Reads a token endpoint's answer: a status other than "200", a content
// type that is not JSON, a body that is not a JSON object, or a missing
// access_token or expires_in (refresh_token too for a first grant) raise
// the message with the body.
TypeJetonsObtenus InterpreterReponse(StringView AStatut, StringView AStrStatut,
                                     StringView ATypeMime, const Octets& ACorps,
                                     bool APremiereObtention);
// Stores what was obtained into AOAuth (ciphered at once; the expiry from
// now on the tick counter). A refresh without a refresh token keeps the
// stored one.
void StockerJetons(const TypeJetonsObtenus& AJetons, TypeConfigOAuthSmtp& AOAuth);

// The refresh body of the background and synchronous refreshes: the three
// parameters always present, even empty.
String CorpsActualisation(const TypeConfigOAuthSmtp& AOAuth);
// The synchronous refresh's reading: False unless 200 and JSON with an
// access_token; the access token is kept as soon as there is one, the
// expiry and the refresh token only with expires_in.
bool LireReponseActualisation(StringView AStatut, StringView ATypeMime, const Octets& ACorps,
                              TypeConfigOAuthSmtp& AOAuth);

// A JSON member as text (a number as its decimal digits); empty when absent.
String MembreJson(const Octets& ACorps, const char* ANom);

}  // namespace JetonsOAuth

}  // namespace vx
