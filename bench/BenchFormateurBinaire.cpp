// Writes and reads 10^6 records of mixed fields (two integers, two doubles,
// a short string, a set) through the binary formatter into memory, beside a
// memcpy of the same bytes into memory that is already mapped (the
// ceiling), the same bytes appended value by value to a byte array without
// the formatter, and the same records through Protocol Buffers; prints the
// throughputs and the ratios.
//
// The Protocol Buffers counterpart (ReservationBench.proto) is what a
// program on that library would do for the same job: the formatter writes
// the records one after the other into one memory stream, and a reader
// reads them back in the same order; with Protocol Buffers each record is
// one message, length-delimited (a varint size, then the message), written
// straight into one buffer that is already large enough (the formatter's
// stream is reserved ahead too), and read back by parsing each message in
// place into one message object that is reused (the formatter reads into
// one record that is reused). The messages hold their text as UTF-8
// already; the formatter converts the records' UTF-16 text on every write
// and read. The bytes differ (varints and tags against fixed widths), so the
// ratios are given per record (time) and per byte (MB/s). Each figure is
// the median of 5 runs taken in random order (see main).
//
//   build/default/bench/vx_bench_formateur

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/RapportBench.h"
#include "bench/TypesBench.vxd.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/ValeursTypees.h"

#if VX_BENCH_PROTOBUF
#include <google/protobuf/io/coded_stream.h>

#include "ReservationBench.pb.h"
#endif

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
        const Possede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr);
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
    auto possede = std::make_unique<TBytesStream>();
    TBytesStream* flux = possede.get();
    const Possede<TBinaryFormatter> f =
        CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::move(possede));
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
    const Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(
        &TEncodage::UTF8(), std::make_unique<TBytesStream>(Serialises()));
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

#if VX_BENCH_PROTOBUF

using vx::bench::ReservationBench;

void Remplir(ReservationBench& AMessage, const TEnregistrement& e, const std::string& ASalle) {
    AMessage.set_numero(e.Numero);
    AMessage.set_effectif(e.Effectif);
    AMessage.set_debut(e.Debut);
    AMessage.set_duree(e.Duree);
    AMessage.set_salle(ASalle);
    AMessage.set_jours(PetitBoutiste::Lire16(e.Jours.Octets()));
}

// The texts of the records in UTF-8, as a program on Protocol Buffers holds
// them.
const std::vector<std::string>& SallesUtf8() {
    static const std::vector<std::string> s = [] {
        std::vector<std::string> r;
        for (const TEnregistrement& e : Donnees()) r.push_back(Utf16VersUtf8(e.Salle));
        return r;
    }();
    return s;
}

// Writes every record, length-delimited, from ADebut; returns the end.
std::uint8_t* EcrireMessages(std::uint8_t* ADebut) {
    using google::protobuf::io::CodedOutputStream;
    ReservationBench message;
    std::uint8_t* p = ADebut;
    for (int i = 0; i < kEnregistrements; ++i) {
        Remplir(message, Donnees()[i], SallesUtf8()[i]);
        const auto taille = static_cast<std::uint32_t>(message.ByteSizeLong());
        p = CodedOutputStream::WriteVarint32ToArray(taille, p);
        p = message.SerializeWithCachedSizesToArray(p);
    }
    return p;
}

const Octets& MessagesSerialises() {
    static const Octets o = [] {
        std::size_t taille = 0;
        ReservationBench message;
        for (int i = 0; i < kEnregistrements; ++i) {
            Remplir(message, Donnees()[i], SallesUtf8()[i]);
            const std::size_t n = message.ByteSizeLong();
            taille += google::protobuf::io::CodedOutputStream::VarintSize32(
                          static_cast<std::uint32_t>(n)) +
                      n;
        }
        Octets r(taille);
        EcrireMessages(r.data());
        return r;
    }();
    return o;
}

