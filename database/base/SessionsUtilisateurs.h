#pragma once
// What the table base needs of the users' sessions, which live above the
// database layer: the users layer registers the implementations, tests use
// fakes.

#include <cstdint>

#include "foundation/core/Interface.h"

namespace vx {

class TDictionnaireExtensions;
class TQui;

// A session's access mode under which the database refuses server operations.
inline constexpr std::int32_t kModeAccesConsultation = 2;

class ISessionUtilisateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9D41F0C2-6B7A-4E35-8C19-2A5E7B03D4F6}");
    // The identity and rights of the session's user.
    virtual TQui* GetQui() = 0;
    virtual TDictionnaireExtensions* GetExtensions() = 0;
    virtual std::int32_t GetModeAcces() = 0;
};

class IAccesseurLectureSessionCourante : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1B7C5E93-0F2D-4A68-B54E-6D8C2F19A037}");
    virtual RefPtr<ISessionUtilisateur> GetSessionCourante() = 0;
};

// The current session of a server call.
class IGestionSessionsUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E05A3C71-94B8-4D2F-A6E0-5C17B9D28F43}");
    virtual RefPtr<ISessionUtilisateur> GetSessionCourante() = 0;
};

// An event that changes what sessions see; told with False when the base
// becomes loaded.
class IEvenementImpactantSession : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F28B1D4-3E95-4C07-8A4B-D19E5C26A7B0}");
    virtual void Notifier(bool AValeur) = 0;
};

class ISourceEvenementsImpactantSession : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3A9E6D02-C471-4B58-9F13-7E0B28D5C6A9}");
    virtual RefPtr<IEvenementImpactantSession> GetEvenement() = 0;
};

class INotifieurEventImpactantSession : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C8D15A6E-27F0-4B93-85DA-0E4F9B37612C}");
    virtual RefPtr<ISourceEvenementsImpactantSession> GetSource() = 0;
};

}  // namespace vx
