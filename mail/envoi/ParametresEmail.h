#pragma once
// TypeParametresEmail: the three objects one send uses, built from the
// sending settings by the sending-method manager: the method, the
// converter that turns HTML mails into SMTP mails, and the recipient guard
// (none when the sender needs no guard). All three are counted references.
#include "mail/html/I_ConvertisseurEMail.h"
#include "mail/html/I_MethodeEnvoiEMail.h"
#include "mail/protection/I_ProtectionEnvoi.h"

namespace vx {

struct TypeParametresEmail {
    RefPtr<IMethodeEnvoiEMail> MethodeEnvoiEMail;
    RefPtr<IConvertisseurEMail> ConvertisseurEMail;
    RefPtr<IProtectionEnvoi> ProtectionEnvoi;

    // True without a method, or when the method says it cannot send.
    bool ParametresIncomplets() const;
    // Raises "Les paramètres d'envoi des e-mails sont incomplets." when
    // ParametresIncomplets.
    void Verifier() const;
};

}  // namespace vx
