#pragma once
// The test server as a child process of a test: started in a temporary
// folder, its ready line read (with a deadline, so that a server that never
// gets ready fails the test instead of hanging it), stopped by a signal and
// waited for. A server still running at the end of the test is killed.
// The channels' key is written in the folder (readable by the user only)
// and given to the server, so that a client that installs the same key may
// call its service.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testing/ArretProcessus.h"
#include "testing/DossierTemporaire.h"
#include "testing/LigneAvecDelai.h"
#include "testing/TubesBruts.h"

extern char** environ;

namespace vx::essai {

class TProcessusServeurEssai {
public:
    static constexpr char kTube[] = "serveur-essai";
    static constexpr char kCle[] = "clé partagée des canaux d'essai";

    // AOptions come after the folder, the pipe and the key file (none when
    // not AAvecCle).
    explicit TProcessusServeurEssai(const std::vector<std::string>& AOptions = {},
                                    bool AAvecCle = true) {
        const std::string dossier = FDossier.Chemin().string();
        const std::string cle = dossier + "/cle";
        {
            std::ofstream fichier(cle, std::ios::binary);
            fichier << kCle;
        }
        ::chmod(cle.c_str(), 0600);
        tests::TubeBrut tube;
        if (tests::CreerTubeBrut(tube) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube.Ecriture.Valeur(), STDOUT_FILENO);
        std::vector<std::string> args = {VX_SERVEUR_ESSAI, "--dossier", dossier, "--tube", kTube};
        if (AAvecCle) args.insert(args.end(), {"--fichier-cle", cle});
        args.insert(args.end(), AOptions.begin(), AOptions.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        tube.Ecriture.Reinitialiser();
        FSortie = std::move(tube.Lecture);
    }
    ~TProcessusServeurEssai() {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        FSortie.Reinitialiser();
    }
    TProcessusServeurEssai(const TProcessusServeurEssai&) = delete;
    TProcessusServeurEssai& operator=(const TProcessusServeurEssai&) = delete;

    std::string Dossier() const { return FDossier.Chemin().string(); }

    // The first line the server prints, without its end; nothing when it
    // prints none within the delay (or ends first).
    std::optional<std::string> LigneDePret(std::chrono::milliseconds ADelai) {
        return tests::LireLigneAvecDelai(FSortie.Valeur(), ADelai);
    }

    // Sends ASignal and waits for the end: the exit status as waitpid gives
    // it; -1 when the server is no longer running (already stopped).
    int Arreter(int ASignal) { return tests::ArreterProcessus(FPid, ASignal); }

    // The ready line read: the pipe's socket, the TCP port when the server
    // was given one, and the ports of its words "<name>=<value>" at the end
    // (discovery's "udp=", the order layer's "ordres="; the others are
    // passed over): "PRET <socket> <port> udp=<port> ordres=<port>".
    struct Pret {
        std::string Socket;
        std::optional<std::uint16_t> Port;
        std::optional<std::uint16_t> PortUdp;
        std::optional<std::uint16_t> PortOrdres;
    };
    std::optional<Pret> AttendrePret(std::chrono::milliseconds ADelai, bool AAvecPort) {
        const std::optional<std::string> ligne = LigneDePret(ADelai);
        if (!ligne || ligne->rfind("PRET ", 0) != 0) return std::nullopt;
        Pret pret{ligne->substr(5), std::nullopt, std::nullopt, std::nullopt};
        for (std::size_t espace = pret.Socket.rfind(' '); espace != std::string::npos;
             espace = pret.Socket.rfind(' ')) {
            const std::string mot = pret.Socket.substr(espace + 1);
            const std::size_t egal = mot.find('=');
            if (egal == std::string::npos) break;
            const std::string nom = mot.substr(0, egal);
            std::optional<std::uint16_t>* port = nom == "udp"      ? &pret.PortUdp
                                                 : nom == "ordres" ? &pret.PortOrdres
                                                                   : nullptr;
            if (port) {
                *port = LirePort(mot.substr(egal + 1));
                if (!*port) return std::nullopt;
            }
            pret.Socket.resize(espace);
        }
        if (!AAvecPort) return pret;
        const std::size_t espace = pret.Socket.rfind(' ');
        if (espace == std::string::npos) return std::nullopt;
        pret.Port = LirePort(pret.Socket.substr(espace + 1));
        if (!pret.Port) return std::nullopt;
        pret.Socket.resize(espace);
        return pret;
    }

    bool Demarre() const { return FPid > 0 && FSortie.EstOuvert(); }
    // True when the server has written something not read yet (its ready
    // line, whole): a test that runs its own loop meanwhile reads it then.
    bool SortieALire() const {
        pollfd p{FSortie.Valeur(), POLLIN, 0};
        return FSortie.EstOuvert() && ::poll(&p, 1, 0) > 0;
    }
    bool EnCours() const { return FPid > 0; }
    pid_t Pid() const { return FPid; }

private:
    static std::optional<std::uint16_t> LirePort(const std::string& ATexte) {
        if (ATexte.empty() || ATexte.size() > 5 ||
            ATexte.find_first_not_of("0123456789") != std::string::npos ||
            std::stoul(ATexte) > 65535)
            return std::nullopt;
        return static_cast<std::uint16_t>(std::stoul(ATexte));
    }

    tests::TDossierTemporaire FDossier;
    pid_t FPid = -1;
    plateforme::DescripteurPossede FSortie;
};

}  // namespace vx::essai
