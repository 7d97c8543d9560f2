#include "platform/http/ScriptPac.h"

#include <arpa/inet.h>
#include <duktape.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/octets/Utf8.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/Resolution.h"

namespace {

using Horloge = std::chrono::steady_clock;

// What one interpreter knows of its run: its deadline, its memory, where
// names come from. The heap's user data, so the allocator, the time-out
// check and the native helpers all reach it.
struct ContexteEvaluation {
    Horloge::time_point Echeance;
    std::size_t Utilise = 0;
    std::size_t Plafond = 0;
    const vx::plateforme::ServicesNomsPac* Services = nullptr;
    // Once one look-up has run out of time, the others of the run give up
    // at once rather than each waiting in turn.
    bool ResolutionEpuisee = false;
};

// Each block carries its size in front, so the cap counts what is really
// held.
constexpr std::size_t kEntete = alignof(std::max_align_t);

std::size_t& TailleBloc(void* ABloc) {
    return *static_cast<std::size_t*>(static_cast<void*>(static_cast<char*>(ABloc) - kEntete));
}

void* Allouer(void* AContexte, duk_size_t ATaille) {
    auto* c = static_cast<ContexteEvaluation*>(AContexte);
    if (ATaille > c->Plafond - c->Utilise) return nullptr;
    char* brut = static_cast<char*>(std::malloc(ATaille + kEntete));
    if (!brut) return nullptr;
    c->Utilise += ATaille;
    TailleBloc(brut + kEntete) = ATaille;
    return brut + kEntete;
}

void Liberer(void* AContexte, void* ABloc) {
    if (!ABloc) return;
    auto* c = static_cast<ContexteEvaluation*>(AContexte);
    c->Utilise -= TailleBloc(ABloc);
    std::free(static_cast<char*>(ABloc) - kEntete);
}

void* Reallouer(void* AContexte, void* ABloc, duk_size_t ATaille) {
    if (!ABloc) return Allouer(AContexte, ATaille);
    if (ATaille == 0) {
        Liberer(AContexte, ABloc);
        return nullptr;
    }
    auto* c = static_cast<ContexteEvaluation*>(AContexte);
    const std::size_t ancienne = TailleBloc(ABloc);
    if (ATaille > ancienne && ATaille - ancienne > c->Plafond - c->Utilise) return nullptr;
    char* brut =
        static_cast<char*>(std::realloc(static_cast<char*>(ABloc) - kEntete, ATaille + kEntete));
    if (!brut) return nullptr;
    c->Utilise = c->Utilise - ancienne + ATaille;
    TailleBloc(brut + kEntete) = ATaille;
    return brut + kEntete;
}

// An error outside any protected call: never expected, as every entry into
// the interpreter is protected; it must not end the process.
struct ErreurFataleInterpreteur {};

void Fatale(void*, const char*) {
    throw ErreurFataleInterpreteur{};
}

ContexteEvaluation& Contexte(duk_context* ACtx) {
    duk_memory_functions f;
    duk_get_memory_functions(ACtx, &f);
    return *static_cast<ContexteEvaluation*>(f.udata);
}

std::uint32_t MsRestantes(const ContexteEvaluation& AContexte) {
    const auto reste =
        std::chrono::duration_cast<std::chrono::milliseconds>(AContexte.Echeance - Horloge::now());
    return reste.count() > 0 ? static_cast<std::uint32_t>(reste.count()) : 0;
}

std::vector<std::string> Resoudre(duk_context* ACtx) {
    ContexteEvaluation& c = Contexte(ACtx);
    const char* nom = duk_safe_to_string(ACtx, 0);
    const std::uint32_t reste = MsRestantes(c);
    if (reste == 0) (void)duk_error(ACtx, DUK_ERR_RANGE_ERROR, "execution timeout");
    if (c.ResolutionEpuisee || !c.Services->Resoudre) return {};
    const auto debut = Horloge::now();
    std::vector<std::string> adresses = c.Services->Resoudre(nom, reste);
    if (adresses.empty() && Horloge::now() - debut >= std::chrono::milliseconds(reste))
        c.ResolutionEpuisee = true;
    return adresses;
}

bool EstIpv4(const std::string& AAdresse) {
    return AAdresse.find(':') == std::string::npos;
}

std::string Joindre(const std::vector<std::string>& AListe) {
    std::string r;
    for (const std::string& a : AListe) {
        if (!r.empty()) r += ';';
        r += a;
    }
    return r;
}

// dnsResolve(host): the first IPv4 address, or null.
duk_ret_t DnsResolve(duk_context* ACtx) {
    for (const std::string& a : Resoudre(ACtx)) {
        if (EstIpv4(a)) {
            duk_push_lstring(ACtx, a.data(), a.size());
            return 1;
        }
    }
    duk_push_null(ACtx);
    return 1;
}

// dnsResolveEx(host): every address, ";" between them, "" when none.
duk_ret_t DnsResolveEx(duk_context* ACtx) {
    const std::string r = Joindre(Resoudre(ACtx));
    duk_push_lstring(ACtx, r.data(), r.size());
    return 1;
}

std::vector<std::string> AdressesLocales(duk_context* ACtx) {
    const ContexteEvaluation& c = Contexte(ACtx);
    return c.Services->AdressesLocales ? c.Services->AdressesLocales() : std::vector<std::string>{};
}

// myIpAddress(): the preferred IPv4 address, loopback when there is none.
duk_ret_t MyIpAddress(duk_context* ACtx) {
    std::string r = "127.0.0.1";
    for (const std::string& a : AdressesLocales(ACtx)) {
        if (EstIpv4(a)) {
            r = a;
            break;
        }
    }
    duk_push_lstring(ACtx, r.data(), r.size());
    return 1;
}

duk_ret_t MyIpAddressEx(duk_context* ACtx) {
    const std::string r = Joindre(AdressesLocales(ACtx));
    duk_push_lstring(ACtx, r.data(), r.size());
    return 1;
}

constexpr const char* kAides =
#include "platform/http/ScriptPacAides.inc"
    ;

std::string MessageErreur(duk_context* ACtx) {
    const char* m = duk_safe_to_string(ACtx, -1);
    return m ? m : "";
}

// The text of the script as the interpreter reads it: UTF-8 as it came,
// anything else read as Latin-1.
std::string TexteScript(std::string_view AScript) {
    if (vx::plateforme::Utf8VersUtf16(AScript)) return std::string(AScript);
    return vx::plateforme::Utf16VersUtf8(vx::plateforme::Utf8OuLatin1VersUtf16(AScript));
}

struct Tas {
    duk_context* Ctx = nullptr;
    ~Tas() {
        if (Ctx) duk_destroy_heap(Ctx);
    }
};

// The run itself; the interpreter's own errors come back as codes.
vx::plateforme::ResultatScriptPac Executer(duk_context* ACtx, std::string_view AScript,
                                           const std::string& AUrl, const std::string& AHote,
                                           std::chrono::milliseconds ADelai) {
    using namespace vx::plateforme;
    ResultatScriptPac r;
    r.Code = ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT;
    duk_push_global_object(ACtx);
    const struct {
        const char* Nom;
        duk_c_function Fonction;
        duk_idx_t NbArguments;
    } natives[] = {{"dnsResolve", DnsResolve, 1},
                   {"dnsResolveEx", DnsResolveEx, 1},
                   {"myIpAddress", MyIpAddress, 0},
                   {"myIpAddressEx", MyIpAddressEx, 0}};
    for (const auto& n : natives) {
        duk_push_c_function(ACtx, n.Fonction, n.NbArguments);
        duk_put_prop_string(ACtx, -2, n.Nom);
    }
    duk_pop(ACtx);
    if (duk_peval_string(ACtx, kAides) != 0) {
        r.Code = ERROR_WINHTTP_INTERNAL_ERROR;
        r.Message = MessageErreur(ACtx);
        return r;
    }
    duk_pop(ACtx);
    // The delay is the script's: our own helpers, compiled first, may take
    // a while on a loaded machine and must never make a sound script late.
    Contexte(ACtx).Echeance = Horloge::now() + ADelai;
    const std::string texte = TexteScript(AScript);
    duk_push_string(ACtx, "script");
    if (duk_pcompile_lstring_filename(ACtx, 0, texte.data(), texte.size()) != 0 ||
        duk_pcall(ACtx, 0) != 0) {
        r.Message = MessageErreur(ACtx);
        return r;
    }
    duk_pop(ACtx);
    duk_push_global_object(ACtx);
    duk_get_prop_string(ACtx, -1, "FindProxyForURLEx");
    if (!duk_is_function(ACtx, -1)) {
        duk_pop(ACtx);
        duk_get_prop_string(ACtx, -1, "FindProxyForURL");
    }
    if (!duk_is_function(ACtx, -1)) {
        r.Message = "FindProxyForURL is not defined";
        return r;
    }
    duk_push_lstring(ACtx, AUrl.data(), AUrl.size());
    duk_push_lstring(ACtx, AHote.data(), AHote.size());
    if (duk_pcall(ACtx, 2) != 0) {
        r.Message = MessageErreur(ACtx);
        return r;
    }
    if (!duk_is_string(ACtx, -1)) {
        r.Message = "FindProxyForURL answered no text";
        return r;
    }
    duk_size_t longueur = 0;
    const char* reponse = duk_get_lstring(ACtx, -1, &longueur);
    if (!ConvertirReponsePac(std::string_view(reponse, longueur), r.Proxies, r.Direct)) {
        r.Code = ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR;
        r.Message = std::string(reponse, std::min<std::size_t>(longueur, 200));
        return r;
    }
    r.Code = 0;
    return r;
}

std::string Majuscules(std::string_view ATexte) {
    std::string r(ATexte);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string_view SansBlancs(std::string_view ATexte) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!ATexte.empty() && blanc(ATexte.front())) ATexte.remove_prefix(1);
    while (!ATexte.empty() && blanc(ATexte.back())) ATexte.remove_suffix(1);
    return ATexte;
}

