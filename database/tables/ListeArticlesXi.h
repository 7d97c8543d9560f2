#pragma once
// The slot list of a table: entry k holds the article numbered offset + k + 1,
// nil for a free slot. Inside a transaction every change is journalled as
// the operation that undoes it (the table appends slots, writes slots and
// empties the list), so rolling a level back puts every slot back.

#include <cstdint>

#include "database/tables/ArticleXi.h"
#include "foundation/containers/CollectionTransactionnelle.h"

namespace vx {

class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
public:
    void Ajouter(TArticleXi_* AArticle) { InsererA(FCount, AArticle); }
    void Ecrire(std::int32_t APosition, TArticleXi_* AArticle) {
        VerifierPosition(APosition, FCount - 1);
        if (FJournal)
            FJournal->AjouterOperation(TypeGenreRollback::opSet, APosition, FItems[APosition]);
        FItems[APosition] = AArticle;
    }
    // No check: the caller knows the position is inside the list.
    TArticleXi_* Lire(std::int32_t APosition) const { return FItems[APosition]; }

protected:
    void AnnulerOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOp) override {
        DefaireOperation(AGenre, AOp);
    }
};

}  // namespace vx
