#pragma once
// The temporary accesses given to the support service, as the console's
// list of them sees them, and the manager that reads and revokes them.
//
// The manager lives above the console's screens (the support tools): it
// registers itself in the dictionary of extensions at start-up, and the
// list reaches it only through this interface.

#include <cstdint>
#include <vector>

#include "foundation/core/DateTime.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

struct TypeTokenSAV {
    enum class TypeStatut : std::uint8_t { intact, modifie, supprime };

    TypeStatut Statut = TypeStatut::intact;
    bool Visible = true;
    std::int32_t ChampTri = 0;
    std::uint32_t Numero = 0;
    String GenreRessource;
    String Nom;
    String Prenom;
    TDateTime DateFinValidite = 0;
    std::int32_t NbUtilisations = 0;
};

using TTableTokenSAV = std::vector<TypeTokenSAV>;

class IGestionnaireListeTokenSAV : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AA3AF4F6-681B-423D-9E85-857E78E80193}");

    // The current accesses, every row intact and visible.
    virtual void RemplirListe(TTableTokenSAV& ATable) = 0;
    // Revokes the accesses whose Statut is supprime; the other rows are
    // left as they are.
    virtual void AppliquerModifications(const TTableTokenSAV& ATable) = 0;
    // True when there are accesses to list: the support mail dialog offers
    // to revoke them only then.
    virtual bool AAccesTemporaires() = 0;

protected:
    ~IGestionnaireListeTokenSAV() = default;
};

}  // namespace vx
