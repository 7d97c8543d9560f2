/*
 * Recognises an address by its first characters and turns the administrator's answer into the
 * caller's yes or no.
 */
#include "console/serveurhttp/delegation/ConfirmationUrlNonSecurisee.h"

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

bool EstUrlNonSecurisee(StringView AUrl) {
    const String texte = TrimLeft(AUrl);
    return SameText(Copy(texte, 1, 7), u"http://");
}

bool ConfirmerUrlNonSecurisee(const String& AUrl, TypeUsageUrlDelegation AUsage) {
    if (!EstUrlNonSecurisee(AUrl)) return true;
    const String modele = ChargerChaineRessource(AUsage == TypeUsageUrlDelegation::Metadata
                                                     ? ConfirmationUrlNonSecurisee_RS_Metadata_S
                                                     : ConfirmationUrlNonSecurisee_RS_ServeurCas_S);
    // An answer other than Yes counts as a refusal.
    return I_MessageSimple::DemanderConfirmation(
               Format(modele, {AUrl}),
               ChargerChaineRessource(ConfirmationUrlNonSecurisee_RS_Titre)) == kResultatOui;
}

}  // namespace vx
