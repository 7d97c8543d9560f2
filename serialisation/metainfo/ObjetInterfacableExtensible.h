#pragma once
// TObjetInterfacableExtensible: an interfaced object to which extensions
// are attached by GUID.
//
// An extension is an interfaced object aggregated into this one
// (AffecterConteneur): from then on its references are counted by this
// object and its queries are answered by it, so the object keeps no
// reference of its own to the extension, only its interface pointer. The
// extensions go with the object: when it is destroyed each extension gets
// its last release, which frees the extensions made to free themselves.
//
// An aggregated object frees itself when a release made through it finds
// its container's count at zero; the container is then freed right after,
// and would find the extension gone. So while the object lives, its
// releases answer one more than its count (the reference its extensions
// stand for): an extension is never freed before its container.

#include <vector>

#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class TObjetInterfacableExtensible : public Implements<TObjetInterfacable, IInterfaceExtensible> {
    VX_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)

public:
    using Implements::Implements;

    bool AttacherExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;

    std::int32_t _Release() override;

protected:
    ~TObjetInterfacableExtensible() override;

    // The object's own interfaces first, then the extension attached under
    // the GUID.
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override;

private:
    struct TExtension {
        TGUID Guid;
        void* Interface;        // the extension's interface of that GUID
        IAvecConteneur* Objet;  // counts through this object once attached
    };
    // A few entries per object (two instanciators for a class): a short
    // list searched in order.
    std::vector<TExtension> FExtensions;
};

}  // namespace vx
