/*
 * Configuration files, a filter script and a child cupsd are set up by the constructor, which
 * returns once the Unix socket exists. AjouterFile then writes a PPD and registers a queue through
 * lpadmin; a job printed to that queue passes through the filter into the file that Sortie names,
 * and Recu reads that file. The socket path ties it together: it stands in the daemon's
 * configuration, in the environment Lancer gives its children and in the test process's
 * CUPS_SERVER. That path depends on the process id alone, so one process must keep only one
 * instance alive at a time.
 */
#pragma once
// A private print server for one test: Debian's cupsd started in the
// foreground with its own configuration, spool and Unix socket in a
// temporary folder, a socket of its own (CUPS_SERVER points at it while it lives), with no
// queue, or raw queues whose device is a file and whose small PPD offers
// A4 and A5 at a chosen resolution. A job's bytes are read back from its
// queue's file. Stopped (SIGTERM, then waited for) at the end.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testing/DossierTemporaire.h"

extern char** environ;

namespace vx::tests {

class TServeurImpressionEssai {
public:
    TServeurImpressionEssai() {
        const std::filesystem::path d = FDossier.Chemin();
        for (const char* s : {"spool", "cache", "log", "state", "ppd", "sorties", "tmp"}) {
            std::filesystem::create_directories(d / s);
        }
        // The scheduler's helpers run as an unprivileged user.
        ::chmod(d.c_str(), 0755);
        ::chmod((d / "sorties").c_str(), 0777);
        ::chmod((d / "tmp").c_str(), 0777);
        // One socket path for the whole process: the print library keeps
        // the first server it was pointed at.
        FSocket = "/tmp/vx-impression-" + std::to_string(::getpid()) + ".sock";
        // A socket file left by an earlier instance would satisfy the waiting loop below before
        // the new daemon listens.
        std::filesystem::remove(FSocket);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before cupsd is started.
        std::ofstream(d / "cupsd.conf") << "Listen " << FSocket << "\n"
                                        << "LogLevel warn\nWebInterface No\n"
                                           "DefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n"
                                           "</Location>\n"
                                           "<Policy default>\n  <Limit All>\n"
                                           "    Order deny,allow\n  </Limit>\n</Policy>\n";
        // FileDevice Yes is what lets lpadmin accept the "file:" devices that AjouterFile gives
        // its queues.
        std::ofstream(d / "cups-files.conf")
            << "ServerRoot " << d.string() << "\nRequestRoot " << (d / "spool").string()
            << "\nCacheDir " << (d / "cache").string() << "\nStateDir " << (d / "state").string()
            << "\nTempDir " << (d / "tmp").string() << "\nErrorLog "
            << (d / "log/error_log").string() << "\nAccessLog " << (d / "log/access_log").string()
            << "\nPageLog " << (d / "log/page_log").string()
            << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n"
               "Sandboxing relaxed\n";
        // Raw queues pass every job through unchanged: the filter copies
        // the job's file (or its input) to the device.
        std::ofstream(d / "filtre") << "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; fi\n"
                                       "exec cat\n";
        ::chmod((d / "filtre").c_str(), 0755);

        // With -f the daemon stays in the foreground, so the pid kept here is the scheduler itself
        // and Arreter can signal it and wait for it.
        FPid = Lancer({"/usr/sbin/cupsd", "-f", "-c", (d / "cupsd.conf").string(), "-s",
                       (d / "cups-files.conf").string()});
        // Waits at most 100 x 50 ms, about 5 seconds, and leaves as soon as the socket appears.
        for (int i = 0; i < 100 && !std::filesystem::exists(FSocket); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // A constructor that throws never gets its destructor run, so the child must be stopped
        // here by hand.
        if (!std::filesystem::exists(FSocket)) {
            Arreter();
            throw std::runtime_error("serveur d'impression d'essai : pas de socket");
        }
        ::setenv("CUPS_SERVER", FSocket.c_str(), 1);
    }
    // The daemon stops before its socket is removed; its folder goes last, with the members, after
    // this body.
    ~TServeurImpressionEssai() {
        Arreter();
        std::filesystem::remove(FSocket);
        ::unsetenv("CUPS_SERVER");
    }
    TServeurImpressionEssai(const TServeurImpressionEssai&) = delete;
    TServeurImpressionEssai& operator=(const TServeurImpressionEssai&) = delete;

    // A queue at that resolution printing into a file; the default one
    // when asked.
    void AjouterFile(const std::string& ANom, int AResolution, bool AParDefaut) {
        const std::filesystem::path ppd = FDossier.Chemin() / (ANom + ".ppd");
        std::ofstream(ppd) << Ppd(ANom, AResolution);
        // Placed after -p, -E enables the queue and makes it accept jobs; before it, lpadmin would
        // read it as a request for encryption.
        Executer({"/usr/sbin/lpadmin", "-p", ANom, "-E", "-v", "file:" + Sortie(ANom), "-P",
                  ppd.string()});
        if (AParDefaut) Executer({"/usr/sbin/lpadmin", "-d", ANom});
    }
    std::string Sortie(const std::string& AFile) const {
        return (FDossier.Chemin() / "sorties" / (AFile + ".prn")).string();
    }
    // What the queue's device received so far.
    std::string Recu(const std::string& AFile) const {
        // A queue that has printed nothing may have no file yet: the stream then fails to open and
        // the result is an empty string. Nothing here waits for a job to finish.
        std::ifstream f(Sortie(AFile), std::ios::binary);
        std::ostringstream contenu;
        contenu << f.rdbuf();
        return contenu.str();
    }
    const std::string& Socket() const { return FSocket; }

private:
    // Sizes are in points, and the imageable areas leave 18 points on each side: A4 gives 595 - 18
    // = 577 and 842 - 18 = 824. An AResolution of 600 yields the single choice "600dpi". The three
    // cupsFilter lines send raw, PDF and PostScript jobs to the same copying script.
    std::string Ppd(const std::string& ANom, int AResolution) const {
        std::ostringstream p;
        p << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
             "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
             "*PCFileName: \"ESSAI.PPD\"\n*Manufacturer: \"Essai\"\n*Product: \"(Essai)\"\n"
          << "*ModelName: \"" << ANom << "\"\n*ShortNickName: \"" << ANom << "\"\n*NickName: \""
          << ANom << "\"\n"
          << "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
             "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
             "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
          << "*cupsFilter: \"application/vnd.cups-raw 0 " << (FDossier.Chemin() / "filtre").string()
          << "\"\n*cupsFilter: \"application/pdf 0 " << (FDossier.Chemin() / "filtre").string()
          << "\"\n*cupsFilter: \"application/postscript 0 "
          << (FDossier.Chemin() / "filtre").string() << "\"\n"
          << "*OpenUI *Resolution/Resolution: PickOne\n*DefaultResolution: " << AResolution
          << "dpi\n*Resolution " << AResolution << "dpi/" << AResolution
          << " DPI: \"\"\n*CloseUI: *Resolution\n"
             "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: A4\n"
             "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
             "*PageSize A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n*CloseUI: *PageSize\n"
             "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n"
             "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
             "*PageRegion A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n"
             "*CloseUI: *PageRegion\n*DefaultImageableArea: A4\n"
             "*ImageableArea A4/A4: \"18 18 577 824\"\n*ImageableArea A5/A5: \"18 18 402 577\"\n"
             "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n"
             "*PaperDimension A5/A5: \"420 595\"\n";
        return p.str();
    }

    // Takes the arguments by value because argv needs writable pointers, which stay valid until
    // the spawn returns. The program must be a full path, since posix_spawn does not search PATH.
    pid_t Lancer(std::vector<std::string> AArgs) const {
        std::vector<char*> argv;
        for (std::string& a : AArgs) argv.push_back(a.data());
        argv.push_back(nullptr);
        // This list replaces the parent's environment entirely, so lpadmin reaches the private
        // server whatever the test process has set.
        std::vector<std::string> env{"CUPS_SERVER=" + FSocket, "PATH=/usr/sbin:/usr/bin:/bin"};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns its error number directly rather than through errno.
        const int erreur =
            ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (erreur != 0) throw std::runtime_error("serveur d'impression d'essai : " + AArgs[0]);
        return pid;
    }

    void Executer(std::vector<std::string> AArgs) const {
        // Copied before the move below empties AArgs, for the error message.
        const std::string commande = AArgs[0];
        const pid_t pid = Lancer(std::move(AArgs));
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        // A command ended by a signal counts as a failure too, not just a non-zero exit code.
        if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
            throw std::runtime_error("serveur d'impression d'essai : échec de " + commande);
        }
    }

    void Arreter() {
        // Makes a second call harmless, and keeps kill from ever getting 0, which would signal the
        // test's whole process group.
        if (FPid <= 0) return;
        ::kill(FPid, SIGTERM);
        int statut;
        ::waitpid(FPid, &statut, 0);
        FPid = 0;
    }

    // Declared first, so destroyed last among the members.
    TDossierTemporaire FDossier;
    std::string FSocket;
    pid_t FPid = 0;
};

}  // namespace vx::tests
