// The tree list's table of nodes over a tree of 100,000 nodes on 10
// levels (each level a tenth of the nodes, every parent on the level above
// chosen at random), beside a plain tree (a vector of children per node)
// numbered again depth first after each step, in the same run:
//   - ajout: the whole tree added in one batch;
//   - deployer: every node expanded, from all folded;
//   - replier: every node folded, from all expanded;
//   - deplacements: 1,000 nodes moved, each into a node of the level
//     above, the tree numbered again after each move.
// Prints the times and the ratio of each step to the plain tree's.
//
//   build/default/bench/vx_bench_tree_tab_aff_list

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"

namespace {

// Must stay a multiple of kNiveaux, as the nodes are shared out equally: 10,000 on each level.
constexpr int kNoeuds = 100'000;
constexpr int kNiveaux = 10;
constexpr int kDeplacements = 1000;
// Used just for the note at the end of a summary line. The text "(over 3)" in Resumer repeats the
// value and must follow it.
constexpr double kRapportVise = 3.0;

// The shape of the tree: for each node (in adding order), its parent's
// place in that order (-1 at the top).
struct TForme {
    std::vector<int> Pere;
    std::vector<int> Niveau;
    // The moves: the node and its new parent (a node of the level above).
    std::vector<std::pair<int, int>> Deplacements;
};

// Built once and shared by both trees, so that they get the same nodes, the same child order and
// the same moves.
const TForme& Forme() {
    static const TForme forme = [] {
        TForme f;
        // The fixed seed gives the same tree on every run. The remainders are taken straight from
        // the generator, whose sequence the standard defines, whereas distributions may differ
        // between libraries.
        std::mt19937 alea(42);
        const int parNiveau = kNoeuds / kNiveaux;
        for (int niveau = 0; niveau < kNiveaux; ++niveau)
            for (int i = 0; i < parNiveau; ++i) {
                f.Niveau.push_back(niveau);
                // Level n fills places n * 10,000 onwards, so a node on level 2 draws its parent
                // from 10,000 to 19,999. A parent always comes before its children, and the
                // builders count on that when they look it up.
                f.Pere.push_back(niveau == 0 ? -1
                                             : (niveau - 1) * parNiveau +
                                                   static_cast<int>(alea() % parNiveau));
            }
        for (int i = 0; i < kDeplacements; ++i) {
            // From 1 to 9: a top-level node has no level above and is never moved.
            const int niveau = 1 + static_cast<int>(alea() % (kNiveaux - 1));
            const int noeud = niveau * parNiveau + static_cast<int>(alea() % parNiveau);
            // The new parent is on the level just above the node's own. Nodes therefore keep their
            // level through all the moves, and no node can land inside its own subtree, even when
            // it is moved several times.
            const int pere = (niveau - 1) * parNiveau + static_cast<int>(alea() % parNiveau);
            f.Deplacements.emplace_back(noeud, pere);
        }
        return f;
    }();
    return forme;
}

// --- The plain tree --------------------------------------------------------------------

struct TNoeudSimple {
    int Pere = -1;
    std::vector<int> Fils;
    bool Deploye = false;
    // Place in the depth-first order, counted from 1; folded nodes are numbered too.
    int Rang = 0;
    int Niveau = 0;
    bool Visible = false;
};

struct TArbreSimple {
    std::vector<TNoeudSimple> Noeuds;
    std::vector<int> Racines;
    // How many nodes are visible, counted afresh by Numeroter.
    int Lignes = 0;

