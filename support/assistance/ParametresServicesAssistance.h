#pragma once
// The addresses and secrets of the maker's web services that the support
// tools call: the support web API (the support requests and their
// attachments), the customer site's call-back page and the forum's token
// pages (one host for Italy, one for every other country).
//
// None of them is built into the program: each is a setting of the
// deployment, empty by default, given once at start-up. A service whose
// address or secret is empty fails with a message and sends nothing. The
// two secrets are held enciphered and deciphered only just before a request
// needs them; they are never traced.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

VX_RESOURCESTRING(ParametresServicesAssistance_RS_AdresseAbsente,
                  u"L'adresse de ce service n'est pas configurée.");
VX_RESOURCESTRING(ParametresServicesAssistance_RS_SecretAbsent,
                  u"La clé d'accès à ce service n'est pas configurée.");

struct TypeParametresServicesAssistance {
    // The support API's base address, an absolute https address ending
    // with "/" (its path is normally "assistance/v1/").
    String AdresseApi;
    // The "Api-Key" header's value: 116 upper-case hexadecimal characters.
    TypeMotDePasseChiffre CleApi;
    // The customer site, ending with "/": the call-back page is below it.
    String SiteClient;
    // The forums' hosts, ending with "/": their token page is below them.
    String Forum;
    String ForumItalie;
    // The secret the customer site shares, appended to a request's bytes
    // before they are hashed into its X-Token.
    TypeMotDePasseChiffre SecretJeton;
};

// The settings in force (all empty until DefinirParametresServicesAssistance).
TypeParametresServicesAssistance ParametresServicesAssistance();
void DefinirParametresServicesAssistance(const TypeParametresServicesAssistance& AParametres);

// The clear text of a secret of these settings, deciphered now; raises
// ParametresServicesAssistance_RS_SecretAbsent when it is empty, and
// "Erreur de déchiffrement." when it cannot be deciphered.
String SecretEnClair(const TypeMotDePasseChiffre& ASecret);

// True for an absolute https address, or an http one to the loopback host
// (the tests' peers): the only addresses a key or a site's answer may go to.
bool EstAdresseHttpsOuBoucleLocale(const String& AAdresse);

// AAdresse with a "/" at its end.
String AvecBarreFinale(const String& AAdresse);

}  // namespace vx
