#pragma once
// TBytesStream: a memory stream over a byte array that it hands over
// without copying. It can be built over an existing array (moved in), and
// its content taken as that same array: GetContenu gives the stream's own
// array, GetContenuEtVider moves it out to the caller and leaves the stream
// empty. The transport takes each received packet out of its buffer this
// way.

#include "foundation/streams/MemoryStream.h"

namespace vx {

class TBytesStream : public TMemoryStream {
public:
    TBytesStream() = default;
    // The stream takes the array over (pass it with std::move to avoid a
    // copy); its size is the array's length, its position 0.
    explicit TBytesStream(Octets AOctets);

    // The stream's array itself, exactly the stream's size long: no copy.
    // The caller shares it with the stream until the stream changes.
    const Octets& GetContenu() override { return OctetsAuPlusJuste(); }

    // Moves the array out (exactly the content, no copy): the caller
    // becomes its only holder; the stream's size and position become 0.
    void GetContenuEtVider(Octets& AContenu);
};

}  // namespace vx
