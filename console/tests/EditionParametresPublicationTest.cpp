// The changes of the publication addresses page against the test server's
// web server: what each one stores in the secondary-server article, and
// what is said, and left stored, when the server refuses one of its calls.

#include <gtest/gtest.h>

#include "console/serveurhttp/parametrespublication/EditionParametresPublication.h"
#include "console/tests/AdressesPublicationEssai.h"

namespace vx::tests {
namespace {

// The object under test is driven without its page: each test calls a change, then compares what
// the server stored and which boxes were shown.
class EditionPublication : public TestAdressesPublication {
protected:
    void SetUp() override {
        TestAdressesPublication::SetUp();
        if (HasFatalFailure()) return;
        // Built here and not with the fixture, because it needs the extension and the article
        // number that the base set-up provides. The optional member leaves it empty until then.
        Edition.emplace(RefPtr<IGestionBaseUtilisateurs>(Extension), Numero);
    }
    // Reads the article again at each call, so a condition that is waited on sees the new values
    // as they come in.
    TypeParametresPublication Stocke() { return Article().ParametresPublication; }
    // The port and protocol another console stored, once the copy has them.
    void Protocole(std::uint16_t APort, bool AChiffre) {
        Service()->ModifierPortTcpEcouteDonnees(Numero, APort);
        Service()->ModifierChiffre(Numero, AChiffre);
        AttendreQue(
            [&] { return Stocke().PortTcpEcoute == APort && Stocke().Chiffre == AChiffre; });
        ASSERT_EQ(Stocke().PortTcpEcoute, APort);
    }
    // Changes reach the copy some time after the call returns. The condition is tested again after
    // the wait, so that a wait that ended without it is a failure.
    void AttendreStocke(std::function<bool(const TypeParametresPublication&)> ATest) {
        AttendreQue([&] { return ATest(Stocke()); });
        ASSERT_TRUE(ATest(Stocke()));
    }
    // Refusals share their title and icon, and only the text differs from one field to another.
    static MessageVu Refus(const char* ATexte) {
        return {ATexte, "Modification impossible !", tmsInformation};
    }

    std::optional<TEditionParametresPublication> Edition;
};

TEST_F(EditionPublication, LeProtocoleEmmeneLePortDuSchema) {
    struct Cas {
        std::uint16_t Port;
        bool Chiffre;
        bool Https;
        std::uint16_t PortStocke;
    };
    // The port follows the protocol only when it is the usual one of the scheme being left: 80
    // becomes 443 on the way to HTTPS, and 443 becomes 80 on the way back. Chosen ports such as
    // 8443 and 8080 stay. In the last case 443 is already in place without encryption, and it is
    // kept.
    const Cas cas[] = {
        {80, false, true, 443},    {443, true, false, 80},  {8443, false, true, 8443},
        {8080, true, false, 8080}, {443, false, true, 443},
    };
    for (const Cas& c : cas) {
        Protocole(c.Port, c.Chiffre);
        EXPECT_TRUE(Edition->ChoisirProtocole(c.Https)) << c.Port;
        AttendreStocke([&](const TypeParametresPublication& p) {
            return p.Chiffre == c.Https && p.PortTcpEcoute == c.PortStocke;
        });
    }
    EXPECT_TRUE(Boites().empty());
}

TEST_F(EditionPublication, UnProtocoleRefuseEstDitEtNEstPasStocke) {
    Protocole(80, false);
    ASSERT_TRUE(Refuser("ModifierChiffre", "Refusé"));
    EXPECT_FALSE(Edition->ChoisirProtocole(true));
    // A refused change leaves nothing to wait for. The marker gives the copy something to catch up
    // with, so that finding the old value afterwards means more than having looked too early.
    Marquer(u"apres-chiffre");
    EXPECT_FALSE(Stocke().Chiffre);
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{Refus("Impossible de passer la publication en HTTPS.")}));

    // The port refused: the protocol is not asked for at all.
    Protocole(443, true);
    // Drops the box of the first half, so that the comparison below holds only the refusal of the
    // port.
    Vus.Oublier();
    ASSERT_TRUE(Refuser("ModifierPortTcpEcouteDonnees", "Refusé"));
    EXPECT_FALSE(Edition->ChoisirProtocole(false));
    Marquer(u"apres-port");
    EXPECT_EQ(Stocke().PortTcpEcoute, 443);
    EXPECT_TRUE(Stocke().Chiffre);
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{Refus("Impossible de passer la publication en HTTP.")}));
}

