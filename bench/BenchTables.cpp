// The in-memory table with one unique index (Cle) and one non-unique index
// (Groupe) beside a std::map keyed by Cle plus a std::multimap keyed by
// Groupe doing the same work, in one run, on 10^6 articles:
//   - ajout: every article added (keys in random order), the non-unique
//     index placed (its first read) so that both sides end indexed;
//   - recherche: every article found by its key, in random order;
//   - parcours: both orders walked, each article's value read;
//   - suppression: every article deleted, by number (the order of addition).
// Prints the times and the ratios (table time / std time).
//
// Names read "<phase>/<implementation>": "xi" for the table, "std".
//
//   build/default/bench/vx_bench_tables [--allocateur-par-defaut]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "bench/TablesBench.vxd.h"
#include "database/tables/ParcoursIndexXi.h"
#include "database/tables/Xi.h"

namespace {

using vx::TIndexComparaison_;
using vx::TXi;
using vx::TypeArticleBench;

// Keys and searches both cover exactly 0 to kNombre - 1, so each lookup finds an article. With
// 1000 groups, every Groupe value is shared by 1000 articles.
constexpr int kNombre = 1'000'000;
constexpr int kGroupes = 1000;

// The articles, keys in random order.
const std::vector<TypeArticleBench>& Articles() {
    // Built on the first call and shared by both implementations, so they receive identical
    // articles in the same order. The fixed seed repeats the same shuffle from run to run.
    static const std::vector<TypeArticleBench> articles = [] {
        std::vector<std::int32_t> cles(kNombre);
        std::iota(cles.begin(), cles.end(), 0);
        std::shuffle(cles.begin(), cles.end(), std::mt19937(42));
        std::vector<TypeArticleBench> a(kNombre);
        // The group derives from the key and the last member is the position: key 12345 falls in
        // group 345 wherever the shuffle put it.
        for (int i = 0; i < kNombre; ++i) a[i] = {cles[i], cles[i] % kGroupes, i};
        return a;
    }();
    return articles;
}

// The keys in another random order, for the searches.
const std::vector<std::int32_t>& ClesRecherchees() {
    // Same key set as the articles but another seed, so lookups do not follow the order of
    // insertion, which would favour memory laid out in that order.
    static const std::vector<std::int32_t> cles = [] {
        std::vector<std::int32_t> c(kNombre);
        std::iota(c.begin(), c.end(), 0);
        std::shuffle(c.begin(), c.end(), std::mt19937(7));
        return c;
    }();
    return cles;
}

// --- The table ---------------------------------------------------------------------------

struct TTable {
    // Must stay declared before the two indexes: members initialise in declaration order, and both
    // are created through Xi. The indexes therefore exist before the first article is added.
    TXi<TypeArticleBench>* Xi = vx::Creer<TXi<TypeArticleBench>>();
    TIndexComparaison_* ParCle = Xi->CreerIndex(true, {u"Cle"});
    TIndexComparaison_* ParGroupe = Xi->CreerIndex(false, {u"Groupe"});
    ~TTable() { Xi->Detruire(); }

    void Remplir() {
        for (const TypeArticleBench& a : Articles()) Xi->Ajouter(a);
        // The count is discarded; the call matters for its effect. Without it, the cost of placing
        // this index would move out of the addition phase and into the first walk.
        ParGroupe->GetNombre();
    }
};

// Creating the table and its two indexes is timed along with the additions, as building the two
// containers is in AjoutStd.
void AjoutXi(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        auto* t = new TTable();
        t->Remplir();
        benchmark::DoNotOptimize(t->Xi->GetNombreArticles());
        AEtat.PauseTiming();  // destruction not counted
        delete t;
        AEtat.ResumeTiming();
    }
}

// Filled once and kept until the process ends. The search and walk phases share it and call it
// before their timed loops, so they must leave its contents unchanged.
TTable& TableRemplie() {
    static TTable* t = [] {
        auto* table = new TTable();
        table->Remplir();
        return table;
    }();
    return *t;
}

void RechercheXi(benchmark::State& AEtat) {
    TTable& t = TableRemplie();
    // Serves as the search record: only Cle is set for each lookup, since ParCle is built on that
    // field alone.
    TypeArticleBench cle{};
    for (auto _ : AEtat) {
        std::uint64_t somme = 0;
        for (std::int32_t c : ClesRecherchees()) {
            cle.Cle = c;
            somme += t.ParCle->RechercherPremier(&cle);
        }
        benchmark::DoNotOptimize(somme);
    }
}

void ParcoursXi(benchmark::State& AEtat) {
    TTable& t = TableRemplie();
    for (auto _ : AEtat) {
        // Each Valeur, 0 to 999,999, is added once per index, giving 999,999,000,000 in all, which
        // needs 64 bits.
        std::int64_t somme = 0;
        for (vx::TIndexXi* index :
             {static_cast<vx::TIndexXi*>(t.ParCle), static_cast<vx::TIndexXi*>(t.ParGroupe)}) {
            // A new cursor for each index. Suivant is called before the first read of Numero, and
            // its false result ends the walk.
            vx::TParcoursIndexXi parcours;
            parcours.Debuter(index);
            while (parcours.Suivant())
                somme +=
                    static_cast<const TypeArticleBench*>(t.Xi->GetContenuDirect(parcours.Numero))
                        ->Valeur;
        }
        benchmark::DoNotOptimize(somme);
    }
}