// An address without its port, "" for another family.
std::string TexteAdresse(const vx::plateforme::AdresseSocket& AAdresse) {
    char tampon[INET6_ADDRSTRLEN] = {};
    const void* octets = nullptr;
    if (AAdresse.ss_family == AF_INET)
        octets = &reinterpret_cast<const sockaddr_in*>(&AAdresse)->sin_addr;
    else if (AAdresse.ss_family == AF_INET6)
        octets = &reinterpret_cast<const sockaddr_in6*>(&AAdresse)->sin6_addr;
    if (!octets || !inet_ntop(AAdresse.ss_family, octets, tampon, sizeof tampon)) return {};
    return tampon;
}

// A look-up on a thread of its own, so that the caller can stop waiting:
// the system's resolver cannot be interrupted. The answer, if it comes
// late, is dropped with the shared state.
std::vector<std::string> ResoudreSysteme(const std::string& ANom, std::uint32_t AMs) {
    using namespace vx::plateforme;
    struct Etat {
        std::mutex Verrou;
        std::condition_variable Signal;
        bool Fini = false;
        std::vector<std::string> Adresses;
    };
    if (ANom.empty() || ANom.find('\0') != std::string::npos) return {};
    auto etat = std::make_shared<Etat>();
    try {
        std::thread([etat, ANom] {
            std::vector<std::string> adresses;
            std::vector<AdresseResolue> resolues;
            IndicationsResolution indications;
            indications.TypeSocket = SOCK_STREAM;  // one entry per address
            if (ResoudreAdresses(ANom, "", indications, resolues) == 0) {
                for (const AdresseResolue& a : resolues) {
                    const std::string texte = TexteAdresse(a.Adresse);
                    if (!texte.empty() &&
                        std::find(adresses.begin(), adresses.end(), texte) == adresses.end())
                        adresses.push_back(texte);
                }
            }
            std::lock_guard verrou(etat->Verrou);
            etat->Adresses = std::move(adresses);
            etat->Fini = true;
            etat->Signal.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return {};
    }
    std::unique_lock verrou(etat->Verrou);
    if (!etat->Signal.wait_for(verrou, std::chrono::milliseconds(AMs), [&] { return etat->Fini; }))
        return {};
    return etat->Adresses;
}

std::vector<std::string> AdressesInterfaces() {
    using namespace vx::plateforme;
    std::vector<std::string> r;
    std::string bouclage;
    for (std::uint32_t a : AdressesIpv4Interfaces()) {
        char tampon[INET_ADDRSTRLEN] = {};
        if (!inet_ntop(AF_INET, &a, tampon, sizeof tampon)) continue;
        const std::string texte = tampon;
        if (texte.rfind("127.", 0) == 0)
            bouclage = texte;
        else
            r.push_back(texte);
    }
    if (r.empty() && !bouclage.empty()) r.push_back(bouclage);
    return r;
}

}  // namespace

// Called by the interpreter between instructions: past the deadline, the
// run ends with an error no script can catch.
int vx_duktape_delai_depasse(void* AContexte) {
    return AContexte && Horloge::now() > static_cast<ContexteEvaluation*>(AContexte)->Echeance;
}

namespace vx::plateforme {

ServicesNomsPac ServicesNomsPacSysteme() {
    return ServicesNomsPac{ResoudreSysteme, AdressesInterfaces};
}

namespace {

// A proxy's address is one word of printable characters: a blank, a
// control character or a separator inside it is no address (a line break
// would end the header it is written into).
bool AdresseProxyUtilisable(std::string_view AAdresse) {
    if (AAdresse.empty()) return false;
    for (const char c : AAdresse) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet <= 0x20 || octet == 0x7f || c == ';') return false;
    }
    return true;
}

}  // namespace

