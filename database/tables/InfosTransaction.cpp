/*
 * Marks articles as made or backed up in one transaction level and keeps the lists of both.
 */
#include "database/tables/InfosTransaction.h"

#include <algorithm>

namespace vx {

TEtatXi::~TEtatXi() = default;

TInfosTransaction::TInfosTransaction(std::unique_ptr<TEtatXi> AEtat)
    : FEtat(std::move(AEtat)), FBase(FEtat->FTransaction ? FEtat->FTransaction->FBase + 4 : 4) {}

void TInfosTransaction::MarquerNouveau(TArticleXi_* AArticle) {
    FNouveaux.push_back(AArticle);
    AArticle->FMarque = FBase + 1;
}

void TInfosTransaction::MarquerSauvegarde(TArticleXi_* AArticle, TArticleXi_* ASauvegarde) {
    FSauvegardes.push_back(ASauvegarde);
    // Copied before the article's mark is overwritten, so the mark an outer level gave survives in
    // the backup.
    ASauvegarde->FMarque = AArticle->FMarque;
    AArticle->FMarque = FBase + 2;
    ASauvegarde->FLien = AArticle;
}

void TInfosTransaction::RetirerNouveau(TArticleXi_* AArticle) {
    // The latest made are the likeliest to go first.
    auto it = std::find(FNouveaux.rbegin(), FNouveaux.rend(), AArticle);
    // base() lies one past the element a reverse iterator names, hence the next.
    if (it != FNouveaux.rend()) FNouveaux.erase(std::next(it).base());
}

}  // namespace vx
