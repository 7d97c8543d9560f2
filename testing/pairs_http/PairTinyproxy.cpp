/*
 * Runs tinyproxy on loopback without accounts and recovers the request lines it saw from its log.
 * The constructor writes the configuration, starts the proxy and returns once its port answers.
 * Requetes reads the whole log again at each call, so it relies on the Info level set in the
 * configuration.
 */
#include "testing/pairs_http/PairTinyproxy.h"

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "testing/PairsBruts.h"

namespace vx::tests {

TPairTinyproxy::TPairTinyproxy() {
    const std::string programme = CheminProgramme("tinyproxy", "tinyproxy");
    const std::string d = FDossier.Chemin().string();
    ::chmod(d.c_str(), 0777);
    // Written into the configuration below and awaited at the end, so it is fixed first.
    FPort = PortTcpLibre();
    std::ostringstream c;
    // Info level: one "Request (file descriptor n): <line>" per request.
    c << "Port " << FPort << "\n"
      << "Listen 127.0.0.1\n"
      << "Timeout 30\n"
      << "MaxClients 200\n"
      << "LogFile \"" << d << "/tinyproxy.log\"\n"
      << "LogLevel Info\n"
      << "PidFile \"" << d << "/tinyproxy.pid\"\n"
      << "Allow 127.0.0.1\n"
      << "DisableViaHeader Yes\n"
      << "User nobody\n"
      << "Group nogroup\n";
    const auto conf = FDossier.Ecrire("tinyproxy.conf", c.str());
    ::chmod(conf.c_str(), 0644);
    // -d: in the foreground, so that the process group holds it.
    FProcessus = std::make_unique<TProcessusPair>(
        programme, std::vector<std::string>{"-d", "-c", conf.string()}, FDossier / "sortie.log");
    FProcessus->AttendrePort(FPort, std::chrono::seconds(20));
}

TPairTinyproxy::~TPairTinyproxy() {
    if (FProcessus) FProcessus->Arreter(SIGTERM);
}

std::vector<std::string> TPairTinyproxy::Requetes() const {
    std::vector<std::string> requetes;
    // If the log cannot be opened, the loop does not run and the list is empty.
    std::ifstream journal(FDossier.Chemin() / "tinyproxy.log");
    const std::string marque = "Request (file descriptor ";
    for (std::string ligne; std::getline(journal, ligne);) {
        const std::size_t i = ligne.find(marque);
        if (i == std::string::npos) continue;
        const std::size_t debut = ligne.find("): ", i);
        if (debut != std::string::npos) requetes.push_back(ligne.substr(debut + 3));
    }
    return requetes;
}

}  // namespace vx::tests
