#pragma once
// A check the owner of a base runs before every write of it (a save, a
// write into a stream, a copy). It refuses by raising
// EExceptionControlePreEcriture with a result that says why.

#include "foundation/core/Interface.h"

namespace vx {

class TNetBase;

class IControleurPreEcriture : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C2E81A4-7B39-4F06-A8D1-93E46F0B2C75}");

    virtual void ControlerAvantEcriture(TNetBase* ABase) = 0;
};

}  // namespace vx
