// The mask texts of the IP entry and the texts of a block: names with the
// compressed IPv6 form, hints with the full one.

#include <gtest/gtest.h>

#include "console/adressesip/MasquesIp.h"
#include "console/adressesip/TextesBlocsIp.h"
#include "console/tests/AdressesIpEssai.h"

namespace vx {
namespace {

using tests::Ipv4;
using tests::Ipv6;

TEST(MasquesIp, UnTexteIpv4ParLongueurDePrefixeLaClasseSeulementSiElleANom) {
    const std::vector<String> t = MasquesIp::TextesMasquesIpv4();
    ASSERT_EQ(t.size(), 33u);
    const struct {
        int Prefixe;
        const char* Texte;
    } cas[] = {
        {0, "/0;0.0.0.0;(Toutes les adresses)"},
        {1, "/1;128.0.0.0"},
        {7, "/7;254.0.0.0"},
        {8, "/8;255.0.0.0;(Adresse classe A)"},
        {16, "/16;255.255.0.0;(Adresse classe B)"},
        {23, "/23;255.255.254.0"},
        {24, "/24;255.255.255.0;(Adresse classe C)"},
        {25, "/25;255.255.255.128"},
        {32, "/32;255.255.255.255;(Cette adresse seulement)"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Utf16VersUtf8(t[static_cast<std::size_t>(c.Prefixe)]), c.Texte) << c.Prefixe;
}

TEST(MasquesIp, UnTexteIpv6ParLongueurDePrefixe) {
    const std::vector<String> t = MasquesIp::TextesMasquesIpv6();
    ASSERT_EQ(t.size(), 129u);
    EXPECT_EQ(Utf16VersUtf8(t[0]), "/0");
    EXPECT_EQ(Utf16VersUtf8(t[64]), "/64");
    EXPECT_EQ(Utf16VersUtf8(t[128]), "/128");
}

TEST(MasquesIp, LaListeFermeeNeMontreQueLePrefixe) {
    EXPECT_EQ(Utf16VersUtf8(MasquesIp::TexteFerme(u"/24;255.255.255.0;(Adresse classe C)")), "/24");
    EXPECT_EQ(Utf16VersUtf8(MasquesIp::TexteFerme(u"/64")), "/64");
    EXPECT_EQ(tests::Textes(MasquesIp::PartiesMasque(u"/25;255.255.255.128")),
              (std::vector<std::string>{"/25", "255.255.255.128"}));
    EXPECT_EQ(tests::Textes(MasquesIp::PartiesMasque(u"/8;255.0.0.0;(Adresse classe A)")),
              (std::vector<std::string>{"/8", "255.0.0.0", "(Adresse classe A)"}));
}

TEST(TextesBlocsIp, NomCompresseEtIndicationComplete) {
    const TypeBlocIpv6 bloc6 = AdresseIp::BlocIpv6(Ipv6("fe80::"), 127);
    EXPECT_EQ(Utf16VersUtf8(TextesBlocsIp::NomBlocIpv6(bloc6)), "fe80::/127");
    EXPECT_EQ(Utf16VersUtf8(TextesBlocsIp::IndicationPlageIpv6(bloc6.Plage)),
              "Adresses IP de fe80:0000:0000:0000:0000:0000:0000:0000 à "
              "fe80:0000:0000:0000:0000:0000:0000:0001");
    const TypeBlocIpv6 seul = AdresseIp::BlocIpv6(Ipv6("::1"), 128);
    EXPECT_EQ(Utf16VersUtf8(TextesBlocsIp::IndicationPlageIpv6(seul.Plage)),
              "Uniquement l'adresse IP 0000:0000:0000:0000:0000:0000:0000:0001");

    const TypeBlocIpv4 bloc4 = AdresseIp::BlocIpv4(AdresseIp::EntierDeIpv4(Ipv4("10.0.0.8")), 31);
    EXPECT_EQ(Utf16VersUtf8(TextesBlocsIp::NomBlocIpv4(bloc4)), "10.0.0.8/31");
    EXPECT_EQ(Utf16VersUtf8(TextesBlocsIp::IndicationPlageIpv4(bloc4.Plage)),
              "Adresses IP de 10.0.0.8 à 10.0.0.9");
    EXPECT_EQ(
        Utf16VersUtf8(TextesBlocsIp::IndicationPlageIpv4(tests::PlageIpv4("10.0.0.1", "10.0.0.1"))),
        "Uniquement l'adresse IP 10.0.0.1");
}

}  // namespace
}  // namespace vx
