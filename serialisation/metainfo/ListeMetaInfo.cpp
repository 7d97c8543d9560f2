/*
 * Keeps meta-information under two indexes, by GUID for interfaces and by upper-cased name for
 * interfaces and classes alike. Entries are created on first request and then shared. Several
 * entries may hold the same name, so each key leads to a list.
 */
#include "serialisation/metainfo/ListeMetaInfo.h"

#include "foundation/text/Normalisation.h"
#include "serialisation/metainfo/MetaInfo.h"

namespace vx {

String CleNomMetaInfo(StringView ANom) {
    return MajusculesInvariantes(ANom);
}

TListeMetaInfo::~TListeMetaInfo() {
    FAssocGuidInterface.Clear();
    FAssocStringInterface.clear();
}

void TListeMetaInfo::Ajouter(const String& ACle, const RefPtr<IMetaInfo>& AMetaInfo) {
    FAssocStringInterface[ACle].push_back(AMetaInfo);
}

RefPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, StringView ANom,
                                              std::span<const StringView> AAutresNoms) {
    RefPtr<IMetaInfo> mi;
    // A known GUID returns its first entry, whatever names are passed.
    if (FAssocGuidInterface.TryGetValue(AGuid, mi)) return mi;
    mi = Creer<TMetaInfo>(AGuid, true, String(ANom));
    FAssocGuidInterface.Add(AGuid, mi);
    Ajouter(CleNomMetaInfo(ANom), mi);
    // Another name equal to ANom, even in a different case, would put the entry twice under one
    // key and make that name unresolvable in GetMetaInfoParNom.
    for (StringView autre : AAutresNoms) Ajouter(CleNomMetaInfo(autre), mi);
    return mi;
}

RefPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass AClasse) {
    if (!AClasse) return nullptr;
    String cle = CleNomMetaInfo(AClasse->Nom);
    if (auto it = FAssocStringInterface.find(cle); it != FAssocStringInterface.end()) {
        for (const RefPtr<IMetaInfo>& mi : it->second) {
            RefPtr<IMetaInfoClasse> mic = Supports<IMetaInfoClasse>(mi);
            // The name alone is not enough: an interface or a different class may share the key,
            // so the class itself is compared.
            if (mic && mic->GetClasse() == AClasse) return mic;
        }
    }
    // Recursion registers the missing ancestors first and ends at the root, whose null parent
    // gives an empty reference.
    RefPtr<IMetaInfoClasse> parent = GetMetaInfoClasse(AClasse->Parent);
    RefPtr<IMetaInfoClasse> mic = Creer<TMetaInfoClasse>(cle, AClasse, std::move(parent));
    Ajouter(cle, mic);
    return mic;
}

RefPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(StringView ANom) const {
    auto it = FAssocStringInterface.find(CleNomMetaInfo(ANom));
    // A name held by two entries is ambiguous and gives nullptr, just like an unknown one.
    if (it == FAssocStringInterface.end() || it->second.size() != 1) return nullptr;
    return it->second.front();
}

}  // namespace vx
