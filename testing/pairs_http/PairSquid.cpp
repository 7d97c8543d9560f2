/*
 * Runs squid as a test proxy, either with one account or open with a choice of methods. Both
 * constructors only compose the access rules; Demarrer adds them to the common configuration,
 * starts squid and waits for its port. Journal then reads the access log back, and its parsing in
 * Lire depends on the log format Demarrer writes.
 */
#include "testing/pairs_http/PairSquid.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "testing/PairsBruts.h"

namespace vx::tests {

namespace {

// An authentication helper of the proxy's package.
std::string CheminAssistant(const std::string& ANom) {
    const std::string chemin = "/usr/lib/squid/" + ANom;
    // Checked here so that a missing helper raises a clear error instead of a squid that fails to
    // start.
    if (::access(chemin.c_str(), X_OK) != 0)
        throw std::runtime_error("pair de test : " + chemin +
                                 " est absent ; installer le paquet squid (scripts/setup.sh)");
    return chemin;
}

}  // namespace

TPairSquid::TPairSquid(SchemaPairSquid ASchema, const std::string& ALogin,
                       const std::string& AMotDePasse) {
    const std::string d = FDossier.Chemin().string();
    ::chmod(d.c_str(), 0777);
    std::string auth;
    // The two helpers read different files: htpasswd writes a hashed password for Basic, while the
    // Digest file holds "login:password" in clear.
    if (ASchema == SchemaPairSquid::Basique) {
        // An htpasswd file in MD5 form, which basic_ncsa_auth reads.
        const int statut = ExecuterProgramme(CheminProgramme("htpasswd", "apache2-utils"),
                                             {"-bcm", d + "/comptes", ALogin, AMotDePasse},
                                             FDossier / "htpasswd.log");
        if (statut != 0) throw std::runtime_error("pair de test : htpasswd a échoué");
        auth = "auth_param basic program " + CheminAssistant("basic_ncsa_auth") + " " + d +
               "/comptes\nauth_param basic realm essai\n";
    } else {
        FDossier.Ecrire("comptes", ALogin + ":" + AMotDePasse + "\n");
        auth = "auth_param digest program " + CheminAssistant("digest_file_auth") + " " + d +
               "/comptes\nauth_param digest realm essai\n";
    }
    ::chmod((d + "/comptes").c_str(), 0644);
    // The authentication lines go first, because squid needs a configured scheme before it accepts
    // a proxy_auth rule. A request without valid credentials gets a 407 rather than a plain
    // refusal.
    Demarrer(auth +
             "acl authentifies proxy_auth REQUIRED\n"
             "http_access allow authentifies\n"
             "http_access deny all\n");
}

TPairSquid::TPairSquid(MethodesPairSquid AMethodes, const std::string& AHoteRefuse) {
    ::chmod(FDossier.Chemin().string().c_str(), 0777);
    std::string acces = "acl tunnel method CONNECT\n";
    // squid applies the first http_access line that matches, so this refusal must precede the
    // "allow" lines added below. deny_info replaces the error page with a reset for requests this
    // rule denies.
    if (!AHoteRefuse.empty())
        acces += "acl refuse dstdomain " + AHoteRefuse +
                 "\ndeny_info TCP_RESET refuse\nhttp_access deny refuse\n";
    switch (AMethodes) {
        case MethodesPairSquid::Toutes:
            acces += "http_access allow all\n";
            break;
        case MethodesPairSquid::SansConnect:
            // The order matters here as well: with "allow all" first, the tunnels would pass.
            acces += "http_access deny tunnel\nhttp_access allow all\n";
            break;
        case MethodesPairSquid::ConnectSeulement:
            // Plain requests get their connection reset rather than an error
            // page: an answer from the proxy would look like the server's.
            acces +=
                "acl simples method GET HEAD POST PUT DELETE OPTIONS\n"
                "deny_info TCP_RESET simples\n"
                "http_access allow tunnel\nhttp_access deny simples\nhttp_access deny all\n";
            break;
    }
    Demarrer(acces);
}

// AAcces ends the configuration, complete with its own http_access lines; nothing here adds a
// default rule.
void TPairSquid::Demarrer(const std::string& AAcces) {
    const std::string programme = CheminProgramme("squid", "squid");
    const std::string d = FDossier.Chemin().string();
    // squid gets its port from the configuration, so a free one is picked before the file is
    // written.
    FPort = PortTcpLibre();
    std::ostringstream c;
    c << "http_port 127.0.0.1:" << FPort << "\n"
      << "pid_filename " << d << "/squid.pid\n"
      << "cache_log " << d << "/cache.log\n"
      << "logformat essai %ts.%03tu %>Hs %rm %ru %un\n"
      << "access_log stdio:" << d << "/access.log essai\n"
      << "cache_store_log none\n"
      << "coredump_dir " << d << "\n"
      << "cache deny all\n"
         "shutdown_lifetime 0 seconds\n"
         "cache_effective_user nobody\n"
         "forwarded_for delete\n"
      << AAcces;
    const auto conf = FDossier.Ecrire("squid.conf", c.str());
    ::chmod(conf.c_str(), 0644);
    // A service name of its own: the proxy names its shared-memory segments
    // after it, and two proxies started side by side under the default name
    // collide there and one stops. Messages also go to the output log, so
    // that a failed start says why.
    const std::string service = "vxessai" + std::to_string(FPort);
    // -N keeps squid in the foreground as a single process, which the destructor can then stop; -d
    // 1 sends its important messages to the error output.
    FProcessus = std::make_unique<TProcessusPair>(
        programme, std::vector<std::string>{"-N", "-n", service, "-d", "1", "-f", conf.string()},
        FDossier / "sortie.log");
    FProcessus->AttendrePort(FPort, std::chrono::seconds(20));
}

TPairSquid::~TPairSquid() {
    if (FProcessus) FProcessus->Arreter(SIGTERM);
}

std::vector<TPairSquid::Acces> TPairSquid::Journal(int AStatutAttendu) const {
    // 250 tries 20 ms apart make the 5 s. With 0 the loop is skipped and the log is read once, as
    // it stands.
    for (int essai = 0; AStatutAttendu != 0 && essai < 250; ++essai) {
        const auto acces = Lire();
        // Any line with the status ends the wait, even one from an earlier request: a second 407
        // is not waited for if the log already has one.
        for (const Acces& a : acces)
            if (a.Statut == AStatutAttendu) return acces;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Lire();
}

// Turns each log line into an Acces, in file order.
std::vector<TPairSquid::Acces> TPairSquid::Lire() const {
    std::vector<Acces> acces;
    std::istringstream lignes(FinFichier(FDossier / "access.log", 1 << 20));
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::istringstream champs(ligne);
        std::string date;
        Acces a;
        // Status 0: a connection that sent no request (the start-up probe).
        if (champs >> date >> a.Statut >> a.Methode >> a.Url >> a.Utilisateur && a.Statut != 0)
            acces.push_back(a);
    }
    return acces;
}

}  // namespace vx::tests
