#pragma once
// The CAS form of the delegation settings, its instanciator, and the CAS
// records a server sends (per configuration: its service URL and CAS
// settings; per protocol: the service URL proposed for a new one).
//
// The CAS settings travel in the binary forms as the text of an XML
// document whose root is "Cas" (TypeParamAuthCas's XML form under it).

#include "http/delegation/InstanciateurParametresDelegation.h"
#include "http/delegation/Type_ParamAuthCas.h"
#include "users/delegation/InterfacesFabriqueDelegation.h"
#include "users/delegation/ParametresDelegationAuthentification.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

VX_RESOURCESTRING(ParametresDelegationCas_RS_NomParDefaut, u"CAS");
VX_RESOURCESTRING(
    ParametresDelegationCas_RS_RacineIncorrecte_S,
    u"Paramètres CAS illisibles : la racine du document est \"%s\" au lieu de \"Cas\"");
VX_RESOURCESTRING(ParametresDelegationCas_RS_DocumentIllisible_S,
                  u"Paramètres CAS illisibles : %s");

// The text of the "Cas" document of the settings.
String ParamAuthCasEnTexte(const TypeParamAuthCas& AParamAuthCas);
// Reads the settings from that text. A malformed text or another root
// answers False, tells the journal why (when one is given) and leaves
// AParamAuthCas as it was.
bool ParamAuthCasDepuisTexte(const String& ATexte, TypeParamAuthCas& AParamAuthCas,
                             ICustomJournal* AJournal);

class IParametresDelegationAuthentificationCAS : public IParametresDelegationAuthentification {
public:
    static constexpr TGUID IID = Guid("{4A32DC48-2D4B-4CAC-8C3D-81F7FF60BBDD}");
    using Ancetre = IParametresDelegationAuthentification;
    virtual TypeParamAuthCas GetParamAuthCas() = 0;
    virtual void SetParamAuthCas(const TypeParamAuthCas& AValeur) = 0;
};

class TParametresDelegationCas;

class TInstanciateurParametresDelegationCas
    : public TInstanciateurParametresDelegation<TParametresDelegationCas> {
public:
    using TInstanciateurParametresDelegation::TInstanciateurParametresDelegation;
    // New settings with fresh random identifiers, no name, no adaptor.
    TObject* Instancier() override;
    // An empty name gives "CAS"; the adaptor is handed on.
    PParametresDelegationAuthentification Instancier(const TGUID& AIdParametres, const String& ANom,
                                                     const TGUID& AIdSourceIdentifiant) override;
};

class TParametresDelegationCas : public Implements<TParametresDelegationAuthentification,
                                                   IParametresDelegationAuthentificationCAS> {
    VX_CLASSE(TParametresDelegationCas, TParametresDelegationAuthentification)

public:
    TParametresDelegationCas(const TGUID& AId = {}, const String& ANom = {},
                             const TGUID& AIdSourceIdentifiant = {},
                             IGenreEspaceAdaptateur* AGenreEspaceAdaptateur = nullptr);

    TypeParamAuthCas GetParamAuthCas() override { return FParamAuthCas; }
    void SetParamAuthCas(const TypeParamAuthCas& AValeur) override { FParamAuthCas = AValeur; }

    bool GetAccesInvite() override { return FParamAuthCas.AccesInviteSansCAS; }
    void SetAccesInvite(bool AValeur) override { FParamAuthCas.AccesInviteSansCAS = AValeur; }
    void SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) override;
    // Version-2 files kept the active flag in the child "ActiverAuth".
    bool DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) override;
    bool EstLoginDirectPermanent() override { return FParamAuthCas.LoginDirect; }
    bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
    // Same protocol and same CAS server: the server URL in the standard
    // layout, the login and validation URLs in the custom one.
    bool EstMemeSource(IParametresDelegationAuthentification* AAutre) override;
    void AffecterDepuis(IParametresDelegationAuthentification* ASource) override;
    // A malformed settings text raises EConvertError.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The common interface's accessors, for this interface's table.
    VX_ACCESSEURS_COMMUNS_PARAMETRES_DELEGATION
    void Initialiser(const TGUID& AId, const String& ANom, const TGUID& ASource) override {
        Base::Initialiser(AId, ANom, ASource);
    }
    void SupprimerFichiers() override {}

protected:
    void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) override;

private:
    using Base = TParametresDelegationAuthentification;
    TypeParamAuthCas FParamAuthCas;
};

// Equal CAS settings: the value lists of the profiles compared as sets.
bool ParamAuthCasIdentiques(const TypeParamAuthCas& A, const TypeParamAuthCas& B);

class IParametresASDelegationCAS : public IParametresASDelegation {
public:
    static constexpr TGUID IID = Guid("{875427CB-F7A5-4BA6-985C-4F7416C432C6}");
    using Ancetre = IParametresASDelegation;
    virtual TypeParamAuthCas GetParamAuthCas() = 0;
    virtual String GetUrlDeService() = 0;
};

class IDelegationCASAS : public IDelegationAuthentificationAS {
public:
    static constexpr TGUID IID = Guid("{59B59083-82EA-4D74-8C26-5E4B4E2218C6}");
    using Ancetre = IDelegationAuthentificationAS;
    virtual String GetUrlDeService() = 0;
};

class TParametresASDelegationCAS
    : public Implements<TParametresASDelegationAuthentification, IParametresASDelegationCAS> {
    VX_CLASSE(TParametresASDelegationCAS, TParametresASDelegationAuthentification)

public:
    using Implements::Implements;
    // A configuration the console starts: its service URL, zeroed settings.
    static TParametresASDelegationCAS* CreerPourUrl(const String& AUrlDeService);

    VX_OPERATIONS_COMMUNES_PARAMETRES_AS
    TypeParamAuthCas GetParamAuthCas() override { return FParamAuthCas; }
    String GetUrlDeService() override { return FUrlDeService; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeParamAuthCas FParamAuthCas;
    String FUrlDeService;
};

class TDelegationCASAS : public TDelegationASAvecUrlDeService<IDelegationCASAS> {
    VX_CLASSE(TDelegationCASAS, TDelegationAuthentificationAS)

public:
    using TDelegationASAvecUrlDeService::TDelegationASAvecUrlDeService;
    VX_OPERATIONS_COMMUNES_DELEGATION_AS
};

// Registers the CAS classes by name; done once at start-up by this unit.
void DeclarerClassesDelegationCas();

}  // namespace vx
