#pragma once
// TPaginationJournal: the pages through which a journal viewer shows a
// journal source. Journal 0 is the live journal, n the n-th most recent
// archive. A page starts with one journal, always shown whole, and gathers
// the older journals after it as long as the page stays within
// kEntreesParPage entries; the journal that would pass it starts the next
// page. A journal holding none of the asked entries is skipped: it neither
// ends the page nor hides the journals older than it.
//
//   TPaginationJournal pages;
//   pages.Definir(source, {u"HIST"});
//   pages.Actualiser();
//   for (std::size_t r = 1; r <= pages.Nombre(); ++r) Afficher(pages.Entree(r));
//   if (pages.SuivantPossible()) { pages.Suivant(); ... }
//
// The page starts found are kept while the object lives, so that going
// back and forth shows the same pages; Recommencer starts again from the
// live journal. A source that fails or gives nothing gives an empty page
// (Disponible False).

#include <cstdint>
#include <functional>
#include <vector>

#include "serialisation/dom/InterfacesDOM.h"
#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

class TPaginationJournal {
public:
    static constexpr std::size_t kEntreesParPage = 500;

    // ACategories empty: every entry. With AAvecDescripteur the page is the
    // source's extraction for ADescripteur, on one page.
    void Definir(RefPtr<ISourceJournalEvenements> ASource, TypeCategoriesJournal ACategories,
                 bool AAvecDescripteur = false, String ADescripteur = {});

    // Reads the current page again from the source.
    void Actualiser();
    // One page back or forth, then Actualiser; False (nothing read) when
    // there is no such page.
    bool Precedent();
    bool Suivant();
    // Back to the live journal's page, the page starts forgotten, then
    // Actualiser.
    void Recommencer();

    // From 0.
    std::size_t Page() const { return FPage; }
    bool PrecedentPossible() const { return FPage > 0; }
    bool SuivantPossible() const { return FPage + 1 < FDebuts.size(); }
    // The journal number each known page starts at.
    const std::vector<std::int32_t>& DebutsPages() const { return FDebuts; }

    // A page was read.
    bool Disponible() const { return !FDocuments.empty(); }
    std::size_t Nombre() const { return FEntrees.size(); }
    // The row ALigne, from 1: the newest entry first.
    IDOMNode* Entree(std::size_t ALigne) const;
    const TypeCategoriesJournal& Categories() const { return FCategories; }

    // Called before each call to the source while a page is read (a
    // viewer shows its wait window there once the reading lasts); nil:
    // nothing.
    void DefinirSurLecture(std::function<void()> ASurLecture) {
        FSurLecture = std::move(ASurLecture);
    }

private:
    void AvantLecture() const {
        if (FSurLecture) FSurLecture();
    }
    void Vider();

    RefPtr<ISourceJournalEvenements> FSource;
    TypeCategoriesJournal FCategories;
    bool FAvecDescripteur = false;
    String FDescripteur;
    std::vector<std::int32_t> FDebuts{0};
    std::size_t FPage = 0;
    // The journals of the page (they hold the entries), and the entries,
    // oldest first.
    std::vector<RefPtr<IDOMDocument>> FDocuments;
    std::vector<RefPtr<IDOMNode>> FEntrees;
    // The journal that ended the last reading by starting the next page
    // (FDebutSuivantLu): the next page's reading takes it, if it comes
    // right after.
    RefPtr<IDOMDocument> FSuivantLu;
    std::int32_t FDebutSuivantLu = 0;
    std::function<void()> FSurLecture;
};

}  // namespace vx
