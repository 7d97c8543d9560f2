/*
 * Checks the Winsock-style address functions over POSIX sockets: text to socket address, address
 * to text, name resolution and the start of the Winsock singleton. TAideSockAddr works on the
 * caller's structure, so a port set through it shows when that structure is turned into text.
 * Refusals arrive as exceptions whose French text carries the Windows error number, and the tests
 * compare that text. Addresses must also be zero past the structure of their family.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "foundation/text/Utf.h"
#include "testing/VerificationExceptions.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/InitialisationWinsock.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {
namespace {

using namespace UtilitairesWinsock;

std::string U8(const String& s) {
    return Utf16VersUtf8(s);
}

using tests::MessageDe;

// The bytes past the family's structure are all zero.
bool ResteNul(const TypeAdresseWinsock& a, std::size_t ALongueur) {
    // Any object may be read through unsigned char, so bytes that no field names are checked too.
    // A length of 0 asks that the whole structure be zero.
    const auto* o = reinterpret_cast<const unsigned char*>(&a);
    for (std::size_t i = ALongueur; i < sizeof a; ++i)
        if (o[i] != 0) return false;
    return true;
}

TEST(UtilitairesWinsock, NormalisationDesTextesIpv4) {
    // Leading zeros go from each decimal component and from the port, and a component of zeros
    // keeps one. Texts that are not plain decimal, such as "0x7f.1", and empty components pass
    // through unchanged, for the conversion to judge.
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"010.000.001.020", u"10.0.1.20"},
        {u"192.168.001.010", u"192.168.1.10"},
        {u"0.0.0.0", u"0.0.0.0"},
        {u"100.200.0.1", u"100.200.0.1"},
        {u"000", u"0"},
        {u"1.2.3.4:080", u"1.2.3.4:80"},
        {u"0x7f.1", u"0x7f.1"},
        {u"1..2", u"1..2"},
        {u"1.2.3.", u"1.2.3."},
        {u"", u""},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(U8(NormaliserTexteIpv4(texte)), U8(attendu)) << U8(texte);
}

TEST(UtilitairesWinsock, ChaineEnAdresseSansOctal) {
    // The classic inet_aton rules read a leading zero as octal, which would turn 010 into 8; the
    // last octet must be 10.
    TypeAdresseWinsock a = ChaineEnAdresse(AF_INET, u"192.168.001.010");
    TAideSockAddr aide(a);
    EXPECT_EQ(U8(AdresseIp::Ipv4EnChaine(aide.AdresseIpv4())), "192.168.1.10");
    EXPECT_EQ(U8(AdresseEnChaine(a)), "192.168.1.10");
    EXPECT_TRUE(ResteNul(a, sizeof(sockaddr_in)));

    // The scope after the percent sign and the port must both survive the round trip. The brackets
    // part the port from the colons of the address.
    a = ChaineEnAdresse(AF_INET6, u"[fe80::1%2]:443");
    EXPECT_EQ(TAideSockAddr(a).PortIpv6(), 443);
    EXPECT_EQ(U8(AdresseEnChaine(a)), "[fe80::1%2]:443");
}

TEST(UtilitairesWinsock, TextesRefuses) {
    // Empty components stay empty, so a text with one is refused.
    for (const char16_t* texte : {u"1.2.3.", u"", u"1..2.3", u"300.1.1.1", u"nom.exemple"}) {
        TypeAdresseWinsock a;
        // Filled with a value other than zero, so the check below proves that a refusal clears the
        // structure.
        std::memset(&a, 0x5A, sizeof a);
        EXPECT_FALSE(EssayerChaineEnAdresse(AF_INET, texte, a)) << U8(texte);
        EXPECT_TRUE(ResteNul(a, 0)) << U8(texte);
        // The throwing form refuses the same texts, with one message for all of them.
        EXPECT_EQ(
            MessageDe([&] { ChaineEnAdresse(AF_INET, texte); }),
            "Adresse invalide (WSAStringToAddress, 10022) : Un argument non valide a été fourni")
            << U8(texte);
    }
    TypeAdresseWinsock a;
    // A valid IPv4 text is not turned into an IPv6 address when that family is asked for.
    EXPECT_FALSE(EssayerChaineEnAdresse(AF_INET6, u"1.2.3.4", a));
    // The length 8 takes in the null after the seven characters. A conversion that stopped at the
    // null would wrongly accept the text.
    EXPECT_FALSE(EssayerChaineEnAdresse(AF_INET, String(u"1.2.3.4\0", 8), a));
}

TEST(UtilitairesWinsock, AdresseEnChaineRefusee) {
    // A zeroed structure has family 0, which is neither IPv4 nor IPv6.
    TypeAdresseWinsock vide{};
    EXPECT_EQ(MessageDe([&] { AdresseEnChaine(vide); }),
              "Adresse invalide (WSAAddressToString, 10022) : Un argument non valide a été fourni");
    const TypeAdresseWinsock a = ChaineEnAdresse(AF_INET, u"1.2.3.4");
    // The address is good, so this refusal comes from the 8 alone, and with a different error
    // number.
    EXPECT_EQ(MessageDe([&] { AdresseEnChaine(a, 8); }),
              "Adresse invalide (WSAAddressToString, 10014) : Le système a détecté une adresse de "
              "pointeur non "
              "valide");
}

TEST(UtilitairesWinsock, AideSockAddr) {
    TypeAdresseWinsock a = ChaineEnAdresse(AF_INET, u"10.1.2.3");
    TAideSockAddr aide(a);
    aide.SetPortIpv4(8080);
    EXPECT_EQ(aide.PortIpv4(), 8080);
    const auto* octets = reinterpret_cast<const unsigned char*>(&aide.CommeIpv4().sin_port);
    EXPECT_EQ(octets[0], 0x1F);  // network order
    EXPECT_EQ(octets[1], 0x90);
    // The octets lie in memory as 0A 01 02 03, which a little-endian machine reads as 0x0302010A.
    // The value is left in network order.
    EXPECT_EQ(aide.AdresseIpv4(), 0x0302010Au);
    // The text gains its port now that it is no longer 0.
    EXPECT_EQ(U8(AdresseEnChaine(a)), "10.1.2.3:8080");
    const std::string refus = "L'adresse n'est pas une adresse valide pour ce protocole.";
    // Each accessor checks the family first, for reading and for writing; without that, IPv4 bytes
    // would be taken for an IPv6 structure.
    EXPECT_EQ(MessageDe([&] { aide.CommeIpv6(); }), refus);
    EXPECT_EQ(MessageDe([&] { aide.SetPortIpv6(1); }), refus);

    TypeAdresseWinsock b = ChaineEnAdresse(AF_INET6, u"::1");
    TAideSockAddr aide6(b);
    aide6.SetPortIpv6(65535);
    EXPECT_EQ(aide6.PortIpv6(), 65535);
    EXPECT_EQ(U8(AdresseEnChaine(b)), "[::1]:65535");
    EXPECT_EQ(MessageDe([&] { aide6.PortIpv4(); }), refus);
    EXPECT_EQ(MessageDe([&] { aide6.AdresseIpv4(); }), refus);
}

TEST(UtilitairesWinsock, ResolutionDUneAdresseNumerique) {
    // Host and port are both numeric, so no name server is needed. Fixing the family and the
    // socket type keeps the list to one entry.
    const TypeTableauAdressesWinsock a =
        ResoudreNom(u"127.0.0.1", u"8080", 0, AF_INET, SOCK_STREAM, 0);
    // Stops the test here, since a[0] is read next.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(U8(AdresseEnChaine(a[0])), "127.0.0.1:8080");
    EXPECT_TRUE(ResteNul(a[0], sizeof(sockaddr_in)));
}

TEST(UtilitairesWinsock, ResolutionEnDeuxFamillesChacuneComplete) {
    // No host name with AI_PASSIVE asks for the wildcard addresses to listen on, one for each
    // family.
    const TypeTableauAdressesWinsock a =
        ResoudreNom(u"", u"80", AI_PASSIVE, AF_UNSPEC, SOCK_STREAM, 0);
    ASSERT_EQ(a.size(), 2u);
    std::vector<std::string> textes;
    for (const TypeAdresseWinsock& x : a) {
        textes.push_back(U8(AdresseEnChaine(x)));
        EXPECT_TRUE(
            ResteNul(x, x.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6)));
    }
    // The system chooses the order of the families, so the texts are sorted before comparing; "0"
    // comes before "[".
    std::sort(textes.begin(), textes.end());
    EXPECT_EQ(textes, (std::vector<std::string>{"0.0.0.0:80", "[::]:80"}));
    // The IPv4 one, wherever it came.
    EXPECT_EQ(U8(AdresseEnChaine(PremiereAdresseIpv4(a))), "0.0.0.0:80");
}

TEST(UtilitairesWinsock, EchecDeResolution) {
    // AI_NUMERICHOST forbids a lookup, so the name fails without any network traffic. The message
    // quotes the name twice.
    EXPECT_EQ(MessageDe([] {
                  ResoudreNom(u"nom.invalid", u"80", AI_NUMERICHOST, AF_INET, SOCK_STREAM, 0);
              }),
              "Échec de la résolution DNS du nom \"nom.invalid\" (GetAddrInfoW, 11001) : Hôte "
              "inconnu.\r\n"
              "Veuillez vérifier que l'adresse saisie \"nom.invalid\" est correcte.");
    // An unknown service has its own error number, apart from that of an unknown host; only the
    // number is checked.
    EXPECT_NE(MessageDe([] {
                  ResoudreNom(u"127.0.0.1", u"service-inexistant", 0, AF_INET, SOCK_STREAM, 0);
              }).find("(GetAddrInfoW, 10109)"),
              std::string::npos);
}

TEST(UtilitairesWinsock, PremiereAdresseIpv4) {
    const TypeAdresseWinsock v6a = ChaineEnAdresse(AF_INET6, u"::1");
    const TypeAdresseWinsock v6b = ChaineEnAdresse(AF_INET6, u"::2");
    const TypeAdresseWinsock v4a = ChaineEnAdresse(AF_INET, u"1.1.1.1");
    const TypeAdresseWinsock v4b = ChaineEnAdresse(AF_INET, u"2.2.2.2");
    // The first IPv4 address wins even behind an IPv6 one. With no IPv4 at all the first entry is
    // returned, which is why ::2 is placed before ::1.
    EXPECT_EQ(U8(AdresseEnChaine(PremiereAdresseIpv4({v6a, v4a, v4b}))), "1.1.1.1");
    EXPECT_EQ(U8(AdresseEnChaine(PremiereAdresseIpv4({v6b, v6a}))), "::2");
    EXPECT_EQ(MessageDe<ERangeError>([] { PremiereAdresseIpv4({}); }),
              "Aucune adresse dans la liste.");
}

TEST(UtilitairesWinsock, DemarrageUniqueEtArretInscrit) {
    // Earlier tests in the same process may have started it already, so the test puts it back to
    // the stopped state before counting.
    TSingletonInitialisationWinsock::Finaliser();
    EXPECT_FALSE(TSingletonInitialisationWinsock::EstInitialise());
    const std::size_t avant = TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce);
    // No explicit start is needed: the first conversion does it and registers one early
    // finalisation.
    ChaineEnAdresse(AF_INET, u"1.2.3.4");
    EXPECT_TRUE(TSingletonInitialisationWinsock::EstInitialise());
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce), avant + 1);
    AdresseEnChaine(ChaineEnAdresse(AF_INET, u"1.2.3.4"));
    // Further use must not register the shutdown again.
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce), avant + 1);
    TSingletonInitialisationWinsock::Finaliser();
    EXPECT_FALSE(TSingletonInitialisationWinsock::EstInitialise());
}

}  // namespace
}  // namespace vx
