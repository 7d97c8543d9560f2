#pragma once
// The meta-information objects held by the registry (TSingletonMetaInfo):
// TMetaInfo for an interface or base type known by its GUID, and
// TMetaInfoClasse for a class, named by its class name upper-cased and
// chained to its parent's.

#include "serialisation/metainfo/ObjetInterfacableExtensible.h"

namespace vx {

class TMetaInfo
    : public Implements<TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo> {
    VX_CLASSE(TMetaInfo, TObjetInterfacableExtensible)

public:
    // Frees itself on its last release.
    TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom);

    String GetNom() override { return FNom; }

    TGUID GetGuid() override { return FGuid; }
    void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
    bool GetGuidConnu() override { return FGuidConnu; }
    void SetGuidConnu(bool AGuidConnu) override { FGuidConnu = AGuidConnu; }

    // Meta-information is described like any serialisable object: by the
    // registry's meta-information of its own class.
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    // IMetaInfo reaches the extensible object's operation by another path.
    bool AttacherExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override {
        return TObjetInterfacableExtensible::AttacherExtension(AGuid, AExtension);
    }

private:
    TGUID FGuid;
    bool FGuidConnu;
    String FNom;
};

class TMetaInfoClasse : public Implements<TMetaInfo, IMetaInfoClasse> {
    VX_CLASSE(TMetaInfoClasse, TMetaInfo)

public:
    // ANom: the class name upper-cased; AMetaInfoParent empty for the root.
    TMetaInfoClasse(String ANom, TClass AClasse, RefPtr<IMetaInfoClasse> AMetaInfoParent);

    TClass GetClasse() override { return FClasse; }
    RefPtr<IMetaInfoClasse> GetMetaInfoParent() override { return FMetaInfoParent; }

    String GetNom() override { return TMetaInfo::GetNom(); }
    bool AttacherExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override {
        return TMetaInfo::AttacherExtension(AGuid, AExtension);
    }

private:
    TClass FClasse;
    RefPtr<IMetaInfoClasse> FMetaInfoParent;
};

}  // namespace vx
