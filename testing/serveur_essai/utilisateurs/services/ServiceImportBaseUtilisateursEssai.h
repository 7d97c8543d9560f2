#pragma once
// The test server's double of IServiceImportBaseUtilisateurs: a whole users
// database sent as the bytes of its file, its groups and users taken into the
// server's users database in one transaction, as ImportBaseUtilisateursEssai.h
// says:
//   RecupererDonnees   the counts of groups and users created and changed,
//                      whether first names are needed to tell the file's
//                      users apart, and the failures (nil when none);
//   FusionnerDonnees   the same merge, without the first names' answer.
// A file that does not read raises the reader's exception and nothing is
// taken.

#include "testing/serveur_essai/utilisateurs/ImportBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceImportBaseUtilisateurs.vxd.h"

namespace vx::essai {

class TServiceImportBaseUtilisateursEssai
    : public Implements<TObjetInterfacable, IServiceImportBaseUtilisateurs>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceImportBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    RefPtr<IResultat> RecupererDonnees(const Octets& ABase, const TypeGenresClientMetier& AGenres,
                                       const TypeOptionsRecuperation& AOptions,
                                       std::uint32_t& AGroupesCrees,
                                       std::uint32_t& AGroupesModifies,
                                       std::uint32_t& AUtilisateursCrees,
                                       std::uint32_t& AUtilisateursModifies,
                                       bool& AIdentifierPrenoms) override;
    RefPtr<IResultat> FusionnerDonnees(const Octets& ABase, const TypeGenresClientMetier& AGenres,
                                       const TypeOptionsRecuperation& AOptions,
                                       std::uint32_t& AGroupesCrees,
                                       std::uint32_t& AGroupesModifies,
                                       std::uint32_t& AUtilisateursCrees,
                                       std::uint32_t& AUtilisateursModifies) override;

private:
    TypeBilanImportEssai Importer(const Octets& AFichier, const TypeGenresClientMetier& AGenres,
                                  const TypeOptionsRecuperation& AOptions);
};

}  // namespace vx::essai
