// The tree list control over 100,000 nodes on 10 levels (four top-level
// nodes of four children, then three children a node, breadth first, the
// tenth level filled up to the count), beside a QTreeWidget holding the same nodes, in the
// same run, both 800 x 600 and shown:
// - unfold every node (the tree folded before each run);
// - paint one screen of the unfolded tree;
// - fold every node (the tree unfolded before each run).
// The summary prints each step's ratio tree list / QTreeWidget. Aim: 1.5.
//   build/default/bench/vx_bench_treeview_liste

#include <benchmark/benchmark.h>

#include <QTreeWidget>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench/ExecutionQt.h"
#include "bench/PeintureBench.h"
#include "bench/RapportBench.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::bench {

namespace {

constexpr int kNoeuds = 100000;
constexpr int kNiveaux = 10;
// Also the row count expected by BM_ArbreReplierTout once everything is folded.
constexpr int kRacines = 4;
constexpr int kLargeur = 800;
constexpr int kHauteur = 600;
constexpr double kRapportVise = 1.5;

// The shape of the tree, breadth first: each node's parent (-1 at the top).
std::vector<int> FormeArbre() {
    // A queue of nodes waiting for children makes the order breadth first, with parents always
    // ahead of their children. Levels 1 to 9 hold 4, 16, 48 and so on up to 34,992 nodes, 52,484
    // in all, which leaves 47,516 for the tenth.
    std::vector<int> peres;
    // Runs parallel to peres; needed only while building, to know when to stop going deeper.
    std::vector<int> niveaux;
    std::deque<int> aRemplir;
    for (int i = 0; i < kRacines; ++i) {
        peres.push_back(-1);
        niveaux.push_back(1);
        aRemplir.push_back(static_cast<int>(peres.size()) - 1);
    }
    while (!aRemplir.empty() && static_cast<int>(peres.size()) < kNoeuds) {
        const int pere = aRemplir.front();
        aRemplir.pop_front();
        // Nodes of the last level are taken off the queue without children. This is what would end
        // the loop if kNoeuds were more than the levels can hold.
        if (niveaux[pere] >= kNiveaux) continue;
        const int fils = niveaux[pere] == 1 ? 4 : 3;
        // The count is tested again for each child, so the last family may be cut short: here it
        // gets two children instead of three.
        for (int i = 0; i < fils && static_cast<int>(peres.size()) < kNoeuds; ++i) {
            peres.push_back(pere);
            niveaux.push_back(niveaux[pere] + 1);
            aRemplir.push_back(static_cast<int>(peres.size()) - 1);
        }
    }
    return peres;
}

// One shape for both controls, computed on first use.
const std::vector<int>& Forme() {
    static const std::vector<int> forme = FormeArbre();
    return forme;
}

struct TArbreBench {
    TForm Fiche{nullptr};
    // Made with the form as constructor argument and not deleted here.
    TVXTreeviewListe* Arbre;

    TArbreBench() : Arbre(new TVXTreeviewListe(&Fiche)) {
        Fiche.SetBounds(0, 0, kLargeur, kHauteur);
        Arbre->SetParent(&Fiche);
        Arbre->SetBounds(0, 0, kLargeur, kHauteur);
        const std::vector<int>& forme = Forme();
        std::vector<std::uint32_t> numeros(forme.size());
        // All nodes are added between DebutMaj and FinMaj, as one update.
        Arbre->DebutMaj();
        for (std::size_t i = 0; i < forme.size(); ++i) {
            TypeTreeNode n =
                TypeTreeNode::DefaultTreeNode(u"Noeud " + IntToStr(static_cast<int>(i)), nullptr);
            // Check options are set on each node because the Qt items carry a check state too, so
            // both sides have comparable content to paint.
            n.SetCheckOpts(false, ncCheck, 0, -1);
            // 0 is passed as the parent of a top-level node. The other parents have a smaller
            // index, so their numbers are already stored.
            numeros[i] = Arbre->AjouterNoeudFils(forme[i] < 0 ? 0 : numeros[forme[i]], n);
        }
        Arbre->FinMaj();
        Fiche.Show();
        Arbre->HandleNeeded();
    }
    void Deployer(bool ADeployer) {
        // Folding goes straight to the control's table of nodes. The two extra arguments are
        // required by the call and not read afterwards.
        TTableAffTreeList& t = Arbre->Arbre();
        bool etat = false;
        TNumerosXi numeros;
        t.ModifierDeploiementTous(ADeployer, etat, numeros);
    }
    void Peindre() { PeindreTout(*Arbre); }
};

struct TQtBench {
    QTreeWidget Arbre;

