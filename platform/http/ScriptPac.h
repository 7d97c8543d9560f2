#pragma once
// The run of a proxy auto-configuration script: its FindProxyForURLEx (or
// FindProxyForURL) called for one URL, in an interpreter of its own that
// holds the ECMAScript built-ins and the PAC helper functions, and nothing
// else: no file, network, process or engine object is reachable. The run
// is bounded in time (name look-ups included) and in memory.
//
// The script may come from anybody on the local network (a WPAD answer is
// not authenticated): its text is code of unknown origin.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/erreurs/CodesErreurHttp.h"

namespace vx::plateforme {

// Where a script's name look-ups and the machine's addresses come from;
// tests give their own so that no DNS is needed.
struct ServicesNomsPac {
    // The addresses of a host name (IPv4 dotted or IPv6 text), empty when
    // it does not resolve. AMs: the time left for the answer.
    std::function<std::vector<std::string>(const std::string& ANom, std::uint32_t AMs)> Resoudre;
    // The machine's own addresses, the preferred one first.
    std::function<std::vector<std::string>()> AdressesLocales;
};

// The system's resolver, each look-up bounded by the time it is given,
// and the addresses of the network interfaces.
ServicesNomsPac ServicesNomsPacSysteme();

inline constexpr std::uint32_t kDelaiEvaluationPacMs = 2000;
inline constexpr std::size_t kMemoireEvaluationPacMaximum = 32u * 1024u * 1024u;

struct ResultatScriptPac {
    CodeErreur Code = ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR;
    // On success: the proxies "a:1;b:2", or empty with Direct.
    std::string Proxies;
    bool Direct = false;
    // On a script error: the interpreter's message (for traces).
    std::string Message;
};

// Runs AScript and asks it for AUrl (its host AHote). Code 0 on success;
// 12166 when the script cannot be compiled, raises, runs out of time or
// memory, defines no FindProxyForURL or answers something not a text;
// 12178 when its answer names neither a usable proxy nor DIRECT.
ResultatScriptPac EvaluerScriptPac(std::string_view AScript, const std::string& AUrl,
                                   const std::string& AHote, const ServicesNomsPac& AServices,
                                   std::uint32_t ADelaiMs = kDelaiEvaluationPacMs,
                                   std::size_t AMemoireMaximum = kMemoireEvaluationPacMaximum);

// A script's answer ("PROXY a:1; PROXY b:2; DIRECT") in the HTTP layer's
// proxy list form ("a:1;b:2"), ADirect when DIRECT is among the entries.
// HTTP entries count as PROXY; SOCKS and HTTPS entries are left out (the
// layer speaks plain HTTP to its proxies). False when nothing usable is
// left.
bool ConvertirReponsePac(std::string_view AReponse, std::string& AProxies, bool& ADirect);

}  // namespace vx::plateforme
