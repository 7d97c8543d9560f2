#include "serialisation/formatters/BinaryFormatter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Exception.h"
#include "foundation/core/PetitBoutiste.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/LimitesBinaires.h"

namespace vx {

namespace PB = PetitBoutiste;

// --- Typed primitives ------------------------------------------------------------

void TBinaryFormatter::WriteBoolean(bool AValeur) {
    const std::uint8_t o = AValeur ? 1 : 0;
    WriteRaw(&o, 1);
}

bool TBinaryFormatter::ReadBoolean() {
    std::uint8_t o;
    ReadRaw(&o, 1);
    return o != 0;
}

void TBinaryFormatter::WriteShortInt(std::int8_t AValeur) {
    const auto o = static_cast<std::uint8_t>(AValeur);
    WriteRaw(&o, 1);
}

std::int8_t TBinaryFormatter::ReadShortInt() {
    return static_cast<std::int8_t>(ReadByte());
}

void TBinaryFormatter::WriteByte(std::uint8_t AValeur) {
    WriteRaw(&AValeur, 1);
}

std::uint8_t TBinaryFormatter::ReadByte() {
    std::uint8_t o;
    ReadRaw(&o, 1);
    return o;
}

void TBinaryFormatter::WriteSmallInt(std::int16_t AValeur) {
    std::uint8_t o[2];
    PB::Ecrire16(o, static_cast<std::uint16_t>(AValeur));
    WriteRaw(o, 2);
}

std::int16_t TBinaryFormatter::ReadSmallInt() {
    return static_cast<std::int16_t>(ReadWord());
}

void TBinaryFormatter::WriteWord(std::uint16_t AValeur) {
    std::uint8_t o[2];
    PB::Ecrire16(o, AValeur);
    WriteRaw(o, 2);
}

std::uint16_t TBinaryFormatter::ReadWord() {
    std::uint8_t o[2];
    ReadRaw(o, 2);
    return PB::Lire16(o);
}

void TBinaryFormatter::WriteLongInt(std::int32_t AValeur) {
    std::uint8_t o[4];
    PB::Ecrire32(o, static_cast<std::uint32_t>(AValeur));
    WriteRaw(o, 4);
}

std::int32_t TBinaryFormatter::ReadLongInt() {
    std::uint8_t o[4];
    ReadRaw(o, 4);
    return static_cast<std::int32_t>(PB::Lire32(o));
}

void TBinaryFormatter::WriteLongWord(std::uint32_t AValeur) {
    std::uint8_t o[4];
    PB::Ecrire32(o, AValeur);
    WriteRaw(o, 4);
}

std::uint32_t TBinaryFormatter::ReadLongWord() {
    std::uint8_t o[4];
    ReadRaw(o, 4);
    return PB::Lire32(o);
}

void TBinaryFormatter::WriteInt64(std::int64_t AValeur) {
    std::uint8_t o[8];
    PB::Ecrire64(o, static_cast<std::uint64_t>(AValeur));
    WriteRaw(o, 8);
}

std::int64_t TBinaryFormatter::ReadInt64() {
    return static_cast<std::int64_t>(ReadUInt64());
}

void TBinaryFormatter::WriteUInt64(std::uint64_t AValeur) {
    std::uint8_t o[8];
    PB::Ecrire64(o, AValeur);
    WriteRaw(o, 8);
}

std::uint64_t TBinaryFormatter::ReadUInt64() {
    std::uint8_t o[8];
    ReadRaw(o, 8);
    return PB::Lire64(o);
}

void TBinaryFormatter::WriteSingle(float AValeur) {
    std::uint8_t o[4];
    PB::EcrireSingle(o, AValeur);
    WriteRaw(o, 4);
}

float TBinaryFormatter::ReadSingle() {
    std::uint8_t o[4];
    ReadRaw(o, 4);
    return PB::LireSingle(o);
}

void TBinaryFormatter::WriteDouble(double AValeur) {
    std::uint8_t o[8];
    PB::EcrireDouble(o, AValeur);
    WriteRaw(o, 8);
}

double TBinaryFormatter::ReadDouble() {
    std::uint8_t o[8];
    ReadRaw(o, 8);
    return PB::LireDouble(o);
}

void TBinaryFormatter::WriteDateTime(double AValeur) {
    std::uint8_t o[8];
    PB::EcrireDouble(o, AValeur);
    WriteRaw(o, 8);
}

double TBinaryFormatter::ReadDateTime() {
    std::uint8_t o[8];
    ReadRaw(o, 8);
    return PB::LireDouble(o);
}

void TBinaryFormatter::WriteChar(Char AValeur) {
    WriteWord(static_cast<std::uint16_t>(AValeur));
}

Char TBinaryFormatter::ReadChar() {
    return static_cast<Char>(ReadWord());
}

void TBinaryFormatter::WriteGUID(const TGUID& AValeur) {
    std::uint8_t o[16];
    PB::Ecrire32(o, AValeur.D1);
    PB::Ecrire16(o + 4, AValeur.D2);
    PB::Ecrire16(o + 6, AValeur.D3);
    std::memcpy(o + 8, AValeur.D4.data(), 8);
    WriteRaw(o, 16);
}

TGUID TBinaryFormatter::ReadGUID() {
    std::uint8_t o[16];
    ReadRaw(o, 16);
    TGUID g;
    g.D1 = PB::Lire32(o);
    g.D2 = PB::Lire16(o + 4);
    g.D3 = PB::Lire16(o + 6);
    std::memcpy(g.D4.data(), o + 8, 8);
    return g;
}

// --- Strings, byte arrays, raw bytes ------------------------------------------------

void TBinaryFormatter::WriteString(StringView AValeur) {
    Encodage().EcrireOctets(AValeur, FOctetsTexte);
    WriteBytes(FOctetsTexte);
}

String TBinaryFormatter::ReadString() {
    const Octets octets = ReadBytes();
    return Encodage().GetString(octets);
}

void TBinaryFormatter::WriteBytes(const Octets& AValeur) {
    const auto compte = static_cast<std::uint32_t>(LimitesBinaires::LongueurAdmise(AValeur.size()));
    std::uint8_t o[4];
    PB::Ecrire32(o, compte);
    Flux().WriteBuffer(o, 4);
    if (compte) Flux().WriteBuffer(AValeur.data(), compte);
}

Octets TBinaryFormatter::ReadBytes() {
    std::uint8_t o[4];
    Flux().ReadBuffer(o, 4);
    const auto compte = static_cast<std::int32_t>(PB::Lire32(o));
    if (compte < 0) LeverErreurEtendue();
    ControlerCompteLu(compte, 1);
    Octets r(static_cast<std::size_t>(compte));
    if (compte) Flux().ReadBuffer(r.data(), compte);
    return r;
}

void TBinaryFormatter::WriteRaw(const void* ABuffer, std::uint32_t ACount) {
    Flux().WriteBuffer(ABuffer, ACount);
}

void TBinaryFormatter::ReadRaw(void* ABuffer, std::uint32_t ACount) {
    Flux().ReadBuffer(ABuffer, ACount);
}

void TBinaryFormatter::ControlerCompteLu(std::int64_t ACompte, std::uint64_t AOctetsParElement) {
    if (!LimitesBinaires::CompteTient(ACompte, AOctetsParElement,
                                      LimitesBinaires::OctetsRestants(Flux())))
        throw EReadError(Stream_RS_ErreurLecture);
}

// --- Whole streams ---------------------------------------------------------------------

void TBinaryFormatter::WriteFlux(TStream* AFlux) {
    const std::int64_t taille = LimitesBinaires::TailleFluxAdmise(AFlux->GetSize());
    std::uint8_t o[4];
    PB::Ecrire32(o, static_cast<std::uint32_t>(taille));
    Flux().WriteBuffer(o, 4);
    if (taille == 0) return;
    AFlux->Seek(0, soBeginning);
    std::vector<std::uint8_t> tampon(
        static_cast<std::size_t>(std::min(taille, kTailleTamponCopie)));
    std::int64_t copie = 0;
    while (copie < taille) {
        const std::int64_t lu = AFlux->Read(
            tampon.data(), std::min(taille - copie, static_cast<std::int64_t>(tampon.size())));
        if (lu <= 0) break;
        Flux().WriteBuffer(tampon.data(), lu);
        copie += lu;
    }
    if (copie != taille) throw EWriteError(Stream_RS_ErreurEcriture);
}

void TBinaryFormatter::ReadFlux(TStream* AFlux) {
    std::uint8_t o[4];
    Flux().ReadBuffer(o, 4);
    const std::int64_t taille = PB::Lire32(o);
    if (taille == 0) return;
    ControlerCompteLu(taille, 1);
    std::vector<std::uint8_t> tampon(
        static_cast<std::size_t>(std::min(taille, kTailleTamponCopie)));
    std::int64_t copie = 0;
    while (copie < taille) {
        const std::int64_t lu = Flux().Read(
            tampon.data(), std::min(taille - copie, static_cast<std::int64_t>(tampon.size())));
        if (lu <= 0) break;
        AFlux->WriteBuffer(tampon.data(), lu);
        copie += lu;
    }
    if (copie != taille) throw EReadError(Stream_RS_ErreurLecture);
}

// --- Markers ------------------------------------------------------------------------------

bool TBinaryFormatter::TryReadMarqueurBytes(const Octets& AAttendu) {
    const auto n = static_cast<std::uint32_t>(LimitesBinaires::LongueurAdmise(AAttendu.size()));
    TStream& flux = Flux();
    const std::int64_t position = flux.GetPosition();
    std::uint8_t o[4];
    bool present = flux.Read(o, 4) == 4 && PB::Lire32(o) == n;
    if (present && n != 0) {
        Octets lu(n);
        present = flux.Read(lu.data(), n) == n && lu == AAttendu;
    }
    if (!present) flux.SetPosition(position);
    return present;
}

bool TBinaryFormatter::TryReadMarqueurString(StringView AAttendu) {
    return TryReadMarqueurBytes(Encodage().GetBytes(AAttendu));
}

bool TBinaryFormatter::TryReadMarqueurInteger(std::int32_t AAttendu) {
    TStream& flux = Flux();
    const std::int64_t position = flux.GetPosition();
    std::uint8_t o[4];
    const bool present =
        flux.Read(o, 4) == 4 && static_cast<std::int32_t>(PB::Lire32(o)) == AAttendu;
    if (!present) flux.SetPosition(position);
    return present;
}

}  // namespace vx
