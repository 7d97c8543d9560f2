#pragma once
// One materialised transaction level of a table: the state of the table
// when the level began to change it (TEtatXi, with one saved state per
// hook), the base of the marks its articles get, and the lists that commit
// and rollback walk: backup copies of modified articles, articles made in
// the level, articles deleted in it (kept alive until the level commits).
//
// Marks: base + 1 for an article made in the level, base + 2 for one backed
// up in it; bases are 4 for the outermost level and 4 more for each level
// inside, so the marks of different levels never collide.

#include <cstdint>
#include <memory>
#include <vector>

#include "database/tables/ArticleXi.h"
#include "foundation/objects/TObject.h"

namespace vx {

class TInfosTransaction;

// What a level keeps of its table. Tables with counters of their own derive
// from it (see TCustomXi::CreerEtat).
class TEtatXi {
public:
    virtual ~TEtatXi();

    // The outer materialised level: each level owns the one it is nested in.
    std::unique_ptr<TInfosTransaction> FTransaction;
    // Levels opened before the change and not materialised: outer levels
    // carried by this one.
    std::int32_t FNiveauxEnAttente = 0;
    std::int32_t FNombreArticles = 0;
    std::uint32_t FDecalage = 0;
    // One per hook, by position.
    std::vector<std::unique_ptr<TObject>> FEtatsHooks;
};

class TInfosTransaction {
public:
    explicit TInfosTransaction(std::unique_ptr<TEtatXi> AEtat);

    void MarquerNouveau(TArticleXi_* AArticle);
    // ASauvegarde will hold AArticle's record as it was before the level.
    void MarquerSauvegarde(TArticleXi_* AArticle, TArticleXi_* ASauvegarde);
    // Made or backed up in this level.
    bool EstMarque(const TArticleXi_* AArticle) const {
        return AArticle->FMarque == FBase + 1 || AArticle->FMarque == FBase + 2;
    }
    bool EstNouveau(const TArticleXi_* AArticle) const { return AArticle->FMarque == FBase + 1; }
    // Takes an article out of the new ones (released in the level).
    void RetirerNouveau(TArticleXi_* AArticle);

    TEtatXi& Etat() { return *FEtat; }
    std::int32_t Base() const { return FBase; }

    std::unique_ptr<TEtatXi> FEtat;
    std::int32_t FBase;
    std::vector<TArticleXi_*> FSauvegardes;
    std::vector<TArticleXi_*> FNouveaux;
    std::vector<TArticleXi_*> FALiberer;
};

}  // namespace vx
