// The list panel's search bar and a title-click sort over a tree of
// 100,000 rows (1,000 regions of 9 towns of 10 pupils each, every article
// expanded), at full HD with the same 12 columns as the bare grid's runs.
// - a keystroke: the box's search of the typed text (1 to 6 characters of
//   a grandchild's number, so that the first keystrokes match nearly every
//   row and the last one a single grandchild whose town and region stay
//   shown), the rows hidden and shown, then the repaint it asked for;
// - the repaint alone of the filtered list;
// - the anchor: a plain filter of the same rows' texts (normalised once, as
//   the box keeps them), a substring search and the same ancestors shown;
// - a title-click sort: the panel's title click, the source's sort of each
//   parent's children (stable, by the column's value, the direction
//   reversed at each click), the rows reloaded and repainted; beside it the
//   same std::stable_sort of the same keys alone.
// Aim: a keystroke's refilter and repaint within 100 ms, the repaint within
// one 16 ms frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ColonnesGrilleBench.h"
#include "bench/PeintureBench.h"
#include "bench/RapportBench.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/recherche/ClassementRecherche.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ListeSmartSearch.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::bench {

namespace {

constexpr std::uint32_t kRegions = 1'000, kVilles = 9, kEleves = 10;
// A grandchild's number: its pupil column reads "Élève n° 190000".
constexpr const char16_t* kFrappe = u"190000";
constexpr std::int32_t kLongueurFrappe = 6;

// The tree: key k is article k in depth-first order, every article
// expanded, so that data row n shows key n until a sort reorders the
// siblings.
class TArbreBench {
public:
    TArbreBench() : Interfaceur(Creer<TInterfaceurListe>(nullptr)) {
        FPeres.assign(1, 0);
        for (std::uint32_t r = 0; r < kRegions; ++r) {
            const auto region = Ajouter(0);
            for (std::uint32_t v = 0; v < kVilles; ++v) {
                const auto ville = Ajouter(region);
                for (std::uint32_t e = 0; e < kEleves; ++e) Ajouter(ville);
            }
        }
        FValeurs.resize(FPeres.size());
        for (std::uint32_t k = 0; k < FValeurs.size(); ++k)
            FValeurs[k] = static_cast<std::uint32_t>((k * 2654435761ull) % 1'000'003ull);
        FLignes.resize(FPeres.size());
        Reordonner(+1);
        Interfaceur->SetModeArborescent(true);
        auto& r = Interfaceur->Rappels;
        r.EstToutDeploye = [] { return true; };
        r.AvecCles = [] { return true; };
        r.GetCleDeLigne = [this](std::int32_t ALigne) -> std::uint32_t {
            return ALigne >= 1 && ALigne <= Nombre() ? FOrdre[static_cast<std::size_t>(ALigne)] : 0;
        };
        r.LigneDeCle = [this](std::uint32_t ACle) -> std::int32_t {
            return ACle < FLignes.size() ? FLignes[ACle] : 0;
        };
        r.GetNumeroPere = [this](std::uint32_t ACle) -> std::uint32_t {
            return ACle < FPeres.size() ? FPeres[ACle] : 0;
        };
    }

    std::int32_t Nombre() const { return static_cast<std::int32_t>(FPeres.size()) - 1; }
    std::uint32_t Pere(std::uint32_t ACle) const { return FPeres[ACle]; }

    // Each parent's children sorted by their value in the direction ASens
    // (stable), the rows rebuilt depth first.
    void Reordonner(int ASens) {
        TrierFreres(FEnfants, FValeurs, ASens);
        FOrdre.assign(1, 0);
        FOrdre.reserve(FPeres.size());
        Parcourir(0);
        for (std::size_t l = 1; l < FOrdre.size(); ++l)
            FLignes[FOrdre[l]] = static_cast<std::int32_t>(l);
    }
    // What the sort costs alone: each parent's children, stably sorted.
    static void TrierFreres(std::vector<std::vector<std::uint32_t>>& AEnfants,
                            const std::vector<std::uint32_t>& AValeurs, int ASens) {
        for (std::vector<std::uint32_t>& freres : AEnfants)
            std::stable_sort(
                freres.begin(), freres.end(), [&AValeurs, ASens](std::uint32_t A, std::uint32_t B) {
                    return ASens > 0 ? AValeurs[A] < AValeurs[B] : AValeurs[A] > AValeurs[B];
                });
    }
    const std::vector<std::vector<std::uint32_t>>& Enfants() const { return FEnfants; }
    const std::vector<std::uint32_t>& Valeurs() const { return FValeurs; }

