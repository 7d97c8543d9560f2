#pragma once
// A loopback HTTPS peer playing the OAuth 2.0 side of the mail accounts'
// tests, over cpp-httplib: the sign-in relay, the device endpoint and the
// token endpoint, on 127.0.0.1 (a port of the system's choice), with the
// server certificate the test gives (TPkiHttpsEssai).
//
//   POST /relais/init    {"urlredirect","paramcallback","control"}: the
//                        control must be what the test's Controle gives
//                        for (url, param) (its digest lies higher up);
//                        answers the request code "CODE-RELAIS"
//   POST /relais/pull    {"code","control"}: 428 PullsEnAttente times,
//                        then "code=abc&" + the state (EtatRendu when set)
//   POST /relais/cancel  noted
//   POST /appareil       the device answer (Appareil, a JSON object)
//   POST /jeton          by grant_type: authorization_code (code "abc";
//                        code_verifier required once a challenge came),
//                        device_code (400 "authorization_pending"
//                        AppareilEnAttente times, then the tokens) and
//                        refresh_token (ReponseActualisation)
//
// A path given an answer (Forcer) gets it whatever the request. Every
// request is noted (path, body, Content-Type) in order of arrival.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/certificats/CertificatX509.h"
#include "testing/ServeurHttplibEssai.h"

namespace vx::tests {

class TServeurOAuthEssai {
public:
    using Reponse = TReponseHttplibEssai;
    struct Requete {
        std::string Chemin;
        std::string Corps;
        std::string Type;
        std::chrono::steady_clock::time_point Instant;
    };

    // The control value the relay expects for a URL and its callback parameter.
    using TControle =
        std::function<std::string(const std::string& AUrl, const std::string& AParametre)>;

    TServeurOAuthEssai(const std::shared_ptr<plateforme::CertificatX509>& ACertificat,
                       TControle AControle)
        : FServeur(ACertificat), FControle(std::move(AControle)) {
        Installer();
        FServeur.Demarrer();
    }
    ~TServeurOAuthEssai() { FServeur.Arreter(); }
    TServeurOAuthEssai(const TServeurOAuthEssai&) = delete;
    TServeurOAuthEssai& operator=(const TServeurOAuthEssai&) = delete;

    int Port() const { return FServeur.Port(); }
    std::string Url(const std::string& AChemin) const { return FServeur.Url(AChemin); }
    std::u16string UrlU(const std::string& AChemin) const { return FServeur.UrlU(AChemin); }

    void Forcer(const std::string& AChemin, Reponse AReponse) {
        std::lock_guard verrou(FVerrou);
        FForcees[AChemin] = std::move(AReponse);
    }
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

    // What the test sets before the exchange.
    std::atomic<int> PullsEnAttente{0};
    std::atomic<int> AppareilEnAttente{0};
    std::atomic<bool> RalentirUneFois{false};
    std::string EtatRendu;  // empty: the state the relay was given
    std::string Appareil =
        R"({"device_code":"DEV","user_code":"WDJB-MJHT","verification_uri":"https://127.0.0.1/v",)"
        R"("verification_uri_complete":"https://127.0.0.1/v?c=WDJB-MJHT","expires_in":900})";
    Reponse ReponseActualisation{
        200, "application/json",
        R"({"access_token":"acces-actualise","expires_in":3600,"refresh_token":"actualisation-2"})"};
    std::string Jetons =
        R"({"access_token":"acces-1","expires_in":3600,"refresh_token":"actualisation-1"})";

private:
    static std::string Champ(const std::string& ACorps, const std::string& ANom) {
        const std::string cle = "\"" + ANom + "\":\"";
        const auto debut = ACorps.find(cle);
        if (debut == std::string::npos) return "";
        const auto fin = ACorps.find('"', debut + cle.size());
        return ACorps.substr(debut + cle.size(), fin - debut - cle.size());
    }

    void Installer() {
        FServeur.Http().Post(R"(/.*)", [this](const httplib::Request& q, httplib::Response& r) {
            const std::string type = q.get_header_value("Content-Type");
            Reponse reponse;
            {
                std::lock_guard verrou(FVerrou);
                FRequetes.push_back({q.path, q.body, type, std::chrono::steady_clock::now()});
                const auto forcee = FForcees.find(q.path);
                if (forcee != FForcees.end())
                    reponse = forcee->second;
                else
                    reponse = Repondre(q.path, q);
            }
            reponse.Appliquer(r);
        });
    }

    Reponse Repondre(const std::string& AChemin, const httplib::Request& q) {
        if (AChemin == "/relais/init") {
            const std::string url = Champ(q.body, "urlredirect");
            FParametre = Champ(q.body, "paramcallback");
            const std::string attendu = FControle(url, FParametre);
            if (Champ(q.body, "control") != attendu) return {403, "text/plain", "contrôle"};
            FDefi = url.find("code_challenge=") != std::string::npos;
            return {200, "text/plain", "CODE-RELAIS"};
        }
        if (AChemin == "/relais/pull") {
            if (PullsEnAttente > 0) {
                --PullsEnAttente;
                return {428, "text/plain", "en attente"};
            }
            const std::string etat = EtatRendu.empty() ? FParametre : "state=" + EtatRendu;
            return {200, "text/plain", "code=abc&" + etat};
        }
        if (AChemin == "/relais/cancel") return {200, "text/plain", ""};
        if (AChemin == "/appareil") return {200, "application/json", Appareil};
        if (AChemin == "/jeton") {
            if (q.get_param_value("grant_type") == "authorization_code") {
                if (q.get_param_value("code") != "abc" || (FDefi && !q.has_param("code_verifier")))
                    return {400, "application/json", R"({"error":"invalid_grant"})"};
                return {200, "application/json", Jetons};
            }
            if (q.get_param_value("grant_type") == "refresh_token") return ReponseActualisation;
            if (q.get_param_value("grant_type") == "urn:ietf:params:oauth:grant-type:device_code") {
                if (RalentirUneFois.exchange(false))
                    return {400, "application/json", R"({"error":"slow_down"})"};
                if (AppareilEnAttente > 0) {
                    --AppareilEnAttente;
                    return {400, "application/json", R"({"error":"authorization_pending"})"};
                }
                return {200, "application/json", Jetons};
            }
        }
        return {404, "text/plain", "absent"};
    }

    TServeurHttplibEssai FServeur;
    TControle FControle;
    mutable std::mutex FVerrou;
    std::map<std::string, Reponse> FForcees;
    std::vector<Requete> FRequetes;
    std::string FParametre;
    bool FDefi = false;
};

}  // namespace vx::tests
