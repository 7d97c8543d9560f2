#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/decouverte/XiServeurSignaleUDP.h"
#include "console/tests/ReponsesUDPEssai.h"
#include "foundation/objects/Possede.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

TypeAffichageServeurUDP Serveur(const char* AIp, bool ALocale, const char16_t* ABase,
                                std::int64_t AFin = 1000) {
    TypeAffichageServeurUDP s;
    s.Adresse = AdresseIpv4(AIp, 0);
    s.AdresseLocale = ALocale;
    s.NomBase = ABase;
    s.TickcountMax = AFin;
    return s;
}

std::vector<std::string> Bases(TXiServeurSignaleUDP& ATable) {
    std::vector<std::string> bases;
    for (const TypeAffichageServeurUDP& s : ATable.Lignes())
        bases.push_back(Utf16VersUtf8(s.NomBase));
    return bases;
}

TEST(XiServeurSignaleUDP, LesServeursDeLaMachineVenentDAbordPuisParAdresse) {
    Possede<TXiServeurSignaleUDP> t = CreerPossede<TXiServeurSignaleUDP>();
    t->AjouterOuRemplacer(Serveur("10.0.0.9", false, u"c"));
    t->AjouterOuRemplacer(Serveur("10.0.0.2", false, u"b"));
    t->AjouterOuRemplacer(Serveur("192.168.1.5", true, u"locale"));
    t->AjouterOuRemplacer(Serveur("10.0.0.10", false, u"d"));
    // Address bytes, not their text: 10.0.0.9 before 10.0.0.10.
    EXPECT_EQ(Bases(*t), (std::vector<std::string>{"locale", "b", "c", "d"}));
    EXPECT_EQ(t->NumeroDeLigne(1), t->NumeroDeAdresse(AdresseIpv4("192.168.1.5", 0)));
    EXPECT_EQ(t->LigneDeNumero(t->NumeroDeAdresse(AdresseIpv4("10.0.0.10", 0))), 4);
}

TEST(XiServeurSignaleUDP, UneMemeAdresseRemplaceSaLigneEtGardeSonNumero) {
    Possede<TXiServeurSignaleUDP> t = CreerPossede<TXiServeurSignaleUDP>();
    const std::uint32_t n = t->AjouterOuRemplacer(Serveur("10.0.0.1", false, u"avant"));
    EXPECT_EQ(t->AjouterOuRemplacer(Serveur("10.0.0.1", false, u"après")), n);
    EXPECT_EQ(t->NombreLignes(), 1);
    EXPECT_EQ(t->Contenu(n)->NomBase, u"après");
    EXPECT_EQ(t->NumeroDeAdresse(AdresseIpv4("10.0.0.2", 0)), 0u);
}

TEST(XiServeurSignaleUDP, LaPurgeOteCeQuiEstPasseSeulement) {
    Possede<TXiServeurSignaleUDP> t = CreerPossede<TXiServeurSignaleUDP>();
    t->AjouterOuRemplacer(Serveur("10.0.0.1", false, u"tot", 999));
    t->AjouterOuRemplacer(Serveur("10.0.0.2", false, u"juste", 1000));
    t->AjouterOuRemplacer(Serveur("10.0.0.3", false, u"tard", 1001));
    EXPECT_TRUE(t->Purger(1000));
    EXPECT_EQ(Bases(*t), (std::vector<std::string>{"juste", "tard"}));
    EXPECT_FALSE(t->Purger(1000));
}

TEST(XiServeurSignaleUDP, UneTablePleineRefuseLesNouvellesAdressesEtRafraichitLesConnues) {
    Possede<TXiServeurSignaleUDP> t = CreerPossede<TXiServeurSignaleUDP>();
    // Distinct addresses 10.0.x.y, one more than the table holds.
    const auto adresse = [](std::int32_t AI) {
        return "10.0." + std::to_string(AI / 256) + "." + std::to_string(AI % 256);
    };
    for (std::int32_t i = 0; i < kNombreMaxServeursUDP; ++i)
        ASSERT_NE(t->AjouterOuRemplacer(Serveur(adresse(i).c_str(), false, u"", 1000)), 0u) << i;
    const std::string deTrop = adresse(kNombreMaxServeursUDP);
    EXPECT_EQ(t->AjouterOuRemplacer(Serveur(deTrop.c_str(), false, u"de trop", 1000)), 0u);
    EXPECT_EQ(t->NombreLignes(), kNombreMaxServeursUDP);
    EXPECT_EQ(t->NumeroDeAdresse(AdresseIpv4(deTrop.c_str(), 0)), 0u);

    // A known server still refreshes its row.
    const std::uint32_t connu = t->NumeroDeAdresse(AdresseIpv4("10.0.1.7", 0));
    ASSERT_NE(connu, 0u);
    EXPECT_EQ(t->AjouterOuRemplacer(Serveur("10.0.1.7", false, u"rafraîchi", 5000)), connu);
    EXPECT_EQ(t->Contenu(connu)->TickcountMax, 5000);
    EXPECT_EQ(t->Contenu(connu)->NomBase, u"rafraîchi");

    // Once rows go, new addresses come in again.
    EXPECT_TRUE(t->Purger(1001));
    EXPECT_EQ(t->NombreLignes(), 1);
    EXPECT_NE(t->AjouterOuRemplacer(Serveur(deTrop.c_str(), false, u"de trop", 2000)), 0u);
}

}  // namespace
}  // namespace vx::tests
