#pragma once
// The identity of a session whose user is a user of the users database.
// It finds the base through the users-database manager the first time it
// is asked, and the user's article number through the ident index; both
// are cached until ReinitialiserCache. The cached number is checked against
// the ident at every question (a 0 number is looked up again), so once the
// user is deleted the identity answers no user, even after another user
// took his number. Every question about a user that cannot be read, or
// without a base, answers False or the empty value.
//
// TQuiAdminServeurUTI marks an administrative session; TQuiUTIBaseProduit
// is bound to the data server of a product's base (the console never makes
// one, but the business rights test for it).

#include <cstdint>

#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/droits/Qui.h"

namespace vx {

VX_RESOURCESTRING(QuiUTI_RS_TestNonPertinent, u"Test non pertinent");

class IQuiUtilisateurUTI : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7B1A5077-D5AA-48EA-8E72-163AF84FAF64}");
    virtual std::uint32_t GetNumeroUtilisateur() = 0;
    virtual std::uint32_t GetIdentUtilisateur() = 0;
    // The user's CAS identifier in clear; empty when there is none.
    virtual String GetIdentifiantCAS() = 0;

protected:
    ~IQuiUtilisateurUTI() = default;
};

class TQuiUTI : public Implements<TQui, IQuiUtilisateurUTI> {
public:
    TQuiUTI(RefPtr<IGestionBaseUtilisateurs> AAccesBase, std::uint32_t AIdent)
        : FAccesBase(std::move(AAccesBase)), FIdent(AIdent) {}

    // Nil while the manager has no base.
    TBaseXiUTI* GetBaseUTI();

    std::uint32_t GetIdentUtilisateur() override { return FIdent; }
    std::uint32_t GetNumeroUtilisateur() override;
    std::uint8_t GetGenreIndividuGUC() override { return 0; }
    void ReinitialiserCache() override;
    // The display name in that naming mode; the login in clear for a user
    // without surname.
    String GetLibelle(std::uint8_t AMode) override;
    TypeLoginChiffre GetLogin() override;
    TypeMotDePasseChiffre GetEmpreinteMotDePasse() override;
    String GetEmail() override;
    bool EstSuperAdministrateur() override;
    String GetIdentifiantCAS() override;

    bool EstAdminBasePotentiel();
    bool EstAdministrateurServeurDonnees(std::uint32_t AServeurDonnees);
    // Raises "Test non pertinent" unless the data servers are in single-server mode.
    bool EstAdministrateurServeurProtege();
    // The user may act on that data server: he is the initial user, or his
    // assignment there is to a group that is not synchronised.
    bool AffectationAutorisee(std::uint32_t AServeurDonnees);

protected:
    ~TQuiUTI() override = default;

    // The user's number when the base and his article exist, else 0.
    std::uint32_t NumeroExistant(TBaseXiUTI*& ABase);

private:
    TBaseXiUTI* FBaseCache = nullptr;
    std::uint32_t FNumeroCache = 0;
    RefPtr<IGestionBaseUtilisateurs> FAccesBase;
    std::uint32_t FIdent;
};

class TQuiAdminServeurUTI : public TQuiUTI {
public:
    using TQuiUTI::TQuiUTI;

protected:
    ~TQuiAdminServeurUTI() override = default;
};

// Gives the data server a product's base is bound to.
class IServeurDonneesBaseProduit : public IInterface {
public:
    static constexpr TGUID IID = Guid("{DB2B5D65-9DD8-4548-9719-00F47BC0CD6A}");
    virtual std::uint32_t GetNumeroServeurDonnees() = 0;

protected:
    ~IServeurDonneesBaseProduit() = default;
};

class TQuiUTIBaseProduit : public TQuiUTI {
public:
    TQuiUTIBaseProduit(RefPtr<IGestionBaseUtilisateurs> AAccesBase, std::uint32_t AIdent,
                       RefPtr<IServeurDonneesBaseProduit> AServeurDonnees)
        : TQuiUTI(std::move(AAccesBase), AIdent), FServeurDonnees(std::move(AServeurDonnees)) {}

    void ReinitialiserCache() override;
    bool EstAdministrateurDeSaBase();

protected:
    ~TQuiUTIBaseProduit() override = default;

private:
    RefPtr<IServeurDonneesBaseProduit> FServeurDonnees;
    // 0 until first asked.
    std::uint32_t FNumeroServeurDonneesCache = 0;
};

bool EstQuiAdminServeurUTI(TQui* AQui);
bool EstQuiUTIBaseProduit(TQui* AQui, TQuiUTIBaseProduit*& AQuiBaseProduit);

}  // namespace vx
