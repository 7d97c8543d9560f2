#include "updates/journal/PaginationJournal.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

std::vector<RefPtr<IDOMNode>> EntreesDe(IDOMDocument* ADocument) {
    if (!ADocument || !ADocument->GetDocumentElement()) return {};
    return ADocument->SelectNodes(u"/ROOT/EVENTS/EVENT");
}

// Whether the journal says an older journal exists.
bool JournalPlusAncien(IDOMDocument* ADocument) {
    if (!ADocument || !ADocument->GetDocumentElement()) return false;
    const RefPtr<IDOMNode> n = ADocument->SelectSingleNode(u"/ROOT/JOURNALSUIVANT");
    if (!n) return false;
    String texte;
    for (const RefPtr<IDOMNode>& e : n->GetChildNodes()) texte += e->GetNodeValue();
    return texte == u"true";
}

}  // namespace

void TPaginationJournal::Definir(RefPtr<ISourceJournalEvenements> ASource,
                                 TypeCategoriesJournal ACategories, bool AAvecDescripteur,
                                 String ADescripteur) {
    FSource = std::move(ASource);
    FCategories = std::move(ACategories);
    FAvecDescripteur = AAvecDescripteur;
    FDescripteur = std::move(ADescripteur);
    FDebuts = {0};
    FPage = 0;
    FSuivantLu = nullptr;
    Vider();
}

void TPaginationJournal::Vider() {
    FDocuments.clear();
    FEntrees.clear();
}

void TPaginationJournal::Actualiser() {
    Vider();
    // The journal that started this page, read a moment ago by the page
    // before it (moving forward): not read again.
    RefPtr<IDOMDocument> dejaLu;
    if (FSuivantLu && !FAvecDescripteur && FDebutSuivantLu == FDebuts[FPage]) dejaLu = FSuivantLu;
    FSuivantLu = nullptr;
    if (!FSource) return;
    std::vector<RefPtr<IDOMDocument>> documents;
    // Each journal's entries, the page's first journal first.
    std::vector<std::vector<RefPtr<IDOMNode>>> parJournal;
    try {
        std::int32_t k = FDebuts[FPage];
        RefPtr<IDOMDocument> document = FAvecDescripteur
                                            ? FSource->GetDocumentExtraction(FDescripteur)
                                        : dejaLu ? dejaLu
                                                 : FSource->GetDocumentJournal(FCategories, k);
        if (!document || !document->GetDocumentElement()) return;
        parJournal.push_back(EntreesDe(document.get()));
        documents.push_back(document);
        std::size_t total = parJournal.back().size();
        const bool dernierePageConnue = FPage + 1 == FDebuts.size();
        RefPtr<IDOMDocument> dernierLu = document;
        while (!FAvecDescripteur && JournalPlusAncien(dernierLu.get())) {
            ++k;
            if (!dernierePageConnue && k >= FDebuts[FPage + 1]) break;
            RefPtr<IDOMDocument> suivant = FSource->GetDocumentJournal(FCategories, k);
            if (!suivant || !suivant->GetDocumentElement()) break;
            std::vector<RefPtr<IDOMNode>> ajoutees = EntreesDe(suivant.get());
            dernierLu = suivant;
            // Nothing asked in it: it cannot fill the page, the older ones
            // may.
            if (ajoutees.empty()) continue;
            if (dernierePageConnue && total + ajoutees.size() > kEntreesParPage) {
                FDebuts.push_back(k);
                FSuivantLu = std::move(suivant);
                FDebutSuivantLu = k;
                break;
            }
            total += ajoutees.size();
            parJournal.push_back(std::move(ajoutees));
            documents.push_back(std::move(suivant));
        }
    } catch (const Exception&) {
        // A failing source shows an empty page.
        return;
    }
    FDocuments = std::move(documents);
    // Older journals first, each in file order (oldest first).
    for (auto it = parJournal.rbegin(); it != parJournal.rend(); ++it)
        FEntrees.insert(FEntrees.end(), it->begin(), it->end());
}

bool TPaginationJournal::Precedent() {
    if (!PrecedentPossible()) return false;
    --FPage;
    Actualiser();
    return true;
}

bool TPaginationJournal::Suivant() {
    if (!SuivantPossible()) return false;
    ++FPage;
    Actualiser();
    return true;
}

void TPaginationJournal::Recommencer() {
    FDebuts = {0};
    FPage = 0;
    Actualiser();
}

IDOMNode* TPaginationJournal::Entree(std::size_t ALigne) const {
    if (ALigne < 1 || ALigne > FEntrees.size()) return nullptr;
    return FEntrees[FEntrees.size() - ALigne].get();
}

}  // namespace vx
