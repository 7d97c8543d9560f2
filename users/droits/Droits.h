#pragma once
// The rights a session holds, kept in its lasting extensions under the GUID
// of their interface. Code that must decide whether an action is allowed
// asks the current session for the right's interface: a session that does
// not hold it is refused.
//
// Rights free themselves on their last release and live as long as the
// session holds them.

#include <cstdint>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IDroitAdministrationServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{25E3ADB4-351E-461F-A611-ECC3B2520674}");
    virtual bool Autorise0() = 0;
    virtual bool Autorise1() = 0;
    virtual bool Autorise2() = 0;
    virtual bool AutoriseArretServeur() = 0;
    virtual bool Autorise4() = 0;

protected:
    ~IDroitAdministrationServeur() = default;
};

// Holding it is the right.
class IDroitAdministrationUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{05186F99-023E-4DD9-9810-74E544722F51}");

protected:
    ~IDroitAdministrationUtilisateurs() = default;
};

// Arguments are article numbers.
class IDroitGestionServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5703DEC5-7F40-49E4-A69D-1D51D2933776}");
    virtual bool EstAdministrateurPotentiel() = 0;
    virtual bool PeutAdministrerServeurDonnees(std::uint32_t AServeurDonnees) = 0;
    virtual bool PeutAffecterDansGroupe(std::uint32_t AServeurDonnees, std::uint32_t AGroupe) = 0;
    virtual bool PeutGererServeurDonnees(std::uint32_t AServeurDonnees) = 0;
    virtual bool PeutAdministrerServeurSecondaire(std::uint32_t AServeurSecondaire) = 0;

protected:
    ~IDroitGestionServeur() = default;
};

class IDroitGestionSecuriteUTI : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C1E4043C-15CC-4E09-AEE4-AC0EC6D9633C}");
    virtual bool EstUtilisateurConnecte(std::uint32_t AUtilisateur) = 0;
    virtual bool EstAdministrateurPotentiel() = 0;
    virtual bool EstUtilisateurConnecteOuAdministrateurPotentiel(std::uint32_t AUtilisateur) = 0;
    virtual bool PeutModifierMotDePasse(std::uint32_t AUtilisateur, std::uint32_t AArgument) = 0;
    virtual bool PeutModifierSecurite(std::uint32_t AUtilisateur, std::uint32_t AArgument) = 0;
    virtual bool EstSuperAdministrateur() = 0;

protected:
    ~IDroitGestionSecuriteUTI() = default;
};

class IDroitsAdministrationMetier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C90C7ADC-436D-4B0C-B726-9BF0AE5FF4D4}");
    virtual bool AutoriseDroitMetier(std::uint32_t ACode) = 0;

protected:
    ~IDroitsAdministrationMetier() = default;
};

class IDroitHebergement : public IInterface {
public:
    static constexpr TGUID IID = Guid("{951B6418-A962-4C93-9981-A8329BE84D7D}");
    virtual bool AccesConsoleHebergementAutorise() = 0;

protected:
    ~IDroitHebergement() = default;
};

class IDroitsApi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5DEE2F79-03CD-4B51-BFAC-3381C44B4A5C}");
    // A copy.
    virtual TypeEnsemble<String> GetDroits() = 0;

protected:
    ~IDroitsApi() = default;
};

// An optional service of the users database's extensions: whether an
// administrator may change another user's password. Nothing in the
// console registers one.
class IGestionnaireDroitModifMdPUtilisateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{63B0050F-3FB3-4958-9862-F79541D927A8}");
    virtual bool Autorise(std::uint32_t ANumeroAdministrateur, std::uint32_t AArgument) = 0;

protected:
    ~IGestionnaireDroitModifMdPUtilisateur() = default;
};

// The base of the rights but the server's administration right.
class TDroit : public TObjetInterfacable {
protected:
    ~TDroit() override = default;
};

// Operation k (1 to 5) answers bit k-1 of the mask.
class TDroitAdministrationServeur
    : public Implements<TObjetInterfacable, IDroitAdministrationServeur> {
public:
    explicit TDroitAdministrationServeur(std::uint32_t AMasque) : FMasque(AMasque) {}
    std::uint32_t GetMasque() const { return FMasque; }

    bool Autorise0() override { return Bit(0); }
    bool Autorise1() override { return Bit(1); }
    bool Autorise2() override { return Bit(2); }
    bool AutoriseArretServeur() override { return Bit(3); }
    bool Autorise4() override { return Bit(4); }

protected:
    ~TDroitAdministrationServeur() override = default;

private:
    bool Bit(int AIndice) const { return (FMasque >> AIndice) & 1; }
    std::uint32_t FMasque;
};

// The anonymous administrator's mask: stopping the server only.
inline constexpr std::uint32_t kMasqueAdminServeurAnonyme = 8;
// The super administrator's: bits 0 to 3.
inline constexpr std::uint32_t kMasqueSuperAdministrateur = 15;

class TDroitAdministrationServeurSuperAdministrateur : public TDroitAdministrationServeur {
public:
    TDroitAdministrationServeurSuperAdministrateur()
        : TDroitAdministrationServeur(kMasqueSuperAdministrateur) {}

protected:
    ~TDroitAdministrationServeurSuperAdministrateur() override = default;
};

class TDroitAdministrationUtilisateurs
    : public Implements<TDroit, IDroitAdministrationUtilisateurs> {
protected:
    ~TDroitAdministrationUtilisateurs() override = default;
};

class TDroitsApi : public Implements<TDroit, IDroitsApi> {
public:
    explicit TDroitsApi(TypeEnsemble<String> ADroits) : FDroits(std::move(ADroits)) {}
    TypeEnsemble<String> GetDroits() override { return FDroits; }

protected:
    ~TDroitsApi() override = default;

private:
    TypeEnsemble<String> FDroits;
};

// A new TDroitsApi holding a copy of the set.
RefPtr<IDroitsApi> CreerDroitsApi(const TypeEnsemble<String>& ADroits);

}  // namespace vx
