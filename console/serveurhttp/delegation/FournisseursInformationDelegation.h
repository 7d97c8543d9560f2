#pragma once
// Information providers: what the delegation screens see of one delegation
// configuration of a server (its identity, name, login modes and web
// spaces, the protocol's values), the test of a certificate against its
// service address, and the window that edits it. The delegations
// extension builds one per configuration at each refresh, through one
// instanciator per protocol, and one for a configuration about to be
// created; a provider is a snapshot: the screens change it, the extension
// sends its values to the server and builds new providers.
//
// The web server's providers (the ...HttpOV classes) answer the public
// address of the server's publication as service address, whatever was
// set: every configuration of a web server serves at that address.
//
// The edit windows come from the protocols' window factories (table in
// FenetresDelegation.h); without one, no window opens.

#include <functional>
#include <memory>

#include "console/serveurs/GestionServeurAdministre.h"
#include "http/delegation/ParametresDelegationCas.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"
#include "http/delegation/ServicesDelegationAS.h"
#include "transport/certificats/Certificat.h"

namespace vx {

class TComponent;
class TCustomForm;
class TGestionASPublicationServeurHttp;

// An operation this kind of object does not offer; the message names it.
class ENotImplemented : public Exception {
public:
    using Exception::Exception;
};

// The edit window of one configuration (a form); its caller owns it.
class IFrameASParametresDelegation {
public:
    virtual ~IFrameASParametresDelegation() = default;
    // True when the window, once closed, holds no delegation certificate.
    virtual bool CertificatAbandonne() = 0;
    // Read-only while the server is published; ACertificat may be null.
    virtual void Initialiser(bool ALectureSeule, const String& ACaption,
                             ICertificat* ACertificat) = 0;
    // Modal; on validation the values go into the provider and it answers
    // True.
    virtual bool Executer() = 0;
};

class IFournisseurInformationDelegation;

class IFournisseurFrameConfigurationDelegation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{45B7B186-EA5E-48DD-A5CC-6FE631CBA6F8}");
    virtual std::unique_ptr<IFrameASParametresDelegation> CreerFenetre(
        IFournisseurInformationDelegation* AFournisseur) = 0;
};

class IFournisseurInformationDelegation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{41A318C6-3F33-44C5-ABB5-7BC0B54E56B9}");
    // The zero GUID for a configuration not yet created.
    virtual TGUID GetIdParametres() = 0;
    virtual String GetNom() = 0;
    virtual void SetNom(const String& AValeur) = 0;
    virtual TypeModesDeLogin GetModesDeLogin() = 0;
    virtual TypeOrdinauxEspaces GetEspaces() = 0;
    // Empty for every provider of this console.
    virtual TypeModesDeLogin GetModesDeLoginComplementaires() = 0;
    virtual TypeOrdinauxEspaces GetEspacesComplementaires() = 0;
    virtual TypeDelegationAuthentification GetProtocole() = 0;
    virtual bool GetEntityIdForceGere() = 0;
    // Raises when the certificate cannot secure the service address.
    virtual void TesterCertificat(ICertificat* ACertificat) = 0;
    // Null without a window factory.
    virtual std::unique_ptr<IFrameASParametresDelegation> CreerFenetreParametres() = 0;
};
using PFournisseurInformationDelegation = RefPtr<IFournisseurInformationDelegation>;

struct TypeModeleConfigENT {
    std::uint32_t IDModeleConfig = 0;
    String Libelle;
    String Description;
    String URLDocumentation;
};

struct TypeInfosModelesConfiguration {
    std::vector<TypeModeleConfigENT> Modeles;
    std::uint32_t IDModeleActif = 0;
    bool ModeleActifModifie = false;
    bool EstAJour = false;
    TDateTime Date = 0;
};

