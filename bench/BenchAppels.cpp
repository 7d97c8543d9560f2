// Synchronous calls of IServiceEssai.EchoOctets to the test server, over
// its Unix-domain socket and over TCP loopback, beside anchors between the
// same kind of two processes (this program and a child): a bare ping-pong
// of the same payload on a Unix socket and on a TCP loopback connection
// (the child reads the whole message, then writes it back), and gRPC over
// a Unix socket where it was found at build time. One run prints, for
// every size, each round trip and the ratios.
//
//   build/default/bench/vx_bench_appels [--serveur <vx_serveur_essai>]
//
// Sizes 64 B, 4 KiB, 64 KiB, 1 MiB and 2 MiB (calls of 2 MiB against
// 1 MiB tell whether the cost is linear). Repetitions are interleaved at
// random and each figure is the median (5 by default; the command line's
// --benchmark_repetitions wins).
//
// The children are this program run again:
//   vx_bench_appels --echo-tube <socket path>   bare echo on a Unix socket
//   vx_bench_appels --echo-tcp                  bare echo on TCP loopback
//   vx_bench_appels --grpc <socket path>        gRPC echo on a Unix socket
// Each prints "PRET" (with the port for TCP) once it listens, and serves
// until its parent ends it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/client_charge/ClientServeurEssai.h"

#if VX_BENCH_GRPC
#include <grpcpp/grpcpp.h>

#include "EchoBench.grpc.pb.h"
#endif

// POSIX leaves this declaration to the program; it is passed to posix_spawn so that the children
// inherit the environment.
extern char** environ;

namespace {

using namespace vx;

// The same name goes to the server's command line and to both clients, which must agree on it.
constexpr char kTube[] = "bench-appels";
// The last line of Resumer looks up 1 << 20 and 2 << 20 by name, so those two sizes have to stay
// in the list.
constexpr std::int64_t kTailles[] = {64, 4 << 10, 64 << 10, 1 << 20, 2 << 20};
// gRPC refuses messages above 4 MiB unless told otherwise.
constexpr int kMessageGrpcMax = 16 << 20;

// Set at the start of main, before any benchmark can launch a child with it.
std::string& Programme() {
    static std::string programme;
    return programme;
}

std::string& ProgrammeServeur() {
    // The path given at build time, which --serveur replaces in main. The server starts on first
    // use, so the replacement comes early enough.
    static std::string programme = VX_SERVEUR_ESSAI;
    return programme;
}

// A temporary folder, removed with the object.
class TDossier {
public:
    TDossier() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "vx-bench-appels-XXXXXX").string();
        // mkdtemp writes the real name over the XXXXXX in place. On failure FChemin stays empty,
        // which the users of this class test before launching anything.
        if (::mkdtemp(modele.data())) FChemin = modele;
    }
    ~TDossier() {
        if (!FChemin.empty()) std::filesystem::remove_all(FChemin);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TDossier(const TDossier&) = delete;
    TDossier& operator=(const TDossier&) = delete;
    const std::string& Chemin() const { return FChemin; }

private:
    std::string FChemin;
};

