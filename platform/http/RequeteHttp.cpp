#include "platform/http/RequeteHttp.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace vx::plateforme {

namespace {

using Horloge = std::chrono::steady_clock;

void InitialiserCurl() {
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EtatTransfert {
    const RequeteHttp* Requete = nullptr;
    CURL* Curl = nullptr;
    ReponseHttp* Reponse = nullptr;
    curl_off_t DernierCompte = -1;
    Horloge::time_point DernierMouvement = Horloge::now();
    bool DelaiDepasse = false;
};

std::size_t RecevoirCorps(char* AOctets, std::size_t ATaille, std::size_t ANombre, void* AEtat) {
    auto& corps = static_cast<EtatTransfert*>(AEtat)->Reponse->Corps;
    corps.insert(corps.end(), AOctets, AOctets + ATaille * ANombre);
    return ATaille * ANombre;
}

// Cancellation, and the silence limits once the connection is made.
int Progression(void* AEtat, curl_off_t, curl_off_t ARecus, curl_off_t ATotalEnvoi,
                curl_off_t AEnvoyes) {
    auto& etat = *static_cast<EtatTransfert*>(AEtat);
    if (etat.Requete->Annulation && etat.Requete->Annulation->load()) return 1;
    const auto maintenant = Horloge::now();
    curl_off_t connecte = 0;
    curl_easy_getinfo(etat.Curl, CURLINFO_PRETRANSFER_TIME_T, &connecte);
    if (connecte == 0 || ARecus + AEnvoyes != etat.DernierCompte) {
        etat.DernierCompte = ARecus + AEnvoyes;
        etat.DernierMouvement = maintenant;
        return 0;
    }
    const std::uint32_t limite =
        AEnvoyes < ATotalEnvoi ? etat.Requete->DelaiEnvoiMs : etat.Requete->DelaiReceptionMs;
    if (limite != 0 && maintenant - etat.DernierMouvement > std::chrono::milliseconds(limite)) {
        etat.DelaiDepasse = true;
        return 1;
    }
    return 0;
}

CodeErreur CodeDe(CURLcode ACode, const EtatTransfert& AEtat) {
    switch (ACode) {
        case CURLE_OK:
            return ERROR_SUCCESS;
        case CURLE_OPERATION_TIMEDOUT:
            return ERROR_WINHTTP_TIMEOUT;
        case CURLE_ABORTED_BY_CALLBACK:
            return AEtat.DelaiDepasse ? ERROR_WINHTTP_TIMEOUT : ERROR_WINHTTP_OPERATION_CANCELLED;
        case CURLE_COULDNT_RESOLVE_HOST:
            return ERROR_WINHTTP_NAME_NOT_RESOLVED;
        case CURLE_COULDNT_CONNECT:
            return ERROR_WINHTTP_CANNOT_CONNECT;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return ERROR_WINHTTP_UNRECOGNIZED_SCHEME;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return ERROR_WINHTTP_SECURE_FAILURE;
        default:
            return ERROR_WINHTTP_CONNECTION_ERROR;
    }
}

struct LibererCurl {
    void operator()(CURL* ACurl) const { curl_easy_cleanup(ACurl); }
};
struct LibererListe {
    void operator()(curl_slist* AListe) const { curl_slist_free_all(AListe); }
};

}  // namespace

CodeErreur ExecuterRequeteHttp(const RequeteHttp& ARequete, ReponseHttp& AReponse,
                               std::string& ADetail) {
    InitialiserCurl();
    AReponse = {};
    ADetail.clear();
    std::unique_ptr<CURL, LibererCurl> curl(curl_easy_init());
    if (!curl) return ERROR_NOT_ENOUGH_MEMORY;
    CURL* c = curl.get();
    EtatTransfert etat{&ARequete, c, &AReponse};
    std::unique_ptr<curl_slist, LibererListe> entetes;
    for (const std::string& e : ARequete.Entetes) {
        curl_slist* liste = curl_slist_append(entetes.get(), e.c_str());
        if (!liste) return ERROR_NOT_ENOUGH_MEMORY;
        entetes.release();
        entetes.reset(liste);
    }
    char erreur[CURL_ERROR_SIZE] = {};
    const char* protocoles = ARequete.HttpsSeulement ? "https" : "http,https";
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);
    curl_easy_setopt(c, CURLOPT_URL, ARequete.Url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocoles);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocoles);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, ARequete.Methode.c_str());
    if (ARequete.Methode == "HEAD") curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (!ARequete.Corps.empty() || ARequete.Methode == "POST" || ARequete.Methode == "PUT") {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, ARequete.Corps.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(ARequete.Corps.size()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes.get());
    if (!ARequete.AgentUtilisateur.empty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, ARequete.AgentUtilisateur.c_str());
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_blob autorites{const_cast<char*>(ARequete.AutoritesPem.data()),
                        ARequete.AutoritesPem.size(), CURL_BLOB_COPY};
    if (!ARequete.AutoritesPem.empty()) curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &autorites);
    // The library has one limit for resolving and connecting: their sum (an
    // unlimited resolution adds nothing), none when connecting has none.
    const std::uint32_t connexion =
        ARequete.DelaiConnexionMs == 0 ? 0 : ARequete.DelaiResolutionMs + ARequete.DelaiConnexionMs;
    // libcurl's 0 is its own default (300 s): "no limit" is the largest value.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     connexion ? static_cast<long>(connexion) : 0x7FFFFFFFL);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, RecevoirCorps);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &etat);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progression);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &etat);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    const CURLcode resultat = curl_easy_perform(c);
    if (resultat != CURLE_OK) {
        ADetail = erreur[0] ? erreur : curl_easy_strerror(resultat);
        return CodeDe(resultat, etat);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &AReponse.Statut);
    const char* type = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        AReponse.TypeContenu = type;
    return ERROR_SUCCESS;
}

}  // namespace vx::plateforme
