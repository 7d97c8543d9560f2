#pragma once
// The HTTP service's proxy discovery: which proxy to use for a URL
// according to a proxy auto-configuration script (given, or found on the
// network), and where the network's script is (WPAD, by DHCP or DNS).
//
// Every step is bounded: the script's download (kTailleScriptPacMaximum,
// kDelaiTelechargementPacMs), its run (ScriptPac.h) and each name look-up.
// The script is fetched directly, never through a proxy, and no
// credentials are ever sent to its server (a URL's own user and password
// are dropped; a server asking for a login gets none). A script fetched
// is kept per URL for kDureeCacheScriptPacS, a WPAD search's outcome for
// kDureeCacheDetectionWpadS.
//
// Network names go through replaceable services, so that tests need no
// DNS or DHCP: SetServicesReseauAutoProxy.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/ScriptPac.h"
#include "platform/http/Winhttp.h"

namespace vx::plateforme {

inline constexpr std::size_t kTailleScriptPacMaximum = 1024u * 1024u;
inline constexpr std::uint32_t kDelaiTelechargementPacMs = 10000;
inline constexpr std::uint32_t kDureeCacheScriptPacS = 300;
inline constexpr std::size_t kNombreScriptsPacEnCache = 16;
// How long a WPAD search's outcome (found or not) is kept, per method.
inline constexpr std::uint32_t kDureeCacheDetectionWpadS = 60;
// The longest wait for each WPAD name, and for all of a DNS search.
inline constexpr std::uint32_t kDelaiResolutionWpadMs = 2000;
inline constexpr std::uint32_t kDelaiDetectionWpadMs = 6000;

struct ServicesReseauAutoProxy {
    // What the scripts' look-ups use.
    ServicesNomsPac Noms;
    // The machine's DNS suffixes, the most specific first ("a.b.example.com").
    std::function<std::vector<std::string>()> SuffixesDns;
    // The script URL the DHCP server gave (option 252), "" when none.
    std::function<std::string()> UrlWpadDhcp;
};

// The machine's: the system's resolver, its DNS domain and search list
// (resolv.conf), the DHCP clients' leases it can read.
ServicesReseauAutoProxy ServicesReseauAutoProxySysteme();

// Replaces the services (nothing: back to the machine's); answers the
// ones in force before.
std::optional<ServicesReseauAutoProxy> SetServicesReseauAutoProxy(
    std::optional<ServicesReseauAutoProxy> AServices);

// Forgets the scripts and the WPAD searches' outcomes kept.
void ViderCacheScriptsPac();

// The names "wpad.<suffix>" tried for one DNS suffix, from the suffix
// itself down to the registrable domain and never below it: none for a
// public suffix ("co.uk") or a name without a registrable part.
std::vector<std::string> NomsWpadPourSuffixe(const std::string& ASuffixe);

// The script URL of option 252 in a DHCP client's lease file (dhclient's
// "option wpad", or a systemd-networkd/NetworkManager "OPTION_252" in
// hexadecimal); the last one in the file, "" when none is an http(s) URL.
std::string UrlWpadDansBail(const std::string& ATexte);

// The script's download, kept per URL. 0 with the text, or
// ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT (not http or https, cannot
// connect, not a 2xx answer, too big, too slow).
CodeErreur TelechargerScriptPac(const std::string& AUrl, std::string& AScript);

}  // namespace vx::plateforme

namespace vx::plateforme::winhttp {

inline constexpr std::uint32_t WINHTTP_AUTOPROXY_AUTO_DETECT = 0x00000001;
inline constexpr std::uint32_t WINHTTP_AUTOPROXY_CONFIG_URL = 0x00000002;
inline constexpr std::uint32_t WINHTTP_AUTO_DETECT_TYPE_DHCP = 0x00000001;
inline constexpr std::uint32_t WINHTTP_AUTO_DETECT_TYPE_DNS_A = 0x00000002;

struct WINHTTP_AUTOPROXY_OPTIONS {
    std::uint32_t dwFlags = 0;
    std::uint32_t dwAutoDetectFlags = 0;
    const char16_t* lpszAutoConfigUrl = nullptr;
    void* lpvReserved = nullptr;
    std::uint32_t dwReserved = 0;
    // Asked for by callers written for single sign-on; never honoured:
    // a script server gets no credentials.
    bool fAutoLogonIfChallenged = false;
};

// What a discovery found: access type 1 (no proxy) or 3 with the proxy
// list ("a:1;b:2"). The strings are the caller's (nothing to free).
struct RESULTAT_PROXY_POUR_URL {
    std::uint32_t dwAccessType = WINHTTP_ACCESS_TYPE_NO_PROXY;
    std::u16string lpszProxy;
    std::u16string lpszProxyBypass;
};

// The proxy for AUrl. ASession is the caller's session; the script never
// goes through its proxy. False with the last error: ERROR_INVALID_PARAMETER,
// ERROR_WINHTTP_INVALID_URL or ERROR_WINHTTP_UNRECOGNIZED_SCHEME (AUrl),
// ERROR_WINHTTP_AUTODETECTION_FAILED (no script found),
// ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT, ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT,
// ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR (an answer with no usable entry).
bool WinHttpGetProxyForUrl(HINTERNET ASession, const char16_t* AUrl,
                           const WINHTTP_AUTOPROXY_OPTIONS* AOptions,
                           RESULTAT_PROXY_POUR_URL* AInfo);

// The network's script URL, by DHCP and/or by DNS (flags
// WINHTTP_AUTO_DETECT_TYPE_*), DHCP first. False with
// ERROR_WINHTTP_AUTODETECTION_FAILED when none is found.
bool WinHttpDetectAutoProxyConfigUrl(std::uint32_t AFlags, std::u16string& AUrl);

// Forgets the searches' outcomes kept (kDureeCacheDetectionWpadS).
void OublierDetectionsWpad();

}  // namespace vx::plateforme::winhttp
