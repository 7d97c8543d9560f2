// The grid's paint pass on a full-HD list (Qt offscreen): 12 columns whose
// cells come from TypeInfosCell records (text, number, date, glyph, check
// box, total) over a data source that maps rows to keys without a table.
// - a full repaint at the top, the middle and the end of 100,000 rows, and
//   in the middle of 1,000 and 1,000,000 rows (the time must not grow with
//   the row count);
// - a one-row scroll and a one-page scroll;
// - the anchor: a bare QPainter filling the same visible cells' rectangles
//   and drawing their texts into an image of the same size.
// Aim: every repaint and scrolled frame within 16 ms.
// The list panel as a screen shows it (both bands, tool buttons, a free
// zone; BenchPanneauListe.cpp): its full repaint and a one-page scroll by
// its vertical band, beside the bare grid's above. Aim: within 16 ms.
// The selection kept across a reload: a 100,000-row source reorders its
// rows (its own rebuild of its row list, timed alone as the anchor), then
// the grid reloads keeping 100, 1,000 or 10,000 selected keys (memorised by
// key, found again at their new rows); the same reload without keeping
// the selection shows what the keeping costs. Aim: the kept reload of
// 1,000 keys within 16 ms, its cost linear in the selected keys.
// The CSV export and the clipboard text of 50,000 and 100,000 rows of the
// same 12 columns, beside the same cells' texts joined by hand into one
// string. Aim: within 2 times the hand join, linear in the rows.
// The search bar's keystrokes and a title-click sort over a 100,000-row
// tree (BenchRechercheListe.cpp), beside a plain filter and
// std::stable_sort of the same keys. Aim: a keystroke within 100 ms.
//   build/default/bench/vx_bench_grille

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ColonnesGrilleBench.h"
#include "bench/ExecutionQt.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/grid/tests/SourcesSelectionEssai.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/window/controles/Fiche.h"

namespace {

using namespace vx;
using namespace vx::bench;

// A full-HD form holding a list panel whose grid shows ALignes data rows.
struct TGrilleBench {
    // The image cache, registered as the application registers it (check
    // boxes are pictures); a picture the resources lack is drawn as a square.
    TInscriptionCacheImages Images;
    TForm Forme{nullptr};
    TVXCustomSkinListe* Liste;
    TVelmontListe* Grille;
    RefPtr<tests::TSourceLignesEssai> Source;

    explicit TGrilleBench(std::int32_t ALignes)
        : Liste(new TVXCustomSkinListe(&Forme)),
          Grille(Liste->Grille()),
          Source(RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>())) {
        Forme.SetBounds(0, 0, kLargeur, kHauteur);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, kLargeur, kHauteur);
        Grille->SetBounds(0, 0, kLargeur, kHauteur);
        Grille->SetDefaultRowHeight(20);
        for (const TColonneModele& c : kColonnes)
            Grille->AjouterColonne(std::make_unique<TColonneBench>(c.Nom, c.Largeur, c.Genre));
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Grille->SetRowCount(Grille->FixedRows() + ALignes);
        Grille->HandleNeeded();
        Peindre();
    }
    void Peindre() {
        Grille->Invalidate();
        Grille->PeindreSurface();
    }
    std::int32_t LignesParPage() {
        TypeInfosDessin info;
        Grille->CalcDrawInfo(info);
        std::int32_t colonnes = 0, lignes = 0;
        Grille->GetNombreVisibles(info, colonnes, lignes);
        return std::max(lignes, 1);
    }
    void AllerALaLigne(std::int32_t ADonnee) {
        Grille->MoveTopLeft(Grille->FixedCols(), Grille->FixedRows() - 1 + ADonnee);
    }
    std::int32_t DerniereDepart() {
        return Grille->RowCount() - Grille->FixedRows() - LignesParPage();
    }
};

void Repeindre(benchmark::State& AEtat, std::int32_t ALignes, double APosition) {
    TGrilleBench g(ALignes);
    g.AllerALaLigne(std::max(1, static_cast<std::int32_t>(g.DerniereDepart() * APosition)));
    for (auto _ : AEtat) g.Peindre();
    // VX_BENCH_IMAGE=<file.png>: the last frame, to see what was measured.
    if (const QString fichier = qEnvironmentVariable("VX_BENCH_IMAGE"); !fichier.isEmpty())
        g.Grille->ImageSurface().save(fichier);
}

void BM_GrilleRepeintureHaut(benchmark::State& AEtat) {
    Repeindre(AEtat, kLignesParDefaut, 0.0);
}
void BM_GrilleRepeintureMilieu(benchmark::State& AEtat) {
    Repeindre(AEtat, static_cast<std::int32_t>(AEtat.range(0)), 0.5);
}
void BM_GrilleRepeintureFin(benchmark::State& AEtat) {
    Repeindre(AEtat, kLignesParDefaut, 1.0);
}

