#pragma once
// ICompteurJournalEvenements: what a journal source (I_SourceJournalEvenements.h)
// may also offer.

#include <cstdint>

#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

// What a source may tell of one of its journals without reading it whole,
// so that a viewer need not read a journal only to learn that it holds
// none of the asked entries, or too many for the page being gathered.
class ICompteurJournalEvenements : public IInterface {
public:
    static constexpr TGUID IID = Guid("{BB644AD9-BA63-4946-83F7-E0AC194D08A4}");
    // The number of entries of journal AIndiceJournal that its page for
    // ACategories would hold, counted up to ALimite + 1 at most (the
    // counting stops there); -1 when the source cannot tell without
    // reading the journal (then GetDocumentJournal is the answer).
    virtual std::int64_t CompterEntreesJournal(const TypeCategoriesJournal& ACategories,
                                               std::int32_t AIndiceJournal,
                                               std::int64_t ALimite) = 0;

protected:
    ~ICompteurJournalEvenements() = default;
};

}  // namespace vx
