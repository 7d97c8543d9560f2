// The load client: N synchronous calls to the test server, alternately Echo
// and EchoOctets, each with values that only this client's call of that
// rank sends, and every answer checked against its call. A lost, mixed up
// or corrupted answer ends the program with a message and a non-zero code.
//
//   vx_client_charge --dossier <folder> --tube <name> [--fichier-cle <file>]
//                    --client <k> --appels <n> [--jalon <m>] [--attendre-fin]
//
// "JALON" is printed once m calls are answered, "FINI" once all are; with
// --attendre-fin the client then keeps its channel open until its standard
// input ends, so that whoever runs many clients can measure the server
// while every client is still connected.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "testing/client_charge/ClientServeurEssai.h"

namespace vx::essai {
namespace {

struct Options {
    std::string Dossier;
    std::string Tube;
    std::string FichierCle;
    std::int64_t Client = -1;
    std::int64_t Appels = -1;
    std::int64_t Jalon = -1;
    bool AttendreFin = false;
};

std::optional<std::int64_t> Entier(const std::string& ATexte) {
    try {
        std::size_t lu = 0;
        const long long v = std::stoll(ATexte, &lu);
        if (lu != ATexte.size() || v < 0) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Options> LireOptions(const std::vector<std::string>& AArgs) {
    Options o;
    for (std::size_t i = 0; i < AArgs.size(); ++i) {
        const std::string& nom = AArgs[i];
        if (nom == "--attendre-fin") {
            o.AttendreFin = true;
            continue;
        }
        if (i + 1 >= AArgs.size()) return std::nullopt;
        const std::string& valeur = AArgs[++i];
        std::optional<std::int64_t> n;
        if (nom == "--dossier")
            o.Dossier = valeur;
        else if (nom == "--tube")
            o.Tube = valeur;
        else if (nom == "--fichier-cle")
            o.FichierCle = valeur;
        else if ((nom == "--client" || nom == "--appels" || nom == "--jalon") &&
                 (n = Entier(valeur)))
            (nom == "--client" ? o.Client : nom == "--appels" ? o.Appels : o.Jalon) = *n;
        else
            return std::nullopt;
    }
    // Up to 20,000 clients of up to 100,000 calls: their values stay apart
    // in every field below.
    if (o.Tube.empty() || o.Client < 0 || o.Client >= 20000 || o.Appels < 0 || o.Appels > 100000)
        return std::nullopt;
    return o;
}

void Ligne(const char* ATexte) {
    std::printf("%s\n", ATexte);
    std::fflush(stdout);
}

// Echo: every value sent depends on (client, rank); what comes back is
// what the server does with them.
std::string VerifierEcho(IServiceEssai& AService, std::int64_t AClient, std::int64_t AAppel) {
    const std::string texte = "c" + std::to_string(AClient) + "-a" + std::to_string(AAppel);
    const auto entier = static_cast<std::int32_t>(AClient * 100000 + AAppel);
    const double reel = static_cast<double>(AClient) + static_cast<double>(AAppel) / 1e6;
    std::int64_t grand = (AClient << 32) | AAppel;
    TypeEssaiFiche fiche;
    const String inverse = AService.Echo(Utf8VersUtf16(texte), entier, reel, grand, fiche);
    const std::string attendu(texte.rbegin(), texte.rend());
    if (Utf16VersUtf8(inverse) != attendu) return "texte « " + Utf16VersUtf8(inverse) + " »";
    if (grand != ((AClient << 32) | AAppel) * 2) return "entier 64 bits " + std::to_string(grand);
    if (fiche.Age != entier || Utf16VersUtf8(fiche.Nom) != texte ||
        fiche.Notes != std::vector<std::int32_t>{entier} || fiche.Poids != reel)
        return "fiche « " + Utf16VersUtf8(fiche.Nom) + " », âge " + std::to_string(fiche.Age);
    return {};
}

// EchoOctets: 8 to 71 bytes, the client and the rank first, then a pattern
// of both.
std::string VerifierOctets(IServiceEssai& AService, std::int64_t AClient, std::int64_t AAppel) {
    TypeEssaiOctets octets(8 + static_cast<std::size_t>(AAppel % 64));
    const std::uint64_t marque =
        (static_cast<std::uint64_t>(AClient) << 32) | static_cast<std::uint64_t>(AAppel);
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = i < 8 ? static_cast<std::uint8_t>(marque >> (8 * i))
                          : static_cast<std::uint8_t>(marque * 31 + i);
    const TypeEssaiOctets retour = AService.EchoOctets(octets);
    if (retour != octets) return "octets (" + std::to_string(retour.size()) + " reçus)";
    return {};
}

int Executer(const Options& AOptions) {
    std::optional<Octets> cle;
    if (!AOptions.FichierCle.empty()) cle = LireFichierCle(AOptions.FichierCle);
    TClientServeurEssai client(AOptions.Dossier, AOptions.Tube, cle);
    client.Connecter(std::chrono::seconds(30));
    for (std::int64_t i = 0; i < AOptions.Appels; ++i) {
        const std::string erreur = i % 2 == 0
                                       ? VerifierEcho(client.Service(), AOptions.Client, i)
                                       : VerifierOctets(client.Service(), AOptions.Client, i);
        if (!erreur.empty()) {
            std::fprintf(stderr, "client %lld, appel %lld : réponse qui n'est pas la sienne : %s\n",
                         static_cast<long long>(AOptions.Client), static_cast<long long>(i),
                         erreur.c_str());
            return 1;
        }
        if (i + 1 == AOptions.Jalon) Ligne("JALON");
    }
    Ligne("FINI");
    if (AOptions.AttendreFin) {
        char c;
        while (::read(STDIN_FILENO, &c, 1) > 0) {
        }
    }
    return 0;
}

}  // namespace
}  // namespace vx::essai

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    const auto options = vx::essai::LireOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(
            "usage : vx_client_charge --dossier <dossier> --tube <nom> [--fichier-cle <fichier>] "
            "--client <k> --appels <n> [--jalon <m>] [--attendre-fin]\n",
            stderr);
        return 2;
    }
    try {
        return vx::essai::Executer(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "client %lld : %s\n", static_cast<long long>(options->Client),
                     e.what());
        return 1;
    }
}
