#pragma once
// The sort orders of the users tables that the assignments screen lists
// rows by: the table's own index over exactly those fields, found among its
// hooks (the tables keep their indexes to themselves).

#include <span>
#include <vector>

#include "database/tables/IndexComparaison.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

// Nil when the table has no such index.
TIndexComparaison_* IndexDesChamps(const TCustomXi& ATable, std::span<const StringView> AChamps);

// The numbers in the table's order by AChamps (as given when there is no
// such index).
std::vector<std::uint32_t> TrierSelon(const TCustomXi& ATable, std::span<const StringView> AChamps,
                                      std::span<const std::uint32_t> ANumeros);

// Users by login, by name; data servers by system name; profiles by name.
inline constexpr StringView kOrdreLogin[] = {u"SecretAuthentification.Login"};
inline constexpr StringView kOrdreNomPrenom[] = {u"Nom", u"Prenom"};
inline constexpr StringView kOrdreNomSysteme[] = {u"NomSysteme"};
inline constexpr StringView kOrdreNom[] = {u"Nom"};
inline constexpr StringView kOrdreNomModele[] = {u"NomModeleServeurDonnees"};

}  // namespace vx