// A child process whose standard output is read up to its ready line; it
// is ended (SIGTERM, then waited for) with the object.
class TEnfant {
public:
    // Taken by value because argv points into these strings, which must stay put and writable
    // until posix_spawn returns.
    explicit TEnfant(std::vector<std::string> AArgs) {
        int tube[2];
        // Both ends close by themselves in the child at exec. The copy that adddup2 makes on
        // standard output does not carry the flag, so it is the one write end the child keeps.
        if (::pipe2(tube, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& a : AArgs) argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawn takes a path and does not search PATH. It returns its error, and the pid is
        // then unspecified, hence the reset to -1 that the destructor relies on: kill with -1
        // would signal every process it may reach.
        if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        // The parent's write end is closed just before, so a child that dies early gives end of
        // file at once instead of a wait for the timeout.
        if (FPid > 0) FPret = LigneDePret(tube[0]);
        ::close(tube[0]);
    }
    ~TEnfant() {
        // Waiting after the signal reaps the child, so no zombie is left and its files are no
        // longer in use when the owner's folder is removed.
        if (FPid <= 0) return;
        ::kill(FPid, SIGTERM);
        ::waitpid(FPid, nullptr, 0);
    }
    TEnfant(const TEnfant&) = delete;
    TEnfant& operator=(const TEnfant&) = delete;

    // The words after "PRET" on its ready line; nothing when it never got ready.
    const std::optional<std::vector<std::string>>& Pret() const { return FPret; }

private:
    static std::optional<std::vector<std::string>> LigneDePret(int ASortie) {
        std::string ligne;
        for (;;) {
            pollfd p{ASortie, POLLIN, 0};
            char c;
            // The 10 seconds apply to each byte, not to the whole line. A timeout, an error and an
            // end of file before the newline all count as a child that never got ready.
            if (::poll(&p, 1, 10000) <= 0 || ::read(ASortie, &c, 1) != 1) return std::nullopt;
            if (c != '\n') {
                ligne += c;
                continue;
            }
            if (ligne.rfind("PRET", 0) != 0) return std::nullopt;
            std::vector<std::string> mots;
            std::size_t debut = 0;
            while ((debut = ligne.find_first_not_of(' ', debut)) != std::string::npos) {
                // For the last word find returns npos, and the min turns it into the end of the
                // line. "PRET 40123" gives the words "PRET" and "40123"; the first is then
                // dropped, leaving the port.
                const std::size_t fin = std::min(ligne.find(' ', debut), ligne.size());
                mots.push_back(ligne.substr(debut, fin - debut));
                debut = fin;
            }
            // The line starts with "PRET", so there is at least one word to erase. An empty list
            // therefore means ready without details, unlike nullopt.
            mots.erase(mots.begin());
            return mots;
        }
    }

    pid_t FPid = -1;
    std::optional<std::vector<std::string>> FPret;
};

// --- Bare sockets ----------------------------------------------------------------

bool EcrireTout(int AFd, const std::uint8_t* ADonnees, std::size_t ATaille) {
    while (ATaille > 0) {
        // A stream socket may accept only part of the data, hence the loop. MSG_NOSIGNAL makes a
        // closed peer an error return here instead of a SIGPIPE that would end the process.
        const ssize_t w = ::send(AFd, ADonnees, ATaille, MSG_NOSIGNAL);
        if (w <= 0) return false;
        ADonnees += w;
        ATaille -= static_cast<std::size_t>(w);
    }
    return true;
}

bool LireTout(int AFd, std::uint8_t* ADonnees, std::size_t ATaille) {
    while (ATaille > 0) {
        const ssize_t r = ::read(AFd, ADonnees, ATaille);
        // Zero means the peer closed the connection, so a message cut short is a failure too. A
        // size of zero succeeds without reading.
        if (r <= 0) return false;
        ADonnees += r;
        ATaille -= static_cast<std::size_t>(r);
    }
    return true;
}

// Turns off Nagle's algorithm, which could hold back a small segment until earlier data is
// acknowledged and add that delay to the round trip. It is set at both ends.
void SansDelai(int AFd) {
    const int un = 1;
    ::setsockopt(AFd, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
}

sockaddr_un AdresseUnix(const std::string& AChemin) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The structure starts zeroed and the copy stops one byte short, so the path always ends with
    // a null.
    std::strncpy(a.sun_path, AChemin.c_str(), sizeof a.sun_path - 1);
    return a;
}

// The child's side: one connection; each message is its length (8 bytes,
// little-endian) then its bytes, read whole and written back without the
// length.
void ServirEcho(int AConnexion) {
    // Kept across messages: once it has grown to the payload's size, later round trips of that
    // size allocate nothing.
    std::vector<std::uint8_t> tampon;
    std::uint8_t longueur[8];
    // The normal way out is the parent closing its connection, which makes the read of the length
    // fail.
    while (LireTout(AConnexion, longueur, sizeof longueur)) {
        tampon.resize(PetitBoutiste::Lire64(longueur));
        if (!LireTout(AConnexion, tampon.data(), tampon.size()) ||
            !EcrireTout(AConnexion, tampon.data(), tampon.size()))
            break;
    }
}

int EnfantEcho(bool ATcp, const char* AChemin) {
    const int ecoute = ::socket(ATcp ? AF_INET : AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (ecoute < 0) return 1;
    if (ATcp) {
        // The port is left at zero, so the kernel picks a free one; getsockname then writes it
        // into the same structure for the ready line.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof a;
        if (::bind(ecoute, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(ecoute, 1) != 0 ||
            ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&a), &taille) != 0)
            return 1;
        std::printf("PRET %u\n", static_cast<unsigned>(ntohs(a.sin_port)));
    } else {
        const sockaddr_un a = AdresseUnix(AChemin);
        if (::bind(ecoute, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(ecoute, 1) != 0)
            return 1;
        std::printf("PRET\n");
    }
    // Standard output is a pipe here and so fully buffered: without the flush the parent would
    // wait in vain while this process blocks in accept. The line is printed only after listen, so
    // the parent can connect as soon as it has read it.
    std::fflush(stdout);
    const int connexion = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC);
    if (connexion < 0) return 1;
    if (ATcp) SansDelai(connexion);
    ServirEcho(connexion);
    return 0;
}

// The parent's side of a bare echo: the child and the connection to it.
class TEchoBrut {
public:
    explicit TEchoBrut(bool ATcp) {
        if (FDossier.Chemin().empty()) return;
        const std::string chemin = FDossier.Chemin() + "/echo";
        FEnfant = std::make_unique<TEnfant>(
            ATcp ? std::vector<std::string>{Programme(), "--echo-tcp"}
                 : std::vector<std::string>{Programme(), "--echo-tube", chemin});
        if (!FEnfant->Pret()) return;
        FConnexion = ::socket(ATcp ? AF_INET : AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Starts as a failure, so a TCP child that printed no port goes through the same clean-up
        // as a refused connection.
        int r = -1;
        if (ATcp && !FEnfant->Pret()->empty()) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<std::uint16_t>(std::stoi(FEnfant->Pret()->front())));
            r = ::connect(FConnexion, reinterpret_cast<sockaddr*>(&a), sizeof a);
            SansDelai(FConnexion);
        } else if (!ATcp) {
            const sockaddr_un a = AdresseUnix(chemin);
            r = ::connect(FConnexion, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        }
        if (r != 0) {
            ::close(FConnexion);
            FConnexion = -1;
        }
    }
    ~TEchoBrut() {
        // Closing first lets the child see the end of its stream. The members then go in reverse
        // order: the child is ended, and after it the folder holding its socket is removed.
        if (FConnexion >= 0) ::close(FConnexion);
    }
    TEchoBrut(const TEchoBrut&) = delete;
    TEchoBrut& operator=(const TEchoBrut&) = delete;

