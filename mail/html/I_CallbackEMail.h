#pragma once
// Told once, by the sending method, that a send is over.
#include "foundation/core/Interface.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

class ICallbackEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{149053CA-C0B6-4DBD-970D-5B08CA2F3704}");
    // The send's result, the one the method also returns.
    virtual void SurFinEnvoi(const RefPtr<IResultat>& AResultat) = 0;
};

}  // namespace vx
