/*
 * Finds the proxy for a URL by locating a proxy script, downloading it and handing it to
 * EvaluerScriptPac. Detection tries the DHCP leases first, then "wpad" names in DNS; a caller's
 * own script URL serves when detection is not asked for or finds nothing. Scripts and detection
 * outcomes are kept in two maps under GVerrouCache, which is released during searches and
 * downloads. The replaceable services have their own mutex and are copied out before use. The
 * WinHttp functions report failure by false plus the last error.
 */
#include "platform/http/AutoProxy.h"

#include <curl/curl.h>
#include <dirent.h>
#include <libpsl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/Utf8.h"
#include "platform/reseau/Resolution.h"

namespace vx::plateforme {

namespace {

using Horloge = std::chrono::steady_clock;

// Changes ASCII letters only, whatever the locale; the bytes of a UTF-8 sequence pass through
// unchanged.
std::string Minuscules(std::string ATexte) {
    for (char& c : ATexte)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ATexte;
}

std::string SansBlancs(const std::string& ATexte) {
    const auto debut = ATexte.find_first_not_of(" \t\r\n");
    // Blank text has to leave here: substr would throw if given npos as its start.
    if (debut == std::string::npos) return {};
    const auto fin = ATexte.find_last_not_of(" \t\r\n");
    return ATexte.substr(debut, fin - debut + 1);
}

// AFonction's answer when it comes within AMs, else ADefaut; the call goes
// on alone when it is late (the system's resolver cannot be interrupted).
template <typename T, typename F>
T AvecDelai(F AFonction, std::uint32_t AMs, T ADefaut) {
    // Shared by the caller and the thread, so a late thread still writes to live memory after the
    // caller has gone. For the same reason AFonction is copied into the thread and must not refer
    // to the caller's locals.
    struct Etat {
        std::mutex Verrou;
        std::condition_variable Signal;
        std::optional<T> Valeur;
    };
    auto etat = std::make_shared<Etat>();
    try {
        std::thread([etat, AFonction] {
            T valeur = AFonction();
            std::lock_guard verrou(etat->Verrou);
            etat->Valeur = std::move(valeur);
            etat->Signal.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread could be started, which counts as no answer.
        return ADefaut;
    }
    std::unique_lock verrou(etat->Verrou);
    // The predicate covers both a value set before the wait began and a wake-up without a value.
    if (!etat->Signal.wait_for(verrou, std::chrono::milliseconds(AMs),
                               [&] { return etat->Valeur.has_value(); }))
        return ADefaut;
    return *etat->Valeur;
}

// --- the services ---

std::mutex GVerrouServices;
// Empty means the machine's own services; a set value replaces all three together.
std::optional<ServicesReseauAutoProxy> GServices;

// Returns a copy, so the callbacks run without the lock and a replacement made meanwhile does not
// change the set a caller is using.
ServicesReseauAutoProxy Services() {
    std::lock_guard verrou(GVerrouServices);
    return GServices ? *GServices : ServicesReseauAutoProxySysteme();
}

void AjouterSuffixe(std::vector<std::string>& ASuffixes, std::string ASuffixe) {
    // Puts the spellings into one form before comparing: "Example.COM." and "example.com" give a
    // single entry, and a lone "." gives none. The order of first appearance is kept, since the
    // DNS search follows it.
    ASuffixe = Minuscules(SansBlancs(ASuffixe));
    while (!ASuffixe.empty() && ASuffixe.back() == '.') ASuffixe.pop_back();
    if (ASuffixe.empty()) return;
    if (std::find(ASuffixes.begin(), ASuffixes.end(), ASuffixe) == ASuffixes.end())
        ASuffixes.push_back(ASuffixe);
}

std::vector<std::string> SuffixesDnsSysteme() {
    std::vector<std::string> suffixes;
    // The host's own domain goes first, so its names are tried before those of resolv.conf. A
    // resolver that does not answer within 2000 ms adds nothing.
    AjouterSuffixe(suffixes, AvecDelai<std::string>([] { return NomDomaineHote(); },
                                                    kDelaiResolutionWpadMs, std::string()));
    std::ifstream resolv("/etc/resolv.conf");
    std::string ligne;
    while (std::getline(resolv, ligne)) {
        std::istringstream mots(ligne);
        std::string mot;
        mots >> mot;
        // Both keywords may be followed by suffixes; other lines, such as "nameserver", are passed
        // over.
        if (mot != "search" && mot != "domain") continue;
        while (mots >> mot) AjouterSuffixe(suffixes, mot);
    }
    return suffixes;
}

std::string LireFichier(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::string texte;
    char tampon[4096];
    // Lease files are small; a huge one is not a lease.
    while (f && texte.size() < 1024 * 1024) {
        // The last read usually comes up short and sets the stream's fail bit, but gcount still
        // gives the bytes obtained. The size is tested before each block: 256 full blocks of 4096
        // make 1048576 bytes, and the loop stops there. A file that cannot be opened gives "".
        f.read(tampon, sizeof tampon);
        texte.append(tampon, static_cast<std::size_t>(f.gcount()));
    }
    return texte;
}

std::string UrlWpadDhcpSysteme() {
    static const char* const kDossiers[] = {"/var/lib/dhcp", "/var/lib/dhclient",
                                            "/var/lib/NetworkManager", "/run/systemd/netif/leases"};
    std::string url;
    for (const char* dossier : kDossiers) {
        DIR* d = ::opendir(dossier);
        // A missing or unreadable directory is normal: a machine seldom has all of these DHCP
        // clients.
        if (!d) continue;
        while (const dirent* e = ::readdir(d)) {
            const std::string nom = e->d_name;
            if (nom == "." || nom == "..") continue;
            // systemd-networkd names its lease files by interface number, so in its directory the
            // name proves nothing and every entry is read.
            const bool bail = nom.find("lease") != std::string::npos ||
                              std::string(dossier) == "/run/systemd/netif/leases";
            if (!bail) continue;
            const std::string trouvee =
                UrlWpadDansBail(LireFichier(std::string(dossier) + "/" + nom));
            if (!trouvee.empty()) url = trouvee;
        }
        ::closedir(d);
        // The first directory that gives a URL ends the search; the later ones are not opened.
        if (!url.empty()) break;
    }
    return url;
}

// --- the script's download ---

struct ScriptGarde {
    std::string Texte;
    Horloge::time_point Quand;
};

// Guards GCache here and GDetections further down. It is not recursive, so no function that takes
// it may be called while it is held.
std::mutex GVerrouCache;
std::map<std::string, ScriptGarde> GCache;

bool TrouverEnCache(const std::string& AUrl, std::string& AScript) {
    std::lock_guard verrou(GVerrouCache);
    const auto it = GCache.find(AUrl);
    if (it == GCache.end()) return false;
    // Age is measured on the steady clock, so a change of the wall clock neither prolongs nor ends
    // an entry. An expired script is removed here, when it is asked for; AScript is left alone on
    // a miss.
    if (Horloge::now() - it->second.Quand > std::chrono::seconds(kDureeCacheScriptPacS)) {
        GCache.erase(it);
        return false;
    }
    AScript = it->second.Texte;
    return true;
}

void MettreEnCache(const std::string& AUrl, const std::string& AScript) {
    std::lock_guard verrou(GVerrouCache);
    // Room is made only for a new URL; storing a known one again replaces its entry. With 16
    // scripts kept, a 17th URL drops the one stored longest ago, however recently it was read,
    // because reading does not update Quand.
    if (GCache.size() >= kNombreScriptsPacEnCache && !GCache.count(AUrl)) {
        auto plusVieux = std::min_element(GCache.begin(), GCache.end(), [](auto& a, auto& b) {
            return a.second.Quand < b.second.Quand;
        });
        GCache.erase(plusVieux);
    }
    GCache[AUrl] = ScriptGarde{AScript, Horloge::now()};
}

// What Recevoir builds up during one transfer; it must outlive curl_easy_perform, which holds its
// address.
struct Reception {
    std::string Texte;
    bool TropGrand = false;
};

// libcurl's write callback, called once per block. Any return other than the number of bytes given
// makes libcurl abandon the transfer. The size is tested before appending, so Texte never passes
// kTailleScriptPacMaximum.
std::size_t Recevoir(char* AOctets, std::size_t ATaille, std::size_t ANombre, void* AReception) {
    auto* r = static_cast<Reception*>(AReception);
    const std::size_t n = ATaille * ANombre;
    if (r->Texte.size() + n > kTailleScriptPacMaximum) {
        r->TropGrand = true;
        return 0;  // ends the transfer
    }
    r->Texte.append(AOctets, n);
    return n;
}

// These deleters let unique_ptr free the libcurl objects on every early return.
struct LibererUrl {
    void operator()(CURLU* AUrl) const { curl_url_cleanup(AUrl); }
};
struct LibererEasy {
    void operator()(CURL* AEasy) const { curl_easy_cleanup(AEasy); }
};

// Copies one part of the URL and frees libcurl's own string. A part that is absent gives "", which
// is why callers test for empty rather than for an error.
std::string Partie(CURLU* AUrl, CURLUPart APartie) {
    char* texte = nullptr;
    std::string r;
    if (curl_url_get(AUrl, APartie, &texte, 0) == CURLUE_OK && texte) r = texte;
    curl_free(texte);
    return r;
}

// The URL split, or null when it is not an http(s) URL with a host.
std::unique_ptr<CURLU, LibererUrl> UrlHttp(const std::string& AUrl) {
    std::unique_ptr<CURLU, LibererUrl> u(curl_url());
    // With flags 0 libcurl guesses no scheme, so "example.com/proxy.pac" is refused rather than
    // read as http.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, AUrl.c_str(), 0) != CURLUE_OK) return nullptr;
    const std::string schema = Minuscules(Partie(u.get(), CURLUPART_SCHEME));
    if ((schema != "http" && schema != "https") || Partie(u.get(), CURLUPART_HOST).empty())
        return nullptr;
    return u;
}

CodeErreur Telecharger(const std::string& AUrl, std::string& AScript) {
    std::unique_ptr<CURLU, LibererUrl> u = UrlHttp(AUrl);
    if (!u) return ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT;
    // A user and password written in the URL would be sent as Basic:
    // whoever serves the script gets no credentials of ours.
    curl_url_set(u.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0);
    // Rebuilt from the remaining parts, so the address requested holds neither the login nor the
    // fragment.
    const std::string url = Partie(u.get(), CURLUPART_URL);
    std::unique_ptr<CURL, LibererEasy> easy(curl_easy_init());
    if (!easy) return ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT;
    CURL* e = easy.get();
    Reception reception;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Directly: never the environment's proxy nor the machine's.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    // A .netrc file could otherwise supply a login for the script's host.
    curl_easy_setopt(e, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirections are held to the same two schemes; one leading to "file:" fails instead of
    // reading a local file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // libcurl may otherwise use signals for its time-outs, which does not suit a process with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(kDelaiTelechargementPacMs));
    // Stops early when the server announces too large a size. A server need not announce one, so
    // Recevoir counts the bytes as well.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(kTailleScriptPacMaximum));
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Recevoir);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &reception);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "AutoProxy");
    if (curl_easy_perform(e) != CURLE_OK) return ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT;
    long statut = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &statut);
    // A 404 page also ends in CURLE_OK, so the status decides whether the text is a script.
    // AScript is written only after this test.
    if (statut < 200 || statut > 299 || reception.TropGrand)
        return ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT;
    AScript = std::move(reception.Texte);
    return ERROR_SUCCESS;
}

// A hexadecimal text ("68:74" or "6874") as bytes; nothing when it is not one.
std::optional<std::string> DepuisHexa(const std::string& ATexte) {
    std::string chiffres;
    for (char c : ATexte) {
        if (c == ':') continue;
        const bool hexa =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hexa) return std::nullopt;
        chiffres += c;
    }
    // Digits come in pairs once the colons are gone: "68:74" becomes "6874", then bytes 0x68 and
    // 0x74, "ht". An odd count such as "687" is refused. As only hexadecimal digits remain, stoi
    // below cannot throw.
    if (chiffres.empty() || chiffres.size() % 2) return std::nullopt;
    std::string octets;
    for (std::size_t i = 0; i < chiffres.size(); i += 2)
        octets += static_cast<char>(std::stoi(chiffres.substr(i, 2), nullptr, 16));
    return octets;
}

