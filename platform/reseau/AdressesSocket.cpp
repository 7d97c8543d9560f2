#include "platform/reseau/AdressesSocket.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <charconv>
#include <cstring>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

bool Refuser(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

// A decimal number of 1 to 5 digits up to 65535.
bool LirePort(std::string_view ATexte, std::uint16_t& APort) {
    if (ATexte.empty() || ATexte.size() > 5) return false;
    unsigned valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
    if (erreur != std::errc() || fin != ATexte.data() + ATexte.size() || valeur > 65535)
        return false;
    APort = static_cast<std::uint16_t>(valeur);
    return true;
}

bool CaracteresIpv4(std::string_view ATexte) {
    if (ATexte.empty()) return false;
    for (char c : ATexte) {
        const bool hexa =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hexa && c != '.' && c != 'x' && c != 'X') return false;
    }
    return true;
}

bool TexteEnIpv4(std::string_view ATexte, sockaddr_in& AAdresse) {
    std::string_view adresse = ATexte;
    std::uint16_t port = 0;
    if (const auto deuxPoints = ATexte.find(':'); deuxPoints != std::string_view::npos) {
        if (!LirePort(ATexte.substr(deuxPoints + 1), port)) return false;
        adresse = ATexte.substr(0, deuxPoints);
    }
    // inet_aton stops at a blank and accepts what came before it: only the
    // characters of an address may reach it.
    if (!CaracteresIpv4(adresse)) return false;
    const std::string copie(adresse);
    in_addr a{};
    if (::inet_aton(copie.c_str(), &a) == 0) return false;
    AAdresse.sin_family = AF_INET;
    AAdresse.sin_port = htons(port);
    AAdresse.sin_addr = a;
    return true;
}

bool TexteEnIpv6(std::string_view ATexte, sockaddr_in6& AAdresse) {
    std::string_view adresse = ATexte;
    std::uint16_t port = 0;
    if (!ATexte.empty() && ATexte.front() == '[') {
        const auto fermeture = ATexte.find(']');
        if (fermeture == std::string_view::npos) return false;
        const std::string_view reste = ATexte.substr(fermeture + 1);
        if (!reste.empty() && (reste.front() != ':' || !LirePort(reste.substr(1), port)))
            return false;
        adresse = ATexte.substr(1, fermeture - 1);
    }
    std::uint32_t portee = 0;
    if (const auto pourcent = adresse.find('%'); pourcent != std::string_view::npos) {
        const std::string_view zone = adresse.substr(pourcent + 1);
        adresse = adresse.substr(0, pourcent);
        if (zone.empty()) return false;
        const auto [fin, erreur] = std::from_chars(zone.data(), zone.data() + zone.size(), portee);
        if (erreur != std::errc() || fin != zone.data() + zone.size()) {
            const std::string nom(zone);
            portee = ::if_nametoindex(nom.c_str());
            if (portee == 0) return false;
        }
    }
    const std::string copie(adresse);
    in6_addr a{};
    if (::inet_pton(AF_INET6, copie.c_str(), &a) != 1) return false;
    AAdresse.sin6_family = AF_INET6;
    AAdresse.sin6_port = htons(port);
    AAdresse.sin6_addr = a;
    AAdresse.sin6_scope_id = portee;
    return true;
}

}  // namespace

int LongueurAdresseFamille(int AFamille) {
    switch (AFamille) {
        case AF_INET:
            return static_cast<int>(sizeof(sockaddr_in));
        case AF_INET6:
            return static_cast<int>(sizeof(sockaddr_in6));
        default:
            return 0;
    }
}

bool TexteEnAdresseSocket(int AFamille, std::string_view ATexte, AdresseSocket& AAdresse,
                          int& ALongueur) {
    std::memset(&AAdresse, 0, sizeof AAdresse);
    ALongueur = 0;
    if (ATexte.find('\0') != std::string_view::npos) return Refuser(WSAEINVAL);
    bool lu = false;
    if (AFamille == AF_INET)
        lu = TexteEnIpv4(ATexte, reinterpret_cast<sockaddr_in&>(AAdresse));
    else if (AFamille == AF_INET6)
        lu = TexteEnIpv6(ATexte, reinterpret_cast<sockaddr_in6&>(AAdresse));
    if (!lu) {
        std::memset(&AAdresse, 0, sizeof AAdresse);
        return Refuser(WSAEINVAL);
    }
    ALongueur = LongueurAdresseFamille(AFamille);
    return true;
}

bool AdresseSocketEnTexte(const AdresseSocket& AAdresse, int ALongueur, std::string& ATexte) {
    ATexte.clear();
    const int famille = AAdresse.ss_family;
    const int requise = LongueurAdresseFamille(famille);
    if (requise == 0) return Refuser(WSAEINVAL);
    if (ALongueur < requise) return Refuser(WSAEFAULT);
    char tampon[INET6_ADDRSTRLEN];
    if (famille == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(AAdresse);
        ::inet_ntop(AF_INET, &a.sin_addr, tampon, sizeof tampon);
        ATexte = tampon;
        if (a.sin_port != 0) ATexte += ":" + std::to_string(ntohs(a.sin_port));
        return true;
    }
    const auto& a = reinterpret_cast<const sockaddr_in6&>(AAdresse);
    ::inet_ntop(AF_INET6, &a.sin6_addr, tampon, sizeof tampon);
    ATexte = tampon;
    if (a.sin6_scope_id != 0) ATexte += "%" + std::to_string(a.sin6_scope_id);
    if (a.sin6_port != 0) ATexte = "[" + ATexte + "]:" + std::to_string(ntohs(a.sin6_port));
    return true;
}

}  // namespace vx::plateforme
