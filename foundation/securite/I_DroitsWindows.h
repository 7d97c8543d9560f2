#pragma once
// Security attributes made from a security descriptor written in SDDL, for
// the calls that create pipes, mutexes and files. The descriptor is the
// platform's owner/group/access-list model (platform/securite), which the
// creating layers turn into owners and modes.
//
//   RefPtr<IDroitsWindows> d = CreerDroitsWindows(u"D:(A;;GA;;;WD)", false);
//   CreerTube(nom, ..., d->AttributsSecurite());

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "platform/securite/DescripteurSecurite.h"

namespace vx {

// Arguments: %0 the error code, %1 the system's text for it.
VX_RESOURCESTRING(I_DroitsWindows_RS_DescripteurNonCree,
                  u"Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s");

// The text that asks for no access control at all (a null list).
inline constexpr StringView kSddlSansControleAcces = u"D:NO_ACCESS_CONTROL";

// The record the creating calls take: its length, the descriptor and
// whether handles made with it are inherited by child processes.
struct TSecurityAttributes {
    std::uint32_t nLength = 0;
    const plateforme::DescripteurSecurite* lpSecurityDescriptor = nullptr;
    std::int32_t bInheritHandle = 0;
};
static_assert(sizeof(void*) != 8 || sizeof(TSecurityAttributes) == 24);

class IDroitsWindows : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9BAC2093-84CC-42D6-861C-0E9B8FE9867B}");

    // Valid while the object lives.
    virtual const TSecurityAttributes* AttributsSecurite() = 0;
    virtual const plateforme::DescripteurSecurite* DescripteurSecurite() = 0;
    // Bytes of the descriptor in its binary form.
    virtual std::uint32_t TailleDescripteur() = 0;
};

// The descriptor of ASddl. "D:NO_ACCESS_CONTROL" exactly is built directly
// (a null list, in the 40 bytes of a fixed-layout descriptor); any other
// text is read as SDDL. A text that is not a descriptor raises the system
// error with I_DroitsWindows_RS_DescripteurNonCree.
RefPtr<IDroitsWindows> CreerDroitsWindows(StringView ASddl, bool AHeriter);

}  // namespace vx
