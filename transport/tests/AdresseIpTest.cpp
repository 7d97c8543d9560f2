#include <gtest/gtest.h>

#include <bitset>
#include <random>

#include "foundation/text/Utf.h"
#include "testing/VerificationExceptions.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {
namespace {

using namespace AdresseIp;
using Forme = TypeFormeIpv6;

std::string U8(const String& s) {
    return Utf16VersUtf8(s);
}

TypeIpv4 V4(StringView ATexte) {
    TypeIpv4 a{};
    EXPECT_TRUE(ChaineEnIpv4(ATexte, a)) << U8(String(ATexte));
    return a;
}
std::uint32_t E4(StringView ATexte) {
    return EntierDeIpv4(V4(ATexte));
}
TypeIpv6 V6(StringView ATexte) {
    TypeIpv6 a{};
    EXPECT_TRUE(ChaineEnIpv6(ATexte, a)) << U8(String(ATexte));
    return a;
}
TypePlageIpv4 P4(StringView ADebut, StringView AFin) {
    return {V4(ADebut), V4(AFin)};
}
TypePlageIpv6 P6(StringView ADebut, StringView AFin) {
    return {V6(ADebut), V6(AFin)};
}

String Texte(const std::vector<TypeBlocIpv4>& ABlocs) {
    String t;
    for (const auto& b : ABlocs) t += (t.empty() ? u"" : u" ") + BlocIpv4EnChaine(b);
    return t;
}
String Texte(const std::vector<TypeBlocIpv6>& ABlocs) {
    String t;
    for (const auto& b : ABlocs)
        t += (t.empty() ? u"" : u" ") + BlocIpv6EnChaine(b, Forme::fiCompressee);
    return t;
}
String Texte(const std::vector<TypePlageIpv4>& APlages) {
    String t;
    for (const auto& p : APlages)
        t += (t.empty() ? u"" : u" ") + Ipv4EnChaine(p.Debut) + u"-" + Ipv4EnChaine(p.Fin);
    return t;
}

using tests::MessageDe;

TEST(AdresseIp, TextesIpv4) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Attendu;  // nullptr: refused
    };
    const Cas cas[] = {
        {u"192.168.1.10", u"192.168.1.10"},
        {u"192.168.001.010", u"192.168.1.10"},  // decimal, never octal
        {u"0x7f.0.0.1", u"127.0.0.1"},
        {u"$FF.0.0.0", u"255.0.0.0"},
        {u" 10.+1.0.0", u"10.1.0.0"},
        {u"0.0.0.0", u"0.0.0.0"},
        {u"1.2.3", nullptr},
        {u"1.2.3.4.5", nullptr},
        {u"1.2.3.4.", nullptr},
        {u".1.2.3", nullptr},
        {u"1..2.3", nullptr},
        {u"1.2.3.256", nullptr},
        {u"1.2.3.-1", nullptr},
        {u"1.2.3.4 ", nullptr},
        {u"1.2.3.x", nullptr},
        {u"", nullptr},
        {u"::1", nullptr},
    };
    for (const Cas& c : cas) {
        TypeIpv4 a{9, 9, 9, 9};
        const bool lu = ChaineEnIpv4(c.Texte, a);
        EXPECT_EQ(lu, c.Attendu != nullptr) << U8(c.Texte);
        if (c.Attendu)
            EXPECT_EQ(U8(Ipv4EnChaine(a)), U8(c.Attendu)) << U8(c.Texte);
        else
            EXPECT_EQ(a, (TypeIpv4{9, 9, 9, 9})) << U8(c.Texte);
    }
}

TEST(AdresseIp, FormeEntiereDesIpv4) {
    // The first octet is the lowest byte of the 32-bit form.
    EXPECT_EQ(E4(u"192.168.1.10"), 0x0A01A8C0u);
    EXPECT_EQ(U8(Ipv4EnChaine(0x0A01A8C0u)), "192.168.1.10");
    EXPECT_EQ(Ipv4EnOctets(0x0A01A8C0u), (Octets{192, 168, 1, 10}));
    EXPECT_EQ(Ipv4DeEntier(0x0A01A8C0u), (TypeIpv4{192, 168, 1, 10}));
}

