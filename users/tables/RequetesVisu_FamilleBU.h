#pragma once
// The names of families and sub-families by number, for the users' screens.

#include <cstdint>
#include <span>

#include "database/base/RequetesXi.h"
#include "users/tables/TableUTI_FamilleBU.h"
#include "users/tables/TableUTI_RelationFamilleBU.h"
#include "users/tables/TableUTI_SousFamilleBU.h"

namespace vx {

class TRequetesVisuFamilleBU : public TRequetesXi {
public:
    // Not owned. The relations are held for the screens and read by no
    // query here.
    TRequetesVisuFamilleBU(TXiFamilleBU* AFamilles, TXiSousFamilleBU* ASousFamilles,
                           TXiRelationFamilleBU* ARelations)
        : FFamilles(AFamilles), FSousFamilles(ASousFamilles), FRelations(ARelations) {}

    // Empty when it does not exist.
    String GetNomFamille(std::uint32_t ANumero) const;
    String GetNomSousFamille(std::uint32_t ANumero) const;
    // The names of the sub-families by family number, then by name, joined
    // with ", "; numbers that are no sub-family are left out, a number
    // given twice comes twice.
    String GetNomsSousFamilles(std::span<const std::uint32_t> ANumeros) const;

    TXiRelationFamilleBU* GetRelations() const { return FRelations; }

protected:
    ~TRequetesVisuFamilleBU() override = default;

private:
    TXiFamilleBU* FFamilles;
    TXiSousFamilleBU* FSousFamilles;
    TXiRelationFamilleBU* FRelations;
};

}  // namespace vx
