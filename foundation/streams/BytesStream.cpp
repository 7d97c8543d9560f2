#include "foundation/streams/BytesStream.h"

#include <utility>

namespace vx {

TBytesStream::TBytesStream(Octets AOctets) {
    FOctets = std::move(AOctets);
}

void TBytesStream::GetContenuEtVider(Octets& AContenu) {
    AContenu = std::move(FOctets);
    FOctets = Octets();
    FPosition = 0;
}

}  // namespace vx
