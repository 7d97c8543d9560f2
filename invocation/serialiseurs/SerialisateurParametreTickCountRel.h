#pragma once
// A 64-bit tick count (milliseconds of the sender's monotonic clock) that
// reaches the receiver as the same moment of the receiver's clock. The two
// machines' clocks started at different times, so the raw value would mean
// nothing there: it travels either as a system-time instant (absolute) or
// as a delay from now (relative), and may be rounded on arrival.

#include <cstdint>

#include "invocation/serialiseurs/SerialisateursSimples.h"
#include "invocation/serialiseurs/TypeGenreConversionTickCountRel.vxd.h"

namespace vx {

class TSerialisateurParametreTickCountRel : public TSerialisateurParametreRaw {
    VX_CLASSE(TSerialisateurParametreTickCountRel, TSerialisateurParametreRaw)

public:
    explicit TSerialisateurParametreTickCountRel(bool ALibererSurDernierRelease = true);
    // APrecision: milliseconds the value read is rounded to (0: none).
    TSerialisateurParametreTickCountRel(TypeGenreConversionTickCountRel AGenre,
                                        std::int64_t APrecision);

    TypeGenreConversionTickCountRel GetGenre() const { return FGenre; }
    std::int64_t GetPrecision() const { return FPrecision; }

    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TypeGenreConversionTickCountRel FGenre = gctTickCountAbsolu;
    std::int64_t FPrecision = 0;
};

// AValeur rounded to the nearest multiple of APrecision, a half going up:
// AValeur + APrecision / 2 truncated toward zero to a multiple (tick counts
// are positive); AValeur itself for 0.
std::int64_t ArrondirTickCount(std::int64_t AValeur, std::int64_t APrecision);

}  // namespace vx
