#pragma once
// TMemoryStream: a stream held in memory, as one byte array whose length is
// the stream's size. Writing past the end grows it (zero bytes fill a gap
// left by a seek beyond the end); its capacity (the memory reserved) grows
// geometrically and can be reserved ahead with AjusterCapacite.

#include <cstdint>
#include <cstring>

#include "foundation/streams/Stream.h"

namespace vx {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    std::int64_t Read(void* ABuffer, std::int64_t ACompte) override;
    std::int64_t Write(const void* ABuffer, std::int64_t ACompte) override;
    // A position before the start raises EStreamError; a position beyond
    // the end is allowed (a write there extends the stream).
    std::int64_t Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) override;
    std::int64_t GetSize() override { return static_cast<std::int64_t>(FOctets.size()); }
    void SetSize(std::int64_t ATaille) override;

    // Raises the capacity to ATailleMin when it is below; never shrinks.
    void AjusterCapacite(std::int64_t ATailleMin) override;

    // The memory reserved, in bytes (at least the size).
    std::int64_t GetCapacite() const { return static_cast<std::int64_t>(FOctets.capacity()); }
    // Reserves ACapacite bytes; below the current capacity the memory is
    // given back down to the size (the content is kept).
    void SetCapacite(std::int64_t ACapacite);

    // The bytes, valid until the stream changes.
    const Octet* Memoire() const { return FOctets.data(); }
    // Empties the stream and gives its memory back.
    void Clear();

    // The stream as a memory stream whose reading and writing are exactly
    // this class's (a TMemoryStream or a TBytesStream, no other derived
    // class), else nullptr. A writer of many small values that gets one may
    // call the direct operations below, which skip the virtual calls.
    static TMemoryStream* AccesDirect(TStream* AFlux);

    // WriteBuffer and ReadBuffer as this class does them (same effect, same
    // failures), inline for the common case: an append within the memory
    // reserved, a read of bytes that are there.
    void EcrireDirect(const void* ABuffer, std::size_t ACompte) {
        const std::size_t taille = FOctets.size();
        if (static_cast<std::size_t>(FPosition) == taille &&
            ACompte <= FOctets.capacity() - taille) {
            const auto* octets = static_cast<const Octet*>(ABuffer);
            FOctets.insert(FOctets.end(), octets, octets + ACompte);
            FPosition += static_cast<std::int64_t>(ACompte);
        } else {
            EcrireEnGrandissant(ABuffer, ACompte);
        }
    }
    void LireDirect(void* ABuffer, std::size_t ACompte) {
        if (ACompte == 0) return;
        if (const Octet* octets = Consommer(ACompte))
            std::memcpy(ABuffer, octets, ACompte);
        else
            throw EReadError(Stream_RS_ErreurLecture);
    }
    // The next ACompte bytes (at least one) in place, the position moved
    // past them; nullptr (and the position unchanged) when fewer remain.
    // Valid until the stream changes.
    const Octet* Consommer(std::size_t ACompte) {
        const auto taille = static_cast<std::int64_t>(FOctets.size());
        if (FPosition > taille || ACompte > static_cast<std::size_t>(taille - FPosition))
            return nullptr;
        const Octet* octets = FOctets.data() + FPosition;
        FPosition += static_cast<std::int64_t>(ACompte);
        return octets;
    }

protected:
    // The stream's bytes (size = the stream's size) and its position, for
    // derived streams that take or hand the array over.
    Octets FOctets;
    std::int64_t FPosition = 0;

private:
    // Makes the array ATaille bytes long, growing its memory geometrically.
    void Agrandir(std::size_t ATaille);
    // EcrireDirect beyond the memory reserved or before the end.
    void EcrireEnGrandissant(const void* ABuffer, std::size_t ACompte);
};

}  // namespace vx
