// TBinaryFormatter's values by their type description: enumerations as
// 32-bit ordinals, sets as their significant bytes, dynamic arrays as a
// count and their elements.

#include <cstring>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/GenresType.h"
#include "serialisation/formatters/LimitesBinaires.h"
#include "serialisation/formatters/MessagesFormateur.h"

namespace vx {

namespace {

bool ParNom(std::uint8_t AOptions) {
    return (AOptions & kOptionParNom) != 0;
}
bool EstTolerant(std::uint8_t AOptions) {
    return (AOptions & kOptionTolerant) != 0;
}

// Called before a count is written or read, so a description without an element type fails with
// the stream position unchanged.
void VerifierTypeElements(PTypeInfo ATypeInfo) {
    if (!ATypeInfo->TypeElement)
        throw Exception(BinaryFormatter_RS_TypeElementsInconnu_S, {ATypeInfo->Nom});
}

}  // namespace

void TBinaryFormatter::WriteValeur(const void* AValeur, std::uint8_t AOptions,
                                   PTypeInfo ATypeInfo) {
    switch (ATypeInfo->Kind) {
        case tkEnumeration:
            // By name, the break leaves the switch and the base's WriteValeur at the end takes
            // over; by ordinal, the value is fully handled here.
            if (ParNom(AOptions)) break;
            {
                // The range is tested on the 64-bit ordinal, before the narrowing to 32 bits, and
                // before any byte goes out: a refused value leaves nothing in the stream.
                const std::int64_t ordinal = LireOrdinal(AValeur, ATypeInfo);
                if (ordinal < ATypeInfo->MinValue || ordinal > ATypeInfo->MaxValue)
                    throw ERangeError(Stream_RS_ErreurEcriture);
                WriteInteger(static_cast<std::int32_t>(ordinal));
            }
            return;
        case tkSet:
            if (ParNom(AOptions)) break;
            {
                const auto* octets = static_cast<const std::uint8_t*>(AValeur);
                if (Ensembles::BitsHorsBornes(octets, ATypeInfo))
                    throw ERangeError(Stream_RS_ErreurEcriture);
                // Only the significant bytes go out. For bounds 10 to 20 the base is 8, so n = (20
                // - 8) div 8 + 1 = 2 bytes, covering ordinals 8 to 23; 8, 9 and 21 to 23 are the
                // bits outside the bounds.
                Poser(octets, OctetsSignificatifsEnsemble(ATypeInfo));
            }
            return;
        case tkDynArray:
            EcrireTableauDynamique(AValeur, AOptions, ATypeInfo);
            return;
        default:
            break;
    }
    TCustomFormateur::WriteValeur(AValeur, AOptions, ATypeInfo);
}

void TBinaryFormatter::ReadValeur(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) {
    switch (ATypeInfo->Kind) {
        case tkEnumeration:
            if (ParNom(AOptions)) break;
            {
                std::int64_t ordinal = ReadInteger();
                if (ordinal < ATypeInfo->MinValue || ordinal > ATypeInfo->MaxValue) {
                    if (!EstTolerant(AOptions)) throw ERangeError(Stream_RS_ErreurLecture);
                    // The four bytes are already consumed, so the tolerant reader can put the
                    // lowest value in place of the bad ordinal and go on with the next field.
                    ordinal = ATypeInfo->MinValue;
                }
                EcrireOrdinal(AValeur, ATypeInfo, ordinal);
            }
            return;
        case tkSet:
            if (ParNom(AOptions)) break;
            {
                auto* octets = static_cast<std::uint8_t*>(AValeur);
                const std::uint32_t n = OctetsSignificatifsEnsemble(ATypeInfo);
                Prendre(octets, n);
                // The set in memory may be wider than its bytes on the stream; the tail is cleared
                // so that no bits of the previous value survive there.
                if (ATypeInfo->Taille > n) std::memset(octets + n, 0, ATypeInfo->Taille - n);
                // The bytes are checked in place: in strict mode the exception leaves AValeur
                // already overwritten, while in tolerant mode only the bits outside the bounds are
                // dropped.
                if (Ensembles::BitsHorsBornes(octets, ATypeInfo)) {
                    if (!EstTolerant(AOptions)) throw ERangeError(Stream_RS_ErreurLecture);
                    Ensembles::EffacerHorsBornes(octets, ATypeInfo);
                }
            }
            return;
        case tkDynArray:
            LireTableauDynamique(AValeur, AOptions, ATypeInfo);
            return;
        default:
            break;
    }
    TCustomFormateur::ReadValeur(AValeur, AOptions, ATypeInfo);
}

void TBinaryFormatter::EcrireTableauDynamique(const void* AValeur, std::uint8_t AOptions,
                                              PTypeInfo ATypeInfo) {
    VerifierTypeElements(ATypeInfo);
    const TOperationsTableau& tableau = ATypeInfo->OperationsTableau;
    // The length passes through LongueurAdmise before it is narrowed to the signed 32-bit count.
    const std::size_t n = LimitesBinaires::LongueurAdmise(tableau.Longueur(AValeur));
    WriteInteger(static_cast<std::int32_t>(n));
    // Element() gives access for reading and writing alike.
    void* valeur = const_cast<void*>(AValeur);
    // Elements go back through the virtual WriteValeur with the same options, so an inner array
    // writes its own count and ParNom reaches every level. Three enumerations by ordinal take 4 +
    // 3 × 4 = 16 bytes.
    for (std::size_t i = 0; i < n; ++i)
        WriteValeur(tableau.Element(valeur, i), AOptions, ATypeInfo->TypeElement);
}

void TBinaryFormatter::LireTableauDynamique(void* AValeur, std::uint8_t AOptions,
                                            PTypeInfo ATypeInfo) {
    VerifierTypeElements(ATypeInfo);
    PTypeInfo element = ATypeInfo->TypeElement;
    const std::int32_t n = ReadInteger();
    if (n < 0) LeverErreurEtendue();
    // An empty array needs no size check, so it is read even when its element kind is one this
    // form refuses.
    if (n > 0) {
        const std::uint64_t taille = TailleMinimale(element, AOptions);
        // An element this form cannot read fails before the array is sized.
        if (taille == 0) LeverLectureNonPriseEnCharge(element);
        // Must come before Redimensionner, since the count comes from the stream: 1000 Doubles are
        // checked as 1000 elements of at least 8 bytes before memory is taken for them.
        ControlerCompteLu(n, taille);
    }
    const TOperationsTableau& tableau = ATypeInfo->OperationsTableau;
    // Also done for a count of zero, which empties an array that held elements. If an element then
    // fails to read, the array keeps its new length, with the earlier elements filled in.
    tableau.Redimensionner(AValeur, static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        ReadValeur(tableau.Element(AValeur, static_cast<std::size_t>(i)), AOptions, element);
}

// A lower bound, not the exact size: a figure too high would refuse valid streams, one too low
// only weakens the check. Zero is reserved for refusal, so a kind added to ReadValeur needs its
// entry here before arrays of it can be read.
std::uint64_t TBinaryFormatter::TailleMinimale(PTypeInfo ATypeInfo, std::uint8_t AOptions) const {
    switch (ATypeInfo->Kind) {
        case tkInteger:
            return TailleOrdinal(ATypeInfo);
        case tkEnumeration:
            return 4;  // an ordinal, or the count of a name
        case tkFloat:
            if (ATypeInfo->FloatType == ftSingle) return 4;
            if (ATypeInfo->FloatType == ftDouble) return 8;
            return 0;
        case tkSet:
            // By name, an empty set is just its count; in raw form the size is exact.
            return ParNom(AOptions) ? 4 : OctetsSignificatifsEnsemble(ATypeInfo);
        case tkInt64:
            return 8;
        case tkUString:
        case tkDynArray:
        case tkClass:
        case tkClassRef:
            // Each of these starts with a 32-bit count or a counted string: an empty string takes
            // exactly 4 bytes, a nil object 7 ("NIL" and its count).
            return 4;
        default:
            return 0;
    }
}

}  // namespace vx