TEST(AdresseIp, TextesIpv6Lus) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Complet;  // form 0 of what is read; nullptr: refused
    };
    const Cas cas[] = {
        {u"::", u"0000:0000:0000:0000:0000:0000:0000:0000"},
        {u"::1", u"0000:0000:0000:0000:0000:0000:0000:0001"},
        {u"1::", u"0001:0000:0000:0000:0000:0000:0000:0000"},
        {u"1:2:3:4:5:6:7:8", u"0001:0002:0003:0004:0005:0006:0007:0008"},
        {u"ABCD::eF01", u"abcd:0000:0000:0000:0000:0000:0000:ef01"},
        {u"1:2:3::6:7:8", u"0001:0002:0003:0000:0000:0006:0007:0008"},
        {u"1:2:3:4:5:6::", u"0001:0002:0003:0004:0005:0006:0000:0000"},
        {u"1:2:3:4:5:6:7::", nullptr},  // "::" for a single group
        {u"::2:3:4:5:6:7:8", nullptr},
        {u"12345::", nullptr},
        {u"1::2::3", nullptr},  // a second "::"
        {u"::1::", nullptr},
        {u"fe80::1%eth0", nullptr},
        {u"::ffff:1.2.3.4", nullptr},
        {u"1:2:3:4:5:6:7", nullptr},
        {u"1:2:3:4:5:6:7:8:9", nullptr},
        {u":1::", nullptr},
        {u"1:::2", nullptr},
        {u"1:2:3:4:5:6:7:", nullptr},
        {u"g::", nullptr},
        {u" ::1", nullptr},
        {u"", nullptr},
    };
    for (const Cas& c : cas) {
        TypeIpv6 a{};
        a.fill(0x55);
        const bool lu = ChaineEnIpv6(c.Texte, a);
        EXPECT_EQ(lu, c.Complet != nullptr) << U8(c.Texte);
        if (c.Complet)
            EXPECT_EQ(U8(Ipv6EnChaine(a, Forme::fiComplete)), U8(c.Complet)) << U8(c.Texte);
        else
            EXPECT_EQ(a[0], 0x55) << U8(c.Texte);
    }
}

TEST(AdresseIp, TextesIpv6Ecrits) {
    struct Cas {
        const char16_t* Adresse;
        const char16_t* Forme0;
        const char16_t* Forme1;
        const char16_t* Forme2;
    };
    const Cas cas[] = {
        {u"::1", u"0000:0000:0000:0000:0000:0000:0000:0001", u"0:0:0:0:0:0:0:1", u"::1"},
        {u"::", u"0000:0000:0000:0000:0000:0000:0000:0000", u"0:0:0:0:0:0:0:0", u"::"},
        {u"1:0:0:2:0:0:0:3", u"0001:0000:0000:0002:0000:0000:0000:0003", u"1:0:0:2:0:0:0:3",
         u"1:0:0:2::3"},
        // Of two runs of equal length, the first.
        {u"1:0:0:2:0:0:3:4", u"0001:0000:0000:0002:0000:0000:0003:0004", u"1:0:0:2:0:0:3:4",
         u"1::2:0:0:3:4"},
        // A single "0" group is never compressed.
        {u"1:0:2:3:4:5:6:7", u"0001:0000:0002:0003:0004:0005:0006:0007", u"1:0:2:3:4:5:6:7",
         u"1:0:2:3:4:5:6:7"},
        {u"ab:100::", u"00ab:0100:0000:0000:0000:0000:0000:0000", u"ab:100:0:0:0:0:0:0",
         u"ab:100::"},
        {u"FE80::A:0:0", u"fe80:0000:0000:0000:0000:000a:0000:0000", u"fe80:0:0:0:0:a:0:0",
         u"fe80::a:0:0"},
    };
    for (const Cas& c : cas) {
        const TypeIpv6 a = V6(c.Adresse);
        EXPECT_EQ(U8(Ipv6EnChaine(a, Forme::fiComplete)), U8(c.Forme0));
        EXPECT_EQ(U8(Ipv6EnChaine(a, Forme::fiSansZeros)), U8(c.Forme1));
        EXPECT_EQ(U8(Ipv6EnChaine(a, Forme::fiCompressee)), U8(c.Forme2));
        for (Forme f : {Forme::fiComplete, Forme::fiSansZeros, Forme::fiCompressee})
            EXPECT_EQ(V6(Ipv6EnChaine(a, f)), a) << U8(c.Adresse);
    }
}