// Each frame moves the top row by AEtat.range(0) pages (0: by one row).
void BM_GrilleDefilement(benchmark::State& AEtat) {
    TGrilleBench g(kLignesParDefaut);
    const std::int32_t pas = AEtat.range(0) == 0 ? 1 : g.LignesParPage();
    std::int32_t ligne = 1;
    for (auto _ : AEtat) {
        ligne += pas;
        if (ligne > g.DerniereDepart()) ligne = 1;
        g.AllerALaLigne(ligne);
        g.Grille->PeindreSurface();
    }
}

// The same visible cells filled and their texts drawn by QPainter alone.
void BM_AncreQPainter(benchmark::State& AEtat) {
    TGrilleBench g(kLignesParDefaut);
    g.AllerALaLigne(kLignesParDefaut / 2);
    struct TCelluleAncre {
        QRect Rect;
        QString Texte;
        Qt::Alignment Alignement;
    };
    std::vector<TCelluleAncre> cellules;
    const std::int32_t premiere = g.Grille->TopLeft().Y;
    for (std::int32_t r = premiere; r < g.Grille->RowCount(); ++r) {
        const TRect r0 = g.Grille->CellRect(0, r);
        if (r0.EstVide()) break;
        for (std::int32_t c = 0; c < g.Grille->ColCount(); ++c) {
            const TRect rc = g.Grille->CellRect(c, r);
            if (rc.EstVide()) continue;
            const TypeInfosCell infos =
                TColonneBench::Decrire(kColonnes[c].Genre, static_cast<std::uint32_t>(r));
            cellules.push_back({QRect(rc.Left, rc.Top, rc.Largeur(), rc.Hauteur()),
                                QString::fromUtf16(infos.FTexte.data(),
                                                   static_cast<qsizetype>(infos.FTexte.size())),
                                c == 0 || kColonnes[c].Genre == TGenre::Nombre
                                    ? Qt::AlignRight | Qt::AlignVCenter
                                    : Qt::AlignLeft | Qt::AlignVCenter});
        }
    }
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(12);
    for (auto _ : AEtat) {
        QPainter p(&image);
        p.setFont(police);
        p.fillRect(image.rect(), Qt::white);
        for (const TCelluleAncre& c : cellules) {
            p.fillRect(c.Rect, QColor(0xF8, 0xF8, 0xF8));
            p.drawText(c.Rect.adjusted(4, 0, -4, 0), c.Alignement, c.Texte);
        }
    }
    AEtat.counters["cellules"] = static_cast<double>(cellules.size());
}

BENCHMARK(BM_AncreQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleRepeintureHaut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleRepeintureMilieu)
    ->Arg(1'000)
    ->Arg(kLignesParDefaut)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleRepeintureFin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleDefilement)->Arg(0)->Arg(1)->ArgName("pages")->Unit(benchmark::kMillisecond);

// --- The CSV export and the clipboard text ---------------------------------------------

