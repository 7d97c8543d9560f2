// Append and indexed read: TypeListe against std::vector.

#include <benchmark/benchmark.h>

#include "bench/DonneesBench.h"
#include "bench/EnregistrementBench.h"
#include "foundation/containers/TypeListe.h"

namespace vx::bench {
namespace {

template <class T>
void AppendVx(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    for (auto _ : st) {
        TypeListe<T> l;
        for (const T& x : d) l.Append(x);
        benchmark::DoNotOptimize(l);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void AppendStd(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    for (auto _ : st) {
        std::vector<T> v;
        // Growth is part of what is measured: no reserve.
        for (const T& x : d) v.push_back(x);  // NOLINT(performance-inefficient-vector-operation)
        benchmark::DoNotOptimize(v);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void LectureVx(benchmark::State& st) {
    const std::vector<T>& d = Distincts<T>();
    TypeListe<T> l;
    for (const T& x : d) l.Append(x);
    for (auto _ : st) {
        std::int64_t somme = 0;
        for (std::int32_t i = 0; i < l.Count(); ++i) somme += Lu(l.GetValue(i));
        benchmark::DoNotOptimize(somme);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(d.size()));
}

template <class T>
void LectureStd(benchmark::State& st) {
    const std::vector<T>& v = Distincts<T>();
    for (auto _ : st) {
        std::int64_t somme = 0;
        for (std::size_t i = 0; i < v.size(); ++i) somme += Lu(v[i]);
        benchmark::DoNotOptimize(somme);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(v.size()));
}

}  // namespace

void EnregistrerBenchListe() {
    Enregistrer("ListeAppend/int/vx", AppendVx<int>);
    Enregistrer("ListeAppend/int/std_vector", AppendStd<int>);
    Enregistrer("ListeAppend/String/vx", AppendVx<String>);
    Enregistrer("ListeAppend/String/std_vector", AppendStd<String>);
    Enregistrer("ListeLecture/int/vx", LectureVx<int>);
    Enregistrer("ListeLecture/int/std_vector", LectureStd<int>);
    Enregistrer("ListeLecture/String/vx", LectureVx<String>);
    Enregistrer("ListeLecture/String/std_vector", LectureStd<String>);
}

}  // namespace vx::bench
