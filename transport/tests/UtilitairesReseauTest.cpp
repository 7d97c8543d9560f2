/*
 * Checks the helpers that read a port from text, class it, judge it against a list of forbidden
 * ports, and read the machine's IPv4 addresses and a socket's buffer sizes. The table tests start
 * their outputs from a wrong value, so that a result left unwritten shows. What depends on the
 * machine is handled in the test itself: service names that the database lacks make a test skip,
 * and its own addresses are read at run time. Message texts are part of what is checked.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cstring>
#include <optional>

#include "foundation/text/Utf.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/Resolution.h"
#include "platform/reseau/Sockets.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/UtilitairesReseau.h"

namespace vx {
namespace {

using namespace UtilitairesReseau;

// Expected texts can then be written as UTF-8 literals, and a failure prints readable text.
std::string U8(const String& s) {
    return Utf16VersUtf8(s);
}

// The cases sit on both sides of each bound: 1023 and 1024, 49151 and 49152, 65535 and 65536.
TEST(UtilitairesReseau, AnalyseDesPorts) {
    struct Cas {
        const char16_t* Texte;
        TypeValiditePort Validite;
        int Port;
    };
    // A leading space and a plus sign are accepted, so " +80" gives 80. A number too large for 64
    // bits is still out of range, while "12a" and "-" are not numbers and count as unknown
    // services.
    const Cas cas[] = {
        {u"", vpNul, 0},
        {u"0", vpNul, 0},
        {u"1", vpReserve, 1},
        {u"1023", vpReserve, 1023},
        {u"1024", vpEnregistre, 1024},
        {u"49151", vpEnregistre, 49151},
        {u"49152", vpDynamique, 49152},
        {u"65535", vpDynamique, 65535},
        {u" +80", vpReserve, 80},
        {u"65536", vpHorsBornes, 0},
        {u"70000", vpHorsBornes, 0},
        {u"-1", vpHorsBornes, 0},
        {u"99999999999999999999", vpHorsBornes, 0},
        {u"service-inconnu", vpServiceInconnu, 0},
        {u"12a", vpServiceInconnu, 0},
        {u"-", vpServiceInconnu, 0},
    };
    for (const Cas& c : cas) {
        // Neither 0 nor an expected port, so a refused text must write 0 itself to pass.
        std::uint16_t port = 1234;
        EXPECT_EQ(AnalyserPort(c.Texte, port), c.Validite) << U8(c.Texte);
        EXPECT_EQ(port, c.Port) << U8(c.Texte);
    }
}

TEST(UtilitairesReseau, VerifierNumeroPort) {
    EXPECT_EQ(VerifierNumeroPort(u"80"), 80);
    EXPECT_EQ(VerifierNumeroPort(u"65535"), 65535);
    // One text or more for each refused class: out of range, no port and unknown service. The
    // message quotes the text as typed, so for the empty text it begins with the space.
    for (const char16_t* refuse : {u"70000", u"0", u"", u"-1", u"service-inconnu"}) {
        try {
            VerifierNumeroPort(refuse);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << U8(refuse);
        } catch (const Exception& e) {
            EXPECT_EQ(U8(e.Message()), U8(refuse) + " n'est pas un numéro de port valide.");
        }
    }
}

TEST(UtilitairesReseau, PortsParNomDeService) {
    // Without this entry the name could not become a number, and the failure would tell about the
    // machine, not the code.
    if (!ServiceParNom(u"http", u"tcp")) GTEST_SKIP() << "the services database does not know http";
    EXPECT_EQ(VerifierNumeroPort(u"http"), 80);
    std::uint16_t port = 0;
    String message;
    // The true accepts reserved ports, so 80, though below 1024, leaves no warning in the message.
    EXPECT_TRUE(AnalyserPortOuService(u"http", true, {}, port, message));
    EXPECT_EQ(port, 80);
    EXPECT_TRUE(message.empty());
}

TEST(UtilitairesReseau, UnNomDeServiceSeLitDansSonProtocole) {
    // The test needs a name known for one protocol and not for the other; a database that lists
    // ntp for both would make the TCP lookups below succeed.
    if (!ServiceParNom(u"ntp", u"udp") || ServiceParNom(u"ntp", u"tcp"))
        GTEST_SKIP() << "the services database does not list ntp for UDP only";
    std::uint16_t port = 0;
    String message;
    EXPECT_EQ(AnalyserPort(u"ntp", port, TypeProtocolePort::ppUdp), vpReserve);
    EXPECT_EQ(port, 123);
    // With no protocol given the UDP entry is not found, and the 123 left by the call before must
    // be replaced by 0.
    EXPECT_EQ(AnalyserPort(u"ntp", port), vpServiceInconnu);
    EXPECT_EQ(port, 0);
    EXPECT_EQ(VerifierNumeroPort(u"ntp", TypeProtocolePort::ppUdp), 123);
    EXPECT_THROW(VerifierNumeroPort(u"ntp"), Exception);
    EXPECT_TRUE(AnalyserPortOuService(u"ntp", true, {}, port, message, TypeProtocolePort::ppUdp));
    EXPECT_EQ(port, 123);
    EXPECT_FALSE(AnalyserPortOuService(u"ntp", true, {}, port, message));
    EXPECT_EQ(U8(message),
              "Impossible de trouver le service ntp. Vérifier l'orthographe ou définir le "
              "service.");
}

TEST(UtilitairesReseau, PortEnChaine) {
    // Port 0 means no port here: it gives the empty text, which AnalyserPort reads back as 0.
    EXPECT_EQ(PortEnChaine(0), u"");
    EXPECT_EQ(PortEnChaine(8080), u"8080");
    EXPECT_EQ(PortEnChaine(65535), u"65535");
}

// The address and the port as they lie in a socket address (network order,
// the first octet first), so that a byte swapped either way shows.
TEST(UtilitairesReseau, PortEtTexteDUneAdresseIpv4) {
    struct Cas {
        std::uint8_t Adresse[4];
        std::uint8_t Port[2];
        const char16_t* Texte;
        std::uint16_t PortAttendu;
    };
    // The bytes 1F 90 make 0x1F90, which is 8080; read the other way they would give 0x901F,
    // 36895. The row of FF bytes reads the same both ways and checks the upper bound only.
    const Cas cas[] = {
        {{192, 168, 1, 20}, {0x1F, 0x90}, u"192.168.1.20", 8080},
        {{10, 0, 0, 255}, {0x00, 0x01}, u"10.0.0.255", 1},
        {{0, 0, 0, 0}, {0x00, 0x00}, u"0.0.0.0", 0},
        {{255, 255, 255, 255}, {0xFF, 0xFF}, u"255.255.255.255", 65535},
    };
    for (const Cas& c : cas) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Copying the bytes as they are keeps htonl and htons out of the test, so an error in byte
        // order cannot cancel itself out.
        std::memcpy(&a.sin_addr.s_addr, c.Adresse, 4);
        std::memcpy(&a.sin_port, c.Port, 2);
        EXPECT_EQ(TexteIpv4(a), c.Texte);
        EXPECT_EQ(PortIpv4(a), c.PortAttendu) << U8(c.Texte);
    }
}

// Verdict and message are separate results: a reserved port is accepted with a warning when
// AccepterReserve is false, so a message does not mean a refusal.
TEST(UtilitairesReseau, ControlerPort) {
    const std::string reserve =
        "443 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
        "compatibilité "
        "avec d'autres applications.";
    struct Cas {
        int Port;
        bool AccepterReserve;
        std::vector<std::uint16_t> Interdits;
        bool Verdict;
        std::string Message;
    };
    // The list of forbidden ports wins over the warning: 443 with {80, 443} gets the refusal, not
    // the text about reserved ports.
    const Cas cas[] = {
        {0, true, {}, false, "0 n'est pas un numéro de port valide."},
        {443, false, {}, true, reserve},
        {443, true, {}, true, ""},
        {443, false, {80, 443}, false, "Le port 443 n'est pas autorisé dans ce contexte"},
        {8080, false, {}, true, ""},
        {8080, true, {80, 8080}, false, "Le port 8080 n'est pas autorisé dans ce contexte"},
        {60000, false, {80}, true, ""},
    };
    for (const Cas& c : cas) {
        // Old text that an accepted port must clear.
        String message = u"ancien";
        EXPECT_EQ(ControlerPort(static_cast<std::uint16_t>(c.Port), c.AccepterReserve, c.Interdits,
                                message),
                  c.Verdict)
            << c.Port;
        EXPECT_EQ(U8(message), c.Message) << c.Port;
    }
}

// Parsing followed by the checks of ControlerPort, with reserved ports not accepted silently and
// 9000 forbidden.
TEST(UtilitairesReseau, AnalyserPortOuService) {
    struct Cas {
        const char16_t* Texte;
        bool Verdict;
        int Port;
        std::string Message;
    };
    // A number out of range is quoted as typed, but the empty text is reported as port 0. The
    // forbidden 9000 is still written to the port although the verdict is false.
    const Cas cas[] = {
        {u"service-inconnu", false, 0,
         "Impossible de trouver le service service-inconnu. Vérifier l'orthographe ou définir le "
         "service."},
        {u"70000", false, 0, "70000 n'est pas un numéro de port valide."},
        {u"", false, 0, "0 n'est pas un numéro de port valide."},
        {u"8080", true, 8080, ""},
        {u"9000", false, 9000, "Le port 9000 n'est pas autorisé dans ce contexte"},
        {u"22", true, 22,
         "22 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
         "compatibilité "
         "avec d'autres applications."},
    };
    for (const Cas& c : cas) {
        std::uint16_t port = 1;
        String message;
        EXPECT_EQ(AnalyserPortOuService(c.Texte, false, {9000}, port, message), c.Verdict)
            << U8(c.Texte);
        EXPECT_EQ(port, c.Port) << U8(c.Texte);
        EXPECT_EQ(U8(message), c.Message) << U8(c.Texte);
    }
}

// An IPv4 address of one of the machine's interfaces outside 127/8, or
// nothing.
std::optional<String> AdresseInterfaceNonBoucle() {
    for (std::uint32_t a : plateforme::AdressesIpv4Interfaces()) {
        TypeIpv4 octets;
        // The address is in network order, so its first byte in memory is the first octet on any
        // machine; testing the integer itself would depend on byte order.
        std::memcpy(octets.data(), &a, 4);
        if (octets[0] != 127) return AdresseIp::Ipv4EnChaine(octets);
    }
    return std::nullopt;
}

TEST(UtilitairesReseau, AdressesLocales) {
    EXPECT_TRUE(EstAdresseLocale(u"127.0.0.1", true));
    EXPECT_FALSE(EstAdresseLocale(u"127.0.0.1", false));
    EXPECT_TRUE(EstAdresseLocale(u"127.1.2.3", true));
    // Incomplete texts, names and IPv6 addresses are simply not local, and "localhost" is not
    // resolved.
    for (const char16_t* mal : {u"1.2.3", u"", u"localhost", u"::1"}) {
        EXPECT_FALSE(EstAdresseLocale(mal, true)) << U8(mal);
    }
    // TEST-NET-2, documentation only.
    EXPECT_FALSE(EstAdresseLocale(u"198.51.100.77", true));
    // An empty list has no foreign address, so it passes. The list form does not count loopback as
    // local.
    EXPECT_TRUE(SontAdressesLocales({}));
    EXPECT_FALSE(SontAdressesLocales({u"127.0.0.1"}));
    // A machine with only loopback interfaces has nothing to try here.
    if (const auto propre = AdresseInterfaceNonBoucle()) {
        EXPECT_TRUE(EstAdresseLocale(*propre, false));
        EXPECT_TRUE(SontAdressesLocales({*propre}));
        // One foreign address is enough to refuse the whole list.
        EXPECT_FALSE(SontAdressesLocales({*propre, u"198.51.100.77"}));
    }
}

// Each form fills its own list and leaves the other empty. Both must give the same addresses in
// the same order, since they are compared index by index.
TEST(UtilitairesReseau, AdressesDeLHote) {
    const TypeAdressesHote textes = AdressesHote(TypeFormeAdresses::faTextes);
    const TypeAdressesHote nombres = AdressesHote(TypeFormeAdresses::faNombres);
    EXPECT_TRUE(textes.Nombres.empty());
    EXPECT_TRUE(nombres.Textes.empty());
    ASSERT_EQ(textes.Textes.size(), nombres.Nombres.size());
    String joint;
    for (std::size_t i = 0; i < textes.Textes.size(); ++i) {
        EXPECT_EQ(AdresseIp::Ipv4EnChaine(nombres.Nombres[i]), textes.Textes[i]);
        // The separator goes before every address but the first; with no address the joined text
        // stays empty.
        joint += (i ? u", " : u"") + textes.Textes[i];
    }
    EXPECT_EQ(AdressesIpLocales(), textes.Textes);
    EXPECT_EQ(TexteAdressesIpLocales(), joint);
}

TEST(UtilitairesReseau, TaillesDesTampons) {
    plateforme::DescripteurPossede s;
    ASSERT_EQ(plateforme::CreerSocketTcp(AF_INET, s), plateforme::ERROR_SUCCESS);
    int reception = 0, emission = 0;
    LireTaillesTampons(s.Valeur(), reception, emission);
    ASSERT_GT(reception, 0);
    ASSERT_GT(emission, 0);
    // Kept apart because each reading overwrites both variables.
    const int emissionAvant = emission;
    EXPECT_TRUE(FixerTaillesTampons(s.Valeur(), 3 * reception, 0));
    LireTaillesTampons(s.Valeur(), reception, emission);
    EXPECT_EQ(emission, emissionAvant);  // 0: left as it was
    const int receptionAvant = reception;
    // A negative size, like 0, leaves that buffer alone while the other one is still set.
    EXPECT_TRUE(FixerTaillesTampons(s.Valeur(), -5, 40000));
    LireTaillesTampons(s.Valeur(), reception, emission);
    EXPECT_EQ(reception, receptionAvant);
    // Linux doubles the size it is asked for, so the value read back may be larger than 40000.
    EXPECT_GE(emission, 40000);
    EXPECT_NE(emission, emissionAvant);
    s.Reinitialiser();

    // Both variables still hold sizes from the valid socket, so the zeros must come from the
    // failed reading.
    LireTaillesTampons(plateforme::kSocketInvalide, reception, emission);
    EXPECT_EQ(reception, 0);
    EXPECT_EQ(emission, 0);
    EXPECT_FALSE(FixerTaillesTampons(plateforme::kSocketInvalide, 1000, 0));
}

}  // namespace
}  // namespace vx
