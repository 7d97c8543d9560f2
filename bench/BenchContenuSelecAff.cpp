// The generic selection content on a real check list (Qt offscreen) of
// 100,000 rows sorted on a text, 10,000 of them ticked by the user:
//   - remplissage: a refill keeping the selection;
//   - tri inverse: the sort key's direction reversed, the content told,
//     then the refill, which sorts again and finds the ticks back by
//     reference;
// beside what the same work costs on plain containers: std::stable_sort of
// the records on the text (alternately reversed), then each row's reference
// looked up in a std::unordered_set of the ticked references. Prints each
// step over the plain work (aim: x3 or below). After each content step the
// list must show the rows in the direction asked and tick only the ticked
// references, else the step fails and prints no figure.
//
//   build/default/bench/vx_bench_contenu_selec_aff

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/ContenuSelecAffBench.vxd.h"
#include "bench/ExecutionQt.h"
#include "bench/RapportBench.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "ui/window/controles/Fiche.h"

namespace vx::bench {

namespace {

constexpr std::int32_t kLignes = 100000;
constexpr std::int32_t kCoches = 10000;
constexpr double kRapportVise = 3.0;

// The rows, in a random order of names; every tenth reference ticked.
const std::vector<TypeLigneBench>& Lignes() {
    static const std::vector<TypeLigneBench> lignes = [] {
        std::vector<TypeLigneBench> l(kLignes);
        std::vector<std::int32_t> rangs(kLignes);
        for (std::int32_t i = 0; i < kLignes; ++i) rangs[i] = i;
        std::mt19937 hasard(42);
        std::shuffle(rangs.begin(), rangs.end(), hasard);
        for (std::int32_t i = 0; i < kLignes; ++i) {
            const std::string nom = "Ligne " + std::to_string(rangs[i] + 1000000);
            l[i].Nom.assign(nom.begin(), nom.end());
            l[i].NumeroRef = static_cast<std::uint32_t>(i + 1);
            l[i].Donnees = {static_cast<std::uint8_t>(i), 1, 2, 3};
        }
        return l;
    }();
    return lignes;
}

bool EstCochee(std::uint32_t ARef) {
    return ARef % (kLignes / kCoches) == 0;
}

int ComparerNoms(const TypeLigneBench& A, const TypeLigneBench& B) {
    return A.Nom < B.Nom ? -1 : A.Nom > B.Nom ? 1 : 0;
}

class TVueBench : public TTableAff<TypeLigneBench> {
public:
    TVueBench() : TTableAff(u"FValeurTri", u"", u"", u"", u"", {u"NumeroRef"}) {}

    int ComparerArticles(const TypeLigneBench& A, const TypeLigneBench& B,
                         std::int32_t ACol) override {
        if (ACol == 0) return ComparerNoms(A, B);
        if (ACol == -1) return A.NumeroRef < B.NumeroRef ? -1 : A.NumeroRef > B.NumeroRef ? 1 : 0;
        return 0;
    }
    String GetTexteChampStd(std::uint32_t, const TypeLigneBench& A, std::int32_t) override {
        return A.Nom;
    }
};

// A check list on an offscreen form showing the rows, sorted on the name,
// the ticked references ticked.
struct TListeBench {
    // The content before the form: the list the form frees still reads it.
    TVueBench* Vue = new TVueBench();
    RefPtr<TContenuSelecAff<TypeLigneBench>> Contenu = Creer<TContenuSelecAff<TypeLigneBench>>(Vue);
    TForm Forme{nullptr};
    TListeSelec* Liste;

