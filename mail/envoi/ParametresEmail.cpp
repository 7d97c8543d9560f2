/*
 * Decides from the sending method alone whether the settings can be used; a null method counts as
 * incomplete before EstPrete is asked.
 */
#include "mail/envoi/ParametresEmail.h"

#include "foundation/core/Exception.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

bool TypeParametresEmail::ParametresIncomplets() const {
    return !MethodeEnvoiEMail || !MethodeEnvoiEMail->EstPrete();
}

void TypeParametresEmail::Verifier() const {
    if (ParametresIncomplets()) throw Exception(ParametresInternet_RS_ParametresSmtpIncomplets);
}

}  // namespace vx
