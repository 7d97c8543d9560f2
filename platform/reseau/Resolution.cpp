/*
 * Wraps the system's resolver, services database, host name and interface list, and answers in
 * plain values and Winsock codes. ResoudreAdresses does the general lookup; AdressesIpv4Hote feeds
 * it the name read by NomHote, while NomDomaineHote queries the resolver itself because it needs
 * the canonical name. Lists allocated by the system are copied from and then freed within the
 * function that obtained them. Failures are left as the last error, except in ServiceParNom and in
 * the canonical name lookup, which just answer nothing.
 */
#include "platform/reseau/Resolution.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

// AErrno counts only for EAI_SYSTEM, where the resolver's own code says no more than "see errno".
// The conditional cases cover constants that not every system's netdb.h defines. A code not listed
// becomes WSANO_RECOVERY.
CodeErreur CodeResolution(int ACode, int AErrno) {
    switch (ACode) {
        case 0:
            return ERROR_SUCCESS;
        case EAI_NONAME:
#ifdef EAI_ADDRFAMILY
        case EAI_ADDRFAMILY:
#endif
            return WSAHOST_NOT_FOUND;
#ifdef EAI_NODATA
        case EAI_NODATA:
            return WSANO_DATA;
#endif
        case EAI_AGAIN:
            return WSATRY_AGAIN;
        case EAI_FAIL:
            return WSANO_RECOVERY;
        case EAI_SERVICE:
            return WSATYPE_NOT_FOUND;
        case EAI_FAMILY:
            return WSAEAFNOSUPPORT;
        case EAI_SOCKTYPE:
            return WSAESOCKTNOSUPPORT;
        case EAI_BADFLAGS:
            return WSAEINVAL;
        case EAI_MEMORY:
            return WSAENOBUFS;
        case EAI_SYSTEM:
            return CodeSocketDepuisErrno(AErrno);
        default:
            return WSANO_RECOVERY;
    }
}

// Lets a single return statement set both the result and the last error, so the two cannot differ.
CodeErreur Noter(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return ACode;
}

bool ContientNul(const std::string& ATexte) {
    return ATexte.find('\0') != std::string::npos;
}

// As a unique_ptr deleter it is not called for a null pointer, so a failed lookup that left no
// list frees nothing.
struct LibererAddrinfo {
    void operator()(addrinfo* p) const { ::freeaddrinfo(p); }
};

}  // namespace

CodeErreur ResoudreAdresses(const std::string& AHote, const std::string& AService,
                            const IndicationsResolution& AIndications,
                            std::vector<AdresseResolue>& AAdresses) {
    // Cleared before any check, so a failure never leaves the caller with the addresses of an
    // earlier call.
    AAdresses.clear();
    // A NUL would cut the name at the system boundary and resolve another one.
    if (ContientNul(AHote)) return Noter(WSAHOST_NOT_FOUND);
    if (ContientNul(AService)) return Noter(WSATYPE_NOT_FOUND);
    addrinfo indications{};
    indications.ai_flags = AIndications.Options;
    indications.ai_family = AIndications.Famille;
    indications.ai_socktype = AIndications.TypeSocket;
    indications.ai_protocol = AIndications.Protocole;
    addrinfo* brut = nullptr;
    // getaddrinfo takes a null pointer, not an empty text, for "none". With both null it answers
    // EAI_NONAME, hence WSAHOST_NOT_FOUND.
    const int code =
        ::getaddrinfo(AHote.empty() ? nullptr : AHote.c_str(),
                      AService.empty() ? nullptr : AService.c_str(), &indications, &brut);
    // Saved at once, because later calls may overwrite errno before CodeResolution reads it.
    const int erreurSysteme = errno;
    std::unique_ptr<addrinfo, LibererAddrinfo> resultats(brut);
    if (code != 0) return Noter(CodeResolution(code, erreurSysteme));
    for (const addrinfo* r = resultats.get(); r; r = r->ai_next) {
        AdresseResolue a{};
        // The copy is bounded by the storage. An IPv4 result copies 16 bytes and reports a length
        // of 16, and the bytes after them stay as initialised.
        const std::size_t longueur = std::min<std::size_t>(r->ai_addrlen, sizeof a.Adresse);
        if (r->ai_addr) std::memcpy(&a.Adresse, r->ai_addr, longueur);
        a.Longueur = static_cast<int>(longueur);
        AAdresses.push_back(a);
    }
    return Noter(ERROR_SUCCESS);
}