// Cleans AUrl in place before judging it, and the caller goes on with the cleaned text. It is cut
// at the first NUL because libcurl reads a C string and would check only what comes before it,
// while the std::string would carry the rest along.
bool EstUrlHttp(std::string& AUrl) {
    const auto nul = AUrl.find('\0');
    if (nul != std::string::npos) AUrl.resize(nul);
    AUrl = SansBlancs(AUrl);
    return UrlHttp(AUrl) != nullptr;
}

}  // namespace

// The two functions are only stored here; leases and suffixes are read afresh at each search that
// calls them.
ServicesReseauAutoProxy ServicesReseauAutoProxySysteme() {
    return ServicesReseauAutoProxy{ServicesNomsPacSysteme(), SuffixesDnsSysteme,
                                   UrlWpadDhcpSysteme};
}

// The answer can be passed back later to restore the former state, including "nothing" for the
// machine's services. Scripts already downloaded stay in the cache, as they are kept by URL and
// not by service.
std::optional<ServicesReseauAutoProxy> SetServicesReseauAutoProxy(
    std::optional<ServicesReseauAutoProxy> AServices) {
    std::optional<ServicesReseauAutoProxy> avant;
    {
        std::lock_guard verrou(GVerrouServices);
        avant = std::move(GServices);
        GServices = std::move(AServices);
    }
    // What the others found says nothing of these.
    winhttp::OublierDetectionsWpad();
    return avant;
}

