// The list panel as a screen shows it, at full HD over the same 100,000
// rows and 12 columns as the bare grid's runs (BenchGrille.cpp): both
// bands, the tool buttons a screen shows, a free zone under the grid. The
// panel lays itself out; nothing here places the grid.
// - a full repaint: every window of the panel (the panel, its bands, their
//   bars and buttons, the grid) invalidated and painted;
// - a one-page scroll by the vertical band: the page-down code given to
//   its bar, as a click in the trough gives it, then what that left to be
//   painted.
// Each is printed beside the bare grid's full repaint and page scroll, with
// the ratio panel / bare. Aim: each within one 16 ms frame.
// - the vertical band's total over rows of their own heights, asked at each
//   relayout, beside a walk over every row's height.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/ColonnesGrilleBench.h"
#include "bench/PeintureBench.h"
#include "bench/RapportBench.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::bench {

namespace {

// The tool buttons of a list screen that edits its rows.
constexpr TypeBoutonInterne kBoutons[] = {bRecherche, bCle,         bCrayon, bPlus,
                                          bPoubelle,  bDeploiement, bExport};

struct TPanneauBench {
    TInscriptionCacheImages Images;
    TForm Forme{nullptr};
    TVXCustomSkinListe* Liste;
    TVelmontListe* Grille;
    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};

    TPanneauBench() : Liste(new TVXCustomSkinListe(&Forme)), Grille(Liste->Grille()) {
        Forme.SetBounds(0, 0, kLargeur, kHauteur);
        Liste->SetParent(&Forme);
        {
            TVXCustomSkinListe::TVerrouMaj verrou(*Liste);
            Liste->SetDefaultRowHeight(20);
            for (const TColonneModele& c : kColonnes)
                Liste->AjouterColonne(std::make_unique<TColonneBench>(c.Nom, c.Largeur, c.Genre));
            Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
            Liste->SetRowCount(Liste->FixedRows() + kLignesParDefaut);
            Liste->SetScrollBars(ssBoth);
            for (TypeBoutonInterne b : kBoutons) Liste->SetAvecBouton(b, true);
            Liste->SetAvecBoutonsFleches(true);
            Liste->SetZoneLibre(true, u"Élèves inscrits pour l'année 2026-2027");
        }
        Liste->SetBounds(0, 0, kLargeur, kHauteur);
        Liste->HandleNeeded();
        Peindre();
    }
    ~TPanneauBench() { Grille->SetInterfaceur(nullptr); }

    // The panel's layout gave the grid most of the panel: otherwise the
    // figures would be those of a grid of a few cells.
    bool GrilleDisposee() const {
        return Grille->Width() > kLargeur / 2 && Grille->Height() > kHauteur / 2;
    }
    // What waits to be painted, in every window of the panel.
    void PeindreAttente() { vx::bench::PeindreAttente(*Liste); }
    void Peindre() { PeindreTout(*Liste); }
};

void BM_PanneauRepeinture(benchmark::State& AEtat) {
    TPanneauBench p;
    if (!p.GrilleDisposee()) {
        AEtat.SkipWithError("the panel did not lay its grid out");
        return;
    }
    p.Liste->SetTopRow(p.Grille->FixedRows() + kLignesParDefaut / 2);
    for (auto _ : AEtat) p.Peindre();
}

// Each frame: a page down by the vertical band's bar, then the paint it
// asked for; back to the top at the end of the rows.
void BM_PanneauDefilementPage(benchmark::State& AEtat) {
    TPanneauBench p;
    if (!p.GrilleDisposee()) {
        AEtat.SkipWithError("the panel did not lay its grid out");
        return;
    }
    TVXScrollBar& barre = *p.Liste->AscenseurVertical()->ScrollBar();
    std::int64_t pages = 0;
    for (auto _ : AEtat) {
        const std::int32_t avant = p.Grille->TopRow();
        barre.Defiler(scPageDown, barre.Position() + barre.PageSize());
        if (p.Grille->TopRow() == avant) {
            if (pages == 0) {
                AEtat.SkipWithError("a page down by the vertical band did not scroll the grid");
                return;
            }
            barre.Defiler(scTop, 0);
        }
        ++pages;
        p.PeindreAttente();
    }
}

// The vertical band's range over rows of their own heights (every tenth
// row taller, so the grid holds a height per row), as each relayout and
// repaint asks it; against the walk over every row's height that the total
// is made of.
void DonnerHauteursPropres(TPanneauBench& APanneau) {
    TVelmontListe& g = *APanneau.Grille;
    TVXCustomSkinListe::TVerrouMaj verrou(*APanneau.Liste);
    for (std::int32_t r = g.FixedRows(); r < g.RowCount(); r += 10) g.SetRowHeight(r, 34);
}

void BM_PanneauTotalAscenseur(benchmark::State& AEtat) {
    TPanneauBench p;
    DonnerHauteursPropres(p);
    const TVXAscenseurVListe& bande = *p.Liste->AscenseurVertical();
    for (auto _ : AEtat) benchmark::DoNotOptimize(bande.TailleTotale());
}

void BM_PanneauTotalParcours(benchmark::State& AEtat) {
    TPanneauBench p;
    DonnerHauteursPropres(p);
    TVelmontListe& g = *p.Grille;
    for (auto _ : AEtat) {
        std::int64_t total = 0;
        for (std::int32_t r = g.FixedRows(); r < g.RowCount(); ++r) total += g.GetRowHeights(r);
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_PanneauRepeinture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanneauDefilementPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanneauTotalAscenseur)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanneauTotalParcours)->Unit(benchmark::kMicrosecond);

}  // namespace

void ResumerPanneau(const TRapportAvecResume& ARapport) {
    std::printf(
        "\nThe list panel (both bands, tool buttons, free zone) against the bare grid,"
        " %d rows (aim <= 16 ms a frame):\n",
        kLignesParDefaut);
    struct TPaire {
        const char* Libelle;
        const char* Panneau;
        const char* Nu;
    };
    const std::string milieu = "BM_GrilleRepeintureMilieu/" + std::to_string(kLignesParDefaut);
    const TPaire paires[] = {
        {"full repaint", "BM_PanneauRepeinture", milieu.c_str()},
        {"one-page scroll", "BM_PanneauDefilementPage", "BM_GrilleDefilement/pages:1"},
    };
    const double total = ARapport.Temps("BM_PanneauTotalAscenseur");
    const double parcours = ARapport.Temps("BM_PanneauTotalParcours");
    if (total > 0 && parcours > 0)
        std::printf("vertical band's total %10.3f us, walk over every row %10.3f us, x%.4f\n",
                    total, parcours, total / parcours);
    for (const TPaire& paire : paires) {
        const double panneau = ARapport.Temps(paire.Panneau);
        const double nu = ARapport.Temps(paire.Nu);
        if (panneau <= 0) {
            std::printf("%-16s panel: not measured (see the run's error)\n", paire.Libelle);
            continue;
        }
        std::printf("%-16s panel %8.3f ms, bare grid %8.3f ms, panel / bare x%.2f%s\n",
                    paire.Libelle, panneau, nu, nu > 0 ? panneau / nu : 0.0,
                    panneau > 16.0 ? "  MISSED" : "");
    }
}

}  // namespace vx::bench
