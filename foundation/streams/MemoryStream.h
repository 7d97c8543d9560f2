#pragma once
// TMemoryStream: a stream held in memory, as one byte array whose length is
// the stream's size. Writing past the end grows it (zero bytes fill a gap
// left by a seek beyond the end); its capacity (the memory reserved) grows
// geometrically and can be reserved ahead with AjusterCapacite.

#include <cstdint>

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

protected:
    // The stream's bytes (size = the stream's size) and its position, for
    // derived streams that take or hand the array over.
    Octets FOctets;
    std::int64_t FPosition = 0;

private:
    // Makes the array ATaille bytes long, growing its memory geometrically.
    void Agrandir(std::size_t ATaille);
};

}  // namespace vx
