/*
 * Keeps a queue of user operations attached to a base and runs them later through that base's
 * services, in the order they were added. EtapesMigrationUTI finds or creates the queue, Ajouter
 * fills it without duplicates, and Executer empties it.
 */
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"

#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

void ExecuterOperation(TBaseXiUTI& ABase, const TypeOperationMigrationUTI& AOperation) {
    RefPtr<IServiceUtilisateur> utilisateurs = ABase.GetService<IServiceUtilisateur>();
    switch (AOperation.Genre) {
        case TypeGenreOperationMigrationUTI::SupprimerUtilisateur:
            utilisateurs->Supprimer(AOperation.NumeroUtilisateur);
            return;
        case TypeGenreOperationMigrationUTI::CreerUtilisateurDansGroupe: {
            // Filled in by Creer; the calls that follow need it to designate the new user.
            std::uint32_t numero = 0;
            utilisateurs->Creer(u"", AOperation.Nom, u"", LoginEnEchange(AOperation.Login),
                                AOperation.Fonctions, numero);
            // No password yet: nobody may log in as this user until an
            // administrator sets one.
            utilisateurs->GererDesactivation(numero, true);
            // A group the base did not have: the user is created alone.
            if (AOperation.NumeroGroupe == 0) return;
            std::uint32_t affectation = 0;
            ABase.GetService<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(
                AOperation.NumeroServeurDonnees, numero, AOperation.NumeroGroupe, affectation);
            return;
        }
    }
}

// Every member counts: two operations that differ in one, such as the group, are both kept.
bool MemeOperation(const TypeOperationMigrationUTI& A, const TypeOperationMigrationUTI& B) {
    return A.Genre == B.Genre && A.NumeroUtilisateur == B.NumeroUtilisateur && A.Nom == B.Nom &&
           A.Login.MemeValeurQue(B.Login) && A.Fonctions == B.Fonctions &&
           A.NumeroGroupe == B.NumeroGroupe && A.NumeroServeurDonnees == B.NumeroServeurDonnees;
}

}  // namespace

void TEtapesMigrationUTI::Ajouter(TypeOperationMigrationUTI AOperation) {
    for (const TypeOperationMigrationUTI& o : FOperations)
        if (MemeOperation(o, AOperation)) return;
    FOperations.push_back(std::move(AOperation));
}

void TEtapesMigrationUTI::Executer(TBaseXiUTI& ABase) {
    while (!FOperations.empty()) {
        // Removed only once it has succeeded: if a service throws, this operation and those after
        // it stay queued, in order.
        ExecuterOperation(ABase, FOperations.front());
        FOperations.erase(FOperations.begin());
    }
}

// Gives null when the base has no queue yet, without creating one.
TEtapesMigrationUTI* EtapesMigrationUTIExistantes(TBaseXiUTI& ABase) {
    return static_cast<TEtapesMigrationUTI*>(
        ABase.ObjetsParClasse().Get_(&TEtapesMigrationUTI::ClasseStatique(), true));
}

TEtapesMigrationUTI& EtapesMigrationUTI(TBaseXiUTI& ABase) {
    if (TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(ABase)) return *etapes;
    auto* etapes = new TEtapesMigrationUTI();
    // Registered under its class, so the next call on this base finds the same queue.
    ABase.EnregistrerObjet(&TEtapesMigrationUTI::ClasseStatique(), ObjetTenu(etapes));
    return *etapes;
}

}  // namespace vx