bool ConvertirReponsePac(std::string_view AReponse, std::string& AProxies, bool& ADirect) {
    AProxies.clear();
    ADirect = false;
    while (!AReponse.empty()) {
        const std::size_t fin = AReponse.find(';');
        const std::string_view entree = SansBlancs(AReponse.substr(0, fin));
        AReponse = fin == std::string_view::npos ? std::string_view() : AReponse.substr(fin + 1);
        const std::size_t espace = entree.find_first_of(" \t");
        const std::string mot = Majuscules(entree.substr(0, espace));
        const std::string_view adresse = espace == std::string_view::npos
                                             ? std::string_view()
                                             : SansBlancs(entree.substr(espace));
        if (mot == "DIRECT" && adresse.empty()) {
            ADirect = true;
        } else if ((mot == "PROXY" || mot == "HTTP") && AdresseProxyUtilisable(adresse)) {
            if (!AProxies.empty()) AProxies += ';';
            AProxies += adresse;
        }
    }
    return ADirect || !AProxies.empty();
}

ResultatScriptPac EvaluerScriptPac(std::string_view AScript, const std::string& AUrl,
                                   const std::string& AHote, const ServicesNomsPac& AServices,
                                   std::uint32_t ADelaiMs, std::size_t AMemoireMaximum) {
    ContexteEvaluation contexte;
    // No deadline until the script itself runs (set by Executer).
    contexte.Echeance = Horloge::time_point::max();
    contexte.Plafond = AMemoireMaximum;
    contexte.Services = &AServices;
    ResultatScriptPac r;
    try {
        Tas tas;
        tas.Ctx = duk_create_heap(Allouer, Reallouer, Liberer, &contexte, Fatale);
        if (!tas.Ctx) {
            r.Code = ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT;
            r.Message = "out of memory";
            return r;
        }
        r = Executer(tas.Ctx, AScript, AUrl, AHote, std::chrono::milliseconds(ADelaiMs));
    } catch (const ErreurFataleInterpreteur&) {
        r = ResultatScriptPac{};
        r.Code = ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT;
        r.Message = "interpreter failure";
    }
    return r;
}

}  // namespace vx::plateforme
