// The in-memory table viewer over a table of 100,000 articles (an integer,
// a text and a date-time field): the snapshot of the table, then a sort on
// each of the three columns, beside std::stable_sort of the same values
// (integers, texts under the same locale comparison, date-times) in the
// same run. Aim: each sort within twice its counterpart, the first sort of
// a column on a fresh snapshot as well as a column sorted again (the
// snapshot reads the numeric values; the first sort is shown beside).
//
//   build/default/bench/vx_bench_visu_table_aff

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/RapportBench.h"
#include "bench/VisuTableBench.vxd.h"
#include "database/tables/IndexCreation.h"
#include "database/tables/Xi.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/time/Calendrier.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "support/visutable/TableAffDebug.h"

namespace {

using namespace vx;

constexpr int kArticles = 100'000;
constexpr double kRapportVise = 2.0;

// The table, built once for the whole run.
TXi<TypeArticleVisuBench>& Table() {
    static TXi<TypeArticleVisuBench>* xi = [] {
        auto* t = Creer<TXi<TypeArticleVisuBench>>();
        std::mt19937 alea(42);
        const TDateTime debut = Calendrier::EncoderDate(2020, 1, 1);
        for (int i = 0; i < kArticles; ++i) {
            TypeArticleVisuBench a;
            a.Rang = static_cast<std::int32_t>(alea() % 1'000'000) - 500'000;
            a.Nom = u"Élève " + IntToStr(alea() % 50'000) + u" " + IntToStr(i);
            // Whole seconds over six years; one article in twenty without date.
            a.Quand = alea() % 20 == 0 ? 0.0 : debut + (alea() % (6 * 365 * 86400)) / 86400.0;
            t->Ajouter(a);
        }
        return t;
    }();
    return *xi;
}

const TTableAffDebug& Copie() {
    static const TTableAffDebug copie(&Table());
    return copie;
}

struct TColonne {
    const char* Nom;
    const char16_t* Champ;
};
const TColonne kColonnes[] = {{"Rang", u"Rang"}, {"Nom", u"Nom"}, {"Quand", u"Quand"}};

void Instantane(benchmark::State& AEtat) {
    Table();
    for (auto _ : AEtat) {
        TTableAffDebug copie(&Table());
        benchmark::DoNotOptimize(copie.NombreArticles());
    }
}

void TriVisualisateur(benchmark::State& AEtat) {
    TTableAffDebug copie = Copie();
    const std::int32_t colonne = copie.IndiceColonne(kColonnes[AEtat.range(0)].Champ);
    for (auto _ : AEtat) {
        copie.SetColonneTri(colonne);
        copie.Trier();
        benchmark::DoNotOptimize(copie.ArticleDeLigne(1));
    }
}

// The first sort of a column on a fresh snapshot. The snapshot is made and
// freed outside the timing: freeing 100,000 rows of texts is no part of a
// sort.
void PremierTri(benchmark::State& AEtat) {
    const std::int32_t colonne = Copie().IndiceColonne(kColonnes[AEtat.range(0)].Champ);
    std::optional<TTableAffDebug> copie;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        copie.reset();
        copie.emplace(Copie());
        AEtat.ResumeTiming();
        copie->SetColonneTri(colonne);
        copie->Trier();
        benchmark::DoNotOptimize(copie->ArticleDeLigne(1));
    }
}

// The same values sorted directly: what the viewer's sort does beyond the
// comparisons is its cost.
void TriReference(benchmark::State& AEtat) {
    TXi<TypeArticleVisuBench>& xi = Table();
    std::vector<std::int32_t> rangs;
    std::vector<String> noms;
    std::vector<double> dates;
    for (std::uint32_t n : xi.GetIndexCreation()->GetNumeros()) {
        const TypeArticleVisuBench* a = xi.Contenu(n);
        rangs.push_back(a->Rang);
        noms.push_back(a->Nom);
        dates.push_back(a->Quand);
    }
    for (auto _ : AEtat) {
        switch (AEtat.range(0)) {
            case 0: {
                std::vector<std::int32_t> v = rangs;
                std::stable_sort(v.begin(), v.end());
                benchmark::DoNotOptimize(v.data());
                break;
            }
            case 1: {
                std::vector<String> v = noms;
                std::stable_sort(v.begin(), v.end(), [](const String& A, const String& B) {
                    int r = 0;
                    Comparaisons_TypesCommuns::ComparerTextes(A, B, r);
                    return r < 0;
                });
                benchmark::DoNotOptimize(v.data());
                break;
            }
            default: {
                std::vector<double> v = dates;
                std::stable_sort(v.begin(), v.end());
                benchmark::DoNotOptimize(v.data());
                break;
            }
        }
    }
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\nSnapshot of %d articles: %.1f ms\n", kArticles, ARapport.Temps("instantane"));
    std::printf("\n%-8s %12s %12s %14s %8s %8s %s\n", "Column", "sort ms", "first ms",
                "stable_sort ms", "ratio", "first", "aim <= 2");
    for (int c = 0; c < 3; ++c) {
        const std::string arg = "/" + std::to_string(c);
        const double t = ARapport.Temps("tri_visualisateur" + arg);
        const double p = ARapport.Temps("premier_tri" + arg);
        const double r = ARapport.Temps("tri_reference" + arg);
        if (t <= 0 || r <= 0) continue;
        std::printf("%-8s %12.2f %12.2f %14.2f %8.2f %8.2f %s\n", kColonnes[c].Nom, t, p, r, t / r,
                    p / r, std::max(t, p) <= kRapportVise * r ? "MET" : "MISSED");
    }
    std::printf(
        "(medians of the repetitions; sort: a column sorted again; first: its first "
        "sort on a fresh snapshot; the aim holds for both)\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("instantane", Instantane)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    for (auto [nom, fonction] :
         {std::pair{"tri_visualisateur", &TriVisualisateur}, std::pair{"premier_tri", &PremierTri},
          std::pair{"tri_reference", &TriReference}})
        benchmark::RegisterBenchmark(nom, fonction)
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    return vx::bench::ExecuterAvecResume(
        argc, argv, Resumer,
        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
