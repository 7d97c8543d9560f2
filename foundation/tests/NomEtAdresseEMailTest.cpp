/*
 * Checks how a name and address pair becomes a mail header text, how recipient lists are
 * flattened, and how a MAC address is written. Single pairs are converted first; the list tests
 * then build on the same text form.
 */
#include <gtest/gtest.h>

#include "foundation/values/AdresseMAC.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"

namespace vx {
namespace {

TEST(TypeNomEtAdresseEMail, TexteDEnTete) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Adresse;
        const char16_t* Attendu;
    };
    // Quotes and angle brackets delimit the header form, so inside a name each becomes an
    // underscore. With an empty name the address stands alone, without brackets.
    const Cas cas[] = {
        {u"Jean Dupont", u"adr", u"\"Jean Dupont\" <adr>"},
        {u"Dupont <chef>", u"adr", u"\"Dupont _chef_\" <adr>"},
        {u"Le \"patron\"", u"p@x.fr", u"\"Le _patron_\" <p@x.fr>"},
        {u"", u"seule@x.fr", u"seule@x.fr"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(static_cast<String>(TypeNomEtAdresseEMail::Create(c.Nom, c.Adresse)), c.Attendu);
}

TEST(TypeNomEtAdresseEMail, AdresseGardeeTelle) {
    // The replacement applies to names; the address keeps the same characters untouched.
    TypeNomEtAdresseEMail e(u"N", u"<a\"b>");
    EXPECT_EQ(e.Adresse, u"<a\"b>");
    EXPECT_EQ(TypeNomEtAdresseEMail::RemplacerCaracteresIndesirables(u"<\">x"), u"___x");
}

TEST(TypeNomEtAdresseEMail, DupliquerCopieLesTextes) {
    TypeNomEtAdresseEMail e(u"Nom", u"a@b.fr");
    TypeNomEtAdresseEMail copie = e.Dupliquer();
    EXPECT_EQ(copie, e);
    // Equal contents in separate buffers: the write to the original below must not reach the copy.
    EXPECT_NE(copie.Nom.data(), e.Nom.data());
    e.Nom[0] = u'X';
    EXPECT_EQ(copie.Nom, u"Nom");
}

TEST(TypeNomEtAdresseEMail, DestinatairesDansLOrdreDesGenres) {
    TypeDestinatairesEMail d;
    // Filled with the hidden copies first, so the expected order (direct, copy, hidden copy) can
    // only come from the kinds, not from the order of assignment.
    d[gdeEnCopieCachee] = {{u"", u"cache@x.fr"}};
    d[gdeDirect] = {{u"A", u"a@x.fr"}, {u"", u"b@x.fr"}};
    d[gdeEnCopie] = {{u"C", u"c@x.fr"}};
    const std::vector<String> attendu = {u"\"A\" <a@x.fr>", u"b@x.fr", u"\"C\" <c@x.fr>",
                                         u"cache@x.fr"};
    EXPECT_EQ(Type_NomEtAdresseEMail::DestinatairesEnChaines(d), attendu);
    EXPECT_EQ(Type_NomEtAdresseEMail::NomsEtAdressesEnChaines(d[gdeDirect]),
              (std::vector<String>{u"\"A\" <a@x.fr>", u"b@x.fr"}));
    EXPECT_TRUE(Type_NomEtAdresseEMail::DestinatairesEnChaines(TypeDestinatairesEMail{}).empty());
}

TEST(AdresseMAC, EnChaine) {
    // Each byte takes two upper-case digits, so 0x0A keeps its leading zero.
    EXPECT_EQ(AdresseMAC::EnChaine({0xFF, 0x00, 0x0A, 0x0B, 0x0C, 0x0D}), u"FF:00:0A:0B:0C:0D");
    EXPECT_EQ(AdresseMAC::EnChaine({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), u"00:1A:2B:3C:4D:5E");
    EXPECT_EQ(AdresseMAC::EnChaine({0, 0, 0, 0, 0, 0}), u"00:00:00:00:00:00");
}

}  // namespace
}  // namespace vx
