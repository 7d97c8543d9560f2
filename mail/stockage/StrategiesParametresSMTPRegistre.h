#pragma once
// The registry strategies: the SMTP connection and the sender identity of
// the current user under "Software\Velmont\Parametres SMTP" of the user's
// store (platform/registre/Registre.h). Secrets are binary values holding
// the cipher bytes; the access token's expiry is a UTC text
// ("2025-01-05T13:02:11.123Z").
//
// Without that key, the first filled-in form comes from what other mail
// programs left, tried in this order: the Internet Account Manager's
// default account, the messaging profiles (searched depth first), the
// Windows Mail account files ("*.oeaccount" under "Store Root\Local
// Folders\"). Only the own key gives confirmed settings: values taken from
// elsewhere are to be confirmed by the user first.
//
// Reading never raises; writing raises the store's error. Writing the
// ciphered login and password removes the clear login and the old-cipher
// password of earlier versions, which would otherwise stay readable.

#include "foundation/objects/ObjetInterfacable.h"
#include "mail/stockage/I_StrategiesParametresSMTP.h"

namespace vx {

VX_RESOURCESTRING(StrategiesParametresSMTPRegistre_RS_ErreurEcriture_SS,
                  u"Impossible d'écrire la valeur \"%0:s\" du registre : %1:s");

inline constexpr const char* kClefParametresSmtp = "Software\\Velmont\\Parametres SMTP";

class TStrategieConfigSmtpRegistre : public Implements<TObjetInterfacable, IStrategieConfigSmtp> {
public:
    TypeConfigSmtp Lire() override;
    void Ecrire(const TypeConfigSmtp& AConfig) override;
};

class TStrategieComptesExpediteurRegistre
    : public Implements<TObjetInterfacable, IStrategieComptesExpediteur> {
public:
    TypeComptesExpediteur Lire() override;
    void Ecrire(const TypeComptesExpediteur& AComptes) override;
};

}  // namespace vx
