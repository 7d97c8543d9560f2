// A scrolled frame of the HTML viewer beside the engine's own painting of
// the same visible rectangle, in one run. The viewer (800 × 600, real
// fonts, Qt offscreen) shows the ten thousand paragraphs or the
// two-thousand-row table of vx_bench_html; an iteration is one wheel
// notch down and the repaint of the window, as a user's scroll costs it:
// most notches copy the band the viewer drew around the view, one in
// about 75 (a visible height of 8-pixel steps) draws the band again; each
// run is 600 notches, so that eight band drawings count in the average.
// The worst frame, a move of two visible heights (every frame draws the
// band), is timed apart. Beside it, the
// bare Draw of the document into an 800 × 600 bitmap through the canvas
// host, moved up by the same position, without and with the bitmap given
// as the zone that shows (so that the draws after the first step over
// what lies above it). Each at the top of the document and at its middle. The summary gives ms per
// frame and the ratio (aim: a frame within 16 ms, the viewer at most 1.5 times the bare draw).
//   build/default/bench/vx_bench_visionneuse

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWheelEvent>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "bench/SourcesHtml.h"
#include "foundation/text/Utf.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace {

constexpr int kLargeur = 800;
constexpr int kHauteur = 600;
constexpr int kParagraphes = 10'000;
constexpr int kLignesTable = 2'000;

enum TypeDocument { tdParagraphes, tdTable };

vx::String Source(TypeDocument ADocument) {
    return vx::Utf8VersUtf16(ADocument == tdParagraphes ? vx::bench::SourceParagraphes(kParagraphes)
                                                        : vx::bench::SourceTable(kLignesTable));
}

// The position of the view: the top, or the middle of the document.
int Position(const vx::TVXCustomHTMLViewer& AV, bool AMilieu) {
    auto& v = const_cast<vx::TVXCustomHTMLViewer&>(AV);
    return AMilieu ? v.VertScrollBar().PositionMax() / 2 : 0;
}

void Molette(QWidget* AW, int ADelta) {
    const QPoint p(kLargeur / 2, kHauteur / 2);
    QWheelEvent e(p, AW->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(AW, &e);
}

void BM_Visionneuse(benchmark::State& AEtat, TypeDocument ADocument, bool AMilieu, bool ASaut) {
    vx::TForm forme(nullptr);
    forme.BorderStyle = vx::bsNone;
    forme.SetBounds(0, 0, kLargeur, kHauteur);
    auto* v = new vx::TVXHTMLViewer(&forme);
    v->SetParent(&forme);
    v->SetBounds(0, 0, kLargeur, kHauteur);
    forme.Show();
    v->SetHTMLString(Source(ADocument));
    v->DefinirPosition(Position(*v, AMilieu));
    v->Update();
    QApplication::processEvents();
    const int depart = v->VertScrollBar().Position();
    for (auto _ : AEtat) {
        if (v->VertScrollBar().Position() == v->VertScrollBar().PositionMax()) {
            AEtat.PauseTiming();
            v->DefinirPosition(depart);
            v->Update();
            AEtat.ResumeTiming();
        }
        if (ASaut)
            v->DefinirPosition(v->VertScrollBar().Position() + 2 * kHauteur);
        else
            Molette(v->Widget(), -120);
        v->Update();
    }
    AEtat.counters["position_px"] = v->VertScrollBar().Position();
    AEtat.counters["document_px"] = v->VertScrollBar().Range();
}

void BM_DessinNu(benchmark::State& AEtat, TypeDocument ADocument, bool AMilieu, bool AZone) {
    // The viewer gives the document's layout width and the position.
    vx::TForm forme(nullptr);
    forme.BorderStyle = vx::bsNone;
    forme.SetBounds(0, 0, kLargeur, kHauteur);
    auto* v = new vx::TVXHTMLViewer(&forme);
    v->SetParent(&forme);
    v->SetBounds(0, 0, kLargeur, kHauteur);
    v->SetHTMLString(Source(ADocument));
    const int position = Position(*v, AMilieu);
    const int largeur = kLargeur - v->GetScrollBarWidth();

    vx::TBitmap bitmap(largeur, kHauteur);
    vx::THoteCanvas hote(bitmap.Canvas());
    // With the zone, the host tells the document the bitmap is all that
    // shows: the draws after the first step over what lies above it.
    if (AZone) hote.DefinirZonePeinte({0, 0, largeur, kHauteur});
    vx::THtmlDocument document(&hote);
    document.SetHTMLString(Source(ADocument));
    document.PrepareDocument();
    document.SetDefaultFont(v->Font().Name(), v->Font().Size(), v->Font().Style());
    vx::TypeDrawErrors erreurs;
    const vx::TRect visible{0, -position, largeur, kHauteur};
    // Drawn once before the timing, as the viewer is: what a frame costs
    // once the document is shown.
    document.Draw(visible, {vx::doViewerMode}, erreurs);
    for (auto _ : AEtat) {
        vx::TRect r = document.Draw(visible, {vx::doViewerMode}, erreurs);
        benchmark::DoNotOptimize(r);
    }
    AEtat.counters["position_px"] = position;
    AEtat.counters["noeuds_repris"] = document.NoeudsRepris();
}

struct TCas {
    const char* Nom;
    TypeDocument Document;
    bool Milieu;
};
constexpr TCas kCas[] = {{"ParagraphesHaut", tdParagraphes, false},
                         {"ParagraphesMilieu", tdParagraphes, true},
                         {"TableHaut", tdTable, false},
                         {"TableMilieu", tdTable, true}};

void Enregistrer() {
    for (const TCas& c : kCas) {
        benchmark::RegisterBenchmark((std::string("BM_Visionneuse") + c.Nom).c_str(),
                                     BM_Visionneuse, c.Document, c.Milieu, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(600);
        benchmark::RegisterBenchmark((std::string("BM_VisionneuseSaut") + c.Nom).c_str(),
                                     BM_Visionneuse, c.Document, c.Milieu, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark((std::string("BM_DessinNu") + c.Nom).c_str(), BM_DessinNu,
                                     c.Document, c.Milieu, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_DessinNuZone") + c.Nom).c_str(), BM_DessinNu,
                                     c.Document, c.Milieu, true)
            ->Unit(benchmark::kMillisecond);
    }
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\n%-20s %10s %10s %10s %8s %8s %10s %8s\n", "800 x 600", "notch ms", "redraw ms",
                "bare Draw", "ratio", "worst", "zone Draw", "worst/z");
    for (const TCas& c : kCas) {
        const double vue = ARapport.Temps(std::string("BM_Visionneuse") + c.Nom);
        const double saut = ARapport.Temps(std::string("BM_VisionneuseSaut") + c.Nom);
        const double nu = ARapport.Temps(std::string("BM_DessinNu") + c.Nom);
        const double zone = ARapport.Temps(std::string("BM_DessinNuZone") + c.Nom);
        if (vue <= 0 || nu <= 0) continue;
        std::printf("%-20s %10.2f %10.2f %10.2f %8.2f %8.2f %10.2f %8.2f%s%s\n", c.Nom, vue, saut,
                    nu, vue / nu, saut / nu, zone, zone > 0 ? saut / zone : 0.0,
                    vue > 16 ? "  (notch above 16 ms)" : "", vue / nu > 1.5 ? "  (above 1.5)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vx::ActiverPixelsPhysiques();
    QApplication application(argc, argv);
    vx::InscrirePolicesSubstitution();
    Enregistrer();
    return vx::bench::ExecuterAvecResume(argc, argv, Resumer, {"--benchmark_repetitions=5"});
}