// The lines of ALignes rows, then (AAvecTexte) the clipboard's text of them.
void BM_ExportCSV(benchmark::State& AEtat) {
    const auto lignes = static_cast<std::int32_t>(AEtat.range(0));
    const bool avecTexte = AEtat.range(1) != 0;
    TGrilleBench g(lignes);
    std::size_t taille = 0;
    for (auto _ : AEtat) {
        std::vector<String> csv =
            g.Grille->ExporterLignes(u'\t', nullptr, nullptr, -1, false, false);
        if (avecTexte) {
            const String texte = TVelmontListe::TexteLignesExport(csv);
            taille = texte.size();
        } else {
            taille = csv.size();
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.counters["taille"] = static_cast<double>(taille);
}

// The anchor: the same cells' export texts joined by hand into one string.
void BM_AncreExportCSV(benchmark::State& AEtat) {
    const auto lignes = static_cast<std::int32_t>(AEtat.range(0));
    std::size_t taille = 0;
    for (auto _ : AEtat) {
        String texte;
        for (const TColonneModele& c : kColonnes) {
            if (&c != kColonnes) texte += u'\t';
            texte += c.Nom;
        }
        texte += u"\r\n";
        for (std::int32_t n = 1; n <= lignes; ++n) {
            for (std::size_t c = 0; c < std::size(kColonnes); ++c) {
                if (c > 0) texte += u'\t';
                texte += TColonneBench::Decrire(kColonnes[c].Genre, static_cast<std::uint32_t>(n))
                             .ToString(iceCsv);
            }
            texte += u"\r\n";
        }
        taille = texte.size();
        benchmark::DoNotOptimize(taille);
    }
    AEtat.counters["taille"] = static_cast<double>(taille);
}

BENCHMARK(BM_ExportCSV)
    ->Args({50'000, 0})
    ->Args({100'000, 0})
    ->Args({50'000, 1})
    ->Args({100'000, 1})
    ->ArgNames({"lignes", "texte"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AncreExportCSV)
    ->Arg(50'000)
    ->Arg(100'000)
    ->ArgName("lignes")
    ->Unit(benchmark::kMillisecond);

void ResumerExport(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf(
        "\nThe CSV export of 12 columns against the cells joined by hand (aim: within 2x,"
        " linear in the rows):\n");
    double parLigne[2] = {0, 0};
    const std::int32_t nombres[2] = {50'000, 100'000};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(nombres[i]);
        const double ancre = ARapport.Temps("BM_AncreExportCSV/lignes:" + n);
        const double lignes = ARapport.Temps("BM_ExportCSV/lignes:" + n + "/texte:0");
        const double texte = ARapport.Temps("BM_ExportCSV/lignes:" + n + "/texte:1");
        parLigne[i] = nombres[i] > 0 ? texte / nombres[i] : 0;
        std::printf(
            "%7d rows: by hand %9.1f ms, lines %9.1f ms (x%.2f), clipboard text %9.1f ms"
            " (x%.2f)%s\n",
            nombres[i], ancre, lignes, ancre > 0 ? lignes / ancre : 0.0, texte,
            ancre > 0 ? texte / ancre : 0.0, ancre > 0 && texte > 2 * ancre ? "  MISSED" : "");
    }
    if (parLigne[0] > 0)
        std::printf("per row at 100,000 / at 50,000: %.2f (aim: about 1, linear)\n",
                    parLigne[1] / parLigne[0]);
}

// --- The selection across a reload -----------------------------------------------------

constexpr std::int32_t kLignesSelection = 100'000;

// Row n shows key (n + ADecalage) mod the row count, + 1: each rotation
// moves every key, the selected ones among them.
std::vector<std::uint32_t> ClesTournees(std::int32_t ADecalage) {
    std::vector<std::uint32_t> cles(kLignesSelection);
    for (std::int32_t i = 0; i < kLignesSelection; ++i)
        cles[static_cast<std::size_t>(i)] =
            static_cast<std::uint32_t>((i + ADecalage) % kLignesSelection) + 1;
    return cles;
}

// A list panel bound to a source whose rows the benchmark reorders.
struct TGrilleSelectionBench {
    TForm Forme{nullptr};
    TVXCustomSkinListe* Liste;
    TVelmontListe* Grille;
    tests::TSourceReordonnable Source;
    std::vector<std::uint32_t> Ordres[2] = {ClesTournees(0), ClesTournees(12'345)};
    std::int32_t Tour = 0;

    TGrilleSelectionBench()
        : Liste(new TVXCustomSkinListe(&Forme)), Grille(Liste->Grille()), Source(ClesTournees(0)) {
        Forme.SetBounds(0, 0, kLargeur, kHauteur);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, kLargeur, kHauteur);
        Grille->SetBounds(0, 0, kLargeur, kHauteur);
        for (std::size_t c = 0; c < 4; ++c)
            Grille->AjouterColonne(std::make_unique<TColonneBench>(
                kColonnes[c].Nom, kColonnes[c].Largeur, kColonnes[c].Genre));
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.Interfaceur.get()));
        Grille->SetRowCount(Grille->FixedRows() + kLignesSelection);
        Grille->SetKlxOptions({AvecMultiSelec});
    }
    // ANombre keys spread over the rows.
    void Selectionner(std::int32_t ANombre) {
        std::vector<std::int32_t> lignes;
        for (std::int32_t i = 0; i < ANombre; ++i)
            lignes.push_back(1 + static_cast<std::int32_t>(static_cast<std::int64_t>(i) *
                                                           kLignesSelection / ANombre));
        Grille->SelectionnerLignes(lignes);
    }
    // The source's own rebuild of its row list: the next order.
    void Reordonner() {
        Tour = 1 - Tour;
        Source.Reordonner(Ordres[Tour]);
    }
    void Recharger(bool AGarder) {
        Grille->ChangeSize(Grille->ColCount(), Grille->FixedRows() + kLignesSelection, AGarder);
    }
};

void BM_SourceReconstruction(benchmark::State& AEtat) {
    TGrilleSelectionBench g;
    for (auto _ : AEtat) g.Reordonner();
}

// The reload, keeping AEtat.range(0) selected keys (range(1) 1) or not (0).
void BM_RechargementSelection(benchmark::State& AEtat) {
    TGrilleSelectionBench g;
    const auto nombre = static_cast<std::int32_t>(AEtat.range(0));
    const bool garder = AEtat.range(1) != 0;
    g.Selectionner(nombre);
    std::vector<std::uint32_t> cles;
    if (garder)
        for (std::uint32_t ligne : g.Grille->LignesSelectionnees())
            cles.push_back(g.Source.CleDeLigne(static_cast<std::int32_t>(ligne)));
    for (auto _ : AEtat) {
        // The memo is taken while the source still shows the selected
        // rows; the source then rebuilds (not timed), and the grid reloads.
        if (garder) g.Grille->MemoriserSelectionAvantRechargement();
        AEtat.PauseTiming();
        g.Reordonner();
        AEtat.ResumeTiming();
        g.Recharger(garder);
    }
    // The keys kept must be the keys selected at the end.
    if (garder) {
        std::vector<std::uint32_t> apres;
        for (std::uint32_t ligne : g.Grille->LignesSelectionnees())
            apres.push_back(g.Source.CleDeLigne(static_cast<std::int32_t>(ligne)));
        std::sort(cles.begin(), cles.end());
        std::sort(apres.begin(), apres.end());
        if (apres != cles) AEtat.SkipWithError("the selected keys were not found again");
    }
    AEtat.counters["cles"] = nombre;
}

BENCHMARK(BM_SourceReconstruction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechargementSelection)
    ->Args({1'000, 0})
    ->Args({100, 1})
    ->Args({1'000, 1})
    ->Args({10'000, 1})
    ->ArgNames({"cles", "garder"})
    // The untimed rebuild of each iteration outweighs the timed reload:
    // a fixed count keeps the run short.
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

void ResumerSelection(const vx::bench::TRapportAvecResume& ARapport) {
    const double source = ARapport.Temps("BM_SourceReconstruction");
    const double sans = ARapport.Temps("BM_RechargementSelection/cles:1000/garder:0");
    std::printf("\nThe selection across a reload of %d rows (aim <= 16 ms for 1,000 keys):\n",
                kLignesSelection);
    std::printf("%-44s %8.3f ms\n", "the source's own rebuild of its rows", source);
    std::printf("%-44s %8.3f ms\n", "reload without keeping the selection", sans);
    double parCle[3] = {0, 0, 0};
    const std::int32_t nombres[3] = {100, 1'000, 10'000};
    for (int i = 0; i < 3; ++i) {
        const double t = ARapport.Temps(
            "BM_RechargementSelection/cles:" + std::to_string(nombres[i]) + "/garder:1");
        const double surcout = t - sans;
        parCle[i] = nombres[i] > 0 ? surcout * 1000.0 / nombres[i] : 0;
        std::printf(
            "reload keeping %6d keys %19.3f ms  x%.2f the source's rebuild;"
            " keeping: %.3f ms, %.2f us a key%s\n",
            nombres[i], t, source > 0 ? t / source : 0.0, surcout, parCle[i],
            nombres[i] == 1'000 && t > 16.0 ? "  MISSED" : "");
    }
    if (parCle[0] > 0)
        std::printf("per key at 10,000 / at 100: %.2f (aim: about 1, linear)\n",
                    parCle[2] / parCle[0]);
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double ancre = ARapport.Temps("BM_AncreQPainter");
    std::printf("\nms per frame (aim <= 16), and against the bare QPainter anchor (%.3f ms):\n",
                ancre);
    for (const auto& [nom, temps] : ARapport.TousLesTemps()) {
        if (nom == "BM_AncreQPainter" || nom.starts_with("BM_SourceReconstruction") ||
            nom.starts_with("BM_RechargementSelection") || nom.starts_with("BM_ExportCSV") ||
            nom.starts_with("BM_AncreExportCSV") || nom.starts_with("BM_Panneau") ||
            nom.starts_with("BM_ListeArbre") || nom.starts_with("BM_Transfert"))
            continue;
        std::printf("%-40s %8.3f ms  x%.1f%s\n", nom.c_str(), temps,
                    ancre > 0 ? temps / ancre : 0.0, temps > 16.0 ? "  MISSED" : "");
    }
    const double petit = ARapport.Temps("BM_GrilleRepeintureMilieu/1000");
    const double grand = ARapport.Temps("BM_GrilleRepeintureMilieu/1000000");
    if (petit > 0 && grand > 0)
        std::printf("10^6 rows / 10^3 rows: %.3f (aim: about 1)\n", grand / petit);
    ResumerPanneau(ARapport);
    ResumerSelection(ARapport);
    ResumerExport(ARapport);
    ResumerRecherche(ARapport);
    ResumerTransfert(ARapport);
}

}  // namespace

// The runs are interleaved and repeated by default: the machine's load
// drifts over a run, and the row counts are compared with one another.
int main(int argc, char** argv) {
    std::string entrelacer = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=3";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {entrelacer.data(), repetitions.data()});
    int nombre = static_cast<int>(arguments.size());
    return vx::bench::ExecuterAvecQt(nombre, arguments.data(), Resumer);
}
