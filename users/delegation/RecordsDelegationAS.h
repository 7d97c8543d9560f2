#pragma once
// The records a server's delegation service sends the console: per
// protocol, its state on the server and its configurations; per
// configuration, a summary. The screens never change them: a change is
// sent to the server and the records are read again. SAML forms add the
// service URL and, per configuration, what the server found in the
// provider's metadata.
//
// Binary form (a form writes its parent's items first):
//   TDelegationAuthentificationAS: protocol, modes, spaces (typed values),
//     AjoutConfigurationPossible, EntityIdForceGere (Booleans),
//     count (Integer), each configuration as an object
//   TDelegationSamlAS: then UrlDeService
//   TParametresASDelegationAuthentification: Id (GUID), Nom, Actif,
//     EstEntityIdForce, modes, spaces
//   TParametresASDelegationSaml: then AccesInvite, LoginDirect,
//     DirectToutLeTemps, DirectPasDeReponse, UrlDeService, UrlLogin,
//     UrlMetadataServeur, IdentifiantUnique, state (typed value), count of
//     claims, each claim's Uri then Description
// Counts are checked against the bytes left before anything is made.

#include <vector>

#include "serialisation/formats/IFormatter.h"
#include "serialisation/metainfo/ObjetSerialisable.h"
#include "users/delegation/TypesDelegation.h"

namespace vx {

inline bool operator==(const TypeClaim& A, const TypeClaim& B) {
    return A.Uri == B.Uri && A.Description == B.Description;
}

// The operations of the common record interfaces, restated by a derived
// record for the table of its own interface (which repeats the common one).
#define VX_OPERATIONS_COMMUNES_DELEGATION_AS                        \
    TypeDelegationAuthentification GetProtocole() override {        \
        return FProtocole;                                          \
    }                                                               \
    TypeModesDeLogin GetModesDeLogin() override {                   \
        return FModesDeLogin;                                       \
    }                                                               \
    TypeOrdinauxEspaces GetEspaces() override {                     \
        return FEspaces;                                            \
    }                                                               \
    bool AjoutConfigurationPossible() override {                    \
        return FAjoutConfigurationPossible;                         \
    }                                                               \
    std::vector<PParametresASDelegation> GetParametres() override { \
        return FParametres;                                         \
    }                                                               \
    bool GetEntityIdForceGere() override {                          \
        return FEntityIdForceGere;                                  \
    }
#define VX_OPERATIONS_COMMUNES_PARAMETRES_AS      \
    TGUID GetId() override {                      \
        return FId;                               \
    }                                             \
    String GetNom() override {                    \
        return FNom;                              \
    }                                             \
    bool GetActif() override {                    \
        return FActif;                            \
    }                                             \
    TypeModesDeLogin GetModesDeLogin() override { \
        return FModesDeLogin;                     \
    }                                             \
    TypeOrdinauxEspaces GetEspaces() override {   \
        return FEspaces;                          \
    }                                             \
    bool GetEstEntityIdForce() override {         \
        return FEstEntityIdForce;                 \
    }

class IParametresASDelegation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{FE24367E-94DD-4844-B8D3-A137EA644709}");
    virtual TGUID GetId() = 0;
    virtual String GetNom() = 0;
    virtual bool GetActif() = 0;
    virtual TypeModesDeLogin GetModesDeLogin() = 0;
    virtual TypeOrdinauxEspaces GetEspaces() = 0;
    virtual bool GetEstEntityIdForce() = 0;
};
using PParametresASDelegation = RefPtr<IParametresASDelegation>;

class IDelegationAuthentificationAS : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1938E4ED-FF68-46DC-A65E-29ED15EFBCF8}");
    virtual TypeDelegationAuthentification GetProtocole() = 0;
    virtual TypeModesDeLogin GetModesDeLogin() = 0;
    virtual TypeOrdinauxEspaces GetEspaces() = 0;
    virtual bool AjoutConfigurationPossible() = 0;
    virtual std::vector<PParametresASDelegation> GetParametres() = 0;
    virtual bool GetEntityIdForceGere() = 0;
};

class IDelegationSamlAS : public IDelegationAuthentificationAS {
public:
    static constexpr TGUID IID = Guid("{8AEAC423-5B64-40D7-AB65-A22104FF6342}");
    using Ancetre = IDelegationAuthentificationAS;
    virtual String GetUrlDeService() = 0;
};

class IParametresASDelegationSaml : public IParametresASDelegation {
public:
    static constexpr TGUID IID = Guid("{8E246359-249B-4C0F-BDEF-31ACBB5E8444}");
    using Ancetre = IParametresASDelegation;
    virtual String GetUrlDeService() = 0;
    virtual TypeStatutContactServeur GetServeurSamlContacte() = 0;
    virtual bool GetAccesInvite() = 0;
    virtual bool GetLoginDirect() = 0;
    virtual bool GetDirectToutLeTemps() = 0;
    virtual bool GetDirectPasDeReponse() = 0;
    virtual String GetIdentifiantUnique() = 0;
    virtual String GetUrlMetadataServeur() = 0;
    virtual String GetUrlLogin() = 0;
    virtual std::vector<TypeClaim> GetClaims() = 0;
};

