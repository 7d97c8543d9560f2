#pragma once
// A loopback HTTPS peer playing the maker's web services in the support
// tools' tests: the support API and the customer site.
//
//   PUT  /assistance/v1/Upload   a chunk of the attachment named by
//        X-Upload-Content-Name: 206 with "Set-Cookie: <Cookie>" until the
//        chunk that ends the file (its Content-Range's last byte is the
//        size minus one, or it has no Content-Range); then the attachment's
//        status: StatutsTeleversement[name] when the test set one, else
//        {"Statut":0,"UploadStatus":0,"NomFichier":name,
//        "IdentifiantFichier":"id-"+name}
//   POST /assistance/v1/Mail     ReponseMail (by default 200 {"Statut":0})
//   POST /site/demanderappeltelephonique-connect.php, /forum/token/,
//        /forum-it/token/        the X-Token must be the lower-case hex
//        SHA-256 of the body followed by SecretJeton, else 403; then
//        ReponseSite (by default <login><url>https://127.0.0.1/connecte</url></login>)
//
// Every request is noted (method, path, headers, body) in order of
// arrival; a test that uploads gigabytes keeps only their sizes
// (ConserverCorps false). The received chunks of each attachment are put
// together by their offsets.

#include <openssl/evp.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "testing/ServeurHttplibEssai.h"

namespace vx::tests {

class TServeurAssistanceEssai {
public:
    using Reponse = TReponseHttplibEssai;
    struct Requete {
        std::string Methode;
        std::string Chemin;
        httplib::Headers Entetes;
        std::string Corps;
        std::size_t Taille = 0;

        std::string Entete(const std::string& ANom) const {
            const auto it = Entetes.find(ANom);
            return it == Entetes.end() ? std::string() : it->second;
        }
        std::size_t NombreEntetes(const std::string& ANom) const { return Entetes.count(ANom); }
    };

    static constexpr const char* kCheminApi = "/assistance/v1/";

    explicit TServeurAssistanceEssai(const std::shared_ptr<plateforme::CertificatX509>& ACertificat,
                                     bool AConnexionsDurables = false)
        : FServeur(ACertificat, AConnexionsDurables) {
        Installer();
        FServeur.Demarrer();
    }
    ~TServeurAssistanceEssai() { FServeur.Arreter(); }
    TServeurAssistanceEssai(const TServeurAssistanceEssai&) = delete;
    TServeurAssistanceEssai& operator=(const TServeurAssistanceEssai&) = delete;

    std::u16string UrlApi() const { return FServeur.UrlU(kCheminApi); }
    std::u16string UrlU(const std::string& AChemin) const { return FServeur.UrlU(AChemin); }

    std::vector<Requete> Requetes() const {
        std::lock_guard verrou(FVerrou);
        return FRequetes;
    }
    std::vector<Requete> RequetesVers(const std::string& AChemin) const {
        std::vector<Requete> r;
        for (const Requete& q : Requetes())
            if (q.Chemin == AChemin) r.push_back(q);
        return r;
    }
    // The bytes of an attachment as its chunks placed them.
    std::string Recu(const std::string& ANom) const {
        std::lock_guard verrou(FVerrou);
        const auto it = FRecus.find(ANom);
        return it == FRecus.end() ? std::string() : it->second;
    }

    // Lower-case hex SHA-256 of the bytes.
    static std::string Sha256Hexa(const std::string& AOctets) {
        unsigned char empreinte[EVP_MAX_MD_SIZE];
        unsigned int taille = 0;
        EVP_Digest(AOctets.data(), AOctets.size(), empreinte, &taille, EVP_sha256(), nullptr);
        std::string hexa;
        char deux[3];
        for (unsigned int i = 0; i < taille; ++i) {
            std::snprintf(deux, sizeof deux, "%02x", empreinte[i]);
            hexa += deux;
        }
        return hexa;
    }

    // What the test sets before the exchange (under no lock: set it first).
    std::string Cookie = "session=essai-1";
    std::map<std::string, Reponse> StatutsTeleversement;
    Reponse ReponseMail{200, "application/json", R"({"Statut":0})"};
    std::string SecretJeton = "secret-du-site-d-essai";
    Reponse ReponseSite{200, "application/xml",
                        "<login><url>https://127.0.0.1/connecte</url></login>"};
    std::atomic<bool> ConserverCorps{true};

private:
    void Noter(const httplib::Request& q) {
        Requete r{q.method, q.path, q.headers, ConserverCorps ? q.body : std::string(),
                  q.body.size()};
        FRequetes.push_back(std::move(r));
    }

    // The chunk's place: {first, last, total}; the whole body without a range.
    static void Plage(const httplib::Request& q, std::uint64_t& APremier, std::uint64_t& ADernier,
                      std::uint64_t& ATotal) {
        const std::string plage = q.get_header_value("Content-Range");
        unsigned long long p = 0, d = 0, t = 0;
        if (plage.empty() || std::sscanf(plage.c_str(), "bytes %llu-%llu/%llu", &p, &d, &t) != 3) {
            APremier = 0;
            ADernier = q.body.empty() ? 0 : q.body.size() - 1;
            ATotal = q.body.size();
            return;
        }
        APremier = p;
        ADernier = d;
        ATotal = t;
    }

    void Installer() {
        const std::string api = kCheminApi;
        FServeur.Http().set_payload_max_length(64ull * 1024 * 1024);
        FServeur.Http().Put(
            api + "Upload", [this](const httplib::Request& q, httplib::Response& r) {
                const std::string nom = q.get_header_value("X-Upload-Content-Name");
                std::uint64_t premier = 0, dernier = 0, total = 0;
                Plage(q, premier, dernier, total);
                Reponse reponse;
                {
                    std::lock_guard verrou(FVerrou);
                    Noter(q);
                    if (ConserverCorps) {
                        std::string& recu = FRecus[nom];
                        if (recu.size() < premier + q.body.size())
                            recu.resize(premier + q.body.size());
                        recu.replace(premier, q.body.size(), q.body);
                    }
                    if (dernier + 1 < total) {
                        r.status = 206;
                        r.set_header("Set-Cookie", Cookie);
                        return;
                    }
                    const auto statut = StatutsTeleversement.find(nom);
                    reponse = statut != StatutsTeleversement.end()
                                  ? statut->second
                                  : Reponse{200, "application/json",
                                            R"({"Statut":0,"UploadStatus":0,"NomFichier":")" + nom +
                                                R"(","IdentifiantFichier":"id-)" + nom + R"("})"};
                }
                reponse.Appliquer(r);
            });
        FServeur.Http().Post(api + "Mail", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard verrou(FVerrou);
            Noter(q);
            ReponseMail.Appliquer(r);
        });
        const auto site = [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard verrou(FVerrou);
            Noter(q);
            if (q.get_header_value("X-Token") != Sha256Hexa(q.body + SecretJeton)) {
                r.status = 403;
                r.set_content("jeton refusé", "text/plain");
                return;
            }
            ReponseSite.Appliquer(r);
        };
        FServeur.Http().Post("/site/demanderappeltelephonique-connect.php", site);
        FServeur.Http().Post("/forum/token/", site);
        FServeur.Http().Post("/forum-it/token/", site);
    }

    TServeurHttplibEssai FServeur;
    mutable std::mutex FVerrou;
    std::vector<Requete> FRequetes;
    std::map<std::string, std::string> FRecus;
};

}  // namespace vx::tests
