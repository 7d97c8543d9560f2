/*
 * Finds a data server's system name by number, treating a missing table like a missing server.
 */
#include "users/tables/RequetesVisuServeurs.h"

namespace vx {

String TRequetesVisuServeurDonnees::GetNomSysteme(std::uint32_t ANumero) const {
    if (!FServeursDonnees) return {};
    const TypeServeurDonnees* serveur = FServeursDonnees->Contenu(ANumero);
    return serveur ? serveur->NomSysteme : String();
}

}  // namespace vx
