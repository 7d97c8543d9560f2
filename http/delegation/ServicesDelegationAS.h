#pragma once
// The delegation services of a web server as a console calls them: the
// management of the configurations (12 operations, in their routing
// order), the checks of an identity provider's metadata address (SAML and
// WS-Federation) and the notifications that answer those checks.
//
// The check services and their notifications have this system's own
// identifiers. A check answers later, on the notification, with the call
// identifier the console gave: a console takes only the answer to its
// latest call.

#include <vector>

#include "http/delegation/ParametresDelegationCas.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"
#include "http/delegation/Type_ParamAuthWsFed.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

// What each protocol serves (TypeAffectationsProtocole), sent for every
// managed protocol at once.
using TArrayAffectationProtocole = std::vector<TypeAffectationsProtocole>;
using TArrayDelegationAuthentification = std::vector<RefPtr<IDelegationAuthentificationAS>>;

class IServiceASGestionDelegationsAuthentifications : public IInterface {
public:
    static constexpr TGUID IID = Guid("{05EECDF0-2C02-4F37-8679-E54776E8E939}");
    virtual void GetInfos(String& AEmpreinteCertificat, bool& AGereEntityIdForce,
                          TArrayDelegationAuthentification& ADelegationsAuthentification) = 0;
    virtual TGUID CreerParametresCas(const String& ANom, const String& AUrlDeService,
                                     const TypeParamAuthCas& AParamAuthCas) = 0;
    virtual void ModifierParametresCas(const TGUID& AIdParametres, const String& ANom,
                                       const String& AUrlDeService,
                                       const TypeParamAuthCas& AParamAuthCas) = 0;
    virtual TGUID CreerParametresWsFed(const String& ANom, const String& AUrlDeService,
                                       const TypeParamAuthWsFed& AParamAuthWsFed) = 0;
    virtual void ModifierParametresWsFed(const TGUID& AIdParametres, const String& ANom,
                                         const String& AUrlDeService,
                                         const TypeParamAuthWsFed& AParamAuthWsFed,
                                         bool AEstEntityIdForce) = 0;
    virtual TGUID CreerParametresSaml(const String& ANom, const String& AUrlDeService,
                                      const String& AUrlMetadataServeur,
                                      const String& AIdentifiantUnique, bool ALoginDirect,
                                      bool ADirectToutLeTemps, bool ADirectPasDeReponse) = 0;
    virtual void ModifierParametresSaml(const TGUID& AIdParametres, const String& ANom,
                                        const String& AUrlDeService,
                                        const String& AUrlMetadataServeur,
                                        const String& AIdentifiantUnique, bool ALoginDirect,
                                        bool ADirectToutLeTemps, bool ADirectPasDeReponse) = 0;
    virtual void AffecterEmpreinteCertificat(const String& AEmpreinteSha1) = 0;
    virtual void AffecterActif(TypeDelegationAuthentification AProtocole,
                               const TGUID& AIdParametres, bool AActif) = 0;
    virtual void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& AAffectations) = 0;
    virtual void SupprimerConfiguration(TypeDelegationAuthentification AProtocole,
                                        const TGUID& AIdParametres) = 0;
    // The server's federation metadata document.
    virtual String GetFederationMetadata() = 0;
};

class IServiceASIntegrationSaml : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F1C2B7E-3D84-4A59-B0E6-91C7D25A8F13}");
    // AIdentifiant: the configuration, the zero GUID for one not created.
    virtual void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AIdentifiant,
                                     const String& ANom, const String& AUrl) = 0;
};

class IServiceASIntegrationWsFed : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A83D5E02-6B1F-4C7A-9D24-E5F06B3C1A78}");
    virtual void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AIdentifiant,
                                     const String& ANom, const String& AUrl) = 0;
};

class INotifASIntegrationSaml : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2C9E4F61-8A07-4B3D-A5F2-7D1B60E94C25}");
    virtual void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                               TypeStatutContactServeur AEtat) = 0;
    virtual void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const String& AUrlLogin,
                                                 const std::vector<TypeClaim>& AClaims,
                                                 TypeStatutContactServeur AEtat) = 0;
};

class INotifASIntegrationWsFed : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D4A7B830-1E5C-4F96-8B2D-3C6E09F5A147}");
    virtual void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                               TypeStatutContactServeur AEtat) = 0;
    virtual void SurReussiteVerificationMetadata(const TGUID& AIdAppel,
                                                 const TypeParamAuthWsFed& AParamAuthWsFed,
                                                 TypeStatutContactServeur AEtat) = 0;
};

}  // namespace vx
