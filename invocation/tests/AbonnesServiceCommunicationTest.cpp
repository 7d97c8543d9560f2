// The broadcaster of a communication service's notices: a subscriber that
// hears one channel only is not handed the other channels' notices, while
// every other subscriber is, in list order; notices of no channel in
// particular reach everyone.

#include <gtest/gtest.h>

#include "invocation/communication/AbonnesServiceCommunication.h"
#include "invocation/tests/OutilsServiceCommunication.h"

namespace vx::essai {
namespace {

class TAbonneUnCanalEnregistreur : public Implements<TAbonneServiceEnregistreur, IAbonneUnCanal> {
public:
    explicit TAbonneUnCanalEnregistreur(TCanal ACanal) : Canal(ACanal) {}
    TCanal CanalEcoute() override { return Canal; }
    TCanal Canal;
};

TEST(AbonnesServiceCommunication, UnAbonneDUnCanalNEntendQueLeSien) {
    TPileInvocationsMultiples pile;
    RefPtr<TAbonnesServiceCommunication> abonnes = Creer<TAbonnesServiceCommunication>(&pile);
    RefPtr<TAbonneServiceEnregistreur> tous = Creer<TAbonneServiceEnregistreur>();
    RefPtr<TAbonneUnCanalEnregistreur> canal7 = Creer<TAbonneUnCanalEnregistreur>(7);
    RefPtr<TAbonneUnCanalEnregistreur> canal9 = Creer<TAbonneUnCanalEnregistreur>(9);
    for (IInterface* a : {static_cast<IAbonneServiceCommunication*>(canal7.get()),
                          static_cast<IAbonneServiceCommunication*>(tous.get()),
                          static_cast<IAbonneServiceCommunication*>(canal9.get())})
        ASSERT_TRUE(abonnes->Abonner(a, false));

    Octets donnees{1, 2};
    abonnes->TraiterReceptionDonnees(9, donnees);
    abonnes->TraiterEnvoiDonnees(7, 3);
    abonnes->TraiterDiffusionParametre(9, nullptr);
    abonnes->TraiterErreur(7, u"e");
    abonnes->TraiterFermetureCanal(9);
    abonnes->TraiterArret(1);
    EXPECT_EQ(tous->Evenements, (std::vector<std::string>{"reception", "envoi 3", "diffusion nil",
                                                          "erreur c e", "fermeture", "arret 1"}));
    EXPECT_EQ(canal7->Evenements, (std::vector<std::string>{"envoi 3", "erreur c e", "arret 1"}));
    EXPECT_EQ(canal9->Evenements,
              (std::vector<std::string>{"reception", "diffusion nil", "fermeture", "arret 1"}));

    // A closed end hears no channel any more; once it leaves, it hears
    // nothing at all.
    canal9->Canal = kAucunCanal;
    abonnes->TraiterEnvoiDonnees(9, 4);
    EXPECT_EQ(canal9->Evenements.back(), "arret 1");
    EXPECT_EQ(tous->Evenements.back(), "envoi 4");
    ASSERT_TRUE(abonnes->Desabonner(static_cast<IAbonneServiceCommunication*>(canal7.get())));
    abonnes->TraiterEnvoiDonnees(7, 5);
    EXPECT_EQ(canal7->Evenements.back(), "arret 1");
    EXPECT_EQ(tous->Evenements.back(), "envoi 5");
}

}  // namespace
}  // namespace vx::essai
