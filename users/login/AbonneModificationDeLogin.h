#pragma once
// Keeps the console's login information current with the users database:
// after a modification of the users table, when the record modified is the
// logged-in user's (a user of the users database, logged in with the
// standard method), its login and password digest replace those of the
// login information.
//
// One subscriber per users database, kept in the base's object registry
// under its class: making one for a base that already holds one frees the
// earlier. Removing the subscription removes only the subscriber bound to
// the same login information, so that freeing a login information once a
// copy of it has taken over leaves the copy's follow-up in place.

#include "database/base/PublisherBaseXi.h"
#include "users/evenements/GestionEvenementsBaseUtilisateurs.h"

namespace vx {

class TInfosLoginVelmont;

class TAbonneModificationDeLogin : public TCustomAbonneEvenementsBaseUtilisateurs {
    VX_CLASSE(TAbonneModificationDeLogin, TCustomAbonneEvenementsBaseUtilisateurs)

public:
    // AInfosLogin: not counted; it removes this subscriber before it goes.
    TAbonneModificationDeLogin(TBaseXiUTI* ABaseUTI, TNetBaseUTI* ANetBaseUTI,
                               TInfosLoginVelmont& AInfosLogin);

    // Subscribes to (or unsubscribes from) the users table's notifications.
    void Abonner(bool AAbonner) override;

    TInfosLoginVelmont& InfosLogin() const { return FInfosLogin; }

private:
    void SurNotificationUtilisateurs(const TypeOperationXi& AOperation);
    TypeCallbackNotificationXi Callback() {
        return TypeCallbackNotificationXi::De<
            &TAbonneModificationDeLogin::SurNotificationUtilisateurs>(this);
    }

    TInfosLoginVelmont& FInfosLogin;
};

class TInstanciateurAbonneModificationDeLogin
    : public TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
public:
    // AInfosLogin: not counted (it owns the follow-up that holds this).
    explicit TInstanciateurAbonneModificationDeLogin(TInfosLoginVelmont& AInfosLogin)
        : FInfosLogin(AInfosLogin) {}

    // Nothing when the base's subscriber of this class belongs to another
    // login information.
    void SupprimerAbonnement(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) override;

protected:
    // Frees the base's earlier subscriber of this class first.
    TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TBaseXiUTI* ABaseXiUTI,
                                                         TNetBaseUTI* ANetBaseUTI) override;

private:
    TInfosLoginVelmont& FInfosLogin;
};

}  // namespace vx
