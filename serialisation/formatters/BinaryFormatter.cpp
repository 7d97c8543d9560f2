/*
 * Writes values as untagged, fixed-width bytes, and strings, byte arrays and whole streams as a
 * 32-bit byte count followed by their content. Nothing in the data tells its type, so reads must
 * follow the order and widths of the writes. Typed values go through Poser and Prendre, while
 * stream copies and markers use the stream directly. When the stream gives direct access to its
 * memory and the encoding is the shared UTF-8 one, strings are converted in place, with the same
 * layout as on the general path.
 */
#include "serialisation/formatters/BinaryFormatter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/formatters/LimitesBinaires.h"

namespace vx {

namespace PB = PetitBoutiste;

// FMemoire is taken from GetFlux() once the base holds the stream. It may be null, which
// TexteEnPlace tests before the direct calls are used.
TBinaryFormatter::TBinaryFormatter(const TEncodage* AEncodage, TStream* AFlux)
    : Implements(AEncodage, AFlux), FMemoire(TMemoryStream::AccesDirect(GetFlux())) {}

// AFlux is empty after the move, so the stream has to be fetched back through GetFlux().
TBinaryFormatter::TBinaryFormatter(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux)
    : Implements(AEncodage, std::move(AFlux)), FMemoire(TMemoryStream::AccesDirect(GetFlux())) {}

// --- Typed primitives ------------------------------------------------------------

void TBinaryFormatter::Poser32(std::uint32_t AValeur) {
    std::uint8_t o[4];
    PB::Ecrire32(o, AValeur);
    Poser(o, 4);
}

std::uint32_t TBinaryFormatter::Prendre32() {
    std::uint8_t o[4];
    Prendre(o, 4);
    return PB::Lire32(o);
}

void TBinaryFormatter::WriteBoolean(bool AValeur) {
    const std::uint8_t o = AValeur ? 1 : 0;
    Poser(&o, 1);
}

bool TBinaryFormatter::ReadBoolean() {
    std::uint8_t o;
    Prendre(&o, 1);
    // Any non-zero byte reads as true, although only 0 and 1 are written.
    return o != 0;
}

void TBinaryFormatter::WriteShortInt(std::int8_t AValeur) {
    const auto o = static_cast<std::uint8_t>(AValeur);
    Poser(&o, 1);
}

std::int8_t TBinaryFormatter::ReadShortInt() {
    return static_cast<std::int8_t>(ReadByte());
}

void TBinaryFormatter::WriteByte(std::uint8_t AValeur) {
    Poser(&AValeur, 1);
}

std::uint8_t TBinaryFormatter::ReadByte() {
    std::uint8_t o;
    Prendre(&o, 1);
    return o;
}

void TBinaryFormatter::WriteSmallInt(std::int16_t AValeur) {
    // The cast keeps the bits, so -1 goes out as 0xFFFF and ReadSmallInt casts it back. The
    // qualified name bypasses virtual dispatch: an override of WriteWord in a derived class would
    // not be seen here.
    TBinaryFormatter::WriteWord(static_cast<std::uint16_t>(AValeur));
}

std::int16_t TBinaryFormatter::ReadSmallInt() {
    return static_cast<std::int16_t>(ReadWord());
}

void TBinaryFormatter::WriteWord(std::uint16_t AValeur) {
    std::uint8_t o[2];
    PB::Ecrire16(o, AValeur);
    Poser(o, 2);
}

std::uint16_t TBinaryFormatter::ReadWord() {
    std::uint8_t o[2];
    Prendre(o, 2);
    return PB::Lire16(o);
}

void TBinaryFormatter::WriteLongInt(std::int32_t AValeur) {
    Poser32(static_cast<std::uint32_t>(AValeur));
}

std::int32_t TBinaryFormatter::ReadLongInt() {
    return static_cast<std::int32_t>(Prendre32());
}

// The 32-bit entry points write what WriteLongInt / WriteLongWord write,
// without going through them.
void TBinaryFormatter::WriteInteger(std::int32_t AValeur) {
    Poser32(static_cast<std::uint32_t>(AValeur));
}

std::int32_t TBinaryFormatter::ReadInteger() {
    return static_cast<std::int32_t>(Prendre32());
}

void TBinaryFormatter::WriteCardinal(std::uint32_t AValeur) {
    Poser32(AValeur);
}

std::uint32_t TBinaryFormatter::ReadCardinal() {
    return Prendre32();
}

void TBinaryFormatter::WriteLongWord(std::uint32_t AValeur) {
    Poser32(AValeur);
}

std::uint32_t TBinaryFormatter::ReadLongWord() {
    return Prendre32();
}

void TBinaryFormatter::WriteInt64(std::int64_t AValeur) {
    TBinaryFormatter::WriteUInt64(static_cast<std::uint64_t>(AValeur));
}

std::int64_t TBinaryFormatter::ReadInt64() {
    return static_cast<std::int64_t>(ReadUInt64());
}

void TBinaryFormatter::WriteUInt64(std::uint64_t AValeur) {
    std::uint8_t o[8];
    PB::Ecrire64(o, AValeur);
    Poser(o, 8);
}

std::uint64_t TBinaryFormatter::ReadUInt64() {
    std::uint8_t o[8];
    Prendre(o, 8);
    return PB::Lire64(o);
}

void TBinaryFormatter::WriteSingle(float AValeur) {
    std::uint8_t o[4];
    PB::EcrireSingle(o, AValeur);
    Poser(o, 4);
}

float TBinaryFormatter::ReadSingle() {
    std::uint8_t o[4];
    Prendre(o, 4);
    return PB::LireSingle(o);
}

void TBinaryFormatter::WriteDouble(double AValeur) {
    std::uint8_t o[8];
    PB::EcrireDouble(o, AValeur);
    Poser(o, 8);
}

double TBinaryFormatter::ReadDouble() {
    std::uint8_t o[8];
    Prendre(o, 8);
    return PB::LireDouble(o);
}

void TBinaryFormatter::WriteDateTime(double AValeur) {
    TBinaryFormatter::WriteDouble(AValeur);
}

double TBinaryFormatter::ReadDateTime() {
    return TBinaryFormatter::ReadDouble();
}

void TBinaryFormatter::WriteChar(Char AValeur) {
    // Unlike WriteSmallInt, this call is virtual and follows an override of WriteWord. One UTF-16
    // code unit is written, so a character outside the basic plane takes two calls.
    WriteWord(static_cast<std::uint16_t>(AValeur));
}

Char TBinaryFormatter::ReadChar() {
    return static_cast<Char>(ReadWord());
}

void TBinaryFormatter::WriteGUID(const TGUID& AValeur) {
    std::uint8_t o[16];
    // The first three fields are written as numbers of 4, 2 and 2 bytes, and D4 as its eight bytes
    // in order, 16 in all. ReadGUID uses the same offsets, so the two must change together.
    PB::Ecrire32(o, AValeur.D1);
    PB::Ecrire16(o + 4, AValeur.D2);
    PB::Ecrire16(o + 6, AValeur.D3);
    std::memcpy(o + 8, AValeur.D4.data(), 8);
    Poser(o, 16);
}

TGUID TBinaryFormatter::ReadGUID() {
    std::uint8_t o[16];
    Prendre(o, 16);
    TGUID g;
    g.D1 = PB::Lire32(o);
    g.D2 = PB::Lire16(o + 4);
    g.D3 = PB::Lire16(o + 6);
    std::memcpy(g.D4.data(), o + 8, 8);
    return g;
}

// --- Strings, byte arrays, raw bytes ------------------------------------------------

bool TBinaryFormatter::TexteEnPlace() const {
    // The encodings are compared by address, so another UTF-8 encoding object takes the general
    // path. The test is made for each string because ChangerEncodage can replace the encoding
    // between two of them.
    static const TEncodage* const utf8 = &TEncodage::UTF8();
    return FMemoire && &Encodage() == utf8;
}

void TBinaryFormatter::WriteString(StringView AValeur) {
    if (!TexteEnPlace()) {
        // WriteBytes sends the whole buffer, so EcrireOctets must leave it at exactly the encoded
        // size; the in-place path below may have left it larger than its text.
        Encodage().EcrireOctets(AValeur, FOctetsTexte);
        WriteBytes(FOctetsTexte);
        return;
    }
    // The count and the UTF-8 bytes (at most three per code unit), made in
    // one pass: in the stream's memory when they fit in what it has made
    // ready and cannot exceed the longest count, else in the text buffer
    // (grown, never cut) then appended to the stream in one piece.
    const std::size_t maximum = AValeur.size() * 3 + 4;
    // Below 2^29 code units the text takes at most 1,610,612,733 bytes, which fits a positive
    // 32-bit count, so this branch needs no call to LongueurAdmise.
    if (AValeur.size() < (std::size_t{1} << 29)) {
        if (Octet* place = FMemoire->EspaceDirect(maximum)) {
            // The text goes in first, four bytes further on, because its length is known only once
            // converted. For "é", 7 bytes are asked for, 2 are converted, the count 2 is put in
            // front and the stream advances by 6.
            const auto n = static_cast<std::size_t>(EcrireUtf8(AValeur, place + 4) - (place + 4));
            PB::Ecrire32(place, static_cast<std::uint32_t>(n));
            FMemoire->AvancerDirect(n + 4);
            return;
        }
    }
    // The buffer keeps its largest size from one string to the next, so only n, never its size(),
    // gives the length of this text.
    if (FOctetsTexte.size() < maximum) FOctetsTexte.resize(maximum);
    std::uint8_t* o = FOctetsTexte.data();
    const auto n = static_cast<std::size_t>(EcrireUtf8(AValeur, o + 4) - (o + 4));
    PB::Ecrire32(o, static_cast<std::uint32_t>(LimitesBinaires::LongueurAdmise(n)));
    FMemoire->EcrireDirect(o, n + 4);
}

String TBinaryFormatter::ReadString() {
    if (!TexteEnPlace()) {
        const Octets octets = ReadBytes();
        return Encodage().GetString(octets);
    }
    // The text decoded from the stream's memory, with the checks and
    // failures of ReadBytes.
    const auto compte = static_cast<std::int32_t>(Prendre32());
    // The count is read as signed: 0x80000000 and above come out negative and are refused before
    // being used as a size.
    if (compte < 0) LeverErreurEtendue();
    if (compte == 0) return {};
    const Octet* octets = FMemoire->Consommer(static_cast<std::size_t>(compte));
    if (!octets) throw EReadError(Stream_RS_ErreurLecture);
    return Utf8VersUtf16(octets, static_cast<std::size_t>(compte));
}

void TBinaryFormatter::WriteBytes(const Octets& AValeur) {
    const auto compte = static_cast<std::uint32_t>(LimitesBinaires::LongueurAdmise(AValeur.size()));
    Poser32(compte);
    // An empty array is just its zero count, and its data pointer is not used.
    if (compte) Poser(AValeur.data(), compte);
}

Octets TBinaryFormatter::ReadBytes() {
    const auto compte = static_cast<std::int32_t>(Prendre32());
    if (compte < 0) LeverErreurEtendue();
    // Done before the allocation, so that a corrupt count in a short stream raises EReadError
    // instead of reserving that much memory.
    ControlerCompteLu(compte, 1);
    Octets r(static_cast<std::size_t>(compte));
    if (compte) Prendre(r.data(), static_cast<std::size_t>(compte));
    return r;
}

void TBinaryFormatter::WriteRaw(const void* ABuffer, std::uint32_t ACount) {
    // No count is written: the reader must already know ACount.
    Poser(ABuffer, ACount);
}

void TBinaryFormatter::ReadRaw(void* ABuffer, std::uint32_t ACount) {
    Prendre(ABuffer, ACount);
}

void TBinaryFormatter::ControlerCompteLu(std::int64_t ACompte, std::uint64_t AOctetsParElement) {
    // The count is weighed with its element size against what is left in the stream: 10 elements
    // of 4 bytes stand for 40. ReadBytes and ReadFlux count bytes and pass 1.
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
    // The source is copied from its beginning wherever it stood, and its position is not put back.
    // An empty source returns above without being moved.
    AFlux->Seek(0, soBeginning);
    // The buffer is never larger than the data, so a 10-byte stream does not cost a full
    // kTailleTamponCopie.
    std::vector<std::uint8_t> tampon(
        static_cast<std::size_t>(std::min(taille, kTailleTamponCopie)));
    std::int64_t copie = 0;
    while (copie < taille) {
        const std::int64_t lu = AFlux->Read(
            tampon.data(), std::min(taille - copie, static_cast<std::int64_t>(tampon.size())));
        // Read may return less than asked, hence the loop; zero or less means the source has ended
        // early.
        if (lu <= 0) break;
        Flux().WriteBuffer(tampon.data(), lu);
        copie += lu;
    }
    // The count announced taille bytes, so a shorter source must fail. The count and the bytes
    // already copied are in the destination by then.
    if (copie != taille) throw EWriteError(Stream_RS_ErreurEcriture);
}

void TBinaryFormatter::ReadFlux(TStream* AFlux) {
    std::uint8_t o[4];
    Flux().ReadBuffer(o, 4);
    // Unlike in ReadBytes, the count is widened as unsigned and so cannot be negative here. The
    // content is written at the current position of AFlux, which is neither rewound nor emptied
    // first.
    const std::int64_t taille = PB::Lire32(o);
    if (taille == 0) return;
    ControlerCompteLu(taille, 1);
    std::vector<std::uint8_t> tampon(
        static_cast<std::size_t>(std::min(taille, kTailleTamponCopie)));
    std::int64_t copie = 0;
    while (copie < taille) {
        // Never asks for more than the rest of this block, so the values that follow it stay in
        // the stream.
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
    // Kept so that a failed attempt consumes nothing and the caller can try another reading from
    // the same place. The stream must therefore be able to move back.
    const std::int64_t position = flux.GetPosition();
    std::uint8_t o[4];
    // The count is compared first, so the buffer below has the expected length and never one taken
    // from the stream. A stream ending within the count means an absent marker, not an error. An
    // empty marker matches a zero count alone.
    bool present = flux.Read(o, 4) == 4 && PB::Lire32(o) == n;
    if (present && n != 0) {
        Octets lu(n);
        present = flux.Read(lu.data(), n) == n && lu == AAttendu;
    }
    if (!present) flux.SetPosition(position);
    return present;
}

bool TBinaryFormatter::TryReadMarqueurString(StringView AAttendu) {
    // Count and encoded bytes are the layout of WriteString, so a marker written with it is
    // recognised as long as the encoding is the same.
    return TryReadMarqueurBytes(Encodage().GetBytes(AAttendu));
}

bool TBinaryFormatter::TryReadMarqueurInteger(std::int32_t AAttendu) {
    TStream& flux = Flux();
    const std::int64_t position = flux.GetPosition();
    std::uint8_t o[4];
    // Read is used instead of ReadBuffer so that fewer than four remaining bytes give false, with
    // the position restored.
    const bool present =
        flux.Read(o, 4) == 4 && static_cast<std::int32_t>(PB::Lire32(o)) == AAttendu;
    if (!present) flux.SetPosition(position);
    return present;
}

}  // namespace vx
