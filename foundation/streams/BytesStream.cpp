/*
 * Moves byte arrays in and out; PrendreOctets then realigns size and position with the array held.
 */
#include "foundation/streams/BytesStream.h"

#include <utility>

namespace vx {

TBytesStream::TBytesStream(Octets AOctets) {
    PrendreOctets(std::move(AOctets));
}

void TBytesStream::GetContenuEtVider(Octets& AContenu) {
    AContenu = std::move(OctetsAuPlusJuste());
    PrendreOctets(Octets());
}

}  // namespace vx
