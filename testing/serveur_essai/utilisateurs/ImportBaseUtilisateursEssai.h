#pragma once
// What the test server's double does with a whole users database sent as
// the bytes of its file (IServiceImportBaseUtilisateurs): it reads the file
// as a console writes one, then takes its groups and users into the
// server's users database.
//
// The file is read with the users database's file forms under the tests'
// base cipher (tests::TChiffreurBaseEssai, fixed keys): the double holds
// no asymmetric keys to open a file's own secret, and the tests' bases
// write theirs under that cipher. A file that does not read raises the
// reader's exception; one read with errors is answered with them, and
// nothing is imported.
//
// Taking a group or a user in, in the file's creation order:
// - a group is the server's group of the same name (ignoring case), a user
//   the server's user of the same login; the file's initial user is never
//   taken;
// - with OR_Creer a missing one is created, with OR_MettreAJour an existing
//   one is updated; a user of the file without any assignment there
//   (orphan) is taken only with OR_UtilisateurOrphelin;
// - a group brings its authorisation, its automatic disconnection and, for
//   the business-client kinds supported, its connection right and its
//   rights; a user brings his title, names, functions, characteristics and
//   password (status, digest, salt, date, initial password). A record is
//   counted as modified only when one of those changes;
// - the assignments, places and enciphered contact details stay out (the
//   file's data servers and places are not the server's).
// A group or user refused by the server's tables (a duplicate, a protected
// article) is left out and its message goes in the answer's failures; the
// others go in.

#include <cstdint>

#include "invocation/erreurs/IResultat.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/Type_ServicesUtilisateurs.vxd.h"

namespace vx::essai {

struct TypeBilanImportEssai {
    std::uint32_t GroupesCrees = 0;
    std::uint32_t GroupesModifies = 0;
    std::uint32_t UtilisateursCrees = 0;
    std::uint32_t UtilisateursModifies = 0;
    // Two users of the file share a surname (ignoring case): their first
    // names are needed to tell them apart.
    bool IdentifierPrenoms = false;
    // "L'opération a échoué pour certains articles" with one cause per
    // group or user left out, or the errors of the file's reading; nil
    // when everything went in.
    RefPtr<IResultat> Echecs;
};

// Takes the file's groups and users into ABase (in the caller's
// transaction).
TypeBilanImportEssai ImporterBaseUtilisateursEssai(TBaseXiUTI& ABase, const Octets& AFichier,
                                                   const TypeGenresClientMetier& AGenres,
                                                   const TypeOptionsRecuperation& AOptions);

}  // namespace vx::essai
