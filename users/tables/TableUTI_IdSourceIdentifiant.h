#pragma once
// The identifiers under which outside identity sources know the users, so
// that a user is found from what the source returns. An identifier is
// unique within one source (clear texts compared ignoring case and
// accents), and a user has at most one identifier per source; each entry
// points to a user (required).

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "users/tables/TableUTI_IdSourceIdentifiant.vxd.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

struct TypeIdSourceIdentifiant {
    std::uint32_t Ident = 0;
    std::uint32_t NumeroUtilisateur = 0;
    TypeSrcIdentifiant SourceIdentifiant{};
    TypeLoginChiffre Identifiant;
};

PTypeInfo TypeInfo_TypeIdSourceIdentifiant();
template <>
struct DescriptionType<TypeIdSourceIdentifiant> {
    static PTypeInfo Get() { return TypeInfo_TypeIdSourceIdentifiant(); }
};

class TXiIdSourceIdentifiant_Base : public TXiClientServeur<TypeIdSourceIdentifiant> {
public:
    // AUtilisateurs: not owned.
    explicit TXiIdSourceIdentifiant_Base(TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiIdSourceIdentifiant_Base() override = default;

    TXiUtilisateur* FUtilisateurs;
    TIndexComparaison_* FIndexSourceIdentifiant = nullptr;
    TIndexComparaison_* FIndexUtilisateurSource = nullptr;
};

class TXiIdSourceIdentifiant : public TXiIdSourceIdentifiant_Base {
public:
    using TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base;

    // 0 when none.
    std::uint32_t GetNumeroDIdentifiant(TypeSrcIdentifiant ASource,
                                        const TypeLoginChiffre& AIdentifiant) const;
    std::uint32_t GetNumeroDeUtilisateurEtSource(std::uint32_t AUtilisateur,
                                                 TypeSrcIdentifiant ASource) const;
    // The user of that identifier at that source; 0 when none.
    std::uint32_t GetNumeroUtilisateurDIdentifiant(TypeSrcIdentifiant ASource,
                                                   const TypeLoginChiffre& AIdentifiant) const;

protected:
    ~TXiIdSourceIdentifiant() override = default;
};

}  // namespace vx
