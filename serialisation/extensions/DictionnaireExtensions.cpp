/*
 * Maps interface GUIDs to counted references and answers a lookup by asking the stored object for
 * the wanted interface through QueryInterface. Removal goes by object: naming one GUID drops all
 * the entries that hold the same pointer.
 */
#include "serialisation/extensions/DictionnaireExtensions.h"

#include <vector>

namespace vx {

TDictionnaireExtensions::TDictionnaireExtensions(bool) {}

TDictionnaireExtensions::~TDictionnaireExtensions() = default;

void TDictionnaireExtensions::SupprimerExtensionPartout(IInterface* AExtension) {
    // Collected first: the map must not change while it is walked.
    std::vector<TGUID> guids;
    // The comparison is on the pointer itself, so an object registered through two different
    // interface pointers counts as two extensions here.
    for (const auto& item : FExtensions)
        if (item.Value.get() == AExtension) guids.push_back(item.Key);
    for (const TGUID& g : guids) FExtensions.Remove(g);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
    if (!AExtension) return;
    FExtensions.Add(AGuid, RefPtr<IInterface>(AExtension));
}

void TDictionnaireExtensions::AjouterExtensions(std::span<const TGUID> AGuids,
                                                IInterface* AExtension) {
    // The same pointer is stored under each GUID, which is what lets SupprimerExtensionPartout
    // find them all again later.
    for (const TGUID& g : AGuids) AjouterExtension(g, AExtension);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
    RefPtr<IInterface> e;
    // The reference is held here while it is removed from the map.
    if (FExtensions.TryGetValue(AGuid, e)) SupprimerExtensionPartout(e.get());
}

bool TDictionnaireExtensions::Connait(const TGUID& AGuid) const {
    return FExtensions.ContainsKey(AGuid);
}

bool TDictionnaireExtensions::EstVide() const {
    return FExtensions.Count() == 0;
}

void TDictionnaireExtensions::Vider() {
    FExtensions.Clear();
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID& AGuid,
                                            RefPtr<IInterface>& AExtension) const {
    // Cleared before anything can fail, so neither return of False leaves the caller with an
    // earlier service.
    AExtension = nullptr;
    RefPtr<IInterface> stocke;
    if (!FExtensions.TryGetValue(AGuid, stocke)) return false;
    void* p = nullptr;
    // AjouterExtension lets no null into the map, so stocke can be called without a test. Being
    // registered under AGuid is not enough: the object itself must answer for it.
    if (stocke->QueryInterface(AGuid, &p) != S_OK) return false;
    // An interface begins with IInterface, so the pointer answered for AGuid
    // is also that interface's IInterface.
    AExtension = RefPtr<IInterface>::Adopter(static_cast<IInterface*>(p));
    return true;
}

RefPtr<IInterface> TDictionnaireExtensions::GetNonType(const TGUID& AGuid) const {
    RefPtr<IInterface> e;
    if (!TryGetNonType(AGuid, e))
        throw EExtensionNonSupportee_GraveNePasIgnorer(
            DictionnaireExtensions_RS_ExtensionNonRecensee_S, {GuidEnTexte(AGuid)});
    return e;
}

}  // namespace vx