    RefPtr<TInterfaceurListe> Interfaceur;

private:
    std::uint32_t Ajouter(std::uint32_t APere) {
        const auto cle = static_cast<std::uint32_t>(FPeres.size());
        FPeres.push_back(APere);
        if (FEnfants.size() <= APere) FEnfants.resize(APere + 1);
        FEnfants[APere].push_back(cle);
        FEnfants.resize(std::max<std::size_t>(FEnfants.size(), cle + 1));
        return cle;
    }
    void Parcourir(std::uint32_t APere) {
        for (std::uint32_t fils : FEnfants[APere]) {
            FOrdre.push_back(fils);
            Parcourir(fils);
        }
    }

    std::vector<std::uint32_t> FPeres;                 // by key; 0: a region
    std::vector<std::vector<std::uint32_t>> FEnfants;  // by key, 0 the top
    std::vector<std::uint32_t> FValeurs;               // the sort column's value by key
    std::vector<std::uint32_t> FOrdre;                 // by data row (from 1)
    std::vector<std::int32_t> FLignes;                 // by key
};

struct TPanneauArbreBench {
    TInscriptionCacheImages Images;
    TForm Forme{nullptr};
    TArbreBench Arbre;
    TVXCustomSkinListe* Liste;
    TVelmontListe* Grille;
    int Sens = +1;

    TPanneauArbreBench() : Liste(new TVXCustomSkinListe(&Forme)), Grille(Liste->Grille()) {
        Forme.SetBounds(0, 0, kLargeur, kHauteur);
        Liste->SetParent(&Forme);
        {
            TVXCustomSkinListe::TVerrouMaj verrou(*Liste);
            Liste->SetDefaultRowHeight(20);
            for (const TColonneModele& c : kColonnes)
                Liste->AjouterColonne(std::make_unique<TColonneBench>(c.Nom, c.Largeur, c.Genre));
            Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Arbre.Interfaceur.get()));
            Liste->SetNombreLignes(Arbre.Nombre(), 0, 0);
            Liste->SetScrollBars(ssBoth);
            Liste->SetAvecBoutonRecherche(true);
            Liste->SetNombreTris(1);
        }
        Liste->SetBounds(0, 0, kLargeur, kHauteur);
        Liste->HandleNeeded();
        // The owner's sort on a title click: its source's order, then the
        // rows again.
        Liste->SurTriTitre = [this](TComponent*, std::int32_t, const String&) {
            Sens = -Sens;
            Arbre.Reordonner(Sens);
            Liste->SetNombreLignes(Arbre.Nombre(), 0, 0);
        };
        Peindre();
    }
    ~TPanneauArbreBench() { Grille->SetInterfaceur(nullptr); }

    bool GrilleDisposee() const {
        return Grille->Width() > kLargeur / 2 && Grille->Height() > kHauteur / 2;
    }
    void PeindreAttente() { vx::bench::PeindreAttente(*Liste); }
    void Peindre() { PeindreTout(*Liste); }
    // The text typed so far, searched at once (as the posted search does).
    void Rechercher(const String& ATexte) {
        TListeSmartSearch& boite = *Liste->BoiteRecherche();
        boite.SetTexteSansRecherche(ATexte);
        boite.RechercherMaintenant();
    }
    std::int32_t LignesVisibles() {
        std::int32_t n = 0;
        for (std::int32_t r = Grille->FixedRows(); r < Grille->RowCount(); ++r)
            n += Grille->GetRowHeights(r) > 0;
        return n;
    }
};

// The plain filter: every row whose normalised text holds AQ marks its key
// and its ancestors' in AVisibles (by key, cleared first). The number of
// rows that matched.
std::int64_t FiltrerSimple(const std::vector<String>& ATextes,
                           const std::vector<std::uint32_t>& ACles, const TArbreBench& AArbre,
                           const String& AQ, std::vector<std::uint8_t>& AVisibles) {
    std::fill(AVisibles.begin(), AVisibles.end(), 0);
    std::int64_t trouves = 0;
    for (std::size_t i = 0; i < ATextes.size(); ++i) {
        if (ATextes[i].find(AQ) == String::npos) continue;
        ++trouves;
        for (std::uint32_t k = ACles[i]; k != 0 && !AVisibles[k]; k = AArbre.Pere(k))
            AVisibles[k] = 1;
    }
    return trouves;
}

