// The pages of a journal viewer over a journal source of the test that
// answers as the operations journal does: the live journal and its
// archives, filtered by category, each saying whether an older one exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "updates/journal/I_CompteurJournalEvenements.h"
#include "updates/journal/PaginationJournal.h"

namespace vx {
namespace {

// One journal: AEntrees entries of the category ACategorie.
struct Journal {
    int Entrees;
    // A journal holds a single category, so a filter keeps it whole or drops it whole.
    std::u16string Categorie = u"HIST";
};

// The entry AIndice (from 0, oldest first) of journal AJournal.
std::string Message(int AJournal, int AIndice) {
    return std::to_string(AJournal) + ":" + std::to_string(AIndice);
}

// Index 0 is the live journal and higher indexes are older archives. The source records the calls
// it receives, which lets the tests check what was read as well as what is shown.
class TSourceEssai : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    explicit TSourceEssai(std::vector<Journal> AJournaux) : Journaux(std::move(AJournaux)) {}

    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndice) override {
        // Recorded before the failure and range checks, so Lus lists attempts, including those
        // that throw or fall past the last journal.
        Lus.push_back(AIndice);
        if (Echec) throw Exception(u"journal illisible");
        RefPtr<IDOMDocument> d = CreerDocumentDOM();
        // Outside the range the document stays without content. The paginator meets this when it
        // reads past the oldest archive or when the source has no journal at all.
        if (AIndice < 0 || AIndice >= static_cast<std::int32_t>(Journaux.size())) return d;
        const Journal& j = Journaux[AIndice];
        // An empty category list means no filter.
        const bool retenu =
            ACategories.empty() || std::find(ACategories.begin(), ACategories.end(),
                                             String(j.Categorie)) != ACategories.end();
        std::string xml = "<ROOT><JOURNALPRECEDENT>";
        xml += AIndice > 0 ? "true" : "false";
        xml += "</JOURNALPRECEDENT><JOURNALSUIVANT>";
        // Written even when the filter drops the entries: a journal with nothing to show must
        // still reveal that an older one exists.
        xml += AIndice + 1 < static_cast<std::int32_t>(Journaux.size()) ? "true" : "false";
        xml += "</JOURNALSUIVANT><EVENTS>";
        // Entries go out oldest first while a page shows the newest first, so the paginator has to
        // reverse them.
        for (int i = 0; retenu && i < j.Entrees; ++i)
            xml += "<EVENT><CATEGORIE>" + Utf16VersUtf8(j.Categorie) +
                   "</CATEGORIE><STATUT>0</STATUT><MESSAGE>" + Message(AIndice, i) +
                   "</MESSAGE></EVENT>";
        xml += "</EVENTS></ROOT>";
        d->LoadXML(Utf8VersUtf16(xml));
        return d;
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override {
        Extractions.push_back(ADescripteur);
        // Goes through the ordinary reading, so an extraction also leaves a 0 in Lus. The
        // descriptor is only recorded and does not change the content.
        RefPtr<IDOMDocument> d = GetDocumentJournal({}, 0);
        return d;
    }

    // Public so that a test can resize a journal between two readings and see whether the source
    // was asked again.
    std::vector<Journal> Journaux;
    std::vector<std::int32_t> Lus;
    std::vector<String> Extractions;
    bool Echec = false;
};

// The same source, which can also count a journal's entries without
// reading it, as the operations journal counts its archives.
class TSourceComptee : public Implements<TSourceEssai, ICompteurJournalEvenements> {
public:
    using Implements::Implements;

