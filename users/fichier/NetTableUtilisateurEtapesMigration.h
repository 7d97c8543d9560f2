#pragma once
// Changes of the server's users that reading an old users-database file
// calls for: users marked deleted to remove, and built-in users to create
// in a group. Reading a file never calls the server; the converters of the
// old forms record these operations here, in the base's object registry,
// and the console shows them, asks the administrator to confirm, and runs
// them through the base's remote services (Executer).
//
// A user created here has no password: it is created unable to log in
// (deactivated) until an administrator gives it a password and lets it in.

#include <cstdint>
#include <vector>

#include "foundation/objects/TObject.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

enum class TypeGenreOperationMigrationUTI : std::uint8_t {
    SupprimerUtilisateur,
    CreerUtilisateurDansGroupe,
};

struct TypeOperationMigrationUTI {
    TypeGenreOperationMigrationUTI Genre{};
    // SupprimerUtilisateur: the user.
    std::uint32_t NumeroUtilisateur = 0;
    // CreerUtilisateurDansGroupe: the new user, its group and the data
    // server the group assignment is made on.
    String Nom;
    TypeLoginChiffre Login;
    TypeFonctionsUtilisateur Fonctions{};
    std::uint32_t NumeroGroupe = 0;
    std::uint32_t NumeroServeurDonnees = 0;
};

class TEtapesMigrationUTI : public TObject {
    VX_CLASSE(TEtapesMigrationUTI, TObject)

public:
    TEtapesMigrationUTI() = default;

    const std::vector<TypeOperationMigrationUTI>& Operations() const { return FOperations; }
    bool EstVide() const { return FOperations.empty(); }
    // An operation already held is not added again: a base read twice asks
    // for the same changes once.
    void Ajouter(TypeOperationMigrationUTI AOperation);

    // Runs the operations in order through the base's IServiceUtilisateur
    // and IServiceAffectationUtilisateur, then forgets them. A failure
    // raises and keeps the operations not yet run.
    void Executer(TBaseXiUTI& ABase);

private:
    std::vector<TypeOperationMigrationUTI> FOperations;
};

// The base's steps; made and registered (owned by the base) when the base
// has none yet.
TEtapesMigrationUTI& EtapesMigrationUTI(TBaseXiUTI& ABase);
// Nil when the base has none.
TEtapesMigrationUTI* EtapesMigrationUTIExistantes(TBaseXiUTI& ABase);

}  // namespace vx