std::optional<InfoService> ServiceParNom(const std::string& ANom, const std::string& AProtocole) {
    if (ContientNul(ANom) || ContientNul(AProtocole)) return std::nullopt;
    servent entree{};
    servent* resultat = nullptr;
    std::vector<char> tampon(4096);
    for (;;) {
        const int code = ::getservbyname_r(ANom.c_str(), AProtocole.c_str(), &entree, tampon.data(),
                                           tampon.size(), &resultat);
        // ERANGE means the buffer was too small for the entry. It doubles from 4096 bytes up to 1
        // MiB, eight times at most, after which ERANGE counts as not found.
        if (code == ERANGE && tampon.size() < (1u << 20)) {
            tampon.resize(tampon.size() * 2);
            continue;
        }
        if (code != 0 || !resultat) return std::nullopt;
        break;
    }
    // The strings of the entry point into tampon, so they must be copied before the function
    // returns.
    InfoService info;
    info.Nom = resultat->s_name ? resultat->s_name : "";
    for (char** alias = resultat->s_aliases; alias && *alias; ++alias)
        info.Alias.emplace_back(*alias);
    // s_port is an int holding a 16-bit value already in network order, so the cast loses nothing.
    // Port 80 reads as 0x5000 on a little-endian machine.
    info.PortReseau = static_cast<std::uint16_t>(resultat->s_port);
    info.Protocole = resultat->s_proto ? resultat->s_proto : "";
    return info;
}

std::string NomHote() {
    char tampon[256];
    if (::gethostname(tampon, sizeof tampon) != 0) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return {};
    }
    // A name cut to fit may come back without its terminator, so the last byte is forced to NUL.
    tampon[sizeof tampon - 1] = '\0';
    return tampon;
}

std::string NomDomaineHote() {
    const std::string hote = NomHote();
    if (hote.empty()) return {};
    std::string complet = hote;
    if (hote.find('.') == std::string::npos) {
        addrinfo indications{};
        indications.ai_flags = AI_CANONNAME;
        addrinfo* resultat = nullptr;
        if (::getaddrinfo(hote.c_str(), nullptr, &indications, &resultat) != 0) return {};
        // The resolver puts the canonical name in the first entry of the list only, so the others
        // need no look.
        if (resultat && resultat->ai_canonname) complet = resultat->ai_canonname;
        ::freeaddrinfo(resultat);
    }
    const auto point = complet.find('.');
    if (point == std::string::npos) return {};
    // "srv.exemple.org." gives "exemple.org": the text after the first dot, less the trailing dots
    // that mark an absolute name.
    std::string domaine = complet.substr(point + 1);
    while (!domaine.empty() && domaine.back() == '.') domaine.pop_back();
    return domaine;
}

std::vector<std::uint32_t> AdressesIpv4Hote() {
    std::vector<std::uint32_t> adresses;
    const std::string nom = NomHote();
    if (nom.empty()) return adresses;
    std::vector<AdresseResolue> resolues;
    IndicationsResolution indications;
    indications.Famille = AF_INET;
    // With no socket type given, the resolver would list the same address once per type.
    indications.TypeSocket = SOCK_STREAM;
    if (ResoudreAdresses(nom, {}, indications, resolues) != ERROR_SUCCESS) return adresses;
    for (const AdresseResolue& r : resolues) {
        if (r.Adresse.ss_family != AF_INET) continue;
        const std::uint32_t a = reinterpret_cast<const sockaddr_in&>(r.Adresse).sin_addr.s_addr;
        // One address can still come back several times; the linear search keeps the first and
        // preserves the order.
        if (std::find(adresses.begin(), adresses.end(), a) == adresses.end()) adresses.push_back(a);
    }
    return adresses;
}

std::vector<std::uint32_t> AdressesIpv4Interfaces() {
    std::vector<std::uint32_t> adresses;
    ifaddrs* brut = nullptr;
    if (::getifaddrs(&brut) != 0) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return adresses;
    }
    for (const ifaddrs* i = brut; i; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come before the
        // family is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        adresses.push_back(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
    }
    ::freeifaddrs(brut);
    return adresses;
}

}  // namespace vx::plateforme