    TQtBench() {
        Arbre.setHeaderHidden(true);
        Arbre.resize(kLargeur, kHauteur);
        const std::vector<int>& forme = Forme();
        std::vector<QTreeWidgetItem*> items(forme.size());
        for (std::size_t i = 0; i < forme.size(); ++i) {
            // Building an item with its parent inserts it and hands it over to the tree, which is
            // why the items aren't deleted here.
            auto* item =
                forme[i] < 0 ? new QTreeWidgetItem(&Arbre) : new QTreeWidgetItem(items[forme[i]]);
            item->setText(0, QStringLiteral("Noeud %1").arg(i));
            // Setting a state, even unchecked, is what makes Qt draw a check box.
            item->setCheckState(0, Qt::Unchecked);
            items[i] = item;
        }
        Arbre.show();
    }
    // Renders the viewport into a pixmap, which leaves out the frame and the scroll bars.
    void Peindre() { benchmark::DoNotOptimize(Arbre.viewport()->grab()); }
};

// Made once and left at exit: they would go after the Qt application.
TArbreBench& Arbre() {
    // Created on the first call, from inside a benchmark and not during static initialization: a
    // Qt widget needs the application object to exist first.
    static TArbreBench* arbre = new TArbreBench;
    return *arbre;
}

TQtBench& Qt() {
    static TQtBench* qt = new TQtBench;
    return *qt;
}

// All benchmarks of one side share the same control, so each sets the state it starts from instead
// of trusting what the one before left.
void BM_ArbreDeplierTout(benchmark::State& AEtat) {
    TArbreBench& a = Arbre();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        a.Deployer(false);
        AEtat.ResumeTiming();
        a.Deployer(true);
    }
    // Fully unfolded, the grid must have one row per node. A failed check marks the benchmark as
    // in error, so a partial unfolding isn't reported as a fast one.
    if (a.Arbre->Grille()->RowCount() != kNoeuds) AEtat.SkipWithError("not every node shown");
}

void BM_QtDeplierTout(benchmark::State& AEtat) {
    TQtBench& q = Qt();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        q.Arbre.collapseAll();
        AEtat.ResumeTiming();
        q.Arbre.expandAll();
    }
}

void BM_ArbrePeindre(benchmark::State& AEtat) {
    TArbreBench& a = Arbre();
    // Done once before the loop, so the painting is over the full 100,000 rows, of which one
    // screen is drawn.
    a.Deployer(true);
    for (auto _ : AEtat) a.Peindre();
}

void BM_QtPeindre(benchmark::State& AEtat) {
    TQtBench& q = Qt();
    q.Arbre.expandAll();
    for (auto _ : AEtat) q.Peindre();
}

void BM_ArbreReplierTout(benchmark::State& AEtat) {
    TArbreBench& a = Arbre();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        a.Deployer(true);
        AEtat.ResumeTiming();
        a.Deployer(false);
    }
    // With everything folded, the four top-level nodes are the rows left.
    if (a.Arbre->Grille()->RowCount() != kRacines) AEtat.SkipWithError("not folded");
}

void BM_QtReplierTout(benchmark::State& AEtat) {
    TQtBench& q = Qt();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        q.Arbre.expandAll();
        AEtat.ResumeTiming();
        q.Arbre.collapseAll();
    }
}

// Folding and unfolding are held to five iterations because each one also pays for an untimed
// reset of the whole tree. Painting needs no reset, so the library chooses its count.
BENCHMARK(BM_ArbreDeplierTout)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QtDeplierTout)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArbrePeindre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPeindre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArbreReplierTout)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QtReplierTout)->Unit(benchmark::kMillisecond)->Iterations(5);

void Resumer(const TRapportAvecResume& ARapport) {
    std::printf("\nTree list against QTreeWidget, %d nodes on %d levels (aim x%.1f):\n",
                static_cast<int>(Forme().size()), kNiveaux, kRapportVise);
    struct TPaire {
        const char* Libelle;
        const char* Arbre;
        const char* Qt;
    };
    // The names are those of the benchmark functions, which is how the results are found; renaming
    // a function means changing it here too.
    const TPaire paires[] = {{"unfold all", "BM_ArbreDeplierTout", "BM_QtDeplierTout"},
                             {"paint a screen", "BM_ArbrePeindre", "BM_QtPeindre"},
                             {"fold all", "BM_ArbreReplierTout", "BM_QtReplierTout"}};
    for (const TPaire& p : paires) {
        const double arbre = ARapport.Temps(p.Arbre);
        const double qt = ARapport.Temps(p.Qt);
        // Both times are needed for a ratio; this also covers a benchmark stopped by one of the
        // row count checks.
        if (arbre <= 0 || qt <= 0) {
            std::printf("%-16s not measured (see the run's error)\n", p.Libelle);
            continue;
        }
        // 30 ms against 20 ms gives 1.50, which still meets the aim; anything above is marked as
        // missed.
        const double rapport = arbre / qt;
        std::printf("%-16s tree list %9.2f ms, QTreeWidget %9.2f ms, x%.2f%s\n", p.Libelle, arbre,
                    qt, rapport, rapport > kRapportVise ? "  MISSED" : "");
    }
}

}  // namespace

}  // namespace vx::bench

int main(int argc, char** argv) {
    // Runs through the Qt version of the launcher, since both controls are widgets shown on
    // screen.
    return vx::bench::ExecuterAvecQt(argc, argv, vx::bench::Resumer);
}
