#pragma once
// IBinaryFormatter: the binary formatter's own operations, after those of
// IFormatter: whole streams copied in and out, and markers consumed only
// when they are there.

#include "serialisation/formats/IFormatter.h"

namespace vx {

class IBinaryFormatter : public virtual IFormatter {
public:
    static constexpr TGUID IID = Guid("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
    using Ancetre = IFormatter;

    // The whole content of AFlux (from its start, whatever its position)
    // after its size as 4 bytes unsigned.
    virtual void WriteFlux(TStream* AFlux) = 0;
    // Reads a size and copies that many bytes into AFlux at its position.
    virtual void ReadFlux(TStream* AFlux) = 0;
    // Each consumes the marker (a counted byte block, a counted string in
    // the formatter's encoding, a 4-byte integer) only when it is exactly
    // the one expected; otherwise the position is restored. Never raises
    // for a short stream.
    virtual bool TryReadMarqueurBytes(const Octets& AAttendu) = 0;
    virtual bool TryReadMarqueurString(StringView AAttendu) = 0;
    virtual bool TryReadMarqueurInteger(std::int32_t AAttendu) = 0;
};

}  // namespace vx