// A panel with its search bar open (opening it exports every row), and the
// rows' texts as the bar got them, taken before any search hides a row, for
// the plain filter.
struct TRechercheBench {
    TPanneauArbreBench Panneau;
    std::vector<String> Textes;
    std::vector<std::uint32_t> Cles;

    TRechercheBench() {
        TVelmontListe& g = *Panneau.Grille;
        const std::vector<String> lignes =
            g.ExporterLignes(u' ', nullptr, nullptr, -1, false, false);
        const auto titres = static_cast<std::size_t>(g.FixedRows());
        IInterfaceurListe& source = *g.Interfaceur();
        for (std::size_t i = titres; i < lignes.size(); ++i) {
            Textes.push_back(NormaliserRecherche(lignes[i]));
            Cles.push_back(source.GetCleDeLigne(static_cast<std::int32_t>(i - titres + 1)));
        }
        Panneau.Liste->OuvrirRecherche();
    }
    bool Pret(benchmark::State& AEtat) {
        if (Panneau.GrilleDisposee() && Panneau.Liste->EstRechercheVisible()) return true;
        AEtat.SkipWithError("the panel did not lay its grid out or open its search bar");
        return false;
    }
    // A run whose search left other rows showing than the plain filter of
    // ATexte finds measured something else than a search.
    void VerifierRecherche(benchmark::State& AEtat, const String& ATexte) {
        std::vector<std::uint8_t> visibles(Textes.size() + 1);
        FiltrerSimple(Textes, Cles, Panneau.Arbre, NormaliserRecherche(ATexte), visibles);
        const auto attendues = std::count(visibles.begin(), visibles.end(), 1);
        if (Panneau.LignesVisibles() != attendues)
            AEtat.SkipWithError("the search did not show the rows the plain filter finds");
    }
};

String Prefixe(std::int64_t ALongueur) {
    return String(kFrappe, static_cast<std::size_t>(ALongueur));
}

// The keystroke that brings the text from ALongueur - 1 to ALongueur
// characters: the search, the rows' heights, the paint.
void BM_ListeArbreFrappe(benchmark::State& AEtat) {
    TRechercheBench r;
    if (!r.Pret(AEtat)) return;
    TPanneauArbreBench& p = r.Panneau;
    const std::int64_t n = AEtat.range(0);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        p.Rechercher(Prefixe(n - 1));
        p.PeindreAttente();
        AEtat.ResumeTiming();
        p.Rechercher(Prefixe(n));
        p.PeindreAttente();
    }
    AEtat.counters["lignes"] = p.LignesVisibles();
    r.VerifierRecherche(AEtat, Prefixe(n));
}

// The bar opened again on the same rows: the rows exported, the box
// refilled and its search copies of the texts made.
void BM_ListeArbreOuverture(benchmark::State& AEtat) {
    TRechercheBench r;
    if (!r.Pret(AEtat)) return;
    TPanneauArbreBench& p = r.Panneau;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        p.Liste->FermerRecherche(false);
        p.PeindreAttente();
        AEtat.ResumeTiming();
        p.Liste->OuvrirRecherche();
        p.PeindreAttente();
    }
}

// The first keystroke after the bar was (re)filled.
void BM_ListeArbrePremiereFrappe(benchmark::State& AEtat) {
    TRechercheBench r;
    if (!r.Pret(AEtat)) return;
    TPanneauArbreBench& p = r.Panneau;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        p.Liste->FermerRecherche(false);
        p.Liste->OuvrirRecherche();
        p.PeindreAttente();
        AEtat.ResumeTiming();
        p.Rechercher(Prefixe(1));
        p.PeindreAttente();
    }
    r.VerifierRecherche(AEtat, Prefixe(1));
}

// The filtered list repainted whole, the search left as it is.
void BM_ListeArbreRepeinture(benchmark::State& AEtat) {
    TRechercheBench r;
    if (!r.Pret(AEtat)) return;
    TPanneauArbreBench& p = r.Panneau;
    p.Rechercher(Prefixe(AEtat.range(0)));
    for (auto _ : AEtat) p.Peindre();
    AEtat.counters["lignes"] = p.LignesVisibles();
}

