#pragma once
// What a channel end knows of the party at its other end: the kinds of
// client (bits of a peer's functions mask) that party was authenticated
// for. The proxies-management service never trusts the kind a caller asks
// for: it keeps only what the channel the request came through allows.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"

namespace vx {

class ITypesClientCanal : public IInterface {
public:
    // This project's own GUID: the interface is internal to a process.
    static constexpr TGUID IID = Guid("{2C7B5E13-9A40-4D6F-B8E1-0F3A6D92C475}");
    // 0 until the party is authenticated.
    virtual std::uint32_t GetTypesClientAutorises() = 0;

protected:
    ~ITypesClientCanal() = default;
};

}  // namespace vx
