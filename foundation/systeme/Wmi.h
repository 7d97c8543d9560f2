#pragma once
// Management queries (namespaces of objects with named properties). The
// system has no management service: connecting answers that its class is
// not registered, and callers fall back to what they know otherwise. The
// enumeration and property helpers work on any implementation given to
// them.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/systeme/Variant.h"

namespace vx {

inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT STG_E_NOMOREFILES = static_cast<HRESULT>(0x80030012u);
inline constexpr HRESULT STG_E_INVALIDPARAMETER = static_cast<HRESULT>(0x80030057u);
inline constexpr HRESULT WBEM_S_FALSE = 1;
// Milliseconds SuivantWmi waits for the next object.
inline constexpr std::int32_t kDelaiSuivantWmi = 500;

class IWbemClassObject : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6C1F3B2E-8D47-4A95-B0E2-5F3A9C71D824}");
    virtual HRESULT Get(StringView ANom, std::int32_t ADrapeaux, TVariant& AValeur) = 0;
};

class IEnumWbemClassObject : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2A8E5D90-41B3-4C6F-9E27-D0B5F8A3C146}");
    // Up to ANombre objects within ADelai milliseconds; ARendus tells how many.
    virtual HRESULT Next(std::int32_t ADelai, std::uint32_t ANombre,
                         RefPtr<IWbemClassObject>& AObjet, std::uint32_t& ARendus) = 0;
};

class IWbemServices : public IInterface {
public:
    static constexpr TGUID IID = Guid("{91D6E4A7-3C28-4B5F-A0E9-7E1C2D84B53F}");
};

// The services of a namespace; here REGDB_E_CLASSNOTREG and nil.
HRESULT ConnecterWmi(StringView AEspace, RefPtr<IWbemServices>& AServices);
// The next object, waiting at most 500 ms: the enumerator's code, or
// STG_E_NOMOREFILES when it succeeded without giving exactly one object;
// STG_E_INVALIDPARAMETER for a nil enumerator.
HRESULT SuivantWmi(IEnumWbemClassObject* AEnumerateur, RefPtr<IWbemClassObject>& AObjet);
// A property's value (the value is emptied first); STG_E_INVALIDPARAMETER
// for a nil object.
HRESULT ProprieteWmi(IWbemClassObject* AObjet, StringView ANom, TVariant& AValeur);

}  // namespace vx
