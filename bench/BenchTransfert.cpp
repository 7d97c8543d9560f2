// The transfer list's ">>" of many selected rows from a large origin
// (10^5 elements; 10^3 and 10^4 rows moved), beside what the same move
// costs on two bare std::vectors (the selected elements taken out of one,
// appended to the other), and the repaint of both lists after the move.
// Aim: the move linear in the rows moved, both lists repainted within one
// 16 ms frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ColonnesGrilleBench.h"
#include "bench/PeintureBench.h"
#include "bench/RapportBench.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/ColonneTransfert.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/window/controles/Fiche.h"

namespace vx::bench {

namespace {

constexpr std::uint32_t kOrigine = 100000;

// Every (kOrigine / ADeplaces)-th origin row selected.
std::vector<std::uint32_t> LignesChoisies(std::int64_t ADeplaces) {
    std::vector<std::uint32_t> lignes;
    // The step is 100 for 1,000 rows (1, 101, ... 99,901) and 10 for 10,000. ADeplaces must divide
    // kOrigine to give exactly that many rows: 3,000 would give a step of 33 and 3,031 rows. Above
    // kOrigine the step would be 0 and the loop would not end.
    const auto pas = static_cast<std::uint32_t>(kOrigine / ADeplaces);
    // Rows are counted from 1, in rising order, which BM_TransfertVecteurs allows for when it
    // indexes its vector.
    for (std::uint32_t l = 1; l <= kOrigine; l += pas) lignes.push_back(l);
    return lignes;
}

String Texte(std::uint32_t AElement) {
    return String(u"Colonne ") + IntToStr(static_cast<std::int64_t>(AElement));
}

struct TTransfertBench {
    // Declared before the form, so it is built first and destroyed last.
    TInscriptionCacheImages Images;
    TForm Forme{nullptr};
    // Created with the form as constructor argument and not deleted here. It must be declared
    // after Forme, whose address its initializer takes.
    TVXSkinTransfert* Transfert;

