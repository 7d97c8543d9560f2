// The publication settings of a server and the reading of their first form,
// whose ports were texts.

#include <gtest/gtest.h>

#include "foundation/types/TypeInfo.h"
#include "users/publication/Type_ParametresPublication.h"

namespace vx {
namespace {

TEST(ParametresPublication, UnPortDeLaPremiereFormeDevientSonEntier) {
    struct Cas {
        const char16_t* Texte;
        std::uint16_t Port;
    };
    const Cas cas[] = {
        {u"8080", 8080},   {u"", 0},      {u"x", 0},     {u"80a", 0},
        {u"65535", 65535}, {u"443", 443}, {u"65536", 0}, {u"70000", 4464},
    };
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(PortDepuisTexteV1(cas[i].Texte), cas[i].Port) << "cas " << i;
    }
}

TEST(ParametresPublication, LaConversionCopieChaqueChamp) {
    TypeParametresPublicationV1 v1;
    v1.AdresseIPEcoute = u"10.0.0.1";
    v1.PortTcpEcoute = u"8080";
    v1.AdresseIPEcouteAdmin = u"10.0.0.2";
    v1.PortTcpAdmin = u"";
    v1.Chiffre = true;
    v1.Racine = u"/racine";
    v1.AdressesIPLocale = {u"192.168.1.4", u"172.16.0.9"};
    v1.NomMachineLocal = u"poste.exemple";
    v1.AdressePublique = u"www.exemple.fr";
    v1.PortTcpPublic = u"x";
    v1.DateDerniereUtilisation = 45000.5;

    const TypeParametresPublication p = ConvertirParametresPublication(v1);
    EXPECT_EQ(p.AdresseIPEcoute, u"10.0.0.1");
    EXPECT_EQ(p.PortTcpEcoute, 8080);
    EXPECT_EQ(p.AdresseIPEcouteAdmin, u"10.0.0.2");
    EXPECT_EQ(p.PortTcpAdmin, 0);
    EXPECT_TRUE(p.Chiffre);
    EXPECT_EQ(p.Racine, u"/racine");
    EXPECT_EQ(p.AdressesIPLocale, (std::vector<String>{u"192.168.1.4", u"172.16.0.9"}));
    EXPECT_EQ(p.NomMachineLocal, u"poste.exemple");
    EXPECT_EQ(p.AdressePublique, u"www.exemple.fr");
    EXPECT_EQ(p.PortTcpPublic, 0);
    EXPECT_EQ(p.DateDerniereUtilisation, 45000.5);
}

// The file stores the record field by field in its declared order: the two
// forms differ only in the type of the three ports.
TEST(ParametresPublication, LesDeuxFormesOntLesChampsDansLOrdreDuFichier) {
    const std::vector<String> noms = {
        u"AdresseIPEcoute", u"PortTcpEcoute", u"AdresseIPEcouteAdmin",   u"PortTcpAdmin",
        u"Chiffre",         u"Racine",        u"AdressesIPLocale",       u"NomMachineLocal",
        u"AdressePublique", u"PortTcpPublic", u"DateDerniereUtilisation"};
    const PTypeInfo actuelle = TypeInfoDe<TypeParametresPublication>();
    const PTypeInfo v1 = TypeInfoDe<TypeParametresPublicationV1>();
    ASSERT_EQ(actuelle->Champs.size(), noms.size());
    ASSERT_EQ(v1->Champs.size(), noms.size());
    for (std::size_t i = 0; i < noms.size(); ++i) {
        EXPECT_EQ(actuelle->Champs[i].Nom, noms[i]);
        EXPECT_EQ(v1->Champs[i].Nom, noms[i]);
        const bool port = i == 1 || i == 3 || i == 9;
        EXPECT_EQ(actuelle->Champs[i].Type == TypeInfoWord(), port) << i;
        EXPECT_EQ(v1->Champs[i].Type == TypeInfoString(),
                  port || i == 0 || i == 2 || i == 5 || i == 7 || i == 8)
            << i;
    }
    EXPECT_EQ(actuelle->Champs[10].Type, TypeInfoTDateTime());
}

}  // namespace
}  // namespace vx
