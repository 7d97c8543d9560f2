// The users table view over a base of 20,000 users grouped under a
// family's headings, two per user (40,000 user rows, 50 heading rows):
// the first Configurer, then Configurer again after one user changed,
// beside the same user rows built in a std::vector and ordered by
// std::stable_sort with the table's own comparison (login column, then the
// default order), in the same run.
//
//   build/default/bench/vx_bench_table_aff_utilisateurs

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BaseUtilisateursGroupesBench.h"
#include "RapportBench.h"
#include "UtilisateursBench.h"
#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"
#include "foundation/text/ConversionsTexte.h"

namespace {

using namespace vx;

constexpr int kUtilisateurs = 20000;
constexpr int kRubriques = 50;
constexpr double kRapportVise = 3.0;

struct TBaseBench : bench::TBaseUtilisateursGroupes {
    TBaseBench() : TBaseUtilisateursGroupes(kUtilisateurs, kRubriques, 2, false) {}
};

TBaseBench& Base() {
    static TBaseBench base;
    return base;
}

std::unique_ptr<TTableAffUtilisateur> NouvelleTable() {
    return std::make_unique<TTableAffUtilisateur>(RefPtr<IGestionBaseUtilisateurs>(Base().Gestion),
                                                  nullptr, ColUtilisateurIdentifiantConnexion);
}

void Configurer(benchmark::State& AEtat) {
    TBaseBench& base = Base();
    for (auto _ : AEtat) {
        auto table = NouvelleTable();
        table->Configurer(true, base.Famille, base.Famille);
        benchmark::DoNotOptimize(table->XiAff()->GetNombreArticles());
        AEtat.PauseTiming();
        table.reset();
        AEtat.ResumeTiming();
    }
}

void ReconfigurerApresUnChangement(benchmark::State& AEtat) {
    TBaseBench& base = Base();
    auto table = NouvelleTable();
    table->Configurer(true, base.Famille, base.Famille);
    TXiUtilisateur& utilisateurs = *base.Gestion->GetBaseUTI()->Utilisateur;
    int tour = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        TypeUtilisateur u;
        const std::uint32_t numero = base.Utilisateurs[kUtilisateurs / 2];
        utilisateurs.LireExistant(numero, u);
        u.Prenom = u"Prénom " + UIntToStr(static_cast<std::uint64_t>(++tour));
        utilisateurs.ModifierArticleCS(numero, u);
        AEtat.ResumeTiming();
        table->Configurer(true, base.Famille, base.Famille);
    }
}

// The same user rows, made from the same records, in a vector sorted with
// the table's comparison.
void VecteurTrie(benchmark::State& AEtat) {
    TBaseBench& base = Base();
    auto comparaison = NouvelleTable();
    for (auto _ : AEtat) {
        std::vector<TypeAffUtilisateur> lignes =
            bench::LignesTrieesCommeLaTable(base, *comparaison, 2 * kUtilisateurs);
        benchmark::DoNotOptimize(lignes.data());
    }
}

void Resumer(const bench::TRapportAvecResume& ARapport) {
    const double vecteur = ARapport.Temps("vecteur_trie");
    std::printf("\n%-28s %12s %10s\n", "Step", "ms", "x vector");
    for (const char* etape : {"configurer", "reconfigurer_un_changement", "vecteur_trie"}) {
        const double t = ARapport.Temps(etape);
        std::printf("%-28s %12.1f %10.2f\n", etape, t, vecteur > 0 ? t / vecteur : 0.0);
    }
    const double configurer = ARapport.Temps("configurer");
    std::printf("\nAim: configurer <= %.0f x vector: %s\n", kRapportVise,
                vecteur > 0 && configurer / vecteur <= kRapportVise ? "MET" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("configurer", Configurer)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("reconfigurer_un_changement", ReconfigurerApresUnChangement)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("vecteur_trie", VecteurTrie)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    return bench::ExecuterAvecResume(argc, argv, Resumer, {"--benchmark_repetitions=3"});
}