// Every setter must turn a refusal by the server into false and exactly one box of its own. The
// listening address appears twice because an empty value means all addresses and has another text.
// The public address used here is well formed, yet a refusal by the server shows the syntax
// message for it too.
TEST_F(EditionPublication, ChaqueChampRefuseDitLeSien) {
    struct Cas {
        const char* Methode;
        std::function<bool(TEditionParametresPublication&)> Modifier;
        const char* Message;
    };
    const Cas cas[] = {
        {"ModifierPortTcpEcouteDonnees", [](auto& e) { return e.ModifierPort(8081); },
         "Impossible de modifier le port d'écoute TCP."},
        {"ModifierRacine", [](auto& e) { return e.ModifierRacine(u"edt"); },
         "Impossible de modifier la racine."},
        {"ModifierNomMachineLocaleDonnees", [](auto& e) { return e.ModifierNomPoste(u"p2"); },
         "Impossible de modifier le nom du poste"},
        {"ModifierAdressesIpLocalesDonnees",
         [](auto& e) { return e.ModifierAdresseLocale(u"10.0.0.3"); },
         "Impossible de modifier l'adresse IP du poste (10.0.0.3)."},
        {"ModifierAdresseIpEcouteDonnees",
         [](auto& e) { return e.ModifierAdresseEcoute(u"10.0.0.4"); },
         "Impossible d'écouter sur l'adresse 10.0.0.4."},
        {"ModifierAdresseIpEcouteDonnees", [](auto& e) { return e.ModifierAdresseEcoute(u""); },
         "Impossible d'écouter sur toutes les adresses."},
        {"ModifierUrlPubliqueDonnees",
         [](auto& e) { return e.ModifierUrlPublique(u"https://www.exemple.fr/"); },
         "L'adresse saisie ne respecte pas la syntaxe d'une URL publique : elle doit "
         "impérativement commencer par «http://» ou «https://»."},
    };
    for (const Cas& c : cas) {
        Vus.Oublier();
        // The refusal is set up again on each turn, for the server method that the field is
        // expected to call. A setter that called another method would succeed and fail the next
        // expectation.
        ASSERT_TRUE(Refuser(c.Methode, "Refusé"));
        EXPECT_FALSE(c.Modifier(*Edition)) << c.Methode;
        EXPECT_EQ(Boites(), (std::vector<MessageVu>{Refus(c.Message)})) << c.Methode;
    }
}

TEST_F(EditionPublication, LesChampsAcceptesSontStockes) {
    EXPECT_TRUE(Edition->ModifierPort(8081));
    EXPECT_TRUE(Edition->ModifierRacine(u"edt"));
    EXPECT_TRUE(Edition->ModifierNomPoste(u"Poste2"));
    EXPECT_TRUE(Edition->ModifierAdresseEcoute(u"10.0.0.4"));
    EXPECT_TRUE(Edition->ModifierAdresseLocale(u" 10. 0.0.1"));
    // Spaces, tabs and line ends around the address are cut off, as happens with pasted text, and
    // the final slash is kept.
    EXPECT_TRUE(Edition->ModifierUrlPublique(u" \thttps://www.exemple.fr/edt/ \r\n"));
    // The six changes are separate calls and may arrive one by one, so they are waited for
    // together.
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.PortTcpEcoute == 8081 && p.Racine == u"edt" && p.NomMachineLocal == u"Poste2" &&
               p.AdresseIPEcoute == u"10.0.0.4" && p.AdressesIPLocale == Adresses{u"10.0.0.1"} &&
               p.AdressePublique == u"https://www.exemple.fr/edt/";
    });
    // Empty: no address of the card, a public address derived again.
    EXPECT_TRUE(Edition->ModifierAdresseLocale(u""));
    EXPECT_TRUE(Edition->ModifierUrlPublique(u"  "));
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdressesIPLocale.empty() && p.AdressePublique.empty();
    });
    EXPECT_TRUE(Boites().empty());
}

TEST_F(EditionPublication, UneSaisieInvalideNEnvoieRien) {
    // Valid values are stored first. Without them an invalid entry that wrongly cleared the field
    // could not be told from one that changed nothing.
    ASSERT_TRUE(Edition->ModifierAdresseLocale(u"10.0.0.1"));
    ASSERT_TRUE(Edition->ModifierUrlPublique(u"https://a.fr/"));
    AttendreStocke(
        [](const TypeParametresPublication& p) { return p.AdressePublique == u"https://a.fr/"; });
    EXPECT_FALSE(Edition->ModifierAdresseLocale(u"abc"));
    EXPECT_FALSE(Edition->ModifierUrlPublique(u"www.exemple.fr"));
    // A complete address is not enough: its scheme must be http or https, so this one gets the
    // same message as the address with no scheme.
    EXPECT_FALSE(Edition->ModifierUrlPublique(u"file:///etc/passwd"));
    Marquer(u"apres-saisies");
    EXPECT_EQ(Stocke().AdressesIPLocale, (Adresses{u"10.0.0.1"}));
    EXPECT_EQ(Stocke().AdressePublique, u"https://a.fr/");
    const MessageVu syntaxe = Refus(
        "L'adresse saisie ne respecte pas la syntaxe d'une URL publique : elle doit "
        "impérativement commencer par «http://» ou «https://».");
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{
                  {"Cette adresse IP n'est pas valide !", "", tmsInformation}, syntaxe, syntaxe}));
}

TEST_F(EditionPublication, UneSeuleCarteNeGardeQueLaPremiereAdresse) {
    Service()->ModifierAdressesIpLocalesDonnees(Numero, {u"10.0.0.3", u"10.0.0.1", u"10.0.0.2"});
    Service()->ModifierAdresseIpEcouteDonnees(Numero, u"10.0.0.2");
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdresseIPEcoute == u"10.0.0.2" && p.AdressesIPLocale.size() == 3;
    });
    // The listening address refused: the addresses are all kept.
    ASSERT_TRUE(Refuser("ModifierAdresseIpEcouteDonnees", "Refusé"));
    // The listening address is cleared before the list is cut down. When that first call is
    // refused the second is not made, which leaves the three addresses in place.
    EXPECT_FALSE(Edition->ChoisirUneCarte());
    Marquer(u"apres-refus");
    EXPECT_EQ(Stocke().AdressesIPLocale.size(), 3u);
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{Refus(
                            "Impossible de ne garder que la première adresse IP du poste.")}));

    // The refusal set up above served for one call only, so the same request now goes through. The
    // listening address ends up empty, which stands for all addresses.
    EXPECT_TRUE(Edition->ChoisirUneCarte());
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdresseIPEcoute.empty() && p.AdressesIPLocale == Adresses{u"10.0.0.3"};
    });
}

}  // namespace
}  // namespace vx::tests
