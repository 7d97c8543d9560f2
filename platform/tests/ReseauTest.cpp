/*
 * Checks the conversion of socket addresses to and from text, name and service resolution, and
 * integer socket options, with failures reported as Winsock codes. Parsing fills an address and a
 * length that the writing tests pass back, so the two directions are held to the same text.
 * Failures are judged both by the returned result and by what the outputs hold afterwards: length,
 * address bytes, list or option value. Small helpers view the generic storage as one family's
 * structure and check that the bytes behind it are zero. Some tests rely on the machine: a
 * loopback interface named lo, both IP families, and a services database.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/Resolution.h"
#include "platform/reseau/Sockets.h"

namespace vx::plateforme {
namespace {

// Reads the generic storage as an IPv4 structure without looking at ss_family; the caller must
// know the family first. The reference is valid only as long as the argument is.
const sockaddr_in& V4(const AdresseSocket& a) {
    return reinterpret_cast<const sockaddr_in&>(a);
}
const sockaddr_in6& V6(const AdresseSocket& a) {
    return reinterpret_cast<const sockaddr_in6&>(a);
}

// inet_ntop returns a pointer to t, and the std::string copies the characters before t goes out of
// scope. INET_ADDRSTRLEN already counts the closing NUL.
std::string Ipv4(const AdresseSocket& a) {
    char t[INET_ADDRSTRLEN];
    return ::inet_ntop(AF_INET, &V4(a).sin_addr, t, sizeof t);
}

// The bytes past the family's structure are all zero.
bool ResteNul(const AdresseSocket& a, int ALongueur) {
    // Any object may be read as unsigned char, so padding and unused tail bytes are covered too.
    // With ALongueur 0 the whole structure must be zero.
    const auto* o = reinterpret_cast<const unsigned char*>(&a);
    return std::all_of(o + ALongueur, o + sizeof a, [](unsigned char c) { return c == 0; });
}

// One text and the address it must give. Port is in host order and is not looked at when the text
// is refused.
struct CasIpv4 {
    const char* Texte;
    const char* Adresse;  // nullptr: refused
    int Port;
};

TEST(AdressesSocket, TextesIpv4) {
    const CasIpv4 cas[] = {
        {"192.168.1.10", "192.168.1.10", 0},
        {"1.2.3.4:80", "1.2.3.4", 80},
        {"10.1", "10.0.0.1", 0},
        {"0x7f.1", "127.0.0.1", 0},
        {"010.1.1.1", "8.1.1.1", 0},  // octal, as the system reads it
        {"1.2.3.4:65535", "1.2.3.4", 65535},
        {"1.2.3.4:65536", nullptr, 0},
        {"1.2.3.4:", nullptr, 0},
        {"1.2.3.256", nullptr, 0},
        {"1.2.3.4 junk", nullptr, 0},
        {"1.2.3.4.5", nullptr, 0},
        {"", nullptr, 0},
        {"::1", nullptr, 0},
        {"localhost", nullptr, 0},
    };
    for (const CasIpv4& c : cas) {
        AdresseSocket a;
        // Filled with a nonzero pattern so that zeros found later can only have been written by
        // the conversion.
        std::memset(&a, 0xAB, sizeof a);
        int longueur = -1;
        // Reset for each case, so that WSAEINVAL below cannot be left over from an earlier
        // refusal.
        DefinirDerniereErreur(ERROR_SUCCESS);
        const bool lu = TexteEnAdresseSocket(AF_INET, c.Texte, a, longueur);
        if (!c.Adresse) {
            EXPECT_FALSE(lu) << c.Texte;
            EXPECT_EQ(DerniereErreur(), WSAEINVAL) << c.Texte;
            // A refusal also writes its outputs: the length goes from -1 to 0 and the 0xAB pattern
            // is cleared.
            EXPECT_EQ(longueur, 0) << c.Texte;
            EXPECT_TRUE(ResteNul(a, 0)) << c.Texte;
            continue;
        }
        ASSERT_TRUE(lu) << c.Texte;
        EXPECT_EQ(longueur, 16);
        EXPECT_EQ(a.ss_family, AF_INET);
        EXPECT_EQ(Ipv4(a), c.Adresse) << c.Texte;
        EXPECT_EQ(ntohs(V4(a).sin_port), c.Port) << c.Texte;
        // Family (2 bytes), port (2) and address (4) end at byte 8; sin_zero and the rest of the
        // storage must be zero from there on.
        EXPECT_TRUE(ResteNul(a, 4 + 4)) << c.Texte;
    }
}

TEST(AdressesSocket, TextesIpv6) {
    AdresseSocket a;
    int longueur = 0;
    ASSERT_TRUE(TexteEnAdresseSocket(AF_INET6, "[::1]:443", a, longueur));
    // The size of sockaddr_in6: family 2, port 2, flow 4, address 16, scope 4.
    EXPECT_EQ(longueur, 28);
    EXPECT_EQ(a.ss_family, AF_INET6);
    EXPECT_EQ(ntohs(V6(a).sin6_port), 443);
    EXPECT_TRUE(IN6_IS_ADDR_LOOPBACK(&V6(a).sin6_addr));
    EXPECT_TRUE(ResteNul(a, 28));

    // The same variable is parsed into again, so port 0 also shows that 443 from the previous text
    // is gone.
    ASSERT_TRUE(TexteEnAdresseSocket(AF_INET6, "fe80::1%7", a, longueur));
    EXPECT_EQ(V6(a).sin6_scope_id, 7u);
    EXPECT_EQ(V6(a).sin6_port, 0);

    // An interface name is turned into its index. The number depends on the machine, so it only
    // has to differ from 0, which means no scope.
    ASSERT_TRUE(TexteEnAdresseSocket(AF_INET6, "fe80::1%lo", a, longueur));
    EXPECT_NE(V6(a).sin6_scope_id, 0u);

    // Each text breaks one rule: wrong family, bracket left open, port without colon, colon
    // without port, empty scope, unknown interface, two "::", nothing at all, trailing space.
    for (const char* refuse : {"1.2.3.4", "[::1", "[::1]443", "[::1]:", "::1%", "::1%inexistante0",
                               "1::2::3", "", "::1 "}) {
        EXPECT_FALSE(TexteEnAdresseSocket(AF_INET6, refuse, a, longueur)) << refuse;
        EXPECT_EQ(DerniereErreur(), WSAEINVAL);
    }
    // A NUL would end the text early at the system boundary.
    EXPECT_FALSE(TexteEnAdresseSocket(AF_INET, std::string_view("1.2.3.4\0.5", 10), a, longueur));
    // The text is valid for IPv4, so only the family can cause this refusal.
    EXPECT_FALSE(TexteEnAdresseSocket(AF_UNIX, "1.2.3.4", a, longueur));
}

TEST(AdressesSocket, LesTextesEcritsSeRelisent) {
    struct Cas {
        int Famille;
        const char* Texte;
    };
    // The texts are already in the form the writer produces. A short form such as 10.1 has no
    // place here, since it would come back as 10.0.0.1.
    const Cas cas[] = {{AF_INET, "192.168.1.10"},      {AF_INET, "1.2.3.4:80"},
                       {AF_INET, "0.0.0.0"},           {AF_INET6, "::1"},
                       {AF_INET6, "[::1]:443"},        {AF_INET6, "fe80::1%3"},
                       {AF_INET6, "[fe80::1%3]:8080"}, {AF_INET6, "2001:db8::8:800:200c:417a"}};
    for (const Cas& c : cas) {
        AdresseSocket a;
        int longueur = 0;
        ASSERT_TRUE(TexteEnAdresseSocket(c.Famille, c.Texte, a, longueur)) << c.Texte;
        std::string texte;
        ASSERT_TRUE(AdresseSocketEnTexte(a, longueur, texte)) << c.Texte;
        EXPECT_EQ(texte, c.Texte);
        // Giving kLongueurAdresseSocket in place of the parsed length must yield the same text.
        ASSERT_TRUE(AdresseSocketEnTexte(a, kLongueurAdresseSocket, texte));
        EXPECT_EQ(texte, c.Texte);
    }
}

TEST(AdressesSocket, EcritureRefusee) {
    AdresseSocket a;
    int longueur = 0;
    ASSERT_TRUE(TexteEnAdresseSocket(AF_INET6, "::1", a, longueur));
    std::string texte = "avant";
    // 16 bytes would hold an IPv4 address, but this one is IPv6 and needs 28. The earlier content
    // of texte must be gone after the failure.
    EXPECT_FALSE(AdresseSocketEnTexte(a, 16, texte));
    EXPECT_EQ(DerniereErreur(), WSAEFAULT);
    EXPECT_TRUE(texte.empty());
    // Family 0 belongs to neither IP version, so this time the family is refused although the
    // length is sufficient.
    std::memset(&a, 0, sizeof a);
    EXPECT_FALSE(AdresseSocketEnTexte(a, kLongueurAdresseSocket, texte));
    EXPECT_EQ(DerniereErreur(), WSAEINVAL);
}

TEST(Resolution, AdresseNumeriqueEtPort) {
    std::vector<AdresseResolue> adresses;
    IndicationsResolution ind;
    ind.Famille = AF_INET;
    // Fixing the socket type keeps the list to one entry; getaddrinfo otherwise repeats an address
    // for each type it could serve.
    ind.TypeSocket = SOCK_STREAM;
    ASSERT_EQ(ResoudreAdresses("127.0.0.1", "8080", ind, adresses), ERROR_SUCCESS);
    ASSERT_EQ(adresses.size(), 1u);
    EXPECT_EQ(adresses[0].Longueur, 16);
    EXPECT_EQ(Ipv4(adresses[0].Adresse), "127.0.0.1");
    EXPECT_EQ(ntohs(V4(adresses[0].Adresse).sin_port), 8080);
    EXPECT_TRUE(ResteNul(adresses[0].Adresse, 16));
}

TEST(Resolution, UneAdresseDeChaqueFamilleChacuneComplete) {
    // The passive wildcard of both families: "::" and "0.0.0.0", no network needed.
    std::vector<AdresseResolue> adresses;
    IndicationsResolution ind;
    ind.Options = AI_PASSIVE;
    ind.TypeSocket = SOCK_STREAM;
    ASSERT_EQ(ResoudreAdresses("", "4321", ind, adresses), ERROR_SUCCESS);
    // Exactly one entry per family is expected, so the machine must offer IPv6 as well as IPv4.
    ASSERT_EQ(adresses.size(), 2u);
    int v4 = 0, v6 = 0;
    for (const AdresseResolue& r : adresses) {
        if (r.Adresse.ss_family == AF_INET) {
            ++v4;
            EXPECT_EQ(r.Longueur, 16);
            EXPECT_EQ(ntohs(V4(r.Adresse).sin_port), 4321);
        } else {
            // Must stop the test on any other family, because V6 below reads the bytes without
            // checking.
            ASSERT_EQ(r.Adresse.ss_family, AF_INET6);
            ++v6;
            EXPECT_EQ(r.Longueur, 28);
            EXPECT_EQ(ntohs(V6(r.Adresse).sin6_port), 4321);
        }
        EXPECT_TRUE(ResteNul(r.Adresse, r.Longueur));
    }
    EXPECT_EQ(v4, 1);
    EXPECT_EQ(v6, 1);
}

TEST(Resolution, EchecsEnCodesWinsock) {
    // Starts with three entries so that an empty list afterwards proves the failed call cleared
    // it.
    std::vector<AdresseResolue> adresses(3);
    IndicationsResolution numerique;
    // Only numeric addresses are accepted, so the name fails at once without a query on the
    // network.
    numerique.Options = AI_NUMERICHOST;
    EXPECT_EQ(ResoudreAdresses("nom.invalid", "80", numerique, adresses), WSAHOST_NOT_FOUND);
    EXPECT_EQ(DerniereErreur(), WSAHOST_NOT_FOUND);
    EXPECT_TRUE(adresses.empty());
    // The explicit length, 9 + 1 + 5 = 15, keeps the NUL and what follows. Cut at the NUL, the
    // name would be a valid address.
    EXPECT_EQ(ResoudreAdresses(std::string("127.0.0.1\0.evil", 15), "80", {}, adresses),
              WSAHOST_NOT_FOUND);
    IndicationsResolution tcp;
    tcp.TypeSocket = SOCK_STREAM;
    EXPECT_EQ(ResoudreAdresses("127.0.0.1", "service-qui-n-existe-pas", tcp, adresses),
              WSATYPE_NOT_FOUND);
    IndicationsResolution famille;
    famille.Famille = 12345;
    EXPECT_EQ(ResoudreAdresses("127.0.0.1", "80", famille, adresses), WSAEAFNOSUPPORT);
    EXPECT_FALSE(TexteErreur(WSATYPE_NOT_FOUND).empty());
}

TEST(Resolution, ServicesParNom) {
    EXPECT_FALSE(ServiceParNom("service-qui-n-existe-pas", "tcp").has_value());
    // Six characters: http, a NUL and x. The lookup must not take this for http.
    EXPECT_FALSE(ServiceParNom(std::string("http\0x", 6), "tcp").has_value());
    const auto http = ServiceParNom("http", "tcp");
    // Only the positive lookup depends on the machine's database; the refusals above have already
    // been checked.
    if (!http) GTEST_SKIP() << "the services database does not know http";
    EXPECT_EQ(ntohs(http->PortReseau), 80);
    EXPECT_EQ(http->Nom, "http");
    EXPECT_EQ(http->Protocole, "tcp");
}

TEST(Resolution, HoteEtInterfaces) {
    EXPECT_FALSE(NomHote().empty());
    const auto interfaces = AdressesIpv4Interfaces();
    // The list holds addresses in network byte order, hence htonl on the constant.
    EXPECT_NE(std::find(interfaces.begin(), interfaces.end(), htonl(INADDR_LOOPBACK)),
              interfaces.end());
    // The list may be empty, as its content depends on the machine; what is required is that no
    // address appears twice.
    const auto hote = AdressesIpv4Hote();
    for (std::size_t i = 0; i < hote.size(); ++i)
        EXPECT_EQ(std::count(hote.begin(), hote.end(), hote[i]), 1);
}

TEST(Sockets, OptionsEntieres) {
    EXPECT_EQ(DemarrerBibliothequeSockets(), ERROR_SUCCESS);
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    int avant = 0;
    ASSERT_TRUE(LireOptionSocket(s, SOL_SOCKET, SO_RCVBUF, avant));
    EXPECT_GT(avant, 0);
    // Linux doubles the value it is given, so 40000 usually reads back as 80000; an exact
    // comparison would fail.
    ASSERT_TRUE(FixerOptionSocket(s, SOL_SOCKET, SO_RCVBUF, 40000));
    int apres = 0;
    ASSERT_TRUE(LireOptionSocket(s, SOL_SOCKET, SO_RCVBUF, apres));
    // The kernel keeps room for its own bookkeeping: at least what was asked.
    EXPECT_GE(apres, 40000);
    EXPECT_NE(apres, avant);
    ::close(s);

    // An arbitrary value that must survive the failed read: the output is written only on success.
    int valeur = 17;
    EXPECT_FALSE(LireOptionSocket(kSocketInvalide, SOL_SOCKET, SO_RCVBUF, valeur));
    EXPECT_EQ(DerniereErreur(), WSAENOTSOCK);
    EXPECT_EQ(valeur, 17);
    EXPECT_FALSE(FixerOptionSocket(kSocketInvalide, SOL_SOCKET, SO_SNDBUF, 1));
    EXPECT_EQ(ArreterBibliothequeSockets(), ERROR_SUCCESS);
}

}  // namespace
}  // namespace vx::plateforme