TEST(AdresseIp, GroupesDeTexte) {
    EXPECT_TRUE(DecouperGroupes(u"").empty());
    EXPECT_EQ(DecouperGroupes(u"1:ab"), (std::vector<String>{u"1", u"ab"}));
    EXPECT_EQ(DecouperGroupes(u"1::2"), (std::vector<String>{u"1", u"", u"2"}));
    EXPECT_EQ(CompleterGroupe(u"f"), u"000f");
    EXPECT_EQ(CompleterGroupe(u"abcd"), u"abcd");
}

TEST(AdresseIp, Blocs) {
    struct Cas {
        const char16_t* Adresse;
        int Prefixe;
        const char16_t* Debut;
        const char16_t* Fin;
    };
    const Cas cas[] = {
        {u"192.168.1.77", 24, u"192.168.1.0", u"192.168.1.255"},
        {u"192.168.1.77", 27, u"192.168.1.64", u"192.168.1.95"},
        {u"192.168.1.77", 32, u"192.168.1.77", u"192.168.1.77"},
        {u"192.168.1.77", 0, u"0.0.0.0", u"255.255.255.255"},
        {u"192.168.1.77", 9, u"192.128.0.0", u"192.255.255.255"},
        {u"172.31.200.1", 12, u"172.16.0.0", u"172.31.255.255"},
    };
    for (const Cas& c : cas) {
        const TypeBlocIpv4 b = BlocIpv4(E4(c.Adresse), c.Prefixe);
        EXPECT_EQ(U8(Ipv4EnChaine(b.Plage.Debut)), U8(c.Debut))
            << U8(c.Adresse) << "/" << c.Prefixe;
        EXPECT_EQ(U8(Ipv4EnChaine(b.Plage.Fin)), U8(c.Fin)) << U8(c.Adresse) << "/" << c.Prefixe;
        EXPECT_EQ(b.NombreBits, c.Prefixe);
    }
    const TypeBlocIpv6 b6 = BlocIpv6(V6(u"2001:db8:1234::5"), 36);
    EXPECT_EQ(U8(Ipv6EnChaine(b6.Plage.Debut, Forme::fiCompressee)), "2001:db8:1000::");
    EXPECT_EQ(U8(Ipv6EnChaine(b6.Plage.Fin, Forme::fiCompressee)),
              "2001:db8:1fff:ffff:ffff:ffff:ffff:ffff");
    EXPECT_EQ(U8(BlocIpv6EnChaine(b6, Forme::fiCompressee)), "2001:db8:1000::/36");
    EXPECT_EQ(U8(BlocIpv4EnChaine(BlocIpv4(E4(u"10.1.2.3"), 8))), "10.0.0.0/8");
}

TEST(AdresseIp, SuffixeHorsBornes) {
    EXPECT_EQ(MessageDe<EAdresseIp>([] { BlocIpv4(0, 33); }),
              "Le suffixe /33 est hors bornes, sa valeur doit être comprise entre 0 et 32.");
    EXPECT_EQ(MessageDe<EAdresseIp>([] { BlocIpv4(0, -1); }),
              "Le suffixe /-1 est hors bornes, sa valeur doit être comprise entre 0 et 32.");
    EXPECT_EQ(MessageDe<EAdresseIp>([] { BlocIpv6(TypeIpv6{}, 129); }),
              "Le suffixe /129 est hors bornes, sa valeur doit être comprise entre 0 et 128.");
}

