#pragma once
// The persistent tables of the users database, in the order the engine
// makes them: the name each is written under in the file, the in-memory
// table it persists, the average record size its read and write blocks
// are sized by, and the first file version that holds it ({} for every
// version). The server profiles only exist in files older than 4, and have
// no in-memory table.

#include <array>
#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "serialisation/versions/Version.h"

namespace vx {

struct TypeDescriptionNetTableUTI {
    const char16_t* Nom;
    TClassXiCS ClasseTable;  // nil: no in-memory table
    std::int32_t TailleMoyenne;
    TypeVersion PremiereVersion;
};

inline constexpr const char16_t* kNomNetProfilServeur = u"ProfilServeur";

// A file of version AVersionFichier is older than ASeuil. Versions compare
// number by number, and a version that is a prefix of another is the
// older: 4 is older than 4.0.0.0, and 8.0.12.0 is not older than 8.0.12.
// Every version threshold of the users database's file goes through here.
inline bool VersionAnterieureA(const TypeVersion& AVersionFichier, const TypeVersion& ASeuil) {
    return TypeVersion::Comparer(AVersionFichier, ASeuil) < 0;
}

// The 22 descriptions, in creation order; the first is the server profiles.
const std::array<TypeDescriptionNetTableUTI, 22>& NetTablesUTI();

}  // namespace vx
