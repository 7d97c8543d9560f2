#pragma once
// The WS-Federation form of the delegation settings: one TypeParamAuthWsFed
// record, what the provider's federation metadata copy says (its login URL
// and claims in the record, its signing certificates), and this
// configuration's relying-party "RoleDescriptor" in the metadata this side
// publishes.
//
// The copy is "federationmetadata_{GUID}.xml", kept by the outside
// file-update service as for SAML (ParametresDelegationSaml.h); a failed
// reading keeps what the last good reading of the same URL gave.
//
// XML, complete form: the record's children on the configuration's
// element, without login URL and claims. Older files (version 2) kept the
// active flag in an "Actif" child; a stored "EntityId" becomes an
// entity-id decoration and is never written back.
// Binary form, after the common part: the text of a "WsFed" document
// holding the record without login URL and claims; a text that cannot be
// read raises EConvertError and leaves the record as it was.

#include "http/delegation/InstanciateurParametresDelegation.h"
#include "http/delegation/MetadataDelegation.h"
#include "http/delegation/Type_ParamAuthWsFed.h"
#include "users/delegation/InterfacesFabriqueDelegation.h"
#include "users/delegation/ParametresDelegationAuthentification.h"

namespace vx {

VX_RESOURCESTRING(ParametresDelegationWsFed_RS_NomParDefaut, u"ADFS");

class IParametresDelegationAuthentificationWsFed : public IParametresDelegationAuthentification {
public:
    static constexpr TGUID IID = Guid("{67A64576-E12E-4A8C-80A4-8CEE5082A9E3}");
    using Ancetre = IParametresDelegationAuthentification;
    virtual TypeParamAuthWsFed GetParamAuthWsFed() = 0;
    // The whole record; a new metadata URL starts a download when the
    // update service is there, an empty one clears what the metadata gave.
    virtual void SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) = 0;
    virtual std::vector<RefPtr<ICertificat>> GetCertificatsSignature() = 0;
    virtual TypeStatutContactServeur GetServeurWsFedContacte() = 0;
    virtual void SansEffet() = 0;
};

class TParametresDelegationWsFed;

class TInstanciateurParametresDelegationWsFed
    : public TInstanciateurParametresDelegationMetadata<TParametresDelegationWsFed> {
public:
    using TInstanciateurParametresDelegationMetadata::TInstanciateurParametresDelegationMetadata;

protected:
    // "ADFS".
    String NomParDefaut(const String& ANom) override {
        return NomOuDefaut(ANom, ParametresDelegationWsFed_RS_NomParDefaut);
    }
};

class TParametresDelegationWsFed
    : public Implements<TParametresDelegationAuthentification,
                        IParametresDelegationAuthentificationWsFed, IAlimentationMetadata> {
    VX_CLASSE(TParametresDelegationWsFed, TParametresDelegationAuthentification)

public:
    TParametresDelegationWsFed(const TGUID& AId = {}, const String& ANom = {},
                               const TGUID& AIdSourceIdentifiant = {},
                               IGenreEspaceAdaptateur* AGenreEspaceAdaptateur = nullptr,
                               IDossierSpecial* ADossierSpecial = nullptr,
                               IGestionnaireMiseAjourFichiers* AGestionnaire = nullptr,
                               IFournisseurUrlSecondaires* AFournisseurUrlSecondaires = nullptr);

    TypeParamAuthWsFed GetParamAuthWsFed() override { return FParamAuthWsFed; }
    void SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) override;
    std::vector<RefPtr<ICertificat>> GetCertificatsSignature() override {
        return FCopie.GetCertificatsSignature();
    }
    TypeStatutContactServeur GetServeurWsFedContacte() override { return FCopie.GetStatut(); }
    void SansEffet() override {}
    const String& GetErreurMetadata() const { return FCopie.GetErreur(); }
    const String& GetFichierMetadata() const { return FCopie.GetFichier(); }

    void AlimenterMetadata(IDOMNode* ANoeudPere, ICertificat* ACertificat) override;

    bool GetAccesInvite() override { return FParamAuthWsFed.AccesInviteSansWsFed; }
    void SetAccesInvite(bool AValeur) override { FParamAuthWsFed.AccesInviteSansWsFed = AValeur; }
    void SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) override;
    bool DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) override;
    bool EstLoginDirectPermanent() override {
        return FParamAuthWsFed.LoginDirect && FParamAuthWsFed.DirectToutLeTemps;
    }
    // The options, the metadata URL, the claim mapping and the group
    // filters (their values in any order); not what the metadata gave.
    bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
    // The same metadata URL.
    bool EstMemeSource(IParametresDelegationAuthentification* AAutre) override;
    void AffecterDepuis(IParametresDelegationAuthentification* ASource) override;
    // Stops the copy's upkeep and deletes it (a failure is not reported).
    void SupprimerFichiers() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    VX_ACCESSEURS_COMMUNS_PARAMETRES_DELEGATION
    void Initialiser(const TGUID& AId, const String& ANom, const TGUID& ASource) override {
        TParametresDelegationAuthentification::Initialiser(AId, ANom, ASource);
    }

protected:
    ~TParametresDelegationWsFed() override;
    void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) override;

private:
    void InterpreterMetadata();

    TypeParamAuthWsFed FParamAuthWsFed;
    RefPtr<IFournisseurUrlSecondaires> FFournisseurUrlSecondaires;
    TCopieMetadataDelegation FCopie;
};

}  // namespace vx
