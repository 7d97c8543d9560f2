#pragma once
// The question asked before an identity provider's address that travels in
// the clear is used. A CAS server reached over "http://" can have its ticket
// validations answered by anyone on the way, and metadata read over
// "http://" can be replaced on the way, while the certificates it carries
// become the ones that vouch for every sign-in: either lets someone sign in
// as another user. The administrator may still go on (a test bench, a
// provider inside a trusted network), but only after being told why not.
//
// UI thread only (it may show a box).

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ConfirmationUrlNonSecurisee_RS_Titre, u"Adresse non sécurisée");
VX_RESOURCESTRING(
    ConfirmationUrlNonSecurisee_RS_Metadata_S,
    u"L'adresse \"%s\" commence par \"http://\" : les métadonnées lues à cette adresse ne "
    u"sont pas protégées et peuvent être remplacées en chemin. Les certificats qu'elles "
    u"contiennent servant à reconnaître les identités, une personne placée sur le réseau "
    u"pourrait se connecter sous l'identité de n'importe quel utilisateur.\r\n\r\n"
    u"Utilisez de préférence une adresse \"https://\".\r\n\r\n"
    u"Souhaitez-vous tout de même utiliser cette adresse ?");
VX_RESOURCESTRING(
    ConfirmationUrlNonSecurisee_RS_ServeurCas_S,
    u"L'adresse \"%s\" commence par \"http://\" : les échanges avec le serveur CAS à cette "
    u"adresse ne sont pas protégés. Une personne placée sur le réseau pourrait répondre à "
    u"la place du serveur CAS et se connecter sous l'identité de n'importe quel "
    u"utilisateur.\r\n\r\n"
    u"Utilisez de préférence une adresse \"https://\".\r\n\r\n"
    u"Souhaitez-vous tout de même utiliser cette adresse ?");

// What the address is used for; it decides which risk the question names.
enum class TypeUsageUrlDelegation {
    Metadata,    // an identity provider's metadata (SAML, WS-Federation)
    ServeurCas,  // a CAS server's login or validation address
};

// True when AUrl begins with "http://" (any case, blanks before it ignored).
bool EstUrlNonSecurisee(StringView AUrl);

// True when AUrl may be used: every address that does not begin with
// "http://" passes without a question (other schemes are the callers'
// own checks), an "http://" one only on the administrator's Yes. When no
// box can be shown the answer is No.
bool ConfirmerUrlNonSecurisee(const String& AUrl, TypeUsageUrlDelegation AUsage);

}  // namespace vx
