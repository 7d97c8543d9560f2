#include "serialisation/metainfo/ObjetInterfacableExtensible.h"

namespace vx {

bool TObjetInterfacableExtensible::AttacherExtension(const TGUID& AGuid,
                                                     IAvecConteneur* AExtension) {
    if (!AExtension) return false;
    for (const TExtension& e : FExtensions)
        if (e.Guid == AGuid) return false;
    void* interface = nullptr;
    if (AExtension->QueryInterface(AGuid, &interface) != S_OK) return false;
    const bool attachee = AExtension->AffecterConteneur(CommeInterface(), true);
    if (attachee) FExtensions.push_back({AGuid, interface, AExtension});
    // The reference taken by the query goes back; once attached, it was
    // carried over to this object, which keeps none for the extension.
    AExtension->_Release();
    return attachee;
}

std::int32_t TObjetInterfacableExtensible::_Release() {
    const bool retenir = !FExtensions.empty() && !EstEnDestruction();
    const std::int32_t r = Implements::_Release();  // may free the object
    return retenir ? r + 1 : r;
}

bool TObjetInterfacableExtensible::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    if (Implements::ObtenirInterface(AIid, AObjet)) return true;
    for (const TExtension& e : FExtensions) {
        if (e.Guid == AIid) {
            e.Objet->_AddRef();
            AObjet = e.Interface;
            return true;
        }
    }
    return false;
}

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
    // Each extension's count is this object's, which is going: one
    // reference taken and dropped is the extension's last release.
    for (const TExtension& e : FExtensions) {
        e.Objet->_AddRef();
        e.Objet->_Release();
    }
}

}  // namespace vx
