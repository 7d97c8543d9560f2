#pragma once
// A journal read as XML pages by the journal viewer: the operations
// journal, the update service's and the servers' journals.
//
// The page of a query is a document whose element is
//   ROOT / JOURNALPRECEDENT  "true" when a more recent journal exists
//        / JOURNALSUIVANT    "true" when an older journal exists
//        / EVENTS / EVENT... the selected entries, in file order

#include "application/commune/I_AdminJournalEvenement.h"

namespace vx {

class ISourceJournalEvenements : public IInterface {
public:
    static constexpr TGUID IID = Guid("{DFF49C21-9B87-4347-9238-F965F93028EA}");
    // A new document holding the page (empty when the query gives nothing).
    virtual RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                                    std::int32_t AIndiceJournal) = 0;
    // A new document loaded from the extraction's text.
    virtual RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) = 0;

protected:
    ~ISourceJournalEvenements() = default;
};

}  // namespace vx
