#include "updates/journal/PaginationJournal.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "serialisation/dom/OutilsDOM.h"
#include "updates/journal/I_CompteurJournalEvenements.h"

namespace vx {

namespace {

// The children of APere that are elements named ANom.
std::vector<RefPtr<IDOMNode>> ElementsEnfants(IDOMNode* APere, StringView ANom) {
    std::vector<RefPtr<IDOMNode>> r;
    if (!APere) return r;
    for (RefPtr<IDOMNode>& n : APere->GetChildNodes())
        if (n->GetNodeType() == TypeNoeudDOM::Element && n->GetNodeName() == ANom)
            r.push_back(std::move(n));
    return r;
}

// /ROOT/EVENTS/EVENT, walked rather than evaluated: an XPath evaluation
// costs more than the walk on a page of a few hundred entries.
std::vector<RefPtr<IDOMNode>> EntreesDe(IDOMDocument* ADocument) {
    if (!ADocument) return {};
    RefPtr<IDOMElement> racine = ADocument->GetDocumentElement();
    if (!racine || racine->GetNodeName() != u"ROOT") return {};
    std::vector<RefPtr<IDOMNode>> entrees;
    for (const RefPtr<IDOMNode>& evenements : ElementsEnfants(racine.get(), u"EVENTS")) {
        std::vector<RefPtr<IDOMNode>> e = ElementsEnfants(evenements.get(), u"EVENT");
        if (entrees.empty())
            entrees = std::move(e);
        else
            entrees.insert(entrees.end(), e.begin(), e.end());
    }
    return entrees;
}

// Whether the journal says an older journal exists.
bool JournalPlusAncien(IDOMDocument* ADocument) {
    if (!ADocument) return false;
    RefPtr<IDOMElement> racine = ADocument->GetDocumentElement();
    if (!racine || racine->GetNodeName() != u"ROOT") return false;
    return TexteElementEnfant(racine.get(), u"JOURNALSUIVANT") == u"true";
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
        if (!dejaLu) AvantLecture();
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
        // A source that can count a journal's entries without reading it
        // spares the reading of the journals the page skips or ends at.
        RefPtr<ICompteurJournalEvenements> compteur =
            FAvecDescripteur ? nullptr : Supports<ICompteurJournalEvenements>(FSource);
        // The last journal was only counted (it held nothing asked): the
        // next one is asked for, the source telling if there is none.
        bool compteSansLire = false;
        while (!FAvecDescripteur && (compteSansLire || JournalPlusAncien(dernierLu.get()))) {
            ++k;
            if (!dernierePageConnue && k >= FDebuts[FPage + 1]) break;
            compteSansLire = false;
            if (compteur) {
                const std::int64_t place = total < kEntreesParPage
                                               ? static_cast<std::int64_t>(kEntreesParPage - total)
                                               : 0;
                AvantLecture();
                const std::int64_t n = compteur->CompterEntreesJournal(FCategories, k, place);
                if (n == 0) {
                    compteSansLire = true;
                    continue;
                }
                if (n > place && dernierePageConnue) {
                    // It starts the next page, which reads it.
                    FDebuts.push_back(k);
                    break;
                }
            }
            AvantLecture();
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
