#pragma once
// What a client fills before it logs in to a server (service and base
// wanted, mode, method, status asked for, token wanted, the token of an
// earlier login), and the remembered login token of an administered server.
//
// The console's own login information adds the login, the password typed
// and the password digest, all enciphered (never clear text in memory),
// and the kind and ident of the user the server recognised. Given a
// users-database holder and the standard method, it follows the users
// database: when the logged-in user's record changes, its login and digest
// are refreshed (AbonneModificationDeLogin.h).

#include <cstdint>
#include <memory>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/sessions/Type_Login.h"
#include "users/sessions/Type_SecretAuthentification.vxd.h"

namespace vx {

class IGestionNetBaseUtilisateurs;
class TGestionEvenementsBaseUtilisateurs;

class IInfosLogin : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{4B6E2A91-7C3D-4F08-9E15-A2D84C6B0F37}");
    virtual String GetGUIDService() = 0;
    virtual void SetGUIDService(const String& AValeur) = 0;
    virtual TypeGenreBaseDemandee GetGenreBaseDemandee() = 0;
    virtual void SetGenreBaseDemandee(TypeGenreBaseDemandee AValeur) = 0;
    virtual String GetIdentifiantBase() = 0;
    virtual void SetIdentifiantBase(const String& AValeur) = 0;
    virtual TypeModeDeLogin GetModeLogin() = 0;
    virtual void SetModeLogin(TypeModeDeLogin AValeur) = 0;
    virtual TypeMethodeDeLogin GetMethodeLogin() = 0;
    virtual void SetMethodeLogin(TypeMethodeDeLogin AValeur) = 0;
    virtual TypeStatutConnexion GetStatutDemande() = 0;
    virtual void SetStatutDemande(TypeStatutConnexion AValeur) = 0;
    virtual TypeDemandeJeton GetDemandeJeton() = 0;
    virtual void SetDemandeJeton(TypeDemandeJeton AValeur) = 0;
    // The token (session identifier) to present when logging in again.
    virtual TypeJetonLogin GetJetonRelogin() = 0;
    virtual void SetJetonRelogin(const TypeJetonLogin& AValeur) = 0;

protected:
    ~IInfosLogin() = default;
};

class IInfosLoginVelmont : public IInfosLogin {
public:
    static constexpr TGUID IID = Guid("{9D0F3B52-1E6A-4C7B-8A24-5F91E03C7D6A}");
    using Ancetre = IInfosLogin;
    virtual TypeLoginChiffre GetLogin() = 0;
    virtual void SetLogin(const TypeLoginChiffre& AValeur) = 0;
    virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
    virtual void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) = 0;
    virtual TypeMotDePasseChiffre GetEmpreinte() = 0;
    // Stores the digest and replaces the password typed by the empty text
    // enciphered: once the digest is known, the password is not kept.
    virtual void SetEmpreinte(const TypeMotDePasseChiffre& AValeur) = 0;
    virtual std::uint8_t GetReserve() = 0;
    // 0: a user of the users database.
    virtual std::uint8_t GetGenreUtilisateur() = 0;
    virtual std::uint32_t GetIdentUtilisateur() = 0;
    virtual void AffecterUtilisateur(std::uint8_t AGenreUtilisateur,
                                     std::uint32_t AIdentUtilisateur) = 0;

protected:
    ~IInfosLoginVelmont() = default;
};

// The fields and operations of IInfosLogin, for the interface I that the
// object is handed out as (IInfosLogin or an extension of it).
template <class I>
class TInfosLoginDe : public Implements<TObjetInterfacable, I> {
public:
    String GetGUIDService() override { return FGUIDService; }
    void SetGUIDService(const String& AValeur) override { FGUIDService = AValeur; }
    TypeGenreBaseDemandee GetGenreBaseDemandee() override { return FGenreBaseDemandee; }
    void SetGenreBaseDemandee(TypeGenreBaseDemandee AValeur) override {
        FGenreBaseDemandee = AValeur;
    }
    String GetIdentifiantBase() override { return FIdentifiantBase; }
    void SetIdentifiantBase(const String& AValeur) override { FIdentifiantBase = AValeur; }
    TypeModeDeLogin GetModeLogin() override { return FModeLogin; }
    void SetModeLogin(TypeModeDeLogin AValeur) override { FModeLogin = AValeur; }
    TypeMethodeDeLogin GetMethodeLogin() override { return FMethodeLogin; }
    void SetMethodeLogin(TypeMethodeDeLogin AValeur) override { FMethodeLogin = AValeur; }
    TypeStatutConnexion GetStatutDemande() override { return FStatutDemande; }
    void SetStatutDemande(TypeStatutConnexion AValeur) override { FStatutDemande = AValeur; }
    TypeDemandeJeton GetDemandeJeton() override { return FDemandeJeton; }
    void SetDemandeJeton(TypeDemandeJeton AValeur) override { FDemandeJeton = AValeur; }
    TypeJetonLogin GetJetonRelogin() override { return FJetonRelogin; }
    void SetJetonRelogin(const TypeJetonLogin& AValeur) override { FJetonRelogin = AValeur; }

protected:
    TInfosLoginDe() = default;
    TInfosLoginDe(String AGUIDService, TypeGenreBaseDemandee AGenreBaseDemandee,
                  String AIdentifiantBase, TypeModeDeLogin AModeLogin,
                  TypeMethodeDeLogin AMethodeLogin, TypeStatutConnexion AStatutDemande,
                  TypeDemandeJeton ADemandeJeton)
        : FGUIDService(std::move(AGUIDService)),
          FGenreBaseDemandee(AGenreBaseDemandee),
          FIdentifiantBase(std::move(AIdentifiantBase)),
          FModeLogin(AModeLogin),
          FMethodeLogin(AMethodeLogin),
          FStatutDemande(AStatutDemande),
          FDemandeJeton(ADemandeJeton) {}

private:
    String FGUIDService;
    TypeGenreBaseDemandee FGenreBaseDemandee{};
    String FIdentifiantBase;
    TypeModeDeLogin FModeLogin{};
    TypeMethodeDeLogin FMethodeLogin{};
    TypeStatutConnexion FStatutDemande{};
    TypeDemandeJeton FDemandeJeton{};
    TypeJetonLogin FJetonRelogin{};
};

