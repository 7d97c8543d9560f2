/*
 * Runs one HTTP request to its end by turning asynchronous notifications into a blocking loop. The
 * URL is split with libcurl's parser, then session, connection and request handles are opened in
 * that order. The callback queues each notification in an Attente on the caller's stack; the loop
 * takes them one at a time and starts the next step: send, receive the response, then read until a
 * read of zero bytes. Whatever the way out, the request handle is closed and its last notification
 * awaited before the Attente goes away.
 */
#include "platform/http/RequeteHttp.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/http/Winhttp.h"
#include "platform/octets/Utf8.h"

namespace vx::plateforme {

namespace {

using namespace winhttp;

struct Notification {
    std::uint32_t Statut;
    std::uint32_t Valeur;  // a count, or the error's code
};

// The notifications of one request, waited for by the calling thread.
struct Attente {
    std::mutex Verrou;
    std::condition_variable Signal;
    std::deque<Notification> File;
    std::vector<std::uint8_t> Lus;
};

void Rappel(HINTERNET, std::uintptr_t AContexte, std::uint32_t AStatut, void* AInfo,
            std::uint32_t ALongueur) {
    auto* attente = reinterpret_cast<Attente*>(AContexte);
    if (!attente) return;
    // AInfo is only good for the duration of the callback, so the number it carries is copied out
    // here. For a finished read the count comes in ALongueur instead, AInfo being the buffer.
    Notification n{AStatut, 0};
    if (AStatut == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
        n.Valeur = static_cast<const WINHTTP_ASYNC_RESULT*>(AInfo)->dwError;
    else if (AStatut == WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE ||
             AStatut == WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE)
        std::memcpy(&n.Valeur, AInfo, sizeof n.Valeur);
    else if (AStatut == WINHTTP_CALLBACK_STATUS_READ_COMPLETE)
        n.Valeur = ALongueur;
    // Woken under the lock: once the closing notification is taken, the
    // waiter frees what this reaches.
    std::lock_guard verrou(attente->Verrou);
    attente->File.push_back(n);
    attente->Signal.notify_one();
}

struct Poignee {
    HINTERNET H = nullptr;
    Attente* Att = nullptr;  // when set, closing waits for the handle's last notification
    // Notifications still queued ahead of the closing one are thrown away. Without this wait, a
    // late callback would write into an Attente that no longer exists.
    ~Poignee() {
        if (!H) return;
        WinHttpCloseHandle(H);
        if (!Att) return;
        std::unique_lock verrou(Att->Verrou);
        for (;;) {
            Att->Signal.wait(verrou, [&] { return !Att->File.empty(); });
            const Notification n = Att->File.front();
            Att->File.pop_front();
            if (n.Statut == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) return;
        }
    }
};

// Gives an empty string when the part is absent or cannot be extracted. The text belongs to
// libcurl, hence the copy before curl_free.
std::string Partie(CURLU* AUrl, CURLUPart APartie, unsigned AFlags = 0) {
    char* texte = nullptr;
    std::string r;
    if (curl_url_get(AUrl, APartie, &texte, AFlags) == CURLUE_OK && texte) r = texte;
    curl_free(texte);
    return r;
}

struct LibererUrl {
    void operator()(CURLU* AUrl) const { curl_url_cleanup(AUrl); }
};

}  // namespace

CodeErreur ExecuterRequeteHttp(const RequeteHttp& ARequete, ReponseHttp& AReponse) {
    AReponse = {};
    std::unique_ptr<CURLU, LibererUrl> url(curl_url());
    if (!url) return ERROR_NOT_ENOUGH_MEMORY;
    if (curl_url_set(url.get(), CURLUPART_URL, ARequete.Url.c_str(), 0) != CURLUE_OK)
        return ERROR_WINHTTP_INVALID_URL;
    const std::string schema = Partie(url.get(), CURLUPART_SCHEME);
    if (schema != "https" && (schema != "http" || ARequete.HttpsSeulement))
        return ERROR_WINHTTP_UNRECOGNIZED_SCHEME;
    std::string hote = Partie(url.get(), CURLUPART_HOST);
    // libcurl keeps the brackets of an IPv6 literal, while the connection takes the bare address:
    // "[::1]" becomes "::1".
    if (hote.size() > 2 && hote.front() == '[') hote = hote.substr(1, hote.size() - 2);
    // The flag supplies the scheme's port when the URL names none, 443 for https, so that stoul
    // below has digits to convert.
    const std::string port = Partie(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    std::string objet = Partie(url.get(), CURLUPART_PATH);
    const std::string requeteUrl = Partie(url.get(), CURLUPART_QUERY);
    // The query comes back without its question mark. A fragment is never asked for, so it does
    // not reach the server.
    if (!requeteUrl.empty()) objet += "?" + requeteUrl;

    Poignee session;
    session.H =
        WinHttpOpen(Utf8OuLatin1VersUtf16(ARequete.AgentUtilisateur).c_str(),
                    WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    // The error is read before the destructors close any handle, here and at the returns below.
    if (!session.H) return DerniereErreur();
    Poignee connexion;
    connexion.H = WinHttpConnect(session.H, Utf8OuLatin1VersUtf16(hote).c_str(),
                                 static_cast<std::uint16_t>(std::stoul(port)), 0);
    if (!connexion.H) return DerniereErreur();
    // Must stay declared before requete: locals are destroyed in reverse order, and the closing of
    // requete still uses this queue.
    Attente attente;
    Poignee requete;
    requete.H = WinHttpOpenRequest(connexion.H, Utf8OuLatin1VersUtf16(ARequete.Methode).c_str(),
                                   Utf8OuLatin1VersUtf16(objet).c_str(), u"HTTP/1.1", nullptr,
                                   nullptr, schema == "https" ? WINHTTP_FLAG_SECURE : 0);
    if (!requete.H) return DerniereErreur();
    const auto contexte = reinterpret_cast<std::uintptr_t>(&attente);
    // Set before the callback is installed, since Rappel drops a notification without context; a
    // dropped closing notification would leave the destructor waiting for ever.
    if (!WinHttpSetOption(requete.H, WINHTTP_OPTION_CONTEXT_VALUE, &contexte, sizeof contexte))
        return DerniereErreur();
    if (WinHttpSetStatusCallback(requete.H, Rappel, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0) ==
        WINHTTP_INVALID_STATUS_CALLBACK)
        return DerniereErreur();
    // Only now that context and callback are both in place will a closing notification arrive. Set
    // earlier, a failure above would make the destructor wait for one that never comes.
    requete.Att = &attente;
    // Zero means no limit for our callers but -1 does for WinHTTP: 0 becomes -1, 30000 stays
    // 30000.
    auto limite = [](std::uint32_t AMs) { return AMs == 0 ? -1 : static_cast<int>(AMs); };
    if (!WinHttpSetTimeouts(requete.H, limite(ARequete.DelaiResolutionMs),
                            limite(ARequete.DelaiConnexionMs), limite(ARequete.DelaiEnvoiMs),
                            limite(ARequete.DelaiReceptionMs)))
        return DerniereErreur();
    if (!ARequete.AutoritesPem.empty() &&
        !WinHttpSetOption(requete.H, WINHTTP_OPTION_AUTORITES_PEM, ARequete.AutoritesPem.data(),
                          static_cast<std::uint32_t>(ARequete.AutoritesPem.size())))
        return DerniereErreur();
    std::u16string entetes;
    // Two entries "A: 1" and "B: 2" give "A: 1\r\nB: 2\r\n". The length passed to the send counts
    // UTF-16 units, not bytes.
    for (const std::string& e : ARequete.Entetes) entetes += Utf8OuLatin1VersUtf16(e) + u"\r\n";
    const auto taille = static_cast<std::uint32_t>(ARequete.Corps.size());
    // The same size is given as the data's length and as the total, so the whole body leaves with
    // this call and no separate write follows.
    if (!WinHttpSendRequest(requete.H, entetes.c_str(), static_cast<std::uint32_t>(entetes.size()),
                            ARequete.Corps.data(), taille, taille, 0))
        return DerniereErreur();

    std::uint8_t tampon[8192];
    for (;;) {
        Notification n;
        {
            std::unique_lock verrou(attente.Verrou);
            while (attente.File.empty()) {
                // Annulation is a plain flag that signals nothing, so the wait wakes every 50 ms
                // to look at it. It is consulted only while the queue is empty: a notification
                // already there is handled first.
                attente.Signal.wait_for(verrou, std::chrono::milliseconds(50));
                if (attente.File.empty() && ARequete.Annulation && ARequete.Annulation->load())
                    return ERROR_WINHTTP_OPERATION_CANCELLED;
            }
            n = attente.File.front();
            attente.File.pop_front();
        }
        bool appel = true;
        switch (n.Statut) {
            case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
                appel = WinHttpReceiveResponse(requete.H, nullptr);
                break;
            case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
            case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
                // One read is outstanding at a time, which lets tampon be reused. The count
                // pointer is null because the count arrives with the READ_COMPLETE notification.
                appel = WinHttpReadData(requete.H, tampon, sizeof tampon, nullptr);
                break;
            case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
                // Zero bytes read marks the end of the body; status and content type are fetched
                // only then.
                if (n.Valeur == 0) {
                    char16_t texte[512];
                    // In bytes on the way in and out, hence the division by two for UTF-16 units.
                    // The status "404" builds up as 4, 40, 404.
                    std::uint32_t octets = sizeof texte;
                    if (WinHttpQueryHeaders(requete.H, WINHTTP_QUERY_STATUS_CODE, nullptr, texte,
                                            &octets, nullptr))
                        for (std::uint32_t i = 0;
                             i < octets / 2 && texte[i] >= u'0' && texte[i] <= u'9'; ++i)
                            AReponse.Statut = AReponse.Statut * 10 + (texte[i] - u'0');
                    // The previous query overwrote it with the length it returned, so the full
                    // capacity is restored.
                    octets = sizeof texte;
                    if (WinHttpQueryHeaders(requete.H, WINHTTP_QUERY_CONTENT_TYPE, nullptr, texte,
                                            &octets, nullptr))
                        for (std::uint32_t i = 0; i < octets / 2; ++i)
                            AReponse.TypeContenu +=
                                static_cast<char>(texte[i] < 0x80 ? texte[i] : '?');
                    return ERROR_SUCCESS;
                }
                // The bytes are copied out before the next read is started, as that read writes
                // over tampon. If a later read fails, the part received so far stays in
                // AReponse.Corps.
                AReponse.Corps.insert(AReponse.Corps.end(), tampon, tampon + n.Valeur);
                appel = WinHttpReadData(requete.H, tampon, sizeof tampon, nullptr);
                break;
            case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
                return n.Valeur;
            // The callback is subscribed to everything, so progress notifications land here and
            // need no next step.
            default:
                break;
        }
        // A call refused on the spot leaves its code in the thread's last error; going back to
        // wait would count on a notification that may not come.
        if (!appel) return DerniereErreur();
    }
}

}  // namespace vx::plateforme
