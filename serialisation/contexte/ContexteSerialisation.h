#pragma once
// Serialisation contexts: named objects and interfaces offered to the
// objects being written or read (the database they belong to, a service
// they need), that the stream does not carry. A formatter holds one; a
// context chains to a parent, so a caller can add names to a context it
// received from above. Names are compared exactly, case included.

#include "foundation/containers/HashMap.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(ContexteSerialisation_RS_ElementIntrouvable, u"Élément introuvable");

class IContexteSerialisation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
    // TryGetObjet; raises "Élément introuvable" when the name is nowhere.
    virtual TObject* GetObjet(StringView ANom) = 0;
    // Adds or replaces the name here; nullptr removes it from this context.
    virtual void SetObjet(StringView ANom, TObject* AObjet) = 0;
    // TryGetInterfaceNommee; raises "Élément introuvable" when the name is nowhere.
    virtual RefPtr<IInterface> GetInterfaceNommee(StringView ANom) = 0;
    virtual void SetInterfaceNommee(StringView ANom, const RefPtr<IInterface>& AInterface) = 0;
    // This context first, then the parent's chain; False when none has it.
    virtual bool TryGetObjet(StringView ANom, TObject*& AObjet) = 0;
    // The same for interfaces; the reference is empty when False.
    virtual bool TryGetInterfaceNommee(StringView ANom, RefPtr<IInterface>& AInterface) = 0;
};

class TContexteSerialisation : public Implements<TObjetInterfacable, IContexteSerialisation> {
    VX_CLASSE(TContexteSerialisation, TObjetInterfacable)

public:
    // Frees itself on its last release; AParent may be empty.
    explicit TContexteSerialisation(RefPtr<IContexteSerialisation> AParent = nullptr);

    TObject* GetObjet(StringView ANom) override;
    void SetObjet(StringView ANom, TObject* AObjet) override;
    RefPtr<IInterface> GetInterfaceNommee(StringView ANom) override;
    void SetInterfaceNommee(StringView ANom, const RefPtr<IInterface>& AInterface) override;
    // A descendant may answer more names.
    bool TryGetObjet(StringView ANom, TObject*& AObjet) override;
    bool TryGetInterfaceNommee(StringView ANom, RefPtr<IInterface>& AInterface) override;

protected:
    ~TContexteSerialisation() override;

private:
    THashMap<String, TObject*> FObjets;  // not owned
    THashMap<String, RefPtr<IInterface>> FInterfaces;
    RefPtr<IContexteSerialisation> FParent;
};

// The root context that offers the login-token memorisation service to
// the objects that read saved login tokens.
class TContexteSerialisationMemorisationJeton : public TContexteSerialisation {
    VX_CLASSE(TContexteSerialisationMemorisationJeton, TContexteSerialisation)

public:
    static constexpr const char16_t* kNomMemorisation = u"MemorisationJetonLogin";

    explicit TContexteSerialisationMemorisationJeton(const RefPtr<IInterface>& AMemorisation);
};

}  // namespace vx
