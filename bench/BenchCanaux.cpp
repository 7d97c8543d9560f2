// Framed messages of 1 KiB and 64 KiB sent from a named-pipe client to a
// named-pipe server, each end on its communication thread, the bench's own
// thread serving both (it asks for the sends and takes the server's
// results), beside blocking writes of the same framed bytes on a socket
// pair read by another thread into 16 KiB buffers; prints the throughputs
// and the ratios.
//
//   build/default/bench/vx_bench_canaux

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "transport/canaux/ThreadCommunication.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace {

using namespace vx;

constexpr std::size_t kOctetsParPasse = 4u << 20;

std::size_t MessagesParPasse(std::size_t ATaille) {
    return kOctetsParPasse / ATaille;
}

class TReveil : public Implements<TObjetInterfacable, IReveilThread> {
public:
    void Reveiller(TThread*) override {
        {
            std::lock_guard verrou(FVerrou);
            ++FReveils;
        }
        FCondition.notify_one();
    }
    void Attendre(std::uint64_t& AVus) {
        std::unique_lock verrou(FVerrou);
        FCondition.wait_for(verrou, std::chrono::milliseconds(50),
                            [&] { return FReveils != AVus; });
        AVus = FReveils;
    }

private:
    std::mutex FVerrou;
    std::condition_variable FCondition;
    std::uint64_t FReveils = 0;
};

// Counts what the server receives.
class TCompteur : public Implements<TObjetInterfacable, IAbonneSequenceurCommunication> {
public:
    void TraiterFinInitialisation() override { Pret = true; }
    void TraiterOuvertureCanal(TCanal ACanal, const String&) override { Canal = ACanal; }
    void TraiterFermetureCanal(TCanal) override {}
    void TraiterReceptionDonnees(TCanal, Octets& ADonnees) override {
        ++Messages;
        Octets += ADonnees.size();
    }
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override {}
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal, const String&) override { ++Erreurs; }

    bool Pret = false;
    TCanal Canal = kAucunCanal;
    std::size_t Messages = 0;
    std::size_t Octets = 0;
    int Erreurs = 0;
};

struct Bout {
    explicit Bout(RefPtr<IPointDAttacheCanauxCommunication> APointDAttache)
        : Reveil(Creer<TReveil>()),
          Abonne(Creer<TCompteur>()),
          Thread(std::make_unique<TThreadCommunication>(RefPtr<IReveilThread>(Reveil),
                                                        std::move(APointDAttache), true)) {
        Thread->Start();
    }
    ~Bout() {
        Thread->DemanderArret(true);
        while (!Thread->Finished()) Servir();
        Thread->WaitFor();
        Servir();
    }
    void Servir() {
        TPileObjetsEmpilables pile;
        Thread->RecupererParamPourService(pile);
        TObjetEmpilable* o;
        while (pile.TryDepiler(o)) {
            std::unique_ptr<TParamPourServiceCommunication> r(
                static_cast<TParamPourServiceCommunication*>(o));
            r->InvoquerAbonne(Abonne.get());
        }
    }
    template <class Fini>
    bool ServirJusqua(Fini AFini) {
        std::uint64_t vus = 0;
        for (;;) {
            const bool termine = Thread->Finished();
            Servir();
            if (AFini()) return true;
            if (termine) return false;
            Reveil->Attendre(vus);
        }
    }
    RefPtr<TReveil> Reveil;
    RefPtr<TCompteur> Abonne;
    std::unique_ptr<TThreadCommunication> Thread;
};

std::string DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "vx-bench-XXXXXX").string();
    if (!::mkdtemp(modele.data())) std::abort();
    return modele;
}

void PointsDAttache(benchmark::State& AEtat) {
    const std::size_t taille = static_cast<std::size_t>(AEtat.range(0));
    const std::string dossier = DossierTemporaire();
    const String nom = u"\\\\.\\pipe\\Velmont\\Bench";
    {
        Bout serveur(Creer<TPointDAttacheServeurTubesNommes>(nom, 0x40080003u, 0u, 255u, 65536u,
                                                             65536u, 50u, u"", dossier));
        serveur.ServirJusqua([&] { return serveur.Abonne->Pret; });
        Bout client(Creer<TPointDAttacheClientTubeNomme>(nom, GENERIC_READ_WRITE, 0u, dossier));
        if (!client.ServirJusqua([&] { return client.Abonne->Canal != kAucunCanal; })) {
            AEtat.SkipWithError("no channel");
            return;
        }
        const TCanal canal = client.Abonne->Canal;
        const Octets message(taille, 0x5A);
        const std::size_t n = MessagesParPasse(taille);
        for (auto _ : AEtat) {
            const std::size_t attendus = serveur.Abonne->Messages + n;
            for (std::size_t i = 0; i < n; ++i)
                client.Thread->DemanderEnvoiDonnees(canal, message, 0);
            if (!serveur.ServirJusqua([&] { return serveur.Abonne->Messages >= attendus; })) {
                AEtat.SkipWithError("server ended");
                break;
            }
        }
        if (serveur.Abonne->Erreurs || client.Abonne->Erreurs) AEtat.SkipWithError("errors");
        AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations() * n * taille));
    }
    std::filesystem::remove_all(dossier);
}

void SocketsBrutes(benchmark::State& AEtat) {
    const std::size_t taille = static_cast<std::size_t>(AEtat.range(0));
    int s[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s) != 0) {
        AEtat.SkipWithError("socketpair");
        return;
    }
    Octets trame(taille, 0x5A);
    EncapsulerMessage(trame);
    const std::size_t n = MessagesParPasse(taille);
    const std::size_t parPasse = n * trame.size();
    std::atomic<std::size_t> lus{0};
    std::thread lecteur([&] {
        std::vector<Octet> tampon(kTailleLectureCanal);
        for (;;) {
            const ssize_t r = ::read(s[1], tampon.data(), tampon.size());
            if (r <= 0) return;
            lus.fetch_add(static_cast<std::size_t>(r), std::memory_order_release);
        }
    });
    std::size_t attendus = 0;
    for (auto _ : AEtat) {
        attendus += parPasse;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t faits = 0;
            while (faits < trame.size()) {
                const ssize_t w =
                    ::send(s[0], trame.data() + faits, trame.size() - faits, MSG_NOSIGNAL);
                if (w <= 0) std::abort();
                faits += static_cast<std::size_t>(w);
            }
        }
        while (lus.load(std::memory_order_acquire) < attendus) std::this_thread::yield();
    }
    ::shutdown(s[0], SHUT_WR);
    lecteur.join();
    ::close(s[0]);
    ::close(s[1]);
    AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations() * n * taille));
}

void ResumerDebits(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\npayload bytes per second (frame headers not counted)\n");
    for (const char* taille : {"1024", "65536"}) {
        const double brut = ARapport.Debit(std::string("sockets_brutes/") + taille);
        const double canaux = ARapport.Debit(std::string("points_d_attache/") + taille);
        std::printf("%6s bytes: raw %9.1f MB/s, end points %9.1f MB/s", taille, brut / 1e6,
                    canaux / 1e6);
        if (brut > 0 && canaux > 0) std::printf(", raw is %.2f times faster", brut / canaux);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    benchmark::RegisterBenchmark("sockets_brutes", SocketsBrutes)
        ->Arg(1024)
        ->Arg(65536)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("points_d_attache", PointsDAttache)
        ->Arg(1024)
        ->Arg(65536)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return vx::bench::ExecuterAvecResume(argc, argv, ResumerDebits);
}