    // Walks the tree depth first with its own stack, one frame per open list of children, and
    // rewrites rank, level and visibility of every node reached from Racines. If A is folded over
    // B and C follows A, the ranks are 1, 2, 3 but A and C alone are visible, so Lignes is 2.
    void Numeroter() {
        struct TCadre {
            // Points into Noeuds or Racines, neither of which changes size during the walk.
            const std::vector<int>* Fils;
            std::size_t Position;
            int Niveau;
            bool Montre;
        };
        std::vector<TCadre> pile{{&Racines, 0, 1, true}};
        int rang = 0;
        Lignes = 0;
        while (!pile.empty()) {
            TCadre& c = pile.back();
            // This list is done, so the walk returns to the parent's frame. An empty tree ends
            // here as well, on the first turn.
            if (c.Position >= c.Fils->size()) {
                pile.pop_back();
                continue;
            }
            // Position moves on before the children are pushed, so that the walk resumes at the
            // next sibling when this frame is on top again.
            TNoeudSimple& n = Noeuds[static_cast<std::size_t>((*c.Fils)[c.Position++])];
            n.Rang = ++rang;
            n.Niveau = c.Niveau;
            n.Visible = c.Montre;
            Lignes += n.Visible;
            // Children are shown if their parent is both shown and unfolded, so one folded node
            // hides its whole subtree. The push may reallocate the stack and leave c dangling; c
            // is read before that, to build the new frame, and not afterwards.
            if (!n.Fils.empty()) pile.push_back({&n.Fils, 0, c.Niveau + 1, c.Montre && n.Deploye});
        }
    }
    void ToutChanger(bool ADeployer) {
        // Nodes without children keep their flag as it was, since it has no effect on the
        // numbering.
        for (TNoeudSimple& n : Noeuds)
            if (!n.Fils.empty()) n.Deploye = ADeployer;
        Numeroter();
    }
    // APere must not be inside the subtree of ANoeud, or that subtree would be cut off from the
    // roots and no longer numbered. The moves made in Forme respect this.
    void Deplacer(int ANoeud, int APere) {
        std::vector<int>& ancien =
            Noeuds[static_cast<std::size_t>(ANoeud)].Pere < 0
                ? Racines
                : Noeuds[static_cast<std::size_t>(Noeuds[static_cast<std::size_t>(ANoeud)].Pere)]
                      .Fils;
        // Searches the old siblings in full. The node has to leave the old list before it joins
        // the new one: if both are the same list, it simply becomes the last child.
        std::erase(ancien, ANoeud);
        Noeuds[static_cast<std::size_t>(APere)].Fils.push_back(ANoeud);
        Noeuds[static_cast<std::size_t>(ANoeud)].Pere = APere;
        // Renumbers the whole tree after every single move, which is most of the cost of this
        // step.
        Numeroter();
    }
};

TArbreSimple ConstruireSimple() {
    const TForme& f = Forme();
    TArbreSimple a;
    // Sized up front, because children are added to nodes by index while the loop runs.
    a.Noeuds.resize(f.Pere.size());
    for (std::size_t i = 0; i < f.Pere.size(); ++i) {
        a.Noeuds[i].Pere = f.Pere[i];
        (f.Pere[i] < 0 ? a.Racines : a.Noeuds[static_cast<std::size_t>(f.Pere[i])].Fils)
            .push_back(static_cast<int>(i));
    }
    // Nodes start folded, so after this the visible rows are just the 10,000 at the top.
    a.Numeroter();
    return a;
}

// --- The table of nodes ----------------------------------------------------------------

struct TArbreTable {
    vx::Possede<vx::TTableAffTreeList> Table = vx::CreerPossede<vx::TTableAffTreeList>();
    // For each place in the adding order, the number the table gave to that node.
    std::vector<std::uint32_t> Numeros;
};

void Remplir(TArbreTable& AArbre) {
    const TForme& f = Forme();
    AArbre.Numeros.resize(f.Pere.size());
    // The whole tree goes in between this call and FinMiseAJour, as a single batch.
    AArbre.Table->DebutMiseAJour();
    for (std::size_t i = 0; i < f.Pere.size(); ++i) {
        // 0 stands for the top. Otherwise the parent's number is already known, as parents come
        // first in the adding order.
        const std::uint32_t pere =
            f.Pere[i] < 0 ? 0 : AArbre.Numeros[static_cast<std::size_t>(f.Pere[i])];
        AArbre.Numeros[i] =
            AArbre.Table->AjouterFils(pere, 3, vx::TypeTreeNode::DefaultTreeNode(u"n", nullptr));
    }
    AArbre.Table->FinMiseAJour();
}

void ToutChanger(vx::TTableAffTreeList& ATable, bool ADeployer) {
    // The call needs these two arguments; their contents aren't used here.
    bool etat = false;
    vx::TNumerosXi numeros;
    ATable.ModifierDeploiementTous(ADeployer, etat, numeros);
}

// --- Steps -----------------------------------------------------------------------------

void AjoutArbre(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // The empty table is made, and the full one destroyed, while the clock is stopped, so the
        // filling alone is timed.
        auto arbre = std::make_unique<TArbreTable>();
        AEtat.ResumeTiming();
        Remplir(*arbre);
        // Asking for the row count inside the timed part includes any work the table may have put
        // off until then.
        benchmark::DoNotOptimize(arbre->Table->GetNombreLignes());
        AEtat.PauseTiming();
        arbre.reset();
        AEtat.ResumeTiming();
    }
}

void AjoutSimple(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TArbreSimple a = ConstruireSimple();
        benchmark::DoNotOptimize(a.Lignes);
        AEtat.PauseTiming();
        // Frees the nodes while the clock is stopped; otherwise the destruction at the end of the
        // iteration would be timed.
        a = {};
        AEtat.ResumeTiming();
    }
}