    TListeBench() : Liste(TListeSelec::Create(&Forme, nullptr)) {
        std::vector<std::uint32_t> coches;
        for (const TypeLigneBench& l : Lignes()) {
            const std::uint32_t n = Vue->XiAff()->Ajouter(l);
            if (EstCochee(l.NumeroRef)) coches.push_back(n);
        }
        Forme.SetBounds(0, 0, 400, 600);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 300, 500);
        Liste->DefinirColonnes({0}, {100});
        Liste->DefinirColonnesTri(0);
        Liste->SetContenu(Contenu.get(), {cSelecAvecCheck});
        Contenu->CocherNumeros(Liste, coches);
    }
    std::size_t Cochees() const { return Liste->GetLignesCochees().size(); }
};

void VerifierCoches(benchmark::State& AEtat, std::size_t ACochees) {
    if (ACochees != static_cast<std::size_t>(kCoches))
        AEtat.SkipWithError(("ticks lost: " + std::to_string(ACochees)).c_str());
}

// The list as the steps left it: the rows in the direction ASens of the
// name (the first shown row the smallest or the largest name) and the
// ticks on the ticked references, so that a step that stopped sorting or
// found other rows back is not timed as the work asked.
void VerifierListe(benchmark::State& AEtat, TListeBench& AListe, std::int8_t ASens) {
    VerifierCoches(AEtat, AListe.Cochees());
    const auto [premier, dernier] = std::minmax_element(
        Lignes().begin(), Lignes().end(),
        [](const TypeLigneBench& A, const TypeLigneBench& B) { return ComparerNoms(A, B) < 0; });
    const String& attendu = ASens > 0 ? premier->Nom : dernier->Nom;
    if (AListe.Contenu->GetTexteCellule(AListe.Liste, 0, 0) != attendu) {
        AEtat.SkipWithError("rows not in the direction asked");
        return;
    }
    for (const std::int32_t ligne : AListe.Liste->GetLignesCochees()) {
        const TypeLigneBench* l = AListe.Vue->XiAff()->Contenu(AListe.Vue->LigneEnNumero(ligne));
        if (!l || !EstCochee(l->NumeroRef)) {
            AEtat.SkipWithError(("a row ticked that was not: " + std::to_string(ligne)).c_str());
            return;
        }
    }
}

void BM_ContenuRemplissage(benchmark::State& AEtat) {
    TListeBench b;
    for (auto _ : AEtat) b.Liste->Actualiser(true);
    VerifierListe(AEtat, b, 1);
}
BENCHMARK(BM_ContenuRemplissage)->Unit(benchmark::kMillisecond);

void BM_ContenuTriInverse(benchmark::State& AEtat) {
    TListeBench b;
    std::int8_t sens = 1;
    for (auto _ : AEtat) {
        sens = static_cast<std::int8_t>(-sens);
        b.Vue->GetInterfaceurListe()->SetSensTri({sens, 1});
        b.Contenu->SurChangementTri(b.Liste);
        b.Liste->Actualiser(true);
    }
    VerifierListe(AEtat, b, sens);
}
BENCHMARK(BM_ContenuTriInverse)->Unit(benchmark::kMillisecond);

void BM_ConteneursTriEtRecherche(benchmark::State& AEtat) {
    std::vector<TypeLigneBench> lignes = Lignes();
    std::unordered_set<std::uint32_t> cochees;
    for (const TypeLigneBench& l : lignes)
        if (EstCochee(l.NumeroRef)) cochees.insert(l.NumeroRef);
    bool inverse = false;
    std::size_t trouvees = 0;
    for (auto _ : AEtat) {
        inverse = !inverse;
        std::stable_sort(lignes.begin(), lignes.end(),
                         [inverse](const TypeLigneBench& A, const TypeLigneBench& B) {
                             const int c = ComparerNoms(A, B);
                             return inverse ? c > 0 : c < 0;
                         });
        std::vector<std::int32_t> rangs;
        rangs.reserve(cochees.size());
        for (std::int32_t i = 0; i < kLignes; ++i)
            if (cochees.count(lignes[i].NumeroRef)) rangs.push_back(i);
        trouvees = rangs.size();
        benchmark::DoNotOptimize(rangs);
    }
    VerifierCoches(AEtat, trouvees);
}
BENCHMARK(BM_ConteneursTriEtRecherche)->Unit(benchmark::kMillisecond);

void Resumer(const TRapportAvecResume& ARapport) {
    const double plain = ARapport.Temps("BM_ConteneursTriEtRecherche");
    std::printf(
        "\nThe generic content over %d rows with %d ticks against std::stable_sort of the "
        "records plus std::unordered_set lookups of the references (%.1f ms; aim: x%.0f or "
        "below):\n",
        kLignes, kCoches, plain, kRapportVise);
    for (const char* nom : {"Remplissage", "TriInverse"}) {
        const double contenu = ARapport.Temps(std::string("BM_Contenu") + nom);
        if (contenu <= 0) {
            // A step whose result was wrong has no figure.
            std::printf("%-12s FAILED (see its error above)\n", nom);
            continue;
        }
        const double rapport = plain > 0 ? contenu / plain : 0.0;
        std::printf("%-12s %9.1f ms, x%.2f%s\n", nom, contenu, rapport,
                    rapport > kRapportVise ? "  MISSED" : "");
    }
}

}  // namespace

}  // namespace vx::bench

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecQt(argc, argv, vx::bench::Resumer);
}