// Deleting empties the table, so each iteration needs its own filled one; the filling and the
// final delete are kept outside the timing.
void SuppressionXi(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto* t = new TTable();
        t->Remplir();
        AEtat.ResumeTiming();
        // Article numbers start at 1 and follow the additions, so number n is the article at
        // Articles()[n - 1]. Keys were shuffled, so deletions hit the key index in random order.
        for (std::uint32_t n = 1; n <= kNombre; ++n) t->Xi->SupprimerArticle(n);
        benchmark::DoNotOptimize(t->Xi->GetNombreArticles());
        AEtat.PauseTiming();
        delete t;
        AEtat.ResumeTiming();
    }
}

// --- The standard containers -------------------------------------------------------------

struct TStd {
    // Owns the articles. ParGroupe points into its nodes, which std::map never moves on insertion
    // or on erasing others, so those pointers hold until their own article is erased.
    std::map<std::int32_t, TypeArticleBench> ParCle;
    std::multimap<std::int32_t, const TypeArticleBench*> ParGroupe;
    // By number (order of addition), for the deletions.
    std::vector<std::multimap<std::int32_t, const TypeArticleBench*>::iterator> Groupes;

    void Remplir() {
        Groupes.reserve(kNombre);
        for (const TypeArticleBench& a : Articles()) {
            // Keys are distinct, so emplace always inserts and the iterator designates the new
            // node.
            const auto it = ParCle.emplace(a.Cle, a).first;
            Groupes.push_back(ParGroupe.emplace(a.Groupe, &it->second));
        }
    }
};

void AjoutStd(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        auto* s = new TStd();
        s->Remplir();
        benchmark::DoNotOptimize(s->ParCle.size());
        AEtat.PauseTiming();
        delete s;
        AEtat.ResumeTiming();
    }
}

TStd& StdRempli() {
    static TStd* s = [] {
        auto* r = new TStd();
        r->Remplir();
        return r;
    }();
    return *s;
}

void RechercheStd(benchmark::State& AEtat) {
    TStd& s = StdRempli();
    for (auto _ : AEtat) {
        std::int64_t somme = 0;
        // The iterator is dereferenced without comparing it to end(), which holds only while the
        // searched keys are all present in the map.
        for (std::int32_t c : ClesRecherchees()) somme += s.ParCle.find(c)->second.Valeur;
        benchmark::DoNotOptimize(somme);
    }
}

void ParcoursStd(benchmark::State& AEtat) {
    TStd& s = StdRempli();
    for (auto _ : AEtat) {
        std::int64_t somme = 0;
        for (const auto& e : s.ParCle) somme += e.second.Valeur;
        for (const auto& e : s.ParGroupe) somme += e.second->Valeur;
        benchmark::DoNotOptimize(somme);
    }
}

void SuppressionStd(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto* s = new TStd();
        s->Remplir();
        AEtat.ResumeTiming();
        for (int i = 0; i < kNombre; ++i) {
            // The order matters: the key is copied while the group entry still leads to the
            // article, then that entry goes, which invalidates Groupes[i], and last the article it
            // pointed to.
            const std::int32_t cle = s->Groupes[i]->second->Cle;
            s->ParGroupe.erase(s->Groupes[i]);
            s->ParCle.erase(cle);
        }
        benchmark::DoNotOptimize(s->ParCle.size());
        AEtat.PauseTiming();
        delete s;
        AEtat.ResumeTiming();
    }
}

// Positions must match the function pairs in main, and the text forms the benchmark names that
// ResumerRatios looks up.
const char* const kPhases[] = {"ajout", "recherche", "parcours", "suppression"};

void ResumerRatios(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\n%-14s %12s %12s %10s\n", "Phase (10^6)", "xi ms", "std ms", "xi/std");
    for (const char* phase : kPhases) {
        const double xi = ARapport.Temps(std::string(phase) + "/xi");
        const double s = ARapport.Temps(std::string(phase) + "/std");
        // A phase lacking a positive time on either side is left out, which also keeps the
        // division from meeting zero. Times of 300 and 100 ms print 3.00 and the mark; exactly
        // 2.00 prints no mark.
        if (xi <= 0 || s <= 0) continue;
        std::printf("%-14s %12.1f %12.1f %10.2f%s\n", phase, xi, s, xi / s,
                    xi > 2 * s ? "  (above 2)" : "");
    }
    std::printf("(xi/std: the table's time over the standard containers'; below 1 is faster)\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the data sets are built, so that their allocations are made after the policy is
    // applied.
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    // Both data sets are made here because Remplir and the search loops would otherwise build them
    // inside a timed region.
    Articles();
    ClesRecherchees();
    using TFonction = void (*)(benchmark::State&);
    // First the table's function, then the standard containers', in the order of kPhases.
    const std::pair<TFonction, TFonction> fonctions[] = {{AjoutXi, AjoutStd},
                                                         {RechercheXi, RechercheStd},
                                                         {ParcoursXi, ParcoursStd},
                                                         {SuppressionXi, SuppressionStd}};
    for (int i = 0; i < 4; ++i) {
        // The iteration count is fixed, so the library does not raise it to reach a minimum time;
        // the untimed refills of the deletion phase would make extra iterations costly.
        benchmark::RegisterBenchmark((std::string(kPhases[i]) + "/xi").c_str(), fonctions[i].first)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string(kPhases[i]) + "/std").c_str(),
                                     fonctions[i].second)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    }
    return vx::bench::ExecuterAvecResume(argc, argv, ResumerRatios);
}
