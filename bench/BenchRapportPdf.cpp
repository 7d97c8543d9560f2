// A 200-page report of text lines and frames written to PDF through the
// report (pages recorded by the PDF target, replayed into the PDF writer,
// protected), beside QPdfWriter drawing the same primitives straight into
// a PDF, in one run: pages per second of each and the ratio (aim: within
// 2 times).
//   build/default/bench/vx_bench_rapport_pdf

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

#include "bench/ExecutionQt.h"
#include "foundation/text/ConversionsTexte.h"
#include "printing/imprimantes/ListeImprimantes.h"
#include "printing/rapport/CiblesPdf.h"

namespace {

constexpr int kPages = 200;
constexpr int kLignesParPage = 40;
// A quarter inch, so 40 lines take 6,000 pixels, which fits the height of an A4 page at 600 dpi
// (about 7,016).
constexpr int kHauteurLigne = 150;  // pixels at 600 dpi
constexpr int kLargeurLigne = 4000;

// Both benchmarks number their lines from 0 to 7999 through this function, so they draw the same
// strings.
vx::String TexteLigne(int ANumero) {
    return u"Ligne " + vx::IntToStr(ANumero) + u" : élève Dupont, classe de seconde, salle 12";
}

// One line of text in a frame per element, 40 to a page.
class TImprimableLignes : public vx::TImprimable {
public:
    explicit TImprimableLignes(vx::TRapport& ARapport) : TImprimable(ARapport) {
        SetOptions(std::make_unique<vx::TOptionsImprimable>());
        Options()->GouttieresBlocs.SetEnPixels(0, 0);
        Options()->GouttieresBlocs.SetEnPixels(1, 0);
    }
    // Draws the element FCourant stands on without advancing it; ElementSuivant does that.
    bool ImprimerBloc(vx::TBlocImpression& ABloc, bool) override {
        vx::TCanvas& c = *ABloc.Canvas();
        const vx::TRect& r = ABloc.Rect();
        // Outline only, as QPainter's drawRect gives with its default empty brush on the other
        // side.
        c.Brush.Style = vx::bsClear;
        c.Rectangle(r);
        c.Font.SetSize(10);
        c.FondOpaque = false;
        c.TextOut(r.Left + 20, r.Top + 20, TexteLigne(FCourant));
        return true;
    }
    void ElementSuivant() override { ++FCourant; }
    bool EstTermine() override { return FCourant >= kPages * kLignesParPage; }
    void Reinitialiser() override { FCourant = 0; }
    // The flags are set afresh for each element. A new page is asked for at elements 40, 80 and so
    // on up to 7960: 199 breaks, hence 200 pages. Element 0 is left out because the first page
    // needs no break.
    vx::TSize GetTailleBloc(bool, bool, std::uint8_t& AFlags) override {
        AFlags = vx::kBlocGarderLigneLibre;
        if (FCourant > 0 && FCourant % kLignesParPage == 0) AFlags |= vx::kBlocNouvellePage;
        return {kLargeurLigne, kHauteurLigne};
    }

private:
    int FCourant = 0;
};

void BM_RapportVersPdf(benchmark::State& AEtat) {
    // An empty printer list replaces the shared one for the whole run; the break below still
    // reaches the reset after the loop.
    vx::DefinirListeImprimantes(
        std::make_unique<vx::TListeImprimantesMemoire>(std::vector<vx::TImprimante>{}, -1));
    std::int64_t octets = 0;
    for (auto _ : AEtat) {
        vx::TRapport rapport;
        vx::TCibleRapportPDF cible(rapport);
        rapport.SetCibleRapport(&cible, vx::impCiblePDF);
        rapport.Options().Orientation = vx::poPortrait;
        new TImprimableLignes(rapport);
        rapport.GenererPages();
        rapport.ValiderGenerationPage();
        // The pages-per-second figures assume kPages, so another count would make the comparison
        // meaningless.
        if (rapport.NombrePages() != kPages) {
            AEtat.SkipWithError("unexpected page count");
            break;
        }
        auto flux = rapport.GenererStreamPDFDocument(cible.Documents().DocumentUnique(), false);
        octets = flux->GetSize();
        rapport.LibererPages();
    }
    AEtat.counters["octets"] = static_cast<double>(octets);
    AEtat.SetItemsProcessed(AEtat.iterations() * kPages);
    vx::DefinirListeImprimantes(nullptr);
}

void BM_QPdfWriterDirect(benchmark::State& AEtat) {
    std::int64_t octets = 0;
    // Built once outside the loop, so choosing the font is not part of the timing.
    vx::TFont police(600);
    police.SetName(u"Arial");
    police.SetSize(10);
    for (auto _ : AEtat) {
        QByteArray tampon;
        QBuffer sortie(&tampon);
        sortie.open(QIODevice::WriteOnly);
        QPdfWriter ecrivain(&sortie);
        // One painter unit is then one 600 dpi pixel, the unit of the line constants.
        ecrivain.setResolution(600);
        ecrivain.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter peintre(&ecrivain);
        peintre.setFont(police.VersQFont());
        int numero = 0;
        for (int page = 0; page < kPages; ++page) {
            // QPainter has already begun the first page, so only the later ones are asked for.
            if (page > 0) ecrivain.newPage();
            for (int ligne = 0; ligne < kLignesParPage; ++ligne, ++numero) {
                // The last line starts at 305 + 39 * 150 = 6155 and ends at 6305.
                const QRect r(236, 305 + ligne * kHauteurLigne, kLargeurLigne, kHauteurLigne);
                // A one-pixel pen draws the right and bottom edges one pixel beyond the
                // rectangle's size, hence the -1.
                peintre.drawRect(r.adjusted(0, 0, -1, -1));
                // drawText takes the baseline, not the top of the text: the 80 pixels bring it
                // down by about the height of 10-point type (83 pixels at 600 dpi).
                peintre.drawText(QPoint(r.left() + 20, r.top() + 20 + 80),
                                 QString::fromStdU16String(TexteLigne(numero)));
            }
            // The page frame the report adds: a header and a copyright.
            peintre.drawText(QPoint(3900, 290), QStringLiteral("29/12/2026 10:00 - Page 1"));
            peintre.drawText(QPoint(4500, 6800), QStringLiteral("© Velmont"));
        }
        // Ending the painter completes the PDF, so the buffer's size is read only afterwards.
        peintre.end();
        octets = tampon.size();
    }
    AEtat.counters["octets"] = static_cast<double>(octets);
    AEtat.SetItemsProcessed(AEtat.iterations() * kPages);
}

// Resumer looks both results up by these function names and counts on milliseconds.
BENCHMARK(BM_RapportVersPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPdfWriterDirect)->Unit(benchmark::kMillisecond);

// Prints nothing unless both sides have a time. The ratio is of times: 400 ms against 250 ms gives
// 500 and 800 pages/s and a ratio of 1.60, under the limit of 2.
void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double nous = ARapport.Temps("BM_RapportVersPdf");
    const double qt = ARapport.Temps("BM_QPdfWriterDirect");
    if (nous <= 0 || qt <= 0) return;
    // Times are in milliseconds per 200 pages.
    std::printf("\nReport to PDF %.0f pages/s, QPdfWriter directly %.0f pages/s, ratio %.2f%s\n",
                kPages * 1000.0 / nous, kPages * 1000.0 / qt, nous / qt,
                nous / qt > 2.0 ? "  (above 2)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecQt(argc, argv, Resumer);
}
