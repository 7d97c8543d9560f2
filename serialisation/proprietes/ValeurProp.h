#pragma once
// One typed value of a property tree, and the holder that keeps it in a
// tree.
//
// A value is one of ten kinds; the kind numbers are also the tags of the
// TLV files, so they never change. Nested trees and blobs are held through
// shared pointers: a copy handed out by a lookup stays valid even when the
// tree drops the value afterwards, instead of pointing at freed memory.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"

namespace vx {

class TProprietes;

enum class TypeTypeProp : std::uint8_t {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvDouble = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
    tvTDateTime = 9,
};
inline constexpr int kNbTypesProp = 10;

// A set of Byte: element n is bit n mod 8 of byte n div 8.
using TypeByteSet = std::array<Octet, 32>;

struct TypeValeurProp {
    std::string VString;        // UTF-8; the payload of tvString only
    bool SeraFinalise = false;  // the value held inside a tree's holder
    TypeTypeProp TypeProp = TypeTypeProp::tvInteger;
    union {
        std::int32_t VInteger;
        std::uint32_t VCardinal;
        std::int64_t VInt64;
        double VDouble;
        TDateTime VTDateTime;
        bool VBoolean;
        TypeByteSet VSet;
    };
    std::shared_ptr<TProprietes> VProprietes;  // tvProprietes
    std::shared_ptr<Octets> VBlob;             // tvBlob; null for an empty blob

    TypeValeurProp() : VSet{} {}

    static TypeValeurProp DepuisInteger(std::int32_t A);
    static TypeValeurProp DepuisCardinal(std::uint32_t A);
    static TypeValeurProp DepuisInt64(std::int64_t A);
    static TypeValeurProp DepuisDouble(double A);
    static TypeValeurProp DepuisTDateTime(TDateTime A);
    static TypeValeurProp DepuisString(StringView A);
    static TypeValeurProp DepuisBoolean(bool A);
    // Takes the nested tree: once stored, the tree owns it.
    static TypeValeurProp DepuisProprietes(std::shared_ptr<TProprietes> A);

    // Each checks the kind first (VerifierType): no conversion between kinds.
    std::int32_t VersInteger() const;
    std::uint32_t VersCardinal() const;
    std::int64_t VersInt64() const;
    double VersDouble() const;
    TDateTime VersTDateTime() const;
    String VersString() const;
    bool VersBoolean() const;
    TProprietes* VersProprietes() const;
    TypeByteSet VersTypeByteSet() const;

    // EExceptionProprieteTypeMismatch unless the kind is exactly AAttendu.
    void VerifierType(TypeTypeProp AAttendu) const;
    // Drops the nested tree or the blob.
    void Finaliser();

    // Byte count of a blob.
    std::int32_t VTaille() const { return VBlob ? static_cast<std::int32_t>(VBlob->size()) : 0; }
    const Octet* VBuffer() const { return VBlob && !VBlob->empty() ? VBlob->data() : nullptr; }

    // Equal kinds and payloads; doubles with a relative tolerance of 1e-12,
    // texts case-sensitively in the user's locale, nested trees by identity.
    bool operator==(const TypeValeurProp& B) const;
};

// The holder of one value in a tree. Its value is always marked as held.
class TValeurProp {
public:
    // A held blob is copied; any other value is taken as it is (its nested
    // tree or blob passes to the holder).
    static std::unique_ptr<TValeurProp> Create(const TypeValeurProp& AVal);
    // ATaille bytes (1 to 32) of ASet, the others zero.
    static std::unique_ptr<TValeurProp> CreateSet(std::int32_t ATaille, const void* ASet);
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, std::int32_t ATaille);
    static std::unique_ptr<TValeurProp> CreateBlobVide();

    TypeValeurProp FValeur;

private:
    TValeurProp() { FValeur.SeraFinalise = true; }
};

}  // namespace vx