    // One round trip of AMessage (its first 8 bytes carry the payload's
    // length); AMessage comes back in ARetour.
    bool AllerRetour(const std::vector<std::uint8_t>& AMessage,
                     std::vector<std::uint8_t>& ARetour) {
        // The whole message is written before anything is read. That cannot deadlock because the
        // child answers only once it has read everything. ARetour must already have the payload's
        // size, since that is how much is read.
        return FConnexion >= 0 && EcrireTout(FConnexion, AMessage.data(), AMessage.size()) &&
               LireTout(FConnexion, ARetour.data(), ARetour.size());
    }

private:
    TDossier FDossier;
    std::unique_ptr<TEnfant> FEnfant;
    int FConnexion = -1;
};

TEchoBrut& EchoBrut(bool ATcp) {
    // Both connections are made on the first call, whichever one is asked for, and serve every
    // size and repetition after that.
    static TEchoBrut tube(false), tcp(true);
    return ATcp ? tcp : tube;
}

void PingPongBrut(benchmark::State& AEtat, bool ATcp) {
    const std::size_t taille = static_cast<std::size_t>(AEtat.range(0));
    // 8 bytes of length, then the payload. For 64 bytes, 72 are sent and 64 come back.
    std::vector<std::uint8_t> message(8 + taille, 0x5A), retour(taille);
    PetitBoutiste::Ecrire64(message.data(), taille);
    TEchoBrut& echo = EchoBrut(ATcp);
    for (auto _ : AEtat) {
        if (!echo.AllerRetour(message, retour)) {
            AEtat.SkipWithError("no echo child");
            break;
        }
    }
    // Counts the payload once per round trip, not once in each direction.
    AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

// --- The test server --------------------------------------------------------------

// The test server for the whole run, on its pipe and a loopback port, and
// one client by each.
class TServeur {
public:
    TServeur() {
        if (FDossier.Chemin().empty()) return;
        const std::string cle = FDossier.Chemin() + "/cle";
        {
            // The inner block closes the file, so the key is fully written before the server and
            // the clients read it.
            std::ofstream f(cle, std::ios::binary);
            f << "clé du banc d'essai des appels";
        }
        ::chmod(cle.c_str(), 0600);
        FEnfant = std::make_unique<TEnfant>(
            std::vector<std::string>{ProgrammeServeur(), "--dossier", FDossier.Chemin(), "--tube",
                                     kTube, "--fichier-cle", cle, "--port", "0"});
        // The port is the second word after "PRET", so a shorter ready line counts as no server.
        if (!FEnfant->Pret() || FEnfant->Pret()->size() < 2) return;
        const auto port = static_cast<std::uint16_t>(std::stoi((*FEnfant->Pret())[1]));
        try {
            FClientTube = std::make_unique<essai::TClientServeurEssai>(FDossier.Chemin(), kTube,
                                                                       essai::LireFichierCle(cle));
            FClientTube->Connecter(std::chrono::seconds(10));
            FClientTcp = std::make_unique<essai::TClientServeurEssai>(
                FDossier.Chemin(), kTube, essai::LireFichierCle(cle), port);
            FClientTcp->Connecter(std::chrono::seconds(10));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            // Either client failing drops both, so Service returns null for both transports and
            // their benchmarks are skipped with an error. The order is the destructor's.
            FClientTcp = nullptr;
            FClientTube = nullptr;
        }
    }
    ~TServeur() {
        // The second client put its loop first: it goes first.
        FClientTcp = nullptr;
        FClientTube = nullptr;
    }

    IServiceEssai* Service(bool ATcp) {
        essai::TClientServeurEssai* client = ATcp ? FClientTcp.get() : FClientTube.get();
        // Null stands for a server or client that did not come up; callers must test it.
        return client ? &client->Service() : nullptr;
    }

private:
    TDossier FDossier;
    std::unique_ptr<TEnfant> FEnfant;
    std::unique_ptr<essai::TClientServeurEssai> FClientTube;
    std::unique_ptr<essai::TClientServeurEssai> FClientTcp;
};

TServeur& Serveur() {
    static TServeur serveur;
    return serveur;
}

void Appels(benchmark::State& AEtat, bool ATcp) {
    // The first call launches the server and connects both clients. This happens before the timed
    // loop, so it is not part of any figure.
    IServiceEssai* service = Serveur().Service(ATcp);
    if (!service) {
        AEtat.SkipWithError("no test server");
        return;
    }
    const TypeEssaiOctets octets(static_cast<std::size_t>(AEtat.range(0)), 0x5A);
    for (auto _ : AEtat) {
        // The returned vector is built and freed inside the loop, so its allocation is part of the
        // measured call. The bare echo reuses its buffer instead.
        const TypeEssaiOctets retour = service->EchoOctets(octets);
        if (retour.size() != octets.size()) {
            AEtat.SkipWithError("wrong answer");
            break;
        }
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

// --- gRPC -------------------------------------------------------------------------

#if VX_BENCH_GRPC
class TServiceEchoGrpc final : public vxbench::Echo::Service {
    grpc::Status Renvoyer(grpc::ServerContext*, const vxbench::Octets* ARequete,
                          vxbench::Octets* AReponse) override {
        *AReponse->mutable_donnees() = ARequete->donnees();
        return grpc::Status::OK;
    }
};

int EnfantGrpc(const char* AChemin) {
    TServiceEchoGrpc service;
    grpc::ServerBuilder constructeur;
    constructeur.AddListeningPort(std::string("unix:") + AChemin,
                                  grpc::InsecureServerCredentials());
    constructeur.SetMaxReceiveMessageSize(kMessageGrpcMax);
    constructeur.SetMaxSendMessageSize(kMessageGrpcMax);
    constructeur.RegisterService(&service);
    std::unique_ptr<grpc::Server> serveur = constructeur.BuildAndStart();
    if (!serveur) return 1;
    // Printed once the server is listening, and flushed for the same reason as in EnfantEcho.
    std::printf("PRET\n");
    std::fflush(stdout);
    // Nothing here shuts the server down: it serves until the SIGTERM sent by the parent's TEnfant
    // ends the process.
    serveur->Wait();
    return 0;
}

class TClientGrpc {
public:
    TClientGrpc() {
        if (FDossier.Chemin().empty()) return;
        const std::string chemin = FDossier.Chemin() + "/grpc";
        FEnfant =
            std::make_unique<TEnfant>(std::vector<std::string>{Programme(), "--grpc", chemin});
        if (!FEnfant->Pret()) return;
        grpc::ChannelArguments arguments;
        arguments.SetMaxReceiveMessageSize(kMessageGrpcMax);
        arguments.SetMaxSendMessageSize(kMessageGrpcMax);
        // Creating a channel does not connect it; the connection is made when the first call needs
        // it. The stub thus shows that the child got ready, not that a call will succeed.
        FStub = vxbench::Echo::NewStub(grpc::CreateCustomChannel(
            "unix:" + chemin, grpc::InsecureChannelCredentials(), arguments));
    }
    vxbench::Echo::Stub* Stub() { return FStub.get(); }

private:
    TDossier FDossier;
    std::unique_ptr<TEnfant> FEnfant;
    std::unique_ptr<vxbench::Echo::Stub> FStub;
};

void AppelsGrpc(benchmark::State& AEtat) {
    // Local and static, so one child and one channel serve every size and repetition.
    static TClientGrpc client;
    if (!client.Stub()) {
        AEtat.SkipWithError("no gRPC child");
        return;
    }
    vxbench::Octets requete;
    requete.set_donnees(std::string(static_cast<std::size_t>(AEtat.range(0)), 'Z'));
    vxbench::Octets reponse;
    for (auto _ : AEtat) {
        // A ClientContext serves a single call and cannot be reused, so its construction belongs
        // to the measured cost.
        grpc::ClientContext contexte;
        const grpc::Status statut = client.Stub()->Renvoyer(&contexte, requete, &reponse);
        if (!statut.ok() || reponse.donnees().size() != requete.donnees().size()) {
            AEtat.SkipWithError("gRPC call failed");
            break;
        }
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}
#endif

// --- Summary ----------------------------------------------------------------------

std::string Taille(std::int64_t AOctets) {
    // The shifts drop any remainder, which is exact for the sizes used: 65536 >> 10 gives "64
    // KiB".
    if (AOctets >= (1 << 20)) return std::to_string(AOctets >> 20) + " MiB";
    if (AOctets >= (1 << 10)) return std::to_string(AOctets >> 10) + " KiB";
    return std::to_string(AOctets) + " B";
}

std::string Rapport(double ANumerateur, double ADenominateur) {
    // A figure of zero or less gives a dash instead of a division. The dash is padded to six
    // characters, the width of %6.2f, so the columns stay aligned.
    if (ANumerateur <= 0 || ADenominateur <= 0) return "     -";
    char texte[16];
    std::snprintf(texte, sizeof texte, "%6.2f", ANumerateur / ADenominateur);
    return texte;
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf(
        "\nround trip (us, medians): bare sockets, calls and gRPC, and the calls' ratios\n"
        "%8s %10s %10s %6s %10s %10s %6s %10s %8s\n",
        "size", "bare unix", "call pipe", "ratio", "bare tcp", "call tcp", "ratio", "grpc unix",
        "vs grpc");
    for (const std::int64_t t : kTailles) {
        // A run is looked up by benchmark name and argument, as in "appel_tube/65536". The
        // prefixes below must match the names registered in main.
        const std::string n = "/" + std::to_string(t);
        const double brutTube = ARapport.Temps("brut_tube" + n);
        const double appelTube = ARapport.Temps("appel_tube" + n);
        const double brutTcp = ARapport.Temps("brut_tcp" + n);
        const double appelTcp = ARapport.Temps("appel_tcp" + n);
        const double grpc = ARapport.Temps("grpc_tube" + n);
        std::printf("%8s %10.1f %10.1f %s %10.1f %10.1f %s %10.1f %s\n", Taille(t).c_str(),
                    brutTube, appelTube, Rapport(appelTube, brutTube).c_str(), brutTcp, appelTcp,
                    Rapport(appelTcp, brutTcp).c_str(), grpc, Rapport(appelTube, grpc).c_str());
    }
    // 2 MiB taking twice as long as 1 MiB prints 2.00; more means the cost per byte grows with the
    // size.
    const double un = ARapport.Temps("appel_tube/" + std::to_string(1 << 20));
    const double deux = ARapport.Temps("appel_tube/" + std::to_string(2 << 20));
    std::printf("calls of 2 MiB against 1 MiB over the pipe: %s times (linear: 2)\n",
                Rapport(deux, un).c_str());
}

void Inscrire(const char* ANom, void (*AFonction)(benchmark::State&)) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(ANom, AFonction);
    for (const std::int64_t t : kTailles) b->Arg(t);
    // Real time, because much of a round trip is spent in the other process, which this process's
    // CPU time would leave out.
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    // The kernel resolves this link to the running executable, so the children are this very
    // program whatever the working directory or the way it was started.
    Programme() = "/proc/self/exe";
    // The child modes come before any other handling of the command line, so a child neither
    // registers nor runs benchmarks.
    if (argc >= 2 && std::string(argv[1]) == "--echo-tcp") return EnfantEcho(true, nullptr);
    if (argc >= 3 && std::string(argv[1]) == "--echo-tube") return EnfantEcho(false, argv[2]);
#if VX_BENCH_GRPC
    if (argc >= 3 && std::string(argv[1]) == "--grpc") return EnfantGrpc(argv[2]);
#endif
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    // The bound i + 1 < argc ensures that the option has a value; as the last word it is left in
    // place.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--serveur") {
            ProgrammeServeur() = argv[i + 1];
            // Moves the rest down over the option and its value, the closing null pointer
            // included. With four words and --serveur at 1, argv[3] goes to 1 and the null at 4
            // goes to 2, and argc becomes 2.
            for (int j = i; j + 2 < argc + 1; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    // Lambdas without captures convert to the plain function pointer Inscrire takes, so the
    // transport is written into each body.
    Inscrire("brut_tube", [](benchmark::State& e) { PingPongBrut(e, false); });
    Inscrire("appel_tube", [](benchmark::State& e) { Appels(e, false); });
    Inscrire("brut_tcp", [](benchmark::State& e) { PingPongBrut(e, true); });
    Inscrire("appel_tcp", [](benchmark::State& e) { Appels(e, true); });
#if VX_BENCH_GRPC
    Inscrire("grpc_tube", AppelsGrpc);
#endif
    return vx::bench::ExecuterAvecResume(
        argc, argv, Resumer,
        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.2"});
}
