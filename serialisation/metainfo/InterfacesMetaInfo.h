#pragma once
// The interfaces of meta-information: what the serialisation layer knows of
// a type that it can write as an object or name as a type (a serialisable
// class, an interface used as a data type, a base type with methods).

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/objects/Classe.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

// An object to which other objects can be attached as extensions: the
// extension then answers for the object, and the object answers the
// extension's interface as if it were its own.
class IInterfaceExtensible : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E9500582-8844-43F5-AF12-3923B0E5892D}");
    // Attaches AExtension under AGuid; False (nothing attached) when the
    // extension does not answer AGuid, when AGuid is already attached, or
    // when the extension already belongs to another container.
    virtual bool AttacherExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class IMetaInfo : public IInterfaceExtensible {
public:
    static constexpr TGUID IID = Guid("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
    using Ancetre = IInterfaceExtensible;
    // The name under which the type is written (a class: its name upper-cased).
    virtual String GetNom() = 0;
};

class IMetaInfoClasse : public IMetaInfo {
public:
    static constexpr TGUID IID = Guid("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
    using Ancetre = IMetaInfo;
    virtual TClass GetClasse() = 0;
    // The parent class's meta-information; empty for the root class.
    virtual RefPtr<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

class IAvecMetaInfoClasse : public IInterface {
public:
    static constexpr TGUID IID = Guid("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
    // The meta-information of the object's class.
    virtual RefPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

class ICacheGuid : public IInterface {
public:
    static constexpr TGUID IID = Guid("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
    virtual TGUID GetGuid() = 0;
    virtual void SetGuid(const TGUID& AGuid) = 0;
    virtual bool GetGuidConnu() = 0;
    virtual void SetGuidConnu(bool AGuidConnu) = 0;
};

}  // namespace vx
