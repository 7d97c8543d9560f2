#pragma once
// The SAML 2.0 form of the delegation settings: the provider's metadata
// URL, the attribute that identifies a user, the direct-login options and
// guest access; what the provider's metadata copy says (login URL,
// signing certificates, attributes); and this configuration's
// "SPSSODescriptor" in the metadata this side publishes.
//
// The copy is kept by the outside file-update service (MetadataDelegation.h)
// as "saml_{GUID}.xml" in the special folders' application folder. Without
// that service nothing is downloaded: the URL is kept and the state moves
// only through readings.
//
// A reading that fails (scs_Erreur, reason in GetErreurMetadata) keeps what
// the last good reading of the same URL gave: a broken download does not
// take away a provider's login URL and certificates.
//
// XML, complete form only, after the common part: URLMetadataServeur,
// LoginDirect, LoginDirectToutLeTemps, LoginDirectPasDeReponse,
// IdentifiantUnique, AccesInvite. Reading always looks for them.
// Binary form, after the common part: UrlMetadataServeur, UrlLogin,
// IdentifiantUnique, then LoginDirect, DirectToutLeTemps, DirectPasDeReponse,
// AccesInvite.

#include "http/delegation/InstanciateurParametresDelegation.h"
#include "http/delegation/MetadataDelegation.h"
#include "users/delegation/InterfacesFabriqueDelegation.h"
#include "users/delegation/ParametresDelegationAuthentification.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

class IParametresDelegationAuthentificationSaml : public IParametresDelegationAuthentification {
public:
    static constexpr TGUID IID = Guid("{E41191BE-AC9F-4FDC-92BB-326E464729C6}");
    using Ancetre = IParametresDelegationAuthentification;
    virtual std::vector<RefPtr<ICertificat>> GetCertificatsSignature() = 0;
    virtual TypeStatutContactServeur GetServeurSamlContacte() = 0;
    virtual String GetUrlLogin() = 0;
    virtual std::vector<TypeClaim> GetClaims() = 0;
    virtual bool GetLoginDirect() = 0;
    virtual void SetLoginDirect(bool AValeur) = 0;
    virtual bool GetDirectToutLeTemps() = 0;
    virtual void SetDirectToutLeTemps(bool AValeur) = 0;
    virtual bool GetDirectPasDeReponse() = 0;
    virtual void SetDirectPasDeReponse(bool AValeur) = 0;
    virtual String GetIdentifiantUnique() = 0;
    virtual void SetIdentifiantUnique(const String& AValeur) = 0;
    virtual String GetUrlMetadataServeur() = 0;
    // A new URL starts a download (state scs_EnCours) when the update
    // service is there; an empty one clears what the metadata gave.
    virtual void SetUrlMetadataServeur(const String& AUrl) = 0;
};

class TParametresDelegationSaml;

// An empty name stays empty.
class TInstanciateurParametresDelegationSaml
    : public TInstanciateurParametresDelegationMetadata<TParametresDelegationSaml> {
public:
    using TInstanciateurParametresDelegationMetadata::TInstanciateurParametresDelegationMetadata;
};

class TParametresDelegationSaml
    : public Implements<TParametresDelegationAuthentification,
                        IParametresDelegationAuthentificationSaml, IAlimentationMetadata> {
    VX_CLASSE(TParametresDelegationSaml, TParametresDelegationAuthentification)

public:
    TParametresDelegationSaml(const TGUID& AId = {}, const String& ANom = {},
                              const TGUID& AIdSourceIdentifiant = {},
                              IGenreEspaceAdaptateur* AGenreEspaceAdaptateur = nullptr,
                              IDossierSpecial* ADossierSpecial = nullptr,
                              IGestionnaireMiseAjourFichiers* AGestionnaire = nullptr,
                              IFournisseurUrlSecondaires* AFournisseurUrlSecondaires = nullptr);

    std::vector<RefPtr<ICertificat>> GetCertificatsSignature() override {
        return FCopie.GetCertificatsSignature();
    }
    TypeStatutContactServeur GetServeurSamlContacte() override { return FCopie.GetStatut(); }
    String GetUrlLogin() override { return FUrlLogin; }
    std::vector<TypeClaim> GetClaims() override { return FClaims; }
    bool GetLoginDirect() override { return FLoginDirect; }
    void SetLoginDirect(bool AValeur) override { FLoginDirect = AValeur; }
    bool GetDirectToutLeTemps() override { return FDirectToutLeTemps; }
    void SetDirectToutLeTemps(bool AValeur) override { FDirectToutLeTemps = AValeur; }
    bool GetDirectPasDeReponse() override { return FDirectPasDeReponse; }
    void SetDirectPasDeReponse(bool AValeur) override { FDirectPasDeReponse = AValeur; }
    String GetIdentifiantUnique() override { return FIdentifiantUnique; }
    void SetIdentifiantUnique(const String& AValeur) override { FIdentifiantUnique = AValeur; }
    String GetUrlMetadataServeur() override { return FUrlMetadataServeur; }
    void SetUrlMetadataServeur(const String& AUrl) override;
    // Why the last reading failed; empty after a good one.
    const String& GetErreurMetadata() const { return FCopie.GetErreur(); }
    const String& GetFichierMetadata() const { return FCopie.GetFichier(); }

    void AlimenterMetadata(IDOMNode* ANoeudPere, ICertificat* ACertificat) override;

    bool GetAccesInvite() override { return FAccesInvite; }
    void SetAccesInvite(bool AValeur) override { FAccesInvite = AValeur; }
    void SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) override;
    bool DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) override;
    // ASource must be SAML settings: another kind raises EIntfCastError once
    // the common part is copied.
    void AffecterDepuis(IParametresDelegationAuthentification* ASource) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The common interface's operations, for this interface's table.
    VX_ACCESSEURS_COMMUNS_PARAMETRES_DELEGATION
    bool EstIdentique(IParametresDelegationAuthentification* AAutre) override {
        return TParametresDelegationAuthentification::EstIdentique(AAutre);
    }
    bool EstMemeSource(IParametresDelegationAuthentification* AAutre) override {
        return TParametresDelegationAuthentification::EstMemeSource(AAutre);
    }
    bool EstLoginDirectPermanent() override { return false; }
    void Initialiser(const TGUID& AId, const String& ANom, const TGUID& ASource) override {
        TParametresDelegationAuthentification::Initialiser(AId, ANom, ASource);
    }
    void SupprimerFichiers() override {}

protected:
    ~TParametresDelegationSaml() override;
    void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) override;

private:
    void InterpreterMetadata();

    String FUrlLogin;
    String FIdentifiantUnique;
    String FUrlMetadataServeur;
    std::vector<TypeClaim> FClaims;
    bool FLoginDirect = false;
    bool FDirectToutLeTemps = false;
    bool FDirectPasDeReponse = false;
    bool FAccesInvite = false;
    RefPtr<IFournisseurUrlSecondaires> FFournisseurUrlSecondaires;
    TCopieMetadataDelegation FCopie;
};

}  // namespace vx
