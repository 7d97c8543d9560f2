/*
 * Answers from the declared target without looking at the record to choose a table, so comparing
 * two references comes down to comparing their field values. The searches and the registration
 * with the target are carried out by the shared base class and the target table.
 */
#pragma once
// A reference whose target is one table, fixed at declaration (the owner
// table itself for a self-reference).

#include "database/clientserveur/Referencement.h"

namespace vx {

class TReferencementSimple : public TImplReferencement {
public:
    // Finds (or makes) the owner's index on the field.
    TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ACible,
                         bool ANullAutorise);
    ~TReferencementSimple() override;

    TXiClientServeur_* TableCible(const void*) const override { return FTableDest; }
    // The field has no place to name another table, so an article that changes class cannot be
    // followed.
    bool AccepterTransfert(TClassXiCS ACourante, TClassXiCS ANouvelle) override {
        return ACourante == ANouvelle;
    }
    bool EstAutoReference() const override { return FTableDest == FOwner; }
    void EnregistrerCibles() override;
    bool MemeValeur(const void* A, const void* B) const override {
        return ValeurReference(A) == ValeurReference(B);
    }
    // Holds one entry even when the target is nil, so the caller must be ready for a null pointer.
    std::vector<TXiClientServeur_*> TablesCibles() const override { return {FTableDest}; }
    void LibererValeursInterdites() override;
    TNumerosXi ListeNumerosReferencant(const TXiClientServeur_* ATableCible,
                                       std::uint32_t ANumeroCible,
                                       bool AIgnorerAutoReference) const override;
    const TListeValInterdites* ValeursInterdites(const void*) const override {
        return FValsInterdites.get();
    }
    String DescriptionCible() const override;

private:
    TXiClientServeur_* FTableDest;
    std::unique_ptr<TListeValInterdites> FValsInterdites;
};

}  // namespace vx
