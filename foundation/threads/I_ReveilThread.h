#pragma once
// IReveilThread: how a worker wakes the thread that waits for its results.

#include "foundation/core/Interface.h"

namespace vx {

class TThread;

class IReveilThread : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7A54F219-AD74-47D7-8DFD-568CED38C47A}");
    // AThread has work for the thread that waits on this interface. Called
    // from any thread; an implementation only signals.
    virtual void Reveiller(TThread* AThread) = 0;
};

}  // namespace vx
