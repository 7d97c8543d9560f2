#include "transport/reseau/UtilitairesWinsock.h"

#include <cstring>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/Resolution.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/InitialisationWinsock.h"

namespace vx {

namespace {

void VerifierFamille(const TypeAdresseWinsock& AAdresse, int AFamille) {
    if (AAdresse.ss_family != AFamille)
        throw Exception(UtilitairesWinsock_RS_FamilleAdresseInvalide);
}

}  // namespace

sockaddr_in& TAideSockAddr::CommeIpv4() const {
    VerifierFamille(FAdresse, AF_INET);
    return reinterpret_cast<sockaddr_in&>(FAdresse);
}

sockaddr_in6& TAideSockAddr::CommeIpv6() const {
    VerifierFamille(FAdresse, AF_INET6);
    return reinterpret_cast<sockaddr_in6&>(FAdresse);
}

std::uint16_t TAideSockAddr::PortIpv4() const {
    return ntohs(CommeIpv4().sin_port);
}
std::uint16_t TAideSockAddr::PortIpv6() const {
    return ntohs(CommeIpv6().sin6_port);
}
void TAideSockAddr::SetPortIpv4(std::uint16_t APort) const {
    CommeIpv4().sin_port = htons(APort);
}
void TAideSockAddr::SetPortIpv6(std::uint16_t APort) const {
    CommeIpv6().sin6_port = htons(APort);
}

std::uint32_t TAideSockAddr::AdresseIpv4() const {
    TypeIpv4 octets;
    std::memcpy(octets.data(), &CommeIpv4().sin_addr, octets.size());
    return AdresseIp::EntierDeIpv4(octets);
}

namespace UtilitairesWinsock {

Exception ExceptionWinsock(const ChaineRessource& ARes) {
    const std::uint32_t code = DerniereErreurSysteme();
    return Exception(ARes, {static_cast<std::int32_t>(code), TexteErreurSysteme(code)});
}

String NormaliserTexteIpv4(StringView ATexte) {
    String resultat;
    bool debut = true;         // at the start of a component
    bool zerosSautes = false;  // leading zeros skipped in this component
    for (Char c : ATexte) {
        const bool chiffre = c >= u'0' && c <= u'9';
        if (chiffre && debut && c == u'0') {
            zerosSautes = true;
            continue;
        }
        if (chiffre) {
            debut = false;
        } else {
            if (debut && zerosSautes) resultat += u'0';
            debut = true;
            zerosSautes = false;
        }
        resultat += c;
    }
    if (debut && zerosSautes) resultat += u'0';
    return resultat;
}

bool EssayerChaineEnAdresse(int AFamille, StringView ATexte, TypeAdresseWinsock& AAdresse) {
    TSingletonInitialisationWinsock::Initialiser();
    const String texte = AFamille == AF_INET ? NormaliserTexteIpv4(ATexte) : String(ATexte);
    int longueur = 0;
    return plateforme::TexteEnAdresseSocket(AFamille, Utf16VersUtf8(texte), AAdresse, longueur);
}

TypeAdresseWinsock ChaineEnAdresse(int AFamille, StringView ATexte) {
    TypeAdresseWinsock adresse;
    if (!EssayerChaineEnAdresse(AFamille, ATexte, adresse))
        throw ExceptionWinsock(UtilitairesWinsock_RS_AdresseInvalideStringToAddress_DS);
    return adresse;
}

String AdresseEnChaine(const TypeAdresseWinsock& AAdresse, int ALongueur) {
    TSingletonInitialisationWinsock::Initialiser();
    std::string texte;
    if (!plateforme::AdresseSocketEnTexte(AAdresse, ALongueur, texte))
        throw ExceptionWinsock(UtilitairesWinsock_RS_AdresseInvalideAddressToString_DS);
    return Utf8VersUtf16(texte);
}

TypeTableauAdressesWinsock ResoudreNom(StringView AHote, StringView AService, int AOptions,
                                       int AFamille, int ATypeSocket, int AProtocole) {
    TSingletonInitialisationWinsock::Initialiser();
    plateforme::IndicationsResolution indications;
    indications.Options = AOptions;
    indications.Famille = AFamille;
    indications.TypeSocket = ATypeSocket;
    indications.Protocole = AProtocole;
    std::vector<plateforme::AdresseResolue> resolues;
    const plateforme::CodeErreur code = plateforme::ResoudreAdresses(
        Utf16VersUtf8(AHote), Utf16VersUtf8(AService), indications, resolues);
    if (code != plateforme::ERROR_SUCCESS)
        throw Exception(UtilitairesWinsock_RS_EchecGetAddrInfo_SDS,
                        {AHote, static_cast<std::int32_t>(code), TexteErreurSysteme(code)});
    TypeTableauAdressesWinsock adresses(resolues.size());
    for (std::size_t i = 0; i < resolues.size(); ++i) adresses[i] = resolues[i].Adresse;
    return adresses;
}

TypeAdresseWinsock PremiereAdresseIpv4(const TypeTableauAdressesWinsock& AAdresses) {
    TSingletonInitialisationWinsock::Initialiser();
    if (AAdresses.empty()) throw ERangeError(UtilitairesWinsock_RS_AucuneAdresse);
    for (const TypeAdresseWinsock& a : AAdresses) {
        if (a.ss_family == AF_INET) return a;
    }
    return AAdresses.front();
}

}  // namespace UtilitairesWinsock
}  // namespace vx
