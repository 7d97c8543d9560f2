#include "foundation/values/Mathematique.h"

#include <zlib.h>

#include <array>
#include <cfenv>
#include <cmath>

#include "foundation/core/Exception.h"
#include "foundation/text/TexteReel.h"
#include "platform/octets/UnitesUtf16.h"

namespace vx {

namespace {

constexpr std::array<std::uint16_t, 256> TableCrc16() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t r = static_cast<std::uint16_t>(i);
        for (int b = 0; b < 8; ++b)
            r = (r & 1) ? static_cast<std::uint16_t>((r >> 1) ^ 0xA001) : (r >> 1);
        table[i] = r;
    }
    return table;
}

constexpr auto kTableCrc16 = TableCrc16();

}  // namespace

std::uint16_t TMethodesMathematique::Crc16(const void* ABuffer, std::size_t ATaille) {
    const auto* p = static_cast<const std::uint8_t*>(ABuffer);
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < ATaille; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ kTableCrc16[(crc ^ p[i]) & 0xFF]);
    return crc;
}

std::uint32_t TMethodesMathematique::Crc32(const void* ABuffer, std::size_t ATaille,
                                           std::uint32_t AValeurInitiale) {
    return static_cast<std::uint32_t>(::crc32_z(AValeurInitiale, static_cast<const Bytef*>(ABuffer),
                                                static_cast<z_size_t>(ATaille)));
}

std::uint32_t TMethodesMathematique::Crc32(const Octets& ADonnees, std::uint32_t AValeurInitiale) {
    return Crc32(ADonnees.empty() ? nullptr : ADonnees.data(), ADonnees.size(), AValeurInitiale);
}

std::uint32_t TMethodesMathematique::Crc32_Old(StringView AChaine) {
    return ~Crc32(PetitBoutiste::OctetsDesUnites(AChaine), 0xFFFFFFFFu);
}

int TMethodesMathematique::CompterElements(const void* AEnsemble, std::size_t ATaille) {
    const auto* p = static_cast<const std::uint8_t*>(AEnsemble);
    int n = 0;
    for (std::size_t i = 0; i < ATaille; ++i) n += Mathematique::NombreDeBits(p[i]);
    return n;
}

namespace Mathematique {

std::uint8_t NombreDeBits(std::uint8_t AOctet) {
    unsigned v = AOctet;
    v = (v & 0x55) + ((v >> 1) & 0x55);
    v = (v & 0x33) + ((v >> 2) & 0x33);
    return static_cast<std::uint8_t>((v & 0x0F) + (v >> 4));
}

namespace {

int ModeMateriel(TRoundingMode AMode) {
    switch (AMode) {
        case rmDown:
            return FE_DOWNWARD;
        case rmUp:
            return FE_UPWARD;
        case rmTruncate:
            return FE_TOWARDZERO;
        case rmNearest:
            break;
    }
    return FE_TONEAREST;
}

// Restores the thread's rounding mode however the rounding ends.
class TModeArrondiTemporaire {
public:
    explicit TModeArrondiTemporaire(int AMode) : FPrecedent(std::fegetround()) {
        std::fesetround(AMode);
    }
    ~TModeArrondiTemporaire() { std::fesetround(FPrecedent); }
    TModeArrondiTemporaire(const TModeArrondiTemporaire&) = delete;
    TModeArrondiTemporaire& operator=(const TModeArrondiTemporaire&) = delete;

private:
    int FPrecedent;
};

}  // namespace

std::int64_t ArrondirSelonMode(double AValeur, TRoundingMode AMode) {
    // 2^63 is exact as a double; every double below it in magnitude fits.
    constexpr double kLimite = 9223372036854775808.0;
    double arrondi = 0;
    {
        TModeArrondiTemporaire mode(ModeMateriel(AMode));
        volatile double v = AValeur;  // read under the mode just set
        arrondi = std::nearbyint(v);
    }
    if (!(arrondi >= -kLimite && arrondi < kLimite))
        throw ERangeError(Mathematique_RS_ArrondiImpossible_S, {FloatToStr(AValeur)});
    return static_cast<std::int64_t>(arrondi);
}

std::int64_t ArrondirAvecEpsilon(double AValeur, TRoundingMode AMode) {
    constexpr double kEpsilon = 1e-12;
    double v = AValeur;
    switch (AMode) {
        case rmNearest:
        case rmDown:
            v += kEpsilon;
            break;
        case rmUp:
            v -= kEpsilon;
            break;
        case rmTruncate:
            if (AValeur > 0)
                v += kEpsilon;
            else if (AValeur < 0)
                v -= kEpsilon;
            break;
    }
    return ArrondirSelonMode(v, AMode);
}

std::int64_t ArrondirEnEntier(double AValeur, TRoundingMode AMode) {
    if (AMode == rmNearest) return ArrondirAvecEpsilon(AValeur + 0.5, rmDown);
    return ArrondirAvecEpsilon(AValeur, AMode);
}

}  // namespace Mathematique
}  // namespace vx
