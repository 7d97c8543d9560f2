// The selection list's tick queries on a real check list (Qt offscreen) of
// 100,000 rows whose content proposes ticked, mixed and unticked rows, with
// 30,000 rows ticked and 30,000 unticked by the user: GetLignesCochees,
// AuMoinsUneCoche in its worst case (nothing counts as ticked before the
// last row) and GetLignesDEtatsCoches, each beside the same walk over plain
// arrays (std::vector<bool> of the two sets, std::vector<uint8_t> of the
// initial states). Aim: each query at most 2x its plain walk.
//
// Then SetLignesCochees ticking 10,000 rows of 100,000 unticked ones, each
// row alone or linked to the next in pairs; its cost should grow with the
// rows, not with their square.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ExecutionQt.h"
#include "bench/RapportBench.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"

namespace vx::bench {

namespace {

constexpr std::int32_t kLignes = 100000;

// The rows, their initial states and the user's ticks, as the content
// hands them to the list and as the plain walks read them.
struct TDonneesCoches {
    std::vector<TypeEtatCoche> Initiaux;
    TLignesSelec Coches, Decoches;
    std::vector<bool> EstCoche, EstDecoche;
    std::vector<std::uint8_t> EtatsInitiaux;
    // The content links rows 2k and 2k+1 (otherwise each row goes alone).
    bool LieesParPaires = false;

    void Finir() {
        EstCoche.assign(kLignes, false);
        EstDecoche.assign(kLignes, false);
        for (const std::int32_t l : Coches) EstCoche[l] = true;
        for (const std::int32_t l : Decoches) EstDecoche[l] = true;
        EtatsInitiaux.assign(Initiaux.begin(), Initiaux.end());
    }
};

// Initial states unticked, ticked, mixed in turn; rows 0, 3, 6 of every
// ten ticked by the user, rows 1, 4, 7 unticked.
TDonneesCoches DonneesMelangees() {
    TDonneesCoches d;
    for (std::int32_t l = 0; l < kLignes; ++l) {
        d.Initiaux.push_back(static_cast<TypeEtatCoche>(l % 3));
        const std::int32_t r = l % 10;
        if (r == 0 || r == 3 || r == 6) d.Coches.push_back(l);
        if (r == 1 || r == 4 || r == 7) d.Decoches.push_back(l);
    }
    d.Finir();
    return d;
}

// Nothing counts as ticked before the last row: 30,000 rows proposed
// ticked and all unticked by the user, the rest unticked, the last mixed.
TDonneesCoches DonneesSansCocheAvantLaFin() {
    TDonneesCoches d;
    d.Initiaux.assign(kLignes, cEtatDecoche);
    for (std::int32_t l = 0; l < kLignes && d.Decoches.size() < 30000; l += 3) {
        d.Initiaux[l] = cEtatCoche;
        d.Decoches.push_back(l);
    }
    d.Initiaux[kLignes - 1] = cEtatMixte;
    d.Finir();
    return d;
}

// Every row proposed unticked, none changed by the user.
TDonneesCoches DonneesSansCoche(bool ALieesParPaires) {
    TDonneesCoches d;
    d.Initiaux.assign(kLignes, cEtatDecoche);
    d.LieesParPaires = ALieesParPaires;
    d.Finir();
    return d;
}

class TContenuBench : public TContenuSelec {
public:
    explicit TContenuBench(const TDonneesCoches& ADonnees)
        : TContenuSelec(false), FDonnees(ADonnees) {}

    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    bool Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool) override {
        ACoches = FDonnees.Coches;
        ADecoches = FDonnees.Decoches;
        ANbLignes = kLignes;
        return false;
    }
    TypeEtatCoche GetEtatCocheInitial(TListeSelec*, std::int32_t ALigne) override {
        return FDonnees.Initiaux[static_cast<std::size_t>(ALigne)];
    }
    TLignesSelec GetLignesLiees(std::int32_t ALigne) override {
        if (!FDonnees.LieesParPaires) return {ALigne};
        const std::int32_t premiere = ALigne - ALigne % 2;
        return {premiere, premiere + 1};
    }

private:
    const TDonneesCoches& FDonnees;
};

// A check list on an offscreen form, filled from ADonnees.
struct TListeBench {
    // Before the form: the list the form frees still reads its content.
    TContenuBench Contenu;
    TForm Forme{nullptr};
    TListeSelec* Liste;

    explicit TListeBench(const TDonneesCoches& ADonnees)
        : Contenu(ADonnees), Liste(TListeSelec::Create(&Forme, nullptr)) {
        Forme.SetBounds(0, 0, 400, 600);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 300, 500);
        Liste->SetContenu(&Contenu, {cSelecAvecCheck});
    }
};

const TDonneesCoches& Melangees() {
    static const TDonneesCoches d = DonneesMelangees();
    return d;
}
const TDonneesCoches& SansCocheAvantLaFin() {
    static const TDonneesCoches d = DonneesSansCocheAvantLaFin();
    return d;
}

// --- The list's queries ----------------------------------------------------------

void BM_ListeGetLignesCochees(benchmark::State& AEtat) {
    TListeBench b(Melangees());
    for (auto _ : AEtat) benchmark::DoNotOptimize(b.Liste->GetLignesCochees());
}
BENCHMARK(BM_ListeGetLignesCochees)->Unit(benchmark::kMicrosecond);