class IFournisseurInformationCas : public IFournisseurInformationDelegation {
public:
    static constexpr TGUID IID = Guid("{10A75057-3D23-4F4A-9292-9EB288585590}");
    using Ancetre = IFournisseurInformationDelegation;
    virtual String GetUrlDeService() = 0;
    virtual void SetUrlDeService(const String& AValeur) = 0;
    virtual TypeParamAuthCas GetParamAuthCas() = 0;
    virtual void SetParamAuthCas(const TypeParamAuthCas& AValeur) = 0;
    virtual TypeInfosModelesConfiguration GetInfosModelesConfiguration() = 0;
    // The CAS identification dialog, owned by AProprietaire; null without
    // its factory.
    virtual TCustomForm* GetFicheConfigClient(TComponent* AProprietaire, bool ALectureSeule) = 0;
    virtual void MettreAJourModelesConfiguration() = 0;
    virtual bool EstUnModelePersonnalise() = 0;
    virtual TypeParamAuthCas GetModeleConfiguration() = 0;
};

class IFournisseurInformationSaml : public IFournisseurInformationDelegation {
public:
    static constexpr TGUID IID = Guid("{84E63125-0839-4B8E-A465-E1A6CE2CD3D6}");
    using Ancetre = IFournisseurInformationDelegation;
    virtual TypeStatutContactServeur GetServeurSamlContacte() = 0;
    virtual String GetUrlMetadataServeur() = 0;
    virtual void SetUrlMetadataServeur(const String& AValeur) = 0;
    virtual String GetUrlLogin() = 0;
    virtual String GetUrlDeService() = 0;
    virtual void SetUrlDeService(const String& AValeur) = 0;
    virtual String GetFederationMetadata() = 0;
    virtual bool GetAccesInvite() = 0;
    virtual bool GetLoginDirect() = 0;
    virtual void SetLoginDirect(bool AValeur) = 0;
    virtual bool GetDirectToutLeTemps() = 0;
    virtual void SetDirectToutLeTemps(bool AValeur) = 0;
    virtual bool GetDirectPasDeReponse() = 0;
    virtual void SetDirectPasDeReponse(bool AValeur) = 0;
    virtual String GetIdentifiantUnique() = 0;
    virtual void SetIdentifiantUnique(const String& AValeur) = 0;
    virtual std::vector<TypeClaim> GetClaims() = 0;
    virtual void SetClaims(const std::vector<TypeClaim>& AValeur) = 0;
    virtual void VerifierUrlMetadata(const TGUID& AIdAppel, const String& AUrl) = 0;
};

class IFournisseurInformationWsFed : public IFournisseurInformationDelegation {
public:
    static constexpr TGUID IID = Guid("{CDD556B7-8F2B-493D-877D-E4C94510EA5D}");
    using Ancetre = IFournisseurInformationDelegation;
    virtual TypeParamAuthWsFed GetParamAuthWsFed() = 0;
    virtual void SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) = 0;
    virtual TypeStatutContactServeur GetServeurWsFedContacte() = 0;
    virtual String GetUrlDeService() = 0;
    virtual void SetUrlDeService(const String& AValeur) = 0;
    virtual bool GetEstEntityIdForce() = 0;
    virtual void SetEstEntityIdForce(bool AValeur) = 0;
    virtual String GetFederationMetadata() = 0;
    virtual bool GetAccesInvite() = 0;
    virtual void VerifierUrlMetadata(const TGUID& AIdAppel, const String& AUrl) = 0;
};

class IInstanciateurFournisseurInformationDelegation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0E0D3419-C67B-413D-8483-3C580B0BECF1}");
    virtual PFournisseurInformationDelegation CreerFournisseur(
        IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) = 0;
    // Null without a per-protocol record.
    virtual PFournisseurInformationDelegation CreerFournisseurNouvelleConfiguration(
        IDelegationAuthentificationAS* ADelegation) = 0;
};