void ViderCacheScriptsPac() {
    {
        // The inner block ends the lock before OublierDetectionsWpad takes the same mutex; holding
        // it across the call would deadlock.
        std::lock_guard verrou(GVerrouCache);
        GCache.clear();
    }
    winhttp::OublierDetectionsWpad();
}

std::vector<std::string> NomsWpadPourSuffixe(const std::string& ASuffixe) {
    std::string suffixe = Minuscules(SansBlancs(ASuffixe));
    while (!suffixe.empty() && suffixe.back() == '.') suffixe.pop_back();
    while (!suffixe.empty() && suffixe.front() == '.') suffixe.erase(0, 1);
    if (suffixe.empty() || suffixe.find_first_of(" \t/\\:@") != std::string::npos) return {};
    const psl_ctx_t* liste = psl_builtin();
    if (!liste) return {};
    // Asks libpsl's built-in public suffix list. For "a.b.example.com" it answers "example.com",
    // and the loop gives wpad.a.b.example.com, wpad.b.example.com, then wpad.example.com.
    const char* enregistrable = psl_registrable_domain(liste, suffixe.c_str());
    if (!enregistrable) return {};
    const std::string limite = enregistrable;
    std::vector<std::string> noms;
    std::string d = suffixe;
    for (;;) {
        noms.push_back("wpad." + d);
        // Going one label further would ask for a name such as wpad.com, which belongs to someone
        // outside the organisation.
        if (d == limite) break;
        const auto point = d.find('.');
        if (point == std::string::npos) break;
        d.erase(0, point + 1);
        if (d.size() < limite.size()) break;
    }
    return noms;
}

