// Runs the container benchmarks, then prints for each operation the time of
// our container divided by that of each standard counterpart (above 1: ours
// is slower).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/EnregistrementBench.h"

namespace {

class RapportAvecRatios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& ARuns) override {
        ConsoleReporter::ReportRuns(ARuns);
        for (const Run& r : ARuns)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                FTemps[r.benchmark_name()] = r.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %-18s %10s\n", "Operation", "Counterpart", "vx / std");
        for (const auto& [nom, temps] : FTemps) {
            const std::size_t fin = nom.rfind("/vx");
            if (fin == std::string::npos || fin + 3 != nom.size()) continue;
            const std::string base = nom.substr(0, fin + 1);
            for (const auto& [autre, tempsAutre] : FTemps) {
                if (autre.rfind(base, 0) != 0 || autre == nom || tempsAutre <= 0) continue;
                const double ratio = temps / tempsAutre;
                std::printf("%-34s %-18s %10.2f%s\n", base.substr(0, base.size() - 1).c_str(),
                            autre.substr(base.size()).c_str(), ratio,
                            ratio > 1.5 ? "  (above 1.5)" : "");
            }
        }
    }

private:
    std::map<std::string, double> FTemps;
};

}  // namespace

int main(int argc, char** argv) {
    vx::bench::EnregistrerBenchListe();
    vx::bench::EnregistrerBenchEnsemble();
    vx::bench::EnregistrerBenchHashMap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RapportAvecRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