// The anchor: the same rows' texts, a plain substring filter and the same
// ancestors shown, without the ranking, the box or the grid.
void BM_ListeArbreFiltreSimple(benchmark::State& AEtat) {
    TRechercheBench r;
    const std::vector<String>& normalises = r.Textes;
    const std::vector<std::uint32_t>& cles = r.Cles;
    const TArbreBench& arbre = r.Panneau.Arbre;
    const String q = NormaliserRecherche(Prefixe(AEtat.range(0)));
    std::vector<std::uint8_t> visibles(normalises.size() + 1);
    std::int64_t trouves = 0;
    for (auto _ : AEtat) {
        trouves = FiltrerSimple(normalises, cles, arbre, q, visibles);
        benchmark::DoNotOptimize(visibles.data());
    }
    AEtat.counters["trouves"] = static_cast<double>(trouves);
}

// A title click on the pupils' column: the sort, the reload, the paint.
void BM_ListeArbreTriTitre(benchmark::State& AEtat) {
    TPanneauArbreBench p;
    if (!p.GrilleDisposee()) {
        AEtat.SkipWithError("the panel did not lay its grid out");
        return;
    }
    for (auto _ : AEtat) {
        p.Liste->TrierSelonTitre(1, u"Nom");
        p.PeindreAttente();
    }
}

// The anchor: the same stable sorts of the same keys, alone.
void BM_ListeArbreStableSort(benchmark::State& AEtat) {
    TArbreBench arbre;
    std::vector<std::vector<std::uint32_t>> enfants = arbre.Enfants();
    int sens = +1;
    for (auto _ : AEtat) {
        sens = -sens;
        TArbreBench::TrierFreres(enfants, arbre.Valeurs(), sens);
        benchmark::DoNotOptimize(enfants.data());
    }
}

BENCHMARK(BM_ListeArbreFrappe)->DenseRange(1, kLongueurFrappe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeArbreOuverture)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeArbrePremiereFrappe)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeArbreRepeinture)->Arg(1)->Arg(kLongueurFrappe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeArbreFiltreSimple)->DenseRange(1, kLongueurFrappe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeArbreTriTitre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeArbreStableSort)->Unit(benchmark::kMillisecond);

}  // namespace

void ResumerRecherche(const TRapportAvecResume& ARapport) {
    std::printf(
        "\nThe search bar over a tree of %d rows, each keystroke's search and repaint"
        " (aim <= 100 ms), beside a plain filter of the same texts:\n",
        static_cast<int>(kRegions * (1 + kVilles * (1 + kEleves))));
    for (int n = 1; n <= kLongueurFrappe; ++n) {
        const std::string arg = "/" + std::to_string(n);
        const double frappe = ARapport.Temps("BM_ListeArbreFrappe" + arg);
        const double filtre = ARapport.Temps("BM_ListeArbreFiltreSimple" + arg);
        if (frappe <= 0) {
            std::printf("%d characters: not measured (see the run's error)\n", n);
            continue;
        }
        std::printf("%d characters  keystroke %8.3f ms, plain filter %8.3f ms, x%.1f%s\n", n,
                    frappe, filtre, filtre > 0 ? frappe / filtre : 0.0,
                    frappe > 100.0 ? "  MISSED" : "");
    }
    const double premiere = ARapport.Temps("BM_ListeArbrePremiereFrappe");
    std::printf("first keystroke after the bar filled %8.3f ms%s\n", premiere,
                premiere > 100.0 ? "  MISSED" : "");
    std::printf("opening the bar (export, box filled, texts normalised) %8.3f ms\n",
                ARapport.Temps("BM_ListeArbreOuverture"));
    for (int n : {1, kLongueurFrappe}) {
        const double t = ARapport.Temps("BM_ListeArbreRepeinture/" + std::to_string(n));
        std::printf("repaint after %d characters %8.3f ms (aim <= 16 ms)%s\n", n, t,
                    t > 16.0 ? "  MISSED" : "");
    }
    const double tri = ARapport.Temps("BM_ListeArbreTriTitre");
    const double stable = ARapport.Temps("BM_ListeArbreStableSort");
    std::printf("title-click sort %8.3f ms, std::stable_sort of the same keys %8.3f ms, x%.1f\n",
                tri, stable, stable > 0 ? tri / stable : 0.0);
}

}  // namespace vx::bench
