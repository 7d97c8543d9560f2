#pragma once
// TListeMetaInfo: the registry of meta-information behind TSingletonMetaInfo.
//
// Every meta-information is filed under the upper-cased form of its names
// (the locale-invariant mapping, so that lookups ignore case); interface
// and base types are also filed by GUID. A name may hold several entries
// (two classes whose names differ only in case, a class and an interface
// of the same name): such a name finds nothing. Entries are never removed.

#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

#include "foundation/containers/HashMap.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class TListeMetaInfo {
public:
    TListeMetaInfo() = default;
    TListeMetaInfo(const TListeMetaInfo&) = delete;
    TListeMetaInfo& operator=(const TListeMetaInfo&) = delete;
    ~TListeMetaInfo();

    // The meta-information of a type known by its GUID, registered on the
    // first call under ANom (case kept) and each other name; later calls
    // with the same GUID return it and ignore the names.
    RefPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, StringView ANom,
                                  std::span<const StringView> AAutresNoms);
    // The meta-information of a class, registered (with every ancestor not
    // yet registered) on the first request; empty for no class.
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
    // The one meta-information filed under the name (case ignored); empty
    // when there is none or more than one.
    RefPtr<IMetaInfo> GetMetaInfoParNom(StringView ANom) const;

private:
    void Ajouter(const String& ACle, const RefPtr<IMetaInfo>& AMetaInfo);

    std::unordered_map<String, std::vector<RefPtr<IMetaInfo>>> FAssocStringInterface;
    THashMap<TGUID, RefPtr<IMetaInfo>> FAssocGuidInterface;
};

// The key under which a name is filed.
String CleNomMetaInfo(StringView ANom);

}  // namespace vx
