#include "invocation/serialiseurs/SerialisateurParametreTickCountRel.h"

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "foundation/time/VXTickCount.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"

namespace vx {

namespace {

constexpr std::int32_t kTailleTickCount = 8;

std::int64_t& Valeur(TConteneurParametre* AConteneur) {
    return *static_cast<std::int64_t*>(AConteneur->GetAdresseValeur());
}

// Sums and differences of instants wrap rather than overflow: a peer may
// send any 64-bit value.
std::int64_t Ajouter(std::int64_t A, std::int64_t B) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(A) + static_cast<std::uint64_t>(B));
}
std::int64_t Soustraire(std::int64_t A, std::int64_t B) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(A) - static_cast<std::uint64_t>(B));
}

}  // namespace

TSerialisateurParametreTickCountRel::TSerialisateurParametreTickCountRel(
    bool ALibererSurDernierRelease)
    : TSerialisateurParametreRaw(ALibererSurDernierRelease) {}

TSerialisateurParametreTickCountRel::TSerialisateurParametreTickCountRel(
    TypeGenreConversionTickCountRel AGenre, std::int64_t APrecision)
    : TSerialisateurParametreRaw(kTailleTickCount, kTailleTickCount),
      FGenre(AGenre),
      FPrecision(APrecision) {}

std::int64_t ArrondirTickCount(std::int64_t AValeur, std::int64_t APrecision) {
    if (APrecision == 0) return AValeur;
    const std::int64_t d = Ajouter(AValeur, APrecision / 2);
    // -1 as the precision would overflow the remainder of the smallest value.
    if (APrecision == -1) return d;
    return Soustraire(d, d % APrecision);
}

void TSerialisateurParametreTickCountRel::SerialiserValeur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation, bool) {
    const std::int64_t v = Valeur(AConteneur);
    const std::int64_t maintenant = VXTickCount::TickCount64();
    std::int64_t ecrit = 0;
    switch (FGenre) {
        case gctRelatifAMaintenant:
            ecrit = Soustraire(v, maintenant);
            break;
        case gctTickCountAbsolu:
            ecrit = Ajouter(v, Soustraire(VXTickCount::HeureSystemeMs(), maintenant));
            break;
    }
    AFormateur->WriteInt64(ecrit);
}

void TSerialisateurParametreTickCountRel::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                             IFormatter* AFormateur,
                                                             TypeClasseFormatSerialisation, bool) {
    const std::int64_t lu = AFormateur->ReadInt64();
    const std::int64_t maintenant = VXTickCount::TickCount64();
    std::int64_t v = 0;
    switch (FGenre) {
        case gctTickCountAbsolu:
            v = Ajouter(lu, Soustraire(maintenant, VXTickCount::HeureSystemeMs()));
            break;
        case gctRelatifAMaintenant:
            v = Ajouter(lu, maintenant);
            break;
    }
    Valeur(AConteneur) = ArrondirTickCount(v, FPrecision);
}

void TSerialisateurParametreTickCountRel::Serialiser(IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
    AFormateur->GetMethodesParametrees()->WriteValeur(&FGenre, 0,
                                                      TypeInfo_TypeGenreConversionTickCountRel());
    AFormateur->WriteInt64(FPrecision);
}

void TSerialisateurParametreTickCountRel::Deserialiser(IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
    // The value is always 8 bytes, whatever size a peer announces.
    if (GetTailleUtile() != kTailleTickCount) throw Exception(Stream_RS_ErreurLecture);
    AFormateur->GetMethodesParametrees()->ReadValeur(&FGenre, 0,
                                                     TypeInfo_TypeGenreConversionTickCountRel());
    FPrecision = AFormateur->ReadInt64();
}

void TSerialisateurParametreTickCountRel::Decrire(IFormatter* F,
                                                  TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Decrire(F, AFormat);
    EcrireElementTrace(F, u"Genre", [&] {
        F->GetMethodesParametrees()->WriteValeur(&FGenre, 0,
                                                 TypeInfo_TypeGenreConversionTickCountRel());
    });
    EcrireElementTrace(F, u"Precision", [&] { F->WriteInt64(FPrecision); });
}

}  // namespace vx