void BM_ListeAuMoinsUneCoche(benchmark::State& AEtat) {
    TListeBench b(SansCocheAvantLaFin());
    for (auto _ : AEtat) benchmark::DoNotOptimize(b.Liste->AuMoinsUneCoche());
}
BENCHMARK(BM_ListeAuMoinsUneCoche)->Unit(benchmark::kMicrosecond);

void BM_ListeGetLignesDEtatsCoches(benchmark::State& AEtat) {
    TListeBench b(Melangees());
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(b.Liste->GetLignesDEtatsCoches({cEtatCoche, cEtatMixte}));
}
BENCHMARK(BM_ListeGetLignesDEtatsCoches)->Unit(benchmark::kMicrosecond);

// --- Ticking many rows at once ---------------------------------------------------------

// 10,000 targets: rows 10k alone, or the pairs 20k, 20k+1 (the second
// settled by the first's link).
TLignesSelec CiblesACocher(bool ALieesParPaires) {
    TLignesSelec cibles;
    for (std::int32_t l = 0; l < kLignes && cibles.size() < 10000; l += ALieesParPaires ? 20 : 10) {
        cibles.push_back(l);
        if (ALieesParPaires) cibles.push_back(l + 1);
    }
    return cibles;
}

void BM_ListeSetLignesCochees(benchmark::State& AEtat) {
    const bool paires = AEtat.range(0) != 0;
    static const TDonneesCoches seules = DonneesSansCoche(false);
    static const TDonneesCoches liees = DonneesSansCoche(true);
    TListeBench b(paires ? liees : seules);
    const TLignesSelec cibles = CiblesACocher(paires);
    for (auto _ : AEtat) {
        // Back to nothing ticked (two empty sets: next to nothing beside
        // the 10,000 toggles).
        b.Liste->SetCoches({}, {});
        b.Liste->SetLignesCochees(cibles);
    }
    if (b.Liste->GetLignesCochees() != cibles) AEtat.SkipWithError("wrong rows ticked");
}
BENCHMARK(BM_ListeSetLignesCochees)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --- The same walks over plain arrays -------------------------------------------------

void BM_TableauxGetLignesCochees(benchmark::State& AEtat) {
    const TDonneesCoches& d = Melangees();
    for (auto _ : AEtat) {
        TLignesSelec lignes;
        lignes.reserve(d.Coches.size() + d.EtatsInitiaux.size());
        for (std::int32_t l = 0; l < kLignes; ++l)
            if (d.EstCoche[l] || (!d.EstDecoche[l] && d.EtatsInitiaux[l] == cEtatCoche))
                lignes.push_back(l);
        benchmark::DoNotOptimize(lignes);
    }
}
BENCHMARK(BM_TableauxGetLignesCochees)->Unit(benchmark::kMicrosecond);

void BM_TableauxAuMoinsUneCoche(benchmark::State& AEtat) {
    const TDonneesCoches& d = SansCocheAvantLaFin();
    for (auto _ : AEtat) {
        bool trouvee = false;
        for (std::int32_t l = 0; l < kLignes && !trouvee; ++l)
            trouvee = d.EstCoche[l] || (!d.EstDecoche[l] && d.EtatsInitiaux[l] != cEtatDecoche);
        benchmark::DoNotOptimize(trouvee);
    }
}
BENCHMARK(BM_TableauxAuMoinsUneCoche)->Unit(benchmark::kMicrosecond);

void BM_TableauxGetLignesDEtatsCoches(benchmark::State& AEtat) {
    const TDonneesCoches& d = Melangees();
    const unsigned masque = (1u << cEtatCoche) | (1u << cEtatMixte);
    for (auto _ : AEtat) {
        TLignesSelec lignes;
        lignes.reserve(kLignes);
        for (std::int32_t l = 0; l < kLignes; ++l) {
            const unsigned etat = d.EstCoche[l]     ? unsigned{cEtatCoche}
                                  : d.EstDecoche[l] ? unsigned{cEtatDecoche}
                                                    : unsigned{d.EtatsInitiaux[l]};
            if (masque & (1u << etat)) lignes.push_back(l);
        }
        benchmark::DoNotOptimize(lignes);
    }
}
BENCHMARK(BM_TableauxGetLignesDEtatsCoches)->Unit(benchmark::kMicrosecond);

void Resumer(const TRapportAvecResume& ARapport) {
    std::printf(
        "\nThe check list's queries over %d rows against the same walk over plain arrays "
        "(aim: x2 or below):\n",
        kLignes);
    for (const char* nom : {"GetLignesCochees", "AuMoinsUneCoche", "GetLignesDEtatsCoches"}) {
        const double liste = ARapport.Temps(std::string("BM_Liste") + nom);
        const double tableaux = ARapport.Temps(std::string("BM_Tableaux") + nom);
        const double rapport = tableaux > 0 ? liste / tableaux : 0.0;
        std::printf("%-22s list %9.1f us, arrays %9.1f us, x%.2f%s\n", nom, liste, tableaux,
                    rapport, rapport > 2.0 ? "  MISSED" : "");
    }
    std::printf(
        "\nSetLignesCochees, 10,000 rows ticked out of %d: alone %.2f ms, "
        "linked in pairs %.2f ms\n",
        kLignes, ARapport.Temps("BM_ListeSetLignesCochees/0"),
        ARapport.Temps("BM_ListeSetLignesCochees/1"));
}

}  // namespace

}  // namespace vx::bench

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecQt(argc, argv, vx::bench::Resumer);
}
