#pragma once
// The real SMTP server of testing/smtp/serveur_smtp_essai.py (on Debian's
// python3-aiosmtpd), started for one test on 127.0.0.1 and stopped at the
// end (SIGTERM to its own process, then waited for). Its certificate and
// key are written as PEM files into a temporary folder; what it noted
// (AUTH attempts, deliveries) is read back as JSON lines.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/certificats/CertificatX509.h"
#include "testing/DossierTemporaire.h"

extern char** environ;

namespace vx::tests {

class TServeurSmtpReel {
public:
    struct Options {
        std::string Mode = "clair";  // "clair", "starttls", "implicite"
        std::shared_ptr<plateforme::CertificatX509> Certificat{};
        std::string Login = "login", MotDePasse = "pwd", Jeton = "jeton";
        std::vector<std::string> Refuses{};
        std::vector<std::string> MethodesExclues{};  // AUTH mechanisms not offered
        double DelaiEhlo = 0;                        // seconds before the EHLO answer
    };

    TServeurSmtpReel(const std::string& AScript, const Options& AOptions) {
        FJournal = (FDossier.Chemin() / "journal.jsonl").string();
        std::vector<std::string> args = {"/usr/bin/python3",  AScript,        "--mode",
                                         AOptions.Mode,       "--journal",    FJournal,
                                         "--login",           AOptions.Login, "--mdp",
                                         AOptions.MotDePasse, "--jeton",      AOptions.Jeton};
        if (AOptions.Certificat) {
            const std::string cert = (FDossier.Chemin() / "serveur.pem").string();
            const std::string cle = (FDossier.Chemin() / "serveur.cle.pem").string();
            std::ofstream(cert) << AOptions.Certificat->PEM();
            std::ofstream(cle) << AOptions.Certificat->ClePEM();
            args.insert(args.end(), {"--certificat", cert, "--cle", cle});
        }
        for (const std::string& r : AOptions.Refuses) args.insert(args.end(), {"--refuser", r});
        for (const std::string& m : AOptions.MethodesExclues)
            args.insert(args.end(), {"--exclure", m});
        if (AOptions.DelaiEhlo > 0)
            args.insert(args.end(), {"--delai-ehlo", std::to_string(AOptions.DelaiEhlo)});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        int tube[2];
        if (::pipe2(tube, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        const int erreur = ::posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        if (erreur != 0) {
            ::close(tube[0]);
            throw std::runtime_error("serveur SMTP d'essai : lancement");
        }
        // "PRET <port>" once it listens.
        std::string ligne;
        char c;
        while (::read(tube[0], &c, 1) == 1 && c != '\n') ligne += c;
        ::close(tube[0]);
        if (ligne.rfind("PRET ", 0) != 0) {
            Arreter();
            throw std::runtime_error("serveur SMTP d'essai : " + ligne);
        }
        FPort = static_cast<std::uint16_t>(std::stoi(ligne.substr(5)));
    }
    ~TServeurSmtpReel() { Arreter(); }
    TServeurSmtpReel(const TServeurSmtpReel&) = delete;
    TServeurSmtpReel& operator=(const TServeurSmtpReel&) = delete;

    std::uint16_t Port() const { return FPort; }
    // The JSON objects it noted so far, one a line.
    std::vector<std::string> Journal() const {
        std::ifstream f(FJournal);
        std::vector<std::string> lignes;
        for (std::string l; std::getline(f, l);) lignes.push_back(l);
        return lignes;
    }

private:
    void Arreter() {
        if (FPid <= 0) return;
        ::kill(FPid, SIGTERM);
        int statut;
        ::waitpid(FPid, &statut, 0);
        FPid = 0;
    }

    TDossierTemporaire FDossier;
    std::string FJournal;
    pid_t FPid = 0;
    std::uint16_t FPort = 0;
};

}  // namespace vx::tests