std::string UrlWpadDansBail(const std::string& ATexte) {
    std::string url;
    std::istringstream lignes(ATexte);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        std::string l = SansBlancs(ligne);
        std::string valeur;
        if (l.rfind("OPTION_252=", 0) == 0) {
            // 11 is the length of "OPTION_252=". A value that is not hexadecimal skips the line
            // and keeps any URL found earlier.
            const std::optional<std::string> octets = DepuisHexa(l.substr(11));
            if (!octets) continue;
            valeur = *octets;
        } else {
            std::istringstream mots(l);
            std::string option, nom;
            mots >> option >> nom;
            if (option != "option" ||
                (nom != "wpad" && nom != "wpad-url" && nom != "option-252" && nom != "unknown-252"))
                continue;
            // Takes the rest of the line whole, since a quoted value may contain spaces that
            // word-by-word reading would lose.
            std::string reste;
            std::getline(mots, reste);
            reste = SansBlancs(reste);
            if (!reste.empty() && reste.back() == ';') reste.pop_back();
            // Trimmed again because a blank may stand before the semicolon: without this, the
            // closing quote in "..." ; would not be the last character and the value would be
            // taken for hexadecimal.
            reste = SansBlancs(reste);
            if (reste.size() >= 2 && reste.front() == '"' && reste.back() == '"') {
                valeur = reste.substr(1, reste.size() - 2);
            } else {
                const std::optional<std::string> octets = DepuisHexa(reste);
                if (!octets) continue;
                valeur = *octets;
            }
        }
        // A later valid URL replaces an earlier one, as dhclient appends newer leases to the end
        // of its file. An invalid later value changes nothing.
        if (EstUrlHttp(valeur)) url = valeur;
    }
    return url;
}

