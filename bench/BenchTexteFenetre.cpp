// One-line DrawText calls with an end ellipsis into a 1920 × 1080 image,
// beside QPainter::drawText of the same strings, in one run: µs per call
// and the ratio (aim: within 1.5 times). The strings are ten thousand
// labels of list cells, about half of them too long for their 160-pixel
// cell; Qt draws them uncut, so the ratio also holds the measure and the
// cut.
//   build/default/bench/vx_bench_texte_fenetre

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ExecutionQt.h"
#include "ui/window/Bitmap.h"
#include "ui/window/TexteGdi.h"

namespace {

// Both the number of labels and the calls made in one iteration; Resumer divides by it to get the
// time of one call.
constexpr int kAppels = 10'000;
constexpr int kLargeurCellule = 160;
constexpr int kHauteurCellule = 18;

const std::vector<vx::String>& Libelles() {
    static const std::vector<vx::String> libelles = [] {
        std::vector<vx::String> l;
        const char16_t* mots[] = {u"Serveur", u"principal",  u"de",          u"la", u"société",
                                  u"Dupont",  u"sauvegarde", u"journalière", u"n°", u"utilisateur"};
        for (int i = 0; i < kAppels; ++i) {
            vx::String s;
            // Two to seven words, picked by arithmetic so that every run draws the same text. For
            // i = 1 the indexes are 7, 0 and 3, giving "journalière Serveur la 1".
            for (int m = 0; m < 2 + i % 6; ++m) {
                if (m > 0) s += u' ';
                s += mots[(i * 7 + m * 3) % 10];
            }
            // The closing number makes every label different, so no string is drawn twice within
            // one pass.
            s += u' ';
            for (char c : std::to_string(i)) s += static_cast<char16_t>(c);
            l.push_back(std::move(s));
        }
        return l;
    }();
    return libelles;
}

vx::TRect Cellule(int AIndex) {
    const int colonnes = 1920 / kLargeurCellule;
    const int x = (AIndex % colonnes) * kLargeurCellule;
    // Twelve columns fit, so index 13 gives {160, 18, 320, 36}. The modulo is 1062, exactly 59
    // rows: index 708 returns to the top left cell and no cell passes the bottom edge. Later
    // labels are drawn over earlier ones.
    const int y = ((AIndex / colonnes) * kHauteurCellule) % (1080 - kHauteurCellule);
    return {x, y, x + kLargeurCellule, y + kHauteurCellule};
}

void BM_DrawText(benchmark::State& AEtat) {
    vx::TBitmap image(1920, 1080);
    vx::TCanvas& c = image.Canvas();
    c.FondOpaque = false;
    c.Font.SetName(u"Arial");
    c.Font.SetSize(9);
    const auto& libelles = Libelles();
    for (auto _ : AEtat) {
        for (int i = 0; i < kAppels; ++i) {
            vx::TRect r = Cellule(i);
            c.DrawText(libelles[static_cast<std::size_t>(i)], r,
                       vx::DT_SINGLELINE | vx::DT_VCENTER | vx::DT_END_ELLIPSIS | vx::DT_NOPREFIX);
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kAppels);
}

void BM_QPainterDrawText(benchmark::State& AEtat) {
    QImage image(1920, 1080, QImage::Format_ARGB32);
    // Declared after the image so that it is destroyed first: a QPainter must finish before its
    // paint device goes away.
    QPainter peintre(&image);
    // The font goes through the same TFont settings as in BM_DrawText, so both sides draw with the
    // same face and size.
    vx::TFont police;
    police.SetName(u"Arial");
    police.SetSize(9);
    peintre.setFont(police.VersQFont());
    peintre.setPen(Qt::black);
    std::vector<QString> libelles;
    // Converted ahead of the loop, so the change of string type is not charged to Qt's time.
    for (const vx::String& s : Libelles()) libelles.push_back(QString::fromStdU16String(s));
    for (auto _ : AEtat) {
        for (int i = 0; i < kAppels; ++i) {
            const vx::TRect r = Cellule(i);
            // QRect takes a width and a height where TRect holds right and bottom edges: cell 13
            // becomes (160, 18, 160, 18).
            peintre.drawText(QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             libelles[static_cast<std::size_t>(i)]);
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kAppels);
}

// These function names are also the keys Resumer passes to Temps, so renaming one means changing
// both places.
BENCHMARK(BM_DrawText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDrawText)->Unit(benchmark::kMillisecond);

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double nous = ARapport.Temps("BM_DrawText");
    const double qt = ARapport.Temps("BM_QPainterDrawText");
    // Without a positive time for both there is no ratio to print. Otherwise 50 ms for a pass
    // gives 50 * 1000 / 10,000 = 5.00 µs per call.
    if (nous <= 0 || qt <= 0) return;
    // Times are in milliseconds per 10^4 calls.
    std::printf("\nDrawText %.2f µs per call, QPainter::drawText %.2f µs per call, ratio %.2f%s\n",
                nous * 1000.0 / kAppels, qt * 1000.0 / kAppels, nous / qt,
                nous / qt > 1.5 ? "  (above 1.5)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    // The two benchmarks are registered during static initialisation, but the labels, images and
    // fonts are made only when their functions run, after main has started.
    return vx::bench::ExecuterAvecQt(argc, argv, Resumer);
}