// What every provider holds.
class TFournisseurInformationsDelegation
    : public Implements<TObjetInterfacable, IFournisseurInformationDelegation> {
public:
    TFournisseurInformationsDelegation(
        const TGUID& AIdParametres, const String& ANom, bool AActif,
        IDelegationAuthentificationAS* ADelegation, const TypeModesDeLogin& AModes,
        const TypeModesDeLogin& AModesComplementaires, const TypeOrdinauxEspaces& AEspaces,
        const TypeOrdinauxEspaces& AEspacesComplementaires,
        IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);

    TGUID GetIdParametres() override { return FIdParametres; }
    String GetNom() override { return FNom; }
    void SetNom(const String& AValeur) override { FNom = AValeur; }
    TypeModesDeLogin GetModesDeLogin() override { return FModesDeLogin; }
    TypeOrdinauxEspaces GetEspaces() override { return FEspaces; }
    TypeModesDeLogin GetModesDeLoginComplementaires() override {
        return FModesDeLoginComplementaires;
    }
    TypeOrdinauxEspaces GetEspacesComplementaires() override { return FEspacesComplementaires; }
    TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
    bool GetEntityIdForceGere() override { return FEntityIdForceGere; }
    void TesterCertificat(ICertificat*) override {}
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetreParametres() override;

protected:
    TGUID FIdParametres;
    String FNom;
    bool FEntityIdForceGere = false;
    bool FActif = false;
    TypeOrdinauxEspaces FEspaces;
    TypeOrdinauxEspaces FEspacesComplementaires;
    TypeModesDeLogin FModesDeLogin;
    TypeModesDeLogin FModesDeLoginComplementaires;
    TypeDelegationAuthentification FProtocole = daAucune;
    RefPtr<IFournisseurFrameConfigurationDelegation> FFournisseurFenetre;
};

// The restated common operations of a protocol's provider interface.
#define VX_OPERATIONS_COMMUNES_FOURNISSEUR_DELEGATION                                 \
    TGUID GetIdParametres() override {                                                \
        return FIdParametres;                                                         \
    }                                                                                 \
    String GetNom() override {                                                        \
        return FNom;                                                                  \
    }                                                                                 \
    void SetNom(const String& AValeur) override {                                     \
        FNom = AValeur;                                                               \
    }                                                                                 \
    TypeModesDeLogin GetModesDeLogin() override {                                     \
        return FModesDeLogin;                                                         \
    }                                                                                 \
    TypeOrdinauxEspaces GetEspaces() override {                                       \
        return FEspaces;                                                              \
    }                                                                                 \
    TypeModesDeLogin GetModesDeLoginComplementaires() override {                      \
        return FModesDeLoginComplementaires;                                          \
    }                                                                                 \
    TypeOrdinauxEspaces GetEspacesComplementaires() override {                        \
        return FEspacesComplementaires;                                               \
    }                                                                                 \
    TypeDelegationAuthentification GetProtocole() override {                          \
        return FProtocole;                                                            \
    }                                                                                 \
    bool GetEntityIdForceGere() override {                                            \
        return FEntityIdForceGere;                                                    \
    }                                                                                 \
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetreParametres() override { \
        return TFournisseurInformationsDelegation::CreerFenetreParametres();          \
    }

class TFournisseurInformationsCas
    : public Implements<TFournisseurInformationsDelegation, IFournisseurInformationCas> {
public:
    TFournisseurInformationsCas(TGestionServeurAdministre& AEntite,
                                IDelegationAuthentificationAS* ADelegation,
                                IParametresASDelegationCAS* AParametres,
                                IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);

    VX_OPERATIONS_COMMUNES_FOURNISSEUR_DELEGATION
    // The service address must be https and the certificate able to
    // secure an exchange for its host.
    void TesterCertificat(ICertificat* ACertificat) override;
    String GetUrlDeService() override { return FUrlDeService; }
    void SetUrlDeService(const String& AValeur) override { FUrlDeService = AValeur; }
    TypeParamAuthCas GetParamAuthCas() override { return FParamAuthCas; }
    void SetParamAuthCas(const TypeParamAuthCas& AValeur) override { FParamAuthCas = AValeur; }
    TypeInfosModelesConfiguration GetInfosModelesConfiguration() override { return {}; }
    TCustomForm* GetFicheConfigClient(TComponent* AProprietaire, bool ALectureSeule) override;
    void MettreAJourModelesConfiguration() override {}
    bool EstUnModelePersonnalise() override { return false; }
    TypeParamAuthCas GetModeleConfiguration() override { return {}; }

protected:
    TGestionServeurAdministre& FEntite;
    String FUrlDeService;
    TypeParamAuthCas FParamAuthCas;
};

