// The window layer's painting and building costs, in one run (Qt offscreen):
// - a full-HD control of 864 text cells (36 × 24, each drawn with DrawText
//   when it meets the box being painted) repainted whole, against a 120 × 20
//   region of it (aim: at most 5 % of the whole);
// - a one-row scroll of a full-HD list of 20-pixel rows against its full
//   repaint;
// - panels added one by one to a panel, without and with windows: the
//   fourth thousand against the first (aim: linear, at most 1.2 times).
//   build/default/bench/vx_bench_fenetres

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/ExecutionQt.h"
#include "foundation/text/Format.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace {

constexpr int kLargeur = 1920;
constexpr int kHauteur = 1080;
constexpr int kColonnes = 36;
constexpr int kLignes = 24;
constexpr int kHauteurLigne = 20;

// 864 cells of text; only those that meet the box are drawn.
class TCellules : public vx::TCustomControl {
public:
    using vx::TCustomControl::TCustomControl;

protected:
    void Paint() override {
        vx::TCanvas& c = *Canvas();
        const vx::TRect zone = c.ClipRect();
        const int l = kLargeur / kColonnes, h = kHauteur / kLignes;
        c.Brush.Color = vx::clWindow;
        c.FillRect(zone);
        c.Brush.Style = vx::bsClear;
        c.Font.SetName(u"Arial");
        c.Font.SetSize(9);
        for (int y = zone.Top / h; y < kLignes && y * h < zone.Bottom; ++y)
            for (int x = zone.Left / l; x < kColonnes && x * l < zone.Right; ++x) {
                vx::TRect r{x * l, y * h, (x + 1) * l, (y + 1) * h};
                c.DrawText(vx::Format(u"Cellule %0:d", {y * kColonnes + x}), r,
                           vx::DT_SINGLELINE | vx::DT_VCENTER | vx::DT_END_ELLIPSIS);
            }
    }
};

// Rows of text from Premiere on; only those that meet the box are drawn.
class TListe : public vx::TCustomControl {
public:
    using vx::TCustomControl::TCustomControl;
    int Premiere = 0;

protected:
    void Paint() override {
        vx::TCanvas& c = *Canvas();
        const vx::TRect zone = c.ClipRect();
        c.Brush.Color = vx::clWindow;
        c.FillRect(zone);
        c.Brush.Style = vx::bsClear;
        c.Font.SetName(u"Arial");
        c.Font.SetSize(9);
        for (int y = zone.Top / kHauteurLigne * kHauteurLigne; y < zone.Bottom;
             y += kHauteurLigne) {
            vx::TRect r{0, y, kLargeur, y + kHauteurLigne};
            c.DrawText(
                vx::Format(u"Ligne %0:d du journal des opérations", {Premiere + y / kHauteurLigne}),
                r, vx::DT_SINGLELINE | vx::DT_VCENTER);
        }
    }
};

template <class T>
struct TEssai {
    vx::TForm Forme{nullptr};
    T* Controle;
    TEssai() : Controle(new T(&Forme)) {
        Forme.SetBounds(0, 0, kLargeur, kHauteur);
        Controle->SetParent(&Forme);
        Controle->SetBounds(0, 0, kLargeur, kHauteur);
        Controle->HandleNeeded();
        Controle->PeindreSurface();
    }
};

void BM_RepeintureComplete(benchmark::State& AEtat) {
    TEssai<TCellules> e;
    for (auto _ : AEtat) {
        e.Controle->Invalidate();
        e.Controle->PeindreSurface();
    }
}

void BM_RepeintureZone120x20(benchmark::State& AEtat) {
    TEssai<TCellules> e;
    const vx::TRect zone{900, 500, 1020, 520};
    for (auto _ : AEtat) {
        e.Controle->InvalidateRect(&zone);
        e.Controle->PeindreSurface();
    }
}

void BM_ListeRepeintureComplete(benchmark::State& AEtat) {
    TEssai<TListe> e;
    for (auto _ : AEtat) {
        ++e.Controle->Premiere;
        e.Controle->Invalidate();
        e.Controle->PeindreSurface();
    }
}

void BM_ListeDefilementUneLigne(benchmark::State& AEtat) {
    TEssai<TListe> e;
    for (auto _ : AEtat) {
        ++e.Controle->Premiere;
        e.Controle->ScrollWindow(0, -kHauteurLigne);
        e.Controle->PeindreSurface();
    }
}

// A thousand panels added to a panel that holds AEtat.range(0) already,
// placed by hand in a grid, the panel with a window when AEtat.range(1).
void BM_AjoutMilleEnfants(benchmark::State& AEtat) {
    const int deja = static_cast<int>(AEtat.range(0));
    const bool avecFenetres = AEtat.range(1) != 0;
    auto ajouter = [](vx::TForm& AForme, vx::TPanel* AParent, int ADebut, int AFin) {
        for (int i = ADebut; i < AFin; ++i) {
            auto* p = new vx::TPanel(&AForme);
            p->SetParent(AParent);
            p->SetBounds(i % 80 * 24, i / 80 * 20, 22, 18);
        }
    };
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto forme = std::make_unique<vx::TForm>(nullptr);
        forme->SetBounds(0, 0, kLargeur, kHauteur);
        auto* parent = new vx::TPanel(forme.get());
        parent->SetParent(forme.get());
        parent->SetAlign(vx::alClient);
        if (avecFenetres) parent->HandleNeeded();
        ajouter(*forme, parent, 0, deja);
        AEtat.ResumeTiming();
        ajouter(*forme, parent, deja, deja + 1000);
        AEtat.PauseTiming();
        forme.reset();
        AEtat.ResumeTiming();
    }
}

BENCHMARK(BM_RepeintureComplete)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepeintureZone120x20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListeRepeintureComplete)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListeDefilementUneLigne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AjoutMilleEnfants)
    ->ArgsProduct({{0, 3000}, {0, 1}})
    ->ArgNames({"deja", "fenetres"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The ratios the run ends with, and the aims beside them.
void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    // AVise 0: no aim, the ratio only.
    auto rapport = [&](const char* ANom, const char* AReference, double AVise) {
        const double t = ARapport.Temps(ANom), r = ARapport.Temps(AReference);
        if (t <= 0 || r <= 0) return;
        const double q = t / r;
        std::printf("%s / %s: %.3f", ANom, AReference, q);
        if (AVise > 0) std::printf(" (aim <= %.2f)%s", AVise, q > AVise ? "  MISSED" : "");
        std::printf("\n");
    };
    std::printf("\n");
    rapport("BM_RepeintureZone120x20", "BM_RepeintureComplete", 0.05);
    rapport("BM_ListeDefilementUneLigne", "BM_ListeRepeintureComplete", 0);
    rapport("BM_AjoutMilleEnfants/deja:3000/fenetres:0", "BM_AjoutMilleEnfants/deja:0/fenetres:0",
            1.2);
    rapport("BM_AjoutMilleEnfants/deja:3000/fenetres:1", "BM_AjoutMilleEnfants/deja:0/fenetres:1",
            1.2);
}

}  // namespace

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecQt(argc, argv, Resumer);
}
