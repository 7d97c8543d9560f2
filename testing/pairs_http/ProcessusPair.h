#pragma once
// The program behind a test peer (a web server, a proxy, a TLS server):
// found in the system's folders, started in a process group of its own with
// its output in a log file, waited for until its TCP port answers, and
// stopped with its whole group at the end of the test.
//
// Nothing here skips a test: a missing program, a start that fails or that
// takes longer than its bound raise std::runtime_error with the reason (the
// package to install, the end of the program's log), which fails the test
// that wanted the peer.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vx::tests {

// The path of the program ANom in the system's folders (sbin included,
// which an ordinary user's PATH may lack). Raises, naming APaquet, the
// Debian package that brings it (scripts/setup.sh installs it), when the
// program is not there.
std::string CheminProgramme(const std::string& ANom, const std::string& APaquet);

// The last ATaille bytes of a file (empty when it cannot be read).
std::string FinFichier(const std::filesystem::path& AChemin, std::size_t ATaille = 2000);

// Runs AProgramme to its end (at most 30 s), its output in AJournal; its
// exit status (-1 when it did not end normally).
int ExecuterProgramme(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                      const std::filesystem::path& AJournal);

class TProcessusPair {
public:
    // Starts AProgramme (a path) with AArguments, its standard output and
    // error appended to AJournal, in its own process group.
    TProcessusPair(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                   std::filesystem::path AJournal);
    // Stops the group (Arreter) when it still runs.
    ~TProcessusPair();
    TProcessusPair(const TProcessusPair&) = delete;
    TProcessusPair& operator=(const TProcessusPair&) = delete;

    // Waits until a connection to APort of 127.0.0.1 succeeds. Raises when
    // the program ends first or when ADelai passes, with its log's end.
    void AttendrePort(std::uint16_t APort, std::chrono::milliseconds ADelai);
    // Waits until the log holds ATexte; the same failures.
    void AttendreJournal(const std::string& ATexte, std::chrono::milliseconds ADelai);
    // Sends ASignal to the group and waits for the program's end (at most
    // ADelai; then SIGKILL). Does nothing once the program was stopped.
    void Arreter(int ASignal, std::chrono::milliseconds ADelai = std::chrono::seconds(10));

    // Waits for the program's end (at most ADelai; then stops it as
    // Arreter(SIGKILL) does); its exit status, -1 when it did not exit.
    int AttendreFin(std::chrono::milliseconds ADelai);

    pid_t Pid() const { return FPid; }
    const std::filesystem::path& Journal() const { return FJournal; }

private:
    // True while the program runs; reaps it when it has ended.
    bool EnCours();
    [[noreturn]] void Echouer(const std::string& ARaison);

    std::string FProgramme;
    std::filesystem::path FJournal;
    pid_t FPid = -1;
    int FStatut = -1;
};

// The port an openssl test server names once it listens: the line
// "ACCEPT 127.0.0.1:<port>" of its log, awaited 10 s, then read again for
// 2 s; raises naming AQui and the log's end when none shows.
std::uint16_t PortAccepteOpenssl(TProcessusPair& AProcessus, const std::string& AQui);

}  // namespace vx::tests