// The web server's: the public address as service address; it has no
// configuration templates (its screens never ask for them).
class TFournisseurInformationsCasHttpOV : public TFournisseurInformationsCas {
public:
    TFournisseurInformationsCasHttpOV(
        TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
        IParametresASDelegationCAS* AParametres,
        IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);
    String GetUrlDeService() override;
    TCustomForm* GetFicheConfigClient(TComponent*, bool) override;
    void MettreAJourModelesConfiguration() override;
    bool EstUnModelePersonnalise() override;
    TypeParamAuthCas GetModeleConfiguration() override;

private:
    TGestionASPublicationServeurHttp* FPublication;
};

class TFournisseurInformationsSaml
    : public Implements<TFournisseurInformationsDelegation, IFournisseurInformationSaml> {
public:
    TFournisseurInformationsSaml(TGestionServeurAdministre& AEntite,
                                 IDelegationAuthentificationAS* ADelegation,
                                 IParametresASDelegationSaml* AParametres,
                                 IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);

    VX_OPERATIONS_COMMUNES_FOURNISSEUR_DELEGATION
    void TesterCertificat(ICertificat* ACertificat) override;
    TypeStatutContactServeur GetServeurSamlContacte() override { return FServeurSamlContacte; }
    String GetUrlMetadataServeur() override { return FUrlMetadataServeur; }
    void SetUrlMetadataServeur(const String& AValeur) override { FUrlMetadataServeur = AValeur; }
    String GetUrlLogin() override { return FUrlLogin; }
    String GetUrlDeService() override { return FUrlDeService; }
    void SetUrlDeService(const String& AValeur) override { FUrlDeService = AValeur; }
    // Empty without the service; a failure is shown and gives empty.
    String GetFederationMetadata() override;
    bool GetAccesInvite() override { return FAccesInvite; }
    bool GetLoginDirect() override { return FLoginDirect; }
    void SetLoginDirect(bool AValeur) override { FLoginDirect = AValeur; }
    bool GetDirectToutLeTemps() override { return FDirectToutLeTemps; }
    void SetDirectToutLeTemps(bool AValeur) override { FDirectToutLeTemps = AValeur; }
    bool GetDirectPasDeReponse() override { return FDirectPasDeReponse; }
    void SetDirectPasDeReponse(bool AValeur) override { FDirectPasDeReponse = AValeur; }
    String GetIdentifiantUnique() override { return FIdentifiantUnique; }
    void SetIdentifiantUnique(const String& AValeur) override { FIdentifiantUnique = AValeur; }
    std::vector<TypeClaim> GetClaims() override { return FClaims; }
    void SetClaims(const std::vector<TypeClaim>& AValeur) override { FClaims = AValeur; }
    // Sends (call, configuration or zero, name, address) to the server's
    // check; nothing without the service; a failure is shown.
    void VerifierUrlMetadata(const TGUID& AIdAppel, const String& AUrl) override;

protected:
    String FUrlLogin;
    String FUrlDeService;
    String FIdentifiantUnique;
    String FUrlMetadataServeur;
    TypeStatutContactServeur FServeurSamlContacte = scs_Inconnu;
    bool FLoginDirect = false;
    bool FDirectToutLeTemps = false;
    bool FDirectPasDeReponse = false;
    bool FAccesInvite = false;
    std::vector<TypeClaim> FClaims;
    TGestionServeurAdministre& FEntite;
};

class TFournisseurInformationsSamlHttpOV : public TFournisseurInformationsSaml {
public:
    TFournisseurInformationsSamlHttpOV(
        TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
        IParametresASDelegationSaml* AParametres,
        IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);
    String GetUrlDeService() override;

private:
    TGestionASPublicationServeurHttp* FPublication;
};