    std::int64_t CompterEntreesJournal(const TypeCategoriesJournal& ACategories,
                                       std::int32_t AIndice, std::int64_t ALimite) override {
        // Kept apart from Lus, to tell a journal that was only counted from one that was read.
        Comptes.push_back(AIndice);
        // The live journal and indexes past the end cannot be counted; -1 says so and is distinct
        // from 0, which means nothing matches the filter.
        if (AIndice < 1 || AIndice >= static_cast<std::int32_t>(Journaux.size())) return -1;
        const Journal& j = Journaux[AIndice];
        const bool retenu =
            ACategories.empty() || std::find(ACategories.begin(), ACategories.end(),
                                             String(j.Categorie)) != ACategories.end();
        // Capped one above the limit, enough to tell a fit from an overflow: with a limit of 500,
        // a journal of 500 gives 500 and one of 700 gives 501.
        return retenu ? std::min<std::int64_t>(j.Entrees, ALimite + 1) : 0;
    }

    std::vector<std::int32_t> Comptes;
};

std::string MessageDe(IDOMNode* AEntree) {
    if (!AEntree) return "(none)";
    const RefPtr<IDOMNode> m = AEntree->SelectSingleNode(u"MESSAGE");
    if (!m) return "(no message)";
    String t;
    // The text of an element sits in its child nodes, so their values are joined.
    for (const auto& e : m->GetChildNodes()) t += e->GetNodeValue();
    return Utf16VersUtf8(t);
}

// The rows a page of the journals AJournaux shows: the newest first.
std::vector<std::string> LignesAttendues(const std::vector<Journal>& ATous,
                                         const std::vector<int>& AJournaux) {
    std::vector<std::string> r;
    // AJournaux must go from newest to oldest. Journals 0 and 1 with 2 entries each give 0:1, 0:0,
    // 1:1, 1:0.
    for (int j : AJournaux)
        for (int i = ATous[j].Entrees - 1; i >= 0; --i) r.push_back(Message(j, i));
    return r;
}

std::vector<std::string> Lignes(const TPaginationJournal& APages) {
    std::vector<std::string> r;
    // Rows are numbered from 1 to Nombre() inclusive.
    for (std::size_t l = 1; l <= APages.Nombre(); ++l) r.push_back(MessageDe(APages.Entree(l)));
    return r;
}

TEST(PaginationJournal, LesPagesRassemblentLesJournauxJusquACinqCentsEntrees) {
    struct Cas {
        const char* Nom;
        std::vector<Journal> Journaux;
        TypeCategoriesJournal Categories;
        // The journals of each page, in turn.
        std::vector<std::vector<int>> Pages;
    };
    // A page takes whole journals while their sum stays within 500, and its first journal is taken
    // whatever its size. With 200, 100, 100 and 150 the first three make 400; the fourth would
    // make 550, so it opens page two. A journal of 700 is shown alone and is not split.
    const std::vector<Cas> cas = {
        {"a live journal over the limit is shown whole",
         {{700}, {500}, {500}},
         {},
         {{0}, {1}, {2}}},
        {"small archives join the live journal",
         {{200}, {100}, {100}, {150}},
         {},
         {{0, 1, 2}, {3}}},
        {"exactly the limit still fits", {{250}, {250}, {1}}, {}, {{0, 1}, {2}}},
        // A journal without any asked entry neither ends the page nor hides
        // the older journals.
        {"an archive without the category is skipped",
         {{700}, {40, u"TRACE"}, {300}, {10}},
         {u"HIST"},
         {{0}, {2, 3}}},
        {"skipped archives inside a page",
         {{200}, {90, u"TRACE"}, {100}, {5, u"BASE"}, {150}},
         {u"HIST"},
         {{0, 2, 4}}},
        {"every category, nothing skipped", {{200}, {90, u"TRACE"}, {300}}, {}, {{0, 1}, {2}}},
    };
    // The pages are the same whether the source counts journals or not.
    for (const bool comptee : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            SCOPED_TRACE(comptee ? "counting source" : "reading source");
            // Both kinds are held through the base type, so the checks below are the same; only
            // the counting source also offers ICompteurJournalEvenements.
            RefPtr<TSourceEssai> source =
                comptee ? RefPtr<TSourceEssai>(Creer<TSourceComptee>(c.Journaux))
                        : Creer<TSourceEssai>(c.Journaux);
            TPaginationJournal pages;
            pages.Definir(RefPtr<ISourceJournalEvenements>(source.get()), c.Categories);
            pages.Actualiser();
            for (std::size_t p = 0; p < c.Pages.size(); ++p) {
                SCOPED_TRACE("page " + std::to_string(p + 1));
                ASSERT_TRUE(pages.Disponible());
                EXPECT_EQ(pages.Page(), p);
                EXPECT_EQ(pages.PrecedentPossible(), p > 0);
                EXPECT_EQ(Lignes(pages), LignesAttendues(c.Journaux, c.Pages[p]));
                // Must be known before moving on, so the paginator has to have looked past skipped
                // journals for one that still has entries.
                EXPECT_EQ(pages.SuivantPossible(), p + 1 < c.Pages.size());
                if (p + 1 < c.Pages.size()) {
                    ASSERT_TRUE(pages.Suivant());
                    // The start recorded is the first journal with entries, not simply the next
                    // index: when archive 1 is filtered out, page two starts at 2.
                    EXPECT_EQ(pages.DebutsPages()[p + 1], c.Pages[p + 1].front());
                }
            }
            EXPECT_FALSE(pages.Suivant());
            // Going back shows the same pages again, without reading past them.
            for (std::size_t p = c.Pages.size(); p-- > 1;) {
                // The loop test decrements p before the body, so with three pages p is 2 and then
                // 1, and the page reached is p - 1.
                ASSERT_TRUE(pages.Precedent());
                // Cleared after the move, so that only the reads of Actualiser are checked.
                source->Lus.clear();
                pages.Actualiser();
                EXPECT_EQ(Lignes(pages), LignesAttendues(c.Journaux, c.Pages[p - 1]));
                // The start of the following page is already known and bounds the page, so the
                // journal there need not be read again to find where this one ends.
                for (std::int32_t lu : source->Lus) EXPECT_LT(lu, pages.DebutsPages()[p]);
            }
            EXPECT_FALSE(pages.Precedent());
        }
}

TEST(PaginationJournal, EnAvancantLeJournalQuiOuvreLaPageNEstPasRelu) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}, {500}});
    TPaginationJournal pages;
    pages.Definir(RefPtr<ISourceJournalEvenements>(source.get()), {});
    pages.Actualiser();
    // Archive 1 is read only to learn that it does not fit after the 700 live entries; its
    // document is then kept for the next page.
    EXPECT_EQ(source->Lus, (std::vector<std::int32_t>{0, 1}));
    source->Lus.clear();
    ASSERT_TRUE(pages.Suivant());
    EXPECT_EQ(Lignes(pages), LignesAttendues(source->Journaux, {1}));
    EXPECT_EQ(source->Lus, (std::vector<std::int32_t>{2})) << "archive 1 was read just before";
    source->Lus.clear();
    ASSERT_TRUE(pages.Suivant());
    EXPECT_EQ(Lignes(pages), LignesAttendues(source->Journaux, {2}));
    // Archive 2 was read while closing page two, and its document says that nothing older exists,
    // so no call is left to make.
    EXPECT_TRUE(source->Lus.empty());
    // Any other reading goes to the source: back, and the same page again.
    source->Lus.clear();
    ASSERT_TRUE(pages.Precedent());
    // Only the page's own journal: the recorded start of page three, 2, already closes it.
    EXPECT_EQ(source->Lus, (std::vector<std::int32_t>{1}));
    source->Lus.clear();
    pages.Actualiser();
    EXPECT_EQ(source->Lus, (std::vector<std::int32_t>{1}));
    // A page read again from the source after its journal changed shows
    // the change, even when the page before had read it.
    source->Journaux[2].Entrees = 20;
    ASSERT_TRUE(pages.Suivant());
    // 20 and not 500: the readings since going back touched archive 1 alone, so moving forward had
    // no document of archive 2 to reuse.
    EXPECT_EQ(pages.Nombre(), 20u);
}