CodeErreur TelechargerScriptPac(const std::string& AUrl, std::string& AScript) {
    if (TrouverEnCache(AUrl, AScript)) return ERROR_SUCCESS;
    const CodeErreur code = Telecharger(AUrl, AScript);
    // Only successes are kept, so a failed download is tried again at the next call.
    if (code == ERROR_SUCCESS) MettreEnCache(AUrl, AScript);
    return code;
}

}  // namespace vx::plateforme

namespace vx::plateforme::winhttp {

namespace {

// Sets the last error and gives false, so that a failing check can return in one statement.
bool Echec(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

std::string ChercherUrl(std::uint32_t AFlags, const ServicesReseauAutoProxy& AServices) {
    if ((AFlags & WINHTTP_AUTO_DETECT_TYPE_DHCP) && AServices.UrlWpadDhcp) {
        std::string url = AServices.UrlWpadDhcp();
        // A DHCP value that is not a usable URL does not end the search; DNS is still tried if its
        // flag is set.
        if (EstUrlHttp(url)) return url;
    }
    if ((AFlags & WINHTTP_AUTO_DETECT_TYPE_DNS_A) && AServices.SuffixesDns &&
        AServices.Noms.Resoudre) {
        // One deadline for the whole DNS search. It is set before SuffixesDns is called, so time
        // spent finding the suffixes counts too.
        const auto echeance =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kDelaiDetectionWpadMs);
        for (const std::string& suffixe : AServices.SuffixesDns()) {
            for (const std::string& nom : NomsWpadPourSuffixe(suffixe)) {
                const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       echeance - std::chrono::steady_clock::now())
                                       .count();
                if (reste <= 0) return {};
                // Each name gets 2000 ms or what is left, whichever is less: with 500 ms remaining
                // it waits 500. Three names that use their full time consume the 6000 ms, and a
                // fourth is not tried.
                const auto delai =
                    static_cast<std::uint32_t>(std::min<long long>(reste, kDelaiResolutionWpadMs));
                // A name that resolves is enough to settle the URL; nothing is downloaded at this
                // stage.
                if (!AServices.Noms.Resoudre(nom, delai).empty())
                    return "http://" + nom + "/wpad.dat";
            }
        }
    }
    return {};
}

// What the last searches found (or that they found nothing), by method:
// every request of a WPAD configuration asks, and a network without WPAD
// would otherwise make each one wait for its look-ups.
struct DetectionGardee {
    std::string Url;
    std::chrono::steady_clock::time_point Quand;
};
// Keyed by the flags as given, so a DHCP-only search that found nothing does not hide what a
// search by both methods would find. Guarded by GVerrouCache.
std::map<std::uint32_t, DetectionGardee> GDetections;

std::string DetecterUrl(std::uint32_t AFlags, const ServicesReseauAutoProxy& AServices) {
    {
        std::lock_guard verrou(GVerrouCache);
        const auto it = GDetections.find(AFlags);
        // An entry with an empty URL is a hit as well: "nothing found" is answered from here for
        // 60 seconds.
        if (it != GDetections.end() && std::chrono::steady_clock::now() - it->second.Quand <=
                                           std::chrono::seconds(kDureeCacheDetectionWpadS))
            return it->second.Url;
    }
    std::string url = ChercherUrl(AFlags, AServices);
    // Locked again only after the search, which can last seconds. Two threads that both miss will
    // both search, and the later one's outcome stays. The time is taken now, so a slow search does
    // not shorten its entry's life.
    std::lock_guard verrou(GVerrouCache);
    GDetections[AFlags] = DetectionGardee{url, std::chrono::steady_clock::now()};
    return url;
}

}  // namespace

