#pragma once
// The rights of an administrative session, worked out from the users
// database of the administered server. Each keeps the session's identity
// (not owned: the session frees it after its rights) and reads the base
// anew at every question, so the answers follow changes of the users
// database. The base is the one the manager gives at the time of the
// question. Without a base, or when the session's own user cannot be read,
// every check answers False.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "users/droits/Droits.h"
#include "users/droits/QuiUTI.h"

namespace vx {

VX_RESOURCESTRING(DroitsAdministratifs_RS_DroitNonGere, u"Droit non géré (%x)");

// What the administrative rights share: the manager of the users database
// and the session's identity.
class TDroitAdministratifUTI : public TDroit {
public:
    TDroitAdministratifUTI(RefPtr<IGestionBaseUtilisateurs> AAccesBase, TQuiUTI* AQui)
        : FAccesBase(std::move(AAccesBase)), FQui(AQui), FVieQui(AQui ? AQui->Vie() : TVie()) {}

protected:
    ~TDroitAdministratifUTI() override = default;

    // The base and the own user's number when both exist; nil and 0 otherwise.
    TBaseXiUTI* Base() const { return FAccesBase ? FAccesBase->GetBaseUTI() : nullptr; }
    std::uint32_t NumeroPropre(TBaseXiUTI*& ABase) const;
    bool EstSuperAdministrateurPropre() const;
    // The session's identity; nil once it is gone.
    TQuiUTI* Qui() const { return FVieQui.expired() ? nullptr : FQui; }

    RefPtr<IGestionBaseUtilisateurs> FAccesBase;

private:
    using TVie = std::weak_ptr<const void>;
    TQuiUTI* FQui;
    TVie FVieQui;
};

class TDroitGestionServeurAdministratifOV
    : public Implements<TDroitAdministratifUTI, IDroitGestionServeur> {
public:
    using Implements::Implements;

    bool EstAdministrateurPotentiel() override;
    bool PeutAdministrerServeurDonnees(std::uint32_t AServeurDonnees) override {
        return AdministreServeurDonnees(AServeurDonnees);
    }
    // An administrator who is not a super administrator may put users into
    // an administration group only when it is his own group there. Raises
    // "Article inexistant" for a missing group.
    bool PeutAffecterDansGroupe(std::uint32_t AServeurDonnees, std::uint32_t AGroupe) override;
    bool PeutGererServeurDonnees(std::uint32_t AServeurDonnees) override {
        return AdministreServeurDonnees(AServeurDonnees);
    }
    bool PeutAdministrerServeurSecondaire(std::uint32_t AServeurSecondaire) override;

protected:
    ~TDroitGestionServeurAdministratifOV() override = default;

private:
    // A super administrator, or an administrator of that data server.
    bool AdministreServeurDonnees(std::uint32_t AServeurDonnees);
};

class TDroitGestionSecuriteUTIAdministratif
    : public Implements<TDroitAdministratifUTI, IDroitGestionSecuriteUTI> {
public:
    using Implements::Implements;

    bool EstUtilisateurConnecte(std::uint32_t AUtilisateur) override;
    bool EstUtilisateurConnecteOuAdministrateurPotentiel(std::uint32_t AUtilisateur) override {
        return EstUtilisateurConnecte(AUtilisateur) || EstAdministrateurPotentiel();
    }
    bool EstSuperAdministrateur() override { return EstSuperAdministrateurPropre(); }

protected:
    ~TDroitGestionSecuriteUTIAdministratif() override = default;
};

class TDroitGestionSecuriteUTIAdministratifOV : public TDroitGestionSecuriteUTIAdministratif {
public:
    using TDroitGestionSecuriteUTIAdministratif::TDroitGestionSecuriteUTIAdministratif;

    bool EstAdministrateurPotentiel() override;
    bool PeutModifierMotDePasse(std::uint32_t AUtilisateur, std::uint32_t AArgument) override {
        return PeutGererSecuriteDe(AUtilisateur, AArgument);
    }
    bool PeutModifierSecurite(std::uint32_t AUtilisateur, std::uint32_t AArgument) override {
        return PeutGererSecuriteDe(AUtilisateur, AArgument);
    }

protected:
    ~TDroitGestionSecuriteUTIAdministratifOV() override = default;

private:
    // A super administrator may; another administrator when the base's
    // password-rights manager allows it and the user is no super administrator.
    bool PeutGererSecuriteDe(std::uint32_t AUtilisateur, std::uint32_t AArgument);
};

class TDroitsAdministrationMetierAdministratif
    : public Implements<TDroitAdministratifUTI, IDroitsAdministrationMetier> {
public:
    using Implements::Implements;

    // Class 0: the identity is a super administrator; 1: it is bound to a
    // product's base and administers it; 2: it is bound to a product's base
    // and administers the protected data server.
    bool AutoriseDroitMetier(std::uint32_t ACode) override;
    // The class of a business right's code; raises "Droit non géré (<code>)"
    // for a code it does not know.
    virtual std::uint8_t ClasseDroitMetier(std::uint32_t ACode);

protected:
    ~TDroitsAdministrationMetierAdministratif() override = default;
};

class TDroitsAdministrationMetierAdministratifOV : public TDroitsAdministrationMetierAdministratif {
public:
    using TDroitsAdministrationMetierAdministratif::TDroitsAdministrationMetierAdministratif;

    // Knows also the codes 0x02000001 to 0x02000009.
    std::uint8_t ClasseDroitMetier(std::uint32_t ACode) override;

protected:
    ~TDroitsAdministrationMetierAdministratifOV() override = default;
};

class TDroitHebergementAdministratif
    : public Implements<TDroitAdministratifUTI, IDroitHebergement> {
public:
    TDroitHebergementAdministratif(RefPtr<IGestionBaseUtilisateurs> AAccesBase, TQuiUTI* AQui,
                                   std::uint8_t AMode)
        : Implements(std::move(AAccesBase), AQui), FMode(AMode) {}

    // Mode 0: the user's own permission; 1: he administers the protected
    // data server; any other: no.
    bool AccesConsoleHebergementAutorise() override;

protected:
    ~TDroitHebergementAdministratif() override = default;

private:
    std::uint8_t FMode;
};

}  // namespace vx