TEST(AdresseIp, NombreDeBitsSignificatifs) {
    const std::pair<const char16_t*, int> cas[] = {
        {u"255.255.255.0", 24}, {u"192.168.1.0", 24}, {u"0.0.0.0", 0},   {u"255.255.255.255", 32},
        {u"128.0.0.0", 1},      {u"10.0.0.0", 7},     {u"10.0.0.1", 32}, {u"255.255.128.0", 17},
    };
    for (const auto& [texte, bits] : cas) EXPECT_EQ(NombreBitsIpv4(E4(texte)), bits) << U8(texte);
    EXPECT_EQ(NombreBitsIpv6(V6(u"::1")), 128);
    EXPECT_EQ(NombreBitsIpv6(V6(u"ffff:ffff:ffff:ffff::")), 64);
    EXPECT_EQ(NombreBitsIpv6(V6(u"::")), 0);
}

TEST(AdresseIp, DecompositionEnBlocs) {
    struct Cas {
        const char16_t* Debut;
        const char16_t* Fin;
        const char16_t* Blocs;
    };
    const Cas cas[] = {
        {u"10.0.0.1", u"10.0.0.6", u"10.0.0.1/32 10.0.0.2/31 10.0.0.4/31 10.0.0.6/32"},
        {u"0.0.0.0", u"255.255.255.255", u"0.0.0.0/0"},
        {u"5.6.7.8", u"5.6.7.8", u"5.6.7.8/32"},
        {u"255.255.255.255", u"255.255.255.255", u"255.255.255.255/32"},
        {u"10.0.0.0", u"10.0.0.255", u"10.0.0.0/24"},
        {u"10.0.0.0", u"10.0.1.0", u"10.0.0.0/24 10.0.1.0/32"},
        {u"10.0.0.255", u"10.0.1.0", u"10.0.0.255/32 10.0.1.0/32"},
        {u"128.0.0.0", u"255.255.255.255", u"128.0.0.0/1"},
        {u"0.0.0.0", u"127.255.255.254",
         u"0.0.0.0/2 64.0.0.0/3 96.0.0.0/4 112.0.0.0/5 120.0.0.0/6 124.0.0.0/7 126.0.0.0/8 "
         u"127.0.0.0/9 "
         u"127.128.0.0/10 127.192.0.0/11 127.224.0.0/12 127.240.0.0/13 127.248.0.0/14 "
         u"127.252.0.0/15 "
         u"127.254.0.0/16 127.255.0.0/17 127.255.128.0/18 127.255.192.0/19 127.255.224.0/20 "
         u"127.255.240.0/21 127.255.248.0/22 127.255.252.0/23 127.255.254.0/24 127.255.255.0/25 "
         u"127.255.255.128/26 127.255.255.192/27 127.255.255.224/28 127.255.255.240/29 "
         u"127.255.255.248/30 127.255.255.252/31 127.255.255.254/32"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(U8(Texte(PlageIpv4EnBlocs(P4(c.Debut, c.Fin)))), U8(c.Blocs)) << U8(c.Debut);

    EXPECT_EQ(U8(Texte(PlageIpv6EnBlocs(P6(u"::1", u"::6")))), "::1/128 ::2/127 ::4/127 ::6/128");
    EXPECT_EQ(U8(Texte(PlageIpv6EnBlocs(P6(u"::", u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")))),
              "::/0");
    EXPECT_EQ(U8(Texte(PlageIpv6EnBlocs(P6(u"2001:db8::", u"2001:db8::ffff:ffff")))),
              "2001:db8::/96");

    EXPECT_EQ(MessageDe<EAdresseIp>([] { PlageIpv4EnBlocs(P4(u"10.0.0.6", u"10.0.0.1")); }),
              "Plage d'adresses IP vide.");
    EXPECT_EQ(MessageDe<EAdresseIp>([] { PlageIpv6EnBlocs(P6(u"::2", u"::1")); }),
              "Plage d'adresses IP vide.");
}

// The blocks cover exactly [Debut, Fin], in order, each aligned, and each as
// large as it can be: its parent block starts before it or passes Fin. The
// greedy blocks are then the fewest.
void VerifierDecomposition(const TypePlageIpv4& APlage) {
    const auto blocs = PlageIpv4EnBlocs(APlage);
    ASSERT_FALSE(blocs.empty());
    auto ordinal = [](const TypeIpv4& a) {
        return (std::uint64_t{a[0]} << 24) | (std::uint64_t{a[1]} << 16) |
               (std::uint64_t{a[2]} << 8) | a[3];
    };
    std::uint64_t attendu = ordinal(APlage.Debut);
    for (const TypeBlocIpv4& b : blocs) {
        const std::uint64_t debut = ordinal(b.Plage.Debut), fin = ordinal(b.Plage.Fin);
        ASSERT_EQ(debut, attendu);
        ASSERT_EQ(fin - debut + 1, std::uint64_t{1} << (32 - b.NombreBits));
        ASSERT_EQ(debut % (fin - debut + 1), 0u);
        if (b.NombreBits > 0) {
            const std::uint64_t taille = std::uint64_t{2} << (32 - b.NombreBits);
            const std::uint64_t parent = debut - debut % taille;
            EXPECT_TRUE(parent < debut || parent + taille - 1 > ordinal(APlage.Fin))
                << U8(BlocIpv4EnChaine(b));
        }
        attendu = fin + 1;
    }
    EXPECT_EQ(attendu, ordinal(APlage.Fin) + 1);
}

TEST(AdresseIp, DecompositionsAleatoiresExactesEtMinimales) {
    std::mt19937 alea(20261217);
    for (int i = 0; i < 300; ++i) {
        std::uint32_t a = alea(), b = alea();
        if (i % 3 == 0) b = a + (alea() % 5000);  // short ranges too
        if (a > b) std::swap(a, b);
        auto v4 = [](std::uint32_t o) {
            return TypeIpv4{static_cast<Octet>(o >> 24), static_cast<Octet>(o >> 16),
                            static_cast<Octet>(o >> 8), static_cast<Octet>(o)};
        };
        VerifierDecomposition({v4(a), v4(b)});
    }
}

TEST(AdresseIp, AjoutsEtRetraitsDePlages) {
    std::vector<TypePlageIpv4> l;
    AjouterPlageIpv4(l, P4(u"10.0.0.0", u"10.0.0.9"));
    AjouterPlageIpv4(l, P4(u"10.0.0.10", u"10.0.0.20"));
    EXPECT_EQ(U8(Texte(l)), "10.0.0.0-10.0.0.20");
    RetirerPlageIpv4(l, P4(u"10.0.0.5", u"10.0.0.6"));
    EXPECT_EQ(U8(Texte(l)), "10.0.0.0-10.0.0.4 10.0.0.7-10.0.0.20");

    // A range that fills the gap joins both neighbours.
    AjouterPlageIpv4(l, P4(u"10.0.0.5", u"10.0.0.6"));
    EXPECT_EQ(U8(Texte(l)), "10.0.0.0-10.0.0.20");
    // Added before, apart, then one that spans several ranges.
    AjouterPlageIpv4(l, P4(u"9.0.0.0", u"9.0.0.0"));
    AjouterPlageIpv4(l, P4(u"10.0.0.30", u"10.0.0.40"));
    AjouterPlageIpv4(l, P4(u"10.0.0.50", u"10.0.0.60"));
    EXPECT_EQ(U8(Texte(l)),
              "9.0.0.0-9.0.0.0 10.0.0.0-10.0.0.20 10.0.0.30-10.0.0.40 10.0.0.50-10.0.0.60");
    AjouterPlageIpv4(l, P4(u"10.0.0.15", u"10.0.0.55"));
    EXPECT_EQ(U8(Texte(l)), "9.0.0.0-9.0.0.0 10.0.0.0-10.0.0.60");
    // A contained range changes nothing; an empty one neither.
    AjouterPlageIpv4(l, P4(u"10.0.0.3", u"10.0.0.4"));
    AjouterPlageIpv4(l, P4(u"11.0.0.9", u"11.0.0.1"));
    EXPECT_EQ(U8(Texte(l)), "9.0.0.0-9.0.0.0 10.0.0.0-10.0.0.60");
    RetirerPlageIpv4(l, P4(u"10.0.0.9", u"10.0.0.1"));
    EXPECT_EQ(U8(Texte(l)), "9.0.0.0-9.0.0.0 10.0.0.0-10.0.0.60");
    // Removing across ranges: the head of one, the whole of another.
    RetirerPlageIpv4(l, P4(u"8.0.0.0", u"10.0.0.9"));
    EXPECT_EQ(U8(Texte(l)), "10.0.0.10-10.0.0.60");
    RetirerPlageIpv4(l, P4(u"10.0.0.50", u"10.0.0.255"));
    EXPECT_EQ(U8(Texte(l)), "10.0.0.10-10.0.0.49");
    RetirerPlageIpv4(l, P4(u"0.0.0.0", u"255.255.255.255"));
    EXPECT_TRUE(l.empty());

    // The top of the address space.
    AjouterPlageIpv4(l, P4(u"255.255.255.255", u"255.255.255.255"));
    AjouterPlageIpv4(l, P4(u"255.255.255.250", u"255.255.255.254"));
    EXPECT_EQ(U8(Texte(l)), "255.255.255.250-255.255.255.255");
}

// Random additions and removals on 256 addresses, against a set of bits:
// after each step the list is the runs of the set, sorted and merged.
TEST(AdresseIp, ListesDePlagesCommeUnEnsemble) {
    std::mt19937 alea(17);
    std::vector<TypePlageIpv4> l;
    std::bitset<256> modele;
    for (int etape = 0; etape < 2000; ++etape) {
        unsigned a = alea() % 256, b = alea() % 256;
        if (a > b) std::swap(a, b);
        const TypePlageIpv4 p{{10, 0, 0, static_cast<Octet>(a)}, {10, 0, 0, static_cast<Octet>(b)}};
        const bool ajout = alea() % 2 == 0;
        if (ajout)
            AjouterPlageIpv4(l, p);
        else
            RetirerPlageIpv4(l, p);
        for (unsigned x = a; x <= b; ++x) modele[x] = ajout;
        std::vector<TypePlageIpv4> attendu;
        for (unsigned x = 0; x < 256;) {
            if (!modele[x]) {
                ++x;
                continue;
            }
            unsigned y = x;
            while (y + 1 < 256 && modele[y + 1]) ++y;
            attendu.push_back(
                {{10, 0, 0, static_cast<Octet>(x)}, {10, 0, 0, static_cast<Octet>(y)}});
            x = y + 1;
        }
        ASSERT_EQ(U8(Texte(l)), U8(Texte(attendu))) << "step " << etape;
    }
}

TEST(AdresseIp, PlagesIpv6) {
    std::vector<TypePlageIpv6> l;
    AjouterPlageIpv6(l, P6(u"::", u"::9"));
    AjouterPlageIpv6(l, P6(u"::a", u"::14"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], P6(u"::", u"::14"));
    RetirerPlageIpv6(l, P6(u"::5", u"::6"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], P6(u"::", u"::4"));
    EXPECT_EQ(l[1], P6(u"::7", u"::14"));
}

TEST(AdresseIp, BlocsEnPlagesEtPlagesEnBlocs) {
    const std::vector<TypeBlocIpv4> blocs = {
        BlocIpv4(E4(u"10.0.0.8"), 29), BlocIpv4(E4(u"10.0.0.4"), 31), BlocIpv4(E4(u"10.0.0.0"), 30),
        BlocIpv4(E4(u"10.0.0.6"), 31), BlocIpv4(E4(u"192.168.0.0"), 16)};
    EXPECT_EQ(U8(Texte(BlocsIpv4EnPlages(blocs))),
              "10.0.0.0-10.0.0.15 192.168.0.0-192.168.255.255");
    const auto plages6 =
        BlocsIpv6EnPlages({BlocIpv6(V6(u"fe80::"), 10), BlocIpv6(V6(u"::1"), 128)});
    ASSERT_EQ(plages6.size(), 2u);
    EXPECT_EQ(plages6[0], P6(u"::1", u"::1"));

    TypePlagesIp plages;
    plages.PlagesIpv4 = {P4(u"10.0.0.1", u"10.0.0.2"), P4(u"10.0.0.3", u"10.0.0.3")};
    plages.PlagesIpv6 = {P6(u"::1", u"::2")};
    const TypeBlocsIp b = PlagesIpEnBlocs(plages);
    // Blocks of different ranges are not merged.
    EXPECT_EQ(U8(Texte(b.BlocsIpv4)), "10.0.0.1/32 10.0.0.2/32 10.0.0.3/32");
    EXPECT_EQ(U8(Texte(b.BlocsIpv6)), "::1/128 ::2/128");
}

TEST(AdresseIp, AppartenanceAuxPlages) {
    const std::vector<TypePlageIpv4> l = {P4(u"10.0.0.0", u"10.0.0.9"),
                                          P4(u"10.0.0.20", u"10.0.0.29")};
    const std::pair<const char16_t*, bool> cas[] = {
        {u"9.255.255.255", false}, {u"10.0.0.0", true},  {u"10.0.0.9", true},
        {u"10.0.0.10", false},     {u"10.0.0.25", true}, {u"10.0.0.30", false}};
    for (const auto& [texte, dedans] : cas)
        EXPECT_EQ(Ipv4DansPlages(l, E4(texte)), dedans) << U8(texte);
    EXPECT_LT(PositionIpv4DansPlage(E4(u"10.0.0.19"), l[1]), 0);
    EXPECT_EQ(PositionIpv4DansPlage(E4(u"10.0.0.20"), l[1]), 0);
    EXPECT_GT(PositionIpv4DansPlage(E4(u"10.0.1.0"), l[1]), 0);

    const std::pair<const char16_t*, bool> privees[] = {
        {u"10.0.0.0", true},       {u"10.255.255.255", true},  {u"9.255.255.255", false},
        {u"11.0.0.0", false},      {u"172.15.255.255", false}, {u"172.16.0.0", true},
        {u"172.31.255.255", true}, {u"172.32.0.0", false},     {u"192.168.0.1", true},
        {u"192.169.0.0", false},   {u"127.0.0.1", false}};
    for (const auto& [texte, privee] : privees)
        EXPECT_EQ(EstIpv4Privee(E4(texte)), privee) << U8(texte);
    EXPECT_TRUE(EstIpv4Locale(E4(u"127.0.0.1")));
    EXPECT_TRUE(EstIpv4Locale(E4(u"127.255.255.255")));
    EXPECT_FALSE(EstIpv4Locale(E4(u"126.255.255.255")));
    EXPECT_FALSE(EstIpv4Locale(E4(u"128.0.0.1")));
}

TEST(AdresseIp, ArithmetiqueDesOctets) {
    Octet a[2] = {0x00, 0xFF};
    EXPECT_TRUE(Incrementer(a, 2));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);
    Octet max[2] = {0xFF, 0xFF};
    EXPECT_FALSE(Incrementer(max, 2));
    EXPECT_EQ(max[0], 0);
    EXPECT_EQ(max[1], 0);
    EXPECT_FALSE(Decrementer(max, 2));
    EXPECT_EQ(max[0], 0xFF);
    EXPECT_TRUE(Decrementer(a, 2));
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 0xFF);

    const Octet x[2] = {0x01, 0xFF}, y[2] = {0x02, 0x00}, z[2] = {0x02, 0x01}, h[2] = {0xFF, 0xFF};
    EXPECT_TRUE(EstContigu(x, y, 2));
    EXPECT_FALSE(EstContigu(x, z, 2));
    EXPECT_TRUE(EstContigu(z, x, 2));
    EXPECT_TRUE(EstContigu(h, h, 2));
    EXPECT_EQ(ComparerOctets(x, y, 2), -1);
    EXPECT_EQ(ComparerOctets(y, x, 2), 1);
    EXPECT_EQ(ComparerOctets(x, x, 2), 0);
    EXPECT_EQ(ComparerIpv4(V4(u"9.0.0.0"), V4(u"10.0.0.0")), -1);
    EXPECT_EQ(ComparerIpv6(V6(u"::2"), V6(u"::1")), 1);
}

}  // namespace
}  // namespace vx
