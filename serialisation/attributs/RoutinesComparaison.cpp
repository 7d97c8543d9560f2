/*
 * Holds the comparison routines that the comparers call through plain function pointers, each
 * taking the addresses of two values. Fixed-size values are copied out or compared as raw bytes,
 * while texts and blobs are used in place, so their addresses must be those of live String or
 * Octets objects. The routines written here reduce their result to -1, 0 or 1; ComparerDouble and
 * ComparerSingle return what Type_Note gives.
 */
#include "serialisation/attributs/RoutinesComparaison.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/text/Collation.h"
#include "foundation/values/Type_Note.h"

namespace vx {

namespace {

// Values are read with memcpy: a field inside a record need not be aligned.
template <class T>
T Lire(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Compares rather than subtracts, since a difference could overflow: for 2 and 5 it gives 0 - 1 =
// -1, and the extremes of int32_t work as well.
template <class T>
int Signe(T a, T b) {
    return (b < a) - (a < b);
}

template <class T>
int ComparerValeurs(const void* a, const void* b) {
    return Signe(Lire<T>(a), Lire<T>(b));
}

}  // namespace

// A size of 0 or less gives 0 without touching the pointers; a negative one would otherwise become
// a huge std::size_t. Only the sign of memcmp's result is specified, hence the reduction.
int TBaseComparer::ComparerOctets(const void* a, const void* b, int ATaille) {
    if (ATaille <= 0) return 0;
    const int r = std::memcmp(a, b, static_cast<std::size_t>(ATaille));  // unsigned bytes
    return (r > 0) - (r < 0);
}

int TBaseComparer::ComparerAnsiChar(const void* a, const void* b) {
    return ComparerValeurs<std::uint8_t>(a, b);
}
int TBaseComparer::ComparerBoolean(const void* a, const void* b) {
    return ComparerValeurs<std::uint8_t>(a, b);
}
int TBaseComparer::ComparerByte(const void* a, const void* b) {
    return ComparerValeurs<std::uint8_t>(a, b);
}
int TBaseComparer::ComparerWord(const void* a, const void* b) {
    return ComparerValeurs<std::uint16_t>(a, b);
}
int TBaseComparer::ComparerChar(const void* a, const void* b) {
    return ComparerValeurs<std::uint16_t>(a, b);
}
// The bits 0xFFFFFFFF sort after 0 here, but before it in ComparerInteger, which reads them as -1.
int TBaseComparer::ComparerCardinal(const void* a, const void* b) {
    return ComparerValeurs<std::uint32_t>(a, b);
}
int TBaseComparer::ComparerInteger(const void* a, const void* b) {
    return ComparerValeurs<std::int32_t>(a, b);
}
int TBaseComparer::ComparerInt64(const void* a, const void* b) {
    return ComparerValeurs<std::int64_t>(a, b);
}

// Uses the plain floating-point order, unlike ComparerDouble: 0.0 and -0.0 give 0, and so does a
// NaN against any value.
int TBaseComparer::ComparerDate(const void* a, const void* b) {
    const double x = Lire<double>(a), y = Lire<double>(b);
    if (y > x) return -1;
    if (y < x) return 1;
    return 0;
}

int TBaseComparer::ComparerDouble(const void* a, const void* b) {
    return Type_Note::ComparerNotesBrutes(Lire<double>(a), Lire<double>(b));
}

int TBaseComparer::ComparerSingle(const void* a, const void* b) {
    // A float widened with its sign and payload bits kept in place (the
    // payload shifted to the top of the double's) keeps its rank among NaNs,
    // so the double's total order applies as is.
    auto elargir = [](float f) -> double {
        const auto m = std::bit_cast<std::uint32_t>(f);
        // Finite values and infinities convert exactly. Only NaNs are rebuilt by hand, because an
        // ordinary conversion may turn a signalling NaN into a quiet one and so change its
        // payload.
        if ((m & 0x7F800000u) != 0x7F800000u || (m & 0x007FFFFFu) == 0) return f;
        const std::uint64_t signe = static_cast<std::uint64_t>(m & 0x80000000u) << 32;
        // The 23 payload bits move to the top of the double's 52, hence 29: 0x7FC00000 becomes
        // 0x7FF8000000000000.
        const std::uint64_t charge = static_cast<std::uint64_t>(m & 0x007FFFFFu) << 29;
        return std::bit_cast<double>(signe | 0x7FF0000000000000ull | charge);
    };
    return Type_Note::ComparerNotesBrutes(elargir(Lire<float>(a)), elargir(Lire<float>(b)));
}

int TBaseComparer::ComparerTexte(const void* a, const void* b) {
    const auto& x = *static_cast<const String*>(a);
    const auto& y = *static_cast<const String*>(b);
    // Identical texts skip the costlier collation. Texts that are not identical can still give 0
    // below, since case is ignored.
    if (x == y) return 0;
    const int r = ComparerSelonLocale(x, y, {TOptionComparaison::ocIgnorerCasse});
    return (r > 0) - (r < 0);
}

// The options must stay the same as in ComparerTexte: an index trusts differing keys to order two
// texts as the comparison would.
void TBaseComparer::CleTriTexte(const void* a, plateforme::OctetsSecrets& ACle) {
    AjouterCleTriSelonLocale(*static_cast<const String*>(a), {TOptionComparaison::ocIgnorerCasse},
                             ACle);
}

// Identity, not content: two distinct objects with equal fields differ, and their order can change
// from one run to the next.
int TBaseComparer::ComparerTObject(const void* a, const void* b) {
    // A field holding an object holds its address.
    return ComparerValeurs<std::uintptr_t>(a, b);
}

// Orders by the bytes as stored in memory, which need not be the order of the printed form.
int TBaseComparer::ComparerTGUID(const void* a, const void* b) {
    return ComparerOctets(a, b, sizeof(TGUID));
}

// Length decides before content, so the two bytes FF FF sort before the three bytes 00 00 00.
int TBaseComparer::ComparerBlob(const void* a, const void* b) {
    const auto& x = *static_cast<const Octets*>(a);
    const auto& y = *static_cast<const Octets*>(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    // Both are empty here, and data() may then be null, which memcmp does not accept even for a
    // length of 0.
    if (x.empty()) return 0;
    const int r = std::memcmp(x.data(), y.data(), x.size());
    return (r > 0) - (r < 0);
}

// A plain function pointer has no room for a size, hence one routine per size. The byte at the
// lowest address weighs most: 01 00 sorts after 00 01, whereas ComparerWord on a little-endian
// machine reads 1 and 256 and orders them the other way.
int TBaseComparer::ComparerEnsembleDeuxOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 2);
}
int TBaseComparer::ComparerEnsembleQuatreOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 4);
}
int TBaseComparer::ComparerEnsembleCinqOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 5);
}
int TBaseComparer::ComparerEnsembleSixOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 6);
}
int TBaseComparer::ComparerEnsembleSeptOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 7);
}
int TBaseComparer::ComparerEnsembleHuitOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 8);
}
int TBaseComparer::ComparerEnsembleNeufOctets(const void* a, const void* b) {
    return ComparerOctets(a, b, 9);
}

}  // namespace vx
