#pragma once
// The factories of the Windows-service parameters of secondary servers: a
// factory of factories, made once by the application, and the factory a
// controller-client entity keeps and asks for the parameters of one
// secondary server by its server name.

#include "application/identite/I_InformationApplication.h"
#include "application/services/ParametresServicesNT.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class IInstanciateurParametresServiceNT : public IInterface {
public:
    static constexpr TGUID IID = Guid("{27CCD0D5-9A0E-43D9-A738-F61AE710DCFC}");
    // A new parameters object at each call.
    virtual RefPtr<IParametresServicesNT> CreerParametres(const String& ANomServeur) = 0;

protected:
    ~IInstanciateurParametresServiceNT() = default;
};

class IGestionInstanciateurParametresServiceNT : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F3C779C7-F31F-4A92-94FA-4B9C0BABBD77}");
    // AOffuscateur may be nil.
    virtual RefPtr<IInstanciateurParametresServiceNT> CreerInstanciateur(
        IInformationApplication* AInformation, IOffuscateur* AOffuscateur,
        IGestionBaseUtilisateurs* AGestionBase, const String& AExecutable) = 0;

protected:
    ~IGestionInstanciateurParametresServiceNT() = default;
};

}  // namespace vx
