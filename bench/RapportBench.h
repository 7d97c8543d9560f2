#pragma once
// The console report of a bench program, which also keeps each run's real
// time and bytes per second by name ("Nom" or "Nom/argument") and ends with
// a summary the program writes from them (ratios against a counterpart).
// With --benchmark_repetitions, each figure is the median of the runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vx::bench {

class TRapportAvecResume : public benchmark::ConsoleReporter {
public:
    using TResume = std::function<void(const TRapportAvecResume&)>;

    explicit TRapportAvecResume(TResume AResume) : FResume(std::move(AResume)) {}

    void ReportRuns(const std::vector<Run>& ARuns) override {
        ConsoleReporter::ReportRuns(ARuns);
        for (const Run& r : ARuns) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string nom =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            Ajouter(FTemps, FEchantillonsTemps, nom, r.GetAdjustedRealTime());
            const auto debit = r.counters.find("bytes_per_second");
            if (debit != r.counters.end())
                Ajouter(FDebits, FEchantillonsDebits, nom, debit->second.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        FResume(*this);
    }

    // Real time of the run (in its unit), bytes per second; 0 when absent.
    double Temps(const std::string& ANom) const { return Valeur(FTemps, ANom); }
    double Debit(const std::string& ANom) const { return Valeur(FDebits, ANom); }
    const std::map<std::string, double>& TousLesTemps() const { return FTemps; }

private:
    using TEchantillons = std::map<std::string, std::vector<double>>;

    // Records one run's figure and sets the name's value to the median so far.
    static void Ajouter(std::map<std::string, double>& AValeurs, TEchantillons& AEchantillons,
                        const std::string& ANom, double AValeur) {
        std::vector<double>& v = AEchantillons[ANom];
        v.push_back(AValeur);
        std::vector<double> tries = v;
        std::sort(tries.begin(), tries.end());
        const std::size_t m = tries.size() / 2;
        AValeurs[ANom] = tries.size() % 2 ? tries[m] : (tries[m - 1] + tries[m]) / 2;
    }

    static double Valeur(const std::map<std::string, double>& AValeurs, const std::string& ANom) {
        const auto it = AValeurs.find(ANom);
        return it == AValeurs.end() ? 0 : it->second;
    }

    TResume FResume;
    std::map<std::string, double> FTemps;
    std::map<std::string, double> FDebits;
    TEchantillons FEchantillonsTemps;
    TEchantillons FEchantillonsDebits;
};

// Runs the registered benchmarks with the report and its summary; the
// flags in ADefauts come before the command line's, which win. Returns the
// program's exit code.
inline int ExecuterAvecResume(int argc, char** argv, TRapportAvecResume::TResume AResume,
                              std::vector<std::string> ADefauts = {}) {
    std::vector<char*> arguments{argv[0]};
    for (std::string& d : ADefauts) arguments.push_back(d.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int nombre = static_cast<int>(arguments.size());
    benchmark::Initialize(&nombre, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(nombre, arguments.data())) return 1;
    TRapportAvecResume rapport(std::move(AResume));
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vx::bench