void OctetsMessages(benchmark::State& AEtat) {
    AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations()) *
                            static_cast<std::int64_t>(MessagesSerialises().size()));
}

void EcritureProtobuf(benchmark::State& AEtat) {
    Octets destination(MessagesSerialises().size());
    std::uint8_t* fin = nullptr;
    for (auto _ : AEtat) {
        fin = EcrireMessages(destination.data());
        benchmark::DoNotOptimize(fin);
        benchmark::ClobberMemory();
    }
    if (fin != destination.data() + destination.size() || destination != MessagesSerialises())
        AEtat.SkipWithError("bytes differ");
    OctetsMessages(AEtat);
}

void LectureProtobuf(benchmark::State& AEtat) {
    const Octets& source = MessagesSerialises();
    ReservationBench message;
    bool valide = true;
    for (auto _ : AEtat) {
        google::protobuf::io::CodedInputStream entree(source.data(),
                                                      static_cast<int>(source.size()));
        for (int i = 0; i < kEnregistrements; ++i) {
            std::uint32_t taille = 0;
            const void* donnees = nullptr;
            int disponible = 0;
            valide = entree.ReadVarint32(&taille) &&
                     entree.GetDirectBufferPointer(&donnees, &disponible) &&
                     static_cast<std::uint32_t>(disponible) >= taille &&
                     message.ParseFromArray(donnees, static_cast<int>(taille)) &&
                     entree.Skip(static_cast<int>(taille));
            if (!valide) break;
            benchmark::DoNotOptimize(message);
        }
    }
    if (!valide || message.numero() != kEnregistrements - 1 ||
        message.salle() != SallesUtf8().back())
        AEtat.SkipWithError("read back wrong");
    OctetsMessages(AEtat);
}

#endif  // VX_BENCH_PROTOBUF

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
#if VX_BENCH_PROTOBUF
    std::printf("\nProtocol Buffers: %zu bytes per pass, length-delimited messages\n",
                MessagesSerialises().size());
    std::printf("%-10s %12s %12s %16s %16s\n", "", "ours MB/s", "protobuf MB/s", "ours/pb per byte",
                "ours/pb records");
    const struct {
        const char* Quoi;
        const char* Nous;
        const char* Protobuf;
    } paires[] = {{"writing", "ecriture", "pb_ecriture"}, {"reading", "lecture", "pb_lecture"}};
    // Both figures on CPU time, as the throughputs are: per record, each
    // side's throughput over its own bytes per record.
    const double octetsNous = static_cast<double>(Serialises().size());
    const double octetsPb = static_cast<double>(MessagesSerialises().size());
    for (const auto& p : paires) {
        const double nous = ARapport.Debit(p.Nous), pb = ARapport.Debit(p.Protobuf);
        std::printf("%-10s %12.1f %12.1f %16.2f %16.2f\n", p.Quoi, nous / 1e6, pb / 1e6,
                    pb > 0 ? nous / pb : 0.0, pb > 0 ? (nous / octetsNous) / (pb / octetsPb) : 0.0);
    }
#else
    std::printf("\n(built without Protocol Buffers: no comparison)\n");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    Serialises();
    benchmark::RegisterBenchmark("memcpy", Memcpy)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("par_champ", ParChamp)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ecriture", EcritureFormateur)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lecture", LectureFormateur)->Unit(benchmark::kMillisecond);
#if VX_BENCH_PROTOBUF
    MessagesSerialises();
    benchmark::RegisterBenchmark("pb_ecriture", EcritureProtobuf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pb_lecture", LectureProtobuf)->Unit(benchmark::kMillisecond);
#endif
    // The two libraries are compared side by side: by default each figure
    // is the median of 5 runs, taken in random order, so that a machine
    // whose speed drifts during the program favours neither. Flags given on
    // the command line come after these and win.
    return vx::bench::ExecuterAvecResume(
        argc, argv, ResumerDebits,
        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
