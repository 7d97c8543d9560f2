/*
 * Runs nginx on a configuration generated from the files a test registered, and reads back what
 * its PUT requests stored. Servir writes each file at once under www but only notes its content
 * type; Demarrer turns those notes into the configuration, so types given later have no effect.
 * Everything lives under FDossier, which is also where Depose looks.
 */
#include "testing/pairs_http/PairNginx.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "testing/PairsBruts.h"

namespace vx::tests {

TPairNginx::TPairNginx() {
    // nginx creates the last level of its temporary paths (temp/corps) but not the parent, so temp
    // must exist before the start.
    FDossier.Dossier("www/depot");
    FDossier.Dossier("temp");
}

TPairNginx::~TPairNginx() {
    // QUIT lets it finish the answers in progress; TERM would cut them.
    if (FProcessus) FProcessus->Arreter(SIGQUIT);
}

void TPairNginx::Servir(const std::string& AChemin, const std::string& AContenu,
                        std::optional<std::string> ATypeContenu) {
    // The leading slash is needed twice: the path is appended to "www" and written as an nginx
    // location.
    if (AChemin.empty() || AChemin[0] != '/' || AChemin.find("..") != std::string::npos)
        throw std::invalid_argument("chemin servi : " + AChemin);
    FDossier.Ecrire("www" + AChemin, AContenu);
    // Give a typed path once: nginx refuses to start with two identical exact locations.
    FFichiers.push_back({AChemin, std::move(ATypeContenu)});
}

std::string TPairNginx::Configuration() const {
    const std::string d = FDossier.Chemin().string();
    std::ostringstream c;
    // Without daemon and master process, nginx stays the very process that was started, and the
    // signal that stops it reaches it directly.
    c << "daemon off;\n"
         "master_process off;\n"
         "worker_processes 1;\n"
         "pid "
      << d << "/nginx.pid;\n"
      << "error_log " << d << "/error.log warn;\n"
      << "events { worker_connections 512; }\n"
         "http {\n"
         "  access_log off;\n"
         "  sendfile on;\n"
         "  tcp_nodelay on;\n"
         "  keepalive_requests 1000000;\n"
         "  keepalive_timeout 120s;\n"
      << "  client_body_temp_path " << d << "/temp/corps;\n"
      << "  proxy_temp_path " << d << "/temp/proxy;\n"
      << "  fastcgi_temp_path " << d << "/temp/fastcgi;\n"
      << "  uwsgi_temp_path " << d << "/temp/uwsgi;\n"
      << "  scgi_temp_path " << d << "/temp/scgi;\n"
      << "  types { }\n"
         "  default_type application/octet-stream;\n"
         "  server {\n"
      << "    listen 127.0.0.1:" << FPort << ";\n"
      << "    root " << d << "/www;\n"
      << "    location /depot/ {\n"
         "      dav_methods PUT;\n"
         "      create_full_put_path on;\n"
         "      client_max_body_size 256m;\n"
         "    }\n";
    // The empty types block removes the mapping by extension, so "/a.html" without a type goes out
    // as application/octet-stream. A typed file gets an exact location, which wins over prefixes
    // such as /depot/.
    for (const Fichier& f : FFichiers)
        if (f.TypeContenu) {
            // These characters could end the quoted value or the directive. The semicolon also
            // rules out parameters: "text/html; charset=utf-8" raises here, from Demarrer and not
            // from Servir.
            if (f.TypeContenu->find_first_of("\";{}\\\r\n") != std::string::npos)
                throw std::invalid_argument("type de contenu servi : " + *f.TypeContenu);
            c << "    location = " << f.Chemin << " { default_type \"" << *f.TypeContenu
              << "\"; }\n";
        }
    c << "  }\n}\n";
    return c.str();
}

void TPairNginx::Demarrer() {
    const std::string programme = CheminProgramme("nginx", "nginx-light");
    // Chosen before Configuration is called, since that writes FPort into the listen line.
    FPort = PortTcpLibre();
    const auto conf = FDossier.Ecrire("nginx.conf", Configuration());
    FProcessus = std::make_unique<TProcessusPair>(
        programme,
        std::vector<std::string>{"-p", FDossier.Chemin().string(), "-c", conf.string(), "-e",
                                 (FDossier / "error.log").string()},
        FDossier / "sortie.log");
    FProcessus->AttendrePort(FPort, std::chrono::seconds(10));
}

std::optional<std::string> TPairNginx::Depose(const std::string& ANom) const {
    // An empty stored body gives an empty string, distinct from the nullopt of a missing file.
    std::ifstream fichier(FDossier / ("www/depot/" + ANom), std::ios::binary);
    if (!fichier) return std::nullopt;
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

}  // namespace vx::tests
