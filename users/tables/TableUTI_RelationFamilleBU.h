#pragma once
// The places of users and groups in the sub-families of the families. An
// element may be in several sub-families of one family, once in each. The
// element is a user or a group as the kind of element says: the base
// associates the kinds with its users and groups tables.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_FamilleBU.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"
#include "users/tables/TableUTI_RelationFamilleBU.vxd.h"
#include "users/tables/TableUTI_SousFamilleBU.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

class TXiRelationFamilleBU_Base : public TXiClientServeur<TypeRelationFamilleBU> {
public:
    // Not owned.
    TXiRelationFamilleBU_Base(TXiFamilleBU* AFamilles, TXiGroupeUtilisateurs* AGroupes,
                              TXiSousFamilleBU* ASousFamilles, TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiRelationFamilleBU_Base() override = default;

    TXiFamilleBU* FFamilles;
    TXiGroupeUtilisateurs* FGroupes;
    TXiSousFamilleBU* FSousFamilles;
    TXiUtilisateur* FUtilisateurs;
    TIndexComparaison_* FIndexElement = nullptr;
    TIndexComparaison_* FIndexFamille = nullptr;
    TIndexComparaison_* FIndexSousFamille = nullptr;
};

class TXiRelationFamilleBU : public TXiRelationFamilleBU_Base {
public:
    using TXiRelationFamilleBU_Base::TXiRelationFamilleBU_Base;

    // 0 when none.
    std::uint32_t GetNumeroRelation(TypeGenreFamilleBU AGenre, std::uint32_t AElement,
                                    std::uint32_t AFamille, std::uint32_t ASousFamille) const;
    // By kind of element, then by number.
    std::vector<std::uint32_t> GetNumerosDeFamille(std::uint32_t AFamille) const;
    // By number.
    std::vector<std::uint32_t> GetNumerosDeSousFamille(std::uint32_t ASousFamille) const;
    // The element's relations in that family, by sub-family.
    std::vector<std::uint32_t> GetNumerosDElement(std::uint32_t AFamille, std::uint32_t AElement,
                                                  TypeGenreFamilleBU AGenre) const;
    // The sub-families of the element in that family, ascending, each once.
    std::vector<std::uint32_t> GetSousFamillesDElement(std::uint32_t AFamille,
                                                       std::uint32_t AElement,
                                                       TypeGenreFamilleBU AGenre) const;

protected:
    ~TXiRelationFamilleBU() override = default;
};

}  // namespace vx