class TInfosLogin : public TInfosLoginDe<IInfosLogin> {
public:
    TInfosLogin() = default;
    TInfosLogin(String AGUIDService, TypeGenreBaseDemandee AGenreBaseDemandee,
                String AIdentifiantBase, TypeModeDeLogin AModeLogin,
                TypeMethodeDeLogin AMethodeLogin, TypeStatutConnexion AStatutDemande,
                TypeDemandeJeton ADemandeJeton)
        : TInfosLoginDe(std::move(AGUIDService), AGenreBaseDemandee, std::move(AIdentifiantBase),
                        AModeLogin, AMethodeLogin, AStatutDemande, ADemandeJeton) {}
};

class TInfosLoginVelmont : public TInfosLoginDe<IInfosLoginVelmont> {
public:
    // The digest starts as the empty text enciphered; the reserved byte,
    // the user's kind and ident at 0; no token.
    TInfosLoginVelmont(String AGUIDService, TypeGenreBaseDemandee AGenreBaseDemandee,
                       String AIdentifiantBase, TypeLoginChiffre ALogin,
                       TypeMotDePasseChiffre AMotDePasse, TypeModeDeLogin AModeLogin,
                       TypeMethodeDeLogin AMethodeLogin, TypeStatutConnexion AStatutDemande,
                       TypeDemandeJeton ADemandeJeton, IGestionNetBaseUtilisateurs* AGestionBase);
    // A copy of every value of AAutre, token, reserved byte, kind and ident
    // included (CreateCopie).
    TInfosLoginVelmont(IInfosLoginVelmont& AAutre, IGestionNetBaseUtilisateurs* AGestionBase);

    TypeLoginChiffre GetLogin() override { return FLogin; }
    void SetLogin(const TypeLoginChiffre& AValeur) override { FLogin = AValeur; }
    TypeMotDePasseChiffre GetMotDePasse() override { return FMotDePasse; }
    void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) override { FMotDePasse = AValeur; }
    TypeMotDePasseChiffre GetEmpreinte() override { return FEmpreinte; }
    void SetEmpreinte(const TypeMotDePasseChiffre& AValeur) override;
    std::uint8_t GetReserve() override { return FReserve; }
    std::uint8_t GetGenreUtilisateur() override { return FGenreUtilisateur; }
    std::uint32_t GetIdentUtilisateur() override { return FIdentUtilisateur; }
    void AffecterUtilisateur(std::uint8_t AGenreUtilisateur,
                             std::uint32_t AIdentUtilisateur) override;

    // Whether it follows the users databases of a holder.
    bool SuitBaseUtilisateurs() const { return FGestionEvenements != nullptr; }
    // The logged-in user's record changed: its login and digest replace
    // ours; the password typed is left as it is.
    void ActualiserLoginEtEmpreinte(const TypeLoginChiffre& ALogin,
                                    const TypeMotDePasseChiffre& AEmpreinte);

protected:
    ~TInfosLoginVelmont() override;

private:
    // With a holder and the standard method: follow the holder's bases.
    void SuivreBaseUtilisateurs(IGestionNetBaseUtilisateurs* AGestionBase);

    TypeLoginChiffre FLogin;
    TypeMotDePasseChiffre FMotDePasse;
    TypeMotDePasseChiffre FEmpreinte;
    std::uint8_t FReserve = 0;
    std::uint8_t FGenreUtilisateur = 0;
    std::uint32_t FIdentUtilisateur = 0;
    std::unique_ptr<TGestionEvenementsBaseUtilisateurs> FGestionEvenements;
};

// The login token remembered for an administered server; the annex data of
// remote calls reads and swaps it.
class IMemorisationJetonLogin : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E27C5D08-93AB-4F61-B3C4-0D8E6A1F52B9}");
    virtual void Memoriser(const TypeJetonLogin& AJeton) = 0;
    virtual void Oublier() = 0;
    virtual TypeJetonLogin GetJeton() = 0;

protected:
    ~IMemorisationJetonLogin() = default;
};

class TMemorisationJetonLogin : public Implements<TObjetInterfacable, IMemorisationJetonLogin> {
public:
    // AMode: kept; the console always gives 0.
    explicit TMemorisationJetonLogin(std::uint8_t AMode = 0) : FMode(AMode) {}

    void Memoriser(const TypeJetonLogin& AJeton) override { FJeton = AJeton; }
    void Oublier() override { FJeton = TypeJetonLogin{}; }
    TypeJetonLogin GetJeton() override { return FJeton; }
    std::uint8_t GetMode() const { return FMode; }

private:
    std::uint8_t FMode;
    TypeJetonLogin FJeton{};
};

}  // namespace vx
