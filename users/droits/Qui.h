#pragma once
// The identity of a session: the party who is calling. The session owns
// its identity and frees it with itself, so an identity does not free
// itself on its last release.
//
// TQuiAdminServeur is the server's anonymous administrator: no user of the
// users database, labelled "Admin".

#include <cstdint>
#include <memory>

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

// User idents are unsigned 32-bit values: -2 is 0xFFFFFFFE, -1 0xFFFFFFFF.
inline constexpr std::uint32_t IdentAdminServeurAnonyme = static_cast<std::uint32_t>(-2);
inline constexpr std::uint32_t IdentUtilisateurIndefini = static_cast<std::uint32_t>(-1);

inline constexpr char16_t kLibelleAdminServeur[] = u"Admin";
// The individual kind of the anonymous administrator.
inline constexpr std::uint8_t kGenreIndividuAdminServeur = 255;

class TQui : public TObjetInterfacable {
public:
    TQui() : TObjetInterfacable(false) {}

    virtual std::uint32_t GetIdentUtilisateur() = 0;
    // The user's article number in the users table; 0 when there is none.
    virtual std::uint32_t GetNumeroUtilisateur() = 0;
    virtual std::uint8_t GetGenreIndividuGUC() = 0;
    // Forgets the cached data; the next question reads them again.
    virtual void ReinitialiserCache() {}
    // With a naming mode of the display names (TypeModeNomEtPrenom).
    virtual String GetLibelle(std::uint8_t AMode) = 0;
    virtual TypeLoginChiffre GetLogin() = 0;
    virtual TypeMotDePasseChiffre GetEmpreinteMotDePasse() = 0;
    // In clear.
    virtual String GetEmail() { return {}; }
    virtual bool EstSuperAdministrateur() { return false; }

    // Expires when the identity goes: a right kept after its session
    // (which frees the identity) sees it and answers no.
    std::weak_ptr<const void> Vie() const { return FVie; }

protected:
    ~TQui() override = default;

private:
    std::shared_ptr<const void> FVie = std::make_shared<int>(0);
};

class TQuiAdminServeur : public TQui {
public:
    explicit TQuiAdminServeur(std::uint32_t AIdent) : FIdent(AIdent) {}

    std::uint32_t GetIdentUtilisateur() override { return FIdent; }
    std::uint32_t GetNumeroUtilisateur() override { return 0; }
    std::uint8_t GetGenreIndividuGUC() override { return kGenreIndividuAdminServeur; }
    String GetLibelle(std::uint8_t) override { return kLibelleAdminServeur; }
    TypeLoginChiffre GetLogin() override { return TypeLoginChiffre::Create(u""); }
    TypeMotDePasseChiffre GetEmpreinteMotDePasse() override {
        return TypeMotDePasseChiffre::Create(u"");
    }

protected:
    ~TQuiAdminServeur() override = default;

private:
    std::uint32_t FIdent;
};

}  // namespace vx
