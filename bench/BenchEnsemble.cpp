// Insert and find: TypeEnsemble against std::set and a sorted std::vector.
//
// A sorted array pays O(n) moves for an insertion in the middle, so adding
// values in random order is measured on a tenth of the values only; values
// in increasing order and building from an array use the full size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <span>

#include "bench/DonneesBench.h"
#include "bench/EnregistrementBench.h"
#include "foundation/containers/TypeEnsemble.h"

namespace vx::bench {
namespace {

// The sorted-vector counterpart of TypeEnsemble::Add.
template <class T>
bool AjouterTrie(std::vector<T>& v, const T& x) {
    if (v.empty() || v.back() < x) {
        v.push_back(x);
        return true;
    }
    auto it = std::lower_bound(v.begin(), v.end(), x);
    if (it != v.end() && !(x < *it)) return false;
    v.insert(it, x);
    return true;
}

template <class T>
std::span<const T> Valeurs(bool ACroissantes, bool AUnDixieme) {
    static const std::vector<T> tries = Tries(Distincts<T>());
    const std::vector<T>& d = ACroissantes ? tries : Distincts<T>();
    return std::span<const T>(d.data(), AUnDixieme ? d.size() / 10 : d.size());
}

template <class T, bool Croissantes, bool UnDixieme>
void AddVx(benchmark::State& st) {
    const std::span<const T> d = Valeurs<T>(Croissantes, UnDixieme);
    for (auto _ : st) {
        TypeEnsemble<T> e;
        for (const T& x : d) e.Add(x);
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T, bool Croissantes, bool UnDixieme>
void AddSet(benchmark::State& st) {
    const std::span<const T> d = Valeurs<T>(Croissantes, UnDixieme);
    for (auto _ : st) {
        std::set<T> e;
        for (const T& x : d) e.insert(x);
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T, bool Croissantes, bool UnDixieme>
void AddVecteur(benchmark::State& st) {
    const std::span<const T> d = Valeurs<T>(Croissantes, UnDixieme);
    for (auto _ : st) {
        std::vector<T> e;
        for (const T& x : d) AjouterTrie(e, x);
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

// Building from an array of values in no order, with duplicates for the
// integers.
template <class T>
const std::vector<T>& SourceAssign() {
    if constexpr (std::is_same_v<T, int>) {
        static const std::vector<int> v = EntiersAvecDoublons(NombreEntiers);
        return v;
    } else {
        return Distincts<T>();
    }
}

template <class T>
void AssignVx(benchmark::State& st) {
    const std::vector<T>& d = SourceAssign<T>();
    for (auto _ : st) {
        TypeEnsemble<T> e;
        e.Assign(d);
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void AssignSet(benchmark::State& st) {
    const std::vector<T>& d = SourceAssign<T>();
    for (auto _ : st) {
        std::set<T> e(d.begin(), d.end());
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void AssignVecteur(benchmark::State& st) {
    const std::vector<T>& d = SourceAssign<T>();
    for (auto _ : st) {
        std::vector<T> e = d;
        std::sort(e.begin(), e.end());
        e.erase(std::unique(e.begin(), e.end()), e.end());
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

// Looks every value up, in no order; every one is present.
template <class T>
void ContainsVx(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    const TypeEnsemble<T> e(d);
    for (auto _ : st) {
        std::int64_t trouves = 0;
        for (const T& x : d) trouves += e.Contains(x);
        benchmark::DoNotOptimize(trouves);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void ContainsSet(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    const std::set<T> e(d.begin(), d.end());
    for (auto _ : st) {
        std::int64_t trouves = 0;
        for (const T& x : d) trouves += e.find(x) != e.end();
        benchmark::DoNotOptimize(trouves);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void ContainsVecteur(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    const std::vector<T> e = Tries(d);
    for (auto _ : st) {
        std::int64_t trouves = 0;
        for (const T& x : d) trouves += std::binary_search(e.begin(), e.end(), x);
        benchmark::DoNotOptimize(trouves);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void EnregistrerType(const std::string& AType) {
    Enregistrer("EnsembleAddCroissant/" + AType + "/vx", AddVx<T, true, false>);
    Enregistrer("EnsembleAddCroissant/" + AType + "/std_set", AddSet<T, true, false>);
    Enregistrer("EnsembleAddCroissant/" + AType + "/std_vector_trie", AddVecteur<T, true, false>);
    Enregistrer("EnsembleAddAleatoireDixieme/" + AType + "/vx", AddVx<T, false, true>);
    Enregistrer("EnsembleAddAleatoireDixieme/" + AType + "/std_set", AddSet<T, false, true>);
    Enregistrer("EnsembleAddAleatoireDixieme/" + AType + "/std_vector_trie",
                AddVecteur<T, false, true>);
    Enregistrer("EnsembleAssign/" + AType + "/vx", AssignVx<T>);
    Enregistrer("EnsembleAssign/" + AType + "/std_set", AssignSet<T>);
    Enregistrer("EnsembleAssign/" + AType + "/std_vector_trie", AssignVecteur<T>);
    Enregistrer("EnsembleContains/" + AType + "/vx", ContainsVx<T>);
    Enregistrer("EnsembleContains/" + AType + "/std_set", ContainsSet<T>);
    Enregistrer("EnsembleContains/" + AType + "/std_vector_trie", ContainsVecteur<T>);
}

}  // namespace

void EnregistrerBenchEnsemble() {
    EnregistrerType<int>("int");
    EnregistrerType<String>("String");
}

}  // namespace vx::bench
