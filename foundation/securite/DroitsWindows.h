#pragma once
// The object behind IDroitsWindows: it owns its descriptor and the record
// that points at it.

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/securite/I_DroitsWindows.h"

namespace vx {

class TDroitsWindows : public Implements<TObjetInterfacable, IDroitsWindows> {
public:
    // Size of a descriptor in the fixed layout (revision, control word and
    // four pointers), the form of one built without reading a text.
    static constexpr std::uint32_t kTailleDescripteurFixe = 40;

    TDroitsWindows(plateforme::DescripteurSecurite ADescripteur, std::uint32_t ATaille,
                   bool AHeriter);

    const TSecurityAttributes* AttributsSecurite() override { return &FAttributs; }
    const plateforme::DescripteurSecurite* DescripteurSecurite() override { return &FDescripteur; }
    std::uint32_t TailleDescripteur() override { return FTaille; }

private:
    plateforme::DescripteurSecurite FDescripteur;
    std::uint32_t FTaille;
    TSecurityAttributes FAttributs;
};

}  // namespace vx
