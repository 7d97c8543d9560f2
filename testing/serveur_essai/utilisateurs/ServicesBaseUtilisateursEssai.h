#pragma once
// The test server's double of the users-database services: the fourteen
// interfaces of users/services/, each call applied to the server's users
// database (TBaseUtilisateursEssai) in one transaction, whose commands then
// go to the clients' copies as a server's do.
//
// Article numbers are the server's: a copy that applied every command from
// an empty base numbers its articles alike. What a call refuses (a missing
// article, a duplicate, a reference) comes back as the tables' exception,
// and nothing of that call is kept. The operations the double cannot honour
// (a whole users database sent as a file, a password definition in a form
// of the server's own) raise EOperationNonPriseEnChargeEssai, a
// serialisable exception naming the operation.

#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_SensibiliteDonnees.h"

namespace vx::essai {

VX_RESOURCESTRING(ServicesBaseUtilisateursEssai_RS_OperationNonPriseEnCharge_S,
                  u"Opération non prise en charge par le serveur d'essai : %s");
VX_RESOURCESTRING(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur,
                  u"L'opération a échoué pour certains articles");
VX_RESOURCESTRING(ServicesBaseUtilisateursEssai_RS_AucuneAffectation,
                  u"L'utilisateur n'est pas affecté à ce groupe sur ce serveur");

class EOperationNonPriseEnChargeEssai : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(EOperationNonPriseEnChargeEssai, EExceptionSerialisable)

public:
    EOperationNonPriseEnChargeEssai() = default;
    // AOperation: "IServiceX.Operation".
    explicit EOperationNonPriseEnChargeEssai(StringView AOperation);
};

// Declares the double's exception to the readers of serialised objects (a
// client raises it again by its class). Idempotent.
void DeclarerExceptionsBaseUtilisateursEssai();

// The ciphers of the phone numbers the double stores (fixed keys, the same
// in every process, so that a test deciphers what the server enciphered).
PFournisseurChiffreurs FournisseurChiffreursBaseUtilisateursEssai();

// Adds the fourteen services over ABase to AProxies (replacing any of the
// same GUIDs). ABase must outlive the proxies.
void EnregistrerServicesBaseUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                              TBaseUtilisateursEssai& ABase);

}  // namespace vx::essai
