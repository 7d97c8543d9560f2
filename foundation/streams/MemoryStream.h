#pragma once
// TMemoryStream: a stream held in memory, as one byte array. Writing past
// the end grows it (zero bytes fill a gap left by a seek beyond the end);
// its capacity (the memory reserved) grows geometrically and can be
// reserved ahead with AjusterCapacite.
//
// Within the capacity, the array is made longer than the stream ahead of the
// writes, by zero bytes: an append is then one check and a store, with no
// call into the array's growth. Those bytes are not the stream's (its size
// is FTaille), and the array is cut to the size before it is handed out.
// A cut (SetSize) leaves the bytes it removes in the array, to be written
// over: they are zeroed only when the stream grows over them unwritten.

#include <cstdint>
#include <cstring>

#include "foundation/streams/Stream.h"
#include "platform/memoire/CopieOctets.h"

namespace vx {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    std::int64_t Read(void* ABuffer, std::int64_t ACompte) override;
    std::int64_t Write(const void* ABuffer, std::int64_t ACompte) override;
    // A position before the start raises EStreamError; a position beyond
    // the end is allowed (a write there extends the stream).
    std::int64_t Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) override;
    std::int64_t GetSize() override { return static_cast<std::int64_t>(FTaille); }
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
        const std::size_t taille = FTaille;
        if (static_cast<std::size_t>(FPosition) == taille && ACompte <= FOctets.size() - taille) {
            CopierCourt(FOctets.data() + taille, static_cast<const Octet*>(ABuffer), ACompte);
            FTaille = taille + ACompte;
            FPosition = static_cast<std::int64_t>(taille + ACompte);
        } else {
            EcrireEnGrandissant(ABuffer, ACompte);
        }
    }
    // For a writer that makes its bytes in place: where the next AMaximum
    // bytes would go, when the position is at the end and they fit in the
    // memory made ready; else nullptr. The writer then writes there exactly
    // the bytes it passes to AvancerDirect, and nothing beyond.
    Octet* EspaceDirect(std::size_t AMaximum) {
        const std::size_t taille = FTaille;
        if (static_cast<std::size_t>(FPosition) == taille && AMaximum <= FOctets.size() - taille)
            return FOctets.data() + taille;
        return nullptr;
    }
    // The ACompte bytes written at EspaceDirect become the stream's.
    void AvancerDirect(std::size_t ACompte) {
        FTaille += ACompte;
        FPosition = static_cast<std::int64_t>(FTaille);
    }
    void LireDirect(void* ABuffer, std::size_t ACompte) {
        if (ACompte == 0) return;
        if (const Octet* octets = Consommer(ACompte))
            plateforme::CopierOctets(ABuffer, octets, ACompte);
        else
            throw EReadError(Stream_RS_ErreurLecture);
    }
    // The next ACompte bytes (at least one) in place, the position moved
    // past them; nullptr (and the position unchanged) when fewer remain.
    // Valid until the stream changes.
    const Octet* Consommer(std::size_t ACompte) {
        const auto taille = static_cast<std::int64_t>(FTaille);
        if (FPosition > taille || ACompte > static_cast<std::size_t>(taille - FPosition))
            return nullptr;
        const Octet* octets = FOctets.data() + FPosition;
        FPosition += static_cast<std::int64_t>(ACompte);
        return octets;
    }

protected:
    // The array cut to the stream's size, for derived streams that hand it
    // over.
    Octets& OctetsAuPlusJuste() {
        FOctets.resize(FTaille);
        FSale = 0;
        return FOctets;
    }
    // The array taken over as the whole content, at position 0.
    void PrendreOctets(Octets&& AOctets) {
        FOctets = std::move(AOctets);
        FTaille = FOctets.size();
        FSale = 0;
        FPosition = 0;
    }

private:
    // CopierOctets, with the short copies of small values (a set, a short text)
    // made inline rather than by a call into the C library.
    static void CopierCourt(Octet* ADestination, const Octet* ASource, std::size_t ACompte) {
        if (ACompte >= 8 && ACompte <= 16) {
            std::memcpy(ADestination, ASource, 8);
            std::memcpy(ADestination + ACompte - 8, ASource + ACompte - 8, 8);
        } else if (ACompte >= 4 && ACompte < 8) {
            std::memcpy(ADestination, ASource, 4);
            std::memcpy(ADestination + ACompte - 4, ASource + ACompte - 4, 4);
        } else if (ACompte < 4) {
            for (std::size_t i = 0; i < ACompte; ++i) ADestination[i] = ASource[i];
        } else {
            plateforme::CopierOctets(ADestination, ASource, ACompte);
        }
    }
    // Makes the stream ATaille bytes long (more than it is): the bytes
    // added are zeros; the memory grows geometrically.
    void Agrandir(std::size_t ATaille);
    // EcrireDirect beyond the zeros made ready, or before the end.
    void EcrireEnGrandissant(const void* ABuffer, std::size_t ACompte);

    // The bytes: the first FTaille are the stream's; of the rest (within
    // the capacity), those before FSale may be left from a cut, the others
    // are zeros made ready for the next writes.
    Octets FOctets;
    std::size_t FTaille = 0;
    std::size_t FSale = 0;
    std::int64_t FPosition = 0;
};

}  // namespace vx
