// Runs the container benchmarks, then prints for each operation the time of
// our container divided by that of each standard counterpart (above 1: ours
// is slower).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/EnregistrementBench.h"
#include "bench/RapportBench.h"

namespace {

// For each operation, our container's time divided by each counterpart's.
void ResumerRatios(const vx::bench::TRapportAvecResume& ARapport) {
    const auto& temps = ARapport.TousLesTemps();
    std::printf("\n%-34s %-28s %10s\n", "Operation", "Counterpart", "vx / std");
    for (const auto& [nom, tempsVx] : temps) {
        const std::size_t fin = nom.rfind("/vx");
        if (fin == std::string::npos || fin + 3 != nom.size()) continue;
        const std::string base = nom.substr(0, fin + 1);
        for (const auto& [autre, tempsAutre] : temps) {
            if (autre.rfind(base, 0) != 0 || autre == nom || tempsAutre <= 0) continue;
            const double ratio = tempsVx / tempsAutre;
            std::printf("%-34s %-28s %10.2f%s\n", base.substr(0, base.size() - 1).c_str(),
                        autre.substr(base.size()).c_str(), ratio,
                        ratio > 1.5 ? "  (above 1.5)" : "");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::EnregistrerBenchListe();
    vx::bench::EnregistrerBenchEnsemble();
    vx::bench::EnregistrerBenchHashMap();
    return vx::bench::ExecuterAvecResume(argc, argv,
                                         [](const vx::bench::TRapportAvecResume& ARapport) {
                                             ResumerRatios(ARapport);
                                             vx::bench::ResumerBenchEnsemble(ARapport);
                                         });
}
