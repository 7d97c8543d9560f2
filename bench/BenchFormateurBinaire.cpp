// Writes and reads 10^6 records of mixed fields (two integers, two doubles,
// a short string, a set) through the binary formatter into memory, beside a
// memcpy of the same bytes into memory that is already mapped (the
// ceiling), and the same bytes appended value by value to a byte array
// without the formatter; prints the throughputs and the ratios.
//
//   build/default/bench/vx_bench_formateur

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/RapportBench.h"
#include "bench/TypesBench.vxd.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/ValeursTypees.h"

namespace {

using namespace vx;

constexpr int kEnregistrements = 1'000'000;

struct TEnregistrement {
    std::int32_t Numero;
    std::int32_t Effectif;
    double Debut;
    double Duree;
    String Salle;
    TypeJoursBench Jours;
};

std::vector<TEnregistrement> Enregistrements() {
    std::vector<TEnregistrement> r(kEnregistrements);
    for (int i = 0; i < kEnregistrements; ++i) {
        r[i] = {i,
                i % 40,
                45000.0 + i / 96.0,
                1.5,
                u"Salle " + String(1, u'A' + i % 26),
                TypeJoursBench{static_cast<TypeJourBench>(i % 10), jbMardi}};
    }
    return r;
}

const std::vector<TEnregistrement>& Donnees() {
    static const std::vector<TEnregistrement> d = Enregistrements();
    return d;
}

struct TDetruire {
    void operator()(TBinaryFormatter* F) const { F->Detruire(); }
};
using PFormateur = std::unique_ptr<TBinaryFormatter, TDetruire>;

void Ecrire(IFormatter* F, const TEnregistrement& e) {
    F->WriteInteger(e.Numero);
    F->WriteInteger(e.Effectif);
    F->WriteDouble(e.Debut);
    F->WriteDouble(e.Duree);
    F->WriteString(e.Salle);
    EcrireValeur(F, e.Jours);
}

void Lire(IFormatter* F, TEnregistrement& e) {
    e.Numero = F->ReadInteger();
    e.Effectif = F->ReadInteger();
    e.Debut = F->ReadDouble();
    e.Duree = F->ReadDouble();
    e.Salle = F->ReadString();
    e.Jours = LireValeur<TypeJoursBench>(F);
}

// The bytes of all the records, as the formatter writes them.
const Octets& Serialises() {
    static const Octets o = [] {
        PFormateur f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), nullptr, true));
        for (const TEnregistrement& e : Donnees()) Ecrire(f.get(), e);
        return f->GetFlux()->GetContenu();
    }();
    return o;
}

void Octets_(benchmark::State& AEtat) {
    AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations()) *
                            static_cast<std::int64_t>(Serialises().size()));
}

void EcritureFormateur(benchmark::State& AEtat) {
    auto* flux = new TBytesStream();
    PFormateur f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), flux, true));
    f->ReserverCapacite(static_cast<std::int64_t>(Serialises().size()));
    IFormatter* formateur = f.get();
    for (auto _ : AEtat) {
        flux->SetSize(0);  // keeps the memory: written again in place
        for (const TEnregistrement& e : Donnees()) Ecrire(formateur, e);
        benchmark::DoNotOptimize(flux->Memoire());
    }
    if (flux->GetContenu() != Serialises()) AEtat.SkipWithError("bytes differ");
    Octets_(AEtat);
}

void LectureFormateur(benchmark::State& AEtat) {
    PFormateur f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), new TBytesStream(Serialises()), true));
    IFormatter* formateur = f.get();
    TEnregistrement e;
    for (auto _ : AEtat) {
        f->GetFlux()->SetPosition(0);
        for (int i = 0; i < kEnregistrements; ++i) {
            Lire(formateur, e);
            benchmark::DoNotOptimize(e);
        }
    }
    if (e.Numero != kEnregistrements - 1 || e.Salle != Donnees().back().Salle)
        AEtat.SkipWithError("read back wrong");
    Octets_(AEtat);
}

void Memcpy(benchmark::State& AEtat) {
    const Octets& source = Serialises();
    Octets destination(source.size());
    for (auto _ : AEtat) {
        std::memcpy(destination.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
    Octets_(AEtat);
}

// The pieces each record is written in (the string already encoded),
// appended one by one as a hand-written writer would.
void ParChamp(benchmark::State& AEtat) {
    std::vector<Octets> salles;
    for (const TEnregistrement& e : Donnees())
        salles.push_back(TEncodage::UTF8().GetBytes(e.Salle));
    Octets destination;
    destination.reserve(Serialises().size());
    auto ajouter = [&](const void* p, std::size_t n) {
        const auto* o = static_cast<const Octet*>(p);
        destination.insert(destination.end(), o, o + n);
    };
    for (auto _ : AEtat) {
        destination.clear();
        for (int i = 0; i < kEnregistrements; ++i) {
            const TEnregistrement& e = Donnees()[i];
            ajouter(&e.Numero, 4);
            ajouter(&e.Effectif, 4);
            ajouter(&e.Debut, 8);
            ajouter(&e.Duree, 8);
            const auto n = static_cast<std::int32_t>(salles[i].size());
            ajouter(&n, 4);
            ajouter(salles[i].data(), salles[i].size());
            ajouter(e.Jours.Octets(), 2);
        }
        benchmark::DoNotOptimize(destination.data());
    }
    if (destination != Serialises()) AEtat.SkipWithError("bytes differ");
    Octets_(AEtat);
}

void ResumerDebits(const vx::bench::TRapportAvecResume& ARapport) {
    const double memcpy = ARapport.Debit("memcpy");
    std::printf("\n%zu bytes per pass (%d records)\n", Serialises().size(), kEnregistrements);
    for (const char* nom : {"memcpy", "par_champ", "ecriture", "lecture"}) {
        const double debit = ARapport.Debit(nom);
        std::printf("%-10s %10.1f MB/s", nom, debit / 1e6);
        if (memcpy > 0 && debit > 0 && std::string(nom) != "memcpy")
            std::printf("   memcpy is %.1f times faster", memcpy / debit);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Serialises();
    benchmark::RegisterBenchmark("memcpy", Memcpy)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("par_champ", ParChamp)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ecriture", EcritureFormateur)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lecture", LectureFormateur)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vx::bench::TRapportAvecResume rapport(ResumerDebits);
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
