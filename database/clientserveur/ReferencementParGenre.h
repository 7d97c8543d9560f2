#pragma once
// A reference whose target table depends on a kind byte of the same record
// (a value of an enumeration associated with tables in the base): the pair
// (kind, value) designates an article of one of several tables.

#include <vector>

#include "database/clientserveur/Referencement.h"

namespace vx {

class TReferencementParGenre : public TImplReferencement {
public:
    // The kind type's tables come from the owner's associations (none:
    // no target at all); finds (or makes) the owner's index on (kind, field).
    TReferencementParGenre(TXiClientServeur_* AOwner, PTypeInfo ATypeGenre, TInfoChamp* AChamp,
                           TInfoChamp* AChampGenre, bool ANullAutorise, bool AParIdent);
    ~TReferencementParGenre() override;

    TXiClientServeur_* TableCible(const void* AContenu) const override;
    bool AccepterTransfert(TClassXiCS ACourante, TClassXiCS ANouvelle) override;
    void ConvertirReference(void* AContenu, const TConvertisseurReference& AConvertisseur) override;
    bool EstAutoReference() const override;
    void EnregistrerCibles() override;
    bool MemeValeur(const void* A, const void* B) const override;
    std::vector<TXiClientServeur_*> TablesCibles() const override { return FTables; }
    void LibererValeursInterdites() override;
    TNumerosXi ListeNumerosReferencant(const TXiClientServeur_* ATableCible,
                                       std::uint32_t ANumeroCible,
                                       bool AIgnorerAutoReference) const override;
    const TListeValInterdites* ValeursInterdites(const void* AContenu) const override;
    String DescriptionCible() const override;

private:
    std::uint8_t Genre(const void* AContenu) const {
        return static_cast<const std::uint8_t*>(AContenu)[FChampGenre->FOffset];
    }

    std::int32_t FMaxValGenre;
    std::uint8_t FGenreCibleTransfo = 0;
    bool FAvecTransfo = false;
    TInfoChamp* FChampGenre;
    PTypeInfo FTypeInfoChampGenre;
    std::vector<TXiClientServeur_*> FTables;
    std::vector<std::unique_ptr<TListeValInterdites>> FValsInterdites;  // one per kind
};

}  // namespace vx
