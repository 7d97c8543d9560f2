/*
 * Keeps a login information object in step with the users table: when the record of the logged-in
 * user changes, its new login and digest are copied over. The instanciator places one subscriber
 * on a base; Abonner ties it to the users table, and each notification makes it reread the records
 * named.
 */
#include "users/login/AbonneModificationDeLogin.h"

#include "foundation/publication/TypeOperation.h"
#include "users/login/InfosLogin.h"

namespace vx {

namespace {

TAbonneModificationDeLogin* AbonneEnregistre(TBaseXiUTI* ABase) {
    return static_cast<TAbonneModificationDeLogin*>(
        ABase->ObjetsParClasse().Get_(&TAbonneModificationDeLogin::ClasseStatique(), true));
}

}  // namespace

TAbonneModificationDeLogin::TAbonneModificationDeLogin(TBaseXiUTI* ABaseUTI,
                                                       TNetBaseUTI* ANetBaseUTI,
                                                       TInfosLoginVelmont& AInfosLogin)
    : TCustomAbonneEvenementsBaseUtilisateurs(ABaseUTI, ANetBaseUTI), FInfosLogin(AInfosLogin) {}

void TAbonneModificationDeLogin::Abonner(bool AAbonner) {
    TBaseXiUTI* base = BaseUTI();
    if (!base || !base->Utilisateur) return;
    if (AAbonner)
        base->Publisher().Abonner(Callback(), base->Utilisateur);
    else
        base->Publisher().Desabonner(Callback(), base->Utilisateur);
}

void TAbonneModificationDeLogin::SurNotificationUtilisateurs(const TypeOperationXi& AOperation) {
    TBaseXiUTI* base = BaseUTI();
    if (!base || AOperation.Genre != cNotifApresModification) return;
    for (std::uint32_t numero : AOperation.Numeros) {
        TypeUtilisateur utilisateur;
        // A record that cannot be read is skipped without stopping the others.
        if (!base->Utilisateur->Lire(numero, utilisateur)) continue;
        // All three conditions must hold. With Numeros {3, 7} where only record 7 has the
        // remembered Ident, 3 is passed over and 7 updates the login.
        if (FInfosLogin.GetGenreUtilisateur() != 0 ||
            FInfosLogin.GetIdentUtilisateur() != utilisateur.Ident ||
            FInfosLogin.GetMethodeLogin() != ML_Standard)
            continue;
        FInfosLogin.ActualiserLoginEtEmpreinte(
            utilisateur.SecretAuthentification.Login,
            utilisateur.SecretAuthentification.GetEmpreinteNumerique());
    }
}

TCustomAbonneEvenementsBaseUtilisateurs* TInstanciateurAbonneModificationDeLogin::CreerAbonne(
    TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) {
    // Objects are registered by class, so an earlier subscriber is removed before its successor is
    // made for the same key.
    if (AbonneEnregistre(ABaseXiUTI))
        ABaseXiUTI->DeEnregistrerObjet(&TAbonneModificationDeLogin::ClasseStatique());
    return Creer<TAbonneModificationDeLogin>(ABaseXiUTI, ANetBaseUTI, FInfosLogin);
}

void TInstanciateurAbonneModificationDeLogin::SupprimerAbonnement(TBaseXiUTI* ABaseXiUTI,
                                                                  TNetBaseUTI* ANetBaseUTI) {
    if (!ABaseXiUTI) return;
    TAbonneModificationDeLogin* abonne = AbonneEnregistre(ABaseXiUTI);
    // Compared by address: if the subscriber of instanciator A was replaced by that of B, A finds
    // B's login information here and leaves that subscriber alone.
    if (!abonne || &abonne->InfosLogin() != &FInfosLogin) return;
    TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::SupprimerAbonnement(ABaseXiUTI,
                                                                              ANetBaseUTI);
}

}  // namespace vx
