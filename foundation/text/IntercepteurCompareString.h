#pragma once
// The one interceptor of the process's locale-aware comparisons. When one is
// installed, ComparerSelonLocale (and through it the order of the lists and
// sorted sets of texts) asks it, with the arguments and results of the
// platform's CompareString; otherwise the comparison stays the locale
// collation of this folder. The application installs the ICU interceptor
// when ICU comparisons are on.
//
// Any thread may compare while one is installed; installing and removing are
// for start-up and end, on the main thread.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx {

using TypeLcid = std::uint32_t;

inline constexpr TypeLcid LOCALE_INVARIANT = 0x007F;
inline constexpr TypeLcid LOCALE_USER_DEFAULT = 0x0400;

// Comparison flags.
inline constexpr std::uint32_t NORM_IGNORECASE = 0x1;
inline constexpr std::uint32_t NORM_IGNORENONSPACE = 0x2;

// Results.
inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;

class IIntercepteurCompareString : public IInterface {
public:
    static constexpr TGUID IID = Guid("{236458AE-F0C9-41F0-B0FF-8ABF9ED6B0E2}");
    // A negative length means a buffer ended by NUL. Gives 1, 2 or 3.
    virtual int CompareStringIntercepte(TypeLcid ALcid, std::uint32_t AOptions, const Char* A,
                                        int ALongueurA, const Char* B, int ALongueurB) = 0;
    // ANomLocale: nullptr names no locale; "" is the invariant locale.
    virtual int CompareStringExIntercepte(const Char* ANomLocale, std::uint32_t AOptions,
                                          const Char* A, int ALongueurA, const Char* B,
                                          int ALongueurB) = 0;
    // Appends the sort key of the text under these options, as
    // AjouterCleTriSelonLocale (Collation.h) describes it: keys that differ
    // order their texts as CompareStringIntercepte does. False, ACle
    // untouched, when the interceptor has none.
    virtual bool CleTriIntercepte(TypeLcid /*ALcid*/, std::uint32_t /*AOptions*/,
                                  const Char* /*ATexte*/, int /*ALongueur*/,
                                  plateforme::OctetsSecrets& /*ACle*/) {
        return false;
    }
};

// nullptr removes the interceptor.
void DefinirIntercepteurCompareString(RefPtr<IIntercepteurCompareString> AIntercepteur);
RefPtr<IIntercepteurCompareString> IntercepteurCompareString();

}  // namespace vx
