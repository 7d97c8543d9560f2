/*
 * Keeps the registry and its critical section in one state behind an atomic pointer, and forwards
 * the class-level calls to it. The first call of any kind creates the state; Finaliser detaches
 * and deletes it, after which a further call would build a new one holding only the layer's own
 * interfaces.
 */
#include "serialisation/metainfo/SingletonMetaInfo.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "serialisation/metainfo/InterfacesSerialisation.h"
#include "serialisation/metainfo/ListeMetaInfo.h"

namespace vx {

namespace {

// Members go in reverse order: the critical section, then the registry.
struct TEtatMetaInfo {
    TListeMetaInfo Liste;
    std::recursive_mutex SectionCritique;
};

// Guards creation and detachment of the state; it stands outside the state because SectionCritique
// exists only once the state does.
std::mutex gVerrouCreation;
std::atomic<TEtatMetaInfo*> gEtat{nullptr};

TEtatMetaInfo& Etat() {
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // interfaces already registered.
    TEtatMetaInfo* e = gEtat.load(std::memory_order_acquire);
    if (e) return *e;
    std::lock_guard verrou(gVerrouCreation);
    // Another thread may have created the state while this one waited. Relaxed is enough here,
    // since the mutex already orders the two.
    e = gEtat.load(std::memory_order_relaxed);
    if (!e) {
        // Registration goes straight to the new list: through TSingletonMetaInfo it would come
        // back to Etat and lock the non-recursive gVerrouCreation twice.
        auto nouveau = std::make_unique<TEtatMetaInfo>();
        // The layer's own interfaces are known before anything is read.
        EnregistrerInterfacesSerialisation(nouveau->Liste);
        e = nouveau.release();
        gEtat.store(e, std::memory_order_release);
        TSingletonMetaInfo::InscrireFinalisation(cfFinalisationPrecoce);
    }
    return *e;
}

}  // namespace

RefPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, StringView ANom,
                                                  std::initializer_list<StringView> AAutresNoms) {
    return GetMetaInfo(AGuid, ANom,
                       std::span<const StringView>(AAutresNoms.begin(), AAutresNoms.size()));
}

RefPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, StringView ANom,
                                                  std::span<const StringView> AAutresNoms) {
    return Etat().Liste.GetMetaInfo(AGuid, ANom, AAutresNoms);
}

RefPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse) {
    return Etat().Liste.GetMetaInfoClasse(AClasse);
}

RefPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(StringView ANom) {
    return Etat().Liste.GetMetaInfoParNom(ANom);
}

void TSingletonMetaInfo::EntrerSectionCritique() {
    Etat().SectionCritique.lock();
}

void TSingletonMetaInfo::SortirSectionCritique() {
    Etat().SectionCritique.unlock();
}

void TSingletonMetaInfo::Finaliser() {
    // Declared outside the block so that the state is destroyed after the lock is released. With
    // no state, the exchange yields null and nothing is freed.
    std::unique_ptr<TEtatMetaInfo> etat;
    {
        std::lock_guard verrou(gVerrouCreation);
        etat.reset(gEtat.exchange(nullptr));
    }
}

}  // namespace vx
