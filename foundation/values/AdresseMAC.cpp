#include "foundation/values/AdresseMAC.h"

#include "foundation/text/Format.h"

namespace vx::AdresseMAC {

String EnChaine(const std::array<Octet, 6>& AOctets) {
    return Format(u"%2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x",
                  {AOctets[0], AOctets[1], AOctets[2], AOctets[3], AOctets[4], AOctets[5]});
}

}  // namespace vx::AdresseMAC
