#pragma once
// "SB": the deletion of articles of one table.
//
//   body = String item name | i32 N | N × u32 ident
//
// Numbers travel as identifiers (a number without article cannot be
// written; number 0 travels as 0). A reader keeps the local numbers of the
// identifiers it knows, in the order read, and drops the others.

#include <span>
#include <vector>

#include "database/commandes/CommandeModificationArticle.h"

namespace vx {

class TCommandeSuppressionArticles : public TCommandeModificationArticle {
    VX_CLASSE(TCommandeSuppressionArticles, TCommandeModificationArticle)

public:
    static constexpr TGUID kGuidAlias = Guid("{2A6C9E31-D84B-4F17-9B05-C3E8A1D76F20}");

    explicit TCommandeSuppressionArticles(bool ALibererSurDernierRelease = true)
        : TCommandeModificationArticle(ALibererSurDernierRelease) {}
    TCommandeSuppressionArticles(TNetXi* ATable, std::span<const std::uint32_t> ANumeros);

    const std::vector<std::uint32_t>& GetNumeros() const { return FNumeros; }

    void EcrireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Appliquer(RefPtr<IResultat>& AResultat, TNetXi* ATable) override;

private:
    std::vector<std::uint32_t> FNumeros;
};

}  // namespace vx
