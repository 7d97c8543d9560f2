#pragma once
// The groups of users. Names are unique (ignoring case); there is at most
// one group per automatic origin (OCGU_Admin to OCGU_Mairie) and any number
// created by users. The table keeps a set of protected groups, which the
// permission questions refuse to change or delete, and the administration
// group: the one designated by DefinirGroupeAdministration when the table
// was built for that, else the first GA_Admin group by name.
//
// The administration group's number is part of the table's saved state (a
// rolled-back transaction restores it); the protected set is not, and
// emptying the table keeps it.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/ChaineRessource.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.vxd.h"

namespace vx {

VX_RESOURCESTRING(TableUTI_GroupeUtilisateurs_RS_AppelInterdit,
                  u"Appel de cette fonction interdite dans ce contexte");

// Seconds of inactivity before a new group's members are disconnected.
inline constexpr std::uint32_t kDelaiDeconnexionParDefaut = 7200;

class TXiGroupeUtilisateurs_Base : public TXiClientServeur<TypeGroupeUtilisateurs> {
public:
    TXiGroupeUtilisateurs_Base();

    // How a record stands in the index of origins.
    virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeGroupeUtilisateurs& AGroupe) = 0;

protected:
    ~TXiGroupeUtilisateurs_Base() override = default;

    TIndexComparaison_* FIndexNom = nullptr;
    TIndexComparaison_* FIndexAutorisations = nullptr;
    TIndexComparaison_* FIndexOrigineCreation = nullptr;
};

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base {
public:
    explicit TXiGroupeUtilisateurs(bool AGroupeAdministrationDesigne);

    using TXiGroupeUtilisateurs_Base::RemplirValeursParDefaut;
    // GA_Modif, a disconnection delay of two hours (off), synchronised,
    // created by a user.
    void RemplirValeursParDefaut(TypeGroupeUtilisateurs& AGroupe) override;
    // Unique for an automatic origin, left out for OCGU_Utilisateur.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeGroupeUtilisateurs& AGroupe) override;

    // 0 when none, and always for OCGU_Utilisateur, which the index leaves out.
    std::uint32_t GetNumeroDOrigineCreation(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    void ProtegerGroupe(std::uint32_t ANumero) { FGroupesProteges.Add(ANumero); }
    // Records and protects the administration group; raises when the table
    // finds that group by its authorisation instead.
    void DefinirGroupeAdministration(std::uint32_t ANumero);
    std::uint32_t GetGroupeAdministration() const;
    bool GetGroupeAdministrationDesigne() const { return FGroupeAdministrationDesigne; }
    // 0 when no group has that name.
    std::uint32_t GetNumeroDeNom(const String& ANom) const;
    // By name.
    std::vector<std::uint32_t> GetNumerosDAutorisation(TypeGenreAutorisation AGenre) const;

    bool AutoriserModification(std::uint32_t ANumero) override;
    bool AutoriserSuppression(std::uint32_t ANumero) override;
    void Vider() override;

protected:
    ~TXiGroupeUtilisateurs() override = default;

    class TEtatGroupes : public TEtatXiCS {
    public:
        std::uint32_t FGroupeAdministration = 0;
    };
    std::unique_ptr<TEtatXi> CreerEtat() const override { return std::make_unique<TEtatGroupes>(); }
    void CopierEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;

private:
    TypeEnsemble<std::uint32_t> FGroupesProteges;
    std::uint32_t FGroupeAdministration = 0;
    bool FGroupeAdministrationDesigne;
};

// Whether group ANumero (which must exist) is an administration group.
bool EstGroupeAdministration(const TXiGroupeUtilisateurs& AGroupes, std::uint32_t ANumero);

}  // namespace vx