class TDelegationAuthentificationAS
    : public Implements<TObjetSerialisable, IDelegationAuthentificationAS> {
    VX_CLASSE(TDelegationAuthentificationAS, TObjetSerialisable)

public:
    explicit TDelegationAuthentificationAS(bool ALibererSurDernierRelease = true)
        : Implements(ALibererSurDernierRelease) {}

    TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
    TypeModesDeLogin GetModesDeLogin() override { return FModesDeLogin; }
    TypeOrdinauxEspaces GetEspaces() override { return FEspaces; }
    bool AjoutConfigurationPossible() override { return FAjoutConfigurationPossible; }
    std::vector<PParametresASDelegation> GetParametres() override { return FParametres; }
    bool GetEntityIdForceGere() override { return FEntityIdForceGere; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Filled by the server's side (and the tests' doubles) before sending.
    TypeDelegationAuthentification FProtocole = daAucune;
    TypeModesDeLogin FModesDeLogin;
    TypeOrdinauxEspaces FEspaces;
    bool FAjoutConfigurationPossible = false;
    bool FEntityIdForceGere = false;
    std::vector<PParametresASDelegation> FParametres;
};

// A protocol's record that adds the service URL a new configuration starts
// with (after the common items); I is the protocol's record interface.
template <class I>
class TDelegationASAvecUrlDeService : public Implements<TDelegationAuthentificationAS, I> {
    using Base = Implements<TDelegationAuthentificationAS, I>;

public:
    using Base::Base;
    String GetUrlDeService() override { return FUrlDeService; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TDelegationAuthentificationAS::Serialiser(AFormateur, AFormat);
        AFormateur->WriteString(FUrlDeService);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TDelegationAuthentificationAS::Deserialiser(AFormateur, AFormat);
        FUrlDeService = AFormateur->ReadString();
    }

    String FUrlDeService;
};

class TDelegationSamlAS : public TDelegationASAvecUrlDeService<IDelegationSamlAS> {
    VX_CLASSE(TDelegationSamlAS, TDelegationAuthentificationAS)

public:
    using TDelegationASAvecUrlDeService::TDelegationASAvecUrlDeService;
    VX_OPERATIONS_COMMUNES_DELEGATION_AS
};

class TParametresASDelegationAuthentification
    : public Implements<TObjetSerialisable, IParametresASDelegation> {
    VX_CLASSE(TParametresASDelegationAuthentification, TObjetSerialisable)

public:
    explicit TParametresASDelegationAuthentification(bool ALibererSurDernierRelease = true)
        : Implements(ALibererSurDernierRelease) {}

    TGUID GetId() override { return FId; }
    String GetNom() override { return FNom; }
    bool GetActif() override { return FActif; }
    TypeModesDeLogin GetModesDeLogin() override { return FModesDeLogin; }
    TypeOrdinauxEspaces GetEspaces() override { return FEspaces; }
    bool GetEstEntityIdForce() override { return FEstEntityIdForce; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TGUID FId;
    String FNom;
    bool FActif = false;
    bool FEstEntityIdForce = false;
    TypeModesDeLogin FModesDeLogin;
    TypeOrdinauxEspaces FEspaces;
};

class TParametresASDelegationSaml
    : public Implements<TParametresASDelegationAuthentification, IParametresASDelegationSaml> {
    VX_CLASSE(TParametresASDelegationSaml, TParametresASDelegationAuthentification)

public:
    using Implements::Implements;
    // A new configuration: only its service URL.
    static TParametresASDelegationSaml* CreerPourUrl(const String& AUrlDeService);

    // The common operations, for this interface's own table.
    VX_OPERATIONS_COMMUNES_PARAMETRES_AS

    String GetUrlDeService() override { return FUrlDeService; }
    TypeStatutContactServeur GetServeurSamlContacte() override { return FServeurSamlContacte; }
    bool GetAccesInvite() override { return FAccesInvite; }
    bool GetLoginDirect() override { return FLoginDirect; }
    bool GetDirectToutLeTemps() override { return FDirectToutLeTemps; }
    bool GetDirectPasDeReponse() override { return FDirectPasDeReponse; }
    String GetIdentifiantUnique() override { return FIdentifiantUnique; }
    String GetUrlMetadataServeur() override { return FUrlMetadataServeur; }
    String GetUrlLogin() override { return FUrlLogin; }
    std::vector<TypeClaim> GetClaims() override { return FClaims; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    String FUrlDeService;
    String FUrlLogin;
    String FUrlMetadataServeur;
    String FIdentifiantUnique;
    TypeStatutContactServeur FServeurSamlContacte = scs_Inconnu;
    bool FLoginDirect = false;
    bool FDirectToutLeTemps = false;
    bool FDirectPasDeReponse = false;
    bool FAccesInvite = false;
    std::vector<TypeClaim> FClaims;
};

// Registers the record classes by name, so that a service answer can be
// read; done once at start-up by this unit, callable again.
void DeclarerRecordsDelegationAS();

}  // namespace vx
