#pragma once
// The mark of the exceptions after which a connection must stop: a peer
// that catches one while executing a request raises it again instead of
// answering, and a network client closes its connection instead of
// reporting it. It has no operation; the exceptions that carry it count no
// references (their reference operations answer 1).

#include "foundation/core/Interface.h"

namespace vx {

class IArretCommunicationNecessaire : public IInterface {
public:
    static constexpr TGUID IID = Guid("{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
};

}  // namespace vx
