/*
 * Builds tagged values, reads them back, compares them and wraps them in holders for a tree. A
 * factory sets the tag and the field that goes with it, and the matching reader checks the tag
 * before touching that field, so these readers give a value back only as the kind it was built as.
 * The holder factories decide what is shared and what is copied when a value enters a tree.
 */
#include "serialisation/proprietes/ValeurProp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Utf.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/proprietes/Proprietes.h"

namespace vx {

namespace {

TypeValeurProp DeType(TypeTypeProp AType) {
    TypeValeurProp v;
    v.TypeProp = AType;
    return v;
}

}  // namespace

TypeValeurProp TypeValeurProp::DepuisInteger(std::int32_t A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvInteger);
    v.VInteger = A;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisCardinal(std::uint32_t A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvCardinal);
    v.VCardinal = A;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisInt64(std::int64_t A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvInt64);
    v.VInt64 = A;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisDouble(double A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvDouble);
    v.VDouble = A;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisTDateTime(TDateTime A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvTDateTime);
    v.VTDateTime = A;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisString(StringView A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvString);
    v.VString = Utf16VersUtf8(A);
    return v;
}

TypeValeurProp TypeValeurProp::DepuisBoolean(bool A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvBoolean);
    v.VBoolean = A;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisProprietes(std::shared_ptr<TProprietes> A) {
    TypeValeurProp v = DeType(TypeTypeProp::tvProprietes);
    v.VProprietes = std::move(A);
    return v;
}

// The error carries the expected kind first and the found one second; LeverPathInvalide in the
// tree code passes them the other way round.
void TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const {
    if (TypeProp != AAttendu)
        throw EExceptionProprieteTypeMismatch(
            SauvegardeurProprietes_RS_TypeMismatch_DD,
            {static_cast<int>(AAttendu), static_cast<int>(TypeProp)});
}

std::int32_t TypeValeurProp::VersInteger() const {
    VerifierType(TypeTypeProp::tvInteger);
    return VInteger;
}

std::uint32_t TypeValeurProp::VersCardinal() const {
    VerifierType(TypeTypeProp::tvCardinal);
    return VCardinal;
}

std::int64_t TypeValeurProp::VersInt64() const {
    VerifierType(TypeTypeProp::tvInt64);
    return VInt64;
}

double TypeValeurProp::VersDouble() const {
    VerifierType(TypeTypeProp::tvDouble);
    return VDouble;
}

TDateTime TypeValeurProp::VersTDateTime() const {
    VerifierType(TypeTypeProp::tvTDateTime);
    return VTDateTime;
}

String TypeValeurProp::VersString() const {
    VerifierType(TypeTypeProp::tvString);
    return Utf8VersUtf16(VString);
}

bool TypeValeurProp::VersBoolean() const {
    VerifierType(TypeTypeProp::tvBoolean);
    return VBoolean;
}

// A borrowed pointer: it lives as long as some value or holder shares the tree. It can be null for
// a value that was never stored, since it is TValeurProp::Create that replaces a missing tree.
TProprietes* TypeValeurProp::VersProprietes() const {
    VerifierType(TypeTypeProp::tvProprietes);
    return VProprietes.get();
}

TypeByteSet TypeValeurProp::VersTypeByteSet() const {
    VerifierType(TypeTypeProp::tvSet);
    return VSet;
}

// Gives up this value's share only; the tree or blob lives on while another copy holds it. The tag
// is kept, so a finalised blob then measures 0 bytes.
void TypeValeurProp::Finaliser() {
    if (TypeProp == TypeTypeProp::tvProprietes) VProprietes.reset();
    if (TypeProp == TypeTypeProp::tvBlob) VBlob.reset();
}

bool TypeValeurProp::operator==(const TypeValeurProp& B) const {
    if (TypeProp != B.TypeProp) return false;
    switch (TypeProp) {
        case TypeTypeProp::tvInteger:
        case TypeTypeProp::tvCardinal:
            return VCardinal == B.VCardinal;
        case TypeTypeProp::tvInt64:
            return VInt64 == B.VInt64;
        case TypeTypeProp::tvDouble: {
            // The tolerance scales with the smaller magnitude but never drops below 1e-12: near
            // 1000 it is about 1e-9, and 0 equals 5e-13. A NaN operand, or two infinities of the
            // same sign, make the gap a NaN and so compare unequal.
            const double ecart = std::fabs(VDouble - B.VDouble);
            const double tolerance =
                std::max(std::min(std::fabs(VDouble), std::fabs(B.VDouble)) * 1e-12, 1e-12);
            return ecart <= tolerance;
        }
        case TypeTypeProp::tvTDateTime:
            return VTDateTime == B.VTDateTime;
        case TypeTypeProp::tvString:
            return ComparerSelonLocale(Utf8VersUtf16(VString), Utf8VersUtf16(B.VString)) == 0;
        case TypeTypeProp::tvBoolean:
            return VBoolean == B.VBoolean;
        case TypeTypeProp::tvProprietes:
            return VProprietes == B.VProprietes;
        case TypeTypeProp::tvSet:
            return VSet == B.VSet;
        case TypeTypeProp::tvBlob:
            // The size test also keeps memcmp away from the null buffers of empty blobs.
            return VTaille() == B.VTaille() &&
                   (VTaille() == 0 || std::memcmp(VBuffer(), B.VBuffer(), VTaille()) == 0);
    }
    return false;
}

std::unique_ptr<TValeurProp> TValeurProp::Create(const TypeValeurProp& AVal) {
    std::unique_ptr<TValeurProp> p(new TValeurProp);
    p->FValeur = AVal;
    p->FValeur.SeraFinalise = true;
    // A marked source was copied out of a holder, so its blob is duplicated and the two holders do
    // not share bytes. The test reads AVal because the new value has just been marked itself. A
    // nested tree is not duplicated: both holders then refer to the same one.
    if (AVal.SeraFinalise && AVal.TypeProp == TypeTypeProp::tvBlob && AVal.VBlob)
        p->FValeur.VBlob = std::make_shared<Octets>(*AVal.VBlob);
    // A nested value always has a tree to walk into, so that paths through
    // it never meet a null.
    if (AVal.TypeProp == TypeTypeProp::tvProprietes && !AVal.VProprietes)
        p->FValeur.VProprietes = std::make_shared<TProprietes>();
    return p;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateSet(std::int32_t ATaille, const void* ASet) {
    if (ATaille < 1 || ATaille > 32) LeverArgumentHorsLimites();
    std::unique_ptr<TValeurProp> p(new TValeurProp);
    p->FValeur.TypeProp = TypeTypeProp::tvSet;
    p->FValeur.VSet = {};
    // The remaining bytes stay zero: with ATaille at 2, only elements 0 to 15 can be present.
    std::memcpy(p->FValeur.VSet.data(), ASet, static_cast<std::size_t>(ATaille));
    return p;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, std::int32_t ATaille) {
    if (ATaille < 0) LeverArgumentHorsLimites();
    std::unique_ptr<TValeurProp> p = CreateBlobVide();
    // With size 0 ABuffer is not read, so it may be null, and VBlob stays null, which VTaille
    // counts as 0.
    if (ATaille > 0) {
        const auto* octets = static_cast<const Octet*>(ABuffer);
        p->FValeur.VBlob = std::make_shared<Octets>(octets, octets + ATaille);
    }
    return p;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() {
    std::unique_ptr<TValeurProp> p(new TValeurProp);
    p->FValeur.TypeProp = TypeTypeProp::tvBlob;
    return p;
}

}  // namespace vx
