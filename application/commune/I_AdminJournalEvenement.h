#pragma once
// The console's operations journal, as the common application registers it.
// The journal itself (its files and their rotation) belongs to the update
// and journal layer above this one, which gives the common application its
// maker at start-up; until then no journal is registered.

#include <cstdint>
#include <functional>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IDossierSpecial;

class IAdminJournalEvenement : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6E0C4B2F-8A71-4D95-B3E6-1F2A9C7D5E80}");
    // One line: a category ("BASE"), a code, a level and the text.
    virtual void Ecrire(StringView ACategorie, std::int32_t ACode, std::int32_t ANiveau,
                        StringView ATexte) = 0;
};

using TFabriqueAdminJournalEvenement =
    std::function<RefPtr<IAdminJournalEvenement>(IDossierSpecial* ADossiers)>;
// The maker of the operations journal (an empty function: none); returns
// the one replaced.
TFabriqueAdminJournalEvenement DefinirFabriqueAdminJournalEvenement(
    TFabriqueAdminJournalEvenement AFabrique);
// The journal for these folders, or nothing when no maker is given.
RefPtr<IAdminJournalEvenement> CreerAdminJournalEvenement(IDossierSpecial* ADossiers);

}  // namespace vx
