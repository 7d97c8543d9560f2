#pragma once
// What an API session and a web-client session say of their client, kept
// in the session's lasting extensions under their interfaces' GUIDs.
// Immutable.

#include "application/identite/I_InformationApplication.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IInformationsSessionApi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{72F915BD-EBC8-4F3F-88BD-865C6A295900}");
    virtual TypeProduitVelmont GetGenreProduit() = 0;

protected:
    ~IInformationsSessionApi() = default;
};

class IInformationsSessionClientHttp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2F77A3FC-5939-40B1-AE74-FCEA37E4A15A}");
    virtual String GetNomEspace() = 0;

protected:
    ~IInformationsSessionClientHttp() = default;
};

class TInformationsSessionApi : public Implements<TObjetInterfacable, IInformationsSessionApi> {
public:
    explicit TInformationsSessionApi(TypeProduitVelmont AGenreProduit)
        : FGenreProduit(AGenreProduit) {}
    TypeProduitVelmont GetGenreProduit() override { return FGenreProduit; }

private:
    TypeProduitVelmont FGenreProduit;
};

class TInformationsSessionClientHttp
    : public Implements<TObjetInterfacable, IInformationsSessionClientHttp> {
public:
    explicit TInformationsSessionClientHttp(String ANomEspace)
        : FNomEspace(std::move(ANomEspace)) {}
    String GetNomEspace() override { return FNomEspace; }

private:
    String FNomEspace;
};

}  // namespace vx
