// Insert and find: TypeEnsemble against std::set and a sorted std::vector.
//
// A sorted array pays O(n) moves for an insertion in the middle, so adding
// values in random order is measured on a tenth of the values only; values
// in increasing order and building from an array use the full size.
//
// Sets of texts are in the order of the installed text comparison (the
// locale's collation), dearer than the code-unit order of std::u16string's
// `<`: the sorted vector "std_vector_trie_meme_ordre" uses the sets' order,
// and is the fair counterpart of the set's search and building.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <type_traits>

#include "bench/DonneesBench.h"
#include "bench/EnregistrementBench.h"
#include "bench/RapportBench.h"
#include "foundation/containers/ComparaisonChaines.h"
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

// "Less than" in the order of the sets of T.
template <class T>
struct TMoinsOrdreEnsemble {
    bool operator()(const T& A, const T& B) const { return A < B; }
};
template <>
struct TMoinsOrdreEnsemble<String> {
    bool operator()(const String& A, const String& B) const {
        return ComparerChainesConteneurs(A, B) < 0;
    }
};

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

template <class T, class TMoins = std::less<T>>
void AssignVecteur(benchmark::State& st) {
    const std::vector<T>& d = SourceAssign<T>();
    const TMoins moins;
    for (auto _ : st) {
        std::vector<T> e = d;
        std::sort(e.begin(), e.end(), moins);
        // Sorted, a value equals the previous one when it is not above it.
        if constexpr (std::is_same_v<TMoins, std::less<T>>)
            e.erase(std::unique(e.begin(), e.end()), e.end());
        else
            e.erase(std::unique(e.begin(), e.end(),
                                [&](const T& A, const T& B) { return !moins(A, B); }),
                    e.end());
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

template <class T, class TMoins = std::less<T>>
void ContainsVecteur(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    const TMoins moins;
    std::vector<T> e = d;
    std::sort(e.begin(), e.end(), moins);
    for (auto _ : st) {
        std::int64_t trouves = 0;
        for (const T& x : d) trouves += std::binary_search(e.begin(), e.end(), x, moins);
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
    if constexpr (std::is_same_v<T, String>) {
        Enregistrer("EnsembleAssign/" + AType + "/std_vector_trie_meme_ordre",
                    AssignVecteur<T, TMoinsOrdreEnsemble<T>>);
        Enregistrer("EnsembleContains/" + AType + "/std_vector_trie_meme_ordre",
                    ContainsVecteur<T, TMoinsOrdreEnsemble<T>>);
    }
}

}  // namespace

void EnregistrerBenchEnsemble() {
    EnregistrerType<int>("int");
    EnregistrerType<String>("String");
}

void ResumerBenchEnsemble(const TRapportAvecResume& ARapport) {
    constexpr double Objectif = 1.2;
    std::printf("\n%-24s %-28s %12s\n", "Sorted set", "Sorted vector, same order", "vx / vector");
    for (const char* type : {"int", "String"}) {
        for (const char* operation : {"EnsembleContains", "EnsembleAssign"}) {
            const std::string base = std::string(operation) + "/" + type + "/";
            const double vx = ARapport.Temps(base + "vx");
            std::string autre = base + "std_vector_trie_meme_ordre";
            if (ARapport.Temps(autre) <= 0) autre = base + "std_vector_trie";
            const double vecteur = ARapport.Temps(autre);
            if (vx <= 0 || vecteur <= 0) continue;
            const double ratio = vx / vecteur;
            std::printf("%-24s %-28s %12.2f%s\n", base.substr(0, base.size() - 1).c_str(),
                        autre.substr(base.size()).c_str(), ratio,
                        ratio > Objectif ? "  (above 1.2)" : "");
        }
    }
}

}  // namespace vx::bench
