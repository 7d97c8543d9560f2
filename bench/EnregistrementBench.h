#pragma once
// Registration of the container benchmarks. Names read
// "<operation>/<element type>/<implementation>": "vx" for ours, "std_..." for
// the standard-library counterpart; the ratios printed at the end divide the
// time of "vx" by that of each counterpart of the same operation and type.

#include <benchmark/benchmark.h>

#include <string>

namespace vx::bench {

inline void Enregistrer(const std::string& ANom, void (*AFonction)(benchmark::State&)) {
    benchmark::RegisterBenchmark(ANom.c_str(), AFonction)->Unit(benchmark::kMillisecond);
}

class TRapportAvecResume;

void EnregistrerBenchListe();
void EnregistrerBenchEnsemble();
void EnregistrerBenchHashMap();

// The sorted set against the sorted vector in the same order, for the
// operations both do the same way (search, building from an array).
void ResumerBenchEnsemble(const TRapportAvecResume& ARapport);

}  // namespace vx::bench
