// The support API client's upload against bare libcurl, in the same run:
// a 64 MiB attachment sent in 256 KiB chunks to the loopback peer of the
// maker's services (HTTPS, connections kept), through
// TGestionContactAssistance (its requests, cookie and mail post included),
// and as the same PUTs with the same headers on one libcurl handle (one
// connection). Every chunk must reach the peer. Prints MiB/s for each and
// the ratio of the client's time to libcurl's (the aim: at most 1.5).
//
//   build/default/bench/vx_bench_contact_assistance [--tours 3]

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "support/assistance/GestionContactAssistance.h"
#include "support/assistance/ParametresServicesAssistance.h"
#include "testing/DossierTemporaire.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurAssistanceEssai.h"
#include "testing/ServeurHttpsEssai.h"

namespace {

using Horloge = std::chrono::steady_clock;

constexpr std::size_t kTaille = 64u * 1024 * 1024;
constexpr std::size_t kTroncon = 262144;
const std::string kCle(116, 'A');

[[noreturn]] void Echouer(const std::string& AMessage) {
    std::fprintf(stderr, "vx_bench_contact_assistance: %s\n", AMessage.c_str());
    std::exit(1);
}

double Secondes(Horloge::time_point ADebut) {
    return std::chrono::duration<double>(Horloge::now() - ADebut).count();
}

double ParClient(vx::ISessionsClientsHttp* ASessions, const std::vector<char>& AOctets) {
    using namespace vx;
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<std::int64_t>(AOctets.size()));
    TMailAssistance mail;
    mail.FSujet = u"Banc";
    mail.AjouterFlux(u"piece.bin", flux);
    TGestionContactAssistance client(RefPtr<ISessionsClientsHttp>(ASessions),
                                     Creer<TAttenteBloquante>(), u"");
    const auto debut = Horloge::now();
    const RefPtr<IResultat> r = client.EnvoyerAttente(mail);
    const double duree = Secondes(debut);
    if (r->EstErreur()) Echouer("envoi : " + Utf16VersUtf8(r->GetMessage()));
    return duree;
}

struct Lecture {
    const char* Octets;
    std::size_t Reste;
};

std::size_t Lire(char* ATampon, std::size_t ATaille, std::size_t ANombre, void* ALecture) {
    auto* l = static_cast<Lecture*>(ALecture);
    const std::size_t n = std::min(ATaille * ANombre, l->Reste);
    std::memcpy(ATampon, l->Octets, n);
    l->Octets += n;
    l->Reste -= n;
    return n;
}

std::size_t Ignorer(char*, std::size_t ATaille, std::size_t ANombre, void*) {
    return ATaille * ANombre;
}

double ParLibcurl(const std::string& AUrl, const std::string& AAutorite,
                  const std::vector<char>& AOctets) {
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, AUrl.c_str());
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_CAINFO, AAutorite.c_str());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Lire);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Ignorer);
    const auto debut = Horloge::now();
    for (std::size_t premier = 0; premier < AOctets.size(); premier += kTroncon) {
        const std::size_t n = std::min(kTroncon, AOctets.size() - premier);
        curl_slist* entetes = nullptr;
        entetes = curl_slist_append(entetes, "Content-Type: application/octet-stream");
        entetes = curl_slist_append(entetes, ("Api-Key: " + kCle).c_str());
        entetes = curl_slist_append(entetes, "X-Upload-Content-Name: piece-curl.bin");
        entetes = curl_slist_append(
            entetes, ("Content-Range: bytes " + std::to_string(premier) + "-" +
                      std::to_string(premier + n - 1) + "/" + std::to_string(AOctets.size()))
                         .c_str());
        entetes = curl_slist_append(entetes, "Expect:");
        if (premier > 0) entetes = curl_slist_append(entetes, "Cookie: session=essai-1");
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
        Lecture lecture{AOctets.data() + premier, n};
        curl_easy_setopt(c, CURLOPT_READDATA, &lecture);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(n));
        long statut = 0;
        if (curl_easy_perform(c) != CURLE_OK ||
            curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut) != CURLE_OK ||
            (statut != 206 && statut != 200))
            Echouer("PUT de libcurl");
        curl_slist_free_all(entetes);
    }
    const double duree = Secondes(debut);
    curl_easy_cleanup(c);
    return duree;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vx;
    int tours = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--tours") == 0) tours = std::max(1, std::atoi(argv[i + 1]));
    curl_global_init(CURL_GLOBAL_DEFAULT);

    tests::TEnvironnementSessionsHttp environnement;
    tests::TPkiHttpsEssai pki;
    tests::TDossierTemporaire dossier;
    const std::string autorite = dossier.Ecrire("autorite.pem", pki.Autorite->PEM()).string();
    tests::TServeurAssistanceEssai serveur(pki.Serveur, true);
    serveur.ConserverCorps = false;
    TypeParametresServicesAssistance p;
    p.AdresseApi = serveur.UrlApi();
    p.CleApi = TypeMotDePasseChiffre::Create(Utf8VersUtf16(kCle));
    DefinirParametresServicesAssistance(p);
    RefPtr<ISessionsClientsHttp> sessions(
        Creer<TSessionsClientsHttp>(environnement.DossierCommun(), String(u"vx-bench")));

    std::vector<char> octets(kTaille);
    for (std::size_t i = 0; i < kTaille; ++i) octets[i] = static_cast<char>((i * 131) >> 7);
    const std::string url = Utf16VersUtf8(serveur.UrlApi()) + "Upload";
    const double mio = static_cast<double>(kTaille) / (1024.0 * 1024.0);
    std::printf("%zu MiB en tronçons de %zu Kio, %d tours\n", kTaille >> 20, kTroncon >> 10, tours);
    double meilleurClient = 1e9, meilleurCurl = 1e9;
    for (int t = 0; t < tours; ++t) {
        const std::size_t avant = serveur.RequetesVers("/assistance/v1/Upload").size();
        const double client = ParClient(sessions.get(), octets);
        const double curl = ParLibcurl(url, autorite, octets);
        const std::size_t recus = serveur.RequetesVers("/assistance/v1/Upload").size() - avant;
        if (recus != 2 * (kTaille / kTroncon)) Echouer("tronçons manquants");
        meilleurClient = std::min(meilleurClient, client);
        meilleurCurl = std::min(meilleurCurl, curl);
        std::printf("tour %d : client %.0f Mio/s, libcurl %.0f Mio/s, rapport %.2f\n", t + 1,
                    mio / client, mio / curl, client / curl);
    }
    std::printf("meilleurs : client %.0f Mio/s, libcurl %.0f Mio/s, rapport %.2f (but : 1.5)\n",
                mio / meilleurClient, mio / meilleurCurl, meilleurClient / meilleurCurl);
    DefinirParametresServicesAssistance({});
    curl_global_cleanup();
    return 0;
}
