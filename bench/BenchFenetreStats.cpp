// The statistics window a list shows beside itself (Qt offscreen, 96 DPI):
// a selection of 3,000 cells over three columns (a number, a town among
// twelve, a number on three levels) and 10,000 cells of one column, each
// time the figures computed again with the window refreshed and painted
// whole (both pages, the pie with its labels), then the window painted
// again with nothing changed. Aim: each within one 16 ms frame.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ExecutionQt.h"
#include "bench/RapportBench.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/listviews/statistiques/SkinListeStats.h"
#include "ui/listviews/tests/StatistiquesEssai.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Onglets.h"

namespace vx::bench {

namespace {

constexpr double kTrameMs = 16.0;

const char16_t* const kVilles[] = {u"Lyon",     u"Paris",       u"Nantes", u"Lille",
                                   u"Rennes",   u"Montpellier", u"Nice",   u"Brest",
                                   u"Toulouse", u"Strasbourg",  u"Dijon",  u"Caen"};

// ALignes rows of the three columns, or of the first one alone.
std::vector<TypeInfosCell> Cellules(std::int32_t ALignes, bool ATroisColonnes) {
    std::vector<TypeInfosCell> cellules;
    for (std::int32_t y = 1; y <= ALignes; ++y) {
        cellules.push_back(tests::Nombre(y * 1.5, 0, y));
        if (!ATroisColonnes) continue;
        cellules.push_back(tests::Texte(kVilles[(y * 7) % 12], 1, y));
        cellules.push_back(tests::Nombre(y % 17, 2, y, 1 + y % 3));
    }
    return cellules;
}

// The window on a shown form, over a source of three columns.
struct TFenetre {
    std::unique_ptr<TForm> Forme;
    RefPtr<tests::TSourceStatsEssai> Source{vx::Creer<tests::TSourceStatsEssai>()};
    TFormSkinListeStats* Fenetre = nullptr;

    TFenetre() {
        DefinirDpi(96);
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(0, 0, 900, 600);
        Source->AjouterColonne(u"Note", u"Note");
        Source->AjouterColonne(u"Ville", u"Ville");
        Source->AjouterColonne(u"Bonus", u"Bonus");
        Source->NomTri1 = u"Ville";
        Forme->Show();
        Fenetre =
            CreerVXForm<TFormSkinListeStats>(Forme.get(), RefPtr<IDataSourceListe>(Source.get()));
        Fenetre->GetFiche()->show();
        QApplication::processEvents();
    }
    ~TFenetre() {
        Fenetre->Liberer();
        Forme.reset();
        QApplication::processEvents();
        DefinirDpi(0);
    }
    // The figures of these cells, the window refreshed.
    void Selectionner(const std::vector<TypeInfosCell>& ACellules) {
        Source->Selectionner(ACellules);
        Fenetre->Actualiser();
    }
    // Paints the whole window, its pages and their controls, as a frame.
    void Peindre() { benchmark::DoNotOptimize(Fenetre->GetFiche()->grab()); }
    // Makes the pie page the shown one.
    void MontrerGraphe() {
        Fenetre->PageCtrlStats->SetActivePageIndex(1);
        QApplication::processEvents();
    }
};

void BM_StatsSelectionEtPeinture(benchmark::State& AEtat) {
    TFenetre f;
    const bool troisColonnes = AEtat.range(0) == 0;
    const std::vector<TypeInfosCell> cellules =
        Cellules(troisColonnes ? 1000 : 10000, troisColonnes);
    for (auto _ : AEtat) {
        f.Selectionner(cellules);
        f.Peindre();
    }
}
BENCHMARK(BM_StatsSelectionEtPeinture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StatsPeinture(benchmark::State& AEtat) {
    TFenetre f;
    f.Selectionner(Cellules(1000, true));
    if (AEtat.range(0) == 1) f.MontrerGraphe();
    for (auto _ : AEtat) f.Peindre();
}
BENCHMARK(BM_StatsPeinture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Resumer(const TRapportAvecResume& ARapport) {
    std::printf("\nThe statistics window against one frame of %.0f ms:\n", kTrameMs);
    const struct {
        const char* Nom;
        const char* Libelle;
    } lignes[] = {
        {"BM_StatsSelectionEtPeinture/0", "3,000 cells selected, computed and painted"},
        {"BM_StatsSelectionEtPeinture/1", "10,000 cells of one column, computed and painted"},
        {"BM_StatsPeinture/0", "painted again, numeric page"},
        {"BM_StatsPeinture/1", "painted again, pie page"},
    };
    for (const auto& l : lignes) {
        const double ms = ARapport.Temps(l.Nom);
        std::printf("%-52s %7.2f ms  %.2f frame(s)%s\n", l.Libelle, ms, ms / kTrameMs,
                    ms > kTrameMs ? "  MISSED" : "");
    }
}

}  // namespace

}  // namespace vx::bench

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecQt(argc, argv, vx::bench::Resumer);
}
