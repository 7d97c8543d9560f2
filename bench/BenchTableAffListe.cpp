// The grid's table view over a tree of 10 levels, each level a tenth of the
// articles, every parent on the level above chosen at random, siblings
// ordered by a random value; 10,000 and 100,000 articles:
//   - parcours: the plain walk of the table through IXiType, each
//     article's fields read (the yardstick);
//   - deployer: every article expanded at once from all folded;
//   - replier: every article folded at once from all expanded;
//   - reconstruction: 1,000 articles given a new order, then the rows
//     computed again (visibility, then ranks).
// Prints the times, each step over the walk, and each step's growth from
// 10,000 to 100,000 articles (10 is linear), then for each step whether it
// meets the aims: within 3 times the walk, and growth at most 11 (linear,
// with room for the caches the larger table no longer fits in). Each figure is the median of
// five runs, the runs of all steps and sizes interleaved at random so that
// a passing load on the machine does not weigh on one step alone.
//
//   build/default/bench/vx_bench_table_aff_liste

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RapportBench.h"
#include "bench/TableAffListeBench.vxd.h"
#include "database/tables/XiType.h"
#include "ui/lists/XiTableAffListe.h"

namespace {

using vx::TypeNoeudBench;

constexpr int kNiveaux = 10;
constexpr double kRapportVise = 3.0;
constexpr double kCroissanceVisee = 11.0;
constexpr int kChangements = 1000;
const int kTailles[] = {10'000, 100'000};

class TTableBench : public vx::Implements<vx::TXiTableAffListe_, vx::IXiType<TypeNoeudBench>> {
    using Base = vx::Implements<vx::TXiTableAffListe_, vx::IXiType<TypeNoeudBench>>;

public:
    TTableBench() : Base(&vx::TArticle<TypeNoeudBench>::DecrireArticle) {}

    bool AccepterArticle(std::uint32_t, const void*) override { return true; }
    int ComparerPourTri(const void* A, const void* B) override {
        const auto a = static_cast<const TypeNoeudBench*>(A)->Ordre;
        const auto b = static_cast<const TypeNoeudBench*>(B)->Ordre;
        return a < b ? -1 : a > b ? 1 : 0;
    }
    vx::TEnumerateurArticlesXi<TypeNoeudBench> GetEnumerator() const override {
        return vx::TEnumerateurArticlesXi<TypeNoeudBench>(*this);
    }
    vx::TArticle<TypeNoeudBench>* GetArticle(std::uint32_t ANumero,
                                             std::uint8_t AModeAbsent) const override {
        return static_cast<vx::TArticle<TypeNoeudBench>*>(
            TCustomXi::GetArticle(ANumero, AModeAbsent));
    }
};

// One table per size, built once, its rows computed, all expanded.
TTableBench& Table(int ANombre) {
    static std::map<int, TTableBench*> tables;
    TTableBench*& table = tables[ANombre];
    if (table) return *table;
    table = vx::Creer<TTableBench>();
    table->DefinirChampsArborescence(u"Pere", u"Deployable", u"Deploye", u"Rang", u"Visible");
    std::mt19937 alea(42);
    std::vector<std::vector<std::uint32_t>> niveaux(kNiveaux);
    const int parNiveau = ANombre / kNiveaux;
    for (int niveau = 0; niveau < kNiveaux; ++niveau)
        for (int i = 0; i < parNiveau; ++i) {
            TypeNoeudBench n;
            n.Ordre = static_cast<std::int32_t>(alea() % 1'000'000);
            if (niveau > 0) {
                const auto& peres = niveaux[niveau - 1];
                n.Pere = peres[alea() % peres.size()];
            }
            n.Deployable = niveau + 1 < kNiveaux;
            n.Deploye = n.Deployable;
            niveaux[niveau].push_back(table->Ajouter(&n));
        }
    table->RecalculerLignes();
    return *table;
}

void Parcours(benchmark::State& AEtat) {
    const vx::IXiType<TypeNoeudBench>& xi = Table(static_cast<int>(AEtat.range(0)));
    for (auto _ : AEtat) {
        std::int64_t somme = 0;
        for (vx::TArticle<TypeNoeudBench>* article : xi.GetEnumerator())
            somme += article->FContenu.Ordre + article->FContenu.Pere + article->FContenu.Deploye;
        benchmark::DoNotOptimize(somme);
    }
}

void ToutChanger(benchmark::State& AEtat, bool ADeployer) {
    TTableBench& table = Table(static_cast<int>(AEtat.range(0)));
    bool etat = false;
    vx::TNumerosXi numeros;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        table.ModifierDeploiementTous(!ADeployer, etat, numeros);
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(table.ModifierDeploiementTous(ADeployer, etat, numeros));
        benchmark::DoNotOptimize(table.GetIndexComparaison()->GetNombre());
    }
    table.ModifierDeploiementTous(true, etat, numeros);
}