class TFournisseurInformationsWsFed
    : public Implements<TFournisseurInformationsDelegation, IFournisseurInformationWsFed> {
public:
    TFournisseurInformationsWsFed(TGestionServeurAdministre& AEntite,
                                  IDelegationAuthentificationAS* ADelegation,
                                  IParametresASDelegationWsFed* AParametres,
                                  IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);

    VX_OPERATIONS_COMMUNES_FOURNISSEUR_DELEGATION
    void TesterCertificat(ICertificat* ACertificat) override;
    TypeParamAuthWsFed GetParamAuthWsFed() override { return FParamAuthWsFed; }
    void SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) override {
        FParamAuthWsFed = AValeur;
    }
    TypeStatutContactServeur GetServeurWsFedContacte() override { return FServeurWsFedContacte; }
    String GetUrlDeService() override { return FUrlDeService; }
    void SetUrlDeService(const String& AValeur) override { FUrlDeService = AValeur; }
    bool GetEstEntityIdForce() override { return FEstEntityIdForce; }
    void SetEstEntityIdForce(bool AValeur) override { FEstEntityIdForce = AValeur; }
    String GetFederationMetadata() override;
    bool GetAccesInvite() override { return FAccesInvite; }
    void VerifierUrlMetadata(const TGUID& AIdAppel, const String& AUrl) override;

protected:
    String FUrlDeService;
    bool FEstEntityIdForce = false;
    TypeParamAuthWsFed FParamAuthWsFed;
    TypeStatutContactServeur FServeurWsFedContacte = scs_Inconnu;
    bool FAccesInvite = false;
    TGestionServeurAdministre& FEntite;
};

class TFournisseurInformationsWsFedHttpOV : public TFournisseurInformationsWsFed {
public:
    TFournisseurInformationsWsFedHttpOV(
        TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
        IParametresASDelegationWsFed* AParametres,
        IFournisseurFrameConfigurationDelegation* AFournisseurFenetre);
    String GetUrlDeService() override;

private:
    TGestionASPublicationServeurHttp* FPublication;
};

class TCustomInstanciateurFournisseurInformationsProtocole
    : public Implements<TObjetInterfacable, IInstanciateurFournisseurInformationDelegation> {
public:
    TCustomInstanciateurFournisseurInformationsProtocole(
        TGestionServeurAdministre& AEntite,
        IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
        : Implements(true), FEntite(AEntite), FFournisseurFenetre(AFournisseurFenetre) {}

protected:
    TGestionServeurAdministre& FEntite;
    RefPtr<IFournisseurFrameConfigurationDelegation> FFournisseurFenetre;
};

// The web server's instanciators, one per protocol.
class TInstanciateurFournisseurInformationsCasHttpOV
    : public TCustomInstanciateurFournisseurInformationsProtocole {
public:
    using TCustomInstanciateurFournisseurInformationsProtocole::
        TCustomInstanciateurFournisseurInformationsProtocole;
    PFournisseurInformationDelegation CreerFournisseur(
        IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) override;
    PFournisseurInformationDelegation CreerFournisseurNouvelleConfiguration(
        IDelegationAuthentificationAS* ADelegation) override;
};

class TInstanciateurFournisseurInformationsSamlHttpOV
    : public TCustomInstanciateurFournisseurInformationsProtocole {
public:
    using TCustomInstanciateurFournisseurInformationsProtocole::
        TCustomInstanciateurFournisseurInformationsProtocole;
    PFournisseurInformationDelegation CreerFournisseur(
        IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) override;
    PFournisseurInformationDelegation CreerFournisseurNouvelleConfiguration(
        IDelegationAuthentificationAS* ADelegation) override;
};

class TInstanciateurFournisseurInformationsWsFedHttpOV
    : public TCustomInstanciateurFournisseurInformationsProtocole {
public:
    using TCustomInstanciateurFournisseurInformationsProtocole::
        TCustomInstanciateurFournisseurInformationsProtocole;
    PFournisseurInformationDelegation CreerFournisseur(
        IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) override;
    PFournisseurInformationDelegation CreerFournisseurNouvelleConfiguration(
        IDelegationAuthentificationAS* ADelegation) override;
};

// The CAS identification dialog's factory (the CAS screens register it):
// a dialog owned by AProprietaire.
using FabriqueFicheConfigClientCas =
    std::function<TCustomForm*(TComponent* AProprietaire, bool ALectureSeule)>;
void DefinirFicheConfigClientCas(FabriqueFicheConfigClientCas AFabrique);

}  // namespace vx
