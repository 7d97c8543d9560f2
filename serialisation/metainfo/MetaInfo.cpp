/*
 * Builds the entries the registry hands out; an entry describes itself by asking that same
 * registry for its own class.
 */
#include "serialisation/metainfo/MetaInfo.h"

#include <utility>

#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom)
    : Implements(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom)) {}

RefPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
    return TSingletonMetaInfo::GetMetaInfoClasse(&ClassType());
}

// The base receives a zero GUID flagged as not known, which stands until SetGuid and SetGuidConnu
// change it.
TMetaInfoClasse::TMetaInfoClasse(String ANom, TClass AClasse,
                                 RefPtr<IMetaInfoClasse> AMetaInfoParent)
    : Implements(TGUID{}, false, std::move(ANom)),
      FClasse(AClasse),
      FMetaInfoParent(std::move(AMetaInfoParent)) {}

}  // namespace vx
