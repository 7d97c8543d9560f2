#pragma once
// What the other screens of the console see of an administered server: the
// invoker on which they subscribe to it (IAbonneGestionServeurAdministre,
// AbonnesGestionServeurAdministre.vxd), and the editor of its dynamic
// options.

#include <memory>

#include "foundation/core/Interface.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"

namespace vx {

class TGestionOptionsDynamiques;

class IGestionServeurAdministre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C3BF25EA-B84B-4C8A-83C9-A40FDB5EC8A8}");
    // The multicast invoker of IAbonneGestionServeurAdministre.
    virtual RefPtr<IInvocateurMultiple> GetAbonnesGestionServeurAdministre() = 0;
    // The caller's (shared: the class is the dynamic options' own, known
    // here only by name).
    virtual std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() = 0;

protected:
    ~IGestionServeurAdministre() = default;
};

}  // namespace vx
