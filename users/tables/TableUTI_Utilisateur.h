#pragma once
// The users of the users database: their login and authentication secret,
// names, postal address (enciphered), contact details and functions.
//
// Logins are a unique key compared by their clear texts ignoring case and
// accents, so that "Élodie" and "elodie" cannot both exist; a lookup then
// applies the searched login's own options (GetNumeroDeLogin). Surname and
// first name together are a unique key, ignoring case. A user points to a
// country, a region and a town (each 0 for none).
//
// The table keeps the initial user and a set of protected users, which the
// permission questions refuse to change or delete. Both are part of the
// table's saved state (a rolled-back transaction restores them) and
// emptying the table clears them.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/containers/TypeEnsemble.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/affichage/Type_ModeNomEtPrenom.h"
#include "users/affichage/Type_TelephoneChiffre.h"
#include "users/securite/Type_GestionDoubleAuthentification.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/tables/TableUTI_PaysBU.h"
#include "users/tables/TableUTI_RegionBU.h"
#include "users/tables/TableUTI_Utilisateur.vxd.h"
#include "users/tables/TableUTI_VilleBU.h"

namespace vx {

struct TypeUtilisateur {
    std::uint32_t Ident{};
    TypeFonctionsUtilisateur FonctionsUtilisateur{};
    TypeCaracteristiquesUtilisateur CaracteristiquesUtilisateur{};
    String Civilite;
    String Nom;
    String Prenom;
    TypeSecretAuthentification SecretAuthentification;
    TypeGestionDoubleAuthentification GestionDoubleAuthentification;
    TypeChaineChiffree Adresse1;
    TypeChaineChiffree Adresse2;
    TypeChaineChiffree Adresse3;
    TypeChaineChiffree Adresse4;
    TypeChaineChiffree CodePostal;
    std::uint32_t NumeroVille{};
    std::uint32_t NumeroRegion{};
    std::uint32_t NumeroPays{};
    TypeChaineChiffreeSensible Email;
    TypeTelephoneChiffre TelephoneFixe;
    TypeTelephoneChiffre TelephonePortable;
    bool AutorisationAccesConsoleHebergement{};
    TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
    TDateTime DateGenerationMotDePasseTelechargementCertificat{};
    bool Synchronise{};
};
PTypeInfo TypeInfo_TypeUtilisateur();
template <>
struct DescriptionType<TypeUtilisateur> {
    static PTypeInfo Get() { return TypeInfo_TypeUtilisateur(); }
};

class TXiUtilisateur_Base : public TXiClientServeur<TypeUtilisateur> {
public:
    // Not owned.
    TXiUtilisateur_Base(TXiPaysBU* APays, TXiRegionBU* ARegions, TXiVilleBU* AVilles);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiUtilisateur_Base() override = default;

    TXiPaysBU* FPays;
    TXiRegionBU* FRegions;
    TXiVilleBU* FVilles;
    TIndexComparaison_* FIndexLogin = nullptr;
    TIndexComparaison_* FIndexNomPrenom = nullptr;
    TIndexComparaison_* FIndexPays = nullptr;
    TIndexComparaison_* FIndexRegion = nullptr;
    TIndexComparaison_* FIndexVille = nullptr;
};

class TXiUtilisateur : public TXiUtilisateur_Base {
public:
    using TXiUtilisateur_Base::TXiUtilisateur_Base;

    using TXiUtilisateur_Base::RemplirValeursParDefaut;
    // A user of the base who may administer bases (functions byte 5), an
    // initialised secret with an empty login, the second factor not chosen
    // yet, synchronised.
    void RemplirValeursParDefaut(TypeUtilisateur& AUtilisateur) override;
    using TXiUtilisateur_Base::RemplirValeursParDefautLecture;
    // The same, but the secret stays empty: every form of the file, and a
    // command, sets it whole (enciphering its four empty values would draw
    // four random seeds per user read).
    void RemplirValeursParDefautLecture(TypeUtilisateur& AUtilisateur) override;

    // Adds ANumero to the protected users.
    void ProtegerUtilisateur(std::uint32_t ANumero);
    // Records the initial user and protects it (0 included: a base read
    // without its initial user).
    void DefinirUtilisateurInitial(std::uint32_t ANumero);
    std::uint32_t GetUtilisateurInitial() const { return FUtilisateurInitial; }
    bool EstUtilisateurInitial(std::uint32_t ANumero) const {
        return ANumero == FUtilisateurInitial;
    }

    static bool EstSuperAdministrateur(const TypeUtilisateur& AUtilisateur) {
        return AUtilisateur.FonctionsUtilisateur.Contient(FU_SuperAdministrateur);
    }
    // False for a missing user.
    bool EstNumeroSuperAdministrateur(std::uint32_t ANumero) const;
    bool EstAdminBasePotentiel(std::uint32_t ANumero) const;
    // The empty set for a missing user.
    TypeFonctionsUtilisateur GetFonctionsUtilisateur(std::uint32_t ANumero) const;
    static bool ConnexionInterdite(const TypeUtilisateur& AUtilisateur) {
        return AUtilisateur.CaracteristiquesUtilisateur.Contient(CU_ConnexionInterdite);
    }
    static void SetConnexionInterdite(TypeUtilisateur& AUtilisateur, bool AValeur);
    // The lowest article number holding that function, 0 when none.
    std::uint32_t GetPremierUtilisateurDeFonction(TypeFonctionUtilisateur AFonction) const;

    // The user of that login, 0 when none. The index finds logins equal
    // ignoring case and accents; unless the searched login itself ignores
    // both, the found one must also equal it under the union of the two
    // logins' options.
    std::uint32_t GetNumeroDeLogin(const TypeLoginChiffre& ALogin) const;
    // A login typed in clear: trimmed, ignoring case.
    std::uint32_t GetNumeroDeLoginEnClair(StringView ALogin) const;
    // The empty login for a missing user.
    TypeLoginChiffre GetLogin(std::uint32_t ANumero) const;
    // The empty password for a missing user.
    TypeMotDePasseChiffre GetEmpreinteNumerique(std::uint32_t ANumero) const;
    // Deciphered with the base's cipher; empty for a missing user.
    String GetEmail(std::uint32_t ANumero) const;
    // The formatted name; the login in clear for a user without surname;
    // empty for a missing user.
    String GetNomAffiche(std::uint32_t ANumero, TypeModeNomEtPrenom AFormat) const;
    // 0 when none (case ignored).
    std::uint32_t GetNumeroDeNomPrenom(const String& ANom, const String& APrenom) const;

    bool AutoriserModification(std::uint32_t ANumero) override;
    bool AutoriserSuppression(std::uint32_t ANumero) override;
    void Vider() override;

protected:
    ~TXiUtilisateur() override = default;

    class TEtatUtilisateurs : public TEtatXiCS {
    public:
        TypeEnsemble<std::uint32_t> FUtilisateursProteges;
        std::uint32_t FUtilisateurInitial = 0;
    };
    std::unique_ptr<TEtatXi> CreerEtat() const override {
        return std::make_unique<TEtatUtilisateurs>();
    }
    void CopierEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;

private:
    TypeEnsemble<std::uint32_t> FUtilisateursProteges;
    std::uint32_t FUtilisateurInitial = 0;
};

}  // namespace vx
