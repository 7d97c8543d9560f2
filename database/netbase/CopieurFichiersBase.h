#pragma once
// A stand-in for the engine's own copy of a base's annex files (the
// per-user files): asked first, it may refuse the copy or do it itself.
// Both answers are results: nil lets the copy go on.

#include "foundation/core/Interface.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

class ICopieurFichiersBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A7F3C912-6E45-4B8D-9C20-51D8E7B46A03}");

    // May the files go to the base named ADestination?
    virtual RefPtr<IResultat> PreparerCopie(const String& ADestination) = 0;
    virtual RefPtr<IResultat> CopierVers(const String& ADestination, bool AEcraser) = 0;
};

}  // namespace vx
