// What the security page shows of the HTTP security settings: its combo
// boxes and the values they send, which controls may be used while the
// publication runs or not, and the addresses its entries accept.

#include <gtest/gtest.h>

#include "console/serveurhttp/parametressecurite/EtatEcranSecurite.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(EtatEcranSecurite, LesCombosEtLesValeursEnvoyees) {
    EXPECT_EQ(DureesSessionSecurite(),
              (std::vector<std::int32_t>{5, 15, 30, 45, 60, 75, 90, 105, 120}));
    const std::vector<String> sessions = TextesDureesSession();
    ASSERT_EQ(sessions.size(), 9u);
    EXPECT_EQ(sessions.front(), u"5 minutes");
    EXPECT_EQ(sessions.back(), u"120 minutes");
    EXPECT_EQ(TextesDureesQuarantaine(),
              (std::vector<String>{u"1 minute", u"5 minutes", u"10 minutes", u"30 minutes",
                                   u"1 heure", u"12 heures", u"1 jour"}));
    const std::vector<String> tentatives = TextesTentatives();
    ASSERT_EQ(tentatives.size(), 7u);
    EXPECT_EQ(tentatives.front(), u"2 tentatives");
    EXPECT_EQ(tentatives.back(), u"8 tentatives");
    EXPECT_EQ(TentativesDePosition(0), 2);
    EXPECT_EQ(TentativesDePosition(6), 8);

    struct Cas {
        std::int32_t Minutes;
        std::int32_t Position;
    };
    for (const Cas c : {Cas{5, 0}, Cas{15, 1}, Cas{120, 8}, Cas{20, -1}, Cas{0, -1}})
        EXPECT_EQ(PositionDureeSession(c.Minutes), c.Position) << c.Minutes;
}

TEST(EtatEcranSecurite, LaPublicationEnCoursFigeLesListesEtLesCasesDeTitre) {
    TypeParametresSecuriteHttp p;
    p.DureeExpirationSession = 45;
    p.QuarantaineIPSuspecte = true;
    p.DureeQuarantaineIPSuspecte = 6;
    p.NombreDeTentativesAvantBlacklistage = 5;
    p.FiltrageAdressesAutorisees = true;
    p.ActivationAuthentificationEnteteHTTP = true;
    p.FiltrageAdressesAutoriseesEstValide = true;

    const EtatEcranSecurite libre = CalculerEtatEcranSecurite(p, false);
    EXPECT_EQ(libre.PositionDureeSession, 3);
    EXPECT_EQ(libre.PositionQuarantaine, 6);
    EXPECT_EQ(libre.PositionTentatives, 3);
    EXPECT_TRUE(libre.QuarantaineCochee && libre.FiltrageCoche && libre.EnteteHttpCochee);
    EXPECT_TRUE(libre.CasesTitresActives);
    EXPECT_TRUE(libre.ListesModifiables);
    EXPECT_TRUE(libre.EnteteHttpActive);
    EXPECT_FALSE(libre.BoutonsPagesActifs);

    const EtatEcranSecurite publie = CalculerEtatEcranSecurite(p, true);
    EXPECT_FALSE(publie.CasesTitresActives);
    EXPECT_FALSE(publie.ListesModifiables);
    EXPECT_FALSE(publie.EnteteHttpActive);
    EXPECT_TRUE(publie.BoutonsPagesActifs);
    EXPECT_TRUE(publie.DureeSessionActive);
    EXPECT_TRUE(publie.CombosQuarantaineActifs);

    // The header authentication follows the server's opinion of the filter.
    p.FiltrageAdressesAutoriseesEstValide = false;
    EXPECT_FALSE(CalculerEtatEcranSecurite(p, false).EnteteHttpActive);
    // Without suspension its two combo boxes are off; out-of-range values
    // select nothing.
    p.QuarantaineIPSuspecte = false;
    p.DureeQuarantaineIPSuspecte = 7;
    p.NombreDeTentativesAvantBlacklistage = 1;
    const EtatEcranSecurite sans = CalculerEtatEcranSecurite(p, false);
    EXPECT_FALSE(sans.CombosQuarantaineActifs);
    EXPECT_EQ(sans.PositionQuarantaine, -1);
    EXPECT_EQ(sans.PositionTentatives, -1);
}

TEST(EtatEcranSecurite, UneAdresseSaisieEstEcriteSousSaFormeCanonique) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Adresse;  // nullptr: refused
    };
    const Cas cas[] = {
        {u"192.168.1.20", u"192.168.1.20"},
        {u"2001:db8:0:0:0:0:0:1", u"2001:db8::1"},
        {u"2001:0DB8:0000:0000:0001:0000:0000:0001", u"2001:db8::1:0:0:1"},
        {u"::1", u"::1"},
        {u"abc", nullptr},
        {u"10.0.0", nullptr},
        {u"", nullptr},
    };
    for (const Cas& c : cas) {
        String adresse;
        EXPECT_EQ(AdresseSecuriteCanonique(c.Texte, adresse), c.Adresse != nullptr)
            << Utf16VersUtf8(c.Texte);
        if (c.Adresse) {
            EXPECT_EQ(adresse, c.Adresse);
        }
    }
    // The longest forms fit in an entry.
    EXPECT_GE(kLongueurSaisieAdresseSecurite,
              static_cast<int>(String(u"2001:0db8:0000:0000:0000:0000:0000:0001").size()));
}

}  // namespace
}  // namespace vx
