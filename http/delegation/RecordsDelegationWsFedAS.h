#pragma once
// The WS-Federation records a server sends: per protocol, the service URL
// a new configuration starts with; per configuration, its settings, its
// service URL and the state of the server's contact with the provider.
//
// Binary form, after the common items (RecordsDelegationAS.h):
//   TDelegationWsFedAS: UrlDeService
//   TParametresASDelegationWsFed: AccesInvite (Boolean), UrlDeService,
//     state (typed value), then the text of a "WsFed" document holding the
//     settings with the metadata data (thumbprint and entity id are never
//     part of it)

#include "http/delegation/Type_ParamAuthWsFed.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

class IDelegationWsFedAS : public IDelegationAuthentificationAS {
public:
    static constexpr TGUID IID = Guid("{3B03E9BC-4CA0-4C9D-A662-877DE911F800}");
    using Ancetre = IDelegationAuthentificationAS;
    virtual String GetUrlDeService() = 0;
};

class IParametresASDelegationWsFed : public IParametresASDelegation {
public:
    static constexpr TGUID IID = Guid("{D742020F-B682-4245-89C9-2DA1068E5A22}");
    using Ancetre = IParametresASDelegation;
    virtual TypeParamAuthWsFed GetParamAuthWsFed() = 0;
    virtual String GetUrlDeService() = 0;
    virtual TypeStatutContactServeur GetServeurWsFedContacte() = 0;
    virtual bool GetAccesInvite() = 0;
};

class TDelegationWsFedAS : public TDelegationASAvecUrlDeService<IDelegationWsFedAS> {
    VX_CLASSE(TDelegationWsFedAS, TDelegationAuthentificationAS)

public:
    using TDelegationASAvecUrlDeService::TDelegationASAvecUrlDeService;
    VX_OPERATIONS_COMMUNES_DELEGATION_AS
};

class TParametresASDelegationWsFed
    : public Implements<TParametresASDelegationAuthentification, IParametresASDelegationWsFed> {
    VX_CLASSE(TParametresASDelegationWsFed, TParametresASDelegationAuthentification)

public:
    using Implements::Implements;
    static TParametresASDelegationWsFed* CreerPourUrl(const String& AUrlDeService);

    VX_OPERATIONS_COMMUNES_PARAMETRES_AS
    TypeParamAuthWsFed GetParamAuthWsFed() override { return FParamAuthWsFed; }
    String GetUrlDeService() override { return FUrlDeService; }
    TypeStatutContactServeur GetServeurWsFedContacte() override { return FServeurWsFedContacte; }
    bool GetAccesInvite() override { return FAccesInvite; }

    // A settings text that is not a readable XML document raises
    // EConvertError.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeParamAuthWsFed FParamAuthWsFed;
    String FUrlDeService;
    TypeStatutContactServeur FServeurWsFedContacte = scs_Inconnu;
    bool FAccesInvite = false;
};

void DeclarerRecordsDelegationWsFedAS();

}  // namespace vx
