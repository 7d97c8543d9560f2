#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

#include <atomic>
#include <thread>
#include <utility>

namespace vx {

namespace {

// A plain pointer: the finaliser frees it, possibly from the process-end
// drain, after static objects with destructors may already be gone.
TDictionnaireExtensions* gDictionnaire = nullptr;
// The thread allowed to use the dictionary; the default id until the first
// call. Atomic because the refused threads read it too.
std::atomic<std::thread::id> gThreadAutorise{};

}  // namespace

TDictionnaireExtensions& TSingletonDictionnaireExtensions::GetDictionnaireExtensions(
    bool AOrdreStrictSuppressions) {
    const std::thread::id courant = std::this_thread::get_id();
    std::thread::id attendu{};
    if (!gThreadAutorise.compare_exchange_strong(attendu, courant) && attendu != courant)
        throw Exception(DictionnaireExtensions_RS_AccesPlusieursThreads);
    if (!gDictionnaire) {
        gDictionnaire = new TDictionnaireExtensions(AOrdreStrictSuppressions);
        InscrireFinalisation(cfFinalisationPrecoce);
    }
    return *gDictionnaire;
}

void TSingletonDictionnaireExtensions::AjouterExtensions(std::span<const TGUID> AGuids,
                                                         IInterface* AExtension) {
    GetDictionnaireExtensions(false).AjouterExtensions(AGuids, AExtension);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
    GetDictionnaireExtensions(false).SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::Finaliser() {
    delete std::exchange(gDictionnaire, nullptr);
}

}  // namespace vx
