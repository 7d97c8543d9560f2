#pragma once
// TSingletonMetaInfo: the process-wide registry of meta-information and its
// critical section, as class-level operations.
//
// The registry is created, with the critical section, on the first call,
// and released by the early class finalisation. The look-ups do not lock:
// registrations happen at start-up on the main thread, and every writer or
// reader of objects brackets each look-up with the critical section (a
// TSectionCritiqueMetaInfo), never holding it while an object writes or
// reads its own fields.

#include <initializer_list>
#include <span>

#include "foundation/objects/ClasseFinalisable.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class TSingletonMetaInfo : public TClasseFinalisableDe<TSingletonMetaInfo> {
public:
    // See TListeMetaInfo.
    static RefPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, StringView ANom,
                                         std::initializer_list<StringView> AAutresNoms = {});
    static RefPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, StringView ANom,
                                         std::span<const StringView> AAutresNoms);
    static RefPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
    static RefPtr<IMetaInfo> GetMetaInfoParNom(StringView ANom);

    // The critical section is re-entrant, as the platform's was.
    static void EntrerSectionCritique();
    static void SortirSectionCritique();

    // Frees the critical section, then the registry.
    static void Finaliser();
};

// Holds the registry's critical section for its lifetime.
class TSectionCritiqueMetaInfo {
public:
    TSectionCritiqueMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TSectionCritiqueMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TSectionCritiqueMetaInfo(const TSectionCritiqueMetaInfo&) = delete;
    TSectionCritiqueMetaInfo& operator=(const TSectionCritiqueMetaInfo&) = delete;
};

}  // namespace vx
