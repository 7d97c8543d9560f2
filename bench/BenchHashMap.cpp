// Insert and find: THashMap against std::unordered_map.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_map>

#include "bench/DonneesBench.h"
#include "bench/EnregistrementBench.h"
#include "foundation/containers/HashMap.h"

namespace vx::bench {
namespace {

// Times filling a map and looking keys up in it, for both map classes and for int and String keys.
// The fill functions build a new map in each iteration, so its growth and destruction are timed
// along with the insertions. The lookup functions fill one map before the timing starts, then
// replay the list from Requetes against it. Both sides get the same keys and the same query order,
// which is what makes their figures comparable.
template <class K>
void AddVx(benchmark::State& st) {
    const std::vector<K>& d = Distincts<K>();
    for (auto _ : st) {
        THashMap<K, int> m;
        for (std::size_t i = 0; i < d.size(); ++i) m.Add(d[i], static_cast<int>(i));
        benchmark::DoNotOptimize(m);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class K>
void AddStd(benchmark::State& st) {
    const std::vector<K>& d = Distincts<K>();
    for (auto _ : st) {
        std::unordered_map<K, int> m;
        for (std::size_t i = 0; i < d.size(); ++i) m.emplace(d[i], static_cast<int>(i));
        benchmark::DoNotOptimize(m);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

// Every key and as many absent ones, in another random order than the keys
// went in.
template <class K>
std::vector<K> Requetes() {
    std::vector<K> q = Distincts<K>();
    // Taken before the loop because q grows inside it: n keys end as 2n queries.
    const std::size_t n = q.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, because a reference would alter the present key itself.
        K absent = q[i];
        // For example, key 10 gives 11, which is 4 modulo 7 and so matches no key.
        if constexpr (std::is_same_v<K, int>)
            absent += 1;  // the keys are 3 modulo 7
        else
            absent += u'!';
        q.push_back(absent);
    }
    // The fixed seed repeats the same order for both maps.
    std::shuffle(q.begin(), q.end(), std::mt19937(99));
    return q;
}

template <class K>
void TrouverVx(benchmark::State& st) {
    const std::vector<K>& d = Distincts<K>();
    THashMap<K, int> m;
    for (std::size_t i = 0; i < d.size(); ++i) m.Add(d[i], static_cast<int>(i));
    const std::vector<K> q = Requetes<K>();
    for (auto _ : st) {
        // The values are insertion indices, so their sum grows with the square of the key count
        // and could overflow an int.
        std::int64_t somme = 0;
        // Left unset: it is read only once TryGetValue has returned true.
        int v;
        for (const K& k : q)
            if (m.TryGetValue(k, v)) somme += v;
        benchmark::DoNotOptimize(somme);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(q.size()));
}

template <class K>
void TrouverStd(benchmark::State& st) {
    const std::vector<K>& d = Distincts<K>();
    std::unordered_map<K, int> m;
    for (std::size_t i = 0; i < d.size(); ++i) m.emplace(d[i], static_cast<int>(i));
    const std::vector<K> q = Requetes<K>();
    for (auto _ : st) {
        std::int64_t somme = 0;
        for (const K& k : q) {
            const auto it = m.find(k);
            if (it != m.end()) somme += it->second;
        }
        benchmark::DoNotOptimize(somme);
    }
    // Hits and misses both count, twice the number of keys per iteration.
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(q.size()));
}

}  // namespace

void EnregistrerBenchHashMap() {
    Enregistrer("HashMapAdd/int/vx", AddVx<int>);
    Enregistrer("HashMapAdd/int/std_unordered_map", AddStd<int>);
    Enregistrer("HashMapAdd/String/vx", AddVx<String>);
    Enregistrer("HashMapAdd/String/std_unordered_map", AddStd<String>);
    Enregistrer("HashMapTrouver/int/vx", TrouverVx<int>);
    Enregistrer("HashMapTrouver/int/std_unordered_map", TrouverStd<int>);
    Enregistrer("HashMapTrouver/String/vx", TrouverVx<String>);
    Enregistrer("HashMapTrouver/String/std_unordered_map", TrouverStd<String>);
}

}  // namespace vx::bench