TEST(PaginationJournal, UneSourceQuiCompteNeLitPasLesJournauxQuiFinissentOuSautentLaPage) {
    // With the HIST filter, archives 2 and 5 are the ones with nothing to show. The pages become
    // 0, then 1, then 3 with 4.
    RefPtr<TSourceComptee> source = Creer<TSourceComptee>(
        std::vector<Journal>{{700}, {500}, {40, u"TRACE"}, {300}, {10}, {20, u"TRACE"}});
    TPaginationJournal pages;
    pages.Definir(RefPtr<ISourceJournalEvenements>(source.get()), {u"HIST"});
    int lectures = 0;
    pages.DefinirSurLecture([&] { ++lectures; });
    pages.Actualiser();
    EXPECT_EQ(pages.Nombre(), 700u);
    EXPECT_EQ(source->Lus, std::vector<std::int32_t>{0}) << "archive 1 ends the page unread";
    EXPECT_EQ(source->Comptes, std::vector<std::int32_t>{1});
    // One reading of the live journal and one count of archive 1: counts go through the hook as
    // well.
    EXPECT_EQ(lectures, 2) << "the hook runs before every call to the source";

    // Archive 2 holds no HIST: counted, never read; archive 3 ends the page.
    source->Lus.clear();
    source->Comptes.clear();
    ASSERT_TRUE(pages.Suivant());
    EXPECT_EQ(Lignes(pages), LignesAttendues(source->Journaux, {1}));
    // Unlike with a source that only reads, archive 1 was merely counted when page one closed, so
    // there is no document to reuse and it is read now.
    EXPECT_EQ(source->Lus, std::vector<std::int32_t>{1});
    EXPECT_EQ(source->Comptes, (std::vector<std::int32_t>{2, 3}));
    // Archive 2 counts 0 and is passed over; archive 3 would bring 500 to 800, so it becomes the
    // start of page three.
    EXPECT_EQ(pages.DebutsPages(), (std::vector<std::int32_t>{0, 1, 3}));

    // Archive 4 fits and is read; archive 5 is counted empty; past it the
    // source cannot tell, and the reading says there is nothing.
    source->Lus.clear();
    source->Comptes.clear();
    ASSERT_TRUE(pages.Suivant());
    EXPECT_EQ(Lignes(pages), LignesAttendues(source->Journaux, {3, 4}));
    // Archive 5 is never read, so nothing has said that it is the last. The paginator tries index
    // 6, gets -1 and falls back to a reading, whose empty document ends the search.
    EXPECT_EQ(source->Comptes, (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_EQ(source->Lus, (std::vector<std::int32_t>{3, 4, 6}));
    EXPECT_FALSE(pages.SuivantPossible());

    // A count the source cannot give (-1) is a reading.
    struct TMuette : TSourceComptee {
        using TSourceComptee::TSourceComptee;
        std::int64_t CompterEntreesJournal(const TypeCategoriesJournal&, std::int32_t K,
                                           std::int64_t) override {
            // Records the attempt, which shows that the paginator asked for a count before it
            // turned to reading.
            Comptes.push_back(K);
            return -1;
        }
    };
    RefPtr<TMuette> muette = Creer<TMuette>(std::vector<Journal>{{700}, {500}});
    pages.DefinirSurLecture(nullptr);
    // Definir on a paginator already at its third page starts over: the starts checked below hold
    // nothing of the previous source.
    pages.Definir(RefPtr<ISourceJournalEvenements>(muette.get()), {});
    pages.Actualiser();
    EXPECT_EQ(muette->Comptes, std::vector<std::int32_t>{1});
    // The same reads as with a source that cannot count: archive 1 has to be opened to see that it
    // does not fit.
    EXPECT_EQ(muette->Lus, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(pages.DebutsPages(), (std::vector<std::int32_t>{0, 1}));
}

TEST(PaginationJournal, RecommencerOublieLesPagesEtRelitLeJournalVivant) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}});
    TPaginationJournal pages;
    pages.Definir(RefPtr<ISourceJournalEvenements>(source.get()), {});
    pages.Actualiser();
    ASSERT_TRUE(pages.Suivant());
    // The live journal grew meanwhile; its archives stay as they were.
    source->Journaux[0].Entrees = 710;
    // Reads by itself: the new total is visible without a call to Actualiser.
    pages.Recommencer();
    EXPECT_EQ(pages.Page(), 0u);
    EXPECT_EQ(pages.Nombre(), 710u);
    EXPECT_EQ(MessageDe(pages.Entree(1)), "0:709") << "the newest entry is the first row";
    EXPECT_EQ(MessageDe(pages.Entree(710)), "0:0");
    // Rows outside 1 to Nombre() give null and do not throw.
    EXPECT_EQ(pages.Entree(711), nullptr);
    EXPECT_EQ(pages.Entree(0), nullptr);
    // The second page was forgotten with the rest; its start is here again because reading page
    // one looked at archive 1.
    EXPECT_EQ(pages.DebutsPages(), (std::vector<std::int32_t>{0, 1}));
}

