/*
 * Keeps one process-wide maker for the operations journal in a function-local static; one function
 * swaps it, the other calls it and gives nullptr while it is empty.
 */
#include <utility>

#include "application/commune/I_AdminJournalEvenement.h"

namespace vx {

namespace {
TFabriqueAdminJournalEvenement& Fabrique() {
    static TFabriqueAdminJournalEvenement fabrique;
    return fabrique;
}
}  // namespace

TFabriqueAdminJournalEvenement DefinirFabriqueAdminJournalEvenement(
    TFabriqueAdminJournalEvenement AFabrique) {
    return std::exchange(Fabrique(), std::move(AFabrique));
}

RefPtr<IAdminJournalEvenement> CreerAdminJournalEvenement(IDossierSpecial* ADossiers) {
    return Fabrique() ? Fabrique()(ADossiers) : nullptr;
}

}  // namespace vx