void Deployer(benchmark::State& AEtat) {
    ToutChanger(AEtat, true);
}
void Replier(benchmark::State& AEtat) {
    ToutChanger(AEtat, false);
}

void Reconstruction(benchmark::State& AEtat) {
    TTableBench& table = Table(static_cast<int>(AEtat.range(0)));
    const vx::TNumerosXi numeros = table.GetNumerosArticles();
    std::mt19937 alea(7);
    TypeNoeudBench n;
    for (auto _ : AEtat) {
        for (int i = 0; i < kChangements; ++i) {
            const std::uint32_t numero = numeros[alea() % numeros.size()];
            table.LireArticle(numero, &n);
            n.Ordre = static_cast<std::int32_t>(alea() % 1'000'000);
            table.Modifier(numero, &n);
        }
        table.RecalculerLignes();
        benchmark::DoNotOptimize(table.GetIndexComparaison()->NumeroDeRang(1));
    }
}

const char* const kEtapes[] = {"deployer", "replier", "reconstruction"};

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    auto temps = [&](const std::string& AEtape, int ANombre) {
        return ARapport.Temps(AEtape + "/" + std::to_string(ANombre));
    };
    std::printf("\n%-16s %10s %12s %12s %10s %10s\n", "Step", "articles", "step ms", "walk ms",
                "step/walk", "growth");
    for (const char* etape : kEtapes)
        for (int nombre : kTailles) {
            const double t = temps(etape, nombre);
            const double parcours = temps("parcours", nombre);
            const double petit = temps(etape, kTailles[0]);
            if (t <= 0 || parcours <= 0) continue;
            std::printf("%-16s %10d %12.2f %12.3f %10.1f", etape, nombre, t, parcours,
                        t / parcours);
            if (nombre != kTailles[0] && petit > 0) std::printf(" %10.1f", t / petit);
            std::printf("\n");
        }
    std::printf("(medians; growth: the time at 100,000 over the time at 10,000; 10 is linear)\n");
    std::printf("\nAims: step/walk <= %.0f at each size, growth <= %.0f\n", kRapportVise,
                kCroissanceVisee);
    for (const char* etape : kEtapes) {
        bool rapport = true;
        for (int nombre : kTailles) {
            const double parcours = temps("parcours", nombre);
            rapport = rapport && parcours > 0 && temps(etape, nombre) <= kRapportVise * parcours;
        }
        const double petit = temps(etape, kTailles[0]);
        const bool croissance = petit > 0 && temps(etape, kTailles[1]) <= kCroissanceVisee * petit;
        std::printf("%-16s ratio %-6s growth %s\n", etape, rapport ? "MET" : "MISSED",
                    croissance ? "MET" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    using TFonction = void (*)(benchmark::State&);
    const std::pair<const char*, TFonction> fonctions[] = {{"parcours", Parcours},
                                                           {"deployer", Deployer},
                                                           {"replier", Replier},
                                                           {"reconstruction", Reconstruction}};
    for (const auto& [nom, fonction] : fonctions)
        benchmark::RegisterBenchmark(nom, fonction)
            ->Arg(kTailles[0])
            ->Arg(kTailles[1])
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    return vx::bench::ExecuterAvecResume(
        argc, argv, Resumer,
        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
