#pragma once
// The EduConnect form of the delegation settings (a pilot flag, the service
// URLs declared to the hub, inner CAS settings pointing at the hub), its
// instanciator, and the EduConnect records a server sends.
//
// The inner CAS settings come from the delegation factory: without a CAS
// instanciator there are none, and every step that would touch them is
// skipped. The hub's CAS address depends on the product option
// HubDelegationAuthentification (production or pre-production); both
// addresses are settings of the deployment (AdressesHubEduConnect).
//
// XML, after the common part (complete or not): <Pilote>true</Pilote> only
// when set, then one <UrlServiceDeclaree> per URL in order. The binary form
// of the settings is the common one; the configuration record adds the
// count of URLs and each URL.

#include "http/delegation/ParametresDelegationCas.h"

namespace vx {

// The CAS addresses of the two hubs; their path is "/EduConnect/cas".
struct TypeAdressesHubEduConnect {
    String Production = u"https://hub-educonnect.example/EduConnect/cas";
    String PreProduction = u"https://hub-educonnect-preprod.example/EduConnect/cas";
};
TypeAdressesHubEduConnect& AdressesHubEduConnect();
// The address the product option chooses.
String AdresseCasHubEduConnect();

class IParametresDelegationAuthentificationEduConnect
    : public IParametresDelegationAuthentification {
public:
    static constexpr TGUID IID = Guid("{D229A0DA-B3E9-442A-A519-562734D9A81A}");
    using Ancetre = IParametresDelegationAuthentification;
    virtual RefPtr<IParametresDelegationAuthentificationCAS> GetParametresCas() = 0;
    virtual std::vector<String> GetUrlsServiceDeclarees() = 0;
    virtual bool GetIndicateurComplementaire() = 0;
    virtual bool GetPilote() = 0;
    virtual void SetPilote(bool AValeur) = 0;
    virtual void AjouterUrlServiceDeclaree(const String& AUrl) = 0;
    virtual void SetUrlsServiceDeclarees(const std::vector<String>& AUrls) = 0;
};

class TParametresDelegationEduConnect;

class TInstanciateurParametresDelegationEduConnect
    : public TInstanciateurParametresDelegation<TParametresDelegationEduConnect> {
public:
    using TInstanciateurParametresDelegation::TInstanciateurParametresDelegation;
    // New settings with fresh random identifiers, no name, no adaptor.
    TObject* Instancier() override;
    // An empty name stays empty.
    PParametresDelegationAuthentification Instancier(const TGUID& AIdParametres, const String& ANom,
                                                     const TGUID& AIdSourceIdentifiant) override;
};

class TParametresDelegationEduConnect
    : public Implements<TParametresDelegationAuthentification,
                        IParametresDelegationAuthentificationEduConnect> {
    VX_CLASSE(TParametresDelegationEduConnect, TParametresDelegationAuthentification)

public:
    TParametresDelegationEduConnect(const TGUID& AId = {}, const String& ANom = {},
                                    const TGUID& AIdSourceIdentifiant = {},
                                    IGenreEspaceAdaptateur* AGenreEspaceAdaptateur = nullptr);

    RefPtr<IParametresDelegationAuthentificationCAS> GetParametresCas() override {
        return FParametresCas;
    }
    std::vector<String> GetUrlsServiceDeclarees() override { return FUrlsServiceDeclarees; }
    bool GetIndicateurComplementaire() override { return false; }
    bool GetPilote() override { return FPilote; }
    void SetPilote(bool AValeur) override { FPilote = AValeur; }
    void AjouterUrlServiceDeclaree(const String& AUrl) override {
        FUrlsServiceDeclarees.push_back(AUrl);
    }
    void SetUrlsServiceDeclarees(const std::vector<String>& AUrls) override {
        FUrlsServiceDeclarees = AUrls;
    }

    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) override;
    bool DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) override;
    void Initialiser(const TGUID& AId, const String& ANom,
                     const TGUID& AIdSourceIdentifiant) override;

    // The common interface's accessors, for this interface's table.
    VX_ACCESSEURS_COMMUNS_PARAMETRES_DELEGATION
    bool GetAccesInvite() override { return false; }
    void SetAccesInvite(bool) override {}
    bool EstIdentique(IParametresDelegationAuthentification* AAutre) override {
        return Base::EstIdentique(AAutre);
    }
    bool EstMemeSource(IParametresDelegationAuthentification* AAutre) override {
        return Base::EstMemeSource(AAutre);
    }
    void AffecterDepuis(IParametresDelegationAuthentification* ASource) override {
        Base::AffecterDepuis(ASource);
    }
    bool EstLoginDirectPermanent() override { return false; }
    void SupprimerFichiers() override {}

protected:
    void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) override;

private:
    using Base = TParametresDelegationAuthentification;
    RefPtr<IParametresDelegationAuthentificationCAS> FParametresCas;
    bool FPilote = false;
    std::vector<String> FUrlsServiceDeclarees;
};

class IParametresASDelegationEduConnect : public IParametresASDelegation {
public:
    static constexpr TGUID IID = Guid("{3DADEC89-06EA-4DCE-B779-86391464655F}");
    using Ancetre = IParametresASDelegation;
    virtual std::vector<String> GetUrlsServiceDeclarees() = 0;
};

class IDelegationEduConnectAS : public IDelegationAuthentificationAS {
public:
    static constexpr TGUID IID = Guid("{E325E2C3-D260-4F5A-8E70-3CBF111F62C2}");
    using Ancetre = IDelegationAuthentificationAS;
};

class TParametresASDelegationEduConnect : public Implements<TParametresASDelegationAuthentification,
                                                            IParametresASDelegationEduConnect> {
    VX_CLASSE(TParametresASDelegationEduConnect, TParametresASDelegationAuthentification)

public:
    using Implements::Implements;
    VX_OPERATIONS_COMMUNES_PARAMETRES_AS
    std::vector<String> GetUrlsServiceDeclarees() override { return FUrlsServiceDeclarees; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    std::vector<String> FUrlsServiceDeclarees;
};

class TDelegationEduConnectAS
    : public Implements<TDelegationAuthentificationAS, IDelegationEduConnectAS> {
    VX_CLASSE(TDelegationEduConnectAS, TDelegationAuthentificationAS)

public:
    using Implements::Implements;
    VX_OPERATIONS_COMMUNES_DELEGATION_AS
};

void DeclarerClassesDelegationEduConnect();

}  // namespace vx