TEST(PaginationJournal, UneSourceEnEchecDonneUnePageVide) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}});
    TPaginationJournal pages;
    pages.Definir(RefPtr<ISourceJournalEvenements>(source.get()), {});
    source->Echec = true;
    // The exception of the source must stop inside Actualiser; if it escaped, it would fail the
    // test before the checks.
    pages.Actualiser();
    EXPECT_FALSE(pages.Disponible());
    EXPECT_EQ(pages.Nombre(), 0u);
    EXPECT_FALSE(pages.SuivantPossible());

    // A source with nothing: an empty document.
    RefPtr<TSourceEssai> vide = Creer<TSourceEssai>(std::vector<Journal>{});
    pages.Definir(RefPtr<ISourceJournalEvenements>(vide.get()), {});
    pages.Actualiser();
    // A document without content counts as unavailable, just like a failed reading.
    EXPECT_FALSE(pages.Disponible());
    EXPECT_FALSE(pages.SuivantPossible());

    // A failure in an older journal leaves no page either, not half a one.
    RefPtr<TSourceEssai> tard = Creer<TSourceEssai>(std::vector<Journal>{{100}, {100}});
    pages.Definir(RefPtr<ISourceJournalEvenements>(tard.get()), {});
    pages.Actualiser();
    // 100 + 100 fit on one page, so closing page one does need archive 1. This is what makes the
    // late failure below reach the page.
    ASSERT_EQ(pages.Nombre(), 200u);
    struct TEchecTardif : TSourceEssai {
        using TSourceEssai::TSourceEssai;
        RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& C,
                                                std::int32_t K) override {
            // The live journal still reads normally, so the failure comes once 100 entries have
            // already been obtained.
            if (K > 0) throw Exception(u"archive illisible");
            return TSourceEssai::GetDocumentJournal(C, K);
        }
    };
    RefPtr<TEchecTardif> echecTardif = Creer<TEchecTardif>(std::vector<Journal>{{100}, {100}});
    pages.Definir(RefPtr<ISourceJournalEvenements>(echecTardif.get()), {});
    pages.Actualiser();
    EXPECT_FALSE(pages.Disponible());
    // Those 100 live entries are given up too: a page is complete or empty.
    EXPECT_EQ(pages.Nombre(), 0u);
}

TEST(PaginationJournal, UneExtractionTientSurUnePage) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{30}, {500}});
    TPaginationJournal pages;
    // The third argument selects the extraction and the fourth is the descriptor handed to the
    // source.
    pages.Definir(RefPtr<ISourceJournalEvenements>(source.get()), {u"HIST"}, true, u"d1");
    pages.Actualiser();
    EXPECT_EQ(source->Extractions, std::vector<String>{u"d1"});
    EXPECT_EQ(source->Lus, (std::vector<std::int32_t>{0})) << "only the extraction's own read";
    EXPECT_EQ(pages.Nombre(), 30u);
    // The document itself announces an older journal, since the source has two, but an extraction
    // must ignore that and stay on one page.
    EXPECT_FALSE(pages.SuivantPossible());
}

}  // namespace
}  // namespace vx