    TTransfertBench() : Transfert(new TVXSkinTransfert(&Forme)) {
        Forme.SetBounds(0, 0, 800, 600);
        Transfert->SetParent(&Forme);
        Transfert->SetBounds(0, 0, 800, 600);
        // One column per side, false for the origin and true for the destination, both drawing
        // their text from Texte.
        for (const bool destination : {false, true})
            Transfert->AjouterColonne(
                destination,
                std::make_unique<TColonneTransfert>(u"Nom", 200, *Transfert, destination, Texte));
        // The form isn't shown in this benchmark, so the handle is asked for explicitly, once
        // parent, bounds and columns are in place.
        Transfert->HandleNeeded();
        Transfert->Disposer();
    }
    // The origin full, the destination empty, the rows selected.
    void Preparer(const std::vector<std::uint32_t>& ALignes) {
        // Each run starts from an emptied control: the transfer before it left rows in the
        // destination and took them out of the origin. The columns are then put back on both sides
        // as in the constructor.
        Transfert->Vider();
        for (const bool destination : {false, true})
            Transfert->AjouterColonne(
                destination,
                std::make_unique<TColonneTransfert>(u"Nom", 200, *Transfert, destination, Texte));
        // Elements are the multiples of 3, so an element differs from its row number: row 101
        // holds element 303.
        for (std::uint32_t e = 1; e <= kOrigine; ++e) Transfert->AjouterOrigine(e * 3);
        Transfert->Actualiser();
        // Selection is by row number, so it comes after the origin has been filled and refreshed.
        Transfert->SkinListeOrigine()->Grille()->SetLignesSelectionnees(
            TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(ALignes)));
    }
};

void BM_TransfertVersDestination(benchmark::State& AEtat) {
    TTransfertBench b;
    const std::vector<std::uint32_t> lignes = LignesChoisies(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Refilling 100,000 elements is kept out of the timing; what is measured is the transfer
        // alone.
        b.Preparer(lignes);
        AEtat.ResumeTiming();
        b.Transfert->TransfererSelectionVersDestination();
    }
    // Preparer empties the destination before each run, so the count is that of the last run and
    // not a running total.
    if (b.Transfert->GetNombreDestination() != static_cast<std::int32_t>(lignes.size()))
        AEtat.SkipWithError("the rows did not all move");
}

void BM_TransfertVecteurs(benchmark::State& AEtat) {
    const std::vector<std::uint32_t> lignes = LignesChoisies(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::vector<std::uint32_t> origine(kOrigine);
        // Same values in the same order as Preparer gives the control.
        for (std::uint32_t e = 0; e < kOrigine; ++e) origine[e] = (e + 1) * 3;
        std::vector<std::uint32_t> destination;
        AEtat.ResumeTiming();
        // The selected elements, taken out in one pass, appended in order.
        std::vector<bool> choisi(kOrigine, false);
        // Row numbers start at 1 and vector indexes at 0.
        for (const std::uint32_t l : lignes) choisi[l - 1] = true;
        std::size_t i = 0;
        // One pass over all 100,000 elements whatever the number moved, so this baseline has a
        // large fixed part and grows little from 1,000 rows to 10,000.
        origine.erase(std::remove_if(origine.begin(), origine.end(),
                                     [&](std::uint32_t e) {
                                         // i follows the position of the element being tested. It
                                         // is captured by reference, so copies of the predicate
                                         // made by the algorithm share the same counter.
                                         const bool part = choisi[i++];
                                         if (part) destination.push_back(e);
                                         return part;
                                     }),
                      origine.end());
        benchmark::DoNotOptimize(destination.data());
        benchmark::DoNotOptimize(origine.data());
    }
}

// Both lists painted after the move: the frame the user sees next.
void BM_TransfertRepeinture(benchmark::State& AEtat) {
    TTransfertBench b;
    // Filled and transferred once, outside the loop: painting is repeated over the same content,
    // with 90,000 rows left in the origin and 10,000 in the destination.
    b.Preparer(LignesChoisies(AEtat.range(0)));
    b.Transfert->TransfererSelectionVersDestination();
    for (auto _ : AEtat) {
        // One iteration paints both lists, so the time reported is their sum, which is what the 16
        // ms aim is about.
        for (TVXSkinListe* l :
             {b.Transfert->SkinListeOrigine(), b.Transfert->SkinListeDestination()})
            PeindreTout(*l);
    }
}

// The argument is read back as range(0) and ends the benchmark's name, as in
// "BM_TransfertVecteurs/1000". ResumerTransfert looks results up by these names, so the two must
// change together.
BENCHMARK(BM_TransfertVersDestination)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransfertVecteurs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransfertRepeinture)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

void ResumerTransfert(const TRapportAvecResume& ARapport) {
    std::printf("\nThe transfer list's \">>\" from %u elements against two std::vectors:\n",
                kOrigine);
    for (const char* n : {"1000", "10000"}) {
        const double liste = ARapport.Temps(std::string("BM_TransfertVersDestination/") + n);
        const double vecteurs = ARapport.Temps(std::string("BM_TransfertVecteurs/") + n);
        // Without a time for the vectors the factor is printed as 0.0 instead of dividing by zero.
        std::printf("%6s rows moved: transfer list %8.3f ms, std::vector %8.3f ms, x%.1f\n", n,
                    liste, vecteurs, vecteurs > 0 ? liste / vecteurs : 0.0);
    }
    const double petit = ARapport.Temps("BM_TransfertVersDestination/1000");
    const double grand = ARapport.Temps("BM_TransfertVersDestination/10000");
    // Ten times the rows should cost at most ten times the time; a fixed cost pulls the ratio
    // lower. For example, 2 ms and 12 ms give 6.00.
    if (petit > 0 && grand > 0)
        std::printf("10^4 rows / 10^3 rows moved: %.2f (linear in the rows moved: <= 10)\n",
                    grand / petit);
    const double peinture = ARapport.Temps("BM_TransfertRepeinture/10000");
    // A time of exactly 16 ms still meets the aim.
    std::printf("both lists repainted after the move: %8.3f ms%s (aim <= 16 ms)\n", peinture,
                peinture > 16.0 ? "  MISSED" : "");
}

}  // namespace vx::bench
