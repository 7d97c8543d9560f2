#include <gtest/gtest.h>

#include <vector>

#include "console/decouverte/XiServeurSignaleUDP.h"
#include "console/tests/ReponsesUDPEssai.h"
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
    RefPtr<TXiServeurSignaleUDP> t = Creer<TXiServeurSignaleUDP>();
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
    RefPtr<TXiServeurSignaleUDP> t = Creer<TXiServeurSignaleUDP>();
    const std::uint32_t n = t->AjouterOuRemplacer(Serveur("10.0.0.1", false, u"avant"));
    EXPECT_EQ(t->AjouterOuRemplacer(Serveur("10.0.0.1", false, u"après")), n);
    EXPECT_EQ(t->NombreLignes(), 1);
    EXPECT_EQ(t->Contenu(n)->NomBase, u"après");
    EXPECT_EQ(t->NumeroDeAdresse(AdresseIpv4("10.0.0.2", 0)), 0u);
}

TEST(XiServeurSignaleUDP, LaPurgeOteCeQuiEstPasseSeulement) {
    RefPtr<TXiServeurSignaleUDP> t = Creer<TXiServeurSignaleUDP>();
    t->AjouterOuRemplacer(Serveur("10.0.0.1", false, u"tot", 999));
    t->AjouterOuRemplacer(Serveur("10.0.0.2", false, u"juste", 1000));
    t->AjouterOuRemplacer(Serveur("10.0.0.3", false, u"tard", 1001));
    EXPECT_TRUE(t->Purger(1000));
    EXPECT_EQ(Bases(*t), (std::vector<std::string>{"juste", "tard"}));
    EXPECT_FALSE(t->Purger(1000));
}

}  // namespace
}  // namespace vx::tests
