// AES-256-CBC over 1 MiB buffers through the cipher interface beside the
// same work done directly with OpenSSL's EVP calls, in one run; prints the
// throughputs and the ratio (interface time / EVP time). Also a channel
// frame's pass at call sizes (64 B, 4 KiB): enciphered in place, then
// deciphered in place, as each direction of a call does, where the cost of
// starting each message weighs as much as the ciphering.
//   build/default/bench/vx_bench_chiffrement

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RapportBench.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace {

using vx::Octets;

constexpr std::size_t kTaille = 1 << 20;

const Octets& Cle() {
    static const Octets cle = vx::OctetsAleatoires(32);
    return cle;
}

const Octets& Vecteur() {
    static const Octets vecteur = vx::OctetsAleatoires(16);
    return vecteur;
}

const Octets& Clair() {
    static const Octets clair = vx::OctetsAleatoires(kTaille);
    return clair;
}

void Debit(benchmark::State& AEtat) {
    AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations()) *
                            static_cast<std::int64_t>(kTaille));
}

void ChiffrerInterface(benchmark::State& AEtat) {
    vx::PChiffreur chiffreur = vx::CreerChiffreurAES(Cle(), Vecteur());
    for (auto _ : AEtat) {
        Octets e = chiffreur->Chiffrer(Clair());
        benchmark::DoNotOptimize(e.data());
    }
    Debit(AEtat);
}

// One enciphering as the interface does it: a fresh start from the vector,
// padding, into an output buffer.
int ChiffrerEvp(EVP_CIPHER_CTX* AContexte, int AChiffrer, const Octets& AEntree, Octets& ASortie) {
    int n1 = 0, n2 = 0;
    EVP_CipherInit_ex2(AContexte, EVP_aes_256_cbc(), Cle().data(), Vecteur().data(), AChiffrer,
                       nullptr);
    EVP_CipherUpdate(AContexte, ASortie.data(), &n1, AEntree.data(),
                     static_cast<int>(AEntree.size()));
    EVP_CipherFinal_ex(AContexte, ASortie.data() + n1, &n2);
    return n1 + n2;
}

void ChiffrerEvpDirect(benchmark::State& AEtat) {
    EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
    Octets sortie(kTaille + 16);
    for (auto _ : AEtat) benchmark::DoNotOptimize(ChiffrerEvp(contexte, 1, Clair(), sortie));
    EVP_CIPHER_CTX_free(contexte);
    Debit(AEtat);
}

void DechiffrerInterface(benchmark::State& AEtat) {
    vx::PChiffreur chiffreur = vx::CreerChiffreurAES(Cle(), Vecteur());
    const Octets chiffre = chiffreur->Chiffrer(Clair());
    for (auto _ : AEtat) {
        Octets clair = chiffreur->Dechiffrer(chiffre);
        benchmark::DoNotOptimize(clair.data());
    }
    Debit(AEtat);
}

void DechiffrerEvpDirect(benchmark::State& AEtat) {
    EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
    Octets chiffre(kTaille + 16), clair(kTaille + 16);
    chiffre.resize(static_cast<std::size_t>(ChiffrerEvp(contexte, 1, Clair(), chiffre)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(ChiffrerEvp(contexte, 0, chiffre, clair));
    EVP_CIPHER_CTX_free(contexte);
    Debit(AEtat);
}

// A frame enciphered where it lies, then deciphered there again.
void TrameSurPlace(benchmark::State& AEtat) {
    vx::PChiffreur chiffreur = vx::CreerChiffreurAES(Cle(), Vecteur());
    const auto taille = static_cast<std::size_t>(AEtat.range(0));
    const Octets clair(Clair().begin(), Clair().begin() + static_cast<std::ptrdiff_t>(taille));
    Octets tampon;
    tampon.reserve(taille + 16);
    for (auto _ : AEtat) {
        tampon.assign(clair.begin(), clair.end());
        chiffreur->ChiffrerSurPlace(tampon, 0);
        std::size_t n = 0;
        if (!chiffreur->EssayerDechiffrerSurPlace(tampon, 0, n) || n != taille)
            AEtat.SkipWithError("the frame did not come back");
        benchmark::DoNotOptimize(tampon.data());
    }
    AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations()) *
                            static_cast<std::int64_t>(taille));
}

BENCHMARK(TrameSurPlace)->Name("AES256CBC_Trame_SurPlace")->Arg(64)->Arg(4096);
BENCHMARK(ChiffrerInterface)->Name("AES256CBC_Chiffrer_1Mio/interface");
BENCHMARK(ChiffrerEvpDirect)->Name("AES256CBC_Chiffrer_1Mio/evp");
BENCHMARK(DechiffrerInterface)->Name("AES256CBC_Dechiffrer_1Mio/interface");
BENCHMARK(DechiffrerEvpDirect)->Name("AES256CBC_Dechiffrer_1Mio/evp");

void ResumerRatios(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\n%-28s %12s\n", "Operation", "interface/evp");
    for (const auto& [nom, temps] : ARapport.TousLesTemps()) {
        const std::size_t fin = nom.rfind("/interface");
        if (fin == std::string::npos) continue;
        const double evp = ARapport.Temps(nom.substr(0, fin) + "/evp");
        if (evp <= 0) continue;
        const double ratio = temps / evp;
        std::printf("%-28s %12.3f%s\n", nom.substr(0, fin).c_str(), ratio,
                    ratio > 1.2 ? "  (above 1.2)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecResume(argc, argv, ResumerRatios);
}
