#pragma once
// The dictionary of extensions: services found by the GUID of their
// interface. A component that needs a service asks for the interface's GUID
// and receives the registered object's interface of that GUID.
//
// One object may be registered under several GUIDs; each GUID names at most
// one extension. The dictionary holds a counted reference per GUID.

#include <initializer_list>
#include <span>

#include "foundation/containers/HashMap.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireExtensions_RS_ExtensionNonRecensee_S, u"Extension non recensée %s");

// Raised for a GUID with no usable extension: a missing service is a
// configuration fault that handlers must not swallow.
class EExtensionNonSupportee_GraveNePasIgnorer : public Exception {
public:
    using Exception::Exception;
};

class TDictionnaireExtensions : public TObject {
public:
    // The flag is kept for callers that pass it; it changes nothing.
    explicit TDictionnaireExtensions(bool AOrdreStrictSuppressions = false);
    ~TDictionnaireExtensions() override;

    // Removes every GUID under which this very interface pointer is held.
    virtual void SupprimerExtensionPartout(IInterface* AExtension);
    // Registers AExtension under AGuid; nil is ignored. A GUID already
    // registered is refused ("Doublons non autorisés") and keeps its extension.
    virtual void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
    // AjouterExtension for each GUID in order; a refusal stops there and the
    // GUIDs added before it stay.
    virtual void AjouterExtensions(std::span<const TGUID> AGuids, IInterface* AExtension);
    void AjouterExtensions(std::initializer_list<TGUID> AGuids, IInterface* AExtension) {
        AjouterExtensions(std::span<const TGUID>(AGuids.begin(), AGuids.size()), AExtension);
    }
    // Removes the extension registered under AGuid from every GUID under
    // which the same reference is registered.
    virtual void SupprimerExtension(const TGUID& AGuid);

    bool Connait(const TGUID& AGuid) const;
    bool EstVide() const;
    void Vider();

    // The extension's AGuid interface; False and nil when AGuid is unknown or
    // its object does not implement that interface.
    bool TryGetNonType(const TGUID& AGuid, RefPtr<IInterface>& AExtension) const;
    // TryGetNonType, raising EExtensionNonSupportee_GraveNePasIgnorer
    // "Extension non recensée {GUID}" when it answers False.
    RefPtr<IInterface> GetNonType(const TGUID& AGuid) const;

    // The typed getters of the services: the extension as interface I.
    template <Interface I>
    bool TryGet(RefPtr<I>& AExtension) const {
        RefPtr<IInterface> e;
        const bool trouve = TryGetNonType(I::IID, e);
        // The pointer answered for I::IID is the object's I.
        AExtension = static_cast<I*>(e.get());
        return trouve;
    }
    template <Interface I>
    RefPtr<I> Get() const {
        return RefPtr<I>(static_cast<I*>(GetNonType(I::IID).get()));
    }

private:
    THashMap<TGUID, RefPtr<IInterface>> FExtensions;
};

}  // namespace vx