void DeploiementArbre(benchmark::State& AEtat, bool ADeployer) {
    TArbreTable arbre;
    Remplir(arbre);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Puts the tree in the opposite state first, off the clock, so that the timed call has
        // every parent to change and not a tree already in the wanted state.
        ToutChanger(*arbre.Table, !ADeployer);
        AEtat.ResumeTiming();
        ToutChanger(*arbre.Table, ADeployer);
        benchmark::DoNotOptimize(arbre.Table->GetNombreLignes());
    }
}

void DeploiementSimple(benchmark::State& AEtat, bool ADeployer) {
    TArbreSimple a = ConstruireSimple();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        a.ToutChanger(!ADeployer);
        AEtat.ResumeTiming();
        a.ToutChanger(ADeployer);
        benchmark::DoNotOptimize(a.Lignes);
    }
}

// These four wrappers fix the direction, giving functions of one argument that fit the table in
// main.
void DeplierArbre(benchmark::State& AEtat) {
    DeploiementArbre(AEtat, true);
}
void ReplierArbre(benchmark::State& AEtat) {
    DeploiementArbre(AEtat, false);
}
void DeplierSimple(benchmark::State& AEtat) {
    DeploiementSimple(AEtat, true);
}
void ReplierSimple(benchmark::State& AEtat) {
    DeploiementSimple(AEtat, false);
}

void DeplacementsArbre(benchmark::State& AEtat) {
    std::unique_ptr<TArbreTable> arbre;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Moves change the tree, so each run starts from a new one. Assigning it also destroys the
        // tree of the previous run, here with the clock stopped.
        arbre = std::make_unique<TArbreTable>();
        Remplir(*arbre);
        // With every node unfolded, all 100,000 rows are visible and the moves act on the longest
        // list.
        ToutChanger(*arbre->Table, true);
        AEtat.ResumeTiming();
        // The moves aren't wrapped in a batch, unlike the filling, so that the table answers for
        // each one separately.
        for (const auto& [noeud, pere] : Forme().Deplacements)
            arbre->Table->DeplacerNoeud(arbre->Numeros[static_cast<std::size_t>(noeud)],
                                        arbre->Numeros[static_cast<std::size_t>(pere)], 2);
        benchmark::DoNotOptimize(arbre->Table->GetNombreLignes());
    }
}

void DeplacementsSimple(benchmark::State& AEtat) {
    TArbreSimple a;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        a = ConstruireSimple();
        a.ToutChanger(true);
        AEtat.ResumeTiming();
        // 1,000 moves, each numbering 100,000 nodes again: about 100 million node visits per run.
        for (const auto& [noeud, pere] : Forme().Deplacements) a.Deplacer(noeud, pere);
        benchmark::DoNotOptimize(a.Lignes);
    }
}

// Joined to "_arbre" and "_simple", these must give the names registered in main.
const char* const kEtapes[] = {"ajout", "deployer", "replier", "deplacements"};

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\n%-14s %12s %12s %10s\n", "Step", "tree ms", "plain ms", "ratio");
    for (const char* etape : kEtapes) {
        const double arbre = ARapport.Temps(std::string(etape) + "_arbre");
        const double simple = ARapport.Temps(std::string(etape) + "_simple");
        // A step missing one of its two times, for instance when a filter excluded it, gets no
        // line.
        if (arbre <= 0 || simple <= 0) continue;
        // 30 ms against 12 ms prints 2.5 and no note; 40 ms against 12 ms prints 3.3 and the note.
        std::printf("%-14s %12.2f %12.2f %10.1f %s\n", etape, arbre, simple, arbre / simple,
                    arbre <= kRapportVise * simple ? "" : "(over 3)");
    }
    std::printf("(medians over %d nodes on %d levels; %d moves)\n", kNoeuds, kNiveaux,
                kDeplacements);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, before any tree is allocated.
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    using TFonction = void (*)(benchmark::State&);
    const std::pair<const char*, TFonction> fonctions[] = {
        {"ajout_arbre", AjoutArbre},
        {"ajout_simple", AjoutSimple},
        {"deployer_arbre", DeplierArbre},
        {"deployer_simple", DeplierSimple},
        {"replier_arbre", ReplierArbre},
        {"replier_simple", ReplierSimple},
        {"deplacements_arbre", DeplacementsArbre},
        {"deplacements_simple", DeplacementsSimple}};
    // One iteration per run, because an iteration is long and its untimed preparation can cost
    // more than the step itself. The three repetitions requested below supply the values for the
    // medians. Real time is reported instead of CPU time.
    for (const auto& [nom, fonction] : fonctions)
        benchmark::RegisterBenchmark(nom, fonction)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    return vx::bench::ExecuterAvecResume(argc, argv, Resumer, {"--benchmark_repetitions=3"});
}
