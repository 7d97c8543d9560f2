#include "testing/pairs_http/ProcessusPair.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "testing/PairsBruts.h"

extern char** environ;

namespace vx::tests {

namespace {

constexpr const char* kDossiersProgrammes[] = {"/usr/sbin", "/usr/bin",        "/sbin",
                                               "/bin",      "/usr/local/sbin", "/usr/local/bin"};

}  // namespace

std::string CheminProgramme(const std::string& ANom, const std::string& APaquet) {
    for (const char* dossier : kDossiersProgrammes) {
        const std::string chemin = std::string(dossier) + "/" + ANom;
        if (::access(chemin.c_str(), X_OK) == 0) return chemin;
    }
    throw std::runtime_error("pair de test : le programme " + ANom +
                             " est absent ; installer le paquet " + APaquet +
                             " (scripts/setup.sh)");
}

std::string FinFichier(const std::filesystem::path& AChemin, std::size_t ATaille) {
    std::ifstream fichier(AChemin, std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    const std::string texte = contenu.str();
    return texte.size() > ATaille ? texte.substr(texte.size() - ATaille) : texte;
}

TProcessusPair::TProcessusPair(const std::string& AProgramme,
                               const std::vector<std::string>& AArguments,
                               std::filesystem::path AJournal)
    : FProgramme(AProgramme), FJournal(std::move(AJournal)) {
    std::vector<std::string> arguments{AProgramme};
    arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, FJournal.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The peer's helpers that outlive it come back to us rather than to a
    // process that may never reap them (the first process of a container).
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    // Its own group, so that its helpers go with it; the signals the test
    // program blocks or ignores are back to normal in the peer.
    sigset_t aucun;
    sigemptyset(&aucun);
    sigset_t tous;
    sigfillset(&tous);
    posix_spawnattr_setsigmask(&attributs, &aucun);
    posix_spawnattr_setsigdefault(&attributs, &tous);
    posix_spawnattr_setpgroup(&attributs, 0);
    posix_spawnattr_setflags(
        &attributs, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int erreur =
        ::posix_spawn(&FPid, AProgramme.c_str(), &actions, &attributs, argv.data(), environ);
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) {
        FPid = -1;
        throw std::runtime_error("pair de test : " + AProgramme + " n'a pas démarré (errno " +
                                 std::to_string(erreur) + ")");
    }
}

TProcessusPair::~TProcessusPair() {
    Arreter(SIGTERM);
}

bool TProcessusPair::EnCours() {
    if (FPid <= 0) return false;
    int statut = 0;
    if (::waitpid(FPid, &statut, WNOHANG) == 0) return true;
    FStatut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    FPid = -1;
    return false;
}

int TProcessusPair::AttendreFin(std::chrono::milliseconds ADelai) {
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    while (EnCours()) {
        if (std::chrono::steady_clock::now() > echeance) {
            Arreter(SIGKILL);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return FStatut;
}

int ExecuterProgramme(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                      const std::filesystem::path& AJournal) {
    TProcessusPair processus(AProgramme, AArguments, AJournal);
    return processus.AttendreFin(std::chrono::seconds(30));
}

void TProcessusPair::Echouer(const std::string& ARaison) {
    const std::string journal = FinFichier(FJournal);
    Arreter(SIGKILL);
    throw std::runtime_error("pair de test " + FProgramme + " : " + ARaison + "\n" + journal);
}

void TProcessusPair::AttendrePort(std::uint16_t APort, std::chrono::milliseconds ADelai) {
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    for (;;) {
        if (!EnCours()) Echouer("arrêté avant d'écouter sur le port " + std::to_string(APort));
        if (ConnecterTcpBoucle(APort)) return;
        if (std::chrono::steady_clock::now() > echeance)
            Echouer("n'écoute pas sur le port " + std::to_string(APort) + " après " +
                    std::to_string(ADelai.count()) + " ms");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TProcessusPair::AttendreJournal(const std::string& ATexte, std::chrono::milliseconds ADelai) {
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    for (;;) {
        if (FinFichier(FJournal, 1 << 20).find(ATexte) != std::string::npos) return;
        if (!EnCours()) Echouer("arrêté avant d'écrire « " + ATexte + " »");
        if (std::chrono::steady_clock::now() > echeance)
            Echouer("n'a pas écrit « " + ATexte + " » après " + std::to_string(ADelai.count()) +
                    " ms");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TProcessusPair::Arreter(int ASignal, std::chrono::milliseconds ADelai) {
    if (FPid <= 0) return;
    const pid_t pid = FPid;
    ::kill(-pid, ASignal);
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    while (EnCours()) {
        if (std::chrono::steady_clock::now() > echeance) {
            ::kill(-pid, SIGKILL);
            int statut = 0;
            ::waitpid(pid, &statut, 0);
            FPid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Helpers that outlived the program (a proxy's authenticators) go too,
    // and are reaped.
    ::kill(-pid, SIGKILL);
    int statut = 0;
    while (::waitpid(-pid, &statut, 0) > 0) {
    }
}

std::uint16_t PortAccepteOpenssl(TProcessusPair& AProcessus, const std::string& AQui) {
    AProcessus.AttendreJournal("ACCEPT 127.0.0.1:", std::chrono::seconds(10));
    static const std::regex kAccept("ACCEPT 127\\.0\\.0\\.1:([0-9]+)\n");
    for (int essai = 0;; ++essai) {
        const std::string sortie = FinFichier(AProcessus.Journal());
        std::smatch m;
        if (std::regex_search(sortie, m, kAccept))
            return static_cast<std::uint16_t>(std::stoul(m[1].str()));
        if (essai == 100) throw std::runtime_error(AQui + " : port inconnu\n" + sortie);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace vx::tests
