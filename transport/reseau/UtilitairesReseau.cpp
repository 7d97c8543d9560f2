/*
 * Turns port texts, socket addresses and the machine's IPv4 addresses into checked values and
 * display texts, keeping no state between calls. A port text is read as a decimal number first and
 * looked up as a service name only when it is not one; the port is then classed by range, and the
 * checks turn that class into a verdict and a message. Host and interface addresses come from the
 * platform in network order and take the first-octet-lowest form before they are compared or
 * written out.
 */
#include "transport/reseau/UtilitairesReseau.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "platform/octets/GrandBoutiste.h"
#include "transport/reseau/AdresseIp.h"

namespace vx::UtilitairesReseau {

namespace {

// Aucune sends the text on to the service lookup, while HorsBornes ends the analysis: an overlong
// number must not be searched as a service name.
enum class LectureDecimale { Aucune, Valeur, HorsBornes };

// A decimal integer after optional blanks and a sign; a number too large
// for any port is out of bounds, whatever its length.
LectureDecimale LireDecimal(StringView ATexte, std::int64_t& AValeur) {
    std::size_t i = 0;
    while (i < ATexte.size() && ATexte[i] == u' ') ++i;
    bool negatif = false;
    if (i < ATexte.size() && (ATexte[i] == u'+' || ATexte[i] == u'-'))
        negatif = ATexte[i++] == u'-';
    // Blanks alone or a lone sign hold no digit, so they are not a number.
    if (i == ATexte.size()) return LectureDecimale::Aucune;
    std::int64_t valeur = 0;
    bool grand = false;
    for (; i < ATexte.size(); ++i) {
        const Char c = ATexte[i];
        if (c < u'0' || c > u'9') return LectureDecimale::Aucune;
        // Accumulation stops once the value has seven significant digits, so no length of text can
        // overflow it: "12345678" stops at 1234567 and sets grand. Leading zeros do not count, so
        // "0000000080" is still 80. The loop runs on to the end because a later non-digit still
        // makes the text a name.
        if (valeur < 1000000)
            valeur = valeur * 10 + (c - u'0');
        else
            grand = true;
    }
    AValeur = negatif ? -valeur : valeur;
    return grand ? LectureDecimale::HorsBornes : LectureDecimale::Valeur;
}

// An address as the socket calls store it (its bytes in network order) in
// the system's 32-bit form (the first octet in the lowest byte).
std::uint32_t FormeEntiere(std::uint32_t AAdresseReseau) {
    TypeIpv4 octets;
    std::memcpy(octets.data(), &AAdresseReseau, octets.size());
    return AdresseIp::EntierDeIpv4(octets);
}

std::vector<std::uint32_t> FormesEntieres(std::vector<std::uint32_t> AAdresses) {
    for (std::uint32_t& a : AAdresses) a = FormeEntiere(a);
    return AAdresses;
}

}  // namespace

std::optional<TypeInfoService> ServiceParNom(StringView ANom, StringView AProtocole) {
    return plateforme::ServiceParNom(Utf16VersUtf8(ANom), Utf16VersUtf8(AProtocole));
}

TypeAdressesHote AdressesHote(TypeFormeAdresses AForme) {
    TypeAdressesHote adresses;
    const std::vector<std::uint32_t> nombres = FormesEntieres(plateforme::AdressesIpv4Hote());
    // One list is filled according to the form asked for; the other stays empty.
    if (AForme == TypeFormeAdresses::faNombres) {
        adresses.Nombres = nombres;
        return adresses;
    }
    for (std::uint32_t a : nombres) adresses.Textes.push_back(AdresseIp::Ipv4EnChaine(a));
    return adresses;
}

std::vector<String> AdressesIpLocales() {
    return AdressesHote(TypeFormeAdresses::faTextes).Textes;
}

String TexteAdressesIpLocales() {
    String texte;
    for (const String& a : AdressesIpLocales()) {
        if (!texte.empty()) texte += u", ";
        texte += a;
    }
    return texte;
}

bool EstAdresseLocale(StringView AAdresse, bool AAccepterBoucleLocale) {
    TypeIpv4 octets;
    if (!AdresseIp::ChaineEnIpv4(AAdresse, octets)) return false;
    const std::uint32_t adresse = AdresseIp::EntierDeIpv4(octets);
    if (AdresseIp::EstIpv4Locale(adresse)) return AAccepterBoucleLocale;
    const std::vector<std::uint32_t> interfaces =
        FormesEntieres(plateforme::AdressesIpv4Interfaces());
    return std::find(interfaces.begin(), interfaces.end(), adresse) != interfaces.end();
}

bool SontAdressesLocales(const std::vector<String>& AAdresses) {
    return std::all_of(AAdresses.begin(), AAdresses.end(),
                       [](const String& a) { return EstAdresseLocale(a, false); });
}

TypeValiditePort ClassePort(std::uint16_t APort) {
    if (APort == 0) return vpNul;
    if (APort <= 1023) return vpReserve;
    if (APort <= 49151) return vpEnregistre;
    return vpDynamique;
}

TypeValiditePort AnalyserPort(StringView ATexte, std::uint16_t& APort,
                              TypeProtocolePort AProtocole) {
    // Set before any return, so the caller reads 0 unless a port is found.
    APort = 0;
    if (ATexte.empty()) return vpNul;
    std::int64_t valeur = 0;
    switch (LireDecimal(ATexte, valeur)) {
        case LectureDecimale::HorsBornes:
            return vpHorsBornes;
        case LectureDecimale::Valeur:
            // LireDecimal bounds only the length, so 65536 and -1 arrive here as plain values;
            // "-0" passes and is classed vpNul.
            if (valeur < 0 || valeur > 65535) return vpHorsBornes;
            APort = static_cast<std::uint16_t>(valeur);
            return ClassePort(APort);
        case LectureDecimale::Aucune:
            break;
    }
    const bool udp = AProtocole == TypeProtocolePort::ppUdp;
    std::optional<TypeInfoService> service = ServiceParNom(ATexte, udp ? u"udp" : u"tcp");
    // The second lookup gives the protocol by its IP number, for an entry not found under the
    // protocol's name.
    if (!service) service = ServiceParNom(ATexte, udp ? u"17" : u"6");
    if (!service) return vpServiceInconnu;
    // The port's bytes, as they lie in memory, are in network order.
    APort = GrandBoutiste::Lire16(
        std::bit_cast<std::array<std::uint8_t, 2>>(service->PortReseau).data());
    return ClassePort(APort);
}

std::uint16_t VerifierNumeroPort(StringView ATexte, TypeProtocolePort AProtocole) {
    std::uint16_t port = 0;
    // Port 0 and an empty text are refused too, since vpNul is not among the accepted validities.
    if (!kValiditesPortAcceptees.Contient(AnalyserPort(ATexte, port, AProtocole)))
        throw Exception(UtilitairesReseau_RS_PortInvalide_S, {ATexte});
    return port;
}

String PortEnChaine(std::uint16_t APort) {
    return APort == 0 ? String() : IntToStr(APort);
}

bool ControlerPort(std::uint16_t APort, bool AAccepterReserve,
                   const std::vector<std::uint16_t>& APortsInterdits, String& AMessage) {
    AMessage.clear();
    const TypeValiditePort validite = ClassePort(APort);
    if (validite == vpNul) {
        AMessage =
            Exception(UtilitairesReseau_RS_PortInvalide_D, {static_cast<int>(APort)}).Message();
        return false;
    }
    // Sets a warning without returning: port 80 gives True with a message, so callers must not
    // take a non-empty AMessage for a refusal. If the port is also forbidden, the refusal below
    // replaces the warning.
    if (validite == vpReserve && !AAccepterReserve)
        AMessage =
            Exception(UtilitairesReseau_RS_PortReserve_D, {static_cast<int>(APort)}).Message();
    if (std::find(APortsInterdits.begin(), APortsInterdits.end(), APort) != APortsInterdits.end()) {
        AMessage =
            Exception(UtilitairesReseau_RS_PortInterdit_D, {static_cast<int>(APort)}).Message();
        return false;
    }
    return true;
}

bool AnalyserPortOuService(StringView ATexte, bool AAccepterReserve,
                           const std::vector<std::uint16_t>& APortsInterdits, std::uint16_t& APort,
                           String& AMessage, TypeProtocolePort AProtocole) {
    AMessage.clear();
    switch (AnalyserPort(ATexte, APort, AProtocole)) {
        case vpServiceInconnu:
            AMessage = Exception(UtilitairesReseau_RS_ServiceInconnu_S, {ATexte}).Message();
            return false;
        case vpHorsBornes:
            AMessage = Exception(UtilitairesReseau_RS_PortInvalide_S, {ATexte}).Message();
            return false;
        // vpNul comes here as well, and ControlerPort refuses it with the message for port 0.
        default:
            return ControlerPort(APort, AAccepterReserve, APortsInterdits, AMessage);
    }
}

std::uint16_t PortIpv4(const sockaddr_in& AAdresse) {
    return GrandBoutiste::OrdreReseau16(AAdresse.sin_port);
}

String TexteIpv4(const sockaddr_in& AAdresse) {
    // The address is stored first octet first, as an address's bytes are.
    const auto* o = reinterpret_cast<const Octet*>(&AAdresse.sin_addr.s_addr);
    TypeIpv4 octets{};
    std::copy(o, o + octets.size(), octets.begin());
    return AdresseIp::Ipv4EnChaine(octets);
}

void LireTaillesTampons(plateforme::DescripteurSocket ASocket, int& ATailleReception,
                        int& ATailleEmission) {
    // Each size is read on its own, so a failure on one leaves the other valid.
    if (!plateforme::LireOptionSocket(ASocket, SOL_SOCKET, SO_RCVBUF, ATailleReception))
        ATailleReception = 0;
    if (!plateforme::LireOptionSocket(ASocket, SOL_SOCKET, SO_SNDBUF, ATailleEmission))
        ATailleEmission = 0;
}

bool FixerTaillesTampons(plateforme::DescripteurSocket ASocket, int ATailleReception,
                         int ATailleEmission) {
    bool fixe = true;
    // The call stands before "&& fixe" so that the send size is still attempted after the receive
    // size has failed. A size of 0 or less leaves the socket's current setting alone and does not
    // count as a failure.
    if (ATailleReception > 0)
        fixe =
            plateforme::FixerOptionSocket(ASocket, SOL_SOCKET, SO_RCVBUF, ATailleReception) && fixe;
    if (ATailleEmission > 0)
        fixe =
            plateforme::FixerOptionSocket(ASocket, SOL_SOCKET, SO_SNDBUF, ATailleEmission) && fixe;
    return fixe;
}

}  // namespace vx::UtilitairesReseau
