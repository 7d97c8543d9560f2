#pragma once
// The base of the objects that create the initial records of a database
// table (the users database specialises it to create the first user). The
// base holds its context and answers every hook without effect.

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

// The database's side, handed to each manager: managers create the initial
// records through the remote services the database reaches.
class IContexteArticlesInitiaux : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3DADBE41-BB92-42A7-829A-663DCD88860A}");
    // The service of that interface GUID; False when the database reaches none.
    virtual bool TryGetService(const TGUID& AGuid, RefPtr<IInterface>& AService) = 0;
};

class IGestionnaireArticlesInitiaux : public IInterface {
public:
    static constexpr TGUID IID = Guid("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
    virtual void AvantCreationArticlesInitiaux(bool AExistants) = 0;
    virtual void CreerArticlesInitiaux(bool AExistants) = 0;
    virtual void ApresCreationArticlesInitiaux(std::int32_t ANombre) = 0;
    virtual void AffecterContexte(const RefPtr<IContexteArticlesInitiaux>& AContexte) = 0;
};

class TGestionnaireArticlesInitiaux
    : public Implements<TObjetInterfacable, IGestionnaireArticlesInitiaux> {
public:
    TGestionnaireArticlesInitiaux() : Implements(true) {}

    void AvantCreationArticlesInitiaux(bool) override {}
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(std::int32_t) override {}
    void AffecterContexte(const RefPtr<IContexteArticlesInitiaux>& AContexte) override {
        FContexte = AContexte;
    }

protected:
    const RefPtr<IContexteArticlesInitiaux>& GetContexte() const { return FContexte; }

private:
    RefPtr<IContexteArticlesInitiaux> FContexte;
};

}  // namespace vx