void OublierDetectionsWpad() {
    std::lock_guard verrou(GVerrouCache);
    GDetections.clear();
}

// AUrl is emptied first, so every failure leaves it empty. Flags naming neither method are refused
// before any search.
bool WinHttpDetectAutoProxyConfigUrl(std::uint32_t AFlags, std::u16string& AUrl) {
    AUrl.clear();
    if ((AFlags & (WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A)) == 0)
        return Echec(ERROR_INVALID_PARAMETER);
    const std::string url = DetecterUrl(AFlags, Services());
    if (url.empty()) return Echec(ERROR_WINHTTP_AUTODETECTION_FAILED);
    AUrl = Utf8OuLatin1VersUtf16(url);
    DefinirDerniereErreur(ERROR_SUCCESS);
    return true;
}

// Arguments are checked first and leave AInfo untouched when refused; from then on it is reset, so
// a later failure leaves "no proxy" in it. The URL is validated before any detection or download,
// which spares the network for an address that cannot be used.
bool WinHttpGetProxyForUrl(HINTERNET, const char16_t* AUrl,
                           const WINHTTP_AUTOPROXY_OPTIONS* AOptions,
                           RESULTAT_PROXY_POUR_URL* AInfo) {
    if (!AUrl || !AOptions || !AInfo) return Echec(ERROR_INVALID_PARAMETER);
    const bool detecter = AOptions->dwFlags & WINHTTP_AUTOPROXY_AUTO_DETECT;
    const bool parUrl = AOptions->dwFlags & WINHTTP_AUTOPROXY_CONFIG_URL;
    if (!detecter && !parUrl) return Echec(ERROR_INVALID_PARAMETER);
    if (parUrl && (!AOptions->lpszAutoConfigUrl || !*AOptions->lpszAutoConfigUrl))
        return Echec(ERROR_INVALID_PARAMETER);
    *AInfo = RESULTAT_PROXY_POUR_URL{};

    const std::string url = Utf16VersUtf8(AUrl);
    std::unique_ptr<CURLU, LibererUrl> decoupee(curl_url());
    if (!decoupee || curl_url_set(decoupee.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return Echec(ERROR_WINHTTP_INVALID_URL);
    const std::string schema = Minuscules(Partie(decoupee.get(), CURLUPART_SCHEME));
    if (schema != "http" && schema != "https") return Echec(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    const std::string hote = Partie(decoupee.get(), CURLUPART_HOST);
    if (hote.empty()) return Echec(ERROR_WINHTTP_INVALID_URL);

    // One copy serves both detection and the script's own look-ups, so a replacement during the
    // call cannot mix two sets.
    const ServicesReseauAutoProxy services = Services();
    std::string urlScript;
    if (detecter)
        urlScript = DetecterUrl(AOptions->dwAutoDetectFlags ? AOptions->dwAutoDetectFlags
                                                            : WINHTTP_AUTO_DETECT_TYPE_DHCP |
                                                                  WINHTTP_AUTO_DETECT_TYPE_DNS_A,
                                services);
    if (urlScript.empty() && parUrl) urlScript = Utf16VersUtf8(AOptions->lpszAutoConfigUrl);
    if (urlScript.empty()) return Echec(ERROR_WINHTTP_AUTODETECTION_FAILED);

    std::string script;
    const CodeErreur telechargement = TelechargerScriptPac(urlScript, script);
    if (telechargement != ERROR_SUCCESS) return Echec(telechargement);
    const ResultatScriptPac r = EvaluerScriptPac(script, url, hote, services.Noms);
    if (r.Code != ERROR_SUCCESS) return Echec(r.Code);
    // An empty list means a direct connection: the access type stays at the "no proxy" value set
    // by the reset above.
    if (!r.Proxies.empty()) {
        AInfo->dwAccessType = WINHTTP_ACCESS_TYPE_NAMED_PROXY;
        AInfo->lpszProxy = Utf8OuLatin1VersUtf16(r.Proxies);
    }
    DefinirDerniereErreur(ERROR_SUCCESS);
    return true;
}

}  // namespace vx::plateforme::winhttp
